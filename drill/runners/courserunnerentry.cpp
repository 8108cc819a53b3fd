/*
 * Holds the running state of one course entry and works out what it needs, how it is judged and
 * how it is shown. Set-up has two steps around the level batch: setUpDrill finds topic, syllabus
 * and level and adds the level to the batch, and once that batch has run, readLevel takes the
 * content from it and plans the question numbers. While the entry runs, the score feeds
 * assessmentOutcome, which completionState turns into a state and entryState overrides after a
 * time-out. An entry holding a test passes such questions on to its nested test runner.
 */
#include "drill/runners/courserunnerentry.h"

#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "core/i18nsystem.h"
#include "data/content/contentquestiondata.h"
#include "data/content/lessonlist.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/topics/level.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topic.h"
#include "data/topics/topiclevel.h"
#include "data/topics/topicmanager.h"
#include "cloud/topiclevelbatch.h"
#include "drill/runners/courserunnerbase.h"
#include "theory/duration.h"

#include <QtMath>

namespace {

// Percentages as the assessment compares them: a score rounded to hundredths
// equals a whole-number mark within the single-precision tolerance.
bool reachesMark(float percent, int mark)
{
    // qFuzzyCompare allows a relative difference of about one in 100000: 79.99999 counts as
    // reaching 80, while 79.99 does not.
    return percent > float(mark) || qFuzzyCompare(percent, float(mark));
}

bool belowOrAtMark(float percent, int mark)
{
    return percent < float(mark) || qFuzzyCompare(percent, float(mark));
}

} // namespace

TCourseRunnerEntry::TCourseRunnerEntry(TCourseEntry *entry) : entry(entry) {}

// The level and the test runner are released here. The course entry and the lesson are merely
// referred to and stay alive.
TCourseRunnerEntry::~TCourseRunnerEntry()
{
    if (testRunner)
        testRunner->deleteLater();
    delete topicLevel;
}

int TCourseRunnerEntry::entryType() const
{
    // Without course data the entry counts as a display entry, which keeps it out of the drill and
    // test branches.
    return entry ? entry->entryType() : DisplayEntry;
}

int TCourseRunnerEntry::drillQuestionCount() const
{
    const TCourseEntryDrill *part = entry ? entry->drill() : nullptr;
    return part ? part->QUESTIONS : 0;
}

void TCourseRunnerEntry::setFreshStart(bool value)
{
    freshStart = value;
    // Going back to a stored attempt restores its question plan, provided the length still fits.
    // With 10 stored numbers and a drill that now has 12 questions, the new plan stays.
    if (!value && !storedQuestionNumbers.isEmpty()
        && storedQuestionNumbers.count() == questionNumbers.count())
        questionNumbers = storedQuestionNumbers;
}

// Looks up the lesson of a lesson entry. Drill entries are accepted as they are, because their
// content is resolved in setUpDrill and readLevel.
bool TCourseRunnerEntry::load(TTaskResult &result)
{
    resetScore();
    switch (entryType()) {
    case LessonEntry:
        lesson = lessons().findLesson(entry->LESSON_NUM);
        if (!lesson)
            return result.setError(tr("Unable to find lesson with number %1.")
                                       .arg(entry->LESSON_NUM),
                                   TTaskResult::GeneralError, QString());
        return true;
    case LevelDrillEntry:
    case TestEntry:
    case DisplayEntry:
    case LibraryDrillEntry:
        return true;
    default:
        return false;
    }
}

// Resolves what a drill entry refers to and fails at the first missing piece. The singing flag is
// set but never cleared here, so a caller can pass one flag through all entries and learn whether
// any of them sings.
bool TCourseRunnerEntry::setUpDrill(TTaskResult &result, TTopicLevelBatch &batch,
                                    const TTopicList &topics,
                                    QSharedPointer<TSyllabusList> syllabi,
                                    QSharedPointer<TTopicManager> manager, bool &singing)
{
    resetScore();
    TCourseEntryDrill *part = entry->drill();
    if (!part)
        return true;
    if (entryType() == LevelDrillEntry) {
        topic = findTopic(topics, part->topicNum);
        if (!topic)
            return result.setError(tr("Unknown topic number %1.").arg(part->topicNum),
                                   TTaskResult::GeneralError, QString());
        if (topic->singing)
            singing = true;
        syllabus = syllabi ? syllabi->findSyllabus(part->syllabusNum) : nullptr;
        if (!syllabus)
            return result.setError(tr("Unknown syllabus number %1.").arg(part->syllabusNum),
                                   TTaskResult::GeneralError, QString());
        // The entry owns the level, so the one from an earlier set-up is freed before it is
        // replaced.
        delete topicLevel;
        topicLevel = manager ? manager->createLevel(topic->topicNum) : nullptr;
        if (!topicLevel)
            return result.setError(tr("Topic %1 level is not implemented.")
                                       .arg(topic->topicName.trimmed()),
                                   TTaskResult::GeneralError, QString());
        topicLevel->levelDefNum = part->LEVEL_DEF_NUM;
        // A level that the syllabus does not list is no error here: topicLevel then carries just
        // its number.
        if (const TLevel *level = syllabus->findLevel(topic->topicNum, part->LEVEL_DEF_NUM))
            topicLevel->setLevel(*level);
        // This only queues the level. Its content can be read once the batch has been executed.
        batch.addLevel(part->LEVEL_DEF_NUM, topic->topicNum, topic->databaseName);
        return true;
    }
    if (entryType() == LibraryDrillEntry) {
        const QList<int> &pool = part->questionNums;
        if (pool.isEmpty())
            return result.setError(tr("No library questions selected."),
                                   TTaskResult::GeneralError, QString());
        const TContentQuestionList &library = TContentQuestionData::instance()->questions;
        // The whole pool is checked, including numbers the draw below may leave out.
        for (int number : pool) {
            if (!library.findQuestion(number))
                return result.setError(tr("Unknown library question number %1.").arg(number),
                                       TTaskResult::GeneralError, QString());
        }
        // The given order is kept when the pool has exactly the wanted size and no random order is
        // asked for, or when there is a single question. A pool of 5 for 5 questions keeps its
        // order; a pool of 8 for 5 goes through randomDraw.
        if (pool.count() == part->QUESTIONS
            && (part->QUESTIONS == 1 || !part->CONTENT_QUESTIONS_RANDOM))
            questionNumbers = pool;
        else
            questionNumbers = randomDraw(pool, part->QUESTIONS);
    }
    return true;
}

