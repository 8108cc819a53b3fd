// The help and account actions, the administration numbers that are the
// window's own actions, the slots that hand the login, the activities and
// the administration windows to their roles, the user text and focus trace
// of the status bar and the style-sheet reload key.

#include "app/korvelmain.h"

#include "admin/frmchangedetails.h"
#include "app/contentupdate.h"
#include "app/frmabout.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "core/helpsystem.h"
#include "data/db/database.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/frmmicsetup.h"
#include "student/pages/mainpages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QUrl>

namespace {

// Security levels under which a user logged in with a name and password.
constexpr int korvelMainLoginDialogLevel = 2;
constexpr int korvelMainAutomaticLevel = 3;

// The main window's own functions among the administration numbers.
enum KorvelMainAdminAction {
    // These values share one number range with the administration windows: adminFormShow tries
    // them first, and a number without a case there goes on to the window opener. A new value must
    // not equal a window's number, because the case would win and that window could no longer be
    // opened.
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

} // namespace

void TKorvelMain::on_actionAbout_triggered()
{
    // exec runs its own event loop, in which the main window can be destroyed and take this child
    // dialog with it. The QPointer then reads null, and deleteLater is not called on a deleted
    // object.
    QPointer<TfrmAbout> about = new TfrmAbout(this);
    about->exec();
    if (about)
        about->deleteLater();
}

void TKorvelMain::on_actionChangeUserDetails_triggered()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    const QString caption = tr("Change own details");
    if (settings->SECURITY_LEVEL != korvelMainLoginDialogLevel
        && settings->SECURITY_LEVEL != korvelMainAutomaticLevel) {
        showWarning(caption, tr("This function is only available when you have logged in with "
                                "your name and password!"));
        return;
    }
    if (!settings->USER_CHANGE_DETAILS) {
        showWarning(caption,
                    tr("This function is currently unavailable - check with your administrator"));
        return;
    }
    // Asked only after both refusals above, so a user who may not change the details is not made
    // to leave a page first.
    if (!pagesAllowLeaving())
        return;
    auto *form = new TfrmChangeDetails(session->currentUser()->USER_NUM, this);
    form->exec();
    form->deleteLater();
    // The dialog's result is not looked at: the user information is loaded again even when nothing
    // was changed.
    loginRole->loadUserInformation(TKorvelMainLogin::userReason, this, true, 0);
}

