#ifndef DRILL_RUNNERS_COURSERUNNERTOOLBAR_H
#define DRILL_RUNNERS_COURSERUNNERTOOLBAR_H

#include <QCoreApplication>
#include <QPointer>

class TActivityToolBar;
class TCourseRunner;

// The activity tool bar of a course while no drill runs: the course's name,
// the part or lesson, and the course's and the entry's countdowns. Its
// texts are the course runner's.
class TCourseRunnerToolBar
{
    Q_DECLARE_TR_FUNCTIONS(TCourseRunner)

public:
    TCourseRunnerToolBar(const TCourseRunner &runner, TActivityToolBar *toolBar);

    void showStarting();
    void showPart();
    void showLesson(const QString &title);
    // The countdowns of a timed course and entry, blank where none runs.
    void updateTimerTexts();

private:
    // Every box but the course's name hidden.
    void hideBoxes();

    const TCourseRunner &m_runner;
    QPointer<TActivityToolBar> m_toolBar;
};

#endif // DRILL_RUNNERS_COURSERUNNERTOOLBAR_H
