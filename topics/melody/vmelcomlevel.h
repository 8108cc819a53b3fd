#ifndef TOPICS_MELODY_VMELCOMLEVEL_H
#define TOPICS_MELODY_VMELCOMLEVEL_H

#include "data/levels/levelmelodyrhythm.h"
#include "data/topics/topiclevel.h"

class TMel_Melody;

// The settings of one melody-comparison level (level table V_MELCOM): the
// question types (highlight the altered pitches, say whether two melodies
// are the same, or correct a copy of the first melody), how many pitches a
// different second melody alters, one per bar, by at most how many
// semitones, and whether the instructions give their number; the melodies
// themselves come from the melody part (its columns and its detail tables
// L_MELODY_TONALITY, L_MELODY_SCADEG, L_MELODY_NOTESET).
class TVMelComLevel : public TTopicLevel
{
    Q_OBJECT

public:
    enum QuestionType { Highlight = 0, SameOrDifferent = 1, Notate = 2, QuestionTypeCount = 3 };
    static constexpr int defaultMaxInterval = 7;

    TVMelComLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The question types, the column table, then the melody part with the
    // level's topic number.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // Sets the generator up for one melody of the level.
    void setupMelody(TMel_Melody &melody) const;
    // The pitches a different second melody alters: a stored 0 alters one,
    // so that "different" always sounds different.
    int alterationsForDifferent() const;

    TLevelMelodyRhythm melodyRhythm;
    bool questionTypes[QuestionTypeCount] = {false, false, false};
    bool displayNumberAlterations = true;
    int numAlterations = 1;
    // In semitones, 0 (unison) to 12 (octave).
    int maxInterval = defaultMaxInterval;
};

#endif // TOPICS_MELODY_VMELCOMLEVEL_H
