/*
 * Names the degree's note in the key, then shifts it by octaves through the range.
 */
#include "theory/generators/harmony/harvoicedegree.h"

#include "theory/key.h"
#include "theory/musicconstants.h"
#include "theory/pitchrange.h"

namespace {

constexpr int kReferenceOctave = 1;

} // namespace

QList<int> THar_VoiceDegree::octaves(const TPitchRange &range, const TKey &key) const
{
    QList<int> pitches;
    const TNoteName note = key.noteName(*this);
    if (!isNoteName(note) || !range.isValid())
        return pitches;
    const int bottom = range.bottom.midiNumber();
    const int top = range.top.midiNumber();
    // The starting octave does not affect the result: with a bottom of 43, a start of 60 drops to
    // 48 and a start of 36 rises to 48.
    int midi = noteMidiNumber(note, kReferenceOctave);
    while (midi - Music::SemitonesPerOctave >= bottom)
        midi -= Music::SemitonesPerOctave;
    while (midi < bottom)
        midi += Music::SemitonesPerOctave;
    for (; midi <= top; midi += Music::SemitonesPerOctave)
        pitches.append(midi);
    return pitches;
}
