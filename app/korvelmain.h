#ifndef APP_KORVELMAIN_H
#define APP_KORVELMAIN_H

#include "admin/adminform.h"
#include "app/korvelmainactivities.h"
#include "app/korvelmainadmin.h"
#include "app/korvelmainlogin.h"
#include "core/messageroutines.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class QLabel;
class QScreen;
class TAppSession;
class TCourseEntry;
class TMainPages;
class TProgramSettings;
class TProgramStartup;
class TStylesheetLoader;

// The program's one main window. It owns the session, the start-up object,
// the style-sheet loader, the page stack and the runners of the activities
// in progress, and it drives the start-up as a chain of three short single
// shots: the start-up steps under the splash screen, the page stack with the
// first page, then the set-up wizard, the login and, once the login's first
// page is drawn, the audio, the welcome page and a learning-platform task.
// Its roles log users in by the security level (TKorvelMainLogin), start
// and end practice, courses, tests and single drills (TKorvelMainActivities)
// and stack the administration windows over it (TKorvelMainAdmin); its slots
// hand the work to them. It names the user in its status bar.
class TKorvelMain : public QMainWindow, public IMessageRoutines
{
    Q_OBJECT
    Q_INTERFACES(IMessageRoutines)

public:
    explicit TKorvelMain(int identity);
    ~TKorvelMain() override;

    // Login (at start-up, after a logout, after a form that asks for it and
    // after new database settings).
    bool login(QWidget *parent, bool fatal);
    // The activity of a learning-platform launch.
    void startLtiTask();

    // Status bar and settings.
    void updateUserLabel();
    bool applyDatabaseSettings(const TProgramSettings &newSettings, QWidget *parent);

    // For the roles: the rest of the sound start-up (the worker joined, the
    // devices and the start-up sound) now; false when the sounds failed and
    // the window closes. Whatever may play a sound runs it first.
    bool finishSoundStartup();
    bool pagesAllowLeaving() const;
    void setPagesEnabled(bool enabled);

    // The object path of the focus trace: the widget's object name, or its
    // nameless chain of class names under the first named ancestor.
    static QString widgetPath(const QObject *object);

    TAppSession *appSession() const { return session.get(); }
    TProgramStartup *programStartup() const { return startup.get(); }
    TMainPages *mainPages() const { return pages; }
    QLabel *userTextLabel() const { return userLabel; }
    bool isLoginComplete() const { return loginRole->isComplete(); }
    bool isSoundStartupPending() const { return soundStartupPending; }
    bool arePagesDisabled() const { return pagesDisabled; }
    const QList<QPointer<QWidget>> &adminForms() const { return adminWindows->forms(); }
    TCourseRunner *currentCourseRunner() const { return activities->courseRunner(); }
    TTestRunner *currentTestRunner() const { return activities->testRunner(); }
    TPractiseRunner *currentPractiseRunner() const { return activities->practiseRunner(); }
    TLessonRunner *currentLessonRunner() const { return activities->lessonRunner(); }
    TSingleDrillRunner *currentSingleDrillRunner() const
    {
        return activities->singleDrillRunner();
    }
    TLtiTask *currentLtiTask() const { return activities->ltiTask(); }

public slots:
    void adminFormShow(int form, qulonglong subMode, int number);
    void adminFormShowForm(TAdminForm *form, bool connect);
    void adminFormFinished();
    void showCopyrightForm();
    void courseStart(int courseNum, int resumeAttemptNum, bool preview);
    void courseFinished();
    void practiseStart(int topicNum, int syllabusNum);
    void practiseFinished();
    void singleDrillStart(int questionNum, const TCourseEntry *entry);
    void singleDrillFinished();
    void testStart(int testNum, int resumeAttemptNum, bool preview);
    void testFinished();

private slots:
    void on_actionAbout_triggered();
    void on_actionChangeUserDetails_triggered();
    void on_actionCheckResults_triggered();
    void on_actionDocumentation_triggered();
    void on_actionFAQ_triggered();
    void on_actionHelpContents_triggered();
    void on_actionHelpTechnicalSupport_triggered();
    void on_actionLogout_triggered();
    void on_actionTestSetupWizard_triggered();
    void currentClassChanged();
    void currentUserChanged(bool afterLogin);
    void delayedStartup();
    void focusChanged(QWidget *old, QWidget *now);
    void initialiseStartup();
    void initialiseMain();
    void showCopyright();
    void micSetup();
    void updateContent();
    void updateScreenSquash(QScreen *screen);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // SIGINT and SIGTERM: the open modal boxes are cancelled and the window
    // closes as on the user's request, without the question of a running
    // activity.
    void closeOnQuitSignal();
    // The saved place of the window, or at a first start a share of the
    // screen, centred; kept again at the end of the run.
    void placeWindow();
    void saveWindowPlace();
    bool confirmClose();
    void runSetupWizard();
    // After the login's first page: the sounds joined, the devices opened,
    // the start-up sound, then the welcome page and a learning-platform task.
    // Without a welcome page or a task to follow, the sound font's worker is
    // awaited with the event loop running, so that a click on the tool bar
    // is not held up behind it.
    void startSounds();
    // finishSoundStartup from the event loop of the application, not from
    // one that runs inside other work.
    void finishSoundStartupOutsideNestedLoops();
    // A student's learning-platform task starts once the login's sounds are
    // open.
    bool ltiTaskFollowsLogin() const;
    void logout();
    void openWebPage(const QString &folder);

    std::unique_ptr<TStylesheetLoader> stylesheetLoader;
    std::unique_ptr<TAppSession> session;
    std::unique_ptr<TProgramStartup> startup;
    // The roles, after the session and start-up that they hold.
    std::unique_ptr<TKorvelMainLogin> loginRole;
    std::unique_ptr<TKorvelMainAdmin> adminWindows;
    std::unique_ptr<TKorvelMainActivities> activities;
    TMainPages *pages = nullptr;
    // While an activity or an administration window keeps the pages disabled.
    bool pagesDisabled = false;
    QLabel *userLabel = nullptr;
    bool wasMinimised = false;
    bool screenWatchInstalled = false;
    bool delayedStartupScheduled = false;
    // From the login's first page until its sound start-up has run.
    bool soundStartupPending = false;
    bool quitSignalled = false;
    bool windowPlaced = false;
};

#endif // APP_KORVELMAIN_H
