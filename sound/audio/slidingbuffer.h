#ifndef SOUND_AUDIO_SLIDINGBUFFER_H
#define SOUND_AUDIO_SLIDINGBUFFER_H

#include <QVector>

// A window of a fixed number of floats: new values slide in at the end and
// the oldest drop out at the front. It starts as zeros.
class CSlidingBuffer
{
public:
    explicit CSlidingBuffer(int capacity = 0);

    void setCapacity(int capacity);
    int capacity() const { return m_capacity; }

    void slideIn(const float *data, int count);
    void slideIn(const QVector<float> &v) { slideIn(v.constData(), v.size()); }
    void push(float x);
    void fill(float value);

    const QVector<float> &values() const { return m_values; }

private:
    QVector<float> m_values;
    int m_capacity = 0;
};

#endif // SOUND_AUDIO_SLIDINGBUFFER_H
