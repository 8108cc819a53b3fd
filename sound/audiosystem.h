#ifndef SOUND_AUDIOSYSTEM_H
#define SOUND_AUDIOSYSTEM_H

#include "core/base/singleton.h"
#include "sound/midi/midiplay.h"

#include <QObject>

#include <memory>

class QIODevice;
class QWidget;
class TContentFile;
class TTaskResult;

// The one object through which the program reaches sound. Callers use its
// MIDI player directly for tempo (and, once the sound subsystem is in
// place, for note playback).
class TAudioSystem : public QObject
{
    Q_OBJECT

public:
    // Created on first use; lives until the process ends.
    static TAudioSystem *instance();

    // The screens install the progress a conversion shows: an object with
    // a slot setProgressPercent(int), shown while it lives. While none is
    // installed a conversion shows no progress.
    using ConversionProgressMaker = std::unique_ptr<QObject> (*)(QWidget *parent,
                                                               const QString &message);
    static void installConversionProgress(ConversionProgressMaker maker);

    // Opens the media data on in, records its media information in the
    // file's default extract unless skipInfo, and with an output device
    // encodes it there on the thread pool while the progress shows. True
    // when every step succeeded; else the first failure is in result.
    bool convertMedia(TTaskResult &result, TContentFile *file, QIODevice *in, QIODevice *out,
                      QWidget *parent, bool skipInfo);

    TMidiPlay midiPlay;

private:
    friend class TSingleton<TAudioSystem>;
    TAudioSystem();
};

#endif // SOUND_AUDIOSYSTEM_H
