// Starting and ending practice, courses, tests and single drills, and the
// course or test that a learning platform's launch names.

#include "app/korvelmain.h"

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

constexpr int korvelMainActivityDelayMs = 500;

} // namespace

void TKorvelMain::disablePagesForActivity()
{
    setPagesEnabled(false);
    if (pages)
        pages->showNormalToolBarEnable(false);
}

void TKorvelMain::finishCourseRunner()
{
    setPagesEnabled(true);
    if (!courseRunner)
        return;
    const int number = courseRunner->recordedActivityNum;
    const bool ranLtiTask = courseRunner->ltiTask != nullptr;
    courseRunner->deleteLater();
    courseRunner = nullptr;
    if (number > 0)
        session->notifyActivityEnded(CourseActivity, number);
    if (ranLtiTask)
        closeForLtiTask();
}

void TKorvelMain::finishTestRunner()
{
    setPagesEnabled(true);
    if (!testRunner)
        return;
    const int number = testRunner->recordedActivityNum;
    const bool ranLtiTask = testRunner->ltiTask != nullptr;
    testRunner->deleteLater();
    testRunner = nullptr;
    if (number > 0)
        session->notifyActivityEnded(TestActivity, number);
    if (ranLtiTask)
        closeForLtiTask();
}

void TKorvelMain::finishPractice()
{
    setPagesEnabled(true);
    if (practiseRunner) {
        const int number = practiseRunner->lastResultTopicNum();
        practiseRunner->deleteLater();
        practiseRunner = nullptr;
        if (number > 0)
            session->notifyActivityEnded(PracticeActivity, number);
    }
    if (lessonRunner) {
        lessonRunner->deleteLater();
        lessonRunner = nullptr;
    }
}

void TKorvelMain::courseStart(int courseNum, int resumeAttemptNum, bool preview)
{
    if (!finishSoundStartup())
        return;
    // Replacing a course must not close the program of a platform task.
    TLtiTask *const task = ltiTask;
    ltiTask = nullptr;
    finishCourseRunner();
    ltiTask = task;

    const TProgramSettings *settings = TProgramSettings::instance();
    const bool attemptLimits =
        settings->cloudHasLtiData ? settings->cloudLtiLaunch.attemptLimits() : true;
    courseRunner = new TCourseRunner(session.get(), this, pages->pageStack(),
                                     pages->activityToolBar(), ltiTask, attemptLimits);
    connect(courseRunner, &TCourseRunner::showActivityToolBar, pages,
            &TMainPages::showActivityToolBar);
    connect(courseRunner, &TCourseRunner::taskFinished, this, &TKorvelMain::courseFinished);
    disablePagesForActivity();
    {
        const bool cloud = settings->databaseCloud;
        const TLongRunningTask task(cloud, this, tr("Loading information"), true,
                                    TProgressForm::connectionAnimation(cloud),
                                    korvelMainActivityDelayMs);
        courseRunner->start(courseNum, resumeAttemptNum, session->topicManager()->topics(),
                            session->syllabi(), preview);
    }
    const TTaskResult result = courseRunner->taskResult;
    if (result.isOk())
        return;
    if (!result.isOkOrCancelled())
        showError(tr("Start course"), tr("A problem occured while starting a course."), result,
                  false);
    finishCourseRunner();
}

void TKorvelMain::courseFinished()
{
    finishCourseRunner();
}

void TKorvelMain::testStart(int testNum, int resumeAttemptNum, bool preview)
{
    if (!finishSoundStartup())
        return;
    TLtiTask *const task = ltiTask;
    ltiTask = nullptr;
    finishTestRunner();
    ltiTask = task;

    const TProgramSettings *settings = TProgramSettings::instance();
    const bool attemptLimits =
        settings->cloudHasLtiData ? settings->cloudLtiLaunch.attemptLimits() : true;
    testRunner = new TTestRunner(session.get(), this, pages->pageStack(), pages->activityToolBar(),
                                 ltiTask, attemptLimits);
    connect(testRunner, &TTestRunner::showActivityToolBar, pages,
            &TMainPages::showActivityToolBar);
    connect(testRunner, &TTestRunner::taskFinished, this, &TKorvelMain::testFinished);
    disablePagesForActivity();
    {
        const bool cloud = settings->databaseCloud;
        const TLongRunningTask task(cloud, this, tr("Loading information"), true,
                                    TProgressForm::connectionAnimation(cloud),
                                    korvelMainActivityDelayMs);
        testRunner->start(testNum, resumeAttemptNum, session->topicManager()->topics(),
                          session->syllabi(), preview);
    }
    const TTaskResult result = testRunner->taskResult;
    if (result.isOk())
        return;
    if (!result.isOkOrCancelled())
        showError(tr("Start test"), tr("A problem occured while starting a test."), result, false);
    finishTestRunner();
}

