#ifndef TOPICS_CHORDS_VCHOCOMLEVEL_H
#define TOPICS_CHORDS_VCHOCOMLEVEL_H

#include "data/topics/topiclevel.h"

// The settings of one chord-comparison level (level table V_CHOCOM): the
// question types (say whether two chords are the same, or write the second
// chord), the first chords allowed, whether chords sound broken or as
// blocks, and how many notes a changed chord differs in.
class TVChoComLevel : public TTopicLevel
{
    Q_OBJECT

public:
    enum QuestionType { SameOrDifferent = 0, EnterChord = 1, QuestionTypeCount = 2 };
    // The first chords, in the order of their columns.
    enum ChordType {
        Major = 0,
        Major1 = 1,
        Major2 = 2,
        Minor = 3,
        Minor1 = 4,
        Minor2 = 5,
        Augmented = 6,
        Diminished = 7,
        DominantSeventh = 8,
        ChordTypeCount = 9
    };
    // numMutations for a changed chord that differs in two notes; any other
    // value set means one note.
    static constexpr int twoMutations = 2;

    TVChoComLevel() = default;

    QString check() override;
    void setDefaults(TRegisteredTopic *topic) override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The question types, the column table, then the chord types.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;

    // The playing style of one question: true for broken chords.
    bool chooseMelodic() const;
    // The catalogue chord (CHORD_NUM) a chord type stands for; 0 out of
    // range.
    static int chordNumber(int chordType);

    bool questionTypes[QuestionTypeCount] = {false, false};
    bool playMelodically = false;
    bool playHarmonically = false;
    int numMutations = 0;
    bool chordTypes[ChordTypeCount] = {false, false, false, false, false,
                                       false, false, false, false};
};

#endif // TOPICS_CHORDS_VCHOCOMLEVEL_H
