/*
 * Loads the recorded jazz progressions from the database and finds them by name. Loading runs in
 * two passes: the first creates the progressions, the second attaches each chord row to its
 * progression by name. A last step drops incomplete progressions and works out which of the others
 * use slash chords. The chord catalogue has to be filled before, as the chords are resolved
 * against it while reading.
 */
#include "theory/catalogues/jazzprogressionlist.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "theory/catalogues/chordcatalogue.h"

#include <QSqlRecord>

TJazzProgressionList jazzProgressions;

namespace {

// The statements select all columns, so positions are looked up by name and do not depend on the
// table's column order.
int progressionColumnIndex(const TSqlQuery &query, const char *name)
{
    return query.record().indexOf(QLatin1String(name));
}

const QString progressionsStatement =
    QStringLiteral("select * from C_JAZCHOPRO_MIDI order by MIDIFILE_NAME");
// The order by position matters: readChords appends rows as they come, and that becomes the
// playing order.
const QString progressionChordsStatement =
    QStringLiteral("select * from C_JAZCHOPRO_MIDI_CHORD order by MIDIFILE_NAME, CHORD_POSITION");

bool readProgressions(TJazzProgressionList &list, TTaskResult &result, TSqlQuery &query)
{
    if (!query.exec(result, progressionsStatement))
        return false;
    const int nameColumn = progressionColumnIndex(query, "MIDIFILE_NAME");
    const int blobColumn = progressionColumnIndex(query, "MIDIFILE_BLOB");
    const int groupColumn = progressionColumnIndex(query, "JAZCHOGROUP");
    const int majorColumn = progressionColumnIndex(query, "MAJOR");
    while (query.next()) {
        auto *progression = new TJazzProgression;
        progression->name = query.valueStringAt(nameColumn);
        progression->midiData = query.value(blobColumn).toByteArray();
        progression->JAZCHOGROUP = query.valueIntAt(groupColumn);
        // Only the mode is stored with a progression; the rest of the key stays at its C major
        // default.
        progression->key.keyTonality = query.valueBoolAt(majorColumn)
            ? TTonalityClass::tonMajor
            : TTonalityClass::tonMinor;
        list.append(progression);
    }
    return true;
}

bool readChords(TJazzProgressionList &list, TTaskResult &result, TSqlQuery &query)
{
    if (!query.exec(result, progressionChordsStatement))
        return false;
    const int nameColumn = progressionColumnIndex(query, "MIDIFILE_NAME");
    const int durationColumn = progressionColumnIndex(query, "DURATION");
    const int rootColumn = progressionColumnIndex(query, "ROOT");
    const int rootAccidentalColumn = progressionColumnIndex(query, "ROOT_ACCIDENTAL");
    const int chordColumn = progressionColumnIndex(query, "CHORD_NUM");
    const int slashColumn = progressionColumnIndex(query, "SLASH");
    const int slashAccidentalColumn = progressionColumnIndex(query, "SLASH_ACCIDENTAL");
    const TChordList &catalogue = TChordCatalogue::instance()->chords;
    while (query.next()) {
        // Rows whose name matches no progression are skipped. The match ignores case, so of two
        // names that differ only in case the first in the list gets the chords.
        TJazzProgression *progression = list.findProgression(query.valueStringAt(nameColumn));
        if (!progression)
            continue;
        auto *chord = new TJazzChord;
        chord->DURATION = query.valueIntAt(durationColumn);
        chord->root = TScaDeg(query.valueIntAt(rootColumn), query.valueIntAt(rootAccidentalColumn));
        // A number the catalogue lacks does not stop the load; the progression is dropped later
        // through isComplete.
        chord->chord = catalogue.findChord(query.valueIntAt(chordColumn));
        chord->slash = TScaDeg(query.valueIntAt(slashColumn),
                               query.valueIntAt(slashAccidentalColumn));
        progression->chords.append(chord);
    }
    return true;
}

} // namespace

TJazzProgression *TJazzProgressionList::findProgression(const QString &name) const
{
    // An index of -1 is out of range for value(), which then gives null.
    return value(indexOfProgression(name));
}

// A linear search that returns the first match.
int TJazzProgressionList::indexOfProgression(const QString &name) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int TJazzProgressionList::maxSymbolLength() const
{
    int length = 0;
    for (const TJazzProgression *progression : *this)
        length = qMax(length, progression->maxSymbolLength());
    return length;
}

QStringList jazzProgressionStatements()
{
    return {progressionsStatement, progressionChordsStatement};
}

bool loadJazzProgressions(TJazzProgressionList &list, TTaskResult &result,
                          const QSqlDatabase &database)
{
    list.clear();
    TSqlQuery query(database);
    // The order is fixed, since chords can only be attached to progressions already in the list.
    // If the second select fails, the list still holds progressions without chords, so its content
    // counts only after a true result.
    if (!readProgressions(list, result, query) || !readChords(list, result, query))
        return false;
    // Runs backwards so that removing an entry does not shift those still to be visited. A
    // progression without any chords passes isComplete and stays.
    for (int i = list.count() - 1; i >= 0; --i) {
        TJazzProgression *progression = list.at(i);
        if (!progression->isComplete()) {
            delete list.takeAt(i);
            continue;
        }
        // Derived from the chords, not read from the table. A slash degree above 0 counts, the
        // same test that makes symbolText write the bass.
        progression->hasSlash = false;
        for (const TJazzChord *chord : progression->chords)
            progression->hasSlash |= chord->slash.scaleDegree > 0;
    }
    return true;
}
