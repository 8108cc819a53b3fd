#ifndef THEORY_GENERATORS_MELODY_MELODY_H
#define THEORY_GENERATORS_MELODY_MELODY_H

#include "data/db/ownedpointerlist.h"
#include "theory/cleftype.h"
#include "theory/generators/melody/melbarlist.h"
#include "theory/generators/melody/melchordspan.h"
#include "theory/generators/melody/melnotepos.h"
#include "theory/generators/melody/melnoteset.h"
#include "theory/generators/melody/melrhythmfragment.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesig.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <array>

class TRhythmGenerator;
class TSMF;

// A short tonal melody for a question: a rhythm of 1, 2, 4 or 8 bars from
// the melody rhythm fragments (or copied from a rhythm generator), then a
// scale degree for every sounding note, drawn from a note set within a
// largest interval under a simple harmonic plan and the melodic rules; a
// pass that cannot keep the largest interval is made again.
// Degrees live in a generation key in C; the note list turns them into the
// output key and the clef's range. The caller sets the public parameters,
// seeds the random functions, generates once and reads the result; every
// failure is a returned text, empty on success.
class TMel_Melody
{
    Q_DECLARE_TR_FUNCTIONS(TMel_Melody)

public:
    // Weights of the next-note categories repeat, step, leap, third, fourth.
    using Weights = std::array<int, 5>;
    enum Category : int { Repeat = 0, Step = 1, Leap = 2, Third = 3, Fourth = 4 };

    static constexpr int MaxRhythmAttempts = 1000;
    static constexpr int MaxPickupDraws = 100;
    static constexpr int MaxNextNoteAttempts = 100;
    static constexpr int GeneratedRhythmNoteSet = 35;

    TMel_Melody() = default;
    Q_DISABLE_COPY(TMel_Melody)

    // Deletes the result; the parameters stay.
    void reset();
    static QList<int> barCountChoices();

    QString generate();
    QString generateFromRhythm(const TRhythmGenerator &rhythm);
    // Appends pitchless copies of the generator's bars; for a new or reset
    // melody.
    void copyRhythm(const TRhythmGenerator &rhythm);
    QString melodyGenerate();
    // Null outside the bars.
    TMel_Bar *barAt(int index) const;

    // The melody in the output key and the clef's range; with maxNotes
    // above 0 the first maxNotes - 1 notes and the last one.
    void noteList(QList<TMidiPlayNote> &out, int maxNotes = 0, QList<int> *degrees = nullptr);
    void fillSmf(TSMF &smf, bool countIn, bool click, int accentNote, int beatNote);
    // Changes one note in each of changes bars; changedIndex gets the
    // changed note's index per bar, -1 for an unchanged bar.
    bool alterNotes(int changes, TIntervalNameClass::Type maxChange, QList<int> &changedIndex);
    int alterNoteInBar(int barIndex, TIntervalNameClass::Type maxChange);

    // The steps of the generation.
    QString generate_rhythm();
    QString generate_anacrusis();
    void buildChordPlan();
    QString generate_notes();
    QString chooseChordNote(int spanIndex, bool start);
    static QString chordNotes(const QString &chord, QList<int> &degrees);
    void chooseNextNote(TMel_NotePos prevPos, TMel_NotePos cur, const Weights &weights,
                        const QString &label);
    void chooseLastNote(TMel_NotePos pos);

    // A pickup was asked for and the melody has bars to follow it.
    bool hasPickup() const { return anacrusis && barCount != 1; }
    // The first sounding note after the pickup (from bar 1 without one),
    // which takes the start pitch; no position when only rests follow.
    TMel_NotePos downbeat() const;
    // The rules allow cand after the sounding note at prevPos.
    bool allowed(TMel_NotePos prevPos, const TMel_ScaDeg *cand) const;

