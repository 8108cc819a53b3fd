/*
 * Shifts the whole array at each insertion, so the values lie oldest first in one contiguous
 * block.
 */
#include "sound/audio/slidingbuffer.h"

#include <algorithm>

CSlidingBuffer::CSlidingBuffer(int capacity)
{
    setCapacity(capacity);
}

void CSlidingBuffer::setCapacity(int capacity)
{
    m_capacity = std::max(capacity, 0);
    m_values.fill(0.0f, m_capacity);
}

void CSlidingBuffer::slideIn(const float *data, int count)
{
    // Only the newest m_capacity values fit; a capacity of 0 also ends here and copies nothing.
    if (count >= m_capacity) {
        std::copy_n(data + (count - m_capacity), m_capacity, m_values.begin());
        return;
    }
    std::copy(m_values.begin() + count, m_values.end(), m_values.begin());
    std::copy_n(data, count, m_values.end() - count);
}

void CSlidingBuffer::push(float x)
{
    slideIn(&x, 1);
}

void CSlidingBuffer::fill(float value)
{
    std::fill(m_values.begin(), m_values.end(), value);
}
