/*
 * Tests the metre recognition level without a GUI: its registration, the messages of its check,
 * its seeded rows and what a write stores. The level's check runs trial generations, so one
 * fixture with the catalogues is opened before the first test and held until the last has run.
 * Tests that read or change the database open a second fixture of their own, so a planted value
 * does not reach another test. Levels come from the topic, from entries built here or from the
 * seeded rows, and are compared as short texts.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vmetreclevel.h"
#include "topics/rhythm/vmetrectopic.h"

#include <QSet>
#include <QTest>

#include <memory>

// QTest carries a list of this struct from check_data to check inside a QVariant, so the element
// type must be known to the meta-type system. The macro has to stand at global scope, ahead of
// that use.
Q_DECLARE_METATYPE(TLevelRhythmTimeSig)

namespace {

using T = TTimeSigClass;

constexpr int metre = TVMetRecTopic::topicNumber;

// Fields not given here keep the struct's own defaults, so the check judges an entry by its time
// signature and note values on top of those defaults.
TLevelRhythmTimeSig entryOf(T::Type timeSig, const QList<TDuration> &values)
{
    TLevelRhythmTimeSig entry;
    entry.timeSig = timeSig;
    entry.noteValues = values;
    return entry;
}

const QList<TDuration> crotchetsAndQuavers{TDuration(4), TDuration(8)};

// The time signatures of a level as text, in the level's order.
QString timeSigTexts(const TLevelRhythm &rhythm)
{
    QStringList texts;
    for (const TLevelRhythmTimeSig &entry : rhythm.items)
        texts << TTimeSigData::timeSigText(entry.timeSig);
    return texts.join(QLatin1Char(' '));
}

// How the level's questions play: "drum", "melody" or "both", the same
// for every time signature, else "mixed".
QString playWays(const TLevelRhythm &rhythm)
{
    // Equal ways collapse in the set, so a count of one means that the entries agree. A level
    // without entries has a count of zero and reads as "mixed"; an entry with neither flag set
    // reads as "drum".
    QSet<QString> ways;
    for (const TLevelRhythmTimeSig &entry : rhythm.items) {
        if (entry.playPercussive && entry.playMelodic)
            ways << QStringLiteral("both");
        else
            ways << (entry.playMelodic ? QStringLiteral("melody") : QStringLiteral("drum"));
    }
    return ways.count() == 1 ? *ways.begin() : QStringLiteral("mixed");
}

} // namespace

class TestVMetRecLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void topicRegistersWithItsTable();
    void check_data();
    void check();
    void seededLevelsAreTheSixSteps();
    void writingStoresConstantRowColumns();

private:
    // The catalogues that the checks' trial generations read.
    std::unique_ptr<TopicFixture> m_catalogues;
};

void TestVMetRecLevel::initTestCase()
{
    // This must come before any call of a level's check, whose trial generations need the
    // catalogues loaded.
    m_catalogues = std::make_unique<TopicFixture>(metre);
    QVERIFY2(m_catalogues->isValid(), qPrintable(m_catalogues->errorText()));
}

void TestVMetRecLevel::cleanupTestCase()
{
    m_catalogues.reset();
}

void TestVMetRecLevel::topicRegistersWithItsTable()
{
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(metre));
    TVMetRecTopic &topic = TVMetRecTopic::instance();
    QCOMPARE(topic.registeredTable, QStringLiteral("V_METREC"));
    QCOMPARE(topic.featureMask(), 1);
    QCOMPARE(topic.featureLevel(), 0);
    // The caller owns the level that the topic creates. The cast pointer below only borrows it and
    // is valid while this one lives.
    std::unique_ptr<TTopicLevel> level(topic.createLevel());
    auto *metRecLevel = qobject_cast<TVMetRecLevel *>(level.get());
    QVERIFY(metRecLevel);
    // A new level has no time signatures until a teacher picks them.
    metRecLevel->setDefaults(&topic);
    QVERIFY(metRecLevel->rhythm.items.isEmpty());
    QCOMPARE(metRecLevel->check(), QStringLiteral("You must select at least 2 time signatures!"));
}

void TestVMetRecLevel::check_data()
{
    // The column names and types must match the QFETCH lines of check exactly, or QTest aborts the
    // run.
    QTest::addColumn<QList<TLevelRhythmTimeSig>>("entries");
    QTest::addColumn<QString>("expected");
    const QString tooFew = QStringLiteral("You must select at least 2 time signatures!");
    QTest::newRow("none") << QList<TLevelRhythmTimeSig>() << tooFew;
    QTest::newRow("one time signature")
        << QList<TLevelRhythmTimeSig>{entryOf(T::ts34, crotchetsAndQuavers)} << tooFew;
    // An empty message means the level passes. The rows cover both sides of the limit: none and
    // one fail, two pass.
    QTest::newRow("two time signatures")
        << QList<TLevelRhythmTimeSig>{entryOf(T::ts24, crotchetsAndQuavers),
                                      entryOf(T::ts34, crotchetsAndQuavers)}
        << QString();
    // The first failing entry speaks, in the level's order.
    QTest::newRow("second without note values")
        << QList<TLevelRhythmTimeSig>{entryOf(T::ts24, crotchetsAndQuavers),
                                      entryOf(T::ts68, {}), entryOf(T::ts34, {})}
        << QStringLiteral("You haven't selected any notes or rests or tuplets for the time "
                          "signature of 6/8.");
}

void TestVMetRecLevel::check()
{
    QFETCH(QList<TLevelRhythmTimeSig>, entries);
    QFETCH(QString, expected);
    TVMetRecLevel level;
    // The entries replace the list directly, without setDefaults, so nothing but the row's data
    // decides the number of time signatures.
    level.rhythm.items = entries;
    QCOMPARE(level.check(), expected);
}

// The default syllabus's levels, read in one batch as a practice reads
// them: the six steps in sequence, each passing its check.
void TestVMetRecLevel::seededLevelsAreTheSixSteps()
{
    TopicFixture fixture(metre);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    QStringList steps;
    QList<int> numbers;
    // The list follows the syllabus sequence rather than the level numbers, and both lists built
    // here depend on that order.
    for (const TLevel *row : fixture.seededLevels) {
        auto *level = qobject_cast<TVMetRecLevel *>(fixture.seededLevel(row->levelDefNum));
        QVERIFY(level);
        QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
        steps << timeSigTexts(level->rhythm) + QStringLiteral(", ") + playWays(level->rhythm);
        numbers << row->levelDefNum;
    }
    // The extra parentheses are needed because the preprocessor would otherwise take the commas
    // inside the braces as further macro arguments.
    QCOMPARE(steps, (QStringList{QStringLiteral("2/4 3/4, drum"),
                                 QStringLiteral("2/4 3/4 4/4, drum"),
                                 QStringLiteral("2/4 3/4 4/4, melody"),
                                 QStringLiteral("3/4 6/8, both"), QStringLiteral("2/4 6/8, both"),
                                 QStringLiteral("2/4 3/4 4/4 6/8 9/8 12/8, both")}));
    // The numbers are deliberately compared unsorted: 22305 is the third step and 22303 the
    // fourth.
    QCOMPARE(numbers, (QList<int>{22301, 22302, 22305, 22303, 22306, 22304}));
}

// Whatever the row held, a write stores false, false and 0 in it; the
// rhythm part's rows are written back as they were read.
void TestVMetRecLevel::writingStoresConstantRowColumns()
{
    TopicFixture fixture(metre);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // The fourth step, "3/4 6/8, both": its time signature entries play both ways, while the level
    // row's own columns are written as 0.
    constexpr int levelDefNum = 22303;
    // The planted 1, 1 and 7 differ from the constants 0, 0 and 0, so a write that left the row
    // alone would be noticed. An empty string from exec means success.
    QCOMPARE(fixture.seed.exec(QStringLiteral("update V_METREC set PLAY_PERCUSSIVE = 1, "
                                              "PLAY_MELODIC = 1, DIFFICULTY = 7 where "
                                              "LEVEL_DEF_NUM = %1")
                                   .arg(levelDefNum)),
             QString());
    // The snapshot is taken after the update, so it holds the planted row, and before the write,
    // so it can serve as the expected result.
    QStringList before = fixture.storedRows(levelDefNum);
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    auto *level = qobject_cast<TVMetRecLevel *>(fixture.seededLevel(levelDefNum));
    QVERIFY(level);
    // Nothing has edited the level, so it and its details are marked as changed by hand before the
    // write.
    level->modified = true;
    level->detailsModified = true;
    QVERIFY2(level->write(result, fixture.seed.database(), QStringLiteral("V_METREC")),
             qPrintable(result.fullText()));
    const QString planted = QStringLiteral("V_METREC: %1|1|1|7").arg(levelDefNum);
    QVERIFY(before.contains(planted));
    // One row is exchanged in place and the others stay, so the comparison also covers their order
    // and content. The check above guarantees that indexOf finds a position and not -1.
    before.replace(before.indexOf(planted), QStringLiteral("V_METREC: %1|0|0|0").arg(levelDefNum));
    QCOMPARE(fixture.storedRows(levelDefNum), before);
}

// No test here makes a widget, so a main without a GUI is enough. The moc include after it is
// needed because the Q_OBJECT class is defined in this source file.
KORVEL_TEST_GUILESS_MAIN(TestVMetRecLevel)
#include "tst_vmetreclevel.moc"
