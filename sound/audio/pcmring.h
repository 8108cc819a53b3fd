#ifndef SOUND_AUDIO_PCMRING_H
#define SOUND_AUDIO_PCMRING_H

#include <QVector>

#include <atomic>

// A lock-free ring of float samples between one writing thread and one
// reading thread. Its room is fixed at construction, so neither side
// allocates. reset() is for when neither side is using it.
class TPcmRing
{
public:
    explicit TPcmRing(int capacity);

    // Writes up to count samples; returns how many fitted.
    int write(const float *samples, int count);
    // Reads up to count samples; returns how many there were.
    int read(float *samples, int count);
    int readable() const;
    int writable() const;
    void reset();

private:
    QVector<float> m_samples;
    std::atomic<quint64> m_written{0};
    std::atomic<quint64> m_read{0};
};

#endif // SOUND_AUDIO_PCMRING_H
