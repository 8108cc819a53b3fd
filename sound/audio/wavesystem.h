#ifndef SOUND_AUDIO_WAVESYSTEM_H
#define SOUND_AUDIO_WAVESYSTEM_H

#include <QList>
#include <QObject>
#include <QStringList>

class TWaveInput;
class TWaveOutput;

// The audio devices of the platform: the parallel lists of names and
// devices, which it owns, and the index of the default output (negative
// when there is none).
class TWaveSystem : public QObject
{
    Q_OBJECT

public:
    // The platform's system, made on first use; lives until the process ends.
    static TWaveSystem *instance();

    explicit TWaveSystem(QObject *parent = nullptr);
    ~TWaveSystem() override;

    QStringList inputDeviceNames;
    QStringList outputDeviceNames;
    QList<TWaveInput *> inputs;
    QList<TWaveOutput *> outputs;
    int defaultOutputIndex = -1;

signals:
    // An empty name when the device list is going away.
    void waveOutDeviceChanged(const QString &name, bool added);
    void waveInDeviceChanged(const QString &name, bool added);
    void audioHardwareNameChanged(bool isInput, const QString &oldName, const QString &newName);
};

#endif // SOUND_AUDIO_WAVESYSTEM_H
