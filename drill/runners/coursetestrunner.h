#ifndef DRILL_RUNNERS_COURSETESTRUNNER_H
#define DRILL_RUNNERS_COURSETESTRUNNER_H

#include "drill/runners/testrunnerbase.h"

#include <QPointer>

class TCourseRunner;

// Runs a test that is an entry of a course: it starts or resumes the
// nested attempt when the course reaches the entry, asks before the test's
// media are downloaded from the cloud, and fills the activity toolbar for
// the test. The course runner receives its end through taskFinished().
class TCourseTestRunner : public TTestRunnerBase
{
    Q_OBJECT

public:
    TCourseTestRunner(TAppSession *session, QWidget *parentWidget, QWidget *anchor,
                      TCourseRunner *courseRunner, TActivityToolBar *toolBar);

    // Starts or resumes the nested attempt for the course entry; false with
    // taskResult set when the student cancels or the start fails.
    bool startEntry(TCourseRunnerEntry *courseEntry, bool previewMode);

    // The question asked before kb kilobytes of media are downloaded.
    static QString mediaPromptText(int kb);

    void updateToolBar() override;

private:
    QPointer<TCourseRunner> courseRunner;
};

#endif // DRILL_RUNNERS_COURSETESTRUNNER_H
