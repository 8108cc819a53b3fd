/*
 * Tests the loaders of melody rhythms, note sets and melodic intervals against two kinds of
 * database. The seed database is opened once for the class and must load without a single problem.
 * Tests of faulty or absent data get a small database of their own from fixture(), filled from
 * kFixtureRows or left without tables. Calls to loadMelodyData fill the shared lists behind
 * melodyRhythmFragments() and melodyNoteSets(), which outlive a test, while the single loaders
 * fill a list the test passes in. Time signatures have to be loaded before any of this, which
 * initTestCase does.
 */
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/melody/melodydataloader.h"
#include "theory/generators/melody/melodyintervalloader.h"
#include "theory/timesigdata.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The macro is pasted between two literals, so it must expand to a string literal itself. The path
// starts from the folder of the test program, not from the working directory, so the test can be
// started from anywhere.
QString sourcePath(const QString &relative)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" KORVEL_TEST_SOURCE_DIR "/")
           + relative;
}

// Level is fixed at 1 and both flags at 0. The rhythm goes between single quotes as it stands, so
// it must hold no quote. rhythmRow(1, 4, "CC", 6) ends in VALUES (1, 4, 1, 'CC', 6, 0, 0).
QString rhythmRow(int number, int type, const QString &rhythm, int timeSigNum)
{
    return QStringLiteral("INSERT INTO C_MELODY_RHYTHM (MELODY_RHYTHM_NUM, RHYTHM_TYPE, "
                          "RHYTHM_LEVEL, RHYTHM, TIME_SIGNATURE, TRIPLET_QUAVER, REST) "
                          "VALUES (%1, %2, 1, '%3', %4, 0, 0);")
        .arg(number)
        .arg(type)
        .arg(rhythm)
        .arg(timeSigNum);
}

// START_MEL is fixed at 0 and the two bools are written as 1 or 0. Row 2 below, a major-key
// interval of 3 going down from degree 5 to degree 3, ends in VALUES (2, 3, 0, 1, 0, 5, 5, 3, 5).
QString intervalRow(int number, int size, bool major, bool up, int degree1, int octave1,
                    int degree2, int octave2)
{
    return QStringLiteral("INSERT INTO C_INTREC_MEL_INTERVALS (MEL_INTERVAL_NUM, INTERVAL, "
                          "START_MEL, MAJOR, UP, NOTE1_SCADEG, NOTE1_OCTAVE, NOTE2_SCADEG, "
                          "NOTE2_OCTAVE) VALUES (%1, %2, 0, %3, %4, %5, %6, %7, %8);")
        .arg(number)
        .arg(size)
        .arg(major ? 1 : 0)
        .arg(up ? 1 : 0)
        .arg(degree1)
        .arg(octave1)
        .arg(degree2)
        .arg(octave2);
}

// Two rhythms (one of a time signature no catalogue holds), three note sets
// of which 12 and 15 have no degrees, a degree of set 20 that the set table
// lacks, and melodic intervals that spell their size or another.
const QStringList kFixtureRows{
    rhythmRow(1, 4, QStringLiteral("CC"), 6),
    rhythmRow(2, 3, QStringLiteral("M"), 99),
    QStringLiteral("INSERT INTO C_MELODY_NOTESET (NOTESET_NUM, TONALITY_NUM) VALUES (12, 1);"),
    QStringLiteral("INSERT INTO C_MELODY_NOTESET (NOTESET_NUM, TONALITY_NUM) VALUES (14, 2);"),
    QStringLiteral("INSERT INTO C_MELODY_NOTESET (NOTESET_NUM, TONALITY_NUM) VALUES (15, 1);"),
    QStringLiteral("INSERT INTO C_MELODY_NOTESET_SCADEG (NOTESET_NUM, OCTAVE, SCA_DEG) "
                   "VALUES (14, 5, 1);"),
    QStringLiteral("INSERT INTO C_MELODY_NOTESET_SCADEG (NOTESET_NUM, OCTAVE, SCA_DEG) "
                   "VALUES (14, 4, 7);"),
    QStringLiteral("INSERT INTO C_MELODY_NOTESET_SCADEG (NOTESET_NUM, OCTAVE, SCA_DEG) "
                   "VALUES (20, 5, 7);"),
    // F up to B, the augmented fourth, counts as the tritone.
    intervalRow(1, 6, true, true, 4, 5, 7, 5),
    // G down to E, measured from E up to G.
    intervalRow(2, 3, true, false, 5, 5, 3, 5),
    // The same with the E an octave up lies above the G.
    intervalRow(3, 3, true, false, 5, 5, 3, 6),
    // D up to F is a minor third, not a major one.
    intervalRow(4, 4, true, true, 2, 5, 4, 5),
    // In C minor A flat up to B natural is an augmented second.
    intervalRow(5, 3, false, true, 6, 5, 7, 5)};

} // namespace

