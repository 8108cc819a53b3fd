/*
 * Writes drill options to a copy of the seed database and reads them back through the same column
 * and row readers for the main row, syllables, chord symbols and groupings. New options, numbered
 * 0, get a number and rows in all four tables, while stored ones write only what their flags mark
 * as changed. Other tests check the random draws with a set seed, the built-in options of the seed
 * and plain assignment. The time signature data is loaded before each test because groupings are
 * kept by code in memory but by database number in the tables.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/topics/drilloptions.h"
#include "data/topics/drilloptionscolumns.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/chordsymboloptions.h"
#include "theory/catalogues/gminstruments.h"
#include "theory/timesig.h"
#include "theory/timesigdata.h"
#include "theory/timesigoptions.h"

#include <QSqlRecord>
#include <QTest>

#include <memory>

// The drill options of a syllabus written to and read back from a copy of
// the seed: all four tables for new options, only what changed for stored
// ones, and the number and flags after a rolled-back write.
class TestDrillOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rhythmNames_data();
    void rhythmNames();
    void newOptionsWriteEveryTable();
    void rolledBackNewWriteWritesARowNextTime();
    void storedOptionsWithoutFlagsRunNoStatement();
    void emptyGroupingsDeleteEveryGroupingRow();
    void unknownTimeSignatureLandsUnderNone();
    void groupingDraws();
    void questionInstrumentIsChosenOrDrawn();
    void builtInOptionsLetEveryTimeSignatureAndChordBeUsed();
    void assignmentCopiesValuesAndSyllables();

private:
    // Gives a new object filled from the four tables. Options without rows keep the values of a
    // default object.
    TDrillOptions readBack(int number);
    int rowCount(const QString &table, int number) const;

    std::unique_ptr<SeedDatabase> m_seed;
};

// Each test function and data row gets its own copy of the seed, so tests may change or delete the
// built-in options freely.
void TestDrillOptions::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed->database()), qPrintable(result.fullText()));
}

void TestDrillOptions::cleanup()
{
    m_seed.reset();
}

// Each table follows the same steps: run the query, locate the columns once from its record, then
// read the rows. A failed query is logged and its part of the options keeps the defaults, so the
// caller notices it through the comparisons that follow.
TDrillOptions TestDrillOptions::readBack(int number)
{
    TDrillOptions options;
    options.number = number;
    TSqlQuery query(m_seed->database());
    TTaskResult result;
    // The same query object serves all four statements. Each run replaces the previous result, so
    // the rows must be consumed before the next call.
    const auto run = [&](const char *sql) {
        const bool ok = query.exec(result, QString::fromLatin1(sql).arg(number));
        if (!ok)
            qWarning("%s", qPrintable(result.fullText()));
        return ok;
    };
    // The main table has at most one row for a number, so a single step is enough; the other three
    // are read in loops.
    if (run("select * from G_DRILL_OPTIONS where DRILL_OPTIONS_NUM = %1") && query.next()) {
        TDrillOptionsColumns columns;
        columns.locate(query.record());
        options.readRow(query, columns);
    }
    if (run("select * from G_DRILL_SOLFEGE where DRILL_OPTIONS_NUM = %1")) {
        TDrillSolfegeColumns columns;
        columns.locate(query.record());
        while (query.next())
            options.readSolfegeRow(query, columns);
    }
    if (run("select * from G_DRILL_CHORD_SYMBOL where DRILL_OPTIONS_NUM = %1 order by SYMBOL_NUM")) {
        TDrillChordSymbolColumns columns;
        columns.locate(query.record());
        while (query.next())
            options.readChordSymbolRow(query, columns);
    }
    // Grouping numbers are collected in lists, where order counts in a comparison. Sorting here
    // makes 1 and 2 come back as {1, 2}.
    if (run("select * from G_DRILL_TIME_SIG_GROUPING where DRILL_OPTIONS_NUM = %1 "
            "order by GROUPING_NUM")) {
        TDrillGroupingColumns columns;
        columns.locate(query.record());
        while (query.next())
            options.readGroupingRow(query, columns);
    }
    return options;
}

// The count arrives as text. If no row comes back, the default value turns into 0.
int TestDrillOptions::rowCount(const QString &table, int number) const
{
    return queryRows(m_seed->database(),
                     QStringLiteral("select count(*) from %1 where DRILL_OPTIONS_NUM = %2")
                         .arg(table)
                         .arg(number))
        .value(0)
        .toInt();
}

void TestDrillOptions::rhythmNames_data()
{
    QTest::addColumn<int>("storedUs");
    QTest::addColumn<int>("storedUk");
    QTest::addColumn<bool>("readUs");
    // The distinct answers that repeated draws may give, with false before true.
    QTest::addColumn<QList<bool>>("picks");
    QTest::newRow("US only") << 1 << 0 << true << QList<bool>{true};
    QTest::newRow("UK only") << 0 << 1 << false << QList<bool>{false};
    QTest::newRow("both") << 1 << 1 << true << QList<bool>{false, true};
    // With both flags off, rhythmUS still answers true, so there is a usable set of names whatever
    // is stored.
    QTest::newRow("neither reads as US") << 0 << 0 << true << QList<bool>{true};
}

void TestDrillOptions::rhythmNames()
{
    QFETCH(int, storedUs);
    QFETCH(int, storedUk);
    QFETCH(bool, readUs);
    QFETCH(QList<bool>, picks);
    // Options 15 are in the seed, so only the two flags under test are changed and the rest of the
    // row stays as it is.
    QCOMPARE(m_seed->exec(QStringLiteral("update G_DRILL_OPTIONS set RHYTHM_US = %1, RHYTHM_UK = "
                                         "%2 where DRILL_OPTIONS_NUM = 15")
                              .arg(storedUs)
                              .arg(storedUk)),
             QString());
    const TDrillOptions options = readBack(15);
    QCOMPARE(options.rhythmUS(), readUs);
    QCOMPARE(options.rhythmUk, storedUk == 1);

    // A set seed makes the draws repeatable. With both names allowed, 200 draws are far more than
    // needed to meet each of them.
    seedRandom(3);
    QList<bool> seen;
    for (int i = 0; i < 200; ++i) {
        const bool pick = options.pickRhythmUS();
        if (!seen.contains(pick))
            seen.append(pick);
    }
    // The order of first appearance depends on the draws; sorting puts false first, as in the
    // expected lists.
    std::sort(seen.begin(), seen.end());
    QCOMPARE(seen, picks);
}

void TestDrillOptions::newOptionsWriteEveryTable()
{
    TDrillOptions options;
    options.rhythmUk = true;
    options.syllables.doStyle = 2;
    // The array counts degrees from 0 while syllable() counts from 1, so index 6 here is read back
    // below as degree 7.
    options.syllables.syllables[TSolfegeSyllables::MovableSet][6][0] = QStringLiteral("si");
    options.instrument = 41;
    options.metronomeBeat = 33;
    options.cadenceTerminology = 2;
    // One symbol is on and one is off: disabled symbols must get a row as well, or the choice
    // would be lost on reading.
    options.chordSymbolsEnabled = {{5, true}, {2, false}};
    options.timeSigGroupings = {{TTimeSigClass::ts44, {1, 2}}, {TTimeSigClass::ts68, {1}}};

    TTaskResult result;
    // The write runs inside a transaction and has to be committed, since the options take back
    // their number if it is rolled back.
    TDbTransaction transaction(m_seed->database());
    TSqlQuery query(m_seed->database());
    QVERIFY2(options.write(result, query), qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    // Numbers from 1000000 up are given to new options; the built-in ones of the seed lie below.
    QVERIFY(options.number >= 1000000);
    QVERIFY(!options.isDirty());

    // Both syllable sets are stored, although only the movable one was edited.
    QCOMPARE(rowCount("G_DRILL_SOLFEGE", options.number), 2);
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select SYMBOL_NUM, ENABLED from G_DRILL_CHORD_SYMBOL where "
                                      "DRILL_OPTIONS_NUM = %1 order by SYMBOL_NUM")
                           .arg(options.number)),
             QStringList({"2|0", "5|1"}));
    // Groupings are stored under the time signature's database number.
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select TIME_SIG_NUM, GROUPING_NUM from "
                                      "G_DRILL_TIME_SIG_GROUPING where DRILL_OPTIONS_NUM = %1 "
                                      "order by TIME_SIG_NUM, GROUPING_NUM")
                           .arg(options.number)),
             QStringList({QStringLiteral("%1|1").arg(
                              TTimeSigData::timeSigItem(TTimeSigClass::ts44).timeSigNum),
                          QStringLiteral("%1|2").arg(
                              TTimeSigData::timeSigItem(TTimeSigClass::ts44).timeSigNum),
                          QStringLiteral("%1|1").arg(
                              TTimeSigData::timeSigItem(TTimeSigClass::ts68).timeSigNum)}));

    const TDrillOptions read = readBack(options.number);
    QVERIFY(read.rhythmUS());
    QVERIFY(read.rhythmUk);
    QCOMPARE(read.syllables.doStyle, 2);
    QCOMPARE(read.syllables.syllable(7, 0), QStringLiteral("si"));
    QCOMPARE(read.syllables.syllable(3, 1), QString());
    // The fixed set was never touched, so this shows that the edit of the movable set did not
    // spill over into it.
    QVERIFY(read.syllables.sameSyllables(options.syllables, TSolfegeSyllables::FixedSet));
    QCOMPARE(read.instrument, 41);
    QCOMPARE(read.metronomeBeat, 33);
    // The drum was not set above; its default is written and read like a chosen value.
    QCOMPARE(read.drum, TDrillOptions::DefaultDrum);
    QCOMPARE(read.cadenceTerminology, 2);
    QCOMPARE(read.chordSymbolsEnabled, options.chordSymbolsEnabled);
    QCOMPARE(read.timeSigGroupings, options.timeSigGroupings);
}

// A number taken inside a transaction that rolls back names no row: the
// options must ask for a new one, or the next write updates nothing and
// reports success.
void TestDrillOptions::rolledBackNewWriteWritesARowNextTime()
{
    TDrillOptions options;
    options.instrument = 57;
    TTaskResult result;
    int abandonedNumber = 0;
    {
        // The transaction is left without a commit, so the end of this block rolls it back.
        TDbTransaction transaction(m_seed->database());
        TSqlQuery query(m_seed->database());
        QVERIFY2(options.write(result, query), qPrintable(result.fullText()));
        // The number must be copied inside the block, because the rollback sets the options' own
        // number to 0 again.
        abandonedNumber = options.number;
        QVERIFY(abandonedNumber > 0);
    }
    QCOMPARE(rowCount("G_DRILL_OPTIONS", abandonedNumber), 0);
    // Number 0 and the dirty state make the next write treat the options as new, with a fresh
    // number and rows in the tables.
    QCOMPARE(options.number, 0);
    QVERIFY(options.isDirty());

    TDbTransaction transaction(m_seed->database());
    TSqlQuery query(m_seed->database());
    QVERIFY2(options.write(result, query), qPrintable(result.fullText()));
    QVERIFY2(transaction.commit(result), qPrintable(result.fullText()));
    QVERIFY(options.number > 0);
    QCOMPARE(rowCount("G_DRILL_OPTIONS", options.number), 1);
    // The rows of the other tables must be written again too, not just the main one.
    QCOMPARE(rowCount("G_DRILL_SOLFEGE", options.number), 2);
    QCOMPARE(readBack(options.number).instrument, 57);
}

// Stored options without a flag write nothing: on a database without the
// tables any statement would fail.
void TestDrillOptions::storedOptionsWithoutFlagsRunNoStatement()
{
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    TDrillOptions options;
    // A number other than 0 makes these count as stored options, for which the flags decide what
    // is written.
    options.number = 15;
    TTaskResult result;
    TSqlQuery query(empty.database());
    QVERIFY(options.write(result, query));

    // One flag is enough to make the write run a statement, which fails here for want of the
    // table. This proves that the success before it came from running none.
    options.chordSymbolsModified = true;
    QVERIFY(!options.write(result, query));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    // After a failure the flag and the number stay as they were, so a later write can try again.
    QVERIFY(options.chordSymbolsModified);
    QCOMPARE(options.number, 15);
}

void TestDrillOptions::emptyGroupingsDeleteEveryGroupingRow()
{
    TDrillOptions options = readBack(15);
    // The starting point has groupings for each time signature code, so there are rows to delete.
    QCOMPARE(options.timeSigGroupings.count(), int(TDrillOptions::TimeSigCodeCount));
    options.timeSigGroupings.clear();
    // The map is changed directly, so the flag has to be set by hand; without it the write would
    // leave the old rows in place.
    options.groupingsModified = true;
    TTaskResult result;
    TSqlQuery query(m_seed->database());
    QVERIFY2(options.write(result, query), qPrintable(result.fullText()));
    QCOMPARE(rowCount("G_DRILL_TIME_SIG_GROUPING", 15), 0);
    // Only the groupings were flagged, so the syllable rows must still be there.
    QCOMPARE(rowCount("G_DRILL_SOLFEGE", 15), 2);
}

void TestDrillOptions::unknownTimeSignatureLandsUnderNone()
{
    // No time signature has the number 9999, so the row cannot be matched to a code. Its grouping
    // 4 is kept under tsNone instead of being dropped or stopping the read.
    QCOMPARE(m_seed->exec("insert into G_DRILL_TIME_SIG_GROUPING values (15, 9999, 4)"), QString());
    const TDrillOptions options = readBack(15);
    QCOMPARE(options.timeSigGroupings.value(TTimeSigClass::tsNone), QList<int>{4});
}

void TestDrillOptions::groupingDraws()
{
    TDrillOptions options;
    // 3/4 has an empty list and 6/8 has no entry at all. Both give 0, the answer for no grouping.
    options.timeSigGroupings = {{TTimeSigClass::ts44, {1, 2}}, {TTimeSigClass::ts34, {}}};
    QCOMPARE(options.randomGroupingNum(TTimeSigClass::ts34), 0);
    QCOMPARE(options.randomGroupingNum(TTimeSigClass::ts68), 0);
    seedRandom(11);
    QSet<int> drawn;
    for (int i = 0; i < 100; ++i)
        drawn.insert(options.randomGroupingNum(TTimeSigClass::ts44));
    // A hundred draws between two groupings should meet both and nothing else.
    QCOMPARE(drawn, QSet<int>({1, 2}));

    // The picks form a list with one place for each time signature code, so the code serves as the
    // index. Places without a grouping hold 0.
    const QList<int> choices = options.pickGroupings();
    QCOMPARE(choices.count(), TDrillOptions::TimeSigCodeCount);
    QVERIFY(choices.at(TTimeSigClass::ts44) == 1 || choices.at(TTimeSigClass::ts44) == 2);
    QCOMPARE(choices.at(TTimeSigClass::ts68), 0);
    const TTimeSigItem &item = TTimeSigData::timeSigItem(TTimeSigClass::ts44);
    // The picked number must lead to the same beam and beat groupings as building the pair
    // directly from the time signature's item.
    const TGroupingPair pair =
        TDrillOptions::groupingOfPicked(TTimeSigClass::ts44, choices);
    const TGroupingPair expected(item, choices.at(TTimeSigClass::ts44));
    QCOMPARE(pair.beam, expected.beam);
    QCOMPARE(pair.beat, expected.beat);
    // Picks that stop short of the time signature hold no grouping for it.
    const TGroupingPair none = TDrillOptions::groupingOfPicked(TTimeSigClass::ts44, {});
    QVERIFY(none.beam.isEmpty() && none.beat.isEmpty());
}

// The chosen instrument, or with random instruments one of the General
// MIDI programs the drills draw from, never the chosen one by default.
void TestDrillOptions::questionInstrumentIsChosenOrDrawn()
{
    TDrillOptions options;
    const int violin = 41;
    options.instrument = violin;
    QCOMPARE(options.questionInstrument(), violin);
    // From here the chosen instrument no longer decides the answer, although it stays set.
    options.randomInstrument = true;
    seedRandom(3);
    QSet<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(options.questionInstrument());
    // More than one result shows that a new program is drawn at each call; the next check confines
    // the draws to the listed programs.
    QVERIFY(drawn.count() > 1);
    const QList<int> programs = gmInstrumentPrograms();
    QVERIFY(QSet<int>(programs.cbegin(), programs.cend()).contains(drawn));
}

// Every built-in syllabus's options, the default syllabus's first, must let
// the option pages store them: the default grouping of each time signature
// and a symbol of each chord that has symbols are enabled.
void TestDrillOptions::builtInOptionsLetEveryTimeSignatureAndChordBeUsed()
{
    // init loads only the time signatures, so the chords and their symbols are loaded here.
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
    TSqlQuery query(m_seed->database());
    QVERIFY2(query.exec(result, QStringLiteral("select DRILL_OPTIONS_NUM from G_DRILL_OPTIONS "
                                               "where DRILL_OPTIONS_NUM < 1000000 "
                                               "order by DRILL_OPTIONS_NUM")),
             qPrintable(result.fullText()));
    // The numbers are gathered first, and the options are then read one by one with a query of
    // their own.
    QList<int> numbers;
    while (query.next())
        numbers << query.valueIntAt(0);
    QVERIFY(numbers.contains(15));
    for (const int number : numbers) {
        const TDrillOptions options = readBack(number);
        QCOMPARE(options.timeSigGroupings.count(), int(TDrillOptions::TimeSigCodeCount));
        // Comparing the whole list means that exactly one grouping, the default, is enabled for
        // each code.
        for (int code = 0; code < TDrillOptions::TimeSigCodeCount; ++code)
            QCOMPARE(options.timeSigGroupings.value(code),
                     QList<int>{TTimeSigData::timeSigItem(code).defaultGroupingNum()});
        // Both checks return the text of an objection, so an empty string means that the options
        // are accepted.
        QCOMPARE(TTimeSigOptions::checkAll(options.timeSigGroupings), QString());
        QCOMPARE(TChordSymbolOptions::checkAll(options.chordSymbolsEnabled), QString());
        for (const TChord *chord : TChordCatalogue::instance()->chords) {
            // This asks whether each symbol has an entry at all, on or off. Whether enough of them
            // are on is left to the check above.
            for (const TChordSymbol *symbol : chord->symbols)
                QVERIFY2(options.chordSymbolsEnabled.contains(symbol->SYMBOL_NUM),
                         qPrintable(symbol->SYMBOL));
        }
    }
}

// The drills take the syllabus's options by assignment: every option value
// and both syllable tables come along.
void TestDrillOptions::assignmentCopiesValuesAndSyllables()
{
    TDrillOptions from = readBack(15);
    from.rhythmUs = false;
    from.rhythmUk = true;
    // Index 4 is degree 5, which is how it is read after the assignment.
    from.syllables.syllables[TSolfegeSyllables::MovableSet][4][0] = QStringLiteral("Sol");
    from.syllables.doStyle = TSolfegeSyllables::DoOnMajorTonic;
    from.instrument = 41;
    from.randomInstrument = true;
    from.drum = 40;
    from.tap = 37;
    from.tapLeft = 60;
    from.tapRight = 61;
    from.metronomeStart = 33;
    from.metronomeBeat = 34;
    from.cadenceTerminology = 2;
    // The key 9999 is an entry that the stored options would not have, so finding it in the copy
    // shows that the map came from the changed object.
    from.chordSymbolsEnabled.insert(9999, false);
    // insert replaces the list already held for code 3, so the copy must show {1, 2} and not the
    // stored default.
    from.timeSigGroupings.insert(3, {1, 2});

    TDrillOptions to;
    to = from;
    // The number is copied too, so both objects now name the same stored options.
    QCOMPARE(to.number, 15);
    // The flags become 0 and 1 in a list of integers, which lets one comparison cover them all.
    QCOMPARE(QList<int>({to.rhythmUs, to.rhythmUk, to.randomInstrument}),
             QList<int>({false, true, true}));
    // The eight values all differ from each other, so two fields swapped in the assignment would
    // show up.
    QCOMPARE(QList<int>({to.instrument, to.drum, to.tap, to.tapLeft, to.tapRight,
                         to.metronomeStart, to.metronomeBeat, to.cadenceTerminology}),
             QList<int>({41, 40, 37, 60, 61, 33, 34, 2}));
    QVERIFY(to.syllables.sameSyllables(from.syllables, TSolfegeSyllables::FixedSet));
    QVERIFY(to.syllables.sameSyllables(from.syllables, TSolfegeSyllables::MovableSet));
    QCOMPARE(to.syllables.syllable(5, 0), QStringLiteral("Sol"));
    QCOMPARE(to.syllables.doStyle, int(TSolfegeSyllables::DoOnMajorTonic));
    QCOMPARE(to.chordSymbolsEnabled, from.chordSymbolsEnabled);
    QCOMPARE(to.timeSigGroupings, from.timeSigGroupings);
}

KORVEL_TEST_GUILESS_MAIN(TestDrillOptions)
#include "tst_drilloptions.moc"
