/*
 * Derives the facts about a rhythmic cell from its text, judges whether the cell may lie across
 * beat groups, and keeps, searches and orders the shared fragment list. setRhythm() must run
 * before coversGroupEnds() or the comparison, since both read the parsed notes.
 */
#include "theory/generators/rhythm/rhythmfragment.h"

#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"

#include <algorithm>

namespace {

constexpr int kFragmentBeatTypes[] = {2, 4, 8, 16};
constexpr int kFragmentBeatTypeCount = 4;

QList<int> fragmentLengthSequence(const QList<TMidiPlayNote> &notes)
{
    QList<int> ticks;
    ticks.reserve(notes.size());
    // The qualified call takes the ticks of the plain duration, whatever TMidiPlayNote itself may
    // define.
    for (const TMidiPlayNote &note : notes)
        ticks.append(note.TDuration::ticks());
    return ticks;
}

} // namespace

void TRhythmFragment::setRhythm(const QString &text)
{
    rhythm = text;
    // Parsing comes first because nearly all the facts below are read from notes; only the dots
    // are looked up in the text.
    parseRhythmText(notes, rhythm);
    hasTuplet = indexOfFirstTupletNote(notes) >= 0;
    hasDots = rhythm.contains(QLatin1Char('.'));
    hasRest = indexOfFirstRest(notes) >= 0;
    noteCount = notes.size();
    sameDurations = notesSameDuration(notes);
    noteTicks = distinctNoteTicks(notes);
    unitEnds = rhythmUnitEnds(notes);
}

int TRhythmFragment::lengthFor(int beatType, bool compound) const
{
    for (int i = 0; i < kFragmentBeatTypeCount; ++i) {
        // Beat type 8 stands at position 2, so simple time reads lengths[2] and compound time
        // lengths[6].
        if (kFragmentBeatTypes[i] == beatType)
            return lengths.at(compound ? i + kFragmentBeatTypeCount : i);
    }
    return 0;
}

bool TRhythmFragment::coversGroupEnds(const QList<int> &groupEnds, bool barStart) const
{
    if (hasTuplet)
        return true;
    int start = 0;
    for (const TMidiPlayNote &note : notes) {
        // A callBack entry is passed over without moving start, so it takes up no time in this
        // count.
        if (note.callBack)
            continue;
        const int end = start + note.baseTicks();
        const bool onGroupStart = start == 0 || groupEnds.contains(start);
        for (int groupEnd : groupEnds) {
            // Only a group end strictly inside the note matters; one that falls on its start or
            // end is already visible between notes.
            if (groupEnd <= start || groupEnd >= end)
                continue;
            // The last test finds a note centred on the group end without halving. If a crotchet
            // had 480 ticks, quaver, crotchet, quaver would put the crotchet from 240 to 720, and
            // 240 + 720 equals twice the group end at 480.
            const bool written = note.rest ? barStart && start == 0
                                           : onGroupStart
                                                 || (syncopated && start + end == 2 * groupEnd);
            if (!written)
                return false;
        }
        start = end;
    }
    return true;
}

TRhythmFragmentList &rhythmFragments()
{
    static TRhythmFragmentList list(true);
    return list;
}

int indexOfRhythmFragment(const TRhythmFragmentList &list, int rhythmNum)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->rhythmNum == rhythmNum)
            return i;
    }
    return -1;
}

int findRhythmFragment(int rhythmNum)
{
    return indexOfRhythmFragment(rhythmFragments(), rhythmNum);
}

bool rhythmFragmentLessThan(const TRhythmFragment *a, const TRhythmFragment *b)
{
    // Lists are compared element by element, so lengths 240 and 480 sort before 480 alone. The
    // number at the end settles ties between equal rhythms.
    if (a->noteTicks != b->noteTicks) {
        return std::lexicographical_compare(a->noteTicks.begin(), a->noteTicks.end(),
                                            b->noteTicks.begin(), b->noteTicks.end());
    }
    const QList<int> aLengths = fragmentLengthSequence(a->notes);
    const QList<int> bLengths = fragmentLengthSequence(b->notes);
    if (aLengths != bLengths) {
        return std::lexicographical_compare(aLengths.begin(), aLengths.end(), bLengths.begin(),
                                            bLengths.end());
    }
    return a->rhythmNum < b->rhythmNum;
}
