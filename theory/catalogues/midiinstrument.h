#ifndef THEORY_CATALOGUES_MIDIINSTRUMENT_H
#define THEORY_CATALOGUES_MIDIINSTRUMENT_H

#include "core/base/inttextlist.h"
#include "data/db/ownedpointerlist.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

class TSqlQuery;
class TTaskResult;

// One General MIDI program: its number (1 = the first program) and name.
class TMidiInstrument
{
    Q_DECLARE_TR_FUNCTIONS(TMidiInstrument)

public:
    int MIDI_NUMBER = 0;
    QString name;
    QString untranslatedName;
};

using TMidiInstrumentList = TOwnedPointerList<TMidiInstrument>;

// The process-wide program catalogue; empty until the start-up data load
// fills it.
TMidiInstrumentList &midiInstruments();

// Empties the list and reads G_MIDI; false with the error when the
// statement fails.
bool loadMidiInstruments(TMidiInstrumentList &instruments, TTaskResult &result,
                         const QSqlDatabase &database);
// Names in the interface language, then sorted by name.
void retranslateMidiInstruments(TMidiInstrumentList &instruments);
// (program, name) of every record in list order.
TIntTextList midiInstrumentChoices(const TMidiInstrumentList &instruments);
// Reads MIDI_NUMBER and MIDI_NAME from the query's current row by name.
void readMidiInstrument(TMidiInstrument &instrument, const TSqlQuery &query);

// The first record with that program; null when none.
TMidiInstrument *findMidiInstrument(const TMidiInstrumentList &instruments, int number);
// Its position; -1 when none.
int midiInstrumentIndex(const TMidiInstrumentList &instruments, int number);
// The program of a record drawn at random; the list must not be empty.
int getRadomInstrumentNum(const TMidiInstrumentList &instruments);
// The first missing field as a message; empty when the record is complete.
QString validateMidiInstrument(const TMidiInstrument &instrument);

#endif // THEORY_CATALOGUES_MIDIINSTRUMENT_H
