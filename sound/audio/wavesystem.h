#ifndef SOUND_AUDIO_WAVESYSTEM_H
#define SOUND_AUDIO_WAVESYSTEM_H

#include <QList>
#include <QObject>
#include <QStringList>

class TWaveInput;
class TWaveOutput;

// The audio devices of the platform: the parallel lists of names and
// devices, which it owns, and the indexes of the default input and output
// (negative when there is none). When the hardware changes, the platform
// emits signalAudioHardwareChanged from any thread; on the system's own
// thread the new name lists are compared with the old ones and at most one
// added or removed device per direction is reported: first with an empty
// name, then, after the objects of that direction are rebuilt, with its
// name. Lists of equal length are taken as unchanged.
class TWaveSystem : public QObject
{
    Q_OBJECT

public:
    // The platform's system, made on first use by the installed factory;
    // lives until the process ends. The program and the tests install the
    // ALSA system at start-up (TAlsaSoundSystems); while no factory is
    // installed the system has no devices.
    static TWaveSystem *instance();
    using Factory = TWaveSystem *(*)();
    // Returns the factory it replaces; a system already made stays.
    static Factory installFactory(Factory factory);

    explicit TWaveSystem(QObject *parent = nullptr);
    ~TWaveSystem() override;

    // Rebuild the objects of one direction from the hardware.
    virtual void refreshInputDevices() = 0;
    virtual void refreshOutputDevices() = 0;
    // The names the hardware reports now; no object is built.
    virtual QStringList hardwareInputNames() const = 0;
    virtual QStringList hardwareOutputNames() const = 0;

    QStringList inputDeviceNames;
    QStringList outputDeviceNames;
    QList<TWaveInput *> inputs;
    QList<TWaveOutput *> outputs;
    int defaultInputIndex = -1;
    int defaultOutputIndex = -1;

signals:
    // An empty name when the device list is going away.
    void waveOutDeviceChanged(const QString &name, bool added);
    void waveInDeviceChanged(const QString &name, bool added);
    // Never emitted on Linux: ALSA devices have no data sources to switch.
    void audioHardwareNameChanged(bool isInput, const QString &oldName, const QString &newName);
    void signalAudioHardwareChanged();

private:
    void audioHardwareChanged();
};

#endif // SOUND_AUDIO_WAVESYSTEM_H
