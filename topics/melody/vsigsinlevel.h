#ifndef TOPICS_MELODY_VSIGSINLEVEL_H
#define TOPICS_MELODY_VSIGSINLEVEL_H

#include "data/levels/levelcontrollers.h"
#include "data/levels/levelmelodyrhythm.h"
#include "data/topics/topiclevel.h"

class TRhythmGenerator;

// The settings of one sight-singing level (level table V_SIGSIN): how many
// notes the melody has, whether a note sung in another octave counts and
// whether each note is judged as it is sung, the melody part's clefs (with
// the clef of the singer's voice), key signatures, melody tonalities and
// what is played before the melody, and the solfege controller flag, which
// shows the syllables under the notes (L_CONTROLLER). The melody is always
// whole notes in 4/4: the part's time signatures, bars and rhythm levels
// are kept but not used, and no tempo columns are stored.
class TVSigSinLevel : public TTopicLevel
{
    Q_OBJECT

public:
    static constexpr int minPitches = 3;
    static constexpr int maxPitches = 16;

    // Of the sight-singing topic from the start, so that the melody part
    // reads and writes the row as this topic keeps it, and offering the
    // voice clef.
    TVSigSinLevel();

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The column table, the melody part's columns, then the column this
    // topic no longer uses, as off.
    void bindColumns(TSqlQuery &query) override;
    // Reads the columns bound, and always selects 4/4.
    void readColumns(TSqlQuery &query) override;
    // The melody tonalities, then (when they were read) the controllers.
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override;

    // A rhythm of half notes in 4/4 over enough bars for the notes.
    void setupRhythm(TRhythmGenerator &generator) const;

    TLevelControllers controllers;
    bool differentOctaveOk = false;
    bool giveFeedback = false;
    TLevelMelodyRhythm melodyRhythm;
    int numPitches = minPitches;
};

#endif // TOPICS_MELODY_VSIGSINLEVEL_H
