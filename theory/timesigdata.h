#ifndef THEORY_TIMESIGDATA_H
#define THEORY_TIMESIGDATA_H

#include "core/base/inttextlist.h"
#include "core/base/singleton.h"
#include "theory/temporange.h"
#include "theory/timesig.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

class TTaskResult;

// A meter type (one row of c_meter_type).
class TMeterItem
{
public:
    void translate();

    int meterTypeNum = 0;
    QString name;
    QString untranslatedName;
};

// One way of grouping the beats of a time signature, with its beaming and
// the strength of every beat (one row of c_time_sig_grouping).
class TTimeSigGrouping
{
public:
    int groupingNum = -1;
    bool isDefault = false;
    bool allThrees = false;
    // Beam groups: quavers in x/2 and x/4, beat units otherwise.
    QString beaming;
    // Beat groups, such as "2,2".
    QString grouping;
    // One digit per beat, 1 the strongest.
    QString beatStrengthsText;
    QList<int> groupTicks;
    // One value per beat, 5 the strongest.
    QVector<int> beatStrengths;
};

// One time signature with its tick arithmetic (1024 ticks to a whole note),
// its pulse and its groupings, the default grouping first.
class TTimeSigItem
{
    Q_DECLARE_TR_FUNCTIONS(TTimeSigItem)

public:
    void computeDerived();

    QString defaultBeaming() const;
    QString defaultGrouping() const;
    QStringList groupingTexts() const;
    TIntTextList groupingChoices(bool markDefault) const;

    // Empty or "S" stands for the default grouping; -1 when not found.
    int indexOfGrouping(const QString &grouping) const;
    // The beat lengths in ticks of a grouping of this item, or of any
    // grouping text that fits the bar.
    bool groupingLengths(const QString &grouping, QList<int> &out) const;
    // A note of ticks fills one of the lengths, or, in a compound meter,
    // two thirds of one.
    bool acceptsLength(int ticks, const QList<int> &lengths) const;
    bool fitsGrouping(int ticks, const QList<int> &groupTicks) const;
    bool anyGroupingHolds(int ticks) const;
    bool setGrouping(TTimeSigGrouping &record, const QString &grouping) const;

    int defaultGroupingIndex() const;
    int defaultGroupingNum() const;
    int indexOfGroupingNum(int groupingNum) const;
    bool isAllThreesAt(int index) const;
    int beatStrengthAt(int groupingIndex, int beat) const;

    int code = TTimeSigClass::tsNone;
    int beats = 0;
    int beatType = 0;
    int timeSigNum = 0;
    int meterTypeNum = 0;
    QList<TTimeSigGrouping> groupings;
    int beamUnitsPerBar = 0;
    int beamUnitsPerBeat = 1;
    bool irregular = false;
    bool compound = false;
    QString text;
    int pulseCount = 0;
    int pulseDuration = 0;
    bool compoundPulse = false;
    int barTicks = 0;
    int beatTicks = 0;
    int pulseTicks = 0;
};

// The process-wide catalogue of time signatures, meters and tempo ranges,
// filled from the reference tables at start-up. Until then, and for every
// code or number it lacks, it answers with built-in defaults: 4/4, the
// meter "Simple Quadruple" and the tempo range Moderato 86-97.
class TTimeSigData
{
    Q_DECLARE_TR_FUNCTIONS(TTimeSigData)

public:
    // Reads the tables aside and then replaces the catalogue, so a fault in
    // them keeps the catalogue it had; the tonalities are read last, and
    // their result is the load's. The loading, which reads the database,
    // lives in theory/catalogues/.
    static bool load(TTaskResult &result, const QSqlDatabase &database);
    static void retranslate();

    static const TTimeSigItem &timeSigItem(int code);
    static QString timeSigText(int code);
    static int timeSigOfNum(int timeSigNum);
    static int timeSigFromBeats(int beats, int beatType);
    static QString meterName(int code);
    // 5 on the downbeat down to 1; 0 between beats and outside the bar.
    static int beatStrength(int code, int tickInBar);
    static TIntTextList timeSigChoices();
    static TIntTextList timeSigChoicesWithMixed();

    static const QList<TTempoRange> &tempoRanges();
    static const TTempoRange &builtInTempoRange();
    static int tempoRangeOf(int bpm);
    static QString tempoRangeName(int tempoRangeNum);
    static TIntTextList tempoRangeChoices();
    static TIntTextList tempoRangeChoicesWithBpm();
    // The tempo for a time signature and its shortest note value.
    static bool defaultTempo(int code, int shortestDuration, int &tempo, int &notesPerMinute);
    // The tempo range a level starts from for a time signature and its
    // shortest note value: both ends at the default tempo. False, leaving
    // from and to, when there is no default tempo.
    static bool defaultTempoRange(int code, int shortestDuration, int &from, int &to);

private:
    struct Catalogue
    {
        QHash<int, TMeterItem> meters;
        QList<TTempoRange> tempoRanges;
        QHash<int, TTimeSigItem> items;
        QHash<int, int> codeOfNum;
    };

    friend class TSingleton<TTimeSigData>;
    TTimeSigData();
    static TTimeSigData *instance();
    static bool readMeters(TTaskResult &result, const QSqlDatabase &database, Catalogue &into);
    static bool readTimeSigs(TTaskResult &result, const QSqlDatabase &database, Catalogue &into);
    static bool readGroupings(TTaskResult &result, const QSqlDatabase &database,
                              Catalogue &into);
    static bool readTempoRanges(TTaskResult &result, const QSqlDatabase &database,
                                Catalogue &into);
    static void addMixedItem(Catalogue &into);

    TMeterItem m_builtInMeter;
    TTempoRange m_builtInTempoRange;
    TTimeSigItem m_builtInItem;
    Catalogue m_catalogue;
};

// Time signatures by smaller beat type first, then fewer beats.
bool timeSigLessThan(const TTimeSigItem &a, const TTimeSigItem &b);

#endif // THEORY_TIMESIGDATA_H
