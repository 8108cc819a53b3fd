/*
 * Starts and ends the runners behind practice, courses, tests and single drills, keeping one
 * pointer for each kind. A start method gets sound ready, ends the previous runner of its kind (a
 * single drill runner is reused instead), connects the new one to the pages and the window, and
 * disables the pages before the runner starts. The runner's taskFinished goes to a slot of the
 * window, and the matching finish method then enables the pages, drops the pointer and tells the
 * session what was recorded. startLtiTask enters the same path from a platform launch and leaves
 * its task in m_ltiTask. That member, together with the task the runner holds, decides whether the
 * end of a course or test also closes the program.
 */
#include "app/korvelmainactivities.h"

#include "app/korvelmain.h"
#include "app/korvelmainadmin.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/ltitask.h"
#include "data/session/ltitasklist.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "drill/runners/courserunner.h"
#include "drill/runners/lessonrunner.h"
#include "drill/runners/practicerunner.h"
#include "drill/runners/singledrillrunner.h"
#include "drill/runners/testrunner.h"
#include "student/longrunningtask.h"
#include "student/pages/mainpages.h"
#include "student/progressform.h"

#include <QStackedWidget>

namespace {

// Activity kinds of the session's activityEnded.
enum KorvelMainActivity { PracticeActivity = 1, TestActivity = 2, CourseActivity = 3 };

// Passed to TLongRunningTask while a course or test loads; practice and single drills start
// without such a task.
constexpr int korvelMainActivityDelayMs = 500;

} // namespace

// The window must already have its session: the pointer is dereferenced here and kept as a
// reference, so the session has to outlive this object.
TKorvelMainActivities::TKorvelMainActivities(TKorvelMain &main, TKorvelMainAdmin &admin)
    : m_main(main), m_session(*main.appSession()), m_admin(admin)
{
}

// The pointers are copied into the list first because the finish methods set the members to null.
// Those methods only schedule a deletion with deleteLater(); deleting the objects directly
// afterwards is allowed, since Qt drops the pending event along with the object. Null entries do
// no harm in qDeleteAll.
void TKorvelMainActivities::finishAll()
{
    // The runners go now, not later: they hold the session.
    const QList<QObject *> runners{m_practiseRunner, m_lessonRunner, m_testRunner,
                                   m_courseRunner, m_singleDrillRunner};
    // Either runner is enough to call finishPractice(), because practiseStart() creates the lesson
    // runner before the practice runner.
    if (m_practiseRunner || m_lessonRunner)
        finishPractice();
    if (m_testRunner)
        finishTestRunner();
    if (m_courseRunner)
        finishCourseRunner();
    m_singleDrillRunner = nullptr;
    qDeleteAll(runners);
}

void TKorvelMainActivities::retranslate()
{
    if (m_lessonRunner)
        m_lessonRunner->retranslate();
    if (m_practiseRunner)
        m_practiseRunner->retranslate();
    if (m_testRunner)
        m_testRunner->retranslate();
    if (m_courseRunner)
        m_courseRunner->retranslate();
}

TMainPages *TKorvelMainActivities::pages() const
{
    // Can be null, which disablePagesForActivity() and finishSingleDrill() allow for. The start
    // methods need the pages to exist, as they take the page stack and the activity tool bar from
    // them.
    return m_main.mainPages();
}

void TKorvelMainActivities::disablePagesForActivity()
{
    m_main.setPagesEnabled(false);
    if (pages())
        pages()->showNormalToolBarEnable(false);
}

void TKorvelMainActivities::finishCourseRunner()
{
    // The pages are enabled before the check for a runner, so a call with nothing running still
    // gives the user the pages back.
    m_main.setPagesEnabled(true);
    if (!m_courseRunner)
        return;
    // Both values are read while the member still points to the runner; the steps below need them
    // after it has been set to null.
    const int number = m_courseRunner->recordedActivityNum;
    const bool ranLtiTask = m_courseRunner->ltiTask != nullptr;
    // Deletion is deferred because this can be reached from the runner's own taskFinished signal,
    // when its code is still on the call stack. The member is cleared before the session is
    // notified, so code that reacts to the notification finds no course running.
    m_courseRunner->deleteLater();
    m_courseRunner = nullptr;
    // A number of 0 or less means that nothing was recorded, and the session hears nothing.
    if (number > 0)
        m_session.notifyActivityEnded(CourseActivity, number);
    // Comes last, since it may close the window: by then the runner is detached and the session
    // has been told.
    if (ranLtiTask)
        closeForLtiTask();
}

