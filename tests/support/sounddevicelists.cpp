#include "sounddevicelists.h"

#include "recordingmidioutput.h"
#include "scriptedmidiinput.h"
#include "scriptedwaveinput.h"
#include "scriptedwaveoutput.h"
#include "sound/alsa/waveoutputalsa.h"
#include "sound/audio/wavesystem.h"
#include "sound/midi/midisystem.h"

SoundDeviceLists::~SoundDeviceLists()
{
    TMidiSystem *midi = TMidiSystem::instance();
    qDeleteAll(midi->outputs);
    midi->outputs.clear();
    qDeleteAll(midi->inputs);
    midi->inputs.clear();
    TWaveSystem *waves = TWaveSystem::instance();
    qDeleteAll(waves->inputs);
    waves->inputs.clear();
    waves->inputDeviceNames.clear();
    qDeleteAll(waves->outputs);
    waves->outputs.clear();
    waves->outputDeviceNames.clear();
    waves->defaultOutputIndex = -1;
}

RecordingMidiOutput *SoundDeviceLists::addMidiOutput(const QString &name)
{
    auto *output = new RecordingMidiOutput(name);
    TMidiSystem::instance()->outputs.append(output);
    return output;
}

ScriptedMidiInput *SoundDeviceLists::addMidiInput(const QString &name)
{
    auto *input = new ScriptedMidiInput(name);
    TMidiSystem::instance()->inputs.append(input);
    return input;
}

ScriptedWaveInput *SoundDeviceLists::addWaveInput(const QString &name)
{
    auto *input = new ScriptedWaveInput(name);
    TWaveSystem *waves = TWaveSystem::instance();
    waves->inputs.append(input);
    waves->inputDeviceNames.append(name);
    return input;
}

namespace {

template <typename Output>
Output *appendWaveOutput(Output *output)
{
    TWaveSystem *waves = TWaveSystem::instance();
    if (waves->outputs.isEmpty())
        waves->defaultOutputIndex = 0;
    waves->outputs.append(output);
    waves->outputDeviceNames.append(output->name);
    return output;
}

} // namespace

ScriptedWaveOutput *SoundDeviceLists::addWaveOutput(const QString &name)
{
    return appendWaveOutput(new ScriptedWaveOutput(name));
}

TWaveOutputAlsa *SoundDeviceLists::addAlsaWaveOutput(const QString &name, const QString &pcmName,
                                                      const QByteArray &configuration)
{
    return appendWaveOutput(new TWaveOutputAlsa(name, pcmName, configuration));
}
