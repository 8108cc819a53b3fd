/*
 * Keeps one optional fixed time that now returns in place of the system time; a null value means
 * none is set.
 */
#include "drill/runners/runnerclock.h"

namespace {

// Null while the system clock is used.
QDateTime &setClock()
{
    static QDateTime time;
    return time;
}

} // namespace

QDateTime TRunnerClock::now()
{
    const QDateTime &time = setClock();
    return time.isNull() ? QDateTime::currentDateTime() : time;
}

void TRunnerClock::setTime(const QDateTime &time)
{
    setClock() = time;
}

void TRunnerClock::advance(qint64 msecs)
{
    QDateTime &time = setClock();
    // While the system clock is in use there is nothing to move, so the call has no effect.
    if (!time.isNull())
        time = time.addMSecs(msecs);
}

void TRunnerClock::useSystemClock()
{
    setClock() = QDateTime();
}

bool TRunnerClock::isSet()
{
    return !setClock().isNull();
}
