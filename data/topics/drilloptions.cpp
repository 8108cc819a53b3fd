/*
 * Loads, saves and draws from one set of drill options, kept in a main row and three detail tables
 * that share the options number. Reading goes from readForUser, which fetches the main row and its
 * number, to readDetails, which selects the detail rows by that number. Saving goes through write,
 * which takes a number when there is none and writes the parts whose modified flags are set. The
 * flags are cleared at once; if the write joined an open transaction, transactionEnded sets them
 * again after a rollback. The random picks leave the options unchanged.
 */
#include "data/topics/drilloptions.h"

#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/topics/drilloptionscolumns.h"
#include "theory/catalogues/gminstruments.h"
#include "theory/timesigdata.h"

#include <QSqlRecord>

namespace {

// The select texts in readForUser and readDetails spell these table names out again, so a renamed
// table has to be changed in both places.
const QString optionsTable = QStringLiteral("G_DRILL_OPTIONS");
const QString solfegeTable = QStringLiteral("G_DRILL_SOLFEGE");
const QString chordSymbolTable = QStringLiteral("G_DRILL_CHORD_SYMBOL");
const QString groupingTable = QStringLiteral("G_DRILL_TIME_SIG_GROUPING");

// Column names of the three syllable forms, in form order.
const char *const formColumns[TSolfegeSyllables::FormCount] = {"BASE", "SHARP", "FLAT"};

int intAt(const TSqlQuery &query, int position, int fallback)
{
    // The fallback covers only a column the query lacks (position -1); a column that is present is
    // read whatever it holds.
    return position < 0 ? fallback : query.valueIntAt(position);
}

bool boolAt(const TSqlQuery &query, int position, bool fallback)
{
    return position < 0 ? fallback : query.valueBoolAt(position);
}

} // namespace

TDrillOptions::~TDrillOptions() = default;

bool TDrillOptions::pickRhythmUS() const
{
    // With only one terminology on, the answer is fixed: US alone gives true, and US off gives
    // false. The random draw is reached only when both are on.
    if (!rhythmUs)
        return false;
    if (!rhythmUk)
        return true;
    return randomBool();
}

int TDrillOptions::questionInstrument() const
{
    // With randomInstrument set, each call draws again, so a caller that needs the same sound
    // twice has to keep the result.
    return randomInstrument ? randomGmInstrument() : instrument;
}

int TDrillOptions::randomGroupingNum(int timeSigCode) const
{
    // value() yields an empty list for a code without an entry and, unlike operator[], adds
    // nothing to the map; such a code gets grouping number 0.
    const QList<int> groupings = timeSigGroupings.value(timeSigCode);
    if (groupings.isEmpty())
        return 0;
    return groupings.at(randomInt(groupings.count()));
}

TGroupingPair TDrillOptions::timeSigGrouping(int timeSigCode) const
{
    return TGroupingPair(TTimeSigData::timeSigItem(timeSigCode), randomGroupingNum(timeSigCode));
}

QList<int> TDrillOptions::pickGroupings() const
{
    QList<int> choices;
    choices.reserve(TimeSigCodeCount);
    // Codes without groupings still add their 0. Skipping them would shift the later entries, and
    // groupingOfPicked finds a pick by using the code as the list index.
    for (int code = 0; code < TimeSigCodeCount; ++code)
        choices.append(randomGroupingNum(code));
    return choices;
}

TGroupingPair TDrillOptions::groupingOfPicked(int timeSigCode, const QList<int> &picks)
{
    // value() gives 0 for a code beyond the end of the list, the same number randomGroupingNum
    // gives for a time signature without groupings.
    return TGroupingPair(TTimeSigData::timeSigItem(timeSigCode), picks.value(timeSigCode));
}

bool TDrillOptions::isDirty() const
{
    // Options without a number count as dirty even when no flag is set, because nothing of them is
    // stored yet.
    return number <= 0 || rowModified || solfegeModified || chordSymbolsModified
        || groupingsModified;
}

bool TDrillOptions::newDrillOptionsNum(TTaskResult &result, TSqlQuery &query, int &number)
{
    if (!query.exec(result, QStringLiteral("select drill_options_num from PROC_NEW_DRILL_OPTIONS")))
        return false;
    if (!query.next()) {
        result.setError(tr("Unable to sql.next on PROC_NEW_DRILL_OPTIONS."),
                        TTaskResult::GeneralError, QString());
        return false;
    }
    number = query.valueIntAt(0);
    // Ends the select so that the same query object can go on to the statements of write.
    query.finish();
    return true;
}

