#ifndef TOPICS_MELODY_VCOUSINLEVEL_H
#define TOPICS_MELODY_VCOUSINLEVEL_H

#include "data/topics/topiclevel.h"

// The settings of one two-part singing level (level table V_COUSIN): which
// line of the progression may be asked for, the top or the bottom, how
// many chords the student sings, and the note range (the singer's voice or
// a custom range) from which the voices of the progression are drawn. No
// detail tables.
class TVCouSinLevel : public TTopicLevel
{
    Q_OBJECT

public:
    enum Line { TopLine = 0, BottomLine = 1, LineCount = 2 };

    static constexpr int minChords = 3;
    static constexpr int maxChords = 8;
    // The count a new level keeps until one of minChords..maxChords is
    // stored: it fails its check.
    static constexpr int newLevelChords = 2;
    // The span the range is measured against: an octave upward.
    static constexpr int rangeSpan = 12;

    TVCouSinLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The two line flags, then the column table.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;

    // The range's span an octave, upward only: what the range check and
    // the range dialog measure it against.
    void setRangeSpan();

    // A new level asks for either line.
    bool questionTypes[LineCount] = {true, true};
    int chordCount = newLevelChords;
};

#endif // TOPICS_MELODY_VCOUSINLEVEL_H
