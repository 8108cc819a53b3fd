/*
 * Writes a course's state into the activity tool bar whenever a starting notice, a part or a
 * lesson is to be shown. Each of the three show methods first clears what a drill may have left
 * through hideBoxes(), then sets its own heading, then adds the countdowns. updateTimerTexts() can
 * also be called alone to refresh the times without touching the headings.
 */
#include "drill/runners/courserunnertoolbar.h"

#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "drill/runners/activitytoolbar.h"
#include "drill/runners/courserunner.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/coursetimer.h"

TCourseRunnerToolBar::TCourseRunnerToolBar(const TCourseRunner &runner, TActivityToolBar *toolBar)
    : m_runner(runner),
      m_toolBar(toolBar)
{
}

void TCourseRunnerToolBar::updateTimerTexts()
{
    // The QPointer turns null when the tool bar is destroyed, so a late call does nothing.
    if (!m_toolBar)
        return;
    const TCourseTimer *timer = m_runner.courseTimer;
    if (m_runner.currentEntry && timer) {
        // The two limits are judged separately: a course with TIME_LIMIT 0 and an entry of 60
        // seconds shows just the entry's countdown.
        const bool courseTimed = m_runner.course->TIME_LIMIT > 0;
        m_toolBar->setActivityLine2(
            courseTimed ? timer->countdownText(TCourseTimer::OverallLevel) : QString(),
            courseTimed);
        const bool entryTimed = m_runner.currentEntry->entry->TIME_LIMIT_SECS > 0;
        m_toolBar->setTextBox1Line2(
            entryTimed ? timer->countdownText(TCourseTimer::EntryLevel) : QString(), entryTimed);
    } else {
        m_toolBar->setActivityLine2(QString(), false);
        m_toolBar->setTextBox1Line2(QString(), false);
    }
}

// Callers must have checked the tool bar; the runner's course must exist too.
void TCourseRunnerToolBar::hideBoxes()
{
    m_toolBar->setTextBox1Visible(false);
    m_toolBar->setTextBox2Visible(false);
    m_toolBar->setTextBox3Visible(false);
    m_toolBar->setLevelButtonsVisible(false);
    m_toolBar->setTempoVisible(false);
    m_toolBar->setMetronomeVisible(false);
    m_toolBar->setControllerButtons(false, false, false, 0);
    m_toolBar->setSpeakerVisible(false);
    m_toolBar->setActivityLine1(m_runner.course->COURSE_NAME);
}

void TCourseRunnerToolBar::showStarting()
{
    // A finished runner leaves the bar as it is.
    if (!m_toolBar || !m_runner.course || m_runner.isFinished())
        return;
    hideBoxes();
    m_toolBar->setTextBox1Line1(tr("Starting"));
    updateTimerTexts();
}

void TCourseRunnerToolBar::showPart()
{
    if (!m_toolBar || !m_runner.course || m_runner.isFinished())
        return;
    hideBoxes();
    m_toolBar->setTextBox1Line1(tr("Part %1").arg(m_runner.entryNum));
    updateTimerTexts();
}

void TCourseRunnerToolBar::showLesson(const QString &title)
{
    if (!m_toolBar)
        return;
    hideBoxes();
    // At entry 3 of 8 the heading reads "Part 3 / 8 - " and the title.
    m_toolBar->setTextBox1Line1(tr("Part %1 - %2").arg(m_runner.progressText(), title));
    updateTimerTexts();
}
