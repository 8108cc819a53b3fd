#ifndef DATA_LEVELS_LEVELINTERVALGROUP_H
#define DATA_LEVELS_LEVELINTERVALGROUP_H

#include "data/levels/levelintervalitem.h"
#include "theory/interval.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QSqlDatabase;
class TStartNoteRange;
class TTaskResult;
class TTopicLevelBatch;

// The intervals an interval level asks, by group, in the detail table
// L_INTERVAL, with the intervals and groups the owning level offers at all
// and the random choices of the interval drills.
class TLevelIntervalGroup
{
    Q_DECLARE_TR_FUNCTIONS(TLevelIntervalGroup)

public:
    enum Group { NoGroup = 0, Ascending = 1, Descending = 2, Harmonic = 3 };

    TLevelIntervalGroup() = default;

    // Replaces the entries with the level's rows whose group and interval
    // are offered; fails when the batch lacks the table.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum);
    // Rewrites the level's rows in list order; stops at the first failure.
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database, int levelDefNum) const;

    int countInGroup(int group) const;
    int compoundCount() const;
    int distinctIntervalCount() const;
    int compoundCountInGroups(int groupA, int groupB) const;
    // Different intervals of either group; an interval whose enharmonic
    // partner is also there counts once.
    int distinctCountInGroups(int groupA, int groupB) const;
    // The widest entry in semitones; 0 for none.
    int maxSemitones() const;
    // The question span and directions the start-note check needs.
    void applyToRange(TStartNoteRange &range) const;

    // The default item when there is nothing to choose from.
    TLevelIntervalItem randomEntry() const;
    // An entry of another interval: harmonic after a harmonic one, else of
    // the same group when sameGroup is set.
    TLevelIntervalItem randomOtherEntry(const TLevelIntervalItem &previous, bool sameGroup) const;
    // A question of either group, not the unison, and at most maxAnswers
    // sorted answer choices (at least the question's own) among which no
    // two intervals sound alike.
    TLevelIntervalItem pickQuestion(int groupA, int groupB,
                                    QList<TIntervalNameClass::Type> &answers,
                                    int maxAnswers) const;

    // "Asc.", "Desc.", "Harmonic", ...; empty for an unknown group.
    static QString groupName(int group);

    QList<TIntervalNameClass::Type> offeredIntervals;
    QList<int> offeredGroups;
    QList<TLevelIntervalItem> entries;
};

// The order of answer choices: by value, with each tritone between the
// fourths and the fifths of its octave.
bool intervalLess(TIntervalNameClass::Type a, TIntervalNameClass::Type b);

#endif // DATA_LEVELS_LEVELINTERVALGROUP_H
