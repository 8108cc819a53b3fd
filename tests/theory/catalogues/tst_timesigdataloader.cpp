/*
 * Loads the time-signature catalogue from whole and from damaged databases and checks what it
 * holds afterwards. The catalogue is shared by the whole program and outlives each test, so the
 * tests of failure first load the intact seed to have a known state to compare with. Damage is
 * done by SQL on a separate database made for that test. A failed load keeps the earlier time
 * signatures if their own tables are at fault, but if the tonalities fail, the new time signatures
 * stay and the tonalities are left empty.
 */
#include "core/base/taskresult.h"
#include "support/firebirdtestdatabase.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/timesigdata.h"
#include "theory/tonalitydata.h"

#include <QTest>

#include <memory>

// Loading the time-signature catalogue: beamings the tables leave empty,
// and rows or tables the program cannot use, which keep the catalogue it
// had.
class TestTimeSigDataLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void emptyBeamingTakesItsOwnGrouping_data();
    void emptyBeamingTakesItsOwnGrouping();
    void malformedRowsFailAndKeepTheCatalogue_data();
    void malformedRowsFailAndKeepTheCatalogue();
    void failedQueryKeepsTheCatalogue();
    void tonalitiesLoadLast();
    void malformedTonalityRowsFail_data();
    void malformedTonalityRowsFail();

private:
    bool loadSeed();
    void verifySeedCatalogue();

    // The intact database behind loadSeed(). Tests that change rows or drop tables must do so on a
    // SeedDatabase of their own, or the later tests lose their reference.
    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

using T = TTimeSigClass;

// Gives the strengths as a QList, so they can be compared with a list written in the test.
QList<int> strengthsOf(const TTimeSigItem &item, int grouping)
{
    return item.groupings.at(grouping).beatStrengths.toList();
}

} // namespace

void TestTimeSigDataLoader::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestTimeSigDataLoader::cleanupTestCase()
{
    m_seed.reset();
}

// Returns the outcome instead of checking it here, because a failed QVERIFY would leave only this
// helper and not the test that called it.
bool TestTimeSigDataLoader::loadSeed()
{
    TTaskResult result;
    const bool loaded = TTimeSigData::load(result, m_seed->database());
    if (!loaded)
        qWarning() << result.fullText();
    return loaded;
}

void TestTimeSigDataLoader::emptyBeamingTakesItsOwnGrouping_data()
{
    QTest::addColumn<int>("timeSigNum");
    QTest::addColumn<int>("groupingNum");
    // The cell holds a piece of SQL, quotes included, so that an empty string and NULL can both be
    // tried.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("beaming");
    // The second grouping of 4/4 beams by its own single beats, not by the
    // default grouping read before it.
    QTest::newRow("4/4 second grouping") << 8 << 2 << "''" << "2,2,2,2";
    // Beams are counted in quavers: 4,4 fills the eight of a 4/4 bar, and 2,2,2,2 fills it beat by
    // beat.
    QTest::newRow("4/4 default grouping") << 8 << 1 << "NULL" << "4,4";
    QTest::newRow("6/8 beams its groups of quavers") << 20 << 1 << "''" << "3,3";
    // Groups of 2 and 3 crotchets become 4 and 6 quavers.
    QTest::newRow("5/4 second grouping") << 9 << 2 << "NULL" << "4,6";
    // A minim is four quavers, so two groups of three minims give 12,12.
    QTest::newRow("6/2 counts quavers") << 4 << 1 << "''" << "12,12";
}

void TestTimeSigDataLoader::emptyBeamingTakesItsOwnGrouping()
{
    QFETCH(int, timeSigNum);
    QFETCH(int, groupingNum);
    QFETCH(QString, stored);
    QFETCH(QString, beaming);
    // A new database for each row, so the row before leaves no changed beaming behind.
    SeedDatabase seed;
    QCOMPARE(seed.exec(QStringLiteral("UPDATE c_time_sig_grouping SET time_sig_beaming = %1 "
                                      "WHERE time_sig_num = %2 AND grouping_num = %3")
                           .arg(stored)
                           .arg(timeSigNum)
                           .arg(groupingNum)),
             QString());
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
    // The database number is not the code used in the program, so it is converted before the
    // look-up. The grouping is likewise found by its number and not by its position.
    const TTimeSigItem &item = TTimeSigData::timeSigItem(TTimeSigData::timeSigOfNum(timeSigNum));
    QCOMPARE(item.groupings.at(item.indexOfGroupingNum(groupingNum)).beaming, beaming);
}

