#ifndef TOPICS_PITCH_VPITIMILEVEL_H
#define TOPICS_PITCH_VPITIMILEVEL_H

#include "data/levels/levelnotes.h"
#include "data/topics/topiclevel.h"

// The settings of one pitch-imitation level (level table V_PITIMI): the
// pitch classes the played note may have (NOTE_C .. NOTE_B), whether the
// form names the note and shows it on a staff, whether a reply in another
// octave counts, whether the note stays inside the student's voice range
// (else the range is widened by an octave each way) and the General MIDI
// program that plays it, 0 for the syllabus's. A new level allows no note.
// The level has no range columns and no detail tables.
class TVPitImiLevel : public TTopicLevel
{
    Q_OBJECT

public:
    TVPitImiLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The columns of the table, then the twelve note flags.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;

    TLevelNotes notes;
    bool displayNote = false;
    bool octaves = false;
    bool displayStaff = false;
    bool vocalRange = false;
    int instrument = 0;
};

#endif // TOPICS_PITCH_VPITIMILEVEL_H
