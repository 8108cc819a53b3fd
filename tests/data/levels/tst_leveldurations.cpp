/*
 * Checks that writing a level's note values replaces its old rows as a whole, that rests are
 * normalised, and that a failed write leaves the old rows in place. DurationLevel passes the
 * detail hooks of TTopicLevel on to the part, so the base class's write drives it, while readLevel
 * fills a part directly from a batch. The test functions share one seed database and one level;
 * init empties that level's rows, and each test then inserts its own starting row.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/levels/leveldurations.h"
#include "data/topics/topiclevel.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

namespace {

const int freshLevel = 1000001;
// A topic whose levels the batch gives L_DURATION rows.
const int topicWithDurations = 121;

// A level holding nothing but the note values part.
class DurationLevel : public TTopicLevel
{
public:
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override
    {
        return part.readDetails(result, batch, levelDefNum);
    }
    // The part's result has to be passed on unchanged, since a failing row must make the whole
    // level write fail.
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override
    {
        return part.writeDetails(result, database, levelDefNum);
    }

    TLevelDurations part;
};

// "duration dots rest" per value.
QStringList durationTexts(const QList<TDuration> &durations)
{
    QStringList texts;
    // A rest is spelled 1 and a sounding note 0, so TDuration(4, 0, true) becomes "4 0 1".
    for (const TDuration &duration : durations)
        texts << QStringLiteral("%1 %2 %3")
                     .arg(duration.duration)
                     .arg(duration.dotted)
                     .arg(duration.rest ? 1 : 0);
    return texts;
}

} // namespace

// The note values of a level in L_DURATION, carried through a test level's
// write and a batch read on a copy of the seed.
class TestLevelDurations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void roundTrip();
    void restStoredAsTwoReadsAsRest();
    void failingRowRollsBack();

private:
    bool readLevel(TTaskResult &result, TLevelDurations &part);
    QStringList storedRows();

    // Made once in initTestCase and used without a null check elsewhere. That holds because Qt
    // Test skips the test functions when initTestCase fails.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestLevelDurations::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->addLevel(freshLevel), QString());
}

// Runs before each test function. Rows left by an earlier one would otherwise show up in
// storedRows or collide with the key of a new insert.
void TestLevelDurations::init()
{
    QCOMPARE(m_seed->exec(QStringLiteral("delete from L_DURATION where LEVEL_DEF_NUM = %1")
                              .arg(freshLevel)),
             QString());
}

// The topic passed to the batch decides whether L_DURATION is fetched at all, so it has to be one
// with note values.
bool TestLevelDurations::readLevel(TTaskResult &result, TLevelDurations &part)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(freshLevel, topicWithDurations, QString());
    return batch.execute(result, false) && part.readDetails(result, batch, freshLevel);
}

// Sorting by the three selected columns makes the result independent of the order in which the
// rows were written.
QStringList TestLevelDurations::storedRows()
{
    return queryRows(m_seed->database(),
                     QStringLiteral("select DURATION, DOTTED, REST from L_DURATION where "
                                    "LEVEL_DEF_NUM = %1 order by 1, 2, 3")
                         .arg(freshLevel));
}

void TestLevelDurations::roundTrip()
{
    // This old row must be gone after the write, which shows that the values are replaced and not
    // added to.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into L_DURATION values (%1, 2, 0, 0)")
                              .arg(freshLevel)),
             QString());
    DurationLevel level;
    level.levelDefNum = freshLevel;
    level.part.durations = {TDuration(8, 1, false), TDuration(4, 0, true), TDuration(16, 0, false)};
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, m_seed->database(), QString()), qPrintable(result.fullText()));
    QCOMPARE(storedRows(), QStringList({"4|0|1", "8|1|0", "16|0|0"}));

    TLevelDurations again;
    // The part starts with a value that was never stored; the read has to replace the list, not
    // append to it.
    again.durations = {TDuration(1, 0, false)};
    QVERIFY2(readLevel(result, again), qPrintable(result.fullText()));
    QStringList read = durationTexts(again.durations);
    // The order in which a batch returns rows is not part of the test, so both lists are sorted
    // before they are compared.
    read.sort();
    QStringList written = durationTexts(level.part.durations);
    written.sort();
    QCOMPARE(read, written);

    // An empty list is a real value: writing it must remove the three stored rows, not be taken as
    // nothing to do.
    level.part.durations.clear();
    level.detailsModified = true;
    QVERIFY2(level.write(result, m_seed->database(), QString()), qPrintable(result.fullText()));
    QVERIFY(storedRows().isEmpty());
}

void TestLevelDurations::restStoredAsTwoReadsAsRest()
{
    // The stored 2 counts as a rest when read, and since the part keeps a plain yes or no, the
    // write below turns it into 1.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into L_DURATION values (%1, 4, 0, 2)")
                              .arg(freshLevel)),
             QString());
    DurationLevel level;
    level.levelDefNum = freshLevel;
    TTaskResult result;
    QVERIFY2(readLevel(result, level.part), qPrintable(result.fullText()));
    QCOMPARE(durationTexts(level.part.durations), QStringList({"4 0 1"}));
    level.detailsModified = true;
    QVERIFY2(level.write(result, m_seed->database(), QString()), qPrintable(result.fullText()));
    QCOMPARE(storedRows(), QStringList({"4|0|1"}));
}

// The same value twice breaks the table's key: the level keeps its rows.
void TestLevelDurations::failingRowRollsBack()
{
    QCOMPARE(m_seed->exec(QStringLiteral("insert into L_DURATION values (%1, 2, 0, 0)")
                              .arg(freshLevel)),
             QString());
    DurationLevel level;
    level.levelDefNum = freshLevel;
    // The first row could be stored by itself and the second breaks the key. Afterwards "2|0|0"
    // must be back and "8|0|0" absent, so removing old rows and adding new ones have to succeed or
    // fail together.
    level.part.durations = {TDuration(8, 0, false), TDuration(8, 0, false)};
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY(!level.write(result, m_seed->database(), QString()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QCOMPARE(storedRows(), QStringList({"2|0|0"}));
}

KORVEL_TEST_MAIN(TestLevelDurations)
#include "tst_leveldurations.moc"