// The meaning of subMode and number depends on form: for a course or test they are the attempt to
// resume and the item's number, for practising the syllabus and the topic.
void TKorvelMain::adminFormShow(int form, qulonglong subMode, int number)
{
    // Until the sound start-up has finished, no function runs, not even the logout; the request is
    // dropped, not queued.
    if (!finishSoundStartup())
        return;
    switch (form) {
    case SingleDrillAction:
        // A positive number wins: with number 12 the question 12 is run and subMode is ignored.
        // With both zero nothing happens. An address in subMode must point to an entry that is
        // still alive, since it is used unchecked.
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
        // Zero means no course, and the request is ignored. Both actions share this call and
        // differ only in the last argument: 73 passes false, 79 passes true.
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

    // A number without a case above, such as 76, arrives here; the error names it when the opener
    // does not accept it.
    if (!adminWindows->open(form, subMode, number))
        showError(tr("Administration function"),
                  tr("adminShow: Unexpected form number %1").arg(form), false);
}

void TKorvelMain::adminFormShowForm(TAdminForm *form, bool connect)
{
    if (!finishSoundStartup())
        return;
    adminWindows->showWindow(form, false, connect);
}

void TKorvelMain::adminFormFinished()
{
    adminWindows->finishTopForm();
}

void TKorvelMain::showCopyright()
{
    // Before the pages exist the empty string clears the status bar. Without a timeout the text
    // stays until another message replaces it.
    statusBar()->showMessage(pages ? pages->currentCopyright() : QString());
}

void TKorvelMain::showCopyrightForm()
{
    adminWindows->showCopyright();
}

void TKorvelMain::courseStart(int courseNum, int resumeAttemptNum, bool preview)
{
    activities->courseStart(courseNum, resumeAttemptNum, preview);
}

void TKorvelMain::courseFinished()
{
    activities->finishCourseRunner();
}

void TKorvelMain::testStart(int testNum, int resumeAttemptNum, bool preview)
{
    activities->testStart(testNum, resumeAttemptNum, preview);
}

void TKorvelMain::testFinished()
{
    activities->finishTestRunner();
}

void TKorvelMain::practiseStart(int topicNum, int syllabusNum)
{
    activities->practiseStart(topicNum, syllabusNum);
}

void TKorvelMain::practiseFinished()
{
    activities->finishPractice();
}

void TKorvelMain::singleDrillStart(int questionNum, const TCourseEntry *entry)
{
    activities->singleDrillStart(questionNum, entry);
}

void TKorvelMain::singleDrillFinished()
{
    activities->finishSingleDrill();
}

void TKorvelMain::startLtiTask()
{
    activities->startLtiTask();
}

bool TKorvelMain::login(QWidget *parent, bool fatal)
{
    return loginRole->login(parent, fatal);
}

bool TKorvelMain::applyDatabaseSettings(const TProgramSettings &newSettings, QWidget *parent)
{
    return loginRole->applyDatabaseSettings(newSettings, parent);
}

void TKorvelMain::logout()
{
    // The practise page is shown first because the current page may refuse to be left; the user
    // then stays logged in.
    if (pages && !pages->showPage(TMainPages::practisePageKey))
        return;
    // The window does not stay open after a login that returned false.
    if (!loginRole->login(this, true))
        close();
}

void TKorvelMain::on_actionLogout_triggered()
{
    logout();
}

void TKorvelMain::currentClassChanged()
{
    loginRole->loadUserInformation(TKorvelMainLogin::classReason, QApplication::activeWindow(),
                                   false, 0);
}

void TKorvelMain::currentUserChanged(bool afterLogin)
{
    // The load must succeed before the login is completed, and it runs whatever afterLogin says.
    // The active window is asked for anew in the second call, as it may have changed during the
    // load.
    if (loginRole->loadUserInformation(TKorvelMainLogin::userReason,
                                       QApplication::activeWindow(), false, 0)
        && afterLogin)
        loginRole->completeLogin(QApplication::activeWindow());
}

void TKorvelMain::on_actionCheckResults_triggered()
{
}

void TKorvelMain::openWebPage(const QString &folder)
{
    const TProgramSettings *settings = TProgramSettings::instance();
    // The parts are joined without separators, so support_url and folder must bring their own
    // slashes: for the name abc and the folder faq/ the address ends in abc4/faq/.
    openExternalUrl(
        QUrl(settings->support_url + settings->appNameLower() + QLatin1String("4/") + folder));
}

void TKorvelMain::on_actionDocumentation_triggered()
{
    openWebPage(QStringLiteral("fixes/"));
}

void TKorvelMain::on_actionFAQ_triggered()
{
    openWebPage(QStringLiteral("faq/"));
}

void TKorvelMain::on_actionHelpContents_triggered()
{
    THelpSystem::instance()->showPage(TProgramSettings::instance()->appNameLower()
                                      + QLatin1String("/index.html"));
}

void TKorvelMain::on_actionHelpTechnicalSupport_triggered()
{
    THelpSystem::instance()->showPage(QStringLiteral("general/tech_support.html"));
}

void TKorvelMain::micSetup()
{
    const TUser &user = *session->currentUser();
    auto *dialog = new TfrmMicSetup(user.VOICETYPE, this, user.voiceRange());
    dialog->exec();
    dialog->deleteLater();
    loginRole->loadUserInformation(TKorvelMainLogin::userReason, this, true, 0);
}

void TKorvelMain::updateContent()
{
    const QString caption = tr("Update content");
    // Declared outside the block because it must outlive the updater, which is destroyed at the
    // closing brace, before the data is loaded again or an error is shown.
    TTaskResult result;
    {
        // The update goes to the local database when that is open, otherwise to the session's main
        // one.
        QSqlDatabase &local = session->localDatabase();
        TContentUpdate update(this, local.isOpen() ? local : session->database());
        result = update.run(0);
    }
    // A cancelled update loads the data again just like a finished one; only an error skips the
    // reload.
    if (result.isOkOrCancelled())
        loginRole->loadAfterLogin(this, true, caption);
    else
        showError(caption, tr("An error has occurred while updating content."), result, true);
}

void TKorvelMain::updateUserLabel()
{
    const TProgramSettings *settings = TProgramSettings::instance();
    const bool lti = settings->cloudHasLtiData;
    QString name = session->currentUser()->displayName(false, lti);
    if (name.isEmpty())
        name = tr("(None)");

    QString text;
    // The order of the cases matters: LTI data wins over a cloud school, and a school over the
    // plain cloud text. The connection itself is examined only when the cloud is off.
    if (settings->databaseCloud && lti) {
        text = tr("User: %1 (Cloud LTI)").arg(name);
        const TLtiLaunchInfo &launch = settings->cloudLtiLaunch;
        if (launch.resourceAssessment())
            text += tr(" -  (Assessment: %1)").arg(launch.resourceLinkTitle());
        else if (launch.resourceTask())
            text += tr(" -  (Task: %1)").arg(launch.resourceLinkTitle());
    } else if (settings->databaseCloud && !settings->cloudSchool.isEmpty()) {
        // Both values go into one arg call, so a name that itself contains %2 is not filled in
        // with the school.
        text = tr("User: %1 (Cloud school %2)").arg(name, settings->cloudSchool);
    } else if (settings->databaseCloud) {
        text = tr("User: %1 (Cloud)").arg(name);
    } else if (TDatabase::isLocal(session->database())) {
        text = tr("User: %1 (Local)").arg(name);
    } else {
        text = tr("User: %1 (Network)").arg(name);
    }
    userLabel->setText(QLatin1Char(' ') + text + QLatin1Char(' '));
    userLabel->updateGeometry();
}

QString TKorvelMain::widgetPath(const QObject *object)
{
    if (!object)
        return QStringLiteral("NULL");
    QString path;
    // Climbs to the nearest named object and puts the class names passed on the way behind its
    // name. An unnamed QLineEdit in an unnamed QFrame inside pageBox gives
    // pageBox.QFrame.QLineEdit; without a named ancestor the path begins with a dot.
    for (const QObject *walk = object; walk; walk = walk->parent()) {
        if (!walk->objectName().isEmpty())
            return walk->objectName() + path;
        path.prepend(QLatin1Char('.') + QLatin1String(walk->metaObject()->className()));
    }
    return path;
}

void TKorvelMain::focusChanged(QWidget *old, QWidget *now)
{
    // Either widget is null when the focus enters or leaves the application, and is then shown as
    // NULL.
    statusBar()->showMessage(QStringLiteral("focusChanged: ") + widgetPath(old)
                             + QStringLiteral(" -> ") + widgetPath(now));
}

void TKorvelMain::keyPressEvent(QKeyEvent *event)
{
    // Reads a style sheet given as a file again, to try changes at once.
    if (event->key() == Qt::Key_F12 && event->modifiers() == Qt::ControlModifier) {
        // For a sheet set by file URL this returns the URL, not the file's content, so setting it
        // again makes Qt read the file. A sheet given as text is left alone.
        const QString sheet = qApp->styleSheet();
        if (sheet.startsWith(QLatin1String("file:///")))
            qApp->setStyleSheet(sheet);
    }
}
