/*
 * Wraps a QElapsedTimer, using the timer's own validity as the running state, so no separate flag
 * can disagree with it.
 */
#include "sound/midi/millisecondstopwatch.h"

TMillisecondStopwatch::TMillisecondStopwatch(QObject *parent) : QObject(parent)
{
}

void TMillisecondStopwatch::start()
{
    m_clock.start();
}

void TMillisecondStopwatch::stop()
{
    m_clock.invalidate();
}

bool TMillisecondStopwatch::isStopped() const
{
    return !m_clock.isValid();
}

qint64 TMillisecondStopwatch::elapsedMs() const
{
    // Reading an invalid QElapsedTimer is undefined, so a stopped watch answers 0.
    return m_clock.isValid() ? m_clock.elapsed() : 0;
}

qint64 TMillisecondStopwatch::elapsedNs() const
{
    return m_clock.isValid() ? m_clock.nsecsElapsed() : 0;
}
