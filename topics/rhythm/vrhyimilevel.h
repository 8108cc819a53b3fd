#ifndef TOPICS_RHYTHM_VRHYIMILEVEL_H
#define TOPICS_RHYTHM_VRHYIMILEVEL_H

#include "data/levels/levelrhythm.h"
#include "data/topics/topiclevel.h"

// The settings of one rhythm-imitation level (level table V_RHYIMI): the
// row holds only the common columns; every setting, the tapping accuracy
// included, lives in the rhythm part's three tables, one entry per time
// signature the questions may use.
class TVRhyImiLevel : public TTopicLevel
{
    Q_OBJECT

public:
    // At least one time signature, each with at least one note value, rest
    // or tuplet.
    static constexpr int minTimeSigs = 1;
    static constexpr int minNotes = 1;

    TVRhyImiLevel() = default;

    QString check() override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    TLevelRhythm rhythm;
};

#endif // TOPICS_RHYTHM_VRHYIMILEVEL_H
