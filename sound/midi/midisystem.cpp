#include "sound/midi/midisystem.h"

#include "core/base/singleton.h"
#include "sound/alsa/midisystemalsa.h"
#include "sound/midi/midiinput.h"
#include "sound/midi/midioutput.h"

namespace {

TSingleton<TMidiSystemAlsa> platformMidiSystem;

} // namespace

TMidiSystem *TMidiSystem::instance()
{
    return platformMidiSystem.instance();
}

void TMidiSystem::destroyInstance()
{
    platformMidiSystem.destroy();
}

TMidiSystem::TMidiSystem(QObject *parent)
    : QObject(parent)
{
}

TMidiSystem::~TMidiSystem()
{
    while (!inputs.isEmpty())
        delete inputs.takeFirst();
    while (!outputs.isEmpty())
        delete outputs.takeFirst();
}

QStringList TMidiSystem::inputNames() const
{
    QStringList names;
    for (const TMidiInput *input : inputs)
        names.append(input->name);
    return names;
}

QStringList TMidiSystem::outputNames() const
{
    QStringList names;
    for (const TMidiOutput *output : outputs)
        names.append(output->name);
    return names;
}

void TMidiSystem::closeAll()
{
    for (TMidiInput *input : inputs)
        input->close();
    for (TMidiOutput *output : outputs)
        output->close();
}
