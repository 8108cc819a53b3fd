#ifndef NOTATION_NOTATIONSOURCE_H
#define NOTATION_NOTATIONSOURCE_H

#include "sound/midi/midisource.h"

// Notation (the compressed blob, compressed MusicXML, notation XML or
// MusicXML) played as MIDI through the source's MIDI file. Loading a score
// into MIDI is not available yet: open fails with a message that says so.
class TNotationSource : public TMidiSource
{
    Q_OBJECT

public:
    using TMidiSource::TMidiSource;

    bool open(TTaskResult &result) override;
};

#endif // NOTATION_NOTATIONSOURCE_H
