#include "sound/audiosystem.h"
namespace {

TSingleton<TAudioSystem> audioSystem;

} // namespace

TAudioSystem *TAudioSystem::instance()
{
    return audioSystem.instance();
}

TAudioSystem::TAudioSystem()
{
    midiPlay.setObjectName(QStringLiteral("midiplay"));
    midiPlay.setTempoTimeSig(90, TTimeSigClass::ts44, QStringLiteral("S"));
}
