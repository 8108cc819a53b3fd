#ifndef TOPICS_INTERVALS_VINTIMILEVEL_H
#define TOPICS_INTERVALS_VINTIMILEVEL_H

#include "data/levels/levelintervalgroup.h"
#include "data/topics/topiclevel.h"

// The settings of one interval-imitation level (level table V_INTIMI): the
// intervals it plays and in which form (ascending, descending or both notes
// together), the order in which a harmonic interval may be sung back,
// whether the interval's name is shown while the student sings, and
// whether the first note is a natural one.
class TVIntImiLevel : public TTopicLevel
{
    Q_OBJECT

public:
    TVIntImiLevel();

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // Stores in the range part the span and the directions the selected
    // intervals need around the starting note.
    void spanRequirements();
    // True when a question of the group is played and sung from its higher
    // note down; both harmonic orders allowed, chance decides.
    bool directionForGroup(int group) const;

    // The twelve simple intervals, each ascending, descending or harmonic.
    TLevelIntervalGroup intervals;
    // A harmonic interval may be sung from the lower note up.
    bool intUp = true;
    // A harmonic interval may be sung from the higher note down.
    bool intDown = false;
    // The interval's name is shown during the question.
    bool displayName = false;
    // A random first note is a natural one, so that no interval from it
    // needs a double sharp or flat (TLevelStartNoteRange::startingPitch).
    bool startNoteNatural = false;
};

#endif // TOPICS_INTERVALS_VINTIMILEVEL_H