void TestTimeSigDataLoader::malformedRowsFailAndKeepTheCatalogue_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("message");
    // The first arg() fills in the column to spoil, the next two the time signature and the
    // grouping.
    const QString update = QStringLiteral("UPDATE c_time_sig_grouping SET %1 WHERE time_sig_num "
                                          "= %2 AND grouping_num = %3");
    // A 4/4 bar needs one digit for each of its four beats.
    QTest::newRow("three strengths in 4/4")
        << update.arg("beat_strengths = '132'").arg(8).arg(1)
        << "TimeSigData.readDB: Invalid beat strengths '132' for db time sig num 8";
    // The length is right here, so it is the digit 0 that must be refused.
    QTest::newRow("strength 0") << update.arg("beat_strengths = '1320'").arg(8).arg(2)
                                << "TimeSigData.readDB: Invalid beat strengths '1320' for db "
                                   "time sig num 8";
    // Again the length is right and only the digit 6 is out of range; a 5 is valid, as the first
    // beat of 4/4 shows.
    QTest::newRow("strength 6") << update.arg("beat_strengths = '164344'").arg(20).arg(1)
                                << "TimeSigData.readDB: Invalid beat strengths '164344' for db "
                                   "time sig num 20";
    // The groups 2 and 1 cover three of the four beats.
    QTest::newRow("groups short of the bar")
        << update.arg("time_sig_grouping = '2,1'").arg(8).arg(1)
        << "TimeSigData.readDB: Invalid beat grouping '2,1' for db time sig num 8";
    QTest::newRow("group longer than the bar")
        << update.arg("time_sig_grouping = '4'").arg(7).arg(2)
        << "TimeSigData.readDB: Invalid beat grouping '4' for db time sig num 7";
    // The beams 4 and 2 cover six of the bar's eight quavers.
    QTest::newRow("beams short of the bar")
        << update.arg("time_sig_beaming = '4,2'").arg(8).arg(1)
        << "TimeSigData.readDB: Invalid beam grouping '4,2' for db time sig num 8";
    QTest::newRow("beams not numbers") << update.arg("time_sig_beaming = '3,x'").arg(21).arg(2)
                                       << "TimeSigData.readDB: Invalid beam grouping '3,x' for "
                                          "db time sig num 21";
    QTest::newRow("no grouping")
        << "DELETE FROM c_time_sig_grouping WHERE time_sig_num = 21"
        << "TimeSigData.readDB: No default grouping for db time sig num 21";
}

// Each fault stops the load with a general error; what was loaded before
// stays whole, rather than the catalogue being left half filled.
void TestTimeSigDataLoader::malformedRowsFailAndKeepTheCatalogue()
{
    QFETCH(QString, sql);
    QFETCH(QString, message);
    // Fills the catalogue with known contents first. Without this the last check could not tell a
    // kept catalogue from one that was never loaded.
    QVERIFY(loadSeed());
    SeedDatabase seed;
    QCOMPARE(seed.exec(sql), QString());
    TTaskResult result;
    QVERIFY(!TTimeSigData::load(result, seed.database()));
    // Rows that can be read but not used give a general error; a failed query gives a database
    // error.
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), message);
    verifySeedCatalogue();
}

// Spot checks of the seed's contents, run after a load that failed. They look for values the
// damaged data would have changed or removed, such as the two groupings of 4/4. A failed check
// marks the test as failed but returns only from this function.
void TestTimeSigDataLoader::verifySeedCatalogue()
{
    for (int code = 0; code < T::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++code) {
        const TTimeSigItem &item = TTimeSigData::timeSigItem(code);
        // Each item must stand at the index of its own code, since the look-up goes by code.
        QCOMPARE(item.code, code);
        QVERIFY(!item.groupings.isEmpty());
    }
    QCOMPARE(TTimeSigData::timeSigItem(T::ts44).groupings.size(), 2);
    QCOMPARE(strengthsOf(TTimeSigData::timeSigItem(T::ts44), 0), QList<int>({5, 3, 4, 3}));
    QCOMPARE(TTimeSigData::timeSigItem(T::ts78).groupings.size(), 3);
    QCOMPARE(TTimeSigData::timeSigItem(T::tsMixed).text, QStringLiteral("Mixed"));
    QCOMPARE(TTimeSigData::tempoRanges().size(), 17);
    QCOMPARE(TTimeSigData::meterName(T::ts58), QStringLiteral("Irregular Duple"));
}

