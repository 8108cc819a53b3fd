#include "sound/audiosystem.h"

TAudioSystem *TAudioSystem::instance()
{
    static TAudioSystem audioSystem;
    return &audioSystem;
}

TAudioSystem::TAudioSystem()
{
    midiPlay.setObjectName(QStringLiteral("midiplay"));
    midiPlay.setTempoTimeSig(90, TTimeSigClass::ts44, QStringLiteral("S"));
}
