// The administration functions by number: the main window's own actions,
// the pages wrapped in a generic administration window, and the registered
// forms, stacked over the main window with only the newest on screen.

#include "app/korvelmain.h"

#include "admin/adminform.h"
#include "admin/adminformgeneric.h"
#include "admin/courses/courseentriespage.h"
#include "admin/people/classmetropage.h"
#include "admin/people/classprofessorpage.h"
#include "admin/people/classtopicspage.h"
#include "admin/registeredadmin.h"
#include "admin/scoringsystemsettings.h"
#include "admin/usersystemsettings.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/pages/mainpages.h"
#include "student/progressform.h"

#include <QStatusBar>

namespace {

// The main window's own functions among the administration numbers.
enum KorvelMainAdminAction {
    SingleDrillAction = 48,
    ChangeDetailsAction = 70,
    CheckResultsAction = 71,
    LogoutAction = 72,
    CourseAction = 73,
    TestAction = 74,
    MicrophoneAction = 75,
    PractiseAction = 77,
    ContentUpdateAction = 78,
    CoursePreviewAction = 79,
    TestPreviewAction = 80
};

// Pages shown wrapped in a generic administration window.
enum KorvelMainWrappedPage {
    UserSystemPage = 10,
    ClassPages = 13,
    ScoringSystemPage = 14,
    CourseEntriesPage = 22,
    TestEntriesPage = 23,
    LessonEntriesPage = 24
};

enum KorvelMainClassPage { ClassMetroSubMode = 0, ClassTopicsSubMode = 1, ClassProfessorSubMode = 2 };
constexpr qulonglong korvelMainSettingsSubMode = 1;
constexpr int korvelMainAdminDelayMs = 500;

// The generic window of a page that a form number and sub-mode open
// wrapped, or none.
TAdminFormGeneric *korvelMainWrappedPage(int form, qulonglong subMode, int number,
                                         TAppSession *owner, QWidget *parent)
{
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

void TKorvelMain::adminFormShow(int form, qulonglong subMode, int number)
{
    if (!finishSoundStartup())
        return;
    switch (form) {
    case SingleDrillAction:
        if (number > 0)
            singleDrillStart(number, nullptr);
        else if (subMode != 0)
            // The sub-mode carries the address of the entry to run.
            singleDrillStart(0, reinterpret_cast<const TCourseEntry *>(subMode));
        return;
    case ChangeDetailsAction:
        on_actionChangeUserDetails_triggered();
        return;
    case CheckResultsAction:
        return;
    case LogoutAction:
        logout();
        return;
    case CourseAction:
    case CoursePreviewAction:
        if (number != 0)
            courseStart(number, static_cast<int>(subMode), form == CoursePreviewAction);
        return;
    case TestAction:
    case TestPreviewAction:
        if (number != 0)
            testStart(number, static_cast<int>(subMode), form == TestPreviewAction);
        return;
    case MicrophoneAction:
        micSetup();
        return;
    case PractiseAction:
        practiseStart(number, static_cast<int>(subMode));
        return;
    case ContentUpdateAction:
        updateContent();
        return;
    default:
        break;
    }

    QWidget *window = nullptr;
    {
        const bool cloud = TProgramSettings::instance()->databaseCloud;
        const TLongRunningTask task(cloud, this, tr("Loading information"), true,
                                    TProgressForm::connectionAnimation(cloud),
                                    korvelMainAdminDelayMs);
        window = korvelMainWrappedPage(form, subMode, number, session.get(), this);
        if (!window)
            window = createAdminForm(form, static_cast<int>(subMode), number, session.get(),
                                     this);
    }
    if (!window) {
        showError(tr("Administration function"),
                  tr("adminShow: Unexpected form number %1").arg(form), false);
        return;
    }
    showAdminWindow(window, true, true);
}

void TKorvelMain::adminFormShowForm(TAdminForm *form, bool connect)
{
    if (!finishSoundStartup())
        return;
    showAdminWindow(form, false, connect);
}

void TKorvelMain::showAdminWindow(QWidget *window, bool deleteWhenFinished, bool connect)
{
    auto *form = qobject_cast<TAdminForm *>(window);
    if (form) {
        form->deleteWhenFinished = deleteWhenFinished;
        if (connect) {
            QObject::connect(form, &TAdminForm::finished, this, &TKorvelMain::adminFormFinished);
            QObject::connect(form, &TAdminForm::showAdmin, this, &TKorvelMain::adminFormShow);
            QObject::connect(form, &TAdminForm::showAdminForm, this,
                             &TKorvelMain::adminFormShowForm);
            QObject::connect(form, &TAdminForm::showCopyright, this,
                             &TKorvelMain::showCopyrightForm);
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
    setPagesEnabled(false);
    if (!formStack.isEmpty() && formStack.last())
        formStack.last()->hide();
    formStack.append(window);
    showCopyrightForm();
}

void TKorvelMain::adminFormFinished()
{
    if (formStack.isEmpty()) {
        setPagesEnabled(true);
        return;
    }
    const QPointer<QWidget> popped = formStack.takeLast();
    if (!formStack.isEmpty() && formStack.last()) {
        setPagesEnabled(false);
        QWidget *top = formStack.last();
        top->show();
        top->raise();
        top->activateWindow();
    } else {
        setPagesEnabled(true);
    }
    if (!popped)
        return;

    auto *form = qobject_cast<TAdminForm *>(popped.data());
    const int key = form ? form->adminKey() : 0;
    const bool relogin = form && form->reloginRequested;
    popped->hide();
    if (form && form->deleteWhenFinished) {
        QObject::disconnect(session.get(), nullptr, form, nullptr);
        form->deleteLater();
    }
    showCopyrightForm();
    if (relogin) {
        if (!login(this, true))
            close();
    } else {
        loadUserInformation(key, this, true, 1);
    }
}

void TKorvelMain::showCopyright()
{
    statusBar()->showMessage(pages ? pages->currentCopyright() : QString());
}

void TKorvelMain::showCopyrightForm()
{
    QString text;
    if (!formStack.isEmpty()) {
        if (auto *form = qobject_cast<TAdminForm *>(formStack.last().data()))
            text = form->copyright();
    }
    statusBar()->showMessage(text);
}