    TMel_NoteSet *noteSet = nullptr;
    TOwnedPointerList<TMel_ChordSpan> chordSpans{true};
    bool fromRhythmGenerator = false;
    int pickupTicks = 0;
    int maxIntervalSemitones = 0;
    TKey generationKey = TKey::cMajor();
    TMel_BarList bars;
    TTimeSigClass::Type timeSig = TTimeSigClass::tsNone;
    TKey outputKey = TKey::cMajor();
    TClefTypeClass::Type clef = TClefTypeClass::ctTreble;
    int rhythmLevel = 0;
    int barCount = 0;
    TIntervalNameClass::Type maxInterval = TIntervalNameClass::intNone;
    bool anacrusis = false;
    bool rests = false;
    bool triplets = false;
    int noteSetNumber = -1;
    Weights strongWeakWeights{{4, 48, 48, 0, 0}};
    Weights weakWeakWeights{{4, 65, 0, 19, 12}};
    Weights strongStrongWeights{{1, 40, 59, 0, 0}};
    Weights weakStrongWeights{{4, 66, 0, 30, 0}};
    bool fitToClef = true;
    int octaveShift = 0;
    // How many notes the caller keeps of the note list (its maxNotes), 0
    // for all: the last note kept before the final tonic leads to it within
    // the largest interval.
    int keptNotes = 0;
    // A share of the melodies (two in five) end on the third or the fifth
    // of the tonic chord instead of the tonic, where the note set holds
    // it: a closing tonic would give the last note away.
    bool openEnding = false;
    // The scale degree the melody in hand ends on.
    int lastDegree = 1;

private:
    QString rhythmAttempt(const TMel_RhythmFragmentList &regular,
                          const TMel_RhythmFragmentList &regularEnd,
                          const TMel_RhythmFragmentList &pickupStart,
                          const TMel_RhythmFragmentList &pickupEnd);
    QString appendEndingBar(const TMel_RhythmFragmentList &regularEnd,
                            const TMel_RhythmFragmentList &pickupEnd, const QString &pickup);
    QString rhythmFailure(const char *text) const;
    // The fragment lists rhythmAttempt draws from for this bar count and pickup.
    QList<const TMel_RhythmFragmentList *>
    drawnFragmentLists(const TMel_RhythmFragmentList &regular,
                       const TMel_RhythmFragmentList &regularEnd,
                       const TMel_RhythmFragmentList &pickupStart,
                       const TMel_RhythmFragmentList &pickupEnd) const;

    QString oneNotePickup();
    QString twoNotePickup();
    QString threeNotePickup();
    QString pickupFailure() const;

    // The chord tones of the chord that the rules allow at pos; avoid is
    // taken only when nothing else is allowed.
    QString chooseChordNoteAt(TMel_NotePos pos, const QString &chord, const TMel_ScaDeg *avoid,
                              const QString &marker);
    // One pass over the pitches from the start note to last.
    QString pitchPass(TMel_NotePos last);
    // Where the rules allow no pitch at pos: the note of the set nearest to
    // the previous pitch within the largest interval that still leads to
    // the last note, else the nearest within it (the pass is then
    // strained), else the tonic.
    void chooseNearestNote(TMel_NotePos pos);
    const TMel_ScaDeg *stepCandidate(TMel_NotePos prevPos, TMel_NotePos cur, int steps) const;
    const TMel_ScaDeg *leapCandidate(TMel_NotePos prevPos, TMel_NotePos cur) const;
    // The ending degree for the melody about to be made: the tonic, or with
    // an open ending now and then the third or fifth.
    int drawLastDegree() const;
    // The octave of the last degree that ends the melody after prev.
    int lastNoteOctave(const TMel_ScaDeg *prev) const;
    // The last note lies within the largest interval of pitch at pos when
    // pos is the sounding note kept before it; any pitch serves elsewhere.
    bool leadsToLastNote(TMel_NotePos pos, const TMel_ScaDeg *pitch) const;
    // The sounding note that comes before the last one in the note list of
    // keptNotes notes; no position when none does.
    TMel_NotePos keptBeforeLast() const;
    // The last degree at pos in the octave nearest to the pitch at from.
    void chooseLastNoteAfter(TMel_NotePos pos, TMel_NotePos from);
    bool isStrong(TMel_NotePos pos) const;
    void writePitch(TMel_NotePos pos, const TMel_ScaDeg &pitch, const QString &marker);

    // The pitch pass in hand had to leave the largest interval.
    bool strained = false;
};

#endif // THEORY_GENERATORS_MELODY_MELODY_H
