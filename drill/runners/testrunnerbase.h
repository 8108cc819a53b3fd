#ifndef DRILL_RUNNERS_TESTRUNNERBASE_H
#define DRILL_RUNNERS_TESTRUNNERBASE_H

#include "data/topics/topiclist.h"
#include "drill/runners/courserunnerbase.h"

#include <QPointer>
#include <QSharedPointer>

class TActivityToolBar;
class TSyllabusList;

// The base of the runners that take a student through a test: a fixed
// sequence of drill parts, each with its number of questions, timed as a
// whole and per part. It reads and checks the test and the student's
// restart point (loadTest), begins it (beginTest: media, countdown,
// navigator) and runs its parts through the question runner, writing the
// results after every part, until taskFinished().
class TTestRunnerBase : public TCourseRunnerBase
{
    Q_OBJECT

public:
    // How the current question, part or test is ending.
    enum EndReason {
        Answered = 0,
        ClosedByStudent = 3,
        AllFinished = 4,
        TestTimedOut = 5,
        PartTimedOut = 6,
        UnexpectedEnd = 8
    };

    // At most this many kilobytes of media are announced in kilobytes,
    // more in whole megabytes.
    static constexpr int kbPerMb = 1024;
    // Countdown and warning times are announced in whole minutes.
    static constexpr int secondsPerMinute = 60;

    TTestRunnerBase(TAppSession *session, QWidget *parentWidget, QWidget *anchor,
                    TActivityToolBar *toolBar, TLtiTask *ltiTask, bool attemptLimits);

    bool loadTest(int testNum, const TTopicList &topics, QSharedPointer<TSyllabusList> syllabi,
                 int parentCourseNum, int parentEntryNum, const QString &parentCourseName,
                 bool parentResume);
    // Fetches the media, starts the countdown with secondsLeft and runs the
    // first part.
    bool beginTest(int secondsLeft, bool showNavigator);

    QWidget *currentForm() const;
    int endingReason() const { return endReason; }

    virtual void updateToolBar() = 0;

public slots:
    void activateEntryWindow() override;

protected slots:
    // Shows the test's and the entry's countdowns on the toolbar, each only
    // when it is timed.
    void countdownTicking();

private slots:
    void countdownExpired(int level);
    void countdownShowWarning(int level);
    void questionEnded(int reason);

protected:
    bool startEntry();
    void scoreAnswer();
    void questionAnswered();
    void confirmExit();
    // Shows the entry's time-out, then goes on with the next entry (or the
    // whole test's time-out met meanwhile); scored: the answer so far has
    // been scored already.
    void entryTimeExpired(bool scored);
    // Ends the test when its whole time has run out: the answer so far is
    // scored unless it already was, the results are written.
    void testTimedOut(bool scored);
    void entryFinished();
    // The modal results form of the attempt just written.
    void showTestResults();
    bool writeTestResults();
    void endTest();

    QPointer<TActivityToolBar> toolBar;
    int endReason = Answered;
};

#endif // DRILL_RUNNERS_TESTRUNNERBASE_H
