/*
 * Rebuilds a user's place in a course or test from stored rows and answers questions about that
 * place. loadUserRestart() sets every position member back to a first-start value, then reads in a
 * fixed order: the LTI attempts, the course user row, the entry results, the stored questions.
 * Each read relies on the one before, since the course user row supplies the courseUserNum and
 * attemptNum that select the later rows. The status, score and navigator methods then work purely
 * from entryNum, entryCount and the entries, and don't touch the database.
 */
#include "drill/runners/courserunnerstate.h"

#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/courses/courseuser.h"
#include "data/courses/entryattemptresult.h"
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

// The base database comes from the session parameter, not from the member of that name, which is
// initialised later because members follow their declaration order. The empty TCourse means course
// can be dereferenced before a run has loaded one.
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
    // Deletes whichever course the pointer holds at the end, so a course put in its place belongs
    // to this object. The entries list is destroyed after this body, when the course is already
    // gone.
    delete course;
}

// Gives 0 when nobody is logged in.
int TCourseRunnerState::currentUserNum() const
{
    const QSharedPointer<TUser> user = session->currentUser();
    return user ? user->USER_NUM : 0;
}

// Builds the key that readCourseUser() looks up. For test 40 run as entry 3 of course 7 it gives
// COURSE_NUM 7, COURSE_ENTRY_NUM 3 and TEST_NUM 40; the same test run alone gives 0, 0 and 40, and
// course 7 itself gives 7, 0 and 0.
TCourseUser TCourseRunnerState::courseUserRow() const
{
    const bool test = course->COURSE_TYPE == TCourse::TestType;
    TCourseUser row;
    row.COURSE_USER_NUM = courseUserNum;
    row.USER_NUM = currentUserNum();
    row.COURSE_NUM = test ? parentCourseNum : course->COURSE_NUM;
    row.COURSE_ENTRY_NUM = test ? parentEntryNum : 0;
    row.TEST_NUM = test ? course->COURSE_NUM : 0;
    row.LAST_ATTEMPT_NUM = attemptNum;
    row.LAST_ENTRY_NUM = entryNum;
    row.LAST_ENTRY_ATTEMPT_NUM = entryAttemptNum;
    return row;
}

// On false the members may be partly filled, because each step writes straight into them.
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
    // A preview stops here with the start values just set, so it ignores stored results and also
    // skips the question plan check.
    if (previewMode)
        return true;

    TSqlQuery query(database);
    int ltiMax = 0;
    int ltiCount = 0;
    // Must come before the course user is read: ltiMax selects which attempt that read asks for,
    // and ltiCount becomes the number of attempts used.
    if (ltiTask && !ltiTask->readAttempts(taskResult, query, currentUserNum(), ltiMax, ltiCount))
        return false;
    bool found = false;
    if (!readCourseUser(query, ltiMax, ltiCount, found))
        return false;
    if (found && !readEntryResults(query))
        return false;
    // The stored position can lie beyond the last entry with answers. If answers end at entry 2
    // but the row says entry 4, the furthest entry is 4.
    furthestEntryNum = qMax(furthestEntryNum, entryNum);
    // The plans are checked even when no row was found, since a first run also needs a question
    // list of the right length.
    if (course->usesLibraryQuestions()) {
        if (found && !readResultQuestions(query))
            return false;
        if (!checkQuestionPlans())
            return false;
    }
    return true;
}

// Sets three separate attempt numbers: the one to resume (attemptNum), how many count as used
// (attemptsUsed) and the number a new one will get (nextAttemptNum). With no row, the start values
// of loadUserRestart() stand.
bool TCourseRunnerState::readCourseUser(TSqlQuery &query, int ltiMax, int ltiCount,
                                        bool &found)
{
    TCourseUser courseUser = courseUserRow();
    if (!courseUser.read(taskResult, query, ltiTask ? ltiMax : TCourseUser::lastAttempt, found))
        return taskResult.wrap(tr("loadUserRestart: Unable to exec select on course user"));
    if (!found) {
        // LTI knows of attempts that the course tables don't have for this user.
        if (ltiMax > 0)
            staleLtiResults = true;
        return true;
    }
    courseUserNum = courseUser.COURSE_USER_NUM;
    attemptNum = courseUser.LAST_ATTEMPT_NUM;
    entryNum = courseUser.LAST_ENTRY_NUM;
    entryAttemptNum = courseUser.LAST_ENTRY_ATTEMPT_NUM;
    priorTimeMs = courseUser.attemptTimeMs;
    // Without LTI the attempts are numbered without gaps as far as this code is concerned: a last
    // attempt of 3 means 3 used and 4 next.
    if (!ltiTask) {
        attemptsUsed = attemptNum;
        nextAttemptNum = attemptNum + 1;
        return true;
    }
    attemptsUsed = ltiCount;
    // The row's entry position belongs to the row's own attempt. When LTI names another attempt,
    // or none, that position is meaningless and the attempt is taken from entry 1;
    // readEntryResults() may still move it forward.
    if (ltiMax < 1 || ltiMax != attemptNum) {
        attemptNum = ltiMax < 1 ? 0 : ltiMax;
        entryNum = 1;
        entryAttemptNum = 1;
    }
    // The next number follows the last one in the stored results, not ltiMax or ltiCount, so a new
    // attempt doesn't reuse a number that already has rows.
    int lastAttemptNum = 0;
    if (!TEntryAttemptResult::readLastAttemptNum(taskResult, query, courseUserNum,
                                                 lastAttemptNum))
        return false;
    nextAttemptNum = lastAttemptNum + 1;
    return true;
}

