#ifndef SOUND_ALSA_ALSAPCM_H
#define SOUND_ALSA_ALSAPCM_H

#include <QByteArray>
#include <QString>

struct _snd_pcm;
class TThreadWake;

// One open ALSA PCM in interleaved frames, owned: opened with a format, a
// channel count and a rate near the wished one, in periods of a fixed size.
// After opening only the device thread uses it. Transfers never block: the
// device thread waits for the device together with its wake-up.
class TAlsaPcm
{
    Q_DISABLE_COPY(TAlsaPcm)

public:
    enum class Format { Float, Int16 };

    // The wished shape of the device.
    class Shape
    {
    public:
        Format format = Format::Float;
        unsigned channels = 1;
        unsigned rate = 0;
        unsigned periodFrames = 0;
        unsigned periods = 0;
    };

    TAlsaPcm() = default;
    ~TAlsaPcm();

    // Empty on success, else "<context>: <ALSA's text>". A configuration
    // text, when given, is what the PCM name is looked up in instead of
    // ALSA's own configuration.
    QString open(const QString &pcmName, const QByteArray &configuration, bool isInput,
                 const Shape &wished);
    void close();
    bool isOpen() const { return m_pcm != nullptr; }

    // Moves what the device takes now: the frames moved (-EAGAIN when it
    // has no room or nothing to give yet), or a negative ALSA error.
    long write(const void *frames, unsigned count);
    long read(void *frames, unsigned count);
    // After a failed transfer: an underrun or overrun prepares the device
    // again, a suspended device is resumed (-EAGAIN while it cannot be yet).
    // 0 when the device can go on, else the error, which cannot be mended.
    int recover(int error);
    enum class Wait { Ready, Woken, TimedOut, Failed };
    // Waits until the device can move frames, the wake-up comes or
    // timeoutMs pass.
    Wait waitReady(TThreadWake &wake, int timeoutMs);
    // Ends what is under way and makes the device ready to start again.
    void restart();

    // What the device accepted.
    unsigned rate() const { return m_rate; }
    unsigned channels() const { return m_channels; }
    unsigned periodFrames() const { return m_periodFrames; }
    unsigned periods() const { return m_periods; }
    // Whether an external plugin serves the PCM, as ALSA's plugins for the
    // sound servers do: the device is then a server's stream, whose timing
    // the server keeps.
    bool isServed() const;

private:
    QString configure(const Shape &wished);

    _snd_pcm *m_pcm = nullptr;
    unsigned m_rate = 0;
    unsigned m_channels = 0;
    unsigned m_periodFrames = 0;
    unsigned m_periods = 0;
};

#endif // SOUND_ALSA_ALSAPCM_H
