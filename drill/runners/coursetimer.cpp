/*
 * Runs two independent countdowns, one for the current entry and one for the whole run, off a
 * single QTimer. startCountdown fills one of them and starts the timer; timerTick then takes a
 * second off both before it signals anything, so a slot that asks for countdownText sees both up
 * to date. When both run out on the same tick, the whole run's expiry wins and the entry's is not
 * signalled.
 */
#include "drill/runners/coursetimer.h"

#include <QTime>

namespace {

bool isCountingDown(const TCourseCountdown &countdown)
{
    return countdown.active && countdown.remainingSeconds >= 0;
}

// One second off a running countdown; reaching or standing at 0 expires it.
void countDown(TCourseCountdown &countdown)
{
    if (countdown.remainingSeconds > 0)
        --countdown.remainingSeconds;
    if (countdown.remainingSeconds == 0)
        countdown.expired = true;
}

bool isWarningDue(const TCourseCountdown &countdown)
{
    // The signal comes at the warning time itself, the red text one second later: with
    // warningSeconds at 60 it is due at 60 left, while inWarningTime first holds at 59.
    return countdown.remainingSeconds <= countdown.warningSeconds && !countdown.warned;
}

QString inRed(const QString &text)
{
    return QStringLiteral("<font color=\"red\"><b>") + text + QStringLiteral("</b></font>");
}

} // namespace

bool TCourseCountdown::inWarningTime() const
{
    return (alertType & highlightAlert) != 0 && warningSeconds > 0
        && remainingSeconds < warningSeconds;
}

TCourseTimer::TCourseTimer(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(tickMs);
    connect(&m_timer, &QTimer::timeout, this, &TCourseTimer::timerTick);
}

void TCourseTimer::startCountdown(int level, int seconds, int warningSeconds, int alertType)
{
    TCourseCountdown &countdown = level == OverallLevel ? m_overallCountdown : m_entryCountdown;
    countdown.active = true;
    countdown.expired = false;
    countdown.remainingSeconds = seconds;
    countdown.warningSeconds = warningSeconds;
    countdown.alertType = alertType;
    // A limit no longer than its warning time gets no warning: 30 seconds with a warning at 60
    // starts as already warned.
    countdown.warned = warningSeconds >= seconds;
    m_timer.start();
}

void TCourseTimer::stopEntryCountdown()
{
    const bool wasActive = m_entryCountdown.active;
    m_entryCountdown.active = false;
    m_entryCountdown.expired = false;
    if (wasActive && !m_overallCountdown.active)
        m_timer.stop();
}

void TCourseTimer::stop()
{
    m_timer.stop();
}

QString TCourseTimer::countdownText(int level) const
{
    if (level != EntryLevel && level != OverallLevel)
        return QString();
    const TCourseCountdown &countdown =
        level == OverallLevel ? m_overallCountdown : m_entryCountdown;
    if (!countdown.active)
        return QString();
    if (countdown.remainingSeconds > 0) {
        const QString text =
            QTime(0, 0, 0, 0).addSecs(countdown.remainingSeconds).toString(Qt::TextDate);
        return countdown.inWarningTime() ? inRed(text) : text;
    }
    // A countdown started with 0 seconds gives an empty text until the first tick expires it.
    return countdown.expired ? inRed(tr("Expired!")) : QString();
}

void TCourseTimer::timerTick()
{
    const bool entryRunning = isCountingDown(m_entryCountdown);
    if (entryRunning)
        countDown(m_entryCountdown);

    const bool overallRunning = isCountingDown(m_overallCountdown);
    if (overallRunning) {
        countDown(m_overallCountdown);
        emit ticking();
        if (m_overallCountdown.expired) {
            // Stopped before the signal, so that a countdown started from a slot keeps its timer
            // running.
            m_timer.stop();
            emit expired(OverallLevel);
            return;
        }
        if (isWarningDue(m_overallCountdown)) {
            m_overallCountdown.warned = true;
            emit showWarning(OverallLevel);
        }
    } else {
        emit ticking();
    }

    if (!entryRunning)
        return;
    if (m_entryCountdown.expired) {
        // The whole run's countdown may still need the ticks.
        if (!overallRunning)
            m_timer.stop();
        emit expired(EntryLevel);
    } else if (isWarningDue(m_entryCountdown)) {
        m_entryCountdown.warned = true;
        emit showWarning(EntryLevel);
    }
}
