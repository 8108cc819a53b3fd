#ifndef SOUND_MIDI_MIDISYSTEM_H
#define SOUND_MIDI_MIDISYSTEM_H

#include <QList>
#include <QObject>
#include <QStringList>

class TMidiInput;
class TMidiOutput;
class TTaskResult;

// The MIDI devices of the platform. It owns its inputs and outputs, which
// the platform implementation lists in refreshInputs and refreshOutputs.
class TMidiSystem : public QObject
{
    Q_OBJECT

public:
    // The platform's system, made on first use by the installed factory;
    // lives until destroyInstance. The program and the tests install the
    // ALSA system at start-up (TAlsaSoundSystems); while no factory is
    // installed the system has no devices.
    static TMidiSystem *instance();
    // Deletes the system; the next instance() makes a new one.
    static void destroyInstance();
    using Factory = TMidiSystem *(*)();
    // Returns the factory it replaces; a system already made stays.
    static Factory installFactory(Factory factory);

    explicit TMidiSystem(QObject *parent = nullptr);
    ~TMidiSystem() override;

    virtual void refreshInputs() = 0;
    virtual void refreshOutputs() = 0;
    // Runs on a worker thread during start-up.
    virtual bool loadSounds(TTaskResult &result) = 0;

    QStringList inputNames() const;
    QStringList outputNames() const;
    void closeAll();

    int synthVolume() const { return m_synthVolume; }
    void setSynthVolume(int value) { m_synthVolume = value; }

    QList<TMidiInput *> inputs;
    QList<TMidiOutput *> outputs;

private:
    int m_synthVolume = 0;
};

#endif // SOUND_MIDI_MIDISYSTEM_H
