#ifndef DRILL_RUNNERS_COURSERUNNERBASE_H
#define DRILL_RUNNERS_COURSERUNNERBASE_H

#include "drill/runners/courserunnerstate.h"

#include <QPointer>
#include <QSet>
#include <QUuid>

class QWidget;
class TCourseTimer;
class TCourseTree;
class TDrill;
class TQuestionRunner;
class TTopicLevelBatch;

// The common base of the runners that take a user through a course or a
// test (course, course-test, lesson and test runners): to the runner state
// it adds the question runner hosting the current drill form, the course
// timer of a timed run, the course navigator window, the drill of the
// current drill entry and the library media the rest of the run needs.
class TCourseRunnerBase : public TCourseRunnerState
{
    Q_OBJECT

public:
    TCourseRunnerBase(TAppSession *session, QWidget *parentWidget, QWidget *anchor,
                      TLtiTask *ltiTask, bool attemptLimits);
    ~TCourseRunnerBase() override;

    // Creates the hidden navigator unless a live one exists.
    void ensureCourseTree();
    void retranslate() override;
    // Drops the question runner's forms and the drill of the entry.
    void releaseDrill();
    // Stops and drops the course timer.
    void deleteTimer();
    // Asks for the microphone set-up unless the chosen input device has one.
    void ensureMicrophoneSetup();
    // Kilobytes of library media the rest of the run still has to fetch;
    // fills the two media sets. Needs a current entry number.
    int mediaDownloadKb(bool withAnswerMedia);
    // One line for each drill entry whose level the executed batch found
    // short of content, at most maxLevelProblems of them and then a line
    // saying the rest went unchecked; empty when every level is usable.
    QString levelProblems(TTopicLevelBatch &batch);
    // Reads where the user's last attempt stopped and makes its entry the
    // current one. False, with the task result set, when the restart point
    // cannot be read (restartError wraps it) or points past the entries
    // (changedError, with the name and the entry number, under changedCode).
    bool restoreRestartPoint(const QString &restartError, const QString &changedError,
                             TTaskResult::Code changedCode);
    // Hands the drill of the current entry to the question runner: the
    // standard syllabus's chord symbols where the drill names none, and the
    // entry's counts, kept once after a resume and reset otherwise.
    void handDrillToQuestionRunner();

    QWidget *parentWidget = nullptr;
    TQuestionRunner *questionRunner = nullptr;
    TCourseTimer *courseTimer = nullptr;
    QPointer<TCourseTree> courseTree;
    TDrill *drill = nullptr;
    QSet<QUuid> currentEntryMedia;
    QSet<QUuid> laterEntriesMedia;

    // How many level problems a start lists before it stops checking.
    static constexpr int maxLevelProblems = 10;

signals:
    void showActivityToolBar();
};

#endif // DRILL_RUNNERS_COURSERUNNERBASE_H