bool TCourseRunnerState::readEntryResults(TSqlQuery &query)
{
    QList<TEntryAttemptResult> results;
    if (!TEntryAttemptResult::readAttempt(taskResult, query, courseUserNum, attemptNum, results))
        return taskResult.wrap(tr("loadUserRestart: Unable to exec select on course result"));
    for (const TEntryAttemptResult &row : qAsConst(results)) {
        const int number = row.ENTRY_NUM;
        // Rows numbered below 1 or above entryCount are skipped, so results of an entry the course
        // no longer has do no harm to the load.
        TCourseRunnerEntry *entry = number <= entryCount ? entryAt(number) : nullptr;
        if (!entry)
            continue;
        entry->attemptNum = row.ENTRY_ATTEMPT_NUM;
        entry->score.correct = row.DRILL_CORRECT;
        entry->score.attempted = row.DRILL_ATTEMPTED;
        entry->score.questions = entry->score.attempted;
        entry->score.complexExpected = row.COMPLEX_EXPECTED;
        entry->score.complexCorrect = row.COMPLEX_CORRECT;
        entry->score.complexIncorrect = row.COMPLEX_INCORRECT;
        entry->attemptStarted = row.ENTRY_ATTEMPT_STARTED;
        // Time adds up while the other fields are overwritten. Two rows for one entry with 4000
        // and 6000 ms would leave the second row's score and 10000 ms.
        entry->timeSpentMs += row.TIME_SPENT_MSECS;
        entry->endReason = row.ENTRY_ACTION;
        // An entry counts as reached once it timed out or had a question attempted. The last such
        // row wins, not the highest number, so the result depends on the order of the rows.
        if (entry->endReason == CourseTimedOut || entry->endReason == EntryTimedOut
            || entry->score.attempted > 0)
            furthestEntryNum = number;
    }
    // An LTI attempt resumes at the furthest entry reached instead of the position in the course
    // user row. With answers in entries 1 and 2 and none in 3, it resumes at 2, under that entry's
    // own attempt number.
    if (ltiTask) {
        entryNum = furthestEntryNum;
        if (const TCourseRunnerEntry *entry = entryAt(entryNum))
            entryAttemptNum = entry->attemptNum;
    }
    return true;
}

bool TCourseRunnerState::readResultQuestions(TSqlQuery &query)
{
    QList<TEntryAttemptResult::Question> questions;
    if (!TEntryAttemptResult::readQuestions(taskResult, query, courseUserNum, attemptNum,
                                            questions))
        return taskResult.wrap(
            tr("loadUserRestart: Unable to exec select on course result question"));
    for (const TEntryAttemptResult::Question &question : qAsConst(questions)) {
        const int number = question.entryNum;
        TCourseRunnerEntry *entry = number <= entryCount ? entryAt(number) : nullptr;
        // Only questions of the entry attempt that readEntryResults() restored are kept, so that
        // method has to run first.
        if (!entry || question.entryAttemptNum != entry->attemptNum)
            continue;
        const int sequence = question.drillQuestionNum;
        // The questions of an entry must be numbered 1, 2, 3 and so on. With two already stored
        // the next must be 3; a 4 or a second 2 fails the load, because list position stands for
        // question number.
        const int expected = entry->storedQuestionNumbers.count() + 1;
        if (sequence != expected)
            return taskResult.setError(
                tr("loadUserRestart: Unexpected sequence %1 in result questions, expected %2.")
                    .arg(sequence)
                    .arg(expected),
                TTaskResult::GeneralError, QString());
        entry->storedQuestionNumbers.append(question.questionNum);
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
        // A level drill may have stored fewer questions than planned. Zeros fill the rest so both
        // lists have the same length: 4 stored of 10 planned gain six zeros. An empty list stays
        // empty.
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

// Entry states are returned as AttemptStatus numbers, so the two enums must keep matching values.
// A timeout is reported from whichever entry it happens in; otherwise an entry before the last
// means the attempt is running, and only the last entry's own state decides the outcome.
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

// Also true past the last entry and when there are no entries.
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
    // One reading of the clock serves both, so an attempt and its first entry start at the same
    // instant.
    const QDateTime now = TRunnerClock::now();
    if (attemptStarted.isNull())
        attemptStarted = now;
    if (currentEntry)
        currentEntry->attemptStarted = now;
}

void TCourseRunnerState::collectContentQuestions(QSet<int> &current, QSet<int> &later) const
{
    // With entryNum 0 the walk still starts at entry 1, but no entry is then passed as the current
    // one.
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

// A course shows scores, a test only if it tells the answers; other types don't.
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
    // Leaves text and icon as the caller passed them.
    if (!entry || !entry->entry)
        return;
    text = entry->displayTitle(TProgramSettings::instance()->LANG_RHYTHM);
    if (text.isEmpty())
        text = expandDurationMarkup(entry->entry->ENTRY_TITLE,
                                    TProgramSettings::instance()->LANG_RHYTHM);
    // The score counts complex marks, not questions: 7 correct and 3 incorrect read 7/10, even if
    // fewer questions were attempted.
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
    // Entry 1 is at index 0; the guard keeps 0 and negative numbers from becoming negative
    // indexes.
    return number >= 1 ? entries.value(number - 1) : nullptr;
}

int elapsedMsecs(const QDateTime &start, const QDateTime &end)
{
    if (start.isNull() || end.isNull())
        return 0;
    const qint64 msecs = start.msecsTo(end);
    if (msecs < 0)
        return 0;
    // A 32-bit count holds about 24.8 days. A span of 30 days, 2592000000 ms, is cut to 2147483647
    // instead of wrapping to a negative number.
    return int(qMin<qint64>(msecs, std::numeric_limits<int>::max()));
}
