#ifndef TOPICS_INTERVALS_VINTCOMLEVEL_H
#define TOPICS_INTERVALS_VINTCOMLEVEL_H

#include "data/levels/levelintervalgroup.h"
#include "data/topics/topiclevel.h"

// A level of interval comparison: which intervals may be asked in which
// groups (ascending, descending, harmonic), whether the two intervals of a
// question start on the same note or on notes at most a given distance
// apart, whether the first starts on a natural note, and whether the
// second may go the other way. Its columns live in
// V_INTCOM, its intervals in L_INTERVAL.
class TVIntComLevel : public TTopicLevel
{
    Q_OBJECT

public:
    // The largest distance the two starting notes may be apart: an octave.
    static constexpr int maxStartNoteInterval = 12;

    TVIntComLevel();

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // The twelve intervals of the octave in the three groups.
    TLevelIntervalGroup intervals;
    bool STARTNOTE_SAME = true;
    // Semitones, 1 to 12; 0 while none is chosen.
    int STARTNOTE_INTERVAL = 0;
    bool EITHERUPDOWN = false;
    // The first starting note is drawn from the natural notes alone, so
    // that no interval of the octave needs a double sharp or flat.
    bool STARTNOTE_NATURAL = false;
};

#endif // TOPICS_INTERVALS_VINTCOMLEVEL_H
