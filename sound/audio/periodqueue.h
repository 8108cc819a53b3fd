#ifndef SOUND_AUDIO_PERIODQUEUE_H
#define SOUND_AUDIO_PERIODQUEUE_H

#include "sound/audio/wavemono.h"

#include <QVector>

#include <atomic>

// The periods an input captured, on their way from its device thread to the
// thread that hands them on: a lock-free ring of slots made at
// construction, one writer, one reader. The writer keeps the first channel
// of each period and allocates nothing; when every slot is full the newest
// period is dropped.
class TPeriodQueue
{
public:
    TPeriodQueue(int slotCount, int periodFrames);

    // Keeps the first channel of frames interleaved frames; false when full.
    bool push(const qint16 *frames, int count, int channels);
    // The oldest period into buffer's samples; false when there is none.
    bool pop(TWaveMono &buffer);
    void reset();

    // The periods waiting for the reader.
    int waiting() const;
    int dropped() const { return m_dropped.load(std::memory_order_relaxed); }

private:
    int m_slots;
    int m_periodFrames;
    QVector<qint16> m_samples;
    QVector<int> m_counts;
    std::atomic<quint64> m_written{0};
    std::atomic<quint64> m_read{0};
    std::atomic<int> m_dropped{0};
};

#endif // SOUND_AUDIO_PERIODQUEUE_H
