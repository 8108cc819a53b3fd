/*
 * Pages through the entries of a topic's lessons course in one viewer and records the time spent
 * on lessons. start looks up the topic, reads its course unless that one is already loaded, and
 * sets entryNum to 0 so that lessonNext shows entry 1; after that the viewer's signals drive the
 * run. Next, Previous and the list all go through showLesson, which first writes the statistics of
 * the lesson being left from lessonNum and shownAt, then sets both for the new one.
 */
#include "drill/runners/lessonrunner.h"

#include "core/base/inttext.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/courses/courselist.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/topic.h"
#include "data/topics/topicmanager.h"
#include "drill/runners/activitytoolbar.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/runnerclock.h"
#include "student/frmlevelsyllabuschoose.h"
#include "student/lessonviewer.h"

#include <QCoreApplication>

namespace {

// The level chooser's Lessons button starts the practice's lesson runner.
bool startTopicLessons(QObject *runner, int topicNum, int userNum, const QSqlDatabase &database,
                       TTaskResult &result)
{
    // A null runner and one of another class both come out of the cast as null.
    auto *lessonRunner = qobject_cast<TLessonRunner *>(runner);
    if (!lessonRunner)
        return result.setError(TLessonRunner::tr("No lessons can be shown here."),
                               TTaskResult::GeneralError, QString());
    if (lessonRunner->start(topicNum, userNum, database))
        return true;
    result = lessonRunner->taskResult;
    return false;
}

// Q_COREAPP_STARTUP_FUNCTION runs this while the QCoreApplication is constructed, so the starter
// is in place before any window can open.
void installLessonStarter()
{
    TfrmLevelSyllabusChoose::setLessonStarter(startTopicLessons);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installLessonStarter)

TLessonRunner::TLessonRunner(TAppSession *session, TActivityToolBar *toolBar, QWidget *parent)
    : TCourseRunnerBase(session, parent, parent, nullptr, false),
      rhythmLanguage(TProgramSettings::instance()->LANG_RHYTHM),
      viewer(new TLessonViewer(parent, toolBar)),
      toolBar(toolBar)
{
    // Queued, so that the viewer has left the code that emitted the signal before a slot refills
    // or hides it.
    if (connect(viewer, &TLessonViewer::finished, this, &TLessonRunner::lessonExit,
                Qt::QueuedConnection)
        && connect(viewer, &TLessonViewer::nextLesson, this, &TLessonRunner::lessonNext,
                   Qt::QueuedConnection)
        && connect(viewer, &TLessonViewer::previousLesson, this, &TLessonRunner::lessonPrevious,
                   Qt::QueuedConnection))
        connect(viewer, &TLessonViewer::selectLesson, this, &TLessonRunner::lessonCombo,
                Qt::QueuedConnection);
}

// viewer is a QPointer: if the parent widget has already deleted it, this deletes null, which does
// nothing.
TLessonRunner::~TLessonRunner()
{
    // The viewer belongs to the parent widget; a new runner brings its own.
    delete viewer;
}

bool TLessonRunner::start(int topicNum, int userNum, const QSqlDatabase &database)
{
    // Must come before the assignments below: the row for the lesson being left carries the old
    // topicNum and userNum and goes to the old database.
    writeStatistics();
    // What an earlier start reported is no longer of interest.
    taskResult.clear();
    shownAt = TRunnerClock::now();
    this->topicNum = topicNum;
    this->userNum = userNum;
    this->database = database;

    const QSharedPointer<TTopicManager> manager = session ? session->topicManager() : nullptr;
    const QSharedPointer<TTopic> topic = manager ? findTopic(manager->topics(), topicNum) : nullptr;
    if (!topic)
        return taskResult.setError(tr("Unknown topic number %1.").arg(topicNum),
                                   TTaskResult::GeneralError, QString());
    const int courseNum = topic->lessonCourseNum;
    if (courseNum <= 0)
        return true;
    topicName = topic->topicName;
    // A course already loaded is shown again from its first lesson without being read.
    if (!course || course->COURSE_NUM != courseNum) {
        if (!readLessonsCourse(courseNum)) {
            discardCourse();
            return false;
        }
    }
    entryNum = 0;
    lessonNext();
    emit showActivityToolBar();
    return true;
}

bool TLessonRunner::readLessonsCourse(int courseNum)
{
    delete course;
    course = TCourseList::loadCourse(taskResult, database, courseNum, session->countryCode());
    if (!course || !taskResult.isOk())
        return taskResult.wrap(tr("Unable to read lessons course %1.").arg(courseNum));
    const QString name = course->COURSE_NAME;
    if (course->COURSE_TYPE != TCourse::LessonsType)
        return taskResult.setError(tr("Course %1 is not type Lessons.").arg(name),
                                   TTaskResult::GeneralError, QString());
    TSqlQuery query(database);
    if (!course->entries.read(taskResult, query, course->COURSE_NUM, course->translateTexts()))
        return taskResult.wrap(tr("Unable to read entries for lessons %1.").arg(name));
    if (course->entries.isEmpty())
        return taskResult.setError(tr("Lessons %1 does not have any entries yet.").arg(name),
                                   TTaskResult::GeneralError, QString());

    // Failures below return with filling still set and the list half built; start then calls
    // discardCourse, which resets both.
    filling = true;
    entries.clear();
    currentEntry = nullptr;
    QList<TIntText> lessonList;
    for (int index = 0; index < course->entries.size(); ++index) {
        auto *runnerEntry = new TCourseRunnerEntry(course->entries.at(index));
        entries.append(runnerEntry);
        if (!runnerEntry->load(taskResult)) {
            const QString invalid = tr("Lessons %1 has invalid entries.").arg(name);
            // An entry of no known type fails without a reason of its own.
            if (taskResult.isOk())
                return taskResult.setError(invalid, TTaskResult::GeneralError, QString());
            return taskResult.wrap(invalid);
        }
        // The list pairs each title with a zero-based index; lessonCombo adds 1 to get the entry
        // number.
        lessonList.append(TIntText(index, runnerEntry->displayTitle(rhythmLanguage)));
    }
    entryCount = entries.size();
    if (viewer)
        viewer->setLessons(lessonList);
    filling = false;
    return true;
}

// course must not stay set after a failure: start would find its number matching and take the
// half-read course for a loaded one.
void TLessonRunner::discardCourse()
{
    entries.clear();
    currentEntry = nullptr;
    entryCount = 0;
    delete course;
    course = nullptr;
    filling = false;
}

// index counts from 1. For lesson 3 of 5 the viewer is told that a lesson follows (3 < 5), that
// one precedes (3 > 1) and that the list position is 2.
void TLessonRunner::showLesson(int index)
{
    // Written before lessonNum and shownAt are replaced, as they still describe the lesson being
    // left.
    writeStatistics();
    entryNum = index;
    shownAt = TRunnerClock::now();
    currentEntry = entryAt(index);
    if (!currentEntry)
        return;
    const TCourseEntry *courseEntry = currentEntry->entry;
    // 0 marks an entry that is no lesson, for which writeStatistics writes nothing.
    lessonNum = courseEntry->entryType() == LessonEntry ? courseEntry->LESSON_NUM : 0;
    currentTitle = currentEntry->displayTitle(rhythmLanguage);
    if (viewer)
        viewer->showLesson(currentTitle, currentEntry->htmlPath(), courseEntry->DISPLAY_DESC,
                           index < entryCount, index > 1, index - 1, rhythmLanguage);
    updateToolBar();
}

// With entryNum at 3, index 2 is the echo and is ignored, while index 4 shows entry 5.
void TLessonRunner::lessonCombo(int index)
{
    // The viewer echoes every lesson shown through its list; only a
    // student's choice of another lesson moves on.
    if (index < 0 || filling || index >= entryCount || index + 1 == entryNum)
        return;
    showLesson(index + 1);
}

void TLessonRunner::lessonNext()
{
    if (!viewer)
        return;
    // Next on the last lesson ends the run: at entry 5 of 5 it leaves through lessonExit.
    if (entryNum >= entryCount)
        lessonExit();
    else
        showLesson(entryNum + 1);
}

void TLessonRunner::lessonPrevious()
{
    if (viewer && entryNum >= 2)
        showLesson(entryNum - 1);
}

void TLessonRunner::lessonExit()
{
    writeStatistics();
    // Cleared after the write, so that a later start or exit adds no second row for this lesson.
    lessonNum = 0;
    if (viewer)
        viewer->hide();
    emit taskFinished();
}

void TLessonRunner::activateEntryWindow()
{
    if (viewer)
        viewer->activateWindow();
}

void TLessonRunner::retranslate()
{
    TCourseRunnerBase::retranslate();
    if (viewer)
        viewer->retranslate();
}

void TLessonRunner::writeStatistics()
{
    if (userNum == 0 || lessonNum == 0 || shownAt.isNull())
        return;
    // A lost row is not worth troubling the student with.
    const QDateTime now = TRunnerClock::now();
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    // The database numbers the rows itself.
    if (query.prepareInsert(taskResult, QStringLiteral("V_LESSON_STATS"), false,
                            {QStringLiteral("LESSON_STATS_NUM")})) {
        query.bindInt(QStringLiteral("LESSON_NUM"), lessonNum);
        query.bindInt(QStringLiteral("USER_NUM"), userNum);
        query.bindDateTime(QStringLiteral("FINISHED_TIME"), now);
        query.bindInt(QStringLiteral("TOPIC_NUM"), topicNum, true, 0);
        query.bindInt(QStringLiteral("TIME_SPENT_MSECS"), elapsedMsecs(shownAt, now));
        if (query.exec(taskResult))
            transaction.commit(taskResult);
    }
    // start reports through the same taskResult, so a failed insert must not linger there and pass
    // for its error.
    taskResult.clear();
}

void TLessonRunner::updateToolBar()
{
    if (!toolBar)
        return;
    // arg with three strings fills all places in one pass, so a title that itself contains %1
    // stays intact. Lesson 2 of 7 titled Rests reads Rests (2 / 7).
    const QString place = tr("%3 (%1 / %2)").arg(QString::number(entryNum),
                                                  QString::number(entryCount), currentTitle);
    toolBar->setActivityText(topicName, place, false);
    toolBar->setLevelButtonsVisible(false);
    toolBar->setTextBox1Visible(false);
    toolBar->setTextBox2Visible(false);
    toolBar->setTextBox3Visible(false);
    toolBar->setTempoVisible(false);
    toolBar->setMetronomeVisible(false);
    toolBar->setControllerButtons(false, false, false, 0);
    toolBar->setSpeakerVisible(false);
}