bool TDrillOptions::write(TTaskResult &result, TSqlQuery &query)
{
    bool numberTaken = false;
    if (number <= 0) {
        int newNumber = 0;
        if (!newDrillOptionsNum(result, query, newNumber))
            return false;
        number = newNumber;
        numberTaken = true;
        // Nothing is stored under a new number yet, so every part has to be written, including
        // those left at their defaults.
        rowModified = solfegeModified = chordSymbolsModified = groupingsModified = true;
    }

    // A part whose flag is clear counts as done, and the first failure skips the parts after it.
    // Parts written before the failure are not undone here; that is left to the caller's
    // transaction.
    const bool ok = (!rowModified || writeRow(result, query))
        && (!solfegeModified || writeSolfege(result, query))
        && (!chordSymbolsModified || writeChordSymbols(result, query))
        && (!groupingsModified || writeGroupings(result, query));
    if (!ok) {
        // The flags stay set; a number this write took is not kept, since
        // the caller's transaction rolls its row back.
        if (numberTaken)
            number = 0;
        return false;
    }

    // Several writes can wait for the same commit, so their changes are merged with |= rather than
    // assigned. If the first write stored the row and the second only the groupings, a rollback
    // has to flag both again.
    if (joinOpenTransaction(query.database())) {
        m_pending.row |= rowModified;
        m_pending.solfege |= solfegeModified;
        m_pending.chordSymbols |= chordSymbolsModified;
        m_pending.groupings |= groupingsModified;
        m_pending.numberTaken |= numberTaken;
    }
    // Cleared before the commit, so that a second write in the same transaction doesn't repeat the
    // work.
    rowModified = solfegeModified = chordSymbolsModified = groupingsModified = false;
    return true;
}

void TDrillOptions::transactionEnded(bool committed)
{
    if (!committed) {
        // Merging with |= keeps the flags of changes made after the write, which a plain
        // assignment could clear.
        rowModified |= m_pending.row;
        solfegeModified |= m_pending.solfege;
        chordSymbolsModified |= m_pending.chordSymbols;
        groupingsModified |= m_pending.groupings;
        if (m_pending.numberTaken)
            number = 0;
    }
    m_pending = PendingWrite();
}

bool TDrillOptions::writeRow(TTaskResult &result, TSqlQuery &query) const
{
    // An update serves new options too, since write takes a number, and with it a row, before
    // coming here.
    if (!query.prepareUpdate(result, optionsTable))
        return false;
    query.bindInt(QStringLiteral(":DRILL_OPTIONS_NUM"), number);
    query.bindBool(QStringLiteral(":RHYTHM_US"), rhythmUs);
    query.bindBool(QStringLiteral(":RHYTHM_UK"), rhythmUk);
    query.bindInt(QStringLiteral(":SOLFEGE_DO_STYLE"), syllables.doStyle);
    query.bindInt(QStringLiteral(":INSTRUMENT_NUMBER"), instrument);
    query.bindBool(QStringLiteral(":RANDOM_INSTRUMENT"), randomInstrument);
    query.bindInt(QStringLiteral(":DRUM_NUMBER"), drum);
    query.bindInt(QStringLiteral(":DRUM_NUMBER_TAP"), tap);
    query.bindInt(QStringLiteral(":DRUM_NUMBER_TAP_LEFT"), tapLeft);
    query.bindInt(QStringLiteral(":DRUM_NUMBER_TAP_RIGHT"), tapRight);
    query.bindInt(QStringLiteral(":METRONOME_START"), metronomeStart);
    query.bindInt(QStringLiteral(":METRONOME_BEAT"), metronomeBeat);
    query.bindInt(QStringLiteral(":CADENCE_TERMINOLOGY"), cadenceTerminology);
    return query.exec(result);
}

