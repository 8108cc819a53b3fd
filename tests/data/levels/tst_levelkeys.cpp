/*
 * Checks how TLevelKeys reads the keys of a level from a batch and writes them to L_KEY. Tests of
 * sorting and filtering feed the batch a hand-made XML answer, which lets them choose the row
 * order and use values that name no key. The others go through one seed database shared by the
 * whole class, where init clears the rows of the two test levels before each test. Results are
 * compared as short texts or as the rows stored in the table.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/levels/levelkeys.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QTest>

#include <memory>

namespace {

const int sourceLevel = 1000001;
const int targetLevel = 1000002;
// Chord recognition keeps its keys in L_KEY; interval comparison has none.
const int topicWithKeys = 124;
const int topicWithoutKeys = 201;

// One row of L_KEY with plain numbers, so that a test can also state combinations that no TKey
// stands for, such as 8 accidentals. The sharps field is 1 for sharps and 0 for flats.
struct KeyRow
{
    int tonality;
    int accidentals;
    int sharps;
};

// A cloud answer holding the L_KEY rows of the source level in the given order.
QDomDocument keyAnswer(const QList<KeyRow> &rows)
{
    QString records;
    for (const KeyRow &row : rows)
        records += QStringLiteral("<record><value v=\"%1\"/><value v=\"%2\"/><value v=\"%3\"/>"
                                  "<value v=\"%4\"/></record>")
                       .arg(sourceLevel)
                       .arg(row.tonality)
                       .arg(row.accidentals)
                       .arg(row.sharps);
    QDomDocument document;
    // The values of a record carry no names, so their order in the loop above must match the order
    // of the fields listed here.
    document.setContent(
        QStringLiteral("<response><L_KEY fieldcount=\"4\" recordcount=\"%1\"><fields>"
                       "<field name=\"LEVEL_DEF_NUM\" type=\"int\"/>"
                       "<field name=\"TONALITY\" type=\"int\"/>"
                       "<field name=\"ACCIDENTALS\" type=\"int\"/>"
                       "<field name=\"SHARPS\" type=\"int\"/></fields>%2</L_KEY></response>")
            .arg(rows.count())
            .arg(records));
    return document;
}

// "tonality accidentals sharps" per key.
QStringList keyTexts(const QList<TKey> &keys)
{
    // Comparing texts instead of keys makes a failure readable: two flats in major show as "1 2
    // 0", two sharps as "1 2 1".
    QStringList texts;
    for (const TKey &key : keys)
        texts << QStringLiteral("%1 %2 %3")
                     .arg(key.keyTonality)
                     .arg(key.keySignature.accidentals)
                     .arg(key.keySignature.sharps ? 1 : 0);
    return texts;
}

} // namespace

// The keys of a level in L_KEY: sorted on reading, with rows that name no
// key left out, and written back as the same rows, on a copy of the seed.
class TestLevelKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void readSortsRows_data();
    void readSortsRows();
    void readSkipsRowsNamingNoKey();
    void readNeedsTheTable();
    void roundTrip();
    void writeEmptyListDeletesRows();
    void writeStopsAtFailingRow();

private:
    // Reads the level's keys through a batch of the level alone.
    bool readStored(TTaskResult &result, int levelDefNum, int topicNum, QList<TKey> &keys);
    QStringList storedRows(int levelDefNum);

    std::unique_ptr<SeedDatabase> m_seed;
};

void TestLevelKeys::initTestCase()
{
    // Runs once, before the first test. Copying the seed and adding the two levels is not
    // repeated, so the tests share the database and rely on init for a fresh start.
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->addLevel(sourceLevel), QString());
    QCOMPARE(m_seed->addLevel(targetLevel), QString());
}

void TestLevelKeys::init()
{
    // Runs before each test and each data row. The condition covers both 1000001 and 1000002 and
    // leaves the rows of levels with lower numbers alone.
    QCOMPARE(m_seed->exec(QStringLiteral("delete from L_KEY where LEVEL_DEF_NUM >= %1")
                              .arg(sourceLevel)),
             QString());
}

bool TestLevelKeys::readStored(TTaskResult &result, int levelDefNum, int topicNum,
                               QList<TKey> &keys)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topicNum, QString());
    // The batch must be executed before the keys can be read from it. If execute fails, read is
    // not called and keys keeps what the caller put in.
    return batch.execute(result, false) && TLevelKeys::read(keys, result, batch, levelDefNum);
}

QStringList TestLevelKeys::storedRows(int levelDefNum)
{
    // Each row comes back as one text with | between the values. Ordering by all three columns
    // makes two levels comparable whatever order their rows were inserted in.
    return queryRows(m_seed->database(),
                     QStringLiteral("select TONALITY, ACCIDENTALS, SHARPS from L_KEY where "
                                    "LEVEL_DEF_NUM = %1 order by 1, 2, 3")
                         .arg(levelDefNum));
}

void TestLevelKeys::readSortsRows_data()
{
    QTest::addColumn<QList<int>>("order");
    // All six orders of three rows, so no order of arrival can pass by luck.
    const QList<QList<int>> orders = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                      {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const QList<int> &order : orders)
        QTest::addRow("%d %d %d", order.at(0), order.at(1), order.at(2)) << order;
}

// (major, 2 flats) before (major, 2 sharps) before (minor, none), in
// whatever order the rows come.
void TestLevelKeys::readSortsRows()
{
    QFETCH(QList<int>, order);
    // The rows differ in one respect at a time: the first two only in the side of the accidentals,
    // where flats come first, and the third in tonality, which outweighs its smaller number of
    // accidentals. Order 2 0 1, for example, delivers the minor key first and must still end with
    // it last.
    const QList<KeyRow> sorted = {{TTonalityClass::tonMajor, 2, 0},
                                  {TTonalityClass::tonMajor, 2, 1},
                                  {TTonalityClass::tonHarmonicMinor, 0, 1}};
    QList<KeyRow> rows;
    for (int index : order)
        rows.append(sorted.at(index));
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(keyAnswer(rows));
    // The list starts with a key that is in none of the rows, so the test fails if read appends
    // instead of replacing.
    QList<TKey> keys{TKey::cMinor()};
    TTaskResult result;
    QVERIFY2(TLevelKeys::read(keys, result, batch, sourceLevel), qPrintable(result.fullText()));
    QCOMPARE(keyTexts(keys), QStringList({"1 2 0", "1 2 1", "2 0 1"}));
}

void TestLevelKeys::readSkipsRowsNamingNoKey()
{
    TTopicLevelBatch batch{QSqlDatabase()};
    // The first two rows fail by their tonality, the next two by accidentals just outside 0 to 7.
    // The last one sits on the upper limit and stays. Skipped rows are no error: read still
    // returns true.
    batch.setAnswer(keyAnswer({{TTonalityClass::tonNone, 0, 1},
                               {TTonalityClass::tonDorian, 1, 1},
                               {TTonalityClass::tonMajor, 8, 1},
                               {TTonalityClass::tonMajor, -1, 0},
                               {TTonalityClass::tonMajorPentatonic, 7, 0}}));
    QList<TKey> keys;
    TTaskResult result;
    QVERIFY2(TLevelKeys::read(keys, result, batch, sourceLevel), qPrintable(result.fullText()));
    QCOMPARE(keyTexts(keys), QStringList({"5 7 0"}));
}

void TestLevelKeys::readNeedsTheTable()
{
    QList<TKey> keys{TKey::cMajor()};
    TTaskResult result;
    // The topic brings no L_KEY table into the batch. The list is handed to read alone, so its
    // being empty afterwards shows that the batch itself ran and that read cleared the list before
    // it failed.
    QVERIFY(!readStored(result, sourceLevel, topicWithoutKeys, keys));
    QCOMPARE(result.message(), QStringLiteral("Table name L_KEY not found in results"));
    QVERIFY(keys.isEmpty());
}

void TestLevelKeys::roundTrip()
{
    // Inserted out of order, so that the comparison after reading also covers the sorting of rows
    // that come from the database.
    for (const QString &values : {QStringLiteral("2, 0, 1"), QStringLiteral("1, 2, 1"),
                                  QStringLiteral("1, 2, 0"), QStringLiteral("1, 7, 0")})
        QCOMPARE(m_seed->exec(QStringLiteral("insert into L_KEY values (%1, %2)")
                                  .arg(sourceLevel)
                                  .arg(values)),
                 QString());
    // The target's old rows go.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into L_KEY values (%1, 3, 3, 1)").arg(targetLevel)),
             QString());
    QList<TKey> keys;
    TTaskResult result;
    QVERIFY2(readStored(result, sourceLevel, topicWithKeys, keys), qPrintable(result.fullText()));
    QCOMPARE(keyTexts(keys), QStringList({"1 2 0", "1 2 1", "1 7 0", "2 0 1"}));

    QVERIFY2(TLevelKeys::write(keys, result, m_seed->database(), targetLevel),
             qPrintable(result.fullText()));
    // Checked twice: here the raw rows of both levels, and below the keys read back from the
    // target, which must equal the ones that were written.
    QCOMPARE(storedRows(targetLevel), storedRows(sourceLevel));
    QList<TKey> again;
    QVERIFY2(readStored(result, targetLevel, topicWithKeys, again), qPrintable(result.fullText()));
    QCOMPARE(again, keys);
}

void TestLevelKeys::writeEmptyListDeletesRows()
{
    QCOMPARE(m_seed->exec(QStringLiteral("insert into L_KEY values (%1, 1, 0, 1)").arg(targetLevel)),
             QString());
    // A row of another level as a control: the delete must be limited to the level being written.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into L_KEY values (%1, 1, 1, 1)").arg(sourceLevel)),
             QString());
    TTaskResult result;
    QVERIFY2(TLevelKeys::write({}, result, m_seed->database(), targetLevel),
             qPrintable(result.fullText()));
    QVERIFY(storedRows(targetLevel).isEmpty());
    QCOMPARE(storedRows(sourceLevel), QStringList({"1|1|1"}));
}

void TestLevelKeys::writeStopsAtFailingRow()
{
    // The second C major repeats the first and is refused by the database. Only one row is found
    // afterwards, so write stops there without reaching A minor, and it does not take back the row
    // already inserted.
    const QList<TKey> keys = {TKey::cMajor(), TKey::cMajor(), TKey::aMinor()};
    TTaskResult result;
    QVERIFY(!TLevelKeys::write(keys, result, m_seed->database(), targetLevel));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QCOMPARE(storedRows(targetLevel), QStringList({"1|0|1"}));
}

KORVEL_TEST_MAIN(TestLevelKeys)
#include "tst_levelkeys.moc"
