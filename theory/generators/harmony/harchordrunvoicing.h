#ifndef THEORY_GENERATORS_HARMONY_HARCHORDRUNVOICING_H
#define THEORY_GENERATORS_HARMONY_HARCHORDRUNVOICING_H

#include "theory/generators/harmony/harchordslot.h"

#include <QHash>
#include <QList>
#include <QVector>

#include <memory>
#include <vector>

class THar_DBChord;
class THar_VoiceRules;

// Whether a run of chords in a row can be voiced at all: a search through
// every construction of each chord and every voicing of it, each judged by
// the voice rules against the chords of the run before it. The chords
// before the run are left out, and a rule that lacks the slots it looks at
// passes, so a run that has no voicing here has none in any progression:
// the grammar may refuse it without loosening a rule. The answers are kept
// per run until forgotten, for the key, the ranges and the rules they were
// found under.
class THar_ChordRunVoicing
{
public:
    // One chord of the run and the group it stands under.
    struct Chord
    {
        THar_DBChord *chord = nullptr;
        int group = 0;
    };
    using Run = QList<Chord>;

    // The most voicings the search tries for one run; a run that needs more
    // counts as voiceable, since the search has not shown otherwise. The
    // runs without a voicing that the seed's vocabularies meet are shown so
    // within a few hundred.
    static constexpr int MostSteps = 600;
    // The voicings a quick look tries: a run that has a voicing mostly
    // shows one within them.
    static constexpr int QuickSteps = 30;

    THar_ChordRunVoicing();
    ~THar_ChordRunVoicing();

    // False only when no voicing of the run keeps to the rules in the
    // tonality (the rules' key spells the degrees); a run without chords
    // is voiceable.
    bool voiceable(const Run &run, const THar_VoiceRules &rules, int tonality);
    // True when the run is known voiceable or shows a voicing within a
    // quick look; false leaves it open unless the look went through every
    // voicing.
    bool voicedAtOnce(const Run &run, const THar_VoiceRules &rules, int tonality);
    // Forgets the answers, when the key, the ranges or the rules change.
    void forget();

private:
    enum class Outcome { Voiced, None, OutOfSteps };
    // The chord numbers and groups of a run, in turn.
    using Key = QVector<int>;
    using Voices = std::array<THar_VoiceDegree, THar_ChordSlot::VoiceCount>;

    // The answer kept for the run, else a search within the steps, kept
    // once it settles the run.
    Outcome answer(const Run &run, const THar_VoiceRules &rules, int tonality, int mostSteps);
    // Some shorter run within it is known to have no voicing.
    bool holdsUnvoiceableRun(const Key &key) const;
    // The run's last chord voiced after a voicing found for the chords
    // before it, when one is known.
    bool voicedAfterKnownStart(const Key &key, const THar_VoiceRules &rules, int tonality);
    Outcome voiceFrom(int index, const THar_VoiceRules &rules, int tonality);
    THar_NearSlots previousOf(int index) const;
    // Keeps the run's voicing, and the voicing of its chords after the
    // first: with fewer chords before them the rules ask no more of them.
    void keepVoicing(const Key &key);

    QHash<Key, bool> answers;
    QHash<Key, std::vector<Voices>> voicings;
    std::vector<std::unique_ptr<THar_ChordSlot>> chain;
    int steps = 0;
    int stepLimit = 0;
};

#endif // THEORY_GENERATORS_HARMONY_HARCHORDRUNVOICING_H
