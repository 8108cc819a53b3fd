// Loading the time-signature catalogue from the reference tables.

#include "theory/timesigdata.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "theory/grouping.h"
#include "theory/tonalitydata.h"

#include <QSqlRecord>

#include <algorithm>

namespace {

// Columns are found by name; a column the table lacks reads as 0 or empty.
class ColumnIndexes
{
public:
    // Must be built after the statement has run, since the record describes the columns of its
    // result.
    explicit ColumnIndexes(const TSqlQuery &query) : m_record(query.record()) {}
    int operator()(const char *name) const { return m_record.indexOf(QLatin1String(name)); }

private:
    QSqlRecord m_record;
};

// Accepts one digit from 1 to 5 for each beat. For three beats "153" passes, while "15" is too
// short and "163" has a digit out of range. The range matters to readGroupings, which subtracts
// each digit from 6.
bool isValidStrengths(const QString &text, int beats)
{
    return text.size() == beats
           && std::all_of(text.cbegin(), text.cend(), [](QChar digit) {
                  return digit >= QLatin1Char('1') && digit <= QLatin1Char('5');
              });
}

} // namespace

bool TTimeSigData::load(TTaskResult &result, const QSqlDatabase &database)
{
    // Everything is read aside and only then replaces what the catalogue
    // holds, so a failed load leaves the previous catalogue whole.
    Catalogue loaded;
    // The order counts: readGroupings finds its time signatures through the items and codeOfNum
    // that readTimeSigs fills. The first failure stops the chain, with its error in result.
    if (!readMeters(result, database, loaded) || !readTimeSigs(result, database, loaded)
        || !readGroupings(result, database, loaded)
        || !readTempoRanges(result, database, loaded)) {
        return false;
    }
    // Added after the reads, so the test in readGroupings that every item has a grouping does not
    // apply to it.
    addMixedItem(loaded);
    // After the swap, loaded holds the previous catalogue, which is freed when the function
    // returns.
    std::swap(instance()->m_catalogue, loaded);
    retranslate();
    // The time signatures are in place by now, so a false from here concerns the tonalities alone.
    return TTonalityData::load(result, database);
}

bool TTimeSigData::readMeters(TTaskResult &result, const QSqlDatabase &database, Catalogue &into)
{
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("select * FROM c_meter_type mt ORDER BY mt.meter_type_num")))
        return false;
    const ColumnIndexes column(query);
    const int numberColumn = column("METER_TYPE_NUM");
    const int nameColumn = column("METER_TYPE_NAME");
    while (query.next()) {
        TMeterItem meter;
        meter.meterTypeNum = query.valueIntAt(numberColumn);
        meter.name = query.valueStringAt(nameColumn);
        // The stored name is kept beside the shown one, so a translation has its source text at
        // hand.
        meter.untranslatedName = meter.name;
        into.meters.insert(meter.meterTypeNum, meter);
    }
    return true;
}

bool TTimeSigData::readTimeSigs(TTaskResult &result, const QSqlDatabase &database,
                                Catalogue &into)
{
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("select * FROM c_time_sig ts ORDER BY ts.code_time_sig_num")))
        return false;
    const ColumnIndexes column(query);
    const int numberColumn = column("TIME_SIG_NUM");
    const int beatsColumn = column("BEAT_COUNT");
    const int beatTypeColumn = column("BEAT_TYPE");
    const int meterColumn = column("METER_TYPE_NUM");
    const int codeColumn = column("CODE_TIME_SIG_NUM");
    while (query.next()) {
        TTimeSigItem item;
        item.timeSigNum = query.valueIntAt(numberColumn);
        item.beats = query.valueIntAt(beatsColumn);
        item.beatType = query.valueIntAt(beatTypeColumn);
        item.meterTypeNum = query.valueIntAt(meterColumn);
        item.code = query.valueIntAt(codeColumn);
        // Needs the fields set above. readGroupings later uses beamUnitsPerBar and
        // beamUnitsPerBeat, which no column read here supplies.
        item.computeDerived();
        into.items.insert(item.code, item);
        // Items are keyed by code, but the grouping rows name a time signature by its number; this
        // map leads from one to the other.
        into.codeOfNum.insert(item.timeSigNum, item.code);
    }
    return true;
}

