/*
 * Tests the data side of a chord-comparison level: its defaults, the messages of its check, its
 * pick between melodic and harmonic playing, and its trip to and from the database. Flags are
 * turned into strings of 0 and 1 and back, so a test row can state them all at once. The database
 * tests share one seeded database, opened before the first test and released after the last. They
 * read through a batch, which is filled, then executed, and only then handed to the level.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "topics/chords/vchocomlevel.h"

#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 241;
const QString levelTable = QStringLiteral("V_CHOCOM");
constexpr int scratchLevel = 24199;

// The flags of a level row: question types, melody, chord, then the nine
// chord types, as 0 and 1 in column order.
QString flagText(const TVChoComLevel &level)
{
    QString text;
    for (const bool flag : level.questionTypes)
        text += flag ? '1' : '0';
    text += level.playMelodically ? '1' : '0';
    text += level.playHarmonically ? '1' : '0';
    text += ' ';
    for (const bool flag : level.chordTypes)
        text += flag ? '1' : '0';
    return text;
}

// The reverse of flagText. The text needs 14 characters with the gap at index 4, as at() does not
// accept an index past the end. Anything but '1' clears a flag. The number of changes is not part
// of the text, so callers set numMutations themselves.
void setFlags(TVChoComLevel &level, const QString &text)
{
    for (int i = 0; i < TVChoComLevel::QuestionTypeCount; ++i)
        level.questionTypes[i] = text.at(i) == '1';
    level.playMelodically = text.at(2) == '1';
    level.playHarmonically = text.at(3) == '1';
    // Index 4 is the space, so the chord types start at 5: "0110 010001101" turns on chord types
    // 1, 5, 6 and 8.
    for (int i = 0; i < TVChoComLevel::ChordTypeCount; ++i)
        level.chordTypes[i] = text.at(5 + i) == '1';
}

} // namespace

class TestVChoComLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newLevelAndDefaults();
    void check_data();
    void check();
    void chooseMelodic_data();
    void chooseMelodic();
    void syllabusLevelsReadInOneBatchAndPass();
    void writtenLevelReadsBackUnchanged();

private:
    bool readLevel(TVChoComLevel &level, int levelDefNum, TTaskResult &result);

    // Shared by all tests of this class, so a row that one test writes is still there for the
    // next.
    std::unique_ptr<SeedDatabase> m_seed;
};

// When this fails, Qt Test skips the test functions, so they can use m_seed without checking it
// again.
void TestVChoComLevel::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestVChoComLevel::cleanupTestCase()
{
    m_seed.reset();
}

// Reads one level through a batch of its own. False means that either the batch or the level
// failed, with result passed to both so the caller can print its text.
bool TestVChoComLevel::readLevel(TVChoComLevel &level, int levelDefNum, TTaskResult &result)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topicNumber, levelTable);
    if (!batch.execute(result, false))
        return false;
    level.levelDefNum = levelDefNum;
    level.topicNum = topicNumber;
    return level.read(result, batch, levelTable, TPitchRange());
}

void TestVChoComLevel::newLevelAndDefaults()
{
    TVChoComLevel level;
    QCOMPARE(flagText(level), QStringLiteral("0000 000000000"));
    QCOMPARE(level.numMutations, 0);
    // Chords, style and number of changes are missing too, so this also pins down that the
    // question types are checked first.
    QCOMPARE(level.check(), QStringLiteral("You must select at least one question type!"));

    // The defaults keep the broken-chord flag as it is.
    level.playMelodically = true;
    // The flag is false in a new level. Setting it beforehand makes the third digit below tell a
    // kept flag from one reset to false.
    level.setDefaults(nullptr);
    QCOMPARE(flagText(level), QStringLiteral("1011 111111111"));
    QCOMPARE(level.numMutations, 1);
    QVERIFY(level.check().isEmpty());
}

// Each row gives a level's flags, its number of changes and the message expected, where an empty
// message means that the level passes. Apart from the row without chord and style, each failing
// row lacks one thing only, so its message can have no other cause.
void TestVChoComLevel::check_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("mutations");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no question type")
        << "0011 100000000" << 1 << "You must select at least one question type!";
    // The chord types are checked before the playing style.
    QTest::newRow("no chord, no style")
        << "0100 000000000" << 1 << "You must select at least one chord type!";
    QTest::newRow("no style")
        << "1000 000000001" << 1 << "You must select at least one style for playing chords.";
    QTest::newRow("no changes chosen")
        << "1001 000000001" << 0 << "You must select the number of note changes.";
    QTest::newRow("one change") << "1001 000000001" << 1 << "";
    QTest::newRow("two changes, broken only") << "0110 100000000" << 2 << "";
    // Any number set passes; the drill takes it as one change.
    QTest::newRow("three changes") << "1101 010000000" << 3 << "";
}

void TestVChoComLevel::check()
{
    QFETCH(QString, flags);
    QFETCH(int, mutations);
    QFETCH(QString, expected);
    TVChoComLevel level;
    setFlags(level, flags);
    level.numMutations = mutations;
    QCOMPARE(level.check(), expected);
}

// The column seen lists the styles that must turn up over many draws. With neither style ticked
// the pick is still defined: it is false, as for block chords.
void TestVChoComLevel::chooseMelodic_data()
{
    QTest::addColumn<bool>("melodically");
    QTest::addColumn<bool>("harmonically");
    QTest::addColumn<QList<bool>>("seen");

    QTest::newRow("neither") << false << false << QList<bool>{false};
    QTest::newRow("block only") << false << true << QList<bool>{false};
    QTest::newRow("broken only") << true << false << QList<bool>{true};
    QTest::newRow("both") << true << true << QList<bool>{false, true};
}

void TestVChoComLevel::chooseMelodic()
{
    QFETCH(bool, melodically);
    QFETCH(bool, harmonically);
    QFETCH(QList<bool>, seen);
    TVChoComLevel level;
    level.playMelodically = melodically;
    level.playHarmonically = harmonically;
    // A fixed seed makes the 64 draws the same on each run, so the "both" row cannot pass on one
    // run and fail on the next.
    seedRandom(1);
    QSet<bool> styles;
    for (int i = 0; i < 64; ++i)
        styles.insert(level.chooseMelodic());
    // Equal sizes rule out a style that should not appear: in the "block only" row, a single true
    // among the draws makes the size 2 and fails. The loop then checks that the styles seen are
    // the right ones.
    QCOMPARE(styles.size(), seen.size());
    for (const bool style : seen)
        QVERIFY(styles.contains(style));
}

// The default syllabus's levels read in one batch, as a practice reads
// them, in their sequence, and pass their check.
void TestVChoComLevel::syllabusLevelsReadInOneBatchAndPass()
{
    struct Expected {
        int levelDefNum;
        const char *flags;
        int mutations;
    };
    // Listed by LEVEL_SEQ_NUM and not by level number, which is why 24105 stands before 24104, and
    // 24103 after 24106.
    const QVector<Expected> expected{
        {24101, "1001 100100000", 1}, {24102, "1001 111111000", 1},
        {24105, "1011 111111110", 1}, {24104, "1011 111111111", 2},
        {24106, "0101 100100000", 1}, {24103, "0101 111111110", 1},
        {24107, "0111 111111111", 2},
    };
    TTaskResult result;
    TSqlQuery query(m_seed->database());
    QVERIFY2(query.exec(result, QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where "
                                               "SYLLABUS_NUM = %1 and TOPIC_NUM = %2 order by "
                                               "LEVEL_SEQ_NUM")
                                    .arg(kDefaultSyllabus)
                                    .arg(topicNumber)),
             qPrintable(result.fullText()));
    QList<int> numbers;
    while (query.next())
        numbers << query.value(0).toInt();

    // All levels are added before the single execute, and each level then picks its own row out of
    // the same batch.
    TTopicLevelBatch batch(m_seed->database());
    for (const int number : numbers)
        batch.addLevel(number, topicNumber, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    // Has to come before the loop: a failed comparison leaves the test, so expected.at(i) is not
    // reached with an index beyond the table.
    QCOMPARE(numbers.size(), expected.size());
    for (int i = 0; i < numbers.size(); ++i) {
        QCOMPARE(numbers.at(i), expected.at(i).levelDefNum);
        TVChoComLevel level;
        level.levelDefNum = numbers.at(i);
        level.topicNum = topicNumber;
        QVERIFY2(level.read(result, batch, levelTable, TPitchRange()),
                 qPrintable(result.fullText()));
        QVERIFY2(level.check().isEmpty(),
                 qPrintable(QString::number(level.levelDefNum) + level.check()));
        QCOMPARE(flagText(level), QString::fromLatin1(expected.at(i).flags));
        QCOMPARE(level.numMutations, expected.at(i).mutations);
    }
}

// Leaves its rows in the shared database. Qt Test runs the slots in the order of their
// declaration, so as the last one it cannot disturb the syllabus test, which reads the same topic.
void TestVChoComLevel::writtenLevelReadsBackUnchanged()
{
    QCOMPARE(m_seed->exec(QStringLiteral(
                 "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                 "LEVEL_NAME) values (%1, 15, 241, 99, 'Scratch')")
                             .arg(scratchLevel)),
             QString());
    // Only the key is given, so the settings read back below have to come from write(). The seed's
    // exec returns an error text, which is empty on success.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into V_CHOCOM (LEVEL_DEF_NUM) values (%1)")
                             .arg(scratchLevel)),
             QString());
    TTaskResult result;
    TVChoComLevel written;
    written.levelDefNum = scratchLevel;
    written.topicNum = topicNumber;
    // The two question types differ, and so do the two styles, so swapped columns would show:
    // "0110" would come back as "1010" or "0101".
    setFlags(written, QStringLiteral("0110 010001101"));
    written.numMutations = 2;
    written.modified = true;
    QVERIFY2(written.write(result, m_seed->database(), levelTable), qPrintable(result.fullText()));

    // A second, blank level, so that nothing left over in the written object can make the
    // comparison pass.
    TVChoComLevel read;
    QVERIFY2(readLevel(read, scratchLevel, result), qPrintable(result.fullText()));
    QCOMPARE(flagText(read), flagText(written));
    QCOMPARE(read.numMutations, 2);
}

KORVEL_TEST_GUILESS_MAIN(TestVChoComLevel)
#include "tst_vchocomlevel.moc"
