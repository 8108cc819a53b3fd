/*
 * Appends bar-long rhythm fragments and two octave note sets to the shared melody lists. The
 * fragment list doubles as the sign that the fill has run.
 */
#include "smallmelodycatalogue.h"

#include "theory/generators/melody/melnoteset.h"
#include "theory/generators/melody/melrhythmfragment.h"
#include "theory/generators/melody/melscadeg.h"
#include "theory/tonality.h"

#include <QString>

namespace {

constexpr int kMelodyLevels = 3;
constexpr int kTonicOctave = 5;

struct BarRhythms
{
    TTimeSigClass::Type timeSig;
    const char *notes;
    const char *restFirst;
};

// Each string lasts one bar: in 4/4 "MM" is two minims, and "cCM" a crotchet rest, a crotchet and
// a minim.
const BarRhythms kBars[] = {{TTimeSigClass::ts24, "CC", "cC"},
                            {TTimeSigClass::ts34, "CCC", "cCC"},
                            {TTimeSigClass::ts44, "MM", "cCM"},
                            {TTimeSigClass::ts68, "C.C.", "c.C."}};

void addFragment(int &number, int type, int level, TTimeSigClass::Type timeSig,
                 const char *rhythm, bool rest)
{
    auto *fragment = new TMel_RhythmFragment;
    // The caller's counter is raised before use, so numbers start at 1 and run on: 3 levels, 4
    // bars, 2 types and 2 rhythms make 1 to 48.
    fragment->number = ++number;
    fragment->type = type;
    fragment->level = level;
    fragment->rhythm = QString::fromLatin1(rhythm);
    fragment->timeSig = timeSig;
    fragment->rest = rest;
    melodyRhythmFragments().append(fragment);
}

void addOctaveSet(int number, TTonalityClass::Type tonality)
{
    auto *set = new TMel_NoteSet(number, tonality);
    for (int degree = 1; degree <= 7; ++degree)
        set->addDegree(new TMel_ScaDeg(degree, 0, kTonicOctave));
    // The closing tonic is degree 1 one octave up, which makes eight notes.
    set->addDegree(new TMel_ScaDeg(1, 0, kTonicOctave + 1));
    melodyNoteSets().append(set);
}

} // namespace

void fillSmallMelodyCatalogue()
{
    // Fragments from elsewhere in this list would also keep the note sets below from being added.
    if (!melodyRhythmFragments().isEmpty())
        return;
    int number = 0;
    for (int level = 1; level <= kMelodyLevels; ++level) {
        for (const BarRhythms &bar : kBars) {
            for (const int type : {TMel_RhythmFragment::Regular, TMel_RhythmFragment::RegularEnd}) {
                addFragment(number, type, level, bar.timeSig, bar.notes, false);
                addFragment(number, type, level, bar.timeSig, bar.restFirst, true);
            }
        }
    }
    addOctaveSet(kMajorOctaveNoteSet, TTonalityClass::tonMajor);
    addOctaveSet(kMinorOctaveNoteSet, TTonalityClass::tonHarmonicMinor);
}