// Works in the same order as finishCourseRunner(): enable the pages, read the results, detach the
// runner, notify, and only then perhaps close the program.
void TKorvelMainActivities::finishTestRunner()
{
    m_main.setPagesEnabled(true);
    if (!m_testRunner)
        return;
    const int number = m_testRunner->recordedActivityNum;
    const bool ranLtiTask = m_testRunner->ltiTask != nullptr;
    m_testRunner->deleteLater();
    m_testRunner = nullptr;
    if (number > 0)
        m_session.notifyActivityEnded(TestActivity, number);
    if (ranLtiTask)
        closeForLtiTask();
}

// Ends the practice runner and the lesson runner it was given as a pair. There is no step for a
// platform task here, because startLtiTask() starts only courses and tests.
void TKorvelMainActivities::finishPractice()
{
    m_main.setPagesEnabled(true);
    if (m_practiseRunner) {
        // Practice reports the topic number of its last result, where courses and tests report the
        // number of a recorded activity.
        const int number = m_practiseRunner->lastResultTopicNum();
        m_practiseRunner->deleteLater();
        m_practiseRunner = nullptr;
        if (number > 0)
            m_session.notifyActivityEnded(PracticeActivity, number);
    }
    if (m_lessonRunner) {
        m_lessonRunner->deleteLater();
        m_lessonRunner = nullptr;
    }
}

void TKorvelMainActivities::courseStart(int courseNum, int resumeAttemptNum, bool preview)
{
    if (!m_main.finishSoundStartup())
        return;
    // Replacing a course must not close the program of a platform task.
    TLtiTask *const task = m_ltiTask;
    // With the member null, closeForLtiTask() returns at once, even though the old runner still
    // carries its task. The pointer is put back straight afterwards because the new runner is
    // built with it.
    m_ltiTask = nullptr;
    finishCourseRunner();
    m_ltiTask = task;

    const TProgramSettings *settings = TProgramSettings::instance();
    // Only the data of a platform launch can lift the attempt limits; without such data they
    // apply.
    const bool attemptLimits =
        settings->cloudHasLtiData ? settings->cloudLtiLaunch.attemptLimits() : true;
    m_courseRunner = new TCourseRunner(&m_session, &m_main, pages()->pageStack(),
                                       pages()->activityToolBar(), m_ltiTask, attemptLimits);
    QObject::connect(m_courseRunner, &TCourseRunner::showActivityToolBar, pages(),
                     &TMainPages::showActivityToolBar);
    QObject::connect(m_courseRunner, &TCourseRunner::taskFinished, &m_main,
                     &TKorvelMain::courseFinished);
    // Done before start(), so the user can't move to another page while the course is loading.
    disablePagesForActivity();
    {
        const bool cloud = settings->databaseCloud;
        const TLongRunningTask task(cloud, &m_main, tr("Loading information"), true,
                                    TProgressForm::connectionAnimation(cloud),
                                    korvelMainActivityDelayMs);
        // The braces end the long-running task as soon as start() returns, before an error box can
        // appear below.
        m_courseRunner->start(courseNum, resumeAttemptNum, m_session.topicManager()->topics(),
                              m_session.syllabi(), preview);
    }
    // Copied out of the runner, which finishCourseRunner() detaches and schedules for deletion.
    const TTaskResult result = m_courseRunner->taskResult;
    if (result.isOk())
        return;
    // A cancelled start gets no error box, but it is cleaned up below like a failed one. If the
    // runner had a platform task, that cleanup also closes the program.
    if (!result.isOkOrCancelled())
        m_main.showError(tr("Start course"), tr("A problem occured while starting a course."),
                         result, false);
    finishCourseRunner();
}

