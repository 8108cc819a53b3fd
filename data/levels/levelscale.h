#ifndef DATA_LEVELS_LEVELSCALE_H
#define DATA_LEVELS_LEVELSCALE_H

#include "theory/catalogues/scalelist.h"

#include <QCoreApplication>
#include <QString>

class QSqlDatabase;
class TScale;
class TSqlQuery;
class TStartNoteRange;
class TTaskResult;
class TTopicLevelBatch;

// The scales a level asks, borrowed from the scale catalogue (detail table
// L_SCALE), and the directions they are played in (level columns SCALE_UP,
// SCALE_DOWN, SCALE_UP_DOWN), with the random choices of the scale drills.
// The melodic minor is never asked descending.
class TLevelScale
{
    Q_DECLARE_TR_FUNCTIONS(TLevelScale)

public:
    enum Direction { Ascending = 0, Descending = 1, AscendingDescending = 2 };

    // The scale never asked descending: descending, it is the natural minor.
    static constexpr int melodicMinorScale = 3;

    TLevelScale() = default;

    // Empty when at least one direction is chosen.
    QString check() const;
    void readColumns(const TSqlQuery &query);
    void bindColumns(TSqlQuery &query) const;
    // The catalogue's scales of the level's rows; numbers it lacks are
    // dropped. Fails when the batch lacks the table.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum);
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database, int levelDefNum) const;

    // One of the chosen directions; Ascending when none is chosen.
    int randomDirection() const;
    // A chosen scale with a direction it may be played in; null, leaving
    // direction, when there is none.
    TScale *randomScale(int &direction, bool allowUpDown) const;
    // Up to picks answer choices, sorted by name, in a list that borrows
    // them; with correct given it is among them and its index is returned,
    // else the index of a random choice. -1 when there is none.
    int answerChoices(TScaleList &out, int direction, int picks, TScale *correct) const;
    // The question span and directions the start-note check needs.
    void setRangeOptions(TStartNoteRange &range) const;

    bool ascending = true;
    bool descending = false;
    bool ascendingDescending = false;
    TScaleList scales{false};
};

#endif // DATA_LEVELS_LEVELSCALE_H
