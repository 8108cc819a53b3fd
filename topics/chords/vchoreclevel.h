#ifndef TOPICS_CHORDS_VCHORECLEVEL_H
#define TOPICS_CHORDS_VCHORECLEVEL_H

#include "data/levels/levelcontrollers.h"
#include "data/topics/topiclevel.h"
#include "theory/catalogues/chordlist.h"
#include "theory/key.h"

#include <QList>

// The settings of one chord-recognition level (level tables V_CHOREC and
// V_JAZCHO): the chords asked, each with its selected contexts (L_CHORD,
// L_CHORD_CONTEXT), how they are played, whether they sit in one of the
// level's keys (L_KEY) or on a free or fixed starting note, and the answer
// controllers (L_CONTROLLER). Only the jazz topic reads the voicing flag.
class TVChoRecLevel : public TTopicLevel
{
    Q_OBJECT

public:
    // How the question chord is played.
    enum ChordStyle {
        BlockChord = 0,
        Arpeggio = 1,
        ArpeggioChord = 2,
        ChordArpeggio = 3,
        ChordArpeggioChord = 4,
        ArpeggioChordArpeggio = 5
    };

    // The jazz chord recognition topic, which names chords in jazz terms and
    // may play them from their voicings.
    static constexpr int jazzTopicNumber = 215;

    TVChoRecLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The columns, then the arpeggio directions.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;
    // The chords, the controllers and, only in keys mode, the keys; the
    // L_KEY rows of a level out of keys mode stay as they are.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // Gives the start-note range the span of the widest chord and the
    // directions the play style uses.
    void updateRangeSpan();
    // The direction of one question's arpeggio: only a plain arpeggio may
    // run downward.
    bool chooseArpeggioUp() const;

    int chordStyle = BlockChord;
    bool useVoiced = false;
    TChordList chords;
    TLevelControllers controllers;
    QList<TKey> keys;
    bool startKeys = false;
};

#endif // TOPICS_CHORDS_VCHORECLEVEL_H