// Needs an executed batch and a preceding setUpDrill. Entries other than level drills pass
// unchanged.
bool TCourseRunnerEntry::readLevel(TTaskResult &result, TTopicLevelBatch &batch,
                                   const TPitchRange &voiceRange)
{
    if (entryType() != LevelDrillEntry || !topicLevel || !topic)
        return true;
    if (!topicLevel->read(result, batch, topic->databaseName, voiceRange))
        return false;
    const QString error = topicLevel->errorText();
    if (!error.isEmpty())
        return result.setError(error, TTaskResult::GeneralError, QString());
    if (!topicLevel->questionNums.isEmpty()) {
        const int questions = drillQuestionCount();
        // Kept in hundredths of a question: 35 percent of 10 questions is 350, which gives 3
        // library questions, rounded down. At 5 percent the share is 50, less than one question,
        // so none are drawn.
        const int share = topicLevel->contentPercentage * questions;
        const int percent = 100;
        if (share < percent)
            questionNumbers.clear();
        else
            questionNumbers = randomDraw(topicLevel->questionNums, share / percent);
        // Fills the plan up to the drill's length with zeros, for questions that have no library
        // number. With 3 numbers drawn for 10 questions, 7 zeros go in at random positions, which
        // spreads the library questions over the drill.
        while (questionNumbers.count() < questions)
            questionNumbers.insert(randomInt(questionNumbers.count() + 1), 0);
    }
    return true;
}

void TCourseRunnerEntry::resetScore()
{
    score.resetCounts();
    // Lessons, displays and tests count as a single question, so they too have a total to be
    // measured against.
    score.drillQuestions = isDrillEntryType(entryType()) ? drillQuestionCount() : 1;
}

// Clears the traces of an attempt but leaves the question plan and the level, so the entry can run
// again without another set-up.
void TCourseRunnerEntry::resetAll()
{
    endReason = 0;
    attemptNum = 0;
    timeSpentMs = 0;
    resetScore();
}

// Adds the library numbers still to be asked: to the current set for the entry in progress, to the
// later set for one yet to come.
void TCourseRunnerEntry::collectQuestionNumbers(QSet<int> &current, QSet<int> &later,
                                                bool isCurrent) const
{
    if (entryType() == TestEntry) {
        // A nested run that has not reached an entry needs nothing yet.
        if (testRunner && testRunner->entryNum >= 1) {
            const int nestedNum = testRunner->entryNum;
            // Starts at the nested entry in progress, since those before it need no more media.
            for (int number = nestedNum; number <= testRunner->entryCount; ++number) {
                if (const TCourseRunnerEntry *nested = testRunner->entryAt(number))
                    nested->collectQuestionNumbers(current, later, number == nestedNum);
            }
        }
        return;
    }
    if (!isDrillEntryType(entryType()) || questionNumbers.isEmpty())
        return;
    if (!isCurrent) {
        for (int number : questionNumbers)
            later.insert(number);
        return;
    }
    // With 4 of 10 questions attempted 6 remain; once all are answered nothing more is needed.
    const int remaining = score.drillQuestions - score.attempted;
    if (remaining <= 0)
        return;
    const QList<int> &plan = score.attempted < 1 || storedQuestionNumbers.isEmpty()
                                 ? questionNumbers
                                 : storedQuestionNumbers;
    // A stored plan may be shorter than what remains (the drill gained
    // questions since): it gives what it holds.
    const int from = qMax(plan.count() - remaining, 0);
    for (int index = from; index < plan.count(); ++index)
        current.insert(plan.at(index));
}

