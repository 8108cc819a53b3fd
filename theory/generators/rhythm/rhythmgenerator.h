#ifndef THEORY_GENERATORS_RHYTHM_RHYTHMGENERATOR_H
#define THEORY_GENERATORS_RHYTHM_RHYTHMGENERATOR_H

#include "theory/duration.h"
#include "theory/generators/melody/melbarlist.h"
#include "theory/generators/rhythm/rhythmcandidate.h"
#include "theory/notes/midiplaynote.h"
#include "theory/timesig.h"

#include <QList>
#include <QString>

class TSMF;

// Makes random rhythms of whole bars from the rhythm fragments that the
// settings admit, filling each bar group by group so that a note is held
// across a group end only where notation writes it so, and varies
// generated bars in place. The caller sets the public settings, calls
// generate and reads the bars or one of the written forms; failures are
// told by the result and the log.
class TRhythmGenerator
{
public:
    static constexpr int MaxTries = 1000;

    TRhythmGenerator() = default;
    // The copy has bars and per-bar candidate lists of its own and shares
    // the candidates, owning none of them.
    TRhythmGenerator(const TRhythmGenerator &other);
    TRhythmGenerator &operator=(const TRhythmGenerator &other) = delete;
    ~TRhythmGenerator() = default;

    void reset();
    // Admits the fragments that suit the settings: without useLists every
    // fragment without a tuplet whose values are all allowed. A fragment
    // whose rhythm gives no notes is never admitted.
    void selectFragments(bool useLists);
    // The tuplet fragments that suit the time signature, for choosing. The
    // generated bars go with the candidates they were made of.
    void listTupletFragments();
    int fragmentCount() const { return candidates.size(); }
    TRhythmCandidate *candidate(int index) const { return candidates.at(index); }
    void candidateNotes(int index, QList<TMidiPlayNote> &out, int drumNote) const;

    bool generate();
    bool generateBar(const QList<int> &groups);
    bool checkBars() const;
    // Some bar holds a syncopated fragment.
    bool holdsSyncopation() const;
    // Some bar holds each of the values, or with every false one of them;
    // true for none.
    bool holdsAsked(const QList<TDuration> &values, bool every) const;

    void appendNotes(QList<TMidiPlayNote> &out, int drumNote) const;
    void barNotes(int bar, QList<TMidiPlayNote> &out, int drumNote) const;
    void fillSmf(TSMF &smf, bool countIn, bool metronome, int drumNote, int accentNote,
                 int beatNote) const;
    QString musicString(int drumNote) const;
    QString rhythmText() const;
    QString noteTicksText() const;
    // Every note and rest has one of the allowed note values.
    bool notesAllowed(const QList<TMidiPlayNote> &notes) const;
    QString barsText() const;

    // Variations of the generated bars.
    void setPitches(const QList<TMidiPlayNote> &notes);
    void changeBars(int count);
    void changeBar(int bar);
    TRhythmCandidate *findReplacement(const TRhythmCandidate &current, bool sameTicks,
                                      bool allowDots, int minNotes, int maxNotes);
    void replaceFragment(int bar, int slot, TRhythmCandidate *replacement);
    void regenerateBar(int bar);

    TRhythmCandidateList candidates{true};
    TRhythmCandidateList tupletCandidates{false};
    // The candidates each bar was made of, in order.
    TOwnedPointerList<TRhythmCandidateList> barCandidates{true};
    TRhythmCandidateList replacementPool{false};
    int pickupTicks = 0;
    int beatsPerBar = 0;
    int unitTicks = 0;
    TTimeSigClass::Type timeSig = TTimeSigClass::ts44;
    // Beat counts per group; empty or "S" for the default grouping.
    QString grouping;
    int numBars = 2;
    bool anacrusis = false;
    // Syncopated fragments are admitted, and asked for: the first half of
    // the tries keep only a rhythm that holds one.
    bool syncopation = false;
    QList<TDuration> noteValues;
    // Values that a question asks for, those the fragments bring rarely: of
    // those an admitted fragment holds, the first quarter of the tries keep
    // only a rhythm that holds each, the second quarter one that holds one.
    QList<TDuration> askedValues;
    bool useSpecificFragments = false;
    QList<int> specificFragments;
    QList<int> tupletFragments;
    QString log;
    TMel_BarList bars;

private:
    // Appends to the log after a line break.
    void logLine(const QString &text);
    bool anyCandidateHolds(const TDuration &value) const;
    void clearBars();
    void admit(TRhythmFragment *fragment, int length);
    // The candidates that fit a group of length beats, or that cover it and
    // following groups exactly as notation writes them; boundaries are the
    // group ends from its start, barStart tells the bar's first group.
    void fillPool(TRhythmCandidateList &pool, int length, const QList<int> &boundaries,
                  bool barStart);
    void fillRemainderPool(TRhythmCandidateList &pool, int remainder) const;
    // Looks for one slot of the bar to replace, in three passes of
    // loosening likeness; false when none was found.
    bool replaceFromPasses(int bar);
    void appendFragmentNotes(TMel_Bar &bar, const TRhythmFragment &fragment, int slot) const;
};

// The bar's notes as playable notes: on the drum note and channel 10, or
// with drum note 0 on their own pitches on channel 1; rests stay rests.
void barPlayNotes(QList<TMidiPlayNote> &out, const TMel_Bar &bar, int drumNote);

#endif // THEORY_GENERATORS_RHYTHM_RHYTHMGENERATOR_H
