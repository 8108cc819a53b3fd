#ifndef THEORY_CATALOGUES_CHORDLIST_H
#define THEORY_CATALOGUES_CHORDLIST_H

#include "data/db/datarecordlist.h"
#include "theory/catalogues/chord.h"

#include <QList>

// Chords: the catalogue's list owns them; the lists that level code builds
// from catalogue chords do not.
class TChordList : public TDataRecordList<TChord>
{
public:
    explicit TChordList(bool owns = true) : TDataRecordList<TChord>(owns) {}

    TChord *findChord(int number) const;
    // The first chord with that jazz tonality and extension; null when none.
    TChord *findJazzChord(int jazzTonality, int jazzExtension) const;
    // The first other chord, not marked deleted, with the same shown name
    // (case-insensitive) as the chord at position; -1 when none.
    int indexOfName(int position) const;
    QList<int> chordNumbers() const;
    void sortByName();
};

#endif // THEORY_CATALOGUES_CHORDLIST_H
