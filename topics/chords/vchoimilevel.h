#ifndef TOPICS_CHORDS_VCHOIMILEVEL_H
#define TOPICS_CHORDS_VCHOIMILEVEL_H

#include "data/topics/topiclevel.h"
#include "theory/catalogues/chordlist.h"
#include "theory/key.h"

#include <QList>

// The settings of one chord-imitation level (level tables V_CHOIMI and
// V_JAZCHOIMI): the chords sung back, each with its selected contexts
// (L_CHORD, L_CHORD_CONTEXT), whether they are played as arpeggios upward
// or downward or as block chords and which way a block chord is sung
// (CHORD_UP, CHORD_DOWN), whether the chord's name is shown, and whether
// the chords sit in one of the level's keys (L_KEY) or start inside the
// level's range.
class TVChoImiLevel : public TTopicLevel
{
    Q_OBJECT

public:
    TVChoImiLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The columns, then the block-chord directions.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;
    // The chords and, only in keys mode, the keys; the L_KEY rows of a
    // level out of keys mode stay as they are.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // The style of one question: true for an arpeggio, false for a block
    // chord.
    bool chooseMelodic() const;
    // The singing direction of one question played in that style: true from
    // the bottom note up.
    bool chooseUp(bool melodic) const;
    // Gives the start-note range the span of the widest chord and the
    // directions the styles sing in.
    void updateRangeSpan();

    bool asMelodyUp = false;
    bool asMelodyDown = false;
    bool asChord = false;
    bool displayName = false;
    bool startKeys = false;
    // The chords; its directions are those of block chords.
    TChordList chords;
    QList<TKey> keys;
};

#endif // TOPICS_CHORDS_VCHOIMILEVEL_H
