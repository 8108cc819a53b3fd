#include "theory/generators/harmony/harvoicedegree.h"

#include "core/base/random.h"
#include "theory/key.h"
#include "theory/musicconstants.h"
#include "theory/pitchrange.h"

#include <QList>

namespace {

constexpr int kOctaveDraws = 20;
constexpr int kReferenceOctave = 1;

// Every octave of the note inside the range, low to high.
QList<int> octaveCandidates(TNoteName note, const TPitchRange &range)
{
    QList<int> candidates;
    if (!isNoteName(note) || !range.isValid())
        return candidates;
    const int bottom = range.bottom.midiNumber();
    const int top = range.top.midiNumber();
    int midi = noteMidiNumber(note, kReferenceOctave);
    while (midi - Music::SemitonesPerOctave >= bottom)
        midi -= Music::SemitonesPerOctave;
    while (midi < bottom)
        midi += Music::SemitonesPerOctave;
    for (; midi <= top; midi += Music::SemitonesPerOctave)
        candidates.append(midi);
    return candidates;
}

int randomCandidate(const QList<int> &candidates)
{
    return candidates.at(randomInt(candidates.size()));
}

} // namespace

bool THar_VoiceDegree::chooseOctave(const TPitchRange &range, const TKey &key, int minimum)
{
    const QList<int> candidates = octaveCandidates(key.noteName(*this), range);
    midi = 0;
    if (candidates.isEmpty())
        return false;
    if (minimum == -1) {
        midi = randomCandidate(candidates);
        return true;
    }
    for (int draw = 0; draw < kOctaveDraws; ++draw) {
        midi = randomCandidate(candidates);
        if (midi >= minimum)
            return true;
    }
    midi = randomCandidate(candidates);
    return true;
}
