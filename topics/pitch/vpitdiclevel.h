#ifndef TOPICS_PITCH_VPITDICLEVEL_H
#define TOPICS_PITCH_VPITDICLEVEL_H

#include "data/levels/levelcontrollers.h"
#include "data/levels/levelmelodyrhythm.h"
#include "data/topics/topiclevel.h"

class TMel_Melody;
class TRhythmGenerator;

// The settings of one pitch-dictation level (level table V_PITDIC): how
// many pitches a question has, whether they are written on the staff or
// named by scale degree, the answer controllers, and the melody part's
// clefs, key signatures, melody tonalities, what is played before the
// pitches and the display options. The rhythm is always a whole note per
// bar of 4/4: the part's time signatures, bars and rhythm levels are kept
// but not used, and no tempo columns are stored.
class TVPitDicLevel : public TTopicLevel
{
    Q_OBJECT

public:
    enum QuestionType { PlaceOnStaff = 0, ScaleDegree = 1, QuestionTypeCount = 2 };

    static constexpr int minPitches = 3;
    static constexpr int maxPitches = 16;

    // Of the pitch-dictation topic from the start, so that the melody part
    // reads and writes the row as this topic keeps it.
    TVPitDicLevel();

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The question types, the column table, the melody part's columns,
    // then the column this topic no longer uses, as off.
    void bindColumns(TSqlQuery &query) override;
    // Reads the columns bound, and always selects 4/4.
    void readColumns(TSqlQuery &query) override;
    // The melody tonalities, then (when they were read) the controllers.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // A rhythm of half notes in 4/4 over enough bars for the pitches.
    void setupRhythm(TRhythmGenerator &generator) const;
    // The melody material of one question: tonality, note set, largest
    // interval, key and clef drawn from the melody part.
    void setupMelody(TMel_Melody &melody) const;

    TLevelControllers controllers;
    TLevelMelodyRhythm melodyRhythm;
    int numPitches = minPitches;
    bool questionTypes[QuestionTypeCount] = {true, false};
};

#endif // TOPICS_PITCH_VPITDICLEVEL_H
