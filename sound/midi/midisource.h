#ifndef SOUND_MIDI_MIDISOURCE_H
#define SOUND_MIDI_MIDISOURCE_H

#include "sound/media/mediasource.h"
#include "theory/midifile/smf.h"

// Standard MIDI file data as a media source. It is not decoded to sound
// frames: the MIDI player plays its file from the start event on. The
// start and end positions count milliseconds.
class TMidiSource : public TMediaSource
{
    Q_OBJECT

public:
    TMidiSource(QIODevice *device, QObject *parent);

    int durationMs() const override { return durationMsValue; }
    bool open(TTaskResult &result) override;
    bool readFrame(TTaskResult &result) override;
    bool rewind(TTaskResult &result) override;
    // Tonality, signed key signature, tempo in crotchets a minute and time
    // signature of the file.
    bool intInfo(int item, int &value) const override;

    TSMF smf;
    int durationMsValue = 0;
    int startEventIndex = 0;
};

#endif // SOUND_MIDI_MIDISOURCE_H
