#ifndef DATA_TOPICS_DRILLOPTIONS_H
#define DATA_TOPICS_DRILLOPTIONS_H

#include "data/db/dbtransactionparticipant.h"
#include "theory/catalogues/solfegesyllables.h"
#include "theory/groupingpair.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>

class TDrillChordSymbolColumns;
class TDrillGroupingColumns;
class TDrillOptionsColumns;
class TDrillSolfegeColumns;
class TSqlQuery;
class TTaskResult;

// How the drills of a syllabus name and play things: rhythm terminology,
// solfege syllables, the instrument, drum and metronome sounds, cadence
// terminology, allowed chord symbols and the beat groupings of each time
// signature. Stored in one G_DRILL_OPTIONS row and three detail tables.
//
// A write inside a transaction guard keeps its flags, and a number it took,
// only when the guard commits: after a rollback the flags are set again and
// a number taken by that write returns to 0, so the next write allocates a
// row again instead of updating one that does not exist.
class TDrillOptions : public TDbTransactionParticipant
{
    Q_DECLARE_TR_FUNCTIONS(TDrillOptions)

public:
    // Percussion keys and instrument of new options (General MIDI).
    static const int DefaultInstrument = 1;
    static const int DefaultDrum = 38;
    static const int DefaultTap = 39;
    static const int DefaultTapLeft = 56;
    static const int DefaultTapRight = 39;
    static const int DefaultMetronomeStart = 76;
    static const int DefaultMetronomeBeat = 77;
    // Codes 0 to 34 name time signatures; 35 is none.
    static const int TimeSigCodeCount = 35;

    TDrillOptions() = default;
    TDrillOptions(const TDrillOptions &other) = default;
    TDrillOptions &operator=(const TDrillOptions &other) = default;
    ~TDrillOptions() override;

    bool rhythmUS() const { return rhythmUs; }
    bool pickRhythmUS() const;
    // The General MIDI program a question plays on: a random one when the
    // options ask for it, else the chosen instrument.
    int questionInstrument() const;
    int randomGroupingNum(int timeSigCode) const;
    TGroupingPair timeSigGrouping(int timeSigCode) const;
    // One grouping number drawn for every time-signature code, by code.
    QList<int> pickGroupings() const;
    // The groupings of the time signature's pick; empty texts when the
    // picks hold none for it.
    static TGroupingPair groupingOfPicked(int timeSigCode, const QList<int> &picks);

    bool isDirty() const;
    // The query is bound to the database; the caller owns the transaction.
    bool write(TTaskResult &result, TSqlQuery &query);
    static bool newDrillOptionsNum(TTaskResult &result, TSqlQuery &query, int &number);

    // The option columns of the current row; the caller sets the number.
    void readRow(const TSqlQuery &query, const TDrillOptionsColumns &columns);
    void readSolfegeRow(const TSqlQuery &query, const TDrillSolfegeColumns &columns);
    void readChordSymbolRow(const TSqlQuery &query, const TDrillChordSymbolColumns &columns);
    void readGroupingRow(const TSqlQuery &query, const TDrillGroupingColumns &columns);

    bool readForUser(TTaskResult &result, TSqlQuery &query, int userNum);

    // 0 until the row exists; an owner of none stores NULL.
    int number = 0;
    bool rhythmUs = true;
    bool rhythmUk = false;
    TSolfegeSyllables syllables;
    int instrument = DefaultInstrument;
    bool randomInstrument = false;
    int drum = DefaultDrum;
    int tap = DefaultTap;
    int tapLeft = DefaultTapLeft;
    int tapRight = DefaultTapRight;
    int metronomeStart = DefaultMetronomeStart;
    int metronomeBeat = DefaultMetronomeBeat;
    int cadenceTerminology = 0;
    QMap<int, bool> chordSymbolsEnabled;
    QMap<int, QList<int>> timeSigGroupings;
    bool rowModified = false;
    bool solfegeModified = false;
    bool chordSymbolsModified = false;
    bool groupingsModified = false;

protected:
    void transactionEnded(bool committed) override;

private:
    bool writeRow(TTaskResult &result, TSqlQuery &query) const;
    bool writeSolfege(TTaskResult &result, TSqlQuery &query) const;
    bool writeChordSymbols(TTaskResult &result, TSqlQuery &query) const;
    bool writeGroupings(TTaskResult &result, TSqlQuery &query) const;
    bool readDetails(TTaskResult &result, TSqlQuery &query);

    // What a write waiting for its commit changed; a copy waits for none.
    struct PendingWrite
    {
        PendingWrite() = default;
        PendingWrite(const PendingWrite &) {}
        PendingWrite &operator=(const PendingWrite &) { return *this; }

        bool row = false;
        bool solfege = false;
        bool chordSymbols = false;
        bool groupings = false;
        bool numberTaken = false;
    };
    PendingWrite m_pending;
};

#endif // DATA_TOPICS_DRILLOPTIONS_H
