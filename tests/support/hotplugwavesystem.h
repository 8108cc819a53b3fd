#ifndef TESTS_SUPPORT_HOTPLUGWAVESYSTEM_H
#define TESTS_SUPPORT_HOTPLUGWAVESYSTEM_H

#include "sound/audio/wavesystem.h"

// A wave system whose hardware is two name lists the test sets: refreshing
// a direction builds scripted devices from its list and counts the refresh.
class HotPlugWaveSystem : public TWaveSystem
{
public:
    HotPlugWaveSystem(const QStringList &inputNames, const QStringList &outputNames);

    void refreshInputDevices() override;
    void refreshOutputDevices() override;
    QStringList hardwareInputNames() const override { return hardwareInputs; }
    QStringList hardwareOutputNames() const override { return hardwareOutputs; }

    QStringList hardwareInputs;
    QStringList hardwareOutputs;
    int inputRefreshes = 0;
    int outputRefreshes = 0;
};

#endif // TESTS_SUPPORT_HOTPLUGWAVESYSTEM_H
