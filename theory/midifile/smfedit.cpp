// Editing and measuring the events of a TSMF in place.

#include "theory/midifile/smf.h"

#include <limits>

namespace {

constexpr int LowestVelocity = 5;
constexpr int HighestVelocity = 127;
constexpr double DefaultMsPerCrotchet = 500.0;
constexpr int TempoClockCrotchetTicks = 256;

// The milliseconds of event ticks as the tempo events met so far set them.
class TTempoClock
{
public:
    qint64 msAt(int tick) const
    {
        return qRound64(m_msPerCrotchet * (qint64(tick) - m_lastTempoTick) / TempoClockCrotchetTicks)
            + m_lastTempoMs;
    }

    void passTempo(const TSMFEvent &event)
    {
        m_lastTempoMs = msAt(event.tick);
        m_lastTempoTick = event.tick;
        m_msPerCrotchet = event.message / 1000.0;
    }

private:
    double m_msPerCrotchet = DefaultMsPerCrotchet;
    int m_lastTempoTick = 0;
    qint64 m_lastTempoMs = 0;
};

} // namespace

void TSMF::changeVelocity(int track, int delta)
{
    for (TSMFEvent &event : m_events) {
        if (event.type == TSMFEvent::evNoteOn && event.track == track)
            event.setSecondData(qBound(LowestVelocity, event.secondData() + delta, HighestVelocity));
    }
}

void TSMF::setChannelVolumes(int volume)
{
    for (TSMFEvent &event : m_events) {
        if (event.type == TSMFEvent::evControlChange && event.firstData() == TSMFEvent::VolumeController)
            event.setSecondData(volume);
    }
}

int TSMF::durationMs() const
{
    if (m_events.isEmpty())
        return 0;
    TTempoClock clock;
    for (const TSMFEvent &event : m_events) {
        if (event.type == TSMFEvent::evTempo)
            clock.passTempo(event);
    }
    return int(qBound<qint64>(0, clock.msAt(m_events.last().tick), std::numeric_limits<int>::max()));
}

int TSMF::trimMs(int startMs, int endMs)
{
    TTempoClock clock;
    int startIndex = -1;
    for (int i = 0; i < m_events.size(); ++i) {
        const TSMFEvent &event = m_events.at(i);
        const qint64 ms = clock.msAt(event.tick);
        if (endMs > 0 && ms > endMs) {
            if (i > 0)
                m_events.erase(m_events.begin() + i, m_events.end());
            break;
        }
        if (startIndex < 0 && ms > startMs)
            startIndex = i;
        if (event.type == TSMFEvent::evTempo)
            clock.passTempo(event);
    }
    return startMs <= 0 || startIndex < 0 ? 0 : startIndex;
}
