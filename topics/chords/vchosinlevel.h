#ifndef TOPICS_CHORDS_VCHOSINLEVEL_H
#define TOPICS_CHORDS_VCHOSINLEVEL_H

#include "data/levels/levelcontrollers.h"
#include "data/topics/topiclevel.h"
#include "theory/catalogues/chordlist.h"
#include "theory/key.h"

#include <QList>

// The settings of one chord-singing level (level tables V_CHOSIN and
// V_JAZCHOSIN): the chords to sing, each with its selected contexts
// (L_CHORD, L_CHORD_CONTEXT), whether they are sung upward, downward or
// either way, whether they sit in one of the level's keys (L_KEY) or start
// on a note of the range, and the on-screen instruments that help
// (L_CONTROLLER).
class TVChoSinLevel : public TTopicLevel
{
    Q_OBJECT

public:
    TVChoSinLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The columns, then the singing directions.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;
    // The chords, the controllers and, only in keys mode, the keys.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // Gives the start-note range the span of the widest chord and the
    // directions the chords are sung in.
    void updateRangeSpan();

    TChordList chords;
    TLevelControllers controllers;
    QList<TKey> keys;
    bool startKeys = false;
};

#endif // TOPICS_CHORDS_VCHOSINLEVEL_H