void TKorvelMainActivities::testStart(int testNum, int resumeAttemptNum, bool preview)
{
    if (!m_main.finishSoundStartup())
        return;
    // The task is set aside as in courseStart(), so that ending an earlier test doesn't close the
    // program before the new one starts.
    TLtiTask *const task = m_ltiTask;
    m_ltiTask = nullptr;
    finishTestRunner();
    m_ltiTask = task;

    const TProgramSettings *settings = TProgramSettings::instance();
    const bool attemptLimits =
        settings->cloudHasLtiData ? settings->cloudLtiLaunch.attemptLimits() : true;
    m_testRunner = new TTestRunner(&m_session, &m_main, pages()->pageStack(),
                                   pages()->activityToolBar(), m_ltiTask, attemptLimits);
    QObject::connect(m_testRunner, &TTestRunner::showActivityToolBar, pages(),
                     &TMainPages::showActivityToolBar);
    QObject::connect(m_testRunner, &TTestRunner::taskFinished, &m_main,
                     &TKorvelMain::testFinished);
    disablePagesForActivity();
    {
        const bool cloud = settings->databaseCloud;
        const TLongRunningTask task(cloud, &m_main, tr("Loading information"), true,
                                    TProgressForm::connectionAnimation(cloud),
                                    korvelMainActivityDelayMs);
        m_testRunner->start(testNum, resumeAttemptNum, m_session.topicManager()->topics(),
                            m_session.syllabi(), preview);
    }
    // Handled as in courseStart(): success leaves the runner in place, cancelling ends it
    // silently, and a failure is shown before it is ended.
    const TTaskResult result = m_testRunner->taskResult;
    if (result.isOk())
        return;
    if (!result.isOkOrCancelled())
        m_main.showError(tr("Start test"), tr("A problem occured while starting a test."),
                         result, false);
    finishTestRunner();
}

void TKorvelMainActivities::practiseStart(int topicNum, int syllabusNum)
{
    if (!m_main.finishSoundStartup())
        return;
    // The numbers are checked first, so pagesAllowLeaving() is not called for a topic or syllabus
    // that can't be started. A refusal at this point leaves a running practice untouched, since
    // finishPractice() comes after it.
    if (topicNum <= 0 || syllabusNum <= 0 || !m_main.pagesAllowLeaving())
        return;
    finishPractice();

    // Has to exist before the practice runner, whose constructor takes it. Its taskFinished only
    // brings back the normal tool bar; the end of the practice itself is reported by the practice
    // runner to the window.
    m_lessonRunner = new TLessonRunner(&m_session, pages()->activityToolBar(), &m_main);
    QObject::connect(m_lessonRunner, &TLessonRunner::showActivityToolBar, pages(),
                     &TMainPages::showActivityToolBar);
    QObject::connect(m_lessonRunner, &TLessonRunner::taskFinished, pages(),
                     &TMainPages::showNormalToolBar);
    m_practiseRunner = new TPractiseRunner(&m_session, &m_main, pages()->pageStack(),
                                           m_lessonRunner, pages()->activityToolBar());
    QObject::connect(m_practiseRunner, &TPractiseRunner::showActivityToolBar, pages(),
                     &TMainPages::showActivityToolBar);
    QObject::connect(m_practiseRunner, &TPractiseRunner::taskFinished, &m_main,
                     &TKorvelMain::practiseFinished);
    disablePagesForActivity();

    // The runner takes the syllabus first and the topic second, the reverse of this method's
    // parameters. Both are ints, so the compiler would not notice a swap.
    if (m_practiseRunner->start(syllabusNum, topicNum))
        return;
    // The member is tested again because the practice may have been ended, and the pointer
    // cleared, while start() was running.
    if (m_practiseRunner)
        m_main.showError(tr("Start practice"), m_practiseRunner->taskResult, false);
    finishPractice();
}