// The start-up loaders of the melody material, against the seed database
// and against a small database with faulty rows.
class TestMelodyDataLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seedLoadsWithoutProblems();
    void loadingTwiceKeepsOneCopy();
    void fixtureRhythmsAndUnknownTimeSignature();
    void fixtureNoteSetsWithoutDegrees();
    void fixtureIntervalsNameTheirBadRows();
    void missingTablesGiveTheQueryMessage();
    void randomMelodicIntervalMatchesAllFour();

private:
    // Returns null after a warning when the database or a script fails, so each caller checks the
    // pointer before it goes on. The caller owns the result, and no two tests share one.
    std::unique_ptr<FirebirdTestDatabase> fixture(bool withTables);

    // Passed to runScriptText as its folder; Qt removes it together with the test object.
    QTemporaryDir m_folder;
    // Made in initTestCase instead of with the object, so that a database that cannot be set up
    // fails there with its error text.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestMelodyDataLoader::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    // The rhythm tests depend on this table: the fixture's number 6 must come out as ts24, and 99
    // as tsNone because nothing matches it.
    QVERIFY2(TTimeSigData::load(result, m_seed->database()), qPrintable(result.fullText()));
}

std::unique_ptr<FirebirdTestDatabase> TestMelodyDataLoader::fixture(bool withTables)
{
    auto database = std::make_unique<FirebirdTestDatabase>();
    if (!database->isValid()) {
        qWarning("%s", qPrintable(database->errorText()));
        return nullptr;
    }
    // A valid database with no melody tables is what makes the loaders' queries fail in
    // missingTablesGiveTheQueryMessage.
    if (!withTables)
        return database;
    // The tables come from the script in the resources folder, not from a copy in this test, so a
    // renamed column there makes the inserts below fail.
    const QString schema = TDatabase::runSqlScript(
        database->database(),
        sourcePath(QStringLiteral("../../../../resources/database/19_melody_rhythm_tables.sql")));
    database->database().open();
    // Each row ends in its own semicolon, so joining them by line breaks gives one script.
    const QString rows = runScriptText(*database, m_folder.path(), kFixtureRows.join('\n'));
    // Both texts are empty on success. They are checked together, after both scripts have run, so
    // the warning shows both messages when both fail.
    if (!schema.isEmpty() || !rows.isEmpty()) {
        qWarning("%s%s", qPrintable(schema), qPrintable(rows));
        return nullptr;
    }
    return database;
}

void TestMelodyDataLoader::seedLoadsWithoutProblems()
{
    // Starting at -1 makes a loader that leaves the count untouched fail the comparison below.
    int count = -1;
    QCOMPARE(loadMelodyData(m_seed->database(), count), QStringList());
    QVERIFY(melodyRhythmFragments().size() > 0);
    QVERIFY(melodyNoteSets().size() > 0);
    // Strictly greater, because the degree rows of the note sets are counted as well. In the
    // fixture three sets and three degrees give 6, not 3.
    QVERIFY(count > melodyRhythmFragments().size() + melodyNoteSets().size());
    for (const TMel_RhythmFragment *fragment : melodyRhythmFragments())
        QVERIFY2(fragment->timeSig != TTimeSigClass::tsNone, qPrintable(fragment->rhythm));

    TMel_IntervalList intervals(true);
    int intervalCount = -1;
    QCOMPARE(loadMelodyIntervals(intervals, m_seed->database(), intervalCount), QString());
    QVERIFY(intervalCount > 0);
    QCOMPARE(intervalCount, intervals.size());
}

