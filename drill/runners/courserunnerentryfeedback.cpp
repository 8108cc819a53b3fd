// What comes after an entry of a course: the choice dialog of an assessed
// drill or test, or simply the next entry.

#include "drill/runners/courserunnerentry.h"

#include "core/base/numbertext.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "drill/runners/coursedrillactionhook.h"
#include "drill/runners/courserunnerbase.h"

namespace {

// The score's percentage as the message shows it: whole, or with two
// decimals when a miss would otherwise read as the mark itself.
QString shownPercent(const TDrillScore &score, bool passed, int mark)
{
    // A passed score stays whole even when it equals the mark; only a miss needs the decimals to
    // be told apart from it.
    const bool decimals = !passed && score.complexPercent() == mark;
    return score.complexPercentText(decimals) + percentSuffix();
}

} // namespace

// Picks the follow-up by entry type and returns what the runner does next. A lesson or display
// entry and a test entry also write attempted and correct into the score here, while a drill's
// score is only read.
int TCourseRunnerEntry::feedback(int lessonIndex, QWidget *parent)
{
    switch (entryType()) {
    case LevelDrillEntry:
    case LibraryDrillEntry:
        return drillFeedback(lessonIndex, parent);
    case LessonEntry:
    case DisplayEntry:
        // A lesson or display entry counts as one item, done and right, so a result row built from
        // this score shows 1 of 1.
        score.attempted = 1;
        score.correct = 1;
        return ContinueCourse;
    case TestEntry:
        return testFeedback(lessonIndex, parent);
    default:
        return ContinueCourse;
    }
}

// Works through the cases that need no dialog first: an unfinished drill leaves the course, an
// unassessed one continues, and so does a pass with nothing to choose. What remains is put to the
// student, and the dialog's answer is returned as the FeedbackAction.
int TCourseRunnerEntry::drillFeedback(int lessonIndex, QWidget *parent)
{
    // A drill cut off by a timer may still be incomplete. It must get past the check below so that
    // it is judged on its score instead of leaving the course.
    const bool timedOut = endReason == TCourseRunnerState::CourseTimedOut
                          || endReason == TCourseRunnerState::EntryTimedOut;
    if (!timedOut && completionState() == Incomplete)
        return LeaveCourse;
    const TCourseEntryDrill *part = entry->drill();
    if (!part || !part->USE_ASSESSMENT_PERCENTAGES)
        return ContinueCourse;
    // The outcome selects the set of actions configured for the drill: Backward, Stationary and
    // Forward can each allow repeating, continuing or reviewing lessons.
    const int outcome = assessmentOutcome();
    const bool repeat = part->action(outcome, TCourseEntryDrill::Repeat);
    const bool continues = part->action(outcome, TCourseEntryDrill::Continue);
    // A pass opens the dialog only if there is a real choice. With repeat off and lessonIndex 0,
    // for example, continuing is the one way on and the student is not asked.
    if (outcome == Forward && !repeat
        && (lessonIndex == 0 || !part->action(Forward, TCourseEntryDrill::Lessons)))
        return ContinueCourse;

    // These are strings because the arg overload with several arguments takes strings only. It
    // fills all places in one pass, so a percent sign inside an inserted text is not mistaken for
    // another place.
    const QString correct = QString::number(score.complexCorrect);
    const QString attempted = QString::number(score.complexAttempted());
    QString heading;
    QString message;
    if (outcome == Forward) {
        heading = tr("Well done!");
        message = tr("You scored %1 (%2 out of %3) and achieved the %4 pass mark!")
                      .arg(shownPercent(score, true, part->PERC_FORWARD), correct, attempted,
                           formatPercent(part->PERC_FORWARD));
        if (lessonIndex > 0)
            message += QStringLiteral("  ")
                       + tr("You may review the lessons if you wish or repeat the drill for "
                            "extra practice.");
    } else {
        const QString percent = shownPercent(score, false, part->PERC_FORWARD);
        // The heading stays empty for the milder results, namely a Stationary outcome or one that
        // also allows continuing.
        if (outcome == Backward && repeat && !continues)
            heading = tr("Keep trying!");
        if (repeat && !continues)
            message = tr("You scored %1 (%2 out of %3) but you needed to score at least %4 to "
                         "move on!")
                          .arg(percent, correct, attempted, formatPercent(part->PERC_FORWARD));
        else if (repeat)
            message = tr("You scored %1 (%2 out of %3).  You can continue but we recommend that "
                         "you repeat these questions.")
                          .arg(percent, correct, attempted);
        else if (continues)
            message = tr("You scored %1 (%2 out of %3) and can now move on.")
                          .arg(percent, correct, attempted);
        if (lessonIndex > 0)
            message += QStringLiteral("  ") + tr("You may also review the lessons.");
    }
    // Without repeat, continue or lessons to review the dialog would have
    // no way out: the student continues.
    const bool offersContinue = continues || (!repeat && lessonIndex == 0);
    // An empty text stands for a choice that is not offered. With repeat and continues both false
    // and lessonIndex 0, offersContinue is true and Continue is the only choice.
    return TCourseDrillActionHook::ask(heading, message,
                                       offersContinue ? tr("Continue") : QString(),
                                       repeat ? tr("Repeat drill") : QString(),
                                       lessonIndex > 0 ? tr("Review lessons") : QString(),
                                       parent);
}

