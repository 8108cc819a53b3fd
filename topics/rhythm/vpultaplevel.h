#ifndef TOPICS_RHYTHM_VPULTAPLEVEL_H
#define TOPICS_RHYTHM_VPULTAPLEVEL_H

#include "data/levels/levelrhythm.h"
#include "data/topics/topiclevel.h"

// The settings of one pulse-tapping level (level table V_PULTAP): the bar by
// whose start the student must be tapping, whether the form gives feedback
// on every tap and shows the time signature, and the rhythm part with the
// time signatures, note values, tempos and tapping accuracy of the extracts.
class TVPulTapLevel : public TTopicLevel
{
    Q_OBJECT

public:
    static constexpr int firstStartByBar = 2;
    static constexpr int lastStartByBar = 6;
    static constexpr int defaultStartByBar = 5;
    // Every extract is this many bars long.
    static constexpr int extractBars = 8;

    TVPulTapLevel() = default;

    // The rhythm part's check: at least one time signature, and one note
    // value for each.
    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // A start-by bar of 1 or less reads as the first allowed one.
    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    int startByBar = defaultStartByBar;
    bool giveFeedback = true;
    bool displayTimeSig = true;
    TLevelRhythm rhythm;
};

#endif // TOPICS_RHYTHM_VPULTAPLEVEL_H
