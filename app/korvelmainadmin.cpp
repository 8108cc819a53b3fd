/*
 * Keeps the administration windows as a stack over the main window and moves between them. open()
 * builds a window from a form number, trying the wrapped pages first and the registered forms
 * second, and showWindow() puts it on the stack. finishTopForm() takes the newest one off, brings
 * back the one beneath or enables the main pages, and then has the login object read the user
 * again or log in anew. The stack holds QPointers, so a window deleted elsewhere turns into a null
 * entry, which the methods check for.
 */
#include "app/korvelmainadmin.h"

#include "admin/adminform.h"
#include "admin/adminformgeneric.h"
#include "admin/courses/courseentriespage.h"
#include "admin/people/classmetropage.h"
#include "admin/people/classprofessorpage.h"
#include "admin/people/classtopicspage.h"
#include "admin/registeredadmin.h"
#include "admin/scoringsystemsettings.h"
#include "admin/usersystemsettings.h"
#include "app/korvelmain.h"
#include "app/korvelmainlogin.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/pages/mainpages.h"
#include "student/progressform.h"

#include <QStatusBar>

namespace {

// Pages shown wrapped in a generic administration window.
enum KorvelMainWrappedPage {
    // The values are the form numbers callers pass to open(), so they can't be renumbered here
    // alone.
    UserSystemPage = 10,
    ClassPages = 13,
    ScoringSystemPage = 14,
    CourseEntriesPage = 22,
    TestEntriesPage = 23,
    LessonEntriesPage = 24
};

// Sub-modes of form 13 only. The value 1 means the topics page there, whereas the other wrapped
// forms use 1 for the page they wrap.
enum KorvelMainClassPage { ClassMetroSubMode = 0, ClassTopicsSubMode = 1, ClassProfessorSubMode = 2 };
constexpr qulonglong korvelMainSettingsSubMode = 1;
constexpr int korvelMainAdminDelayMs = 500;

// The generic window of a page that a form number and sub-mode open
// wrapped, or none.
TAdminFormGeneric *korvelMainWrappedPage(int form, qulonglong subMode, int number,
                                         TAppSession *owner, QWidget *parent)
{
    // Null is not an error here: it sends open() on to the registered forms. For example, form 10
    // with sub-mode 1 gives the user settings, while form 10 with sub-mode 0 gives null and is
    // then tried with createAdminForm().
    switch (form) {
    case UserSystemPage:
        return subMode == korvelMainSettingsSubMode ? createUserSettingsForm(form, owner, parent)
                                                    : nullptr;
    case ScoringSystemPage:
        return subMode == korvelMainSettingsSubMode
                   ? createScoringSettingsForm(form, owner, parent)
                   : nullptr;
    case ClassPages:
        switch (subMode) {
        case ClassMetroSubMode:
            return createClassMetroForm(form, owner, parent, number);
        case ClassTopicsSubMode:
            return createClassTopicsForm(form, owner, parent, number);
        case ClassProfessorSubMode:
            return createClassProfessorForm(form, owner, parent, number);
        default:
            return nullptr;
        }
    // Three form numbers share one creator, which is given the number to tell them apart.
    case CourseEntriesPage:
    case TestEntriesPage:
    case LessonEntriesPage:
        return subMode == korvelMainSettingsSubMode
                   ? TCourseEntriesPage::createEntriesForm(form, owner, parent, number)
                   : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

TKorvelMainAdmin::TKorvelMainAdmin(TKorvelMain &main, TKorvelMainLogin &login)
    : m_main(main), m_session(*main.appSession()), m_login(login)
{
}

QWidget *TKorvelMainAdmin::topForm() const
{
    // Null both for an empty stack and for a newest window that has been deleted elsewhere.
    return m_forms.isEmpty() ? nullptr : m_forms.last().data();
}

bool TKorvelMainAdmin::open(int form, qulonglong subMode, int number)
{
    QWidget *window = nullptr;
    {
        const bool cloud = TProgramSettings::instance()->databaseCloud;
        const TLongRunningTask task(cloud, &m_main, tr("Loading information"), true,
                                    TProgressForm::connectionAnimation(cloud),
                                    korvelMainAdminDelayMs);
        // Both attempts run inside the braces, so the long-running task has ended before the
        // window is shown.
        window = korvelMainWrappedPage(form, subMode, number, &m_session, &m_main);
        if (!window)
            window = createAdminForm(form, static_cast<int>(subMode), number, &m_session,
                                     &m_main);
    }
    if (!window)
        return false;
    // Windows opened by number are connected to the main window's slots and are deleted when they
    // finish.
    showWindow(window, true, true);
    return true;
}

void TKorvelMainAdmin::showWindow(QWidget *window, bool deleteWhenFinished, bool connect)
{
    // A window that is not a TAdminForm is still shown and stacked, but has no signals to connect
    // and no deletion flag to set.
    auto *form = qobject_cast<TAdminForm *>(window);
    if (form) {
        form->deleteWhenFinished = deleteWhenFinished;
        // Meant to be true only once for a window: connecting the same form again would run the
        // main window's slots twice for each signal.
        if (connect) {
            QObject::connect(form, &TAdminForm::finished, &m_main, &TKorvelMain::adminFormFinished);
            QObject::connect(form, &TAdminForm::showAdmin, &m_main, &TKorvelMain::adminFormShow);
            QObject::connect(form, &TAdminForm::showAdminForm, &m_main,
                             &TKorvelMain::adminFormShowForm);
            QObject::connect(form, &TAdminForm::showCopyright, &m_main,
                             &TKorvelMain::showCopyrightForm);
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
    m_main.setPagesEnabled(false);
    // Must come before the append, while last() is still the previous window; afterwards it would
    // hide the new one.
    if (!m_forms.isEmpty() && m_forms.last())
        m_forms.last()->hide();
    m_forms.append(window);
    // Reads the last entry of the stack, so it has to follow the append.
    showCopyright();
}

void TKorvelMainAdmin::finishTopForm()
{
    if (m_forms.isEmpty()) {
        m_main.setPagesEnabled(true);
        return;
    }
    // Taken off first, so that last() below is the window underneath. The QPointer tells whether
    // the finished window still exists.
    const QPointer<QWidget> popped = m_forms.takeLast();
    if (!m_forms.isEmpty() && m_forms.last()) {
        m_main.setPagesEnabled(false);
        QWidget *top = m_forms.last();
        top->show();
        top->raise();
        top->activateWindow();
    } else {
        m_main.setPagesEnabled(true);
    }
    // The window has already been destroyed, so there is no key or login request to read; the
    // stack and the pages are up to date by now.
    if (!popped)
        return;

    auto *form = qobject_cast<TAdminForm *>(popped.data());
    // The key becomes the reason given to loadUserInformation(); a window that is not a TAdminForm
    // gives 0.
    const int key = form ? form->adminKey() : 0;
    const bool relogin = form && form->reloginRequested;
    popped->hide();
    if (form && form->deleteWhenFinished) {
        // The form lives on until the event loop deletes it, and the login or reload below can
        // make the session emit signals. Cutting the connections keeps those from reaching a
        // finished form.
        QObject::disconnect(&m_session, nullptr, form, nullptr);
        form->deleteLater();
    }
    showCopyright();
    if (relogin) {
        // After a requested login there is no old user to go back to, so a failure closes the
        // program.
        if (!m_login.login(&m_main, true))
            m_main.close();
    } else {
        m_login.loadUserInformation(key, &m_main, true, 1);
    }
}

void TKorvelMainAdmin::showCopyright()
{
    QString text;
    if (!m_forms.isEmpty()) {
        if (auto *form = qobject_cast<TAdminForm *>(m_forms.last().data()))
            text = form->copyright();
    }
    // With no form on the stack the text is empty, which clears the message the last form left.
    m_main.statusBar()->showMessage(text);
}
