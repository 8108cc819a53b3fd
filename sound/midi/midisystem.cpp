/*
 * Keeps the one MIDI system of the process and does the work on its device lists that needs no
 * platform. The first instance() call runs the factory installed at that moment, or makes a system
 * without devices, and the result stays until destroyInstance(). A factory installed later counts
 * only for the system made after that.
 */
#include "sound/midi/midisystem.h"

#include "core/base/singleton.h"
#include "sound/midi/midiinput.h"
#include "sound/midi/midioutput.h"

#include <atomic>
#include <memory>

namespace {

std::atomic<TMidiSystem::Factory> g_midiSystemFactory{nullptr};

// The system of a process without a sound back end.
class MidiSystemWithoutDevices : public TMidiSystem
{
public:
    void refreshInputs() override {}
    void refreshOutputs() override {}
    // Having nothing to load counts as success, so a process without a back end gets no error
    // here.
    bool loadSounds(TTaskResult &) override { return true; }
};

struct PlatformMidiSystem
{
    std::unique_ptr<TMidiSystem> system;

    PlatformMidiSystem()
    {
        const TMidiSystem::Factory factory = g_midiSystemFactory.load();
        system.reset(factory ? factory() : new MidiSystemWithoutDevices);
    }
};

TSingleton<PlatformMidiSystem> platformMidiSystem;

} // namespace

TMidiSystem *TMidiSystem::instance()
{
    return platformMidiSystem.instance()->system.get();
}

TMidiSystem::Factory TMidiSystem::installFactory(Factory factory)
{
    // One atomic step swaps the factories, so the one returned is exactly the one replaced and a
    // caller can put it back.
    return g_midiSystemFactory.exchange(factory);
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
    // Each device leaves its list before it is deleted, so the list holds no dangling pointer
    // while the device's destructor runs.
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
