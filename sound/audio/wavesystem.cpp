#include "sound/audio/wavesystem.h"

#include "core/base/singleton.h"
#include "sound/alsa/wavesystemalsa.h"
#include "sound/audio/waveinput.h"
#include "sound/audio/waveoutput.h"

namespace {

TSingleton<TWaveSystemAlsa> platformWaveSystem;

} // namespace

TWaveSystem *TWaveSystem::instance()
{
    return platformWaveSystem.instance();
}

TWaveSystem::TWaveSystem(QObject *parent)
    : QObject(parent)
{
}

TWaveSystem::~TWaveSystem()
{
    qDeleteAll(inputs);
    qDeleteAll(outputs);
}