void TKorvelMain::testFinished()
{
    finishTestRunner();
}

void TKorvelMain::practiseStart(int topicNum, int syllabusNum)
{
    if (!finishSoundStartup())
        return;
    if (topicNum <= 0 || syllabusNum <= 0 || !pagesAllowLeaving())
        return;
    finishPractice();

    lessonRunner = new TLessonRunner(session.get(), pages->activityToolBar(), this);
    connect(lessonRunner, &TLessonRunner::showActivityToolBar, pages,
            &TMainPages::showActivityToolBar);
    connect(lessonRunner, &TLessonRunner::taskFinished, pages, &TMainPages::showNormalToolBar);
    practiseRunner = new TPractiseRunner(session.get(), this, pages->pageStack(), lessonRunner,
                                         pages->activityToolBar());
    connect(practiseRunner, &TPractiseRunner::showActivityToolBar, pages,
            &TMainPages::showActivityToolBar);
    connect(practiseRunner, &TPractiseRunner::taskFinished, this, &TKorvelMain::practiseFinished);
    disablePagesForActivity();

    if (practiseRunner->start(syllabusNum, topicNum))
        return;
    if (practiseRunner)
        showError(tr("Start practice"), practiseRunner->taskResult, false);
    finishPractice();
}

void TKorvelMain::practiseFinished()
{
    finishPractice();
}

void TKorvelMain::singleDrillStart(int questionNum, const TCourseEntry *entry)
{
    if (!finishSoundStartup())
        return;
    if (!singleDrillRunner) {
        singleDrillRunner = new TSingleDrillRunner(session.get(), this, pages->pageStack(),
                                                   pages->activityToolBar());
        connect(singleDrillRunner, &TSingleDrillRunner::showActivityToolBar, pages,
                &TMainPages::showActivityToolBar);
        connect(singleDrillRunner, &TSingleDrillRunner::taskFinished, this,
                &TKorvelMain::singleDrillFinished);
    }
    disablePagesForActivity();
    bool running = false;
    if (questionNum > 0)
        running = singleDrillRunner->startLibraryQuestion(questionNum);
    else if (entry)
        running = singleDrillRunner->start(*entry);
    if (running && !formStack.isEmpty() && formStack.last())
        formStack.last()->hide();
}

void TKorvelMain::singleDrillFinished()
{
    if (!formStack.isEmpty() && formStack.last()) {
        QWidget *form = formStack.last();
        form->show();
        form->raise();
        form->activateWindow();
        if (pages)
            pages->showNormalToolBar();
    } else {
        setPagesEnabled(true);
    }
    if (singleDrillRunner) {
        singleDrillRunner->deleteLater();
        singleDrillRunner = nullptr;
    }
}

void TKorvelMain::startLtiTask()
{
    ltiTask = nullptr;
    const TProgramSettings *settings = TProgramSettings::instance();
    const TLtiLaunchInfo &launch = settings->cloudLtiLaunch;
    if (!launch.isValid() || launch.resourceGlobal())
        return;
    ltiTask = TLtiTaskList::instance().findByResourceLinkId(launch.resourceLinkId());
    if (!ltiTask) {
        showInformation(tr("Your task %1 has not been set by your teacher yet.  %2 will now close.")
                            .arg(launch.resourceLinkTitle(), settings->appName()));
        close();
        return;
    }
    switch (ltiTask->kind()) {
    case TLtiTask::CourseKind:
        courseStart(ltiTask->COURSE_NUM, 0, false);
        break;
    case TLtiTask::TestKind:
        testStart(ltiTask->TEST_NUM, 0, false);
        break;
    default:
        showInformation(tr("Your task %1 has been set by your teacher, but the type is not "
                           "recognised.  %2 will now close.")
                            .arg(launch.resourceLinkTitle(), settings->appName()));
        ltiTask = nullptr;
        close();
        break;
    }
}

void TKorvelMain::closeForLtiTask()
{
    if (!ltiTask)
        return;
    showInformation(tr("%1 will now close.").arg(TProgramSettings::instance()->appName()));
    ltiTask = nullptr;
    close();
}