void TKorvelMainActivities::singleDrillStart(int questionNum, const TCourseEntry *entry)
{
    if (!m_main.finishSoundStartup())
        return;
    // An existing runner is used again for the next drill. The connections are made only when it
    // is created; repeating them would deliver each signal twice.
    if (!m_singleDrillRunner) {
        m_singleDrillRunner = new TSingleDrillRunner(&m_session, &m_main, pages()->pageStack(),
                                                     pages()->activityToolBar());
        QObject::connect(m_singleDrillRunner, &TSingleDrillRunner::showActivityToolBar, pages(),
                         &TMainPages::showActivityToolBar);
        QObject::connect(m_singleDrillRunner, &TSingleDrillRunner::taskFinished, &m_main,
                         &TKorvelMain::singleDrillFinished);
    }
    disablePagesForActivity();
    bool running = false;
    // A library question takes precedence: with questionNum 12 the entry is ignored, with 0 the
    // entry is used, and with 0 and no entry nothing is started.
    if (questionNum > 0)
        running = m_singleDrillRunner->startLibraryQuestion(questionNum);
    else if (entry)
        running = m_singleDrillRunner->start(*entry);
    if (!running)
        return;
    // The form is hidden only once the drill is running, so a start that fails leaves it on
    // screen. finishSingleDrill() shows it again.
    if (QWidget *form = m_admin.topForm())
        form->hide();
}

void TKorvelMainActivities::finishSingleDrill()
{
    // The stack of administration windows did not change when the drill hid its form, so topForm()
    // still finds it. The pages are enabled only when there is no such form, as they stay disabled
    // underneath one.
    if (QWidget *form = m_admin.topForm()) {
        form->show();
        form->raise();
        form->activateWindow();
        if (pages())
            pages()->showNormalToolBar();
    } else {
        m_main.setPagesEnabled(true);
    }
    if (m_singleDrillRunner) {
        m_singleDrillRunner->deleteLater();
        m_singleDrillRunner = nullptr;
    }
}

void TKorvelMainActivities::startLtiTask()
{
    // Cleared first, so that a launch without a usable task leaves nothing behind from an earlier
    // one.
    m_ltiTask = nullptr;
    const TProgramSettings *settings = TProgramSettings::instance();
    const TLtiLaunchInfo &launch = settings->cloudLtiLaunch;
    if (!launch.isValid() || launch.resourceGlobal())
        return;
    // Set before courseStart() or testStart() is called, because they hand this member to the
    // runner.
    m_ltiTask = TLtiTaskList::instance().findByResourceLinkId(launch.resourceLinkId());
    if (!m_ltiTask) {
        // Both values go into a single arg() call, which fills them in one pass: a title that
        // itself contains "%2" stays as it is.
        m_main.showInformation(
            tr("Your task %1 has not been set by your teacher yet.  %2 will now close.")
                .arg(launch.resourceLinkTitle(), settings->appName()));
        m_main.close();
        return;
    }
    switch (m_ltiTask->kind()) {
    case TLtiTask::CourseKind:
        // A resume number of 0 and no preview: the platform's task starts as a new, real attempt.
        courseStart(m_ltiTask->COURSE_NUM, 0, false);
        break;
    case TLtiTask::TestKind:
        testStart(m_ltiTask->TEST_NUM, 0, false);
        break;
    default:
        m_main.showInformation(tr("Your task %1 has been set by your teacher, but the type is "
                                  "not recognised.  %2 will now close.")
                                   .arg(launch.resourceLinkTitle(), settings->appName()));
        // No runner will take this task, so it is dropped before the window closes.
        m_ltiTask = nullptr;
        m_main.close();
        break;
    }
}

void TKorvelMainActivities::closeForLtiTask()
{
    // Null for ordinary courses and tests, and also while a start method replaces a runner; the
    // program stays open in both cases.
    if (!m_ltiTask)
        return;
    m_main.showInformation(tr("%1 will now close.").arg(TProgramSettings::instance()->appName()));
    // Cleared before close(), so that a runner ended while the window goes finds no task and
    // doesn't show the message again.
    m_ltiTask = nullptr;
    m_main.close();
}
