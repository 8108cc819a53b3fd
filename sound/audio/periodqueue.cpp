/*
 * Hands captured periods from one thread to another through fixed slots and two counters that only
 * grow between resets. push() alone advances m_written and pop() alone advances m_read; a counter
 * modulo the slot count picks the slot.
 */
#include "sound/audio/periodqueue.h"

#include <algorithm>

TPeriodQueue::TPeriodQueue(int slotCount, int periodFrames)
    : m_slots(std::max(slotCount, 1)),
      m_periodFrames(std::max(periodFrames, 1)),
      m_samples(m_slots * m_periodFrames),
      m_counts(m_slots)
{
}

bool TPeriodQueue::push(const qint16 *frames, int count, int channels)
{
    const quint64 written = m_written.load(std::memory_order_relaxed);
    // With 4 slots, 5 written and 1 read, the difference is 4 and the queue is full; after one pop
    // the next period goes to slot 5 % 4 = 1.
    if (written - m_read.load(std::memory_order_acquire) >= quint64(m_slots)) {
        m_dropped.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    const int slot = int(written % quint64(m_slots));
    const int n = std::min(count, m_periodFrames);
    qint16 *target = m_samples.data() + slot * m_periodFrames;
    for (int i = 0; i < n; ++i)
        target[i] = frames[i * channels];
    m_counts.data()[slot] = n;
    // Stored last with release, so a reader that sees the new count also sees the samples and
    // their length.
    m_written.store(written + 1, std::memory_order_release);
    return true;
}

bool TPeriodQueue::pop(TWaveMono &buffer)
{
    const quint64 read = m_read.load(std::memory_order_relaxed);
    if (read == m_written.load(std::memory_order_acquire))
        return false;
    const int slot = int(read % quint64(m_slots));
    const qint16 *source = m_samples.constData() + slot * m_periodFrames;
    const int n = m_counts.at(slot);
    buffer.samples.resize(n);
    std::copy(source, source + n, buffer.samples.begin());
    // Frees the slot only after the copy; earlier, push() could overwrite it mid-read.
    m_read.store(read + 1, std::memory_order_release);
    return true;
}

int TPeriodQueue::waiting() const
{
    return int(m_written.load(std::memory_order_acquire) -
               m_read.load(std::memory_order_relaxed));
}

// The two stores are not one step, so neither thread may be in push() or pop() meanwhile.
void TPeriodQueue::reset()
{
    m_written.store(0, std::memory_order_relaxed);
    m_read.store(0, std::memory_order_relaxed);
    m_dropped.store(0, std::memory_order_relaxed);
}
