#ifndef DRILL_RUNNERS_COURSETIMER_H
#define DRILL_RUNNERS_COURSETIMER_H

#include <QObject>
#include <QString>
#include <QTimer>

// One countdown of a timed run.
struct TCourseCountdown
{
    // TIMER_ALERT_TYPE bit 0: the countdown text turns red in the warning
    // time. Bit 1 (the warning box) is the runners' business.
    static constexpr int highlightAlert = 1;

    // The alert type asks for highlighting and less than the warning time
    // is left.
    bool inWarningTime() const;

    bool active = false;
    bool expired = false;
    int remainingSeconds = 0;
    // Signalled, or not to be signalled.
    bool warned = false;
    // The warning comes when at most this many seconds are left.
    int warningSeconds = 0;
    int alertType = 0;
};

// Counts down the time limits of a course or test run, the current entry's
// (level 0) and the whole run's (level 1), on one one-second timer. It
// tells its owner every second, once when a countdown reaches its warning
// time and when one runs out; what that means for the run is the owner's
// business.
class TCourseTimer : public QObject
{
    Q_OBJECT

public:
    enum Level { EntryLevel = 0, OverallLevel = 1 };
    static constexpr int tickMs = 1000;

    explicit TCourseTimer(QObject *parent = nullptr);

    // Level 1 starts the whole run's countdown, any other value the entry's;
    // (re)starts the timer.
    void startCountdown(int level, int seconds, int warningSeconds, int alertType);
    // Stops the timer too when nothing else counts down.
    void stopEntryCountdown();
    // Stops the one-second timer; the countdowns keep what they have left.
    void stop();
    // The remaining time as hh:mm:ss, red in the warning time; "Expired!"
    // once run out; empty for an inactive countdown or another level.
    QString countdownText(int level) const;

    const TCourseCountdown &entryCountdown() const { return m_entryCountdown; }
    const TCourseCountdown &overallCountdown() const { return m_overallCountdown; }
    bool isRunning() const { return m_timer.isActive(); }

signals:
    void ticking();
    void showWarning(int level);
    void expired(int level);

private slots:
    void timerTick();

private:
    TCourseCountdown m_entryCountdown;
    TCourseCountdown m_overallCountdown;
    QTimer m_timer;
};

#endif // DRILL_RUNNERS_COURSETIMER_H
