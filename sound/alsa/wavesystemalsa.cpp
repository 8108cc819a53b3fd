#include "sound/alsa/wavesystemalsa.h"

#include "sound/alsa/alsaproperties.h"
#include "sound/alsa/volumecontrolalsa.h"
#include "sound/alsa/waveinputalsa.h"
#include "sound/alsa/waveoutputalsa.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

namespace {

const char *const kSoundNodeFolder = "/dev/snd";

QStringList displayNames(const QList<TAlsaDevice> &devices)
{
    QStringList names;
    for (const TAlsaDevice &device : devices)
        names.append(device.displayName);
    return names;
}

} // namespace

TWaveSystemAlsa::TWaveSystemAlsa(QObject *parent)
    : TWaveSystem(parent), m_nodeWatcher(new QFileSystemWatcher(this))
{
    alsaRouteErrorsToLog();
    refreshInputDevices();
    refreshOutputDevices();
    const QString nodeFolder = QString::fromLatin1(kSoundNodeFolder);
    if (QFileInfo::exists(nodeFolder))
        m_nodeWatcher->addPath(nodeFolder);
    connect(m_nodeWatcher, &QFileSystemWatcher::directoryChanged, this,
            &TWaveSystem::signalAudioHardwareChanged);
}

void TWaveSystemAlsa::refreshInputDevices()
{
    qDeleteAll(inputs);
    inputs.clear();
    inputDeviceNames.clear();
    for (const TAlsaDevice &device : alsaListDevices(true)) {
        auto *input = new TWaveInputAlsa(device.displayName, device.pcmName);
        input->volumeControl = TVolumeControlAlsa::create(device.mixerName, true, input);
        if (!input->volumeControl)
            input->useInputGain();
        inputs.append(input);
        inputDeviceNames.append(device.displayName);
    }
    defaultInputIndex = inputs.isEmpty() ? -1 : 0;
}

void TWaveSystemAlsa::refreshOutputDevices()
{
    qDeleteAll(outputs);
    outputs.clear();
    outputDeviceNames.clear();
    for (const TAlsaDevice &device : alsaListDevices(false)) {
        auto *output = new TWaveOutputAlsa(device.displayName, device.pcmName);
        output->volumeControl = TVolumeControlAlsa::create(device.mixerName, false, output);
        outputs.append(output);
        outputDeviceNames.append(device.displayName);
    }
    defaultOutputIndex = outputs.isEmpty() ? -1 : 0;
}

QStringList TWaveSystemAlsa::hardwareInputNames() const
{
    return displayNames(alsaListDevices(true));
}

QStringList TWaveSystemAlsa::hardwareOutputNames() const
{
    return displayNames(alsaListDevices(false));
}