// Reduces the nested run to a single item in this entry's score: 0 of 0 when unfinished, 1 of 1
// when passed, 0 of 1 when failed or timed out. Only a failure that blocks the course leads to the
// dialog.
int TCourseRunnerEntry::testFeedback(int lessonIndex, QWidget *parent)
{
    if (!testRunner)
        return LeaveCourse;
    // Time-outs are sorted out by endReason because completionState does not report them. They
    // count as attempted and then share the path of a failed test.
    if (endReason == TCourseRunnerState::CourseTimedOut
        || endReason == TCourseRunnerState::EntryTimedOut) {
        score.attempted = 1;
    } else {
        switch (completionState()) {
        case Incomplete:
            // Both counts are cleared so that an abandoned test does not keep the score of an
            // earlier attempt.
            score.attempted = 0;
            score.correct = 0;
            return LeaveCourse;
        case Complete:
            score.attempted = 1;
            score.correct = 1;
            return ContinueCourse;
        default:
            score.attempted = 1;
            break;
        }
    }
    // Only time-outs and failed tests get this far; the passed and unfinished cases have returned
    // above.
    score.correct = 0;
    if (!entry->TEST_PASS_REQUIRED)
        return ContinueCourse;

    // The message needs the figures of the nested run, since this entry's own score now holds just
    // 0 of 1.
    const TDrillScore total = testRunner->drillScoreTotal();
    QString message;
    // The setting of the test itself, not of the surrounding course, decides whether the student
    // sees the figures.
    if (testRunner->course && testRunner->course->RESULTS_SHOW_END)
        message = tr("You scored %1 (%2 out of %3) but you needed to score %4 to move on!")
                      .arg(shownPercent(total, false, entry->TEST_PASS_PERCENTAGE),
                           QString::number(total.complexCorrect),
                           QString::number(total.complexAttempted()),
                           formatPercent(entry->TEST_PASS_PERCENTAGE));
    else
        message = tr("You did not score well enough to continue!");
    QString reviewText;
    if (lessonIndex > 0) {
        message += QStringLiteral("  ") + tr("You may review the lessons.");
        reviewText = tr("Review lessons");
    }
    // There is no Continue choice because the pass is required here; the ways on are repeating the
    // test and, with lessons before it, reviewing them.
    return TCourseDrillActionHook::ask(tr("Keep trying!"), message, QString(),
                                       tr("Repeat test"), reviewText, parent);
}
