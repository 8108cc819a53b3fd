#ifndef SOUND_ALSA_ALSAPCM_H
#define SOUND_ALSA_ALSAPCM_H

#include <QByteArray>
#include <QString>

struct _snd_pcm;

// One open ALSA PCM in interleaved frames, owned: opened with a format, a
// channel count and a rate near the wished one, in periods of a fixed size.
// After opening only the device thread uses it.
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

    // Blocking transfers of whole periods; they recover from an overrun or
    // underrun once. The frames moved, or a negative ALSA error.
    long write(const void *frames, unsigned count);
    long read(void *frames, unsigned count);
    // Ends what is under way and makes the device ready to start again.
    void restart();

    // What the device accepted.
    unsigned rate() const { return m_rate; }
    unsigned channels() const { return m_channels; }
    unsigned periodFrames() const { return m_periodFrames; }
    unsigned periods() const { return m_periods; }

private:
    QString configure(const Shape &wished);

    _snd_pcm *m_pcm = nullptr;
    unsigned m_rate = 0;
    unsigned m_channels = 0;
    unsigned m_periodFrames = 0;
    unsigned m_periods = 0;
};

#endif // SOUND_ALSA_ALSAPCM_H
