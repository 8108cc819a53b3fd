#ifndef TOPICS_INTERVALS_VINTRECLEVEL_H
#define TOPICS_INTERVALS_VINTRECLEVEL_H

#include "data/levels/levelcontrollers.h"
#include "data/levels/levelintervalgroup.h"
#include "data/topics/topiclevel.h"

// The settings of one interval-recognition level (level table V_INTREC):
// the intervals asked in their groups (L_INTERVAL), the answer controllers
// (L_CONTROLLER), whether the interval sounds alone or opens or closes a
// short melody, and a random or fixed starting note. The note range is
// always C4 to C6; the level stores none.
class TVIntRecLevel : public TTopicLevel
{
    Q_OBJECT

public:
    // Where a melody question puts the interval.
    enum MelodyEnd { MelodyStart = 1, MelodyFinish = 2 };

    TVIntRecLevel();

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The columns, then the range set again around the selection.
    void readColumns(TSqlQuery &query) override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // The 25 intervals of 0 to 24 semitones, one spelling each.
    static QList<TIntervalNameClass::Type> offeredIntervals();
    // Wider than an octave.
    static bool isCompound(TIntervalNameClass::Type interval);

    bool hasCompoundInterval() const;
    // The widest selected interval in semitones, 0 for none.
    int span() const;
    // Copies the span and the directions of the selection into the
    // start-note part, whose range is set to C4..C6 again.
    void applySelectionToStartNote();
    // MelodyStart or MelodyFinish for the next melody question.
    int chooseMelodyEnd() const;

    TLevelControllers controllers;
    TLevelIntervalGroup intervals;
    bool melody = false;
    bool melodyStart = false;
    bool melodyEnd = false;
};

#endif // TOPICS_INTERVALS_VINTRECLEVEL_H
