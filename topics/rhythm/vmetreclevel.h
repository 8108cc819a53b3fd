#ifndef TOPICS_RHYTHM_VMETRECLEVEL_H
#define TOPICS_RHYTHM_VMETRECLEVEL_H

#include "data/levels/levelrhythm.h"
#include "data/topics/topiclevel.h"

// The settings of one metre-recognition level (level table V_METREC): the
// time signatures the student tells apart, each with its own rhythm
// options, all kept in the rhythm part's detail tables. The level row
// holds only three constant columns.
class TVMetRecLevel : public TTopicLevel
{
    Q_OBJECT

public:
    // A question offers the level's time signatures as its answers.
    static constexpr int minimumTimeSigs = 2;
    static constexpr int minimumNoteValues = 1;

    TVMetRecLevel() = default;

    QString check() override;
    // PLAY_PERCUSSIVE and PLAY_MELODIC false and DIFFICULTY 0 whatever the
    // row held: the rhythm part's own columns decide how questions play.
    void bindColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    TLevelRhythm rhythm;
};

#endif // TOPICS_RHYTHM_VMETRECLEVEL_H
