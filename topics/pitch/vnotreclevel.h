#ifndef TOPICS_PITCH_VNOTRECLEVEL_H
#define TOPICS_PITCH_VNOTRECLEVEL_H

#include "data/topics/topiclevel.h"
#include "theory/interval.h"

#include <array>

// The settings of one note-recognition level (level table V_NOTREC): which
// chords are played (two-note chords, and triads of the chosen kinds), which
// of their notes may be asked for, and the note range the chords lie in
// (RANGE, RANGE_START, RANGE_FINISH: the student's voice range or a custom
// one). A new level asks nothing. The level has no detail tables.
class TVNotRecLevel : public TTopicLevel
{
    Q_OBJECT

public:
    enum QuestionType { TwoNoteChords, ThreeNoteChords, QuestionTypeCount };
    enum TwoNoteTarget { UpperNote, LowerNote, TwoNoteTargetCount };
    enum ThreeNoteTarget { TopNote, MiddleNote, BottomNote, TonicNote, ThreeNoteTargetCount };
    enum ChordType {
        MajorRoot,
        MajorFirstInversion,
        MajorSecondInversion,
        MinorRoot,
        MinorFirstInversion,
        MinorSecondInversion,
        ChordTypeCount
    };

    // A triad as its middle and top notes above its bottom note.
    struct Triad
    {
        TIntervalNameClass::Type middle;
        TIntervalNameClass::Type top;
    };

    static constexpr int twoNoteIntervalCount = 10;
    // The intervals of the two-note chords, minor third to octave.
    static const std::array<TIntervalNameClass::Type, twoNoteIntervalCount> &twoNoteIntervals();
    // The triads, indexed like chordTypes.
    static const std::array<Triad, ChordTypeCount> &triads();

    TVNotRecLevel() = default;

    QString check() override;
    // The flags, then the range.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;

    // The widest chord the level asks, in semitones; 0 when it asks none.
    int chordSpan() const;
    // The range's content span becomes the widest chord, upward only.
    void setRangeSpan();

    std::array<bool, QuestionTypeCount> questionTypes{};
    std::array<bool, TwoNoteTargetCount> twoNoteTargets{};
    std::array<bool, ThreeNoteTargetCount> threeNoteTargets{};
    std::array<bool, ChordTypeCount> chordTypes{};
};

#endif // TOPICS_PITCH_VNOTRECLEVEL_H
