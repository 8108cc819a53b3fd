/*
 * Rebuilds scripted input and output devices from name lists that a test can change between
 * refreshes.
 */
#include "hotplugwavesystem.h"

#include "scriptedwaveinput.h"
#include "scriptedwaveoutput.h"

HotPlugWaveSystem::HotPlugWaveSystem(const QStringList &inputNames,
                                     const QStringList &outputNames)
    : hardwareInputs(inputNames), hardwareOutputs(outputNames)
{
    // Both directions are filled at once, then the counts go back to zero so that they leave out
    // these two refreshes.
    refreshInputDevices();
    refreshOutputDevices();
    inputRefreshes = 0;
    outputRefreshes = 0;
}

void HotPlugWaveSystem::refreshInputDevices()
{
    ++inputRefreshes;
    // Pointers to the old devices are dangling after a refresh.
    qDeleteAll(inputs);
    inputs.clear();
    for (const QString &name : qAsConst(hardwareInputs))
        inputs.append(new ScriptedWaveInput(name));
    inputDeviceNames = hardwareInputs;
    // The first device is the default; -1 means there is none.
    defaultInputIndex = inputs.isEmpty() ? -1 : 0;
}

void HotPlugWaveSystem::refreshOutputDevices()
{
    ++outputRefreshes;
    qDeleteAll(outputs);
    outputs.clear();
    for (const QString &name : qAsConst(hardwareOutputs))
        outputs.append(new ScriptedWaveOutput(name));
    outputDeviceNames = hardwareOutputs;
    defaultOutputIndex = outputs.isEmpty() ? -1 : 0;
}
