/*
 * Tests TVMelComLevel without its editor: the values of a new level, which message its check
 * gives, the levels seeded for the default syllabus, and a write followed by a read. One seeded
 * database is opened before the first test and dropped after the last, and the two tests that read
 * levels share it. Both go the same way: name the levels to a batch, execute it, then let each
 * level object read itself from the batch. The other tests build their levels in memory.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "support/databasescripts.h"
#include "support/generatortables.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "topics/melody/vmelcomlevel.h"

#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 247;
const QString levelTable = QStringLiteral("V_MELCOM");
// Lies outside the numbers 24701 to 24707 that the syllabus test expects, so the scratch rows
// cannot collide with those levels.
constexpr int scratchLevel = 24799;

// Compared with the whole text that check() returns, so a change of wording there fails these
// tests.
const QString typeMessage = QStringLiteral("You must select at least one question type!");
const QString alterationMessage =
    QStringLiteral("Your number of alterations must not exceed the number of bars.");

// The question types as "hsn" flags: highlight, same-or-different, notate.
QString typeText(const TVMelComLevel &level)
{
    QString text;
    for (const bool flag : level.questionTypes)
        text += flag ? '1' : '0';
    return text;
}

void setTypes(TVMelComLevel &level, const QString &text)
{
    // The text needs at least QuestionTypeCount characters, because at() does no bounds handling
    // of its own. "101" sets the first and last flags and clears the middle one; a character other
    // than '1' clears its flag.
    for (int i = 0; i < TVMelComLevel::QuestionTypeCount; ++i)
        level.questionTypes[i] = text.at(i) == '1';
}

// A usable melody part of the bars: C major, the first three degrees.
void setMelody(TVMelComLevel &level, int bars)
{
    level.melodyRhythm.numberOfBars = bars;
    TLevelMelodyTonality item;
    item.scaleDegrees = {1, 2, 3};
    item.noteSets = {2};
    item.intervalMax = 2;
    // Replaces the whole list, so the part ends with exactly one item whatever it held. Clefs and
    // time signatures are left as they were.
    level.melodyRhythm.melody.items = {item};
}

} // namespace

class TestVMelComLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newLevel();
    void check_data();
    void check();
    void syllabusLevelsGrade();
    // Qt Test runs the slots in the order declared here, so the scratch level is inserted only
    // after syllabusLevelsGrade has counted its rows.
    void writtenLevelReadsBackUnchanged();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVMelComLevel::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // An empty string means the tables loaded; otherwise the comparison prints the error text.
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables), QString());
}

void TestVMelComLevel::cleanupTestCase()
{
    m_seed.reset();
}

// A new level asks no question type yet and fails its check until one is
// chosen.
void TestVMelComLevel::newLevel()
{
    TVMelComLevel level;
    level.setDefaults(nullptr);
    QCOMPARE(typeText(level), QStringLiteral("000"));
    QVERIFY(level.displayNumberAlterations);
    QCOMPARE(level.numAlterations, 1);
    QCOMPARE(level.maxInterval, 7);
    QCOMPARE(level.check(), typeMessage);
}

void TestVMelComLevel::check_data()
{
    QTest::addColumn<QString>("types");
    QTest::addColumn<int>("alterations");
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("clef");
    QTest::addColumn<QString>("expected");

    // Several settings are wrong at once: 9 alterations exceed 3 bars, 3 is not an offered number
    // of bars, and there is no clef. Expecting the type message fixes that the question types are
    // checked first.
    QTest::newRow("no question type, whatever else")
        << "000" << 9 << 3 << false << typeMessage;
    // Equality is the limit: 4 alterations in 4 bars pass, while 5 in 4 on the next row do not.
    QTest::newRow("as many alterations as bars") << "100" << 4 << 4 << true << "";
    QTest::newRow("more alterations than bars") << "001" << 5 << 4 << true << alterationMessage;
    // A count read from outside that the editor does not offer.
    QTest::newRow("3,000,000 bars") << "100" << 1 << 3000000 << true
                                    << "The number of bars 3000000 is not one of 1, 2, 4, 8.";
    QTest::newRow("no alterations") << "010" << 0 << 2 << true << "";
    // Types, alterations (1 in 2 bars) and number of bars are all in order here, so the missing
    // clef is the only thing left to report.
    QTest::newRow("then the melody part's check")
        << "111" << 1 << 2 << false << "You must select at least one clef for your melodies!";
}

void TestVMelComLevel::check()
{
    QFETCH(QString, types);
    QFETCH(int, alterations);
    QFETCH(int, bars);
    QFETCH(bool, clef);
    QFETCH(QString, expected);
    TVMelComLevel level;
    setTypes(level, types);
    level.numAlterations = alterations;
    setMelody(level, bars);
    // Set on every row, so the result does not depend on the clef a new level starts with.
    level.melodyRhythm.clefs.treble = clef;
    QCOMPARE(level.check(), expected);
}

// The default syllabus's levels in their sequence: each passes its check,
// and they grade from same or different in two bars of C major to all three
// question types in 3/4 and 6/8.
void TestVMelComLevel::syllabusLevelsGrade()
{
    struct Step {
        int levelDefNum;
        const char *types;
        int alterations;
        int maxInterval;
        int bars;
        int tonalities;
        QList<int> timeSigFlags;
    };
    // Ordered by LEVEL_SEQ_NUM, not by level number: 24704 comes second, before 24702. The last
    // column lists indexes into timeSigs, ascending because the loop below collects them that way.
    const QVector<Step> steps{
        {24701, "010", 1, 2, 2, 1, {2}},
        {24704, "010", 1, 4, 4, 1, {2}},
        {24702, "100", 1, 4, 2, 1, {2}},
        {24705, "100", 2, 4, 4, 2, {2}},
        {24706, "001", 1, 4, 2, 1, {2}},
        {24703, "001", 2, 7, 4, 2, {2}},
        {24707, "111", 2, 7, 4, 2, {1, 3}},
    };
    const QStringList numbers = queryRows(
        m_seed->database(), QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM "
                                           "= %1 and TOPIC_NUM = %2 order by LEVEL_SEQ_NUM")
                                .arg(kDefaultSyllabus)
                                .arg(topicNumber));
    // Must come before the loop, which indexes both lists with the same i; a mismatch ends the
    // test here.
    QCOMPARE(numbers.size(), steps.size());
    TTaskResult result;
    TTopicLevelBatch batch(m_seed->database());
    for (const QString &number : numbers)
        batch.addLevel(number.toInt(), topicNumber, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps.at(i);
        QCOMPARE(numbers.at(i).toInt(), step.levelDefNum);
        TVMelComLevel level;
        // read() is passed neither number, so both have to be set on the object beforehand.
        level.levelDefNum = step.levelDefNum;
        level.topicNum = topicNumber;
        QVERIFY2(level.read(result, batch, levelTable, TPitchRange()),
                 qPrintable(result.fullText()));
        QVERIFY2(level.check().isEmpty(), qPrintable(numbers.at(i) + level.check()));
        QCOMPARE(typeText(level), QString::fromLatin1(step.types));
        QCOMPARE(level.numAlterations, step.alterations);
        QCOMPARE(level.maxInterval, step.maxInterval);
        QVERIFY(level.displayNumberAlterations);
        const TLevelMelodyRhythm &part = level.melodyRhythm;
        QCOMPARE(part.numberOfBars, step.bars);
        QCOMPARE(part.melody.items.size(), step.tonalities);
        QList<int> flags;
        for (int flag = 0; flag < TLevelMelodyRhythm::timeSigCount; ++flag) {
            if (part.timeSigs[size_t(flag)])
                flags << flag;
        }
        QCOMPARE(flags, step.timeSigFlags);
        QVERIFY(part.clefs.treble && !part.clefs.bass);
    }
}

// The level's own columns and the melody part's are written and read back
// with the topic's number.
void TestVMelComLevel::writtenLevelReadsBackUnchanged()
{
    // The 247 in the SQL text repeats topicNumber and has to change with it.
    QCOMPARE(m_seed->exec(QStringLiteral(
                 "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                 "LEVEL_NAME) values (%1, 15, 247, 99, 'Scratch')")
                             .arg(scratchLevel)),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral("insert into V_MELCOM (LEVEL_DEF_NUM) values (%1)")
                             .arg(scratchLevel)),
             QString());
    TTaskResult result;
    TVMelComLevel written;
    written.levelDefNum = scratchLevel;
    written.topicNum = topicNumber;
    // These values differ from what newLevel finds after setDefaults (no types, true, 1 and 7), so
    // a column that came back as its default would show.
    setTypes(written, QStringLiteral("101"));
    written.displayNumberAlterations = false;
    written.numAlterations = 3;
    written.maxInterval = 12;
    setMelody(written, 4);
    written.melodyRhythm.compoundTempo = 52;
    // Plain assignments to the fields do not touch these flags, so they are set by hand before the
    // write.
    written.modified = true;
    written.detailsModified = true;
    QVERIFY2(written.write(result, m_seed->database(), levelTable), qPrintable(result.fullText()));

    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(scratchLevel, topicNumber, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    // A second object, filled from a batch executed after the write, so nothing still held in the
    // written one can satisfy the comparisons.
    TVMelComLevel read;
    read.levelDefNum = scratchLevel;
    read.topicNum = topicNumber;
    QVERIFY2(read.read(result, batch, levelTable, TPitchRange()), qPrintable(result.fullText()));
    QCOMPARE(typeText(read), QStringLiteral("101"));
    QVERIFY(!read.displayNumberAlterations);
    QCOMPARE(read.numAlterations, 3);
    QCOMPARE(read.maxInterval, 12);
    QCOMPARE(read.melodyRhythm.numberOfBars, 4);
    QCOMPARE(read.melodyRhythm.compoundTempo, 52);
    QCOMPARE(read.melodyRhythm.melody.items.size(), 1);
    QCOMPARE(read.melodyRhythm.melody.items.at(0).noteSets, QList<int>{2});
    // Passes with 3 alterations in 4 bars.
    QCOMPARE(read.check(), QString());
}

// The class is defined in a source file, so its moc code is included below; without it the
// meta-object would be missing at link time.
KORVEL_TEST_GUILESS_MAIN(TestVMelComLevel)
#include "tst_vmelcomlevel.moc"
