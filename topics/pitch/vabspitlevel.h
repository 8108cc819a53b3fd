#ifndef TOPICS_PITCH_VABSPITLEVEL_H
#define TOPICS_PITCH_VABSPITLEVEL_H

#include "data/levels/levelnotes.h"
#include "data/topics/topiclevel.h"

// The settings of one absolute-pitch level (level table V_ABSPIT): which
// question types are asked (one pitch, two pitches, a chord, or a pitch
// recalled by singing), the pitch classes and chord types used, how the
// student may enter an answer, how a one-pitch question may sound (a MIDI
// instrument or a sine tone tuned from A), the smallest interval of two
// pitches, and the note range, whose span and direction the level prepares
// for the range checks.
class TVAbsPitLevel : public TTopicLevel
{
    Q_OBJECT

public:
    enum QuestionType { OnePitch = 0, TwoPitches = 1, Chord = 2, PitchRecall = 3,
                        QuestionTypeCount = 4 };
    enum ChordType { Major = 0, Minor = 1, Augmented = 2, Diminished = 3, DominantSeventh = 4,
                     ChordTypeCount = 5 };
    // answerBy: on the note picker's staff, on the on-screen keyboard or
    // guitar.
    enum AnswerBy { AnswerOnStaff = 0, AnswerOnScreen = 1, AnswerByCount = 2 };
    enum PlayMethod { PlayMidi = 0, PlaySineWave = 1, PlayMethodCount = 2 };
    // The tuning of A the editor offers, in Hz.
    static constexpr int lowestTuningA = 435;
    static constexpr int standardTuningA = 440;
    static constexpr int highestTuningA = 445;

    TVAbsPitLevel();

    // For a custom range it prepares the range's span first.
    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The question types, pitches, chord types, answer means and play
    // methods, then the column table, then the range.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;

    // Gives the range the span of this level's questions, which rise from
    // their lowest note: the smallest interval of two pitches, or the widest
    // allowed chord when that is wider.
    void prepareRange();
    // The semitones from a chord type's root to its top note in root
    // position; 0 outside the types.
    static int chordTypeSpan(int chordType);
    // The widest span among the allowed chord types; 0 when none is.
    int maxChordSpan() const;
    // What the editor shows for a smallest interval of 0 or less: a fifth.
    static int defaultMinInterval();
    // One pitch, two pitches or chords may be asked: questions answered by
    // entering notes.
    bool asksForAnswerEntry() const;

    bool questionTypes[QuestionTypeCount] = {true, false, false, false};
    TLevelNotes allowedPitches;
    bool chordTypes[ChordTypeCount] = {true, true, true, true, true};
    bool answerBy[AnswerByCount] = {true, true};
    // In semitones, 1 to 12.
    int minInterval = defaultMinInterval();
    bool usePianoOnly = true;
    bool playMethods[PlayMethodCount] = {true, true};
    int tuningA = standardTuningA;
};

#endif // TOPICS_PITCH_VABSPITLEVEL_H
