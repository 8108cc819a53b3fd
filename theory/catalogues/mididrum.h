#ifndef THEORY_CATALOGUES_MIDIDRUM_H
#define THEORY_CATALOGUES_MIDIDRUM_H

#include "data/db/ownedpointerlist.h"

#include <QByteArray>
#include <QString>

// One General MIDI percussion sound: its key number on channel 10, its
// name and its recorded tap sample (empty when it has none).
class TMidiDrum
{
public:
    int number = 0;
    QString name;
    QString untranslatedName;
    QByteArray sample;
};

using TMidiDrumList = TOwnedPointerList<TMidiDrum>;

// The process-wide drum catalogue; empty until the start-up data load
// fills it.
TMidiDrumList &midiDrums();

// The first drum of the list with that number; null when none.
TMidiDrum *findMidiDrum(const TMidiDrumList &drums, int number);

#endif // THEORY_CATALOGUES_MIDIDRUM_H
