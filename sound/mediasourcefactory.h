#ifndef SOUND_MEDIASOURCEFACTORY_H
#define SOUND_MEDIASOURCEFACTORY_H

#include <QObject>

class QIODevice;
class TMediaSource;
class TTaskResult;

// The media source for the data on a device, told apart by its first
// bytes: PCM formats first (through the system decoder when the program's
// own reader refuses a file it recognised), then the notation blob, a zip
// archive (compressed MusicXML), a standard MIDI file, whatever the system
// decoder opens, and XML whose root is a notation or MusicXML score. The
// source is a child of parent. Unknown data gives null and the message with
// code 16. The device is open for reading at the start of the data; the
// source does not own it.
TMediaSource *createMediaSource(TTaskResult &result, QIODevice *device, QObject *parent);

// The notation engine installs the maker of its sources; while none is
// installed, notation data is unknown sound data.
using NotationSourceMaker = TMediaSource *(*)(QIODevice *device, QObject *parent);
void installNotationSourceMaker(NotationSourceMaker maker);

#endif // SOUND_MEDIASOURCEFACTORY_H
