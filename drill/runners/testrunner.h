#ifndef DRILL_RUNNERS_TESTRUNNER_H
#define DRILL_RUNNERS_TESTRUNNER_H

#include "drill/runners/testrunnerbase.h"

// Runs a test started on its own through the main window, also for a
// learning-platform launch: it decides between a new attempt and resuming
// the last one under the test's attempt and resume rules, asks the student
// to begin in the start dialog, and fills the activity toolbar with the
// test's name, the part's questions, the score and the countdowns.
class TTestRunner : public TTestRunnerBase
{
    Q_OBJECT

public:
    // The picture of the start dialog.
    static constexpr const char *startPicture = ":/images/test_start.png";

    using TTestRunnerBase::TTestRunnerBase;

    // resume above 0 asks to resume the last attempt (an LTI task decides
    // by its stored attempt instead). False with the reason in taskResult;
    // the student's cancel is "Cancelled." with code 1.
    bool start(int testNum, int resume, const TTopicList &topics,
               QSharedPointer<TSyllabusList> syllabi, bool preview);

    // The start dialog's sentences on kb kilobytes of media to download.
    static QString mediaText(int kb);

    void updateToolBar() override;

private:
    // Starts a new attempt: false when the attempts are used up.
    bool newAttempt(QString &text);
    // Moves to where the stored attempt goes on; false when nothing is left.
    bool resumeAttempt(QString &text, int &remaining);
    // The sentences on feedback, the time limit, leaving and media that
    // follow the first one; false when the whole time is used up.
    bool appendConditions(QString &text, int remaining);
};

#endif // DRILL_RUNNERS_TESTRUNNER_H
