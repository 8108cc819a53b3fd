#ifndef SOUND_AUDIO_WAVEMONO_H
#define SOUND_AUDIO_WAVEMONO_H

#include <QMetaType>
#include <QVector>

// One buffer of mono samples from an audio input, with its rate and the
// time since recording started.
class TWaveMono
{
public:
    QVector<qint16> samples;
    int sampleRate = 0;
    quint32 msecSinceStarted = 0;
};

Q_DECLARE_METATYPE(TWaveMono)

#endif // SOUND_AUDIO_WAVEMONO_H
