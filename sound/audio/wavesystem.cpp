/*
 * Makes the one wave system of the process and turns a hardware change into reports about single
 * devices. The first call of instance() runs the installed factory, or falls back to a system with
 * empty lists. A change signal is queued to the system's own thread, where the stored names are
 * compared with the current ones, outputs before inputs, and a direction is rebuilt only when a
 * device was found to report.
 */
#include "sound/audio/wavesystem.h"

#include "core/base/singleton.h"
#include "sound/audio/waveinput.h"
#include "sound/audio/waveoutput.h"

#include <atomic>
#include <memory>

namespace {

std::atomic<TWaveSystem::Factory> g_waveSystemFactory{nullptr};

// The system of a process without a sound back end.
class WaveSystemWithoutDevices : public TWaveSystem
{
public:
    void refreshInputDevices() override {}
    void refreshOutputDevices() override {}
    QStringList hardwareInputNames() const override { return {}; }
    QStringList hardwareOutputNames() const override { return {}; }
};

struct PlatformWaveSystem
{
    std::unique_ptr<TWaveSystem> system;

    PlatformWaveSystem()
    {
        // Read once, when the system is made, so a factory has to be installed before the first
        // instance() call to have an effect.
        const TWaveSystem::Factory factory = g_waveSystemFactory.load();
        system.reset(factory ? factory() : new WaveSystemWithoutDevices);
    }
};

TSingleton<PlatformWaveSystem> platformWaveSystem;

// The first name of one list that the other lacks, or an empty one.
QString firstMissing(const QStringList &names, const QStringList &from)
{
    for (const QString &name : names)
        if (!from.contains(name))
            return name;
    return QString();
}

} // namespace

TWaveSystem *TWaveSystem::instance()
{
    return platformWaveSystem.instance()->system.get();
}

TWaveSystem::Factory TWaveSystem::installFactory(Factory factory)
{
    return g_waveSystemFactory.exchange(factory);
}

TWaveSystem::TWaveSystem(QObject *parent)
    : QObject(parent)
{
    // Qt needs the type registered to carry buffers through queued connections between threads.
    qRegisterMetaType<TWaveMono>("TWaveMono");
    connect(this, &TWaveSystem::signalAudioHardwareChanged, this,
            &TWaveSystem::audioHardwareChanged, Qt::QueuedConnection);
}

void TWaveSystem::audioHardwareChanged()
{
    // Copies, so the comparison does not depend on what a refresh does to the public lists.
    const QStringList oldOutputs = outputDeviceNames;
    const QStringList newOutputs = hardwareOutputNames();
    const QStringList oldInputs = inputDeviceNames;
    const QStringList newInputs = hardwareInputNames();

    const auto compare = [this](const QStringList &before, const QStringList &after,
                                void (TWaveSystem::*changed)(const QString &, bool),
                                void (TWaveSystem::*refresh)()) {
        if (before.size() == after.size())
            return;
        const bool added = after.size() > before.size();
        // The longer list is searched for the name the shorter one lacks: A, B becoming A, B, C
        // reports C as added, and the reverse reports C as removed. If a second device of a listed
        // name appears, no name is missing and the direction stays as it is.
        const QString name = added ? firstMissing(after, before) : firstMissing(before, after);
        if (name.isEmpty())
            return;
        // Written without "emit": the empty macro leaves the call where the
        // compiler reads it as indented under the "if" above.
        (this->*changed)(QString(), added);
        (this->*refresh)();
        (this->*changed)(name, added);
    };
    compare(oldOutputs, newOutputs, &TWaveSystem::waveOutDeviceChanged,
            &TWaveSystem::refreshOutputDevices);
    compare(oldInputs, newInputs, &TWaveSystem::waveInDeviceChanged,
            &TWaveSystem::refreshInputDevices);
}

TWaveSystem::~TWaveSystem()
{
    qDeleteAll(inputs);
    qDeleteAll(outputs);
}