void TestMelodyDataLoader::loadingTwiceKeepsOneCopy()
{
    int first = 0;
    QCOMPARE(loadMelodyData(m_seed->database(), first), QStringList());
    // The sizes are copied out because the next load refills the same shared lists.
    const int fragments = melodyRhythmFragments().size();
    const int sets = melodyNoteSets().size();
    int second = 0;
    QCOMPARE(loadMelodyData(m_seed->database(), second), QStringList());
    QCOMPARE(second, first);
    QCOMPARE(melodyRhythmFragments().size(), fragments);
    QCOMPARE(melodyNoteSets().size(), sets);
    // After a reload the shared list must still own its sets, or nothing would delete them.
    QVERIFY(melodyNoteSets().owns());

    TMel_IntervalList intervals(true);
    int count = 0;
    loadMelodyIntervals(intervals, m_seed->database(), count);
    loadMelodyIntervals(intervals, m_seed->database(), count);
    // The second load has to replace the first one's items; appending would leave more items than
    // the rows it counted.
    QCOMPARE(intervals.size(), count);
}

void TestMelodyDataLoader::fixtureRhythmsAndUnknownTimeSignature()
{
    const auto database = fixture(true);
    QVERIFY(database);
    TMel_RhythmFragmentList rhythms(true);
    int count = 0;
    // The unknown time signature is no problem to report: the row is kept, counted and marked
    // tsNone.
    QCOMPARE(loadMelodyRhythms(database->database(), rhythms, count), QStringList());
    QCOMPARE(count, 2);
    QCOMPARE(rhythms.at(0)->timeSig, TTimeSigClass::ts24);
    QCOMPARE(rhythms.at(0)->type, int(TMel_RhythmFragment::Regular));
    QCOMPARE(rhythms.at(1)->timeSig, TTimeSigClass::tsNone);
    // No melody ever draws it.
    TMel_RhythmFragmentList selected(true);
    // Neither row qualifies. The first is in ts24 but of type Regular, not RegularEnd, and the
    // second has the time signature tsNone.
    selectMelodyRhythms(rhythms, selected, TMel_RhythmFragment::RegularEnd, 1,
                        TTimeSigClass::ts24, true, true);
    QVERIFY(selected.isEmpty());
    // The list was created with true, yet must not own after the selection: its items would belong
    // to the source list, and two owners would delete them twice.
    QVERIFY(!selected.owns());
}

void TestMelodyDataLoader::fixtureNoteSetsWithoutDegrees()
{
    const auto database = fixture(true);
    QVERIFY(database);
    TMel_NoteSetList sets(true);
    int count = 0;
    QCOMPARE(loadMelodyNoteSets(database->database(), sets, count),
             QStringLiteral("The following note sets do not have any scale degrees:  12 15"));
    // Three sets and three degrees; set 20 comes from its degree row alone.
    QCOMPARE(count, 6);
    QCOMPARE(sets.size(), 4);
    const TMel_NoteSet *minor = findNoteSet(sets, 14);
    QVERIFY(minor);
    // The row for degree 1 in octave 5 was inserted before the one for degree 7 in octave 4, so
    // the expected text shows that the lower note comes first whatever the row order.
    QCOMPARE(minor->text, QStringLiteral(" -7 1"));
    // The first degree is the 7, which is raised by one in this set's minor tonality.
    QCOMPARE(minor->degrees.at(0)->accidental, 1);
    const TMel_NoteSet *made = findNoteSet(sets, 20);
    QVERIFY(made);
    // With no row in the set table to name a tonality, set 20 falls back to major, where the 7
    // needs no accidental.
    QCOMPARE(made->tonality, TTonalityClass::tonMajor);
    QCOMPARE(made->degrees.at(0)->accidental, 0);
}

