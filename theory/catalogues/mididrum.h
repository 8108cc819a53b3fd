#ifndef THEORY_CATALOGUES_MIDIDRUM_H
#define THEORY_CATALOGUES_MIDIDRUM_H

#include "core/base/inttextlist.h"
#include "data/db/ownedpointerlist.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

class TTaskResult;

// One General MIDI percussion sound: its key number on channel 10, its
// name and its recorded tap sample (empty when it has none).
class TMidiDrum
{
    Q_DECLARE_TR_FUNCTIONS(TMidiDrum)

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

// Empties the list and reads G_MIDIDRUM with each drum's sample from the
// program's resources; false with the error when the statement fails.
bool loadMidiDrums(TMidiDrumList &drums, TTaskResult &result, const QSqlDatabase &database);
// Names in the interface language, then sorted by name.
void retranslateMidiDrums(TMidiDrumList &drums);
// (number, name) of every drum in list order; with withSampleOnly only the
// drums that have a sample.
TIntTextList midiDrumChoices(const TMidiDrumList &drums, bool withSampleOnly);

// The first drum of the list with that number; null when none.
TMidiDrum *findMidiDrum(const TMidiDrumList &drums, int number);
// Its position; -1 when none.
int indexOfMidiDrum(const TMidiDrumList &drums, int number);
// The first missing field as a message; empty when the drum is complete.
QString validateMidiDrum(const TMidiDrum &drum);

#endif // THEORY_CATALOGUES_MIDIDRUM_H
