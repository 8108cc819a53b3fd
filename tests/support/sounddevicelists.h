#ifndef TESTS_SUPPORT_SOUNDDEVICELISTS_H
#define TESTS_SUPPORT_SOUNDDEVICELISTS_H

#include <QByteArray>
#include <QString>

class RecordingMidiOutput;
class ScriptedMidiInput;
class ScriptedWaveInput;
class ScriptedWaveOutput;
class TWaveOutputAlsa;

// Fills the device lists of the process's MIDI and wave systems, which
// stay empty on a machine without devices, for its lifetime: each device
// added is appended to its list; at the end the lists are emptied and their
// devices deleted.
class SoundDeviceLists
{
    Q_DISABLE_COPY(SoundDeviceLists)

public:
    SoundDeviceLists() = default;
    ~SoundDeviceLists();

    RecordingMidiOutput *addMidiOutput(const QString &name);
    ScriptedMidiInput *addMidiInput(const QString &name);
    ScriptedWaveInput *addWaveInput(const QString &name);
    // The first wave output becomes the system's default.
    ScriptedWaveOutput *addWaveOutput(const QString &name);
    // An ALSA output on the PCM of that name, such as ALSA's file plugin,
    // looked up in the configuration text when one is given.
    TWaveOutputAlsa *addAlsaWaveOutput(const QString &name, const QString &pcmName,
                                       const QByteArray &configuration = QByteArray());
};

#endif // TESTS_SUPPORT_SOUNDDEVICELISTS_H
