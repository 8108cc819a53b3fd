#include "drill/runners/courserunnerstate.h"

#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/ltitask.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/topic.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/runnerclock.h"
#include "theory/duration.h"

#include <limits>

TCourseRunnerState::TCourseRunnerState(TAppSession *session, TLtiTask *ltiTask,
                                       bool attemptLimits, QObject *parent)
    : TAsyncTask(parent),
      database(session->database()),
      attemptLimits(attemptLimits),
      course(new TCourse),
      session(session),
      ltiTask(ltiTask)
{
}

TCourseRunnerState::~TCourseRunnerState()
{
    delete course;
}

int TCourseRunnerState::currentUserNum() const
{
    const QSharedPointer<TUser> user = session->currentUser();
    return user ? user->USER_NUM : 0;
}

bool TCourseRunnerState::loadUserRestart()
{
    attemptsUsed = 0;
    attemptNum = 0;
    nextAttemptNum = 1;
    entryNum = 1;
    entryAttemptNum = 1;
    priorTimeMs = 0;
    staleLtiResults = false;
    resetEntries();
    // A restart point read again must not add to the plans read before.
    for (TCourseRunnerEntry *entry : entries)
        entry->storedQuestionNumbers.clear();
    if (previewMode)
        return true;

    TSqlQuery query(database);
    int ltiMax = 0;
    int ltiCount = 0;
    if (ltiTask && !readLtiAttempts(query, ltiMax, ltiCount))
        return false;
    bool found = false;
    if (!readCourseUser(query, ltiMax, ltiCount, found))
        return false;
    if (found && !readEntryResults(query))
        return false;
    furthestEntryNum = qMax(furthestEntryNum, entryNum);
    if (course->usesLibraryQuestions()) {
        if (found && !readResultQuestions(query))
            return false;
        if (!checkQuestionPlans())
            return false;
    }
    return true;
}

bool TCourseRunnerState::readLtiAttempts(TSqlQuery &query, int &ltiMax, int &ltiCount)
{
    if (!query.prepare(taskResult,
                       QStringLiteral("select max(ATTEMPT_NUM), count(ATTEMPT_NUM) from "
                                      "G_LTI_RESULT where USER_NUM = :user_num and "
                                      "LTI_RESOURCE_LINK_ID = :link_id")))
        return taskResult.wrap(tr("loadUserRestart: Unable to prepare select on lti result."));
    query.bindInt(QStringLiteral("user_num"), currentUserNum());
    query.bindString(QStringLiteral("link_id"), ltiTask->LTI_RESOURCE_LINK_ID);
    if (!query.exec(taskResult))
        return taskResult.wrap(tr("loadUserRestart: Unable to execute select on lti result."));
    if (query.next()) {
        ltiMax = query.valueIntAt(0);
        ltiCount = query.valueIntAt(1);
    }
    return true;
}

QString TCourseRunnerState::courseUserCondition() const
{
    if (course->COURSE_TYPE == TCourse::TestType && parentCourseNum > 0)
        return QStringLiteral(" and COURSE_NUM = %1 and COURSE_ENTRY_NUM = %2 and TEST_NUM = %3")
            .arg(parentCourseNum)
            .arg(parentEntryNum)
            .arg(course->COURSE_NUM);
    if (course->COURSE_TYPE == TCourse::TestType)
        return QStringLiteral(" and COURSE_NUM is null and COURSE_ENTRY_NUM is null and "
                              "TEST_NUM = %1")
            .arg(course->COURSE_NUM);
    return QStringLiteral(" and COURSE_NUM = %1 and COURSE_ENTRY_NUM is null and TEST_NUM is null")
        .arg(course->COURSE_NUM);
}

