/*
 * Checks a pitch comparison level from three sides: the rules that check() applies, the note pairs
 * that the chooser draws, and the level's row in V_PITCOM. The rule and chooser tests build levels
 * in memory from short texts of digits and letters, using the helpers at the top. The database
 * tests share one seeded database, opened before the first test and released after the last. To
 * read, level numbers are added to a batch, the batch is executed once, and each level then takes
 * its own values from it. The write test stores a level, compares the raw row and reads it back.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "topics/pitch/vpitcomlevel.h"

#include <QSet>
#include <QTest>

#include <memory>

namespace {

// The SQL that inserts the scratch G_LEVEL row spells 236 out, so the two must change together.
constexpr int topicNumber = 236;
const QString levelTable = QStringLiteral("V_PITCOM");
// Lies outside 23601 to 23608, the numbers the syllabus test expects, so the write test can delete
// and insert it without touching those levels.
constexpr int scratchLevel = 23699;

using Pair = QPair<int, int>;
using Pairs = QList<Pair>;

// Pitch classes as a word of twelve 0s and 1s, C first.
void setNotes(TVPitComLevel &level, const QString &flags)
{
    // All twelve indexes are read, so flags needs at least twelve characters. A character other
    // than '1' clears its note, so notes set earlier do not survive the call.
    for (int i = 0; i < Music::SemitonesPerOctave; ++i)
        level.allowedNotes.pitchClasses[size_t(i)] = flags.at(i) == '1';
}

// Writes the notes in the order setNotes() takes them, so a failed comparison shows by position
// which note differs.
QString notesText(const TVPitComLevel &level)
{
    QString text;
    for (const bool on : level.allowedNotes.pitchClasses)
        text += on ? '1' : '0';
    return text;
}

// Directions as "HLS" with - for a direction not allowed.
void setDirections(TVPitComLevel &level, const QString &directions)
{
    // Each flag is assigned either way, so "LS" also clears higher. Where a letter stands in the
    // text makes no difference.
    level.allowHigher = directions.contains('H');
    level.allowLower = directions.contains('L');
    level.allowSame = directions.contains('S');
}

// Every pair the chooser gives over many draws, sorted.
Pairs drawnPairs(const TVPitComLevel &level)
{
    QSet<Pair> seen;
    // The fixed seed repeats the same draws in each run. With 2000 draws against the four pairs at
    // most that a row expects, a missing pair points to the chooser and not to bad luck.
    seedRandom(236);
    for (int i = 0; i < 2000; ++i) {
        // Neither number is a MIDI note, so a chooser that left its arguments alone would show up
        // as the pair (-1, -1).
        int first = -1;
        int second = -1;
        level.choosePitchPair(first, second, false);
        seen.insert({first, second});
    }
    Pairs pairs = seen.values();
    // A QSet has no useful order. Pairs sort by first note, then by second, and the expected lists
    // of pairChooser_data() must be written in that order too.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

} // namespace

class TestVPitComLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newLevelFailsOnItsDirections();
    void check_data();
    void check();
    void pairChooser_data();
    void pairChooser();
    void syllabusLevelsReadInOneBatchAndPass();
    // Leaves its scratch row under topic 236 and syllabus 15 in the shared database. Declared
    // last, it runs after the syllabus test has counted the levels of the topic.
    void writtenRowReadsBackUnchanged_data();
    void writtenRowReadsBackUnchanged();

private:
    bool readLevel(TVPitComLevel &level, int levelDefNum, TTaskResult &result);

    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVPitComLevel::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    // When this fails, Qt Test runs none of the other slots, so they can use m_seed without asking
    // again.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestVPitComLevel::cleanupTestCase()
{
    m_seed.reset();
}

// Reads one level through a batch of its own. False means that either the batch or the level's own
// read failed, with the reason in result.
bool TestVPitComLevel::readLevel(TVPitComLevel &level, int levelDefNum, TTaskResult &result)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topicNumber, levelTable);
    if (!batch.execute(result, false))
        return false;
    level.levelDefNum = levelDefNum;
    level.topicNum = topicNumber;
    return level.read(result, batch, levelTable, TPitchRange());
}

void TestVPitComLevel::newLevelFailsOnItsDirections()
{
    TVPitComLevel level;
    QCOMPARE(level.melodyBars, 0);
    QVERIFY(level.sameInstrument && !level.differentInstrument);
    QCOMPARE(notesText(level), QStringLiteral("000000000000"));
    QCOMPARE(level.minInterval, 0);
    QCOMPARE(level.maxInterval, 12);
    // The new level has no notes either, yet the directions are reported, because that rule is
    // asked before the one about notes.
    QCOMPARE(level.check(), QStringLiteral("You must choose at least two of 'Higher / Lower / "
                                           "Same' for the second note."));
}

// The first row breaks several rules at once: 5 exceeds 4, 'Same' stands with a minimum above
// unison, and there is one direction, no instrument and no note. Each later failing row breaks a
// single rule, so its message has one possible cause.
void TestVPitComLevel::check_data()
{
    QTest::addColumn<QString>("directions");
    QTest::addColumn<bool>("sameInstrument");
    QTest::addColumn<bool>("differentInstrument");
    QTest::addColumn<int>("minInterval");
    QTest::addColumn<int>("maxInterval");
    QTest::addColumn<QString>("notes");
    // Empty text stands for a level that passes.
    QTest::addColumn<QString>("expected");

    const QString all = QStringLiteral("111111111111");
    const QString onlyC = QStringLiteral("100000000000");
    // The order is fixed: the first failing rule speaks.
    QTest::newRow("maximum below minimum, everything else wrong too")
        << "S" << false << false << 5 << 4 << "000000000000"
        << "Minimum interval must not exceed maximum interval.";
    QTest::newRow("same needs a unison minimum")
        << "HLS" << true << false << 3 << 12 << all
        << "You must have a Unison interval chosen for 'From' if you have chosen to have the "
           "'Same' second note.";
    // From 0 to 0 leaves nothing but the unison, which higher and lower cannot give.
    QTest::newRow("unison only without same")
        << "HL" << true << false << 0 << 0 << all
        << "You must choose different intervals if you have not chosen to have the 'Same' "
           "second note.";
    QTest::newRow("one direction")
        << "H" << true << false << 1 << 12 << all
        << "You must choose at least two of 'Higher / Lower / Same' for the second note.";
    // Rule 5 holds for melodies too.
    QTest::newRow("no instrument") << "HL" << false << false << 1 << 12 << all
                                   << "You must allow second instrument to be same or different.";
    // The next C is 12 semitones away, one more than the maximum of 11. The row with 12 to 12
    // further down passes with the same single note.
    QTest::newRow("C alone within an octave")
        << "HL" << true << false << 1 << 11 << onlyC
        << "The allowed notes do not form any allowed intervals.";
    QTest::newRow("no notes") << "HLS" << true << true << 0 << 12 << "000000000000"
                              << "The allowed notes do not form any allowed intervals.";
    // All notes are allowed here, so the range alone is at fault. The largest interval that the
    // chooser rows use is 13.
    QTest::newRow("past two octaves nothing is asked")
        << "HL" << true << false << 14 << 20 << all
        << "The allowed notes do not form any allowed intervals.";
    QTest::newRow("C alone an octave apart") << "HL" << true << false << 12 << 12 << onlyC << "";
    // One note is enough when 'Same' is allowed, since it can be repeated.
    QTest::newRow("unisons only") << "HS" << true << false << 0 << 0 << onlyC << "";
    QTest::newRow("different instruments") << "LS" << false << true << 0 << 2 << all << "";
}

void TestVPitComLevel::check()
{
    QFETCH(QString, directions);
    QFETCH(bool, sameInstrument);
    QFETCH(bool, differentInstrument);
    QFETCH(int, minInterval);
    QFETCH(int, maxInterval);
    QFETCH(QString, notes);
    QFETCH(QString, expected);
    TVPitComLevel level;
    setDirections(level, directions);
    level.sameInstrument = sameInstrument;
    level.differentInstrument = differentInstrument;
    level.minInterval = minInterval;
    level.maxInterval = maxInterval;
    setNotes(level, notes);
    QCOMPARE(level.check(), expected);
}

void TestVPitComLevel::pairChooser_data()
{
    QTest::addColumn<QString>("directions");
    QTest::addColumn<int>("minInterval");
    QTest::addColumn<int>("maxInterval");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<Pairs>("pairs");

    const QString onlyC = QStringLiteral("100000000000");
    // The pair (0, 0) is the chooser's answer when no two allowed notes lie within the range.
    QTest::newRow("nothing fits") << "HL" << 1 << 11 << onlyC << Pairs{{0, 0}};
    QTest::newRow("octaves of C") << "HL" << 12 << 12 << onlyC << Pairs{{60, 48}, {60, 72}};
    // Interval 13 is not 13 semitones but two octaves: 60 goes to 36 or 84, a distance of 24.
    QTest::newRow("compound octave") << "HL" << 13 << 13 << onlyC << Pairs{{60, 36}, {60, 84}};
    // A minimum of 0 never gives a unison through the intervals.
    QTest::newRow("unisons only from same") << "HS" << 0 << 0 << "100000010000"
                                            << Pairs{{60, 60}, {67, 67}};
    // C up 7 is G (60, 67) and G up 5 is C (67, 72). The other two pairs are the repeated notes.
    QTest::newRow("C and G a fifth or fourth apart, up only")
        << "HS" << 5 << 7 << "100000010000" << Pairs{{60, 60}, {60, 67}, {67, 67}, {67, 72}};
    // C down 2 is B flat, 58. B flat down 2 would be A flat, 68, which is not allowed, so 70
    // appears only as a repeated note.
    QTest::newRow("B flat a tone below C, down only")
        << "LS" << 2 << 2 << "100000000010" << Pairs{{60, 58}, {60, 60}, {70, 70}};
}

void TestVPitComLevel::pairChooser()
{
    QFETCH(QString, directions);
    QFETCH(int, minInterval);
    QFETCH(int, maxInterval);
    QFETCH(QString, notes);
    // The alias is needed here: QFETCH is a macro, and the comma in the full pair type would split
    // its arguments.
    QFETCH(Pairs, pairs);
    TVPitComLevel level;
    setDirections(level, directions);
    level.minInterval = minInterval;
    level.maxInterval = maxInterval;
    setNotes(level, notes);
    QCOMPARE(drawnPairs(level), pairs);
}

// The default syllabus's levels read in one batch, as a practice reads
// them, in their sequence, and pass their check.
void TestVPitComLevel::syllabusLevelsReadInOneBatchAndPass()
{
    const QString white = QStringLiteral("101011010101");
    const QString pentatonic = QStringLiteral("101010010100");
    const QString all = QStringLiteral("111111111111");
    struct Expected {
        int levelDefNum;
        int melodyBars;
        const char *directions;
        bool sameInstrument;
        bool differentInstrument;
        int minInterval;
        int maxInterval;
        QString notes;
    };
    // Listed by LEVEL_SEQ_NUM, which is not numeric order: 23605 comes second.
    const QVector<Expected> expected{
        {23601, 0, "HL", true, false, 7, 12, white},
        {23605, 0, "HL", true, false, 3, 9, white},
        {23606, 0, "HLS", true, false, 0, 12, pentatonic},
        {23602, 0, "HLS", true, false, 0, 12, all},
        {23607, 0, "HL", false, true, 3, 12, all},
        {23603, 0, "HLS", false, true, 0, 5, all},
        {23604, 1, "HLS", true, false, 0, 12, pentatonic},
        {23608, 2, "HLS", true, false, 0, 12, all},
    };
    const QStringList numbers = queryColumn(
        m_seed->database(), QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where "
                                           "SYLLABUS_NUM = %1 and TOPIC_NUM = %2 order by "
                                           "LEVEL_SEQ_NUM")
                                .arg(kDefaultSyllabus)
                                .arg(topicNumber));
    // Comes before the loop because it keeps expected.at(i) within range.
    QCOMPARE(numbers.size(), expected.size());
    TTopicLevelBatch batch(m_seed->database());
    for (const QString &number : numbers)
        batch.addLevel(number.toInt(), topicNumber, levelTable);
    TTaskResult result;
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    for (int i = 0; i < numbers.size(); ++i) {
        const Expected &want = expected.at(i);
        QCOMPARE(numbers.at(i).toInt(), want.levelDefNum);
        TVPitComLevel level;
        level.levelDefNum = want.levelDefNum;
        level.topicNum = topicNumber;
        QVERIFY2(level.read(result, batch, levelTable, TPitchRange()),
                 qPrintable(result.fullText()));
        QVERIFY2(level.errorText().isEmpty(),
                 qPrintable(numbers.at(i) + QStringLiteral(": ") + level.errorText()));
        QCOMPARE(level.melodyBars, want.melodyBars);
        // A second level serves only to turn the letters into the three flags.
        TVPitComLevel directions;
        setDirections(directions, QString::fromLatin1(want.directions));
        QCOMPARE(level.allowHigher, directions.allowHigher);
        QCOMPARE(level.allowLower, directions.allowLower);
        QCOMPARE(level.allowSame, directions.allowSame);
        QCOMPARE(level.sameInstrument, want.sameInstrument);
        QCOMPARE(level.differentInstrument, want.differentInstrument);
        QCOMPARE(level.minInterval, want.minInterval);
        QCOMPARE(level.maxInterval, want.maxInterval);
        QCOMPARE(notesText(level), want.notes);
    }
}

void TestVPitComLevel::writtenRowReadsBackUnchanged_data()
{
    QTest::addColumn<int>("melodyBars");
    QTest::addColumn<int>("minInterval");
    QTest::addColumn<int>("maxInterval");
    QTest::addColumn<QString>("notes");
    // melodyBars is a code for the question type, not a count of bars: 3 stands for the eight-bar
    // melody.
    QTest::newRow("an eight-bar melody level") << 3 << 0 << 13 << "010101010101";
    // Values the editor never writes are stored and read as they are.
    QTest::newRow("values past the editor's") << 7 << -2 << 40 << "100000000001";
}

void TestVPitComLevel::writtenRowReadsBackUnchanged()
{
    QFETCH(int, melodyBars);
    QFETCH(int, minInterval);
    QFETCH(int, maxInterval);
    QFETCH(QString, notes);
    // The test runs once per data row with the same number, so the rows of the run before must go
    // first. V_PITCOM is cleared before G_LEVEL and filled after it, so its row does not stand
    // without a level.
    QCOMPARE(m_seed->exec(QStringLiteral("delete from V_PITCOM where LEVEL_DEF_NUM = %1")
                              .arg(scratchLevel)),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral("delete from G_LEVEL where LEVEL_DEF_NUM = %1")
                              .arg(scratchLevel)),
             QString());
    QCOMPARE(m_seed->exec(QStringLiteral(
                 "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                 "LEVEL_NAME) values (%1, 15, 236, 99, 'Scratch')")
                              .arg(scratchLevel)),
             QString());
    // Only the key is given; the settings compared below have to come from write().
    QCOMPARE(m_seed->exec(QStringLiteral("insert into V_PITCOM (LEVEL_DEF_NUM) values (%1)")
                              .arg(scratchLevel)),
             QString());
    TTaskResult result;
    TVPitComLevel written;
    written.levelDefNum = scratchLevel;
    written.topicNum = topicNumber;
    written.melodyBars = melodyBars;
    // The directions and instruments are mixed on purpose, 0, 1, 1 and 0, 1, so that exchanged
    // columns are likely to show.
    setDirections(written, QStringLiteral("LS"));
    written.sameInstrument = false;
    written.differentInstrument = true;
    written.minInterval = minInterval;
    written.maxInterval = maxInterval;
    setNotes(written, notes);
    written.modified = true;
    // For the first data row the stored text must read
    // 23699|3|0|1|1|0|1|0|13|0|1|0|1|0|1|0|1|0|1|0|1: number, type, three directions, two
    // instruments, the interval range and twelve notes from C. Splitting the notes at an empty
    // separator yields single characters, and skipping empty parts drops the blank ends.
    QVERIFY2(written.write(result, m_seed->database(), levelTable), qPrintable(result.fullText()));
    // Every column is written, none as NULL.
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select * from V_PITCOM where LEVEL_DEF_NUM = %1")
                           .arg(scratchLevel)),
             QStringList{QStringLiteral("%1|%2|0|1|1|0|1|%3|%4|")
                             .arg(scratchLevel)
                             .arg(melodyBars)
                             .arg(minInterval)
                             .arg(maxInterval)
                         + QStringList(notes.split(QString(), Qt::SkipEmptyParts)).join('|')});

    // A fresh level, so that no value can be left over from the one written.
    TVPitComLevel read;
    QVERIFY2(readLevel(read, scratchLevel, result), qPrintable(result.fullText()));
    QCOMPARE(read.melodyBars, melodyBars);
    QVERIFY(!read.allowHigher && read.allowLower && read.allowSame);
    QVERIFY(!read.sameInstrument && read.differentInstrument);
    QCOMPARE(read.minInterval, minInterval);
    QCOMPARE(read.maxInterval, maxInterval);
    QCOMPARE(notesText(read), notes);
}

KORVEL_TEST_GUILESS_MAIN(TestVPitComLevel)
#include "tst_vpitcomlevel.moc"
