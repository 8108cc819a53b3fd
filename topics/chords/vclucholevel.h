#ifndef TOPICS_CHORDS_VCLUCHOLEVEL_H
#define TOPICS_CHORDS_VCLUCHOLEVEL_H

#include "data/topics/topiclevel.h"

// The settings of one cluster-chord level (level table V_CLUCHO): how many
// chords the student writes after the starting note.
class TVCluChoLevel : public TTopicLevel
{
    Q_OBJECT

public:
    // The chords a question can hold; the fourth moves two notes of the
    // third by an octave.
    static constexpr int minimumChords = 1;
    static constexpr int maximumChords = 4;
    static constexpr int defaultChords = 3;

    TVCluChoLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The columns, then FIRST_NOTE_GONE, always false.
    void bindColumns(TSqlQuery &query) override;
    void setDefaults(TRegisteredTopic *topic) override;

    int chordCount = defaultChords;
};

#endif // TOPICS_CHORDS_VCLUCHOLEVEL_H
