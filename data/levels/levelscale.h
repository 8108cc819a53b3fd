#ifndef DATA_LEVELS_LEVELSCALE_H
#define DATA_LEVELS_LEVELSCALE_H

#include "theory/catalogues/scalelist.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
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
// The melodic minor (TScale::MelodicMinorNumber) is never asked descending:
// descending, it is the natural minor.
class TLevelScale
{
    Q_DECLARE_TR_FUNCTIONS(TLevelScale)

public:
    enum Direction { Ascending = 0, Descending = 1, AscendingDescending = 2 };

    TLevelScale() = default;

    // Empty when at least one direction is chosen.
    QString check() const;
    void readColumns(const TSqlQuery &query);
    void bindColumns(TSqlQuery &query) const;
    // The catalogue's scales of the level's rows; numbers it lacks are
    // dropped. Fails when the batch lacks the table.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum);
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database, int levelDefNum) const;

    // One of the chosen directions, each as likely; Ascending when none is
    // chosen.
    int randomDirection() const;
    // The pairs of a listed scale and a chosen direction it may be played
    // in, in list order (ascending then descending only when
    // upDownAllowed); with maxNotes above 0 only those whose notes, played
    // in that direction, number no more than maxNotes.
    QList<QPair<TScale *, int>> scaleDirections(bool upDownAllowed, int maxNotes = 0) const;
    // One of those pairs, each as likely; null, leaving direction, when
    // there is none.
    TScale *randomScaleAndDirection(int &direction, bool upDownAllowed, int maxNotes = 0) const;
    // Up to drawCount scales drawn at random out of the level's (a draw of
    // the melodic minor descending, or of include, adds nothing), then
    // include, sorted by name in out, which borrows them. The index of
    // include; without one the index of a random scale, -1 when out is
    // empty.
    int chooseScales(TScaleList &out, int direction, int drawCount, TScale *include) const;
    // The question span (an octave, none without a scale) and the
    // directions that the start-note checks need.
    void setRangeSpan(TStartNoteRange &range) const;

    bool up = true;
    bool down = false;
    bool upDown = false;
    TScaleList scales{false};
};

#endif // DATA_LEVELS_LEVELSCALE_H