bool TDrillOptions::writeSolfege(TTaskResult &result, TSqlQuery &query) const
{
    if (!query.prepareInsert(result, solfegeTable, true))
        return false;
    query.bindInt(QStringLiteral(":DRILL_OPTIONS_NUM"), number);
    // Stores one row per syllable set, with the set index as SYLLABLES_MOVABLE. The options number
    // is bound once before the loop and holds for each row.
    for (int set = 0; set < TSolfegeSyllables::SetCount; ++set) {
        query.bindInt(QStringLiteral(":SYLLABLES_MOVABLE"), set);
        // Placeholders join the form name and the degree counted from 1: form 1 and degree index 2
        // give ":SHARP3".
        for (int form = 0; form < TSolfegeSyllables::FormCount; ++form)
            for (int degree = 0; degree < TSolfegeSyllables::DegreeCount; ++degree)
                query.bindString(QLatin1Char(':') + QLatin1String(formColumns[form])
                                     + QString::number(degree + 1),
                                 syllables.syllables[set][degree][form]);
        if (!query.exec(result))
            return false;
    }
    return true;
}

bool TDrillOptions::writeChordSymbols(TTaskResult &result, TSqlQuery &query) const
{
    if (!query.prepareInsert(result, chordSymbolTable, true))
        return false;
    query.bindInt(QStringLiteral(":DRILL_OPTIONS_NUM"), number);
    // Disabled symbols get a row as well, with ENABLED false. A symbol that isn't in the map is
    // not touched.
    for (auto it = chordSymbolsEnabled.constBegin(); it != chordSymbolsEnabled.constEnd(); ++it) {
        query.bindBool(QStringLiteral(":ENABLED"), it.value());
        query.bindInt(QStringLiteral(":SYMBOL_NUM"), it.key());
        if (!query.exec(result))
            return false;
    }
    return true;
}

bool TDrillOptions::writeGroupings(TTaskResult &result, TSqlQuery &query) const
{
    // The old rows go first because a time signature may now have fewer groupings than before, and
    // inserting alone would leave the dropped ones in the table.
    if (!query.exec(result, QStringLiteral("DELETE FROM %1 where DRILL_OPTIONS_NUM = %2")
                                .arg(groupingTable)
                                .arg(number)))
        return false;
    if (!query.prepareInsert(result, groupingTable, true))
        return false;
    query.bindInt(QStringLiteral(":DRILL_OPTIONS_NUM"), number);
    for (auto it = timeSigGroupings.constBegin(); it != timeSigGroupings.constEnd(); ++it) {
        // The map is keyed by time-signature code while the table holds timeSigNum;
        // readGroupingRow converts back with timeSigOfNum.
        query.bindInt(QStringLiteral(":TIME_SIG_NUM"),
                      TTimeSigData::timeSigItem(it.key()).timeSigNum);
        // An empty list stores no row, so after reading the code has no entry at all;
        // randomGroupingNum returns 0 in both cases.
        for (int groupingNum : it.value()) {
            query.bindInt(QStringLiteral(":GROUPING_NUM"), groupingNum);
            if (!query.exec(result))
                return false;
        }
    }
    return true;
}

// Columns the query lacks give the defaults of new options instead of keeping the present values.
// The modified flags are not touched.
void TDrillOptions::readRow(const TSqlQuery &query, const TDrillOptionsColumns &columns)
{
    rhythmUs = boolAt(query, columns.RHYTHM_US, true);
    rhythmUk = boolAt(query, columns.RHYTHM_UK, false);
    // A syllabus always names rhythm values one way or the other.
    if (!rhythmUs && !rhythmUk)
        rhythmUs = true;
    syllables.doStyle = intAt(query, columns.SOLFEGE_DO_STYLE, 0);
    instrument = intAt(query, columns.INSTRUMENT_NUMBER, DefaultInstrument);
    randomInstrument = boolAt(query, columns.RANDOM_INSTRUMENT, false);
    drum = intAt(query, columns.DRUM_NUMBER, DefaultDrum);
    tap = intAt(query, columns.DRUM_NUMBER_TAP, DefaultTap);
    tapLeft = intAt(query, columns.DRUM_NUMBER_TAP_LEFT, DefaultTapLeft);
    tapRight = intAt(query, columns.DRUM_NUMBER_TAP_RIGHT, DefaultTapRight);
    metronomeStart = intAt(query, columns.METRONOME_START, DefaultMetronomeStart);
    metronomeBeat = intAt(query, columns.METRONOME_BEAT, DefaultMetronomeBeat);
    cadenceTerminology = intAt(query, columns.CADENCE_TERMINOLOGY, 0);
}

