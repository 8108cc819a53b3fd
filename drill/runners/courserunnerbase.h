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

    QWidget *parentWidget = nullptr;
    TQuestionRunner *questionRunner = nullptr;
    TCourseTimer *courseTimer = nullptr;
    QPointer<TCourseTree> courseTree;
    TDrill *drill = nullptr;
    QSet<QUuid> currentEntryMedia;
    QSet<QUuid> laterEntriesMedia;

signals:
    void showActivityToolBar();
};

#endif // DRILL_RUNNERS_COURSERUNNERBASE_H