bool TCourseRunnerState::readCourseUser(TSqlQuery &query, int ltiMax, int ltiCount,
                                        bool &found)
{
    const QString attemptExpression =
        ltiTask ? QString::number(ltiMax) : QStringLiteral("cu.LAST_ATTEMPT_NUM");
    const QString sql =
        QStringLiteral("select cu.COURSE_USER_NUM, cu.LAST_ATTEMPT_NUM, cu.LAST_ENTRY_NUM, "
                       "cu.LAST_ENTRY_ATTEMPT_NUM, SUM(cat.TIME_SPENT_MSECS) from G_COURSE_USER "
                       "cu left join G_COURSE_ATTEMPT_TIME cat   on (cat.COURSE_USER_NUM = "
                       "cu.COURSE_USER_NUM   and cat.COURSE_ATTEMPT_NUM = %2) where USER_NUM = %1")
            .arg(currentUserNum())
            .arg(attemptExpression)
        + courseUserCondition()
        + QStringLiteral(" group by cu.COURSE_USER_NUM, cu.LAST_ATTEMPT_NUM, cu.LAST_ENTRY_NUM, "
                         "cu.LAST_ENTRY_ATTEMPT_NUM");
    if (!query.exec(taskResult, sql))
        return taskResult.wrap(tr("loadUserRestart: Unable to exec select on course user"));
    found = query.next();
    if (!found) {
        if (ltiMax > 0)
            staleLtiResults = true;
        return true;
    }
    courseUserNum = query.valueIntAt(0);
    attemptNum = query.valueIntAt(1);
    entryNum = query.valueIntAt(2);
    entryAttemptNum = query.valueIntAt(3);
    if (!query.isNull(4))
        priorTimeMs = query.valueIntAt(4);
    if (!ltiTask) {
        attemptsUsed = attemptNum;
        nextAttemptNum = attemptNum + 1;
        return true;
    }
    attemptsUsed = ltiCount;
    if (ltiMax < 1 || ltiMax != attemptNum) {
        attemptNum = ltiMax < 1 ? 0 : ltiMax;
        entryNum = 1;
        entryAttemptNum = 1;
    }
    if (!query.prepare(taskResult, QStringLiteral("select max(COURSE_ATTEMPT_NUM) from "
                                                  "G_COURSE_RESULT where COURSE_USER_NUM = "
                                                  ":course_user_num")))
        return taskResult.wrap(tr("getUserRestart: Unable to prepare select on max attempt_num."));
    query.bindInt(QStringLiteral("course_user_num"), courseUserNum);
    if (!query.exec(taskResult))
        return taskResult.wrap(tr("getUserRestart: Unable to execute select on max attempt_num."));
    nextAttemptNum = query.next() ? query.valueIntAt(0) + 1 : 1;
    return true;
}

bool TCourseRunnerState::readEntryResults(TSqlQuery &query)
{
    const QString sql =
        QStringLiteral("select ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_CORRECT, DRILL_ATTEMPTED,    "
                       "COMPLEX_EXPECTED, COMPLEX_CORRECT, COMPLEX_INCORRECT, "
                       "ENTRY_ATTEMPT_STARTED,    TIME_SPENT_MSECS, ENTRY_ACTION from "
                       "G_COURSE_RESULT where COURSE_USER_NUM = %1 and COURSE_ATTEMPT_NUM = %2 "
                       "order by ENTRY_NUM, ENTRY_ATTEMPT_NUM")
            .arg(courseUserNum)
            .arg(attemptNum);
    if (!query.exec(taskResult, sql))
        return taskResult.wrap(tr("loadUserRestart: Unable to exec select on course result"));
    while (query.next()) {
        const int number = query.valueIntAt(0);
        TCourseRunnerEntry *entry = number <= entryCount ? entryAt(number) : nullptr;
        if (!entry)
            continue;
        entry->attemptNum = query.valueIntAt(1);
        entry->score.correct = query.valueIntAt(2);
        entry->score.attempted = query.valueIntAt(3);
        entry->score.questions = entry->score.attempted;
        entry->score.complexExpected = query.valueIntAt(4);
        entry->score.complexCorrect = query.valueIntAt(5);
        entry->score.complexIncorrect = query.valueIntAt(6);
        entry->attemptStarted = query.valueDateTimeAt(7);
        entry->timeSpentMs += query.valueIntAt(8);
        entry->endReason = query.valueIntAt(9);
        if (entry->endReason == CourseTimedOut || entry->endReason == EntryTimedOut
            || entry->score.attempted > 0)
            furthestEntryNum = number;
    }
    if (ltiTask) {
        entryNum = furthestEntryNum;
        if (const TCourseRunnerEntry *entry = entryAt(entryNum))
            entryAttemptNum = entry->attemptNum;
    }
    return true;
}

bool TCourseRunnerState::readResultQuestions(TSqlQuery &query)
{
    const QString sql =
        QStringLiteral("select ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_QUESTION_NUM, QUESTION_NUM "
                       "from G_COURSE_RESULT_QUESTION where COURSE_USER_NUM = %1 and "
                       "COURSE_ATTEMPT_NUM = %2 order by ENTRY_NUM, ENTRY_ATTEMPT_NUM, "
                       "DRILL_QUESTION_NUM")
            .arg(courseUserNum)
            .arg(attemptNum);
    if (!query.exec(taskResult, sql))
        return taskResult.wrap(
            tr("loadUserRestart: Unable to exec select on course result question"));
    while (query.next()) {
        const int number = query.valueIntAt(0);
        TCourseRunnerEntry *entry = number <= entryCount ? entryAt(number) : nullptr;
        if (!entry || query.valueIntAt(1) != entry->attemptNum)
            continue;
        const int sequence = query.valueIntAt(2);
        const int expected = entry->storedQuestionNumbers.count() + 1;
        if (sequence != expected)
            return taskResult.setError(
                tr("loadUserRestart: Unexpected sequence %1 in result questions, expected %2.")
                    .arg(sequence)
                    .arg(expected),
                TTaskResult::GeneralError, QString());
        entry->storedQuestionNumbers.append(query.valueIntAt(3));
    }
    return true;
}

