#ifndef DATA_LEVELS_LEVELRHYTHMTIMESIG_H
#define DATA_LEVELS_LEVELRHYTHMTIMESIG_H

#include "theory/duration.h"
#include "theory/timesig.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class TRhythmGenerator;
class TSqlQuery;
class TTaskResult;

// The rhythm settings a rhythm level keeps for one of its time signatures
// (a row of L_RHYTHM_TIME): the note values (L_RHYTHM_NOTE) and fragments
// (L_RHYTHM_FRAGMENT) rhythms may use, bar and tempo ranges, anacrusis and
// syncopation, percussive or melodic playing and the tapping accuracy. It
// sets up the rhythm generator for a question.
class TLevelRhythmTimeSig
{
    Q_DECLARE_TR_FUNCTIONS(TLevelRhythmTimeSig)

public:
    static constexpr int defaultBars = 2;
    static constexpr int minimumBars = 1;
    // The most bars the level editor offers; the check refuses more.
    static constexpr int maximumBars = 8;
    static constexpr int defaultTempo = 90;
    static constexpr int defaultAccuracy = 2;

    TLevelRhythmTimeSig() = default;

    // Reads the row, raises a maximum below its minimum to the minimum and
    // empties the three lists.
    void readColumns(const TSqlQuery &query);
    void bindColumns(TSqlQuery &query, int levelDefNum) const;
    bool writeNotes(TTaskResult &result, TSqlQuery &query, int levelDefNum) const;
    // The plain fragments first, then the tuplet ones.
    bool writeFragments(TTaskResult &result, TSqlQuery &query, int levelDefNum) const;

    // The first error, empty when valid; ends with generation trials, which
    // a bar range over maximumBars never reaches.
    QString check(int minNotes) const;
    // At least one bar, whatever the range.
    void setupRhythm(TRhythmGenerator &generator, bool includeRests) const;
    // Whether this question is played as melody; random when both ways are
    // chosen.
    bool isMelodic() const;
    int randomTempo() const;
    // The tapping tolerance in ticks (1024 to a whole note); 0 for an
    // unknown accuracy.
    int accuracyTicks(int value) const;
    // Both tempos become the time signature's default for the shortest
    // note value; false, changing nothing, when there is none.
    bool setDefaultTempo();

    TTimeSigClass::Type timeSig = TTimeSigClass::ts44;
    QList<TDuration> noteValues;
    bool anacrusis = false;
    bool syncopated = false;
    int barsMin = defaultBars;
    int barsMax = defaultBars;
    bool playPercussive = false;
    bool playMelodic = true;
    int tempoMin = defaultTempo;
    int tempoMax = defaultTempo;
    int accuracy = defaultAccuracy;
    bool useSpecificFragments = false;
    // RHYTHM_NUM of the rhythm fragments.
    QList<int> fragments;
    QList<int> tupletFragments;
};

#endif // DATA_LEVELS_LEVELRHYTHMTIMESIG_H
