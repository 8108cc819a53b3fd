#ifndef DRILL_RUNNERS_SINGLEDRILLRUNNER_H
#define DRILL_RUNNERS_SINGLEDRILLRUNNER_H

#include "drill/form/asynctask.h"

#include <QList>
#include <QPointer>

class QWidget;
class TActivityToolBar;
class TAppSession;
class TCourseEntry;
class TDrill;
class TQuestionRunner;

// Runs one drill on its own, outside any course, for a teacher trying a
// course entry (its level drill or its library drill) or one library
// question: question follows question, each with its result page ("Run
// again"), until the student declines the page or closes the form. It
// writes no results and changes no levels.
class TSingleDrillRunner : public TAsyncTask
{
    Q_OBJECT

public:
    TSingleDrillRunner(TAppSession *session, QWidget *parent, QWidget *anchor,
                       TActivityToolBar *toolBar);
    ~TSingleDrillRunner() override;

    // True when the first question runs. A failure to set the drill up
    // returns false with the reason in the result and shows nothing; a
    // failure to fetch the media or to run the question is shown and ends
    // the task (taskFinished).
    bool start(const TCourseEntry &entry);
    // The one library question, asked again and again.
    bool startLibraryQuestion(int questionNum);

    void retranslate() override;

    TDrill *currentDrill() const { return drill; }
    TQuestionRunner *questionRunner() const { return runner; }

signals:
    void showActivityToolBar();

private slots:
    void questionEnded(int reason);

private:
    bool fetchMedia(const QList<int> &questionNums);
    void runQuestion();
    void updateToolBar();

    TDrill *drill = nullptr;
    QWidget *const messageParent;
    TQuestionRunner *const runner;
    TAppSession *const session;
    QPointer<TActivityToolBar> toolBar;
};

#endif // DRILL_RUNNERS_SINGLEDRILLRUNNER_H
