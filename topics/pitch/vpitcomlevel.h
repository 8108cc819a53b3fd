#ifndef TOPICS_PITCH_VPITCOMLEVEL_H
#define TOPICS_PITCH_VPITCOMLEVEL_H

#include "data/levels/levelnotes.h"
#include "data/topics/topiclevel.h"

// The settings of one pitch-comparison level (level table V_PITCOM): whether
// two notes are compared or the first and last notes of a short melody, the
// directions the second note may take, whether it may change instrument,
// the pitch classes both notes come from and the interval range between
// them. It owns the chooser of a question's pair of notes, which its check
// runs too, so a level that passes always has a pair to ask.
class TVPitComLevel : public TTopicLevel
{
    Q_OBJECT

public:
    // The question types, stored in MELODY_BARS as the editor lists them.
    enum QuestionType { TwoNotes = 0, Melody2Bars = 1, Melody4Bars = 2, Melody8Bars = 3 };
    // Interval indices are semitones up to the octave; the one above it is
    // two octaves ("Compound Octave").
    static constexpr int compoundOctaveIndex = 13;
    static constexpr int compoundOctaveSemitones = 24;

    TVPitComLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The column table, then the twelve note flags.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;

    // One pair of MIDI numbers the level allows, every pair equally likely:
    // the first note in the octave from middle C, the second the same note
    // (when same is allowed) or an allowed interval above or below it, both
    // of allowed pitch classes. Both are 0 when there is none. stopAtFirst
    // ends the search at the first interval step that gives a pair.
    void choosePitchPair(int &first, int &second, bool stopAtFirst) const;
    // The semitones of an interval index.
    static int intervalStep(int index);
    // What the check says of a level that offers no pair of notes.
    static QString noPairText();

    int melodyBars = TwoNotes;
    bool allowHigher = false;
    bool allowLower = false;
    bool allowSame = false;
    bool sameInstrument = true;
    bool differentInstrument = false;
    TLevelNotes allowedNotes;
    int minInterval = 0;
    int maxInterval = Music::SemitonesPerOctave;
};

#endif // TOPICS_PITCH_VPITCOMLEVEL_H
