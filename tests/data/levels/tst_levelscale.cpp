/*
 * Checks scale levels in two ways: levels read from and written to the seed database, and levels
 * filled in memory whose random draws are repeated over fixed seeds. The database and the shared
 * scale list are loaded once in initTestCase, and the tests rely on that load for the scale
 * numbers they expect. readLevel takes the database route and setUp the in-memory one. The draw
 * tests collect what comes up over many seeds and compare the whole set, so both a forbidden
 * result and one that fails to turn up count as failures.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/levels/levelscale.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "theory/startnoterange.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Added to the seed by initTestCase, so the rows stored under it are just those that
// readDropsUnknownScalesAndWritesTheRest inserts.
const int freshLevel = 1000001;
const int scaleRecognition = 204;

// SCALE_NUM values. The expected pairs are written as plain text, so "2 1" is the natural minor
// descending and "3 2" the melodic minor up and down.
const int majorScale = 1;
const int naturalMinor = 2;
const int melodicMinor = TScale::MelodicMinorNumber;

// Compared character by character with the result of check(), so the double spaces after the
// exclamation marks count too.
const QString noDirectionMessage = QStringLiteral(
    "You haven't selected a direction for your scales!  Scales must be played either "
    "ASCENDING, DESCENDING or ASCENDING, THEN DESCENDING!");

// Keeps order and repeats, which the count of the included scale in
// chooseScalesWithTheIncludedScale depends on.
QList<int> numbersOf(const TScaleList &scales)
{
    return scales.scaleNumbers();
}

// Drops order and repeats. A set smaller than its list therefore means that a scale came up twice.
QSet<int> numberSet(const TScaleList &scales)
{
    // The list is held in a local so that both iterators below come from the same object.
    const QList<int> numbers = scales.scaleNumbers();
    return QSet<int>(numbers.cbegin(), numbers.cend());
}

} // namespace

// The scales of a scale level: read from a copy of the seed through a
// batch, their directions checked, and the seeded random choices of the
// scale drills.
class TestLevelScale : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and their data functions, which is why those can
    // use m_seed without checking it.
    void initTestCase();

    void readDropsUnknownScalesAndWritesTheRest();
    void check_data();
    void check();
    void randomDirection_data();
    void randomDirection();
    void randomScaleAndDirection_data();
    void randomScaleAndDirection();
    void scaleDirectionsWithinANoteCount_data();
    void scaleDirectionsWithinANoteCount();
    void chooseScales_data();
    void chooseScales();
    void chooseScalesWithTheIncludedScale();
    void setRangeSpan_data();
    void setRangeSpan();
    void defaultSyllabusLevelsRead_data();
    void defaultSyllabusLevelsRead();

private:
    bool readLevel(TTaskResult &result, int levelDefNum, int topicNum, TLevelScale &level);
    QList<int> storedScales(int levelDefNum);
    static void setUp(TLevelScale &level, const QList<int> &numbers, bool up, bool down,
                      bool upDown);

    // Shared by the whole class, so what one test writes to the database stays there for the next.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestLevelScale::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // addLevel answers with an error text; an empty one means the level was added.
    QCOMPARE(m_seed->addLevel(freshLevel), QString());
    TTaskResult result;
    QVERIFY2(TScaleList::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
    // chooseScales builds levels from the scale numbers 1 to 20, so a shorter list could not
    // supply them.
    QVERIFY(TScaleList::instance()->count() >= 20);
}

// Queues one level, runs the batch and then lets the level pick its details out of it. The details
// are read only if the batch succeeded, and the reason for a failure is left in result for the
// caller to print.
bool TestLevelScale::readLevel(TTaskResult &result, int levelDefNum, int topicNum,
                               TLevelScale &level)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topicNum, QString());
    return batch.execute(result, false) && level.readDetails(result, batch, levelDefNum);
}

// Reads the table directly instead of through a level, which gives the tests an independent view
// of what is stored. The numbers come back in ascending order.
QList<int> TestLevelScale::storedScales(int levelDefNum)
{
    QList<int> numbers;
    for (const QString &number :
         queryColumn(m_seed->database(),
                     QStringLiteral("select SCALE_NUM from L_SCALE where LEVEL_DEF_NUM = %1 "
                                    "order by 1")
                         .arg(levelDefNum)))
        numbers << number.toInt();
    return numbers;
}

// Sets the four members the tests depend on, without touching the database.
void TestLevelScale::setUp(TLevelScale &level, const QList<int> &numbers, bool up, bool down,
                           bool upDown)
{
    level.scales.assignByNumbers(numbers);
    level.up = up;
    level.down = down;
    level.upDown = upDown;
}

void TestLevelScale::readDropsUnknownScalesAndWritesTheRest()
{
    // 999 stands for no known scale, and the numbers go in unsorted.
    for (int number : {4, 999, 1})
        QCOMPARE(m_seed->exec(QStringLiteral("insert into L_SCALE values (%1, %2)")
                                  .arg(freshLevel)
                                  .arg(number)),
                 QString());
    TLevelScale level;
    // The level starts with scale 5, which must be gone after the read: reading replaces the
    // scales and doesn't add to them.
    setUp(level, {5}, true, false, false);
    TTaskResult result;
    QVERIFY2(readLevel(result, freshLevel, scaleRecognition, level),
             qPrintable(result.fullText()));
    QCOMPARE(numberSet(level.scales), QSet<int>({1, 4}));
    QVERIFY(!level.scales.owns());

    // Writing must also remove the row for 999, which is still in the table at this point. If the
    // old rows were kept, the query below would return three numbers.
    QVERIFY2(level.writeDetails(result, m_seed->database(), freshLevel),
             qPrintable(result.fullText()));
    QCOMPARE(storedScales(freshLevel), QList<int>({1, 4}));
}

// An empty expected text means that the level passes.
void TestLevelScale::check_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("upDown");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << false << false << false << noDirectionMessage;
    QTest::newRow("ascending") << true << false << false << QString();
    QTest::newRow("descending") << false << true << false << QString();
    QTest::newRow("up and down") << false << false << true << QString();
}

void TestLevelScale::check()
{
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, upDown);
    QFETCH(QString, expected);
    TLevelScale level;
    // The scale list is left empty, so the result depends on the directions alone; a level without
    // scales still passes this check.
    setUp(level, {}, up, down, upDown);
    QCOMPARE(level.check(), expected);
}

void TestLevelScale::randomDirection_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("upDown");
    QTest::addColumn<QSet<int>>("directions");

    // Directions are 0 for ascending, 1 for descending and 2 for up and down. With none selected
    // the draw falls back to 0.
    QTest::newRow("none") << false << false << false << QSet<int>({0});
    QTest::newRow("up and down only") << false << false << true << QSet<int>({2});
    QTest::newRow("all") << true << true << true << QSet<int>({0, 1, 2});
}

void TestLevelScale::randomDirection()
{
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, upDown);
    QFETCH(QSet<int>, directions);
    TLevelScale level;
    setUp(level, {majorScale}, up, down, upDown);
    QSet<int> seen;
    // One draw per seed. Fixed seeds make the run repeatable, and forty of them have to bring up
    // each of the three directions at least once.
    for (uint seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        seen.insert(level.randomDirection());
    }
    QCOMPARE(seen, directions);
}

void TestLevelScale::randomScaleAndDirection_data()
{
    QTest::addColumn<QList<int>>("scales");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("upDown");
    QTest::addColumn<bool>("allowUpDown");
    QTest::addColumn<QStringList>("pairs");

    // The pairs read "scale direction". The melodic minor isn't drawn descending, so a level
    // offering nothing else yields no scale.
    QTest::newRow("descending, melodic minor only")
        << QList<int>({melodicMinor}) << true << false << true << QStringList();
    QTest::newRow("descending never the melodic minor")
        << QList<int>({melodicMinor, naturalMinor}) << true << false << true
        << QStringList({"2 1"});
    QTest::newRow("up and down not allowed")
        << QList<int>({majorScale}) << false << true << false << QStringList();
    // Descending is ruled out for this scale but up and down is not, so "3 2" is the one pair
    // left.
    QTest::newRow("up and down of the melodic minor")
        << QList<int>({melodicMinor}) << true << true << true << QStringList({"3 2"});
}

void TestLevelScale::randomScaleAndDirection()
{
    QFETCH(QList<int>, scales);
    QFETCH(bool, down);
    QFETCH(bool, upDown);
    QFETCH(bool, allowUpDown);
    QFETCH(QStringList, pairs);
    TLevelScale level;
    // Ascending stays off throughout, so a direction of 0 would show up as an unexpected pair.
    setUp(level, scales, false, down, upDown);
    QSet<QString> seen;
    for (uint seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        // -7 is no direction, so it reveals whether a draw without a scale left the argument
        // untouched.
        int direction = -7;
        const TScale *scale = level.randomScaleAndDirection(direction, allowUpDown);
        if (scale)
            seen.insert(QStringLiteral("%1 %2").arg(scale->SCALE_NUM).arg(direction));
        else
            QCOMPARE(direction, -7);
    }
    QCOMPARE(seen, QSet<QString>(pairs.cbegin(), pairs.cend()));
}

void TestLevelScale::scaleDirectionsWithinANoteCount_data()
{
    QTest::addColumn<QList<int>>("scales");
    QTest::addColumn<int>("maxNotes");
    QTest::addColumn<QStringList>("pairs");

    // The chromatic scale has 13 notes one way, 25 up and down; the melodic
    // minor 8 up, 15 up and down.
    const int chromatic = 19;
    // A limit of 0 means no limit.
    QTest::newRow("no limit") << QList<int>({chromatic}) << 0
                              << QStringList({"19 0", "19 1", "19 2"});
    QTest::newRow("room for up and down") << QList<int>({chromatic}) << 25
                                          << QStringList({"19 0", "19 1", "19 2"});
    // One note short of 25, so up and down drops out while the 13 notes one way still fit.
    QTest::newRow("one way only") << QList<int>({chromatic}) << 24
                                  << QStringList({"19 0", "19 1"});
    // 8 and 15 notes of the melodic minor fit into 15, as do 13 of the chromatic scale; its 25 do
    // not.
    QTest::newRow("melodic minor, never descending")
        << QList<int>({melodicMinor, chromatic}) << 15
        << QStringList({"3 0", "3 2", "19 0", "19 1"});
    QTest::newRow("too short for any") << QList<int>({melodicMinor, chromatic}) << 7
                                       << QStringList();
}

void TestLevelScale::scaleDirectionsWithinANoteCount()
{
    QFETCH(QList<int>, scales);
    QFETCH(int, maxNotes);
    QFETCH(QStringList, pairs);
    TLevelScale level;
    setUp(level, scales, true, true, true);
    QStringList found;
    for (const QPair<TScale *, int> &pair : level.scaleDirections(true, maxNotes))
        found << QStringLiteral("%1 %2").arg(pair.first->SCALE_NUM).arg(pair.second);
    // Compares lists, so the order counts as well: scale by scale, with ascending directions
    // inside each.
    QCOMPARE(found, pairs);
    int direction = -7;
    // The generator isn't seeded here, so the draw may be any of the listed pairs. It must agree
    // with scaleDirections about when there is nothing to draw.
    const TScale *drawn = level.randomScaleAndDirection(direction, true, maxNotes);
    QCOMPARE(drawn == nullptr, pairs.isEmpty());
    if (drawn)
        QVERIFY(pairs.contains(QStringLiteral("%1 %2").arg(drawn->SCALE_NUM).arg(direction)));
    else
        QCOMPARE(direction, -7);
}

void TestLevelScale::chooseScales_data()
{
    QTest::addColumn<int>("scaleCount");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");

    QTest::newRow("twenty ascending") << 20 << int(TLevelScale::Ascending) << 16 << 16;
    // Sixteen scales are picked from twenty. If the melodic minor is among them it is dropped,
    // leaving 15; otherwise 16 remain.
    QTest::newRow("twenty descending") << 20 << int(TLevelScale::Descending) << 15 << 16;
    // With five scales all are picked, scale 3 among them, so exactly 4 remain.
    QTest::newRow("five descending") << 5 << int(TLevelScale::Descending) << 4 << 4;
    QTest::newRow("none") << 0 << int(TLevelScale::Ascending) << 0 << 0;
}

// The first scales by number include the melodic minor: descending, it
// uses up a pick without becoming a choice.
void TestLevelScale::chooseScales()
{
    QFETCH(int, scaleCount);
    QFETCH(int, direction);
    QFETCH(int, fewest);
    QFETCH(int, most);
    QList<int> numbers;
    for (int number = 1; number <= scaleCount; ++number)
        numbers << number;
    TLevelScale level;
    setUp(level, numbers, true, true, false);
    for (uint seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        // The list is created as an owning one, and the call must switch that off, as checked
        // below.
        TScaleList out(true);
        const int asked = level.chooseScales(out, direction, 16, nullptr);
        QVERIFY(!out.owns());
        QVERIFY(out.count() >= fewest && out.count() <= most);
        if (direction == TLevelScale::Descending)
            QVERIFY(!numbersOf(out).contains(melodicMinor));
        // The return value is the index of the scale asked for, or -1 when there is nothing to
        // choose from.
        if (out.isEmpty())
            QCOMPARE(asked, -1);
        else
            QVERIFY(asked >= 0 && asked < out.count());
        // The choices come out sorted by name, ignoring case.
        for (int i = 1; i < out.count(); ++i)
            QVERIFY(out.at(i - 1)->name.compare(out.at(i)->name, Qt::CaseInsensitive) <= 0);
        QCOMPARE(numberSet(out).count(), out.count());
    }
}

void TestLevelScale::chooseScalesWithTheIncludedScale()
{
    TLevelScale level;
    setUp(level, {1, 2, 4, 5, 6}, true, false, false);
    TScale *correct = TScaleList::instance()->findScale(naturalMinor);
    for (uint seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        TScaleList out;
        // Three scales are picked from five. The included scale may be one of them or be added on
        // top, hence 3 or 4 choices, but it must not appear twice.
        const int index = level.chooseScales(out, TLevelScale::Ascending, 3, correct);
        QVERIFY(index >= 0);
        // Compares pointers: the choice is the very object held by the shared list, not a copy.
        QCOMPARE(out.at(index), correct);
        QCOMPARE(numbersOf(out).count(naturalMinor), 1);
        QVERIFY(out.count() >= 3 && out.count() <= 4);
    }
}

void TestLevelScale::setRangeSpan_data()
{
    QTest::addColumn<QList<int>>("scales");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("upDown");
    QTest::addColumn<int>("span");
    QTest::addColumn<bool>("rangeUp");
    QTest::addColumn<bool>("rangeDown");

    QTest::newRow("no scale") << QList<int>() << true << false << 0 << false << true;
    // A major scale reaches 12 semitones above its start. Going up and down stays above the start
    // as well, so only the upward flag is set.
    QTest::newRow("up and down") << QList<int>({majorScale}) << false << true << 12 << true
                                 << false;
}

void TestLevelScale::setRangeSpan()
{
    QFETCH(QList<int>, scales);
    QFETCH(bool, down);
    QFETCH(bool, upDown);
    QFETCH(int, span);
    QFETCH(bool, rangeUp);
    QFETCH(bool, rangeDown);
    TStartNoteRange range;
    // A value neither row expects, so the 0 of the first row has to be written by the call.
    range.semis = 5;
    TLevelScale level;
    setUp(level, scales, false, down, upDown);
    level.setRangeSpan(range);
    QCOMPARE(range.semis, span);
    QCOMPARE(range.up, rangeUp);
    QCOMPARE(range.down, rangeDown);
}

// The helper supplies the columns and one row per level. The fixed count guards against a filter
// that silently matches fewer levels.
void TestLevelScale::defaultSyllabusLevelsRead_data()
{
    const int levels = addSyllabusLevelRows(
        m_seed->database(), kDefaultSyllabus,
        QStringLiteral("TOPIC_NUM between 204 and 207"));
    QCOMPARE(levels, 24);
}

// Every scale level of the default syllabus reads the scales it stores,
// enough of them for its topic: two to recognise, one to sing.
void TestLevelScale::defaultSyllabusLevelsRead()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    TLevelScale level;
    TTaskResult result;
    QVERIFY2(readLevel(result, levelDefNum, topic, level), qPrintable(result.fullText()));
    // Sorted to match the order of storedScales. A stored number unknown to the scale list would
    // be dropped on reading and make the two lists differ.
    QList<int> numbers = numbersOf(level.scales);
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, storedScales(levelDefNum));
    // Of the four topics selected, 204 and 206 are the recognition ones; 205 and 207 need just one
    // scale.
    const bool recognition = topic == 204 || topic == 206;
    QVERIFY(level.scales.count() >= (recognition ? 2 : 1));
    QCOMPARE(level.check(), QString());
}

KORVEL_TEST_MAIN(TestLevelScale)
#include "tst_levelscale.moc"
