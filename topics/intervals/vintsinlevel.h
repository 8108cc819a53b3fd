#ifndef TOPICS_INTERVALS_VINTSINLEVEL_H
#define TOPICS_INTERVALS_VINTSINLEVEL_H

#include "data/levels/levelcontrollers.h"
#include "data/levels/levelintervalgroup.h"
#include "data/topics/topiclevel.h"

// A level of interval singing: the intervals the student sings above
// (group 1) or below (group 2) the given note, the on-screen instruments
// that show both notes as a help, the common note range, and whether the
// given note is a natural one. The row of V_INTSIN holds the range columns
// and STARTNOTE_NATURAL; L_INTERVAL and L_CONTROLLER the rest.
class TVIntSinLevel : public TTopicLevel
{
    Q_OBJECT

public:
    TVIntSinLevel();

    // Empty when valid: something is selected and, in a custom range, the
    // largest interval fits the range or the fixed starting note.
    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The interval rows, then the controllers; false at the first failure.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // Stores in the range part the span and directions the selection needs,
    // so that the range checks see it.
    void spanRequirements();

    TLevelControllers controllers;
    TLevelIntervalGroup intervals;
    // A random given note is a natural one, so that no interval sung from
    // it needs a double sharp or flat (TLevelStartNoteRange::startingPitch).
    bool startNoteNatural = false;
};

#endif // TOPICS_INTERVALS_VINTSINLEVEL_H
