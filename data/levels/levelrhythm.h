#ifndef DATA_LEVELS_LEVELRHYTHM_H
#define DATA_LEVELS_LEVELRHYTHM_H

#include "data/levels/levelrhythmtimesig.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QSqlDatabase;
class TTaskResult;
class TTopicLevelBatch;

// The rhythm content of a rhythm level: the chosen time signatures, each
// with its own options, kept in L_RHYTHM_TIME, L_RHYTHM_NOTE and
// L_RHYTHM_FRAGMENT, and the time signatures a teacher may choose from.
class TLevelRhythm
{
    Q_DECLARE_TR_FUNCTIONS(TLevelRhythm)

public:
    TLevelRhythm();

    // The first error, empty when valid.
    QString check(int minTimeSigs, int minNotes) const;
    // A random item; null when there is none.
    const TLevelRhythmTimeSig *randomTimeSig() const;
    // The first item with the time signature; -1 when none.
    int indexOfTimeSig(int code) const;
    void timeSigs(QList<int> &out) const;
    // Replaces the items from the three tables; rows of a time signature
    // without an item, and fragments the catalogue lacks, are dropped.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum);
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database, int levelDefNum) const;

    // The time signatures a teacher may choose from.
    QList<int> selectable;
    QList<TLevelRhythmTimeSig> items;
};

#endif // DATA_LEVELS_LEVELRHYTHM_H