bool TCourseRunnerState::checkQuestionPlans()
{
    for (TCourseRunnerEntry *entry : entries) {
        const TCourseEntryDrill *part = entry->entry ? entry->entry->drill() : nullptr;
        if (!part || !entry->entry->usesLibraryQuestions())
            continue;
        if (entry->questionNumbers.count() != part->QUESTIONS)
            return taskResult.setError(tr("loadUserRestart: Count of content questions %1 does "
                                          "not match number of drill questions %2.")
                                           .arg(entry->questionNumbers.count())
                                           .arg(part->QUESTIONS),
                                       TTaskResult::GeneralError, QString());
        QList<int> &stored = entry->storedQuestionNumbers;
        if (entry->entryType() == LevelDrillEntry && !stored.isEmpty())
            while (stored.count() < entry->questionNumbers.count())
                stored.append(0);
    }
    return true;
}

void TCourseRunnerState::resetEntries()
{
    for (TCourseRunnerEntry *entry : entries)
        entry->resetAll();
    furthestEntryNum = 1;
}

int TCourseRunnerState::attemptStatus() const
{
    if (entryNum > entryCount)
        return AttemptFinished;
    const TCourseRunnerEntry *entry = entryAt(entryNum);
    if (!entry)
        return AttemptRunning;
    const int state = entry->entryState();
    if (state == TCourseRunnerEntry::ActivityExpired || state == TCourseRunnerEntry::EntryExpired)
        return state;
    return entryNum < entryCount ? int(AttemptRunning) : state;
}

bool TCourseRunnerState::isLastEntry() const
{
    return entryNum >= entryCount;
}

bool TCourseRunnerState::isCourseEntryTest() const
{
    return parentCourseNum > 0;
}

void TCourseRunnerState::markEntryStarted()
{
    const QDateTime now = TRunnerClock::now();
    if (attemptStarted.isNull())
        attemptStarted = now;
    if (currentEntry)
        currentEntry->attemptStarted = now;
}

void TCourseRunnerState::collectContentQuestions(QSet<int> &current, QSet<int> &later) const
{
    for (int number = qMax(entryNum, 1); number <= entryCount; ++number) {
        if (const TCourseRunnerEntry *entry = entryAt(number))
            entry->collectQuestionNumbers(current, later, number == entryNum);
    }
}

TDrillScore TCourseRunnerState::drillScoreTotal() const
{
    TDrillScore total;
    for (const TCourseRunnerEntry *entry : entries) {
        if (isDrillEntryType(entry->entryType()))
            total += entry->score;
    }
    return total;
}

QString TCourseRunnerState::progressText() const
{
    return tr("%1 / %2").arg(entryNum).arg(entryCount);
}

bool TCourseRunnerState::showsScores() const
{
    if (!course)
        return false;
    switch (course->COURSE_TYPE) {
    case TCourse::CourseType:
        return true;
    case TCourse::TestType:
        return course->TEST_TELLANSWER;
    default:
        return false;
    }
}

void TCourseRunnerState::entryTreeItem(int index, QString &text, QIcon &icon) const
{
    const TCourseRunnerEntry *entry = entries.value(index);
    if (!entry || !entry->entry)
        return;
    text = entry->entry->ENTRY_TITLE;
    if (entry->entryType() == LevelDrillEntry && entry->topic)
        text = entry->topic->topicName.trimmed();
    text = expandDurationMarkup(text, TProgramSettings::instance()->LANG_RHYTHM);
    if (isDrillEntryType(entry->entryType()) && entry->score.attempted > 0 && showsScores())
        text += tr(" - Score: %1/%2")
                    .arg(entry->score.complexCorrect)
                    .arg(entry->score.complexCorrect + entry->score.complexIncorrect);
    if (entry->entryType() == TestEntry && entry->testRunner) {
        const QString summary = entry->testSummary();
        if (!summary.isEmpty())
            text += QStringLiteral("<br>") + summary;
    }
    icon = entry->entry->icon();
}

TCourseRunnerEntry *TCourseRunnerState::entryAt(int number) const
{
    return number >= 1 ? entries.value(number - 1) : nullptr;
}

int elapsedMsecs(const QDateTime &start, const QDateTime &end)
{
    if (start.isNull() || end.isNull())
        return 0;
    const qint64 msecs = start.msecsTo(end);
    if (msecs < 0)
        return 0;
    return int(qMin<qint64>(msecs, std::numeric_limits<int>::max()));
}
