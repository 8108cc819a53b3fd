#ifndef DRILL_RUNNERS_COURSERUNNER_H
#define DRILL_RUNNERS_COURSERUNNER_H

#include "data/topics/topiclist.h"
#include "drill/runners/courserunnerbase.h"
#include "drill/runners/courserunnertoolbar.h"
#include "student/lessonviewer.h"

#include <QPointer>
#include <QSharedPointer>

class TActivityToolBar;
class TCourseTestRunner;
class TSyllabusList;

// Runs one course for the logged-in student, entry by entry: it loads the
// course and checks that every entry can run, begins a new attempt or
// resumes the last one, starts each entry by its type (drill, lesson,
// display, test), carries out how the entry ended (the student's choice,
// navigation, time limits, leaving) and finally closes the course with a
// message and taskFinished(). The results are written after every entry.
//
// The end of an entry is one state machine (endEntry) that never runs
// twice at once: while one of its boxes is open, a time-out, a navigation
// or a closed window only records the end action, which the running call
// reads after the box. Once the course is closed every slot does nothing.
class TCourseRunner : public TCourseRunnerBase
{
    Q_OBJECT

public:
    // End actions of an entry (the end reasons of a drill form share them).
    enum EndAction {
        ContinueAction = 0,
        RepeatAction = 1,
        ReviewAction = 2,
        LeaveAction = 3,
        CompleteAction = 4,
        CourseTimeOutAction = 5,
        EntryTimeOutAction = 6,
        GotoAction = 7,
        UnexpectedEndAction = 8,
        TestErrorAction = 9
    };
    // TIMER_ALERT_TYPE bit 1: a warning box.
    static constexpr int popupAlert = 2;
    // A nested test's open form is closed this long after an interruption.
    static constexpr int testCloseDelayMs = 10;

    TCourseRunner(TAppSession *session, QWidget *parentWidget, QWidget *anchor,
                  TActivityToolBar *toolBar, TLtiTask *ltiTask, bool attemptLimits);
    ~TCourseRunner() override;

    bool start(int courseNum, int resumeAttemptNum, const TTopicList &topics,
               QSharedPointer<TSyllabusList> syllabi, bool previewMode);

    void retranslate() override;

    int pendingEndAction() const { return endAction; }
    int targetEntry() const { return targetEntryNum; }
    TLessonViewer *lessonWindow() const { return lessonViewer; }
    TCourseTimer *timer() const { return courseTimer; }
    bool isFinished() const { return finished; }

public slots:
    void activateEntryWindow() override;

private slots:
    void countdownExpired(int level);
    void countdownShowWarning(int level);
    void countdownTicking();
    void gotoEntry(int entryNum);
    void drillQuestionEnded(int reason);
    void lessonNext();
    void lessonPrevious();
    void lessonFinished(int result);
    void testFinished();

private:
    // Start sequence.
    bool loadCourse(int courseNum);
    bool prepareEntries(const TTopicList &topics, QSharedPointer<TSyllabusList> syllabi);
    bool prepareTestEntry(TCourseRunnerEntry *runnerEntry, const TTopicList &topics,
                          QSharedPointer<TSyllabusList> syllabi);
    bool beginAttempt(int resumeAttemptNum);
    void showResumeInformation();

    // Entry sequencing.
    bool startEntry();
    bool startTestEntry();
    void endEntry(int action);
    // One pass of the state machine, writing the entry's results when
    // writeEntry is set; true when a time-out that arrived during its last
    // box asks for another pass with endAction.
    bool endEntryPass(int action, bool writeEntry);
    void confirmExit();
    int reviewStart() const;
    void advanceEntry();
    void finishCourse(const QString &message);
    // A slot may act: a course is loaded and not closed, and (unless
    // withoutEntry) an entry is current.
    bool mayAct(bool withoutEntry = false) const;
    TCourseTestRunner *testRunnerOf(const TCourseRunnerEntry *runnerEntry) const;

    // Drill entries.
    bool setupDrillEntry();
    void questionAnswered(int reason);
    void recordAnswer();
    void updateDrillToolBar();

    // Lesson and display entries, time limits.
    void startLessonEntry();
    void startDisplayEntry();
    void showLessonViewer(const QString &title);
    void interruptEntry();
    void refreshNavigator();

    int targetEntryNum = 0;
    int endAction = 0;
    QPointer<TLessonViewer> lessonViewer;
    QPointer<TActivityToolBar> toolBar;
    // The tool bar while no drill runs.
    TCourseRunnerToolBar toolBarTexts;
    // Where the nested tests place their forms.
    QPointer<QWidget> entryAnchor;
    // endEntry is running; a nested end only records its action.
    bool endingEntry = false;
    // The course was closed (taskFinished emitted).
    bool finished = false;
};

#endif // DRILL_RUNNERS_COURSERUNNER_H
