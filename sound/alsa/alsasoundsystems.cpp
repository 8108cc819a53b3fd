/*
 * Registers two plain functions as factories and makes no system itself; each call of a factory
 * makes a new one.
 */
#include "sound/alsa/alsasoundsystems.h"

#include "sound/alsa/midisystemalsa.h"
#include "sound/alsa/wavesystemalsa.h"

namespace {

TWaveSystem *makeAlsaWaveSystem()
{
    return new TWaveSystemAlsa;
}

TMidiSystem *makeAlsaMidiSystem()
{
    return new TMidiSystemAlsa;
}

} // namespace

void TAlsaSoundSystems::install()
{
    TWaveSystem::installFactory(makeAlsaWaveSystem);
    TMidiSystem::installFactory(makeAlsaMidiSystem);
}
