#ifndef SOUND_ALSA_WAVEINPUTALSA_H
#define SOUND_ALSA_WAVEINPUTALSA_H

#include "sound/audio/waveinput.h"

#include <QByteArray>

#include <atomic>
#include <memory>
#include <thread>

class QTimer;
class TAlsaPcm;
class TPeriodQueue;
class TThreadWake;
class TVolumeControl;

// One ALSA capture device. While it records, its device thread reads one
// period at a time with blocking reads into a queue made beforehand (no
// file, no lock, no allocation there); the input's own thread takes the
// periods from the queue in order and emits one bufferIn for each, holding
// the period's first channel. It opens near 44100 Hz and announces the
// rate it got through recordingStarted. The device thread waits for the
// device without polling; a device that fails, or delivers nothing for two
// seconds, ends the recording with recordingFailed. A device whose card
// has no capture control takes its volume as a gain on the periods handed
// on (useInputGain).
class TWaveInputAlsa : public TWaveInput
{
    Q_OBJECT

public:
    // pcmName opens the device; a configuration text, when given, is where
    // ALSA looks the name up.
    TWaveInputAlsa(const QString &name, const QString &pcmName,
                   const QByteArray &configuration = QByteArray(), QObject *parent = nullptr);
    ~TWaveInputAlsa() override;

    QString open() override;
    void close() override;
    QString start() override;
    void stop() override;

    // Gives the input a volume control of its own (replacing none), whose
    // level scales every sample handed on: the input volume of a device
    // without a mixer.
    void useInputGain();

    bool isOpen() const;
    quint32 sampleRate() const { return m_sampleRate; }
    int periodFrames() const;

private:
    void deviceLoop();
    void handOff();
    void applyInputGain(QVector<qint16> &samples) const;

    QString m_pcmName;
    QByteArray m_configuration;
    std::unique_ptr<TAlsaPcm> m_pcm;
    std::unique_ptr<TPeriodQueue> m_queue;
    QVector<qint16> m_readBuffer;
    QTimer *m_handOffTimer;
    TVolumeControl *m_inputGain = nullptr;
    std::thread m_deviceThread;
    std::unique_ptr<TThreadWake> m_wake;
    std::atomic<bool> m_quit{false};
    // The ALSA error that ended the recording; 0 while there is none.
    std::atomic<int> m_failure{0};
    quint32 m_sampleRate = 0;
    quint64 m_framesHandedOff = 0;
};

#endif // SOUND_ALSA_WAVEINPUTALSA_H
