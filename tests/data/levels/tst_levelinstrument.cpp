/*
 * Tests the instrument part of a level: its minimum count check, its storage in L_INSTRUMENT, and
 * its random choice of a key range outside a given key. initTestCase prepares what the tests
 * share, a seed copy with one added level and the global instrument catalogue loaded from it. The
 * tests take instruments from that catalogue, and a small level class passes the details calls on
 * to the part so that the round trip can use a real level write and batch read.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/levels/levelinstrument.h"
#include "data/topics/topiclevel.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/instrumentdata.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// initTestCase adds this level to the seed copy, and the round trip test stores its rows under it.
const int freshLevel = 1000001;
// A topic whose levels the batch gives L_INSTRUMENT rows.
const int topicWithInstruments = 151;
// The round trip relies on the catalogue having no instrument with this number.
const int unknownInstrument = 9999;

// A level holding nothing but the instrument part.
class InstrumentLevel : public TTopicLevel
{
public:
    // The minimum of two matches the round trip, which leaves exactly two known instruments, so
    // losing one of them would make the check fail too.
    QString check() override { return part.check(2); }
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override
    {
        // The part keeps no level number here and is given the level's own, so levelDefNum must be
        // set before a read or a write.
        return part.readDetails(result, batch, levelDefNum);
    }
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override
    {
        return part.writeDetails(result, database, levelDefNum);
    }

    TLevelInstrument part;
};

// The instruments of the catalogue whose key ranges all share one key, and
// those with ranges in two keys or more.
void instrumentsByKeys(QList<TInstrument *> &oneKey, QList<TInstrument *> &severalKeys)
{
    // Sorts instruments by comparing each range's key with that of the first range: equal keys
    // throughout go to oneKey, one differing key sends the instrument to severalKeys. Instruments
    // without ranges are skipped, as they have no first range to compare with. The results are
    // appended, so callers pass empty lists.
    for (TInstrument *instrument : instrumentData().instruments) {
        if (instrument->keyRanges.isEmpty())
            continue;
        bool sameKey = true;
        for (const TInstrumentKeyRange *range : instrument->keyRanges)
            sameKey = sameKey && range->key == instrument->keyRanges.first()->key;
        (sameKey ? oneKey : severalKeys).append(instrument);
    }
}

} // namespace

// The instruments of a level in L_INSTRUMENT, carried through a test
// level's write and a batch read on a copy of the seed, with the instrument
// catalogue loaded from it.
class TestLevelInstrument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void check_data();
    void check();
    void roundTripDropsUnknownNumbers();
    void randomOtherKeyRange();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestLevelInstrument::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->addLevel(freshLevel), QString());
    TTaskResult result;
    QVERIFY2(instrumentData().load(result, m_seed->database()), qPrintable(result.fullText()));
    // The tests take up to three instruments from the catalogue, by index as well as by count, so
    // a shorter one is rejected at the start.
    QVERIFY(instrumentData().instruments.count() >= 3);
}

void TestLevelInstrument::check_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none needed") << 0 << 0 << QString();
    // A minimum of one has its own wording without a number, while the row below expects the
    // number and the plural.
    QTest::newRow("one needed") << 0 << 1 << "You must select at least one instrument!";
    QTest::newRow("three needed") << 2 << 3 << "You must select at least 3 instruments!";
    // Having exactly the minimum is enough, so the comparison must not be strict.
    QTest::newRow("enough") << 3 << 3 << QString();
}

void TestLevelInstrument::check()
{
    QFETCH(int, chosen);
    QFETCH(int, minimum);
    QFETCH(QString, expected);
    TLevelInstrument part;
    part.instruments = instrumentData().instruments.mid(0, chosen);
    QCOMPARE(part.check(minimum), expected);
}

void TestLevelInstrument::roundTripDropsUnknownNumbers()
{
    // The later catalogue entry comes first and the unknown number is inserted between the two, so
    // a read that stopped at the unknown row would lose the second known instrument.
    const QList<int> known = {instrumentData().instruments.at(2)->INSTRUMENT_NUM,
                              instrumentData().instruments.at(0)->INSTRUMENT_NUM};
    for (int number : {known.at(0), unknownInstrument, known.at(1)})
        QCOMPARE(m_seed->exec(QStringLiteral("insert into L_INSTRUMENT values (%1, %2)")
                                  .arg(freshLevel)
                                  .arg(number)),
                 QString());
    InstrumentLevel level;
    level.levelDefNum = freshLevel;
    TTaskResult result;
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(freshLevel, topicWithInstruments, QString());
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    QVERIFY2(level.readDetails(result, batch), qPrintable(result.fullText()));
    QList<int> read = level.part.instruments.instrumentNumbers();
    // Both lists are sorted because the order of the instruments is not part of what is tested.
    std::sort(read.begin(), read.end());
    QList<int> expected = known;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(read, expected);
    // The list must not claim ownership, as the instruments belong to the catalogue that other
    // tests go on using.
    QVERIFY(!level.part.instruments.owns);
    QCOMPARE(level.check(), QString());

    // The list was read and not edited, so the details are marked as modified by hand before the
    // write.
    level.detailsModified = true;
    QVERIFY2(level.write(result, m_seed->database(), QString()), qPrintable(result.fullText()));
    QList<int> stored;
    for (const QString &number :
         queryColumn(m_seed->database(),
                     QStringLiteral("select INSTRUMENT_NUM from L_INSTRUMENT where "
                                    "LEVEL_DEF_NUM = %1 order by 1")
                         .arg(freshLevel)))
        stored << number.toInt();
    // Three rows were inserted and two must remain, so the write has to remove the unknown
    // number's row as well as keep the known ones. The query sorts by number to match expected.
    QCOMPARE(stored, expected);
}

void TestLevelInstrument::randomOtherKeyRange()
{
    QList<TInstrument *> oneKey;
    QList<TInstrument *> severalKeys;
    instrumentsByKeys(oneKey, severalKeys);
    QVERIFY(!oneKey.isEmpty());
    QVERIFY(!severalKeys.isEmpty());
    const TKey sharedKey = oneKey.first()->keyRanges.first()->key;

    TLevelInstrument part;
    // With no instruments there is no range to choose, and the result is null.
    QVERIFY(!part.randomOtherKeyRange(sharedKey));
    // Adds the instruments whose ranges all lie in sharedKey. The part is no longer empty, yet the
    // result must still be null because no other key is on offer.
    for (TInstrument *instrument : oneKey) {
        if (instrument->keyRanges.first()->key == sharedKey)
            part.instruments.append(instrument);
    }
    seedRandom(1);
    QVERIFY(!part.randomOtherKeyRange(sharedKey));

    // An instrument with ranges in two or more keys has at least one outside sharedKey, so from
    // here on a range must be found.
    part.instruments.append(severalKeys.first());
    // Twenty seeds vary the draw, so that a choice which sometimes lands on sharedKey is unlikely
    // to pass by luck.
    for (uint seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        const TInstrumentKeyRange *range = part.randomOtherKeyRange(sharedKey);
        QVERIFY(range);
        QVERIFY(range->key != sharedKey);
    }
}

KORVEL_TEST_MAIN(TestLevelInstrument)
#include "tst_levelinstrument.moc"