void TestMelodyDataLoader::fixtureIntervalsNameTheirBadRows()
{
    const auto database = fixture(true);
    QVERIFY(database);
    TMel_IntervalList intervals(true);
    int count = 0;
    // Size alone does not pass the check. Row 5 spans 3 semitones as stored, from 8 to 11 above C,
    // and is still named because it is spelt as a second. Row 4 stores 4 but D to F is 3.
    QCOMPARE(loadMelodyIntervals(intervals, database->database(), count),
             QStringLiteral("dbInterval 3.  dbNote1 5, 5.  dbNote2 3, 6.\n"
                            "dbInterval 4.  dbNote1 2, 5.  dbNote2 4, 5.\n"
                            "dbInterval 3.  dbNote1 6, 5.  dbNote2 7, 5.\n"));
    // The rows that fail the check are still there.
    QCOMPARE(count, 5);
    // The positions follow the row numbers, so at(4) is row 5, whose MAJOR of 0 becomes harmonic
    // minor.
    QCOMPARE(intervals.at(0)->intervalType, TIntervalNameClass::intTritone);
    QCOMPARE(intervals.at(1)->direction, TDirectionClass::dirDown);
    QCOMPARE(intervals.at(4)->tonality, TTonalityClass::tonHarmonicMinor);
}

void TestMelodyDataLoader::missingTablesGiveTheQueryMessage()
{
    const auto database = fixture(false);
    QVERIFY(database);
    TMel_RhythmFragmentList rhythms(true);
    int count = 0;
    const QStringList rhythmProblems = loadMelodyRhythms(database->database(), rhythms, count);
    QCOMPARE(rhythmProblems.size(), 1);
    // Firebird turns unquoted names into upper case, so the table name in its message may differ
    // in case from the one in the query.
    QVERIFY(rhythmProblems.first().contains(QStringLiteral("c_melody_rhythm"),
                                             Qt::CaseInsensitive));
    QVERIFY(rhythms.isEmpty());

    // Both catalogues are tried, each giving its message.
    QCOMPARE(loadMelodyData(database->database(), count).size(), 2);
    QCOMPARE(count, 0);

    TMel_IntervalList intervals(true);
    // This item is there to be removed: the list must be empty after a failed load, not keep what
    // it held before. The list owns the item, so it needs no delete here.
    intervals.append(new TMel_Interval);
    QVERIFY(!loadMelodyIntervals(intervals, database->database(), count).isEmpty());
    QVERIFY(intervals.isEmpty());
    QCOMPARE(count, 0);
}

void TestMelodyDataLoader::randomMelodicIntervalMatchesAllFour()
{
    TMel_IntervalList intervals(true);
    int count = 0;
    QCOMPARE(loadMelodyIntervals(intervals, m_seed->database(), count), QString());
    // The choice is random, so one draw could match by luck; twenty make a filter that ignores a
    // field likely to show.
    for (int draw = 0; draw < 20; ++draw) {
        const TMel_Interval *found = randomMelodicInterval(
            intervals, TIntervalNameClass::intMaj3, TDirectionClass::dirDown, true,
            TTonalityClass::tonHarmonicMinor);
        QVERIFY(found);
        QCOMPARE(found->interval, 4);
        QCOMPARE(found->direction, TDirectionClass::dirDown);
        QVERIFY(found->startMel);
        QCOMPARE(found->tonality, TTonalityClass::tonHarmonicMinor);
    }
    // The seed loads with no bad rows, and an augmented second would be reported as one, as
    // fixture row 5 is. With nothing to draw from, the result is null.
    QCOMPARE(randomMelodicInterval(intervals, TIntervalNameClass::intAug2, TDirectionClass::dirUp,
                                   false, TTonalityClass::tonMajor),
             nullptr);
}

KORVEL_TEST_GUILESS_MAIN(TestMelodyDataLoader)
#include "tst_melodydataloader.moc"
