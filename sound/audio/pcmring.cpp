/*
 * Two running totals, samples written and samples read, drive the ring: their difference is the
 * fill level, and each modulo the size gives that side's next slot.
 */
#include "sound/audio/pcmring.h"

#include <algorithm>

// At least one slot, since indices are taken modulo the size.
TPcmRing::TPcmRing(int capacity)
    : m_samples(std::max(capacity, 1))
{
}

int TPcmRing::write(const float *samples, int count)
{
    const quint64 written = m_written.load(std::memory_order_relaxed);
    const quint64 read = m_read.load(std::memory_order_acquire);
    const int size = m_samples.size();
    // Size 8, written 10, read 5: three slots are free, so a count of 4 stores 3.
    const int n = std::min(count, size - int(written - read));
    float *data = m_samples.data();
    for (int i = 0; i < n; ++i)
        data[(written + quint64(i)) % quint64(size)] = samples[i];
    // Stored after the copy, so that read(), acquiring this total, finds the samples in place.
    m_written.store(written + quint64(n), std::memory_order_release);
    return n;
}

int TPcmRing::read(float *samples, int count)
{
    const quint64 read = m_read.load(std::memory_order_relaxed);
    const quint64 written = m_written.load(std::memory_order_acquire);
    const int size = m_samples.size();
    const int n = std::min(count, int(written - read));
    const float *data = m_samples.constData();
    for (int i = 0; i < n; ++i)
        samples[i] = data[(read + quint64(i)) % quint64(size)];
    // Storing this before the copy would let write() overwrite samples still being read.
    m_read.store(read + quint64(n), std::memory_order_release);
    return n;
}

int TPcmRing::readable() const
{
    return int(m_written.load(std::memory_order_acquire) - m_read.load(std::memory_order_acquire));
}

int TPcmRing::writable() const
{
    return m_samples.size() - readable();
}

void TPcmRing::reset()
{
    m_written.store(0, std::memory_order_relaxed);
    m_read.store(0, std::memory_order_relaxed);
}