void TestTimeSigDataLoader::failedQueryKeepsTheCatalogue()
{
    QVERIFY(loadSeed());
    // This database has none of the seed's tables, so the load fails on a query and not on a row.
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    TTaskResult result;
    QVERIFY(!TTimeSigData::load(result, empty.database()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    verifySeedCatalogue();

    // A table read after the first one fails just the same.
    SeedDatabase seed;
    // With only this table missing, the tables read before it load well. Their rows must not reach
    // the catalogue until the rest has been read.
    QCOMPARE(seed.exec(QStringLiteral("DROP TABLE c_tempo_range")), QString());
    QVERIFY(!TTimeSigData::load(result, seed.database()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    // The detail names the dropped table, which shows that the load got as far as that query.
    QVERIFY(result.detail().contains(QLatin1String("c_tempo_range")));
    verifySeedCatalogue();
}

void TestTimeSigDataLoader::malformedTonalityRowsFail_data()
{
    // The cell holds the SET clause of the update, so a row can change one column or several.
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("message");
    // Two thousand million degrees once filled from the count.
    QTest::newRow("a huge step count") << "num_steps = 2000000000"
                                       << "TonalityData.readDB: Unexpected step count 2000000000 "
                                          "for tonality 4";
    // The degrees are cleared along with the count, so that the count alone decides the message.
    QTest::newRow("no steps") << "num_steps = 0, valid_degrees = NULL"
                              << "TonalityData.readDB: Unexpected step count 0 for tonality 4";
    QTest::newRow("a degree past the steps")
        << "valid_degrees = '1,2,6'" << "TonalityData.readDB: Unexpected degrees '1,2,6' for "
                                        "tonality 4";
}

// A tonality row that spoils the catalogue stops the load with a message
// and leaves no half-filled catalogue.
void TestTimeSigDataLoader::malformedTonalityRowsFail()
{
    QFETCH(QString, set);
    QFETCH(QString, message);
    QVERIFY(loadSeed());
    SeedDatabase seed;
    QCOMPARE(seed.exec(QStringLiteral("UPDATE c_tonality SET %1 WHERE tonality_num = 4").arg(set)),
             QString());
    TTaskResult result;
    QVERIFY(!TTimeSigData::load(result, seed.database()));
    QCOMPARE(result.message(), message);
    // Unlike the time signatures, the tonalities do not fall back to their earlier contents: after
    // a failure there are none.
    QCOMPARE(TTonalityData::count(), 0);
    // Fills the tonalities again, so the next row or test does not start with an empty catalogue.
    QVERIFY(loadSeed());
}

void TestTimeSigDataLoader::tonalitiesLoadLast()
{
    QVERIFY(loadSeed());
    QCOMPARE(TTonalityData::count(), 10);
    QCOMPARE(TTonalityData::numSteps(TTonalityClass::tonMajorPentatonic), 5);

    // The tonalities' failure is the load's; the time signatures it read
    // before stay.
    SeedDatabase seed;
    QCOMPARE(seed.exec(QStringLiteral("DROP TABLE c_tonality")), QString());
    // Serves as a mark. The intact seed has two groupings for 4/4, so finding one afterwards
    // proves that the time signatures come from this failed load and not from the one before.
    QCOMPARE(seed.exec(QStringLiteral("DELETE FROM c_time_sig_grouping WHERE time_sig_num = 8 "
                                      "AND grouping_num = 2")),
             QString());
    TTaskResult result;
    QVERIFY(!TTimeSigData::load(result, seed.database()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QCOMPARE(TTimeSigData::timeSigItem(T::ts44).groupings.size(), 1);
    // The catalogue is left without tonalities and with a shortened 4/4, so the test that follows
    // has to load the seed again before it relies on either.
    QCOMPARE(TTonalityData::count(), 0);
}

KORVEL_TEST_GUILESS_MAIN(TestTimeSigDataLoader)
#include "tst_timesigdataloader.moc"
