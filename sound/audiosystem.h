#ifndef SOUND_AUDIOSYSTEM_H
#define SOUND_AUDIOSYSTEM_H

#include "core/base/singleton.h"
#include "sound/midi/midiplay.h"

#include <QObject>

// The one object through which the program reaches sound. Callers use its
// MIDI player directly for tempo (and, once the sound subsystem is in
// place, for note playback).
class TAudioSystem : public QObject
{
    Q_OBJECT

public:
    // Created on first use; lives until the process ends.
    static TAudioSystem *instance();

    TMidiPlay midiPlay;

private:
    friend class TSingleton<TAudioSystem>;
    TAudioSystem();
};

#endif // SOUND_AUDIOSYSTEM_H
