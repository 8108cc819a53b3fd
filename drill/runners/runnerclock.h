#ifndef DRILL_RUNNERS_RUNNERCLOCK_H
#define DRILL_RUNNERS_RUNNERCLOCK_H

#include <QDateTime>

// The one source of "now" for the activity runners: entry and attempt
// starts, result dates, the time spent and the first result time all come
// from here. It reads the system clock until a time is set; tests set it
// and move it on to get exact times and durations.
class TRunnerClock
{
public:
    TRunnerClock() = delete;

    static QDateTime now();

    // From now on the clock stands at time until it is moved or released.
    static void setTime(const QDateTime &time);
    // Moves a set clock on (or back, with a negative count).
    static void advance(qint64 msecs);
    // Back to the system clock.
    static void useSystemClock();
    static bool isSet();
};

#endif // DRILL_RUNNERS_RUNNERCLOCK_H
