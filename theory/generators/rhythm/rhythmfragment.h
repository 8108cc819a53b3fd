#ifndef THEORY_GENERATORS_RHYTHM_RHYTHMFRAGMENT_H
#define THEORY_GENERATORS_RHYTHM_RHYTHMFRAGMENT_H

#include "data/db/ownedpointerlist.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

#include <array>

// A rhythmic cell the rhythm generator strings into bars (a row of
// C_RHYTHM_FRAGMENT), with its rhythm parsed and the facts the generator
// filters by.
class TRhythmFragment
{
public:
    // Lengths in beat units: beat types 2, 4, 8 and 16 in simple time,
    // then the same in compound time; 0 where the fragment does not serve.
    static constexpr int LengthCount = 8;

    // Parses the rhythm and derives the facts from it.
    void setRhythm(const QString &text);
    // The length for a beat type of 2, 4, 8 or 16; 0 for any other.
    int lengthFor(int beatType, bool compound) const;
    // Whether the fragment, begun on a group start, may cover the group
    // ends at those ticks from its start as notation writes it: each falls
    // between two of its notes, or the value over it is a note that begins
    // on a group start (a minim on beat 1 or 2 of 3/4, a dotted crotchet on
    // the beat, a semibreve in 4/4, a dotted minim in 6/8), a note of a
    // syncopated fragment centred on it (quaver, crotchet, quaver over a
    // beat), or a rest that begins the bar. Tuplet fragments always may.
    bool coversGroupEnds(const QList<int> &groupEnds, bool barStart) const;

    int rhythmNum = 0;
    QString rhythm;
    bool tie = false;
    bool syncopated = false;
    std::array<int, LengthCount> lengths{};
    QString defaultGrouping;
    // The different note and rest lengths, ascending.
    QList<int> noteTicks;
    int noteCount = 0;
    bool hasDots = false;
    bool hasRest = false;
    bool hasTuplet = false;
    bool sameDurations = false;
    // Where each note, rest or whole tuplet ends, from the start.
    QList<int> unitEnds;
    // Percussion notes and rests.
    QList<TMidiPlayNote> notes;
};

using TRhythmFragmentList = TOwnedPointerList<TRhythmFragment>;

// The rhythm fragments read at start-up, owned until exit.
TRhythmFragmentList &rhythmFragments();

int indexOfRhythmFragment(const TRhythmFragmentList &list, int rhythmNum);
// The index of the fragment in the process-wide list; -1 when absent.
int findRhythmFragment(int rhythmNum);
// Shorter values first, then by the sequence of lengths, then by number.
bool rhythmFragmentLessThan(const TRhythmFragment *a, const TRhythmFragment *b);

#endif // THEORY_GENERATORS_RHYTHM_RHYTHMFRAGMENT_H