// Turns the score into a direction: onward, back, or staying at the same entry. Entries that are
// not assessed go forward.
int TCourseRunnerEntry::assessmentOutcome() const
{
    if (isDrillEntryType(entryType())) {
        const TCourseEntryDrill *part = entry->drill();
        if (!part || !part->USE_ASSESSMENT_PERCENTAGES)
            return Forward;
        const float percent = score.complexPercentExact();
        // The lower mark is tested first, so it wins if both marks are equal. With marks of 50 and
        // 80, a score of 50 goes backward, 65 is stationary and 80 goes forward.
        if (belowOrAtMark(percent, part->PERC_BACKWARD))
            return Backward;
        if (reachesMark(percent, part->PERC_FORWARD))
            return Forward;
        return Stationary;
    }
    if (entryType() == TestEntry) {
        if (!testRunner || !entry->TEST_PASS_REQUIRED)
            return Forward;
        const float percent = testRunner->drillScoreTotal().complexPercentExact();
        if (reachesMark(percent, entry->TEST_PASS_PERCENTAGE))
            return Forward;
        // When the permitted attempts are used up, a failed test no longer holds the student back:
        // with a maximum of 3, the third attempt goes forward whatever its score.
        if (entry->TEST_USE_MAX_ATTEMPTS && attemptNum >= entry->TEST_MAX_ATTEMPTS)
            return Forward;
        return Backward;
    }
    return Forward;
}

int TCourseRunnerEntry::completionState() const
{
    switch (entryType()) {
    case LevelDrillEntry:
    case LibraryDrillEntry:
        // The test for 0 attempts matters for a drill with no questions, which would otherwise
        // pass the second comparison and count as finished.
        if (score.attempted == 0 || score.attempted < score.drillQuestions)
            return Incomplete;
        // Both a backward and a stationary outcome are reported as not passed.
        return assessmentOutcome() == Forward ? Complete : NotPassed;
    case LessonEntry:
    case DisplayEntry:
        return score.attempted != 0 ? Complete : Incomplete;
    case TestEntry: {
        if (!testRunner)
            return Complete;
        // The nested result counts only if it belongs to the attempt this entry has recorded; a
        // result from another attempt, or none at all, is not a pass.
        if (testRunner->attemptNum == 0 || attemptNum == 0 || testRunner->attemptNum != attemptNum)
            return NotPassed;
        const int state = testRunner->attemptStatus();
        if (state == Complete)
            return assessmentOutcome() == Forward ? Complete : NotPassed;
        return state;
    }
    default:
        return Complete;
    }
}

// A time-out hides the score-based state, even for a finished entry. Code that wants the state
// behind it must clear endReason first.
int TCourseRunnerEntry::entryState() const
{
    if (endReason == TCourseRunnerState::CourseTimedOut)
        return ActivityExpired;
    if (endReason == TCourseRunnerState::EntryTimedOut)
        return EntryExpired;
    return completionState();
}

QString TCourseRunnerEntry::displayTitle(int rhythmLanguage) const
{
    QString title;
    switch (entryType()) {
    case LessonEntry:
        if (lesson)
            title = lesson->name;
        break;
    case LevelDrillEntry:
        // Falls back to the entry's own title as long as no topic has been resolved.
        title = topic ? topic->topicName.trimmed() : entry->ENTRY_TITLE;
        break;
    default:
        title = entry->ENTRY_TITLE;
        break;
    }
    return expandDurationMarkup(title, rhythmLanguage);
}

QString TCourseRunnerEntry::htmlPath() const
{
    const Ti18nSystem *languages = Ti18nSystem::instance();
    if (entryType() == LessonEntry && lesson && !lesson->LESSON_FILENAME.isEmpty())
        return languages->lessonPageUrl(QStringLiteral("html/") + lesson->LESSON_FILENAME);
    // The extension is matched without regard to case and also covers ".html", while the URL keeps
    // the spelling of the description. Any other description yields an empty path.
    if (entryType() == DisplayEntry
        && entry->DISPLAY_DESC.toLower().contains(QLatin1String(".htm")))
        return languages->lessonPageUrl(QStringLiteral("html-display/") + entry->DISPLAY_DESC);
    return QString();
}

// Counts come from the test's course and not from the student's progress. The text is empty until
// the nested runner has its course loaded.
QString TCourseRunnerEntry::testSummary() const
{
    if (entryType() != TestEntry || !testRunner || !testRunner->course)
        return QString();
    const TCourse *test = testRunner->course;
    return tr("Entries %1   Questions %2")
        .arg(test->entryCount())
        .arg(test->drillQuestionCount());
}

bool TCourseRunnerEntry::hasLesson() const
{
    return entryType() == LessonEntry && lesson;
}

bool TCourseRunnerEntry::hasResult() const
{
    switch (entryType()) {
    case LevelDrillEntry:
    case LibraryDrillEntry:
        // A timed drill has a result even with no question attempted, whereas a test needs at
        // least one attempted question.
        return score.attempted > 0 || entry->TIME_LIMIT_SECS > 0;
    case LessonEntry:
    case DisplayEntry:
        return true;
    case TestEntry:
        return testRunner && testRunner->drillScoreTotal().attempted > 0;
    default:
        return false;
    }
}
