/*
 * Checks the interval comparison level from its registration to the seeded syllabus. Reading takes
 * two stages: a TTopicLevelBatch is told which levels to fetch and executed, and then each level
 * picks its own columns and interval rows out of the batch. Writing goes straight from the level
 * to the database, guided by its two modified flags. Tests that need a database create their own
 * SeedDatabase, so rows changed by one are not seen by another. Interval lists are sorted before
 * comparison where the row order is not part of the promise.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/topics/registeredtopic.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/pitchrange.h"
#include "topics/intervals/vintcomdrill.h"
#include "topics/intervals/vintcomlevel.h"
#include "topics/intervals/vintcomtopic.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

// Once the element type is declared, Qt also knows QList of it, which lets Items be a test data
// column and be fetched with QFETCH.
Q_DECLARE_METATYPE(TLevelIntervalItem)

// The level of interval comparison: its check, its columns and intervals
// through the database, and the graded levels of the default syllabus.
class TestVIntComLevel : public QObject
{
    Q_OBJECT

private slots:
    void topicIsRegistered();
    void newLevelHasTheDefaults();
    void check_data();
    void check();
    void columnsAndIntervalsRoundTrip();
    void rowsOutsideTheOfferedOnesAreDropped();
    void syllabusLevelsReadInOneBatchAndPass_data();
    void syllabusLevelsReadInOneBatchAndPass();
};

namespace {

using I = TIntervalNameClass;
using Items = QList<TLevelIntervalItem>;

const QString levelTable = QStringLiteral("V_INTCOM");
constexpr int syllabus = 15;
// The first of six consecutive numbers, so step 6 is level 20106. Some SQL strings below spell out
// 20101 and must be changed along with it.
constexpr int firstSeedLevel = 20101;

// Entries "group:interval", for the data rows.
Items items(std::initializer_list<std::pair<int, I::Type>> list)
{
    Items result;
    for (const auto &entry : list)
        result.append(TLevelIntervalItem(entry.first, entry.second));
    return result;
}

// The batch returns detail rows in its own order.
Items sorted(Items entries)
{
    // Orders by group, then by interval number. The entries (3, octave), (1, tritone), (2, minor
    // second) come out as groups 1, 2, 3. Duplicates are kept, so a row read twice still makes a
    // comparison fail.
    std::sort(entries.begin(), entries.end(),
              [](const TLevelIntervalItem &a, const TLevelIntervalItem &b) {
                  return std::make_pair(a.group, int(a.interval))
                      < std::make_pair(b.group, int(b.interval));
              });
    return entries;
}

// The level must know its own number and topic before read(), which is why they are set first. If
// the batch fails, the && leaves the level unread and result tells the reason.
bool readLevel(TVIntComLevel &level, const QSqlDatabase &database, int levelDefNum,
               TTaskResult &result)
{
    level.levelDefNum = levelDefNum;
    level.topicNum = TVIntComTopic::number;
    TTopicLevelBatch batch(database);
    batch.addLevel(levelDefNum, TVIntComTopic::number, levelTable);
    // The batch ends with this function, so it has to be executed and read from here.
    return batch.execute(result, false) && level.read(result, batch, levelTable, TPitchRange());
}

} // namespace

void TestVIntComLevel::topicIsRegistered()
{
    const QSharedPointer<TTopic> topic =
        findTopic(TRegisteredTopic::registry(), TVIntComTopic::number);
    QVERIFY(topic);
    QCOMPARE(topic->registeredTable, levelTable);
    auto *registered = dynamic_cast<TRegisteredTopic *>(topic.data());
    QVERIFY(registered);
    QCOMPARE(registered->featureMask(), 1);
    QCOMPARE(registered->featureLevel(), 0);
    // The caller owns what the topic creates. The casts check the concrete type, as the topic
    // hands out base class pointers.
    std::unique_ptr<TTopicLevel> level(registered->createLevel());
    QVERIFY(qobject_cast<TVIntComLevel *>(level.get()));
    std::unique_ptr<TDrill> drill(registered->createDrill(nullptr));
    QVERIFY(qobject_cast<TVIntComDrill *>(drill.get()));
}

void TestVIntComLevel::newLevelHasTheDefaults()
{
    const TVIntComLevel level;
    QVERIFY(level.STARTNOTE_SAME);
    QCOMPARE(level.STARTNOTE_INTERVAL, 0);
    QVERIFY(!level.EITHERUPDOWN);
    QVERIFY(!level.STARTNOTE_NATURAL);
    QVERIFY(level.intervals.entries.isEmpty());
    QCOMPARE(level.intervals.offeredGroups, QList<int>({1, 2, 3}));
    // The numbers are those stored in INTERVAL_NUM, where 23 and 24 are the minor and major third.
    // Their order counts too, since the lists are compared place by place once the lengths agree.
    const QList<int> offered{13, 14, 23, 24, 33, 147, 44, 53, 54, 63, 64, 73};
    QCOMPARE(level.intervals.offeredIntervals.count(), offered.count());
    for (int i = 0; i < offered.count(); ++i)
        QCOMPARE(int(level.intervals.offeredIntervals.at(i)), offered.at(i));
}

// Group 1 is ascending, 2 descending and 3 harmonic. An empty message means the level passes. A
// group may hold no interval or at least two, and exactly one is refused because there would be
// nothing to compare it with.
void TestVIntComLevel::check_data()
{
    QTest::addColumn<Items>("entries");
    QTest::addColumn<bool>("sameStart");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("eitherWay");
    QTest::addColumn<QString>("message");

    const Items twoUp = items({{1, I::intMin3}, {1, I::intMaj3}});
    QTest::newRow("nothing selected") << Items() << true << 0 << false << "";
    QTest::newRow("two ascending") << twoUp << true << 0 << false << "";
    // Groups are counted separately: three descending intervals do not make up for a single
    // ascending one, even when either direction is allowed.
    QTest::newRow("one ascending, three descending, either way")
        << items({{1, I::intPer5}, {2, I::intMin3}, {2, I::intMaj3}, {2, I::intPer4}}) << true
        << 0 << true << "You cannot select only one ascending interval!";
    QTest::newRow("one descending")
        << items({{1, I::intPer5}, {1, I::intPer4}, {2, I::intMin3}}) << true << 0 << false
        << "You cannot select only one descending interval!";
    QTest::newRow("one harmonic") << items({{1, I::intPer5}, {1, I::intPer4}, {3, I::intPer8}})
                                  << true << 0 << false
                                  << "You cannot select only one harmonic interval!";
    // A distance of 0 stands for none chosen. It matters only when the start notes may differ, as
    // the next row shows with the same 0 and an equal start.
    QTest::newRow("different starts without a distance")
        << twoUp << false << 0 << false << "You must select a maximum distance apart!";
    QTest::newRow("same start without a distance") << twoUp << true << 0 << false << "";
    QTest::newRow("different starts a fifth apart") << twoUp << false << 7 << false << "";
    // This level breaks both rules, and the expected message fixes their order: the interval
    // groups are judged before the distance.
    QTest::newRow("one ascending before the distance")
        << items({{1, I::intPer5}}) << false << 0 << false
        << "You cannot select only one ascending interval!";
}

void TestVIntComLevel::check()
{
    QFETCH(Items, entries);
    QFETCH(bool, sameStart);
    QFETCH(int, distance);
    QFETCH(bool, eitherWay);
    QFETCH(QString, message);

    TVIntComLevel level;
    level.intervals.entries = entries;
    level.STARTNOTE_SAME = sameStart;
    level.STARTNOTE_INTERVAL = distance;
    level.EITHERUPDOWN = eitherWay;
    QCOMPARE(level.check(), message);
    // Checking must not sort, drop or add entries.
    QCOMPARE(level.intervals.entries, entries);
}

void TestVIntComLevel::columnsAndIntervalsRoundTrip()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    TVIntComLevel level;
    QVERIFY2(readLevel(level, seed.database(), firstSeedLevel, result),
             qPrintable(result.fullText()));
    // The seeded level has this set, so writing false further down is a real change.
    QVERIFY(level.STARTNOTE_NATURAL);

    level.STARTNOTE_SAME = true;
    level.STARTNOTE_INTERVAL = 7;
    level.EITHERUPDOWN = false;
    // Listed out of order and with one entry in each group. That would not pass check(), yet it
    // must survive writing and reading, so storing does not depend on the level being valid.
    const Items entries = items({{3, I::intPer8}, {1, I::intTritone}, {2, I::intMin2}});
    level.intervals.entries = entries;
    // One flag stands for the level's columns, the other for its interval rows. Fields assigned
    // directly do not set them, so the test does.
    level.modified = true;
    level.detailsModified = true;
    QVERIFY2(level.write(result, seed.database(), levelTable), qPrintable(result.fullText()));

    TVIntComLevel again;
    QVERIFY2(readLevel(again, seed.database(), firstSeedLevel, result),
             qPrintable(result.fullText()));
    QVERIFY(again.STARTNOTE_SAME);
    QCOMPARE(again.STARTNOTE_INTERVAL, 7);
    QVERIFY(!again.EITHERUPDOWN);
    QCOMPARE(sorted(again.intervals.entries), sorted(entries));

    again.STARTNOTE_SAME = false;
    again.EITHERUPDOWN = true;
    again.STARTNOTE_NATURAL = false;
    // The rows are unchanged this time, so the column flag alone is set.
    again.modified = true;
    QVERIFY2(again.write(result, seed.database(), levelTable), qPrintable(result.fullText()));
    // The columns come back joined by bars, with booleans as 0 and 1. The distance was not touched
    // after the first write, so its 7 must still stand between the new values.
    QCOMPARE(queryRows(seed.database(),
                       "select STARTNOTE_SAME, STARTNOTE_INTERVAL, EITHERUPDOWN, STARTNOTE_NATURAL "
                       "from V_INTCOM where LEVEL_DEF_NUM = 20101"),
             QStringList{"0|7|1|0"});
}

void TestVIntComLevel::rowsOutsideTheOfferedOnesAreDropped()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // Clears the seeded rows so that the five inserted below are all there is to read. exec()
    // returns the error text, empty on success.
    QVERIFY(seed.exec("delete from L_INTERVAL where LEVEL_DEF_NUM = 20101").isEmpty());
    // An augmented fourth, a ninth and a group beyond harmonic among two
    // offered rows.
    for (const char *row : {"1, 23", "1, 34", "1, 83", "4, 24", "1, 24"}) {
        const QString error = seed.exec(
            QStringLiteral("insert into L_INTERVAL (LEVEL_DEF_NUM, GROUP_NUM, INTERVAL_NUM) "
                           "values (20101, %1)")
                .arg(row));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    TTaskResult result;
    TVIntComLevel level;
    QVERIFY2(readLevel(level, seed.database(), firstSeedLevel, result),
             qPrintable(result.fullText()));
    // Two of the five rows remain. 34 and 83 are not offered intervals, and group 4 is not an
    // offered group even though its interval 24 is.
    QCOMPARE(level.intervals.entries, items({{1, I::intMin3}, {1, I::intMaj3}}));

    // Writing with this flag replaces the stored rows, so the three dropped on reading vanish from
    // the table too.
    level.detailsModified = true;
    QVERIFY2(level.write(result, seed.database(), levelTable), qPrintable(result.fullText()));
    QCOMPARE(queryRows(seed.database(), "select GROUP_NUM, INTERVAL_NUM from L_INTERVAL "
                                        "where LEVEL_DEF_NUM = 20101 order by INTERVAL_NUM"),
             QStringList({"1|23", "1|24"}));
}

// Each tag must begin with the level's place in the syllabus, counted from 1, because the test
// takes the number from there to pick the level.
void TestVIntComLevel::syllabusLevelsReadInOneBatchAndPass_data()
{
    QTest::addColumn<bool>("sameStart");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("eitherWay");
    QTest::addColumn<Items>("entries");

    QList<I::Type> octave{I::intMin2, I::intMaj2, I::intMin3, I::intMaj3,
                          I::intPer4, I::intTritone, I::intPer5, I::intMin6,
                          I::intMaj6, I::intMin7, I::intMaj7, I::intPer8};
    const auto inGroup = [](int group, const QList<I::Type> &intervals) {
        Items result;
        for (I::Type interval : intervals)
            result.append(TLevelIntervalItem(group, interval));
        return result;
    };
    // Six intervals, used by row 5 once ascending and once descending, which makes 6 + 6 = 12
    // expected entries.
    const QList<I::Type> five{I::intMin3, I::intMaj3, I::intPer4, I::intPer5, I::intMaj6,
                              I::intPer8};
    QTest::newRow("1 M2 P5 P8 up, same start")
        << true << 0 << false << inGroup(1, {I::intMaj2, I::intPer5, I::intPer8});
    QTest::newRow("2 m3 M3 P4 P5 up")
        << true << 0 << false << inGroup(1, {I::intMin3, I::intMaj3, I::intPer4, I::intPer5});
    QTest::newRow("3 m2-P8 up") << true << 0 << false << inGroup(1, octave);
    QTest::newRow("4 m2-P8 up, starts a fifth apart") << false << 7 << false << inGroup(1, octave);
    QTest::newRow("5 up and down, either way")
        << true << 0 << true << inGroup(1, five) + inGroup(2, five);
    QTest::newRow("6 harmonic")
        << true << 0 << false
        << inGroup(3, {I::intMin3, I::intMaj3, I::intPer4, I::intPer5, I::intMin6, I::intMaj6,
                       I::intPer8});
}

void TestVIntComLevel::syllabusLevelsReadInOneBatchAndPass()
{
    QFETCH(bool, sameStart);
    QFETCH(int, distance);
    QFETCH(bool, eitherWay);
    QFETCH(Items, entries);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const QStringList rows = queryRows(
        seed.database(), QStringLiteral("select LEVEL_DEF_NUM, LEVEL_NAME, LEVEL_DESC from G_LEVEL "
                                        "where TOPIC_NUM = 201 and SYLLABUS_NUM = %1 "
                                        "order by LEVEL_SEQ_NUM")
                             .arg(syllabus));
    // One level for each data row. The order by LEVEL_SEQ_NUM is what ties a row's step number to
    // its level.
    QCOMPARE(rows.count(), 6);

    // Every level in one batch, as a drill reads its levels.
    TTopicLevelBatch batch(seed.database());
    // Levels are QObjects and cannot be copied, so the vector holds pointers to them.
    std::vector<std::unique_ptr<TVIntComLevel>> levels;
    for (const QString &row : rows) {
        // Splits into number, name and description. A bar inside a name would shift the fields.
        const QStringList values = row.split(QLatin1Char('|'));
        QVERIFY2(!values.at(1).isEmpty() && values.at(2).length() > values.at(1).length(),
                 qPrintable(row));
        levels.push_back(std::make_unique<TVIntComLevel>());
        levels.back()->levelDefNum = values.first().toInt();
        levels.back()->topicNum = TVIntComTopic::number;
        batch.addLevel(levels.back()->levelDefNum, TVIntComTopic::number, levelTable);
    }
    TTaskResult result;
    // Runs once, after all six levels are added and before any of them reads.
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    for (const auto &level : levels) {
        QVERIFY2(level->read(result, batch, levelTable, TPitchRange()),
                 qPrintable(result.fullText()));
        QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
        // Kept apart from the result of check(), so both have to be empty.
        QVERIFY2(level->validationError.isEmpty(), qPrintable(level->validationError));
    }

    // The tag "4 m2-P8 up, starts a fifth apart" gives 4, hence levels.at(3) and level number
    // 20101 + 4 - 1 = 20104. A tag without a leading number would give 0, and at() would throw on
    // the index below the first.
    const int step = QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0).toInt();
    const TVIntComLevel &level = *levels.at(size_t(step - 1));
    QCOMPARE(level.levelDefNum, firstSeedLevel + step - 1);
    QCOMPARE(level.STARTNOTE_SAME, sameStart);
    QCOMPARE(level.STARTNOTE_INTERVAL, distance);
    QCOMPARE(level.EITHERUPDOWN, eitherWay);
    QCOMPARE(sorted(level.intervals.entries), sorted(entries));
}

KORVEL_TEST_MAIN(TestVIntComLevel)
#include "tst_vintcomlevel.moc"