void TDrillOptions::readSolfegeRow(const TSqlQuery &query, const TDrillSolfegeColumns &columns)
{
    // writeSolfege stores the set index in this column, so the round trip needs FixedSet to be 0
    // and MovableSet to be nonzero.
    const int set = boolAt(query, columns.SYLLABLES_MOVABLE, false)
        ? TSolfegeSyllables::MovableSet
        : TSolfegeSyllables::FixedSet;
    for (int degree = 0; degree < TSolfegeSyllables::DegreeCount; ++degree) {
        // The order base, sharp, flat must match formColumns, since the position in this array
        // becomes the form index of the stored syllable.
        const int positions[TSolfegeSyllables::FormCount] = {
            columns.BASE[degree], columns.SHARP[degree], columns.FLAT[degree]};
        for (int form = 0; form < TSolfegeSyllables::FormCount; ++form)
            if (positions[form] >= 0)
                syllables.syllables[set][degree][form] = query.valueStringAt(positions[form]);
    }
}

void TDrillOptions::readChordSymbolRow(const TSqlQuery &query,
                                       const TDrillChordSymbolColumns &columns)
{
    chordSymbolsEnabled[intAt(query, columns.SYMBOL_NUM, 0)] =
        boolAt(query, columns.ENABLED, false);
}

void TDrillOptions::readGroupingRow(const TSqlQuery &query, const TDrillGroupingColumns &columns)
{
    // Rows are appended in the order they arrive, so the several rows of one time signature gather
    // in one list. Numbers already in the list stay, so start from options without groupings.
    const int code = TTimeSigData::timeSigOfNum(intAt(query, columns.TIME_SIG_NUM, 0));
    timeSigGroupings[code].append(intAt(query, columns.GROUPING_NUM, 0));
}

bool TDrillOptions::readForUser(TTaskResult &result, TSqlQuery &query, int userNum)
{
    if (!query.exec(result, QStringLiteral("select gdo.* from V_USER u, G_DRILL_OPTIONS gdo "
                                           "where gdo.DRILL_OPTIONS_NUM = u.DRILL_OPTIONS_NUM "
                                           "and u.USER_NUM = %1")
                                .arg(userNum)))
        return false;
    // The join finds no row either when the user doesn't exist or when the user's options number
    // is NULL; both are reported as an error.
    if (!query.next()) {
        result.setError(tr("No drill options for user %1").arg(userNum),
                        TTaskResult::GeneralError, QString());
        return false;
    }
    TDrillOptionsColumns columns;
    columns.locate(query.record());
    // Has to be read before readDetails, which selects by this number and reuses the query, losing
    // the current row.
    number = query.valueIntAt(columns.DRILL_OPTIONS_NUM);
    readRow(query, columns);
    return readDetails(result, query);
}

bool TDrillOptions::readDetails(TTaskResult &result, TSqlQuery &query)
{
    if (!query.exec(result, QStringLiteral("select gss.* from G_DRILL_SOLFEGE gss where "
                                           "gss.DRILL_OPTIONS_NUM = %1 order by "
                                           "gss.SYLLABLES_MOVABLE")
                                .arg(number)))
        return false;
    TDrillSolfegeColumns solfegeColumns;
    // Positions belong to one result, so they are located after each exec and before its rows are
    // read. A detail table without rows for this number is no error; the loop just doesn't run.
    solfegeColumns.locate(query.record());
    while (query.next())
        readSolfegeRow(query, solfegeColumns);

    if (!query.exec(result, QStringLiteral("select cs.* from G_DRILL_CHORD_SYMBOL cs where "
                                           "cs.DRILL_OPTIONS_NUM = %1 order by cs.SYMBOL_NUM")
                                .arg(number)))
        return false;
    TDrillChordSymbolColumns symbolColumns;
    symbolColumns.locate(query.record());
    while (query.next())
        readChordSymbolRow(query, symbolColumns);

    if (!query.exec(result, QStringLiteral("select tg.* from G_DRILL_TIME_SIG_GROUPING tg where "
                                           "tg.DRILL_OPTIONS_NUM = %1 order by tg.GROUPING_NUM")
                                .arg(number)))
        return false;
    TDrillGroupingColumns groupingColumns;
    groupingColumns.locate(query.record());
    while (query.next())
        readGroupingRow(query, groupingColumns);
    return true;
}