bool TTimeSigData::readGroupings(TTaskResult &result, const QSqlDatabase &database,
                                 Catalogue &into)
{
    TSqlQuery query(database);
    // With the flag stored as 1 or 0, the descending order puts the default grouping first within
    // each time signature, and append keeps it there.
    if (!query.exec(result, QStringLiteral("select * FROM c_time_sig_grouping ts ORDER BY "
                                           "ts.time_sig_num, ts.default_grouping desc")))
        return false;
    const ColumnIndexes column(query);
    const int numberColumn = column("TIME_SIG_NUM");
    const int groupingNumColumn = column("GROUPING_NUM");
    const int groupingColumn = column("TIME_SIG_GROUPING");
    const int beamingColumn = column("TIME_SIG_BEAMING");
    const int strengthsColumn = column("BEAT_STRENGTHS");
    const int defaultColumn = column("DEFAULT_GROUPING");
    // The messages are only marked for translation where they are written and are translated here.
    // Number and text go into a single arg call, so a place marker inside the database text is not
    // replaced.
    const auto fail = [&result](const char *message, int timeSigNum, const QString &text) {
        return result.setError(tr(message).arg(QString::number(timeSigNum), text), 16,
                               QString());
    };
    while (query.next()) {
        const int timeSigNum = query.valueIntAt(numberColumn);
        const auto code = into.codeOfNum.constFind(timeSigNum);
        // A grouping for a time signature that was not loaded is skipped and is no error.
        if (code == into.codeOfNum.constEnd())
            continue;
        // A reference, so that the grouping appended at the end of the loop reaches the catalogue.
        // The key exists, as codeOfNum was filled together with items.
        TTimeSigItem &item = into.items[code.value()];

        TTimeSigGrouping grouping;
        grouping.groupingNum = query.valueIntAt(groupingNumColumn);
        grouping.isDefault = query.valueBoolAt(defaultColumn);
        const QString beatGroups = query.valueStringAt(groupingColumn);
        if (!item.setGrouping(grouping, beatGroups)) {
            return fail(QT_TR_NOOP("TimeSigData.readDB: Invalid beat grouping '%2' for db time "
                                   "sig num %1"),
                        timeSigNum, beatGroups);
        }

        const QString beaming = query.valueStringAt(beamingColumn);
        QList<int> beams;
        if (!beaming.isEmpty()) {
            // A beaming text counts in beam units, so it is parsed against the beam units of the
            // bar and not against its beats.
            if (!parseGrouping(beams, beaming, item.beamUnitsPerBar)) {
                return fail(QT_TR_NOOP("TimeSigData.readDB: Invalid beam grouping '%2' for db "
                                       "time sig num %1"),
                            timeSigNum, beaming);
            }
            grouping.beaming = beaming;
        } else {
            // Without a beaming of its own a grouping beams by its own groups.
            parseGrouping(beams, beatGroups, 0);
            // Turns beats into beam units: groups of 2 and 3 beats at two units a beat become 4
            // and 6.
            multiplyAll(beams, item.beamUnitsPerBeat);
            // Written back as text, so grouping.beaming is filled whether or not the row had a
            // beaming.
            grouping.beaming = groupingText(beams);
        }

        const QString strengths = query.valueStringAt(strengthsColumn);
        if (!isValidStrengths(strengths, item.beats)) {
            return fail(QT_TR_NOOP("TimeSigData.readDB: Invalid beat strengths '%2' for db time "
                                   "sig num %1"),
                        timeSigNum, strengths);
        }
        grouping.beatStrengthsText = strengths;
        // The stored scale runs the other way: digit 1 becomes strength 5 and digit 5 becomes 1,
        // so "153" gives 5, 1, 3. The test above keeps the results within 1 to 5.
        for (QChar digit : strengths)
            grouping.beatStrengths.append(6 - digit.digitValue());
        item.groupings.append(grouping);
    }

    // Sorted so that, when several time signatures lack a grouping, the one with the lowest code
    // is reported whatever order the container gives its keys in.
    QList<int> codes = into.items.keys();
    std::sort(codes.begin(), codes.end());
    for (int code : qAsConst(codes)) {
        const TTimeSigItem &item = into.items.value(code);
        if (item.groupings.isEmpty()) {
            return result.setError(tr("TimeSigData.readDB: No default grouping for db time sig "
                                      "num %1")
                                       .arg(item.timeSigNum),
                                   16, QString());
        }
    }
    return true;
}

bool TTimeSigData::readTempoRanges(TTaskResult &result, const QSqlDatabase &database,
                                   Catalogue &into)
{
    TSqlQuery query(database);
    // The range with the highest sequence comes first, and append keeps that order in the
    // catalogue.
    if (!query.exec(result, QStringLiteral("select * FROM c_tempo_range tr ORDER BY "
                                           "tr.tempo_range_sequence desc")))
        return false;
    const ColumnIndexes column(query);
    const int numberColumn = column("TEMPO_RANGE_NUM");
    const int nameColumn = column("TEMPO_RANGE_NAME");
    const int sequenceColumn = column("TEMPO_RANGE_SEQUENCE");
    const int fromColumn = column("TEMPO_RANGE_FROM");
    const int toColumn = column("TEMPO_RANGE_TO");
    while (query.next()) {
        TTempoRange range;
        range.tempoRangeNum = query.valueIntAt(numberColumn);
        range.name = query.valueStringAt(nameColumn);
        range.untranslatedName = range.name;
        range.sequence = query.valueIntAt(sequenceColumn);
        range.fromBpm = query.valueIntAt(fromColumn);
        range.toBpm = query.valueIntAt(toColumn);
        into.tempoRanges.append(range);
    }
    return true;
}
