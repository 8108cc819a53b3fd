#ifndef TOPICS_MELODY_VMELDICLEVEL_H
#define TOPICS_MELODY_VMELDICLEVEL_H

#include "data/levels/levelmelodyrhythm.h"
#include "data/topics/topiclevel.h"

class TMel_Melody;

// The settings of one melodic-dictation level (level table V_MELDIC):
// everything lives in the melody part, its columns and its detail tables
// (L_MELODY_TONALITY, L_MELODY_SCADEG, L_MELODY_NOTESET): clefs, key
// signatures, time signatures, bars, rhythm, tempos, the first note shown,
// student playback and what is played before the melody. The part reads
// and binds its columns with the level's topic number.
class TVMelDicLevel : public TTopicLevel
{
    Q_OBJECT

public:
    TVMelDicLevel() = default;

    QString check() override;
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // Sets the generator up for one melody of the level.
    void setupMelody(TMel_Melody &melody) const;

    TLevelMelodyRhythm melodyRhythm;
};

#endif // TOPICS_MELODY_VMELDICLEVEL_H
