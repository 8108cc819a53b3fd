/*
 * Tests the settings object of the absolute pitch levels in two ways: the rules of check(), fed
 * with levels built in memory, and the trip through the database. Flag groups travel as text of 0s
 * and 1s, so that data rows, stored columns and failure messages can be compared by eye. The
 * database cases share one seeded database, opened before the first test and released after the
 * last, and take levels out of a batch that has to be filled and executed before read(). The write
 * test clears its own scratch level first, since it runs once per data row.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/topics/registeredtopic.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "topics/pitch/vabspitlevel.h"

#include <QTest>

#include <memory>

namespace {

using Level = TVAbsPitLevel;
constexpr int topicNumber = 242;
const QString levelTable = QStringLiteral("V_ABSPIT");
// A number outside the syllabus levels listed below, so its rows can be deleted and inserted
// without touching a level that another test reads.
constexpr int scratchLevel = 24299;

// A flag group as 0s and 1s.
template <int Count>
QString flags(const bool (&values)[Count])
{
    // Count is deduced from the array argument, so one function serves groups of two, four and
    // five flags, and the text is exactly as long as the group.
    QString text;
    for (const bool value : values)
        text += value ? '1' : '0';
    return text;
}

// The inverse of flags(): character i sets values[i], and a character other than '1' clears it.
// The text needs at least Count characters, as at(i) may not go past the end; a longer tail is
// ignored. With five flags, "00010" sets index 3 alone.
template <int Count>
void setFlags(bool (&values)[Count], const QString &text)
{
    for (int i = 0; i < Count; ++i)
        values[i] = text.at(i) == '1';
}

// One character per semitone of the octave, in the order of pitchClasses, which setPitches() reads
// back.
QString pitchText(const Level &level)
{
    QString text;
    for (const bool on : level.allowedPitches.pitchClasses)
        text += on ? '1' : '0';
    return text;
}

// Replaces the whole set, since a 0 clears its pitch class. The text has to hold twelve
// characters.
void setPitches(Level &level, const QString &text)
{
    for (int i = 0; i < Music::SemitonesPerOctave; ++i)
        level.allowedPitches.pitchClasses[size_t(i)] = text.at(i) == '1';
}

// Question types, answer means and play methods of a level as "qqqq aa pp".
QString choiceText(const Level &level)
{
    return flags(level.questionTypes) + ' ' + flags(level.answerBy) + ' '
        + flags(level.playMethods);
}

// Takes the form that choiceText() produces. The single spaces matter: split() keeps empty parts,
// so a doubled space would shift the groups. "0010 01 00" turns on the third question type and the
// second answer means, and clears both play methods.
void setChoices(Level &level, const QString &text)
{
    const QStringList parts = text.split(' ');
    setFlags(level.questionTypes, parts.at(0));
    setFlags(level.answerBy, parts.at(1));
    setFlags(level.playMethods, parts.at(2));
}

} // namespace

class TestVAbsPitLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newLevelIsValid();
    void check_data();
    void check();
    void customRangeIsPreparedBeforeItIsChecked_data();
    void customRangeIsPreparedBeforeItIsChecked();
    void syllabusLevelsReadInOneBatchAndPass();
    void writtenRowReadsBackUnchanged_data();
    void writtenRowReadsBackUnchanged();

private:
    bool readLevel(Level &level, int levelDefNum, TTaskResult &result);

    // Shared by the tests of the class, so rows written by one are there for those that run later.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVAbsPitLevel::initTestCase()
{
    // Qt Test skips the test functions when initTestCase() fails, so they use m_seed without
    // testing it again.
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestVAbsPitLevel::cleanupTestCase()
{
    m_seed.reset();
}

// Reads one level through a batch of its own, in a fixed order: add the level, execute the batch,
// then let read() take the values out of it. It returns a bool because a QVERIFY in here would
// leave the helper alone and not the test; the caller reports the text in result.
bool TestVAbsPitLevel::readLevel(Level &level, int levelDefNum, TTaskResult &result)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topicNumber, levelTable);
    if (!batch.execute(result, false))
        return false;
    // read() is given no level number, so the object carries its number and topic before the call.
    level.levelDefNum = levelDefNum;
    level.topicNum = topicNumber;
    return level.read(result, batch, levelTable, TPitchRange());
}

void TestVAbsPitLevel::newLevelIsValid()
{
    Level level;
    QCOMPARE(choiceText(level), QStringLiteral("1000 11 11"));
    QCOMPARE(pitchText(level), QStringLiteral("111111111111"));
    QCOMPARE(flags(level.chordTypes), QStringLiteral("11111"));
    QCOMPARE(level.minInterval, 7);
    QVERIFY(level.usePianoOnly);
    QCOMPARE(level.tuningA, 440);
    // Custom is missing from the list because check() compares its bottom and top, which the
    // custom range test sets first.
    for (const int kind : {TPitchRange::Unused, TPitchRange::Default, TPitchRange::Vocal}) {
        level.startNoteRange.range.rangeType = kind;
        QCOMPARE(level.check(), QString());
    }
}

// The rows aim at one rule at a time. Where the order of the rules matters, later ones are broken
// as well, so the text returned shows which is tested first.
void TestVAbsPitLevel::check_data()
{
    QTest::addColumn<QString>("choices");
    QTest::addColumn<QString>("pitches");
    QTest::addColumn<QString>("chords");
    QTest::addColumn<QString>("expected");

    const QString all = QStringLiteral("111111111111");
    QTest::newRow("no question type") << "0000 11 11" << all << "11111"
                                      << "At least one question type should be allowed!";
    QTest::newRow("no pitch") << "1000 11 11" << "000000000000" << "11111"
                              << "At least one pitch should be allowed!";
    // The chord rule comes before the play methods and the answer means.
    QTest::newRow("chords without a type, nothing else either")
        << "1010 00 00" << all << "00000" << "At least one chord type should be allowed!";
    QTest::newRow("one pitch, no play method, no answer means")
        << "1000 00 00" << all << "11111"
        << "For one pitch question type, you must select at least one play method!";
    // The play methods are empty here too, yet the complaint is about answering: the play method
    // rule is for one pitch questions and is passed over for two pitches.
    QTest::newRow("two pitches without answer means")
        << "0100 00 00" << all << "11111" << "At least one means of answering should be allowed!";
    // Recall is sung: it needs no answer means and no play method.
    QTest::newRow("recall only, no answer means") << "0001 00 00" << all << "00000" << "";
    // The second answer means is enough by itself, and chords need no play method.
    QTest::newRow("chords on the keyboard only") << "0010 01 00" << all << "00001" << "";
}

void TestVAbsPitLevel::check()
{
    QFETCH(QString, choices);
    QFETCH(QString, pitches);
    QFETCH(QString, chords);
    QFETCH(QString, expected);
    Level level;
    // Interval, tuning and range keep the values of a new level, with which the two passing rows
    // get through.
    setChoices(level, choices);
    setPitches(level, pitches);
    setFlags(level.chordTypes, chords);
    QCOMPARE(level.check(), expected);
}

// span is what startNoteRange.semis holds after check(): the largest reach above the start note
// that the enabled question types need. One pitch needs 0, two pitches need minInterval, and a
// chord needs the distance to its top note.
void TestVAbsPitLevel::customRangeIsPreparedBeforeItIsChecked_data()
{
    QTest::addColumn<QString>("choices");
    QTest::addColumn<QString>("chords");
    QTest::addColumn<int>("minInterval");
    QTest::addColumn<QString>("top");
    QTest::addColumn<int>("span");
    QTest::addColumn<QString>("expected");

    QTest::newRow("bottom equals top")
        << "1000 11 11" << "11111" << 7 << "C5" << 0
        << "Your bottom note is the same as your top note!";
    // B4 lies one semitone below C5, because the octave number changes at C.
    QTest::newRow("top below bottom")
        << "1000 11 11" << "11111" << 7 << "B4" << 0
        << "Your bottom note is higher than your top note!";
    // A diminished triad reaches 6 semitones, more than the minimum interval of 4, so the span is
    // 6.
    QTest::newRow("two pitches and diminished chords")
        << "0110 11 11" << "00010" << 4 << "C6" << 6 << "";
    // Here the interval decides: 9 against the 7 semitones of a major triad.
    QTest::newRow("two pitches and major chords") << "0110 11 11" << "10000" << 9 << "C6" << 9
                                                  << "";
    // The dominant seventh reaches furthest of the five types, 10 semitones.
    QTest::newRow("every chord type") << "0010 11 11" << "11111" << 7 << "C6" << 10 << "";
    // The check leaves the width to the range dialog.
    QTest::newRow("a range narrower than the span") << "0010 11 11" << "00001" << 7 << "E5" << 10
                                                    << "";
}

void TestVAbsPitLevel::customRangeIsPreparedBeforeItIsChecked()
{
    QFETCH(QString, choices);
    QFETCH(QString, chords);
    QFETCH(int, minInterval);
    QFETCH(QString, top);
    QFETCH(int, span);
    QFETCH(QString, expected);
    Level level;
    setChoices(level, choices);
    setFlags(level.chordTypes, chords);
    level.minInterval = minInterval;
    level.startNoteRange.range.rangeType = TPitchRange::Custom;
    level.startNoteRange.range.bottom = TPitch(TNoteNameClass::nnC, 5);
    // The row's text is a letter and an octave digit. A letter other than C or E falls through to
    // B, so a row with another note needs a branch of its own.
    const TNoteName topName = top.startsWith('C')   ? TNoteNameClass::nnC
                              : top.startsWith('E') ? TNoteNameClass::nnE
                                                    : TNoteNameClass::nnB;
    level.startNoteRange.range.top = TPitch(topName, top.right(1).toInt());
    // Set opposite to what check() has to leave, so the last comparison can't pass on untouched
    // values.
    level.startNoteRange.up = false;
    level.startNoteRange.down = true;
    QCOMPARE(level.check(), expected);
    QCOMPARE(level.startNoteRange.semis, span);
    // Compared for the failing rows too, which shows that the range is prepared before its ends
    // are judged.
    QVERIFY(level.startNoteRange.up && !level.startNoteRange.down);
}

// The default syllabus's levels read in one batch, as a practice reads
// them, in their sequence, and pass their check.
void TestVAbsPitLevel::syllabusLevelsReadInOneBatchAndPass()
{
    struct Expected {
        int levelDefNum;
        const char *choices;
        const char *pitches;
        const char *chords;
        int rangeType;
    };
    // Ones at 0, 2, 4, 5, 7, 9 and 11, the semitones of the C major scale.
    const char *white = "101011010101";
    const char *all = "111111111111";
    // In the order of LEVEL_SEQ_NUM, which is not that of the numbers: 24205 and 24206 come before
    // 24201. The loop pairs this list with the query by index.
    const QVector<Expected> expected{
        {24205, "1000 10 10", "100000010000", "11000", TPitchRange::Default},
        {24206, "1000 10 10", "100010010100", "11000", TPitchRange::Default},
        {24201, "1000 10 10", white, "11000", TPitchRange::Default},
        {24202, "1000 10 10", all, "11000", TPitchRange::Default},
        {24207, "0100 10 10", white, "11000", TPitchRange::Default},
        {24203, "0100 10 10", all, "11000", TPitchRange::Default},
        {24204, "0010 11 10", all, "11000", TPitchRange::Default},
        {24208, "0010 11 10", all, "11111", TPitchRange::Default},
        {24209, "1000 10 01", all, "11000", TPitchRange::Default},
        {24210, "0001 10 10", "100000010100", "11000", TPitchRange::Vocal},
    };
    const QStringList numbers = queryColumn(
        m_seed->database(), QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where "
                                           "SYLLABUS_NUM = %1 and TOPIC_NUM = %2 order by "
                                           "LEVEL_SEQ_NUM")
                                .arg(kDefaultSyllabus)
                                .arg(topicNumber));
    // A failed QCOMPARE leaves the function, so expected.at(i) stays within the list in the loop
    // below.
    QCOMPARE(numbers.size(), expected.size());
    TTopicLevelBatch batch(m_seed->database());
    for (const QString &number : numbers)
        batch.addLevel(number.toInt(), topicNumber, levelTable);
    TTaskResult result;
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    TPitchRange voice(0);
    for (int i = 0; i < numbers.size(); ++i) {
        const Expected &want = expected.at(i);
        QCOMPARE(numbers.at(i).toInt(), want.levelDefNum);
        Level level;
        level.levelDefNum = want.levelDefNum;
        level.topicNum = topicNumber;
        QVERIFY2(level.read(result, batch, levelTable, voice), qPrintable(result.fullText()));
        QVERIFY2(level.errorText().isEmpty(),
                 qPrintable(numbers.at(i) + QStringLiteral(": ") + level.errorText()));
        QCOMPARE(choiceText(level), QString::fromLatin1(want.choices));
        QCOMPARE(pitchText(level), QString::fromLatin1(want.pitches));
        QCOMPARE(flags(level.chordTypes), QString::fromLatin1(want.chords));
        QCOMPARE(level.startNoteRange.range.rangeType, want.rangeType);
        QCOMPARE(level.minInterval, 7);
        QCOMPARE(level.tuningA, 440);
        QVERIFY(level.usePianoOnly);
    }
}

void TestVAbsPitLevel::writtenRowReadsBackUnchanged_data()
{
    QTest::addColumn<int>("rangeType");
    QTest::addColumn<QString>("rangeColumns");
    // The text joins RANGE, RANGE_START and RANGE_FINISH with bars. An end is stored as O, octave
    // and note, so G of octave 4 becomes O4G.
    QTest::newRow("custom range") << int(TPitchRange::Custom) << "C|O4G|O6E";
    // The ends of another kind are written empty.
    QTest::newRow("vocal range") << int(TPitchRange::Vocal) << "V||";
}

void TestVAbsPitLevel::writtenRowReadsBackUnchanged()
{
    QFETCH(int, rangeType);
    QFETCH(QString, rangeColumns);
    // The function runs once per data row on the same database, so the scratch level of the
    // previous row is removed first. The settings row goes before its level row and is inserted
    // after it.
    for (const QString &statement :
         {QStringLiteral("delete from V_ABSPIT where LEVEL_DEF_NUM = %1"),
          QStringLiteral("delete from G_LEVEL where LEVEL_DEF_NUM = %1"),
          QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                         "LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, 15, 242, 99, 'Scratch')"),
          QStringLiteral("insert into V_ABSPIT (LEVEL_DEF_NUM) values (%1)")})
        QCOMPARE(m_seed->exec(statement.arg(scratchLevel)), QString());
    TTaskResult result;
    Level written;
    written.levelDefNum = scratchLevel;
    written.topicNum = topicNumber;
    setChoices(written, QStringLiteral("0111 01 10"));
    setPitches(written, QStringLiteral("110000000011"));
    setFlags(written.chordTypes, QStringLiteral("01101"));
    // These three differ from a new level's 7, true and 440, so a field that read() passed over
    // would keep its default and fail below.
    written.minInterval = 3;
    written.usePianoOnly = false;
    written.tuningA = 437;
    written.startNoteRange.range.rangeType = rangeType;
    written.startNoteRange.range.bottom = TPitch(TNoteNameClass::nnG, 4);
    written.startNoteRange.range.top = TPitch(TNoteNameClass::nnE, 6);
    written.modified = true;
    QVERIFY2(written.write(result, m_seed->database(), levelTable), qPrintable(result.fullText()));
    // The first eight values follow "0111 01 10". Looking at the stored row as well as at the
    // level read back catches a mix-up of columns that write() and read() might share.
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select QUESTION_ONEPITCH, QUESTION_TWOPITCH, "
                                      "QUESTION_CHORD, QUESTION_RECALL, ANSWERBY_CHOICE, "
                                      "ANSWERBY_KEYBOARD, ALLOW_MIDI, ALLOW_SINEWAVES, "
                                      "MIN_INTERVAL, USE_PIANO_ONLY, TUNING_A, RANGE, "
                                      "RANGE_START, RANGE_FINISH from V_ABSPIT where "
                                      "LEVEL_DEF_NUM = %1")
                           .arg(scratchLevel)),
             QStringList{QStringLiteral("0|1|1|1|0|1|1|0|3|0|437|") + rangeColumns});

    Level read;
    QVERIFY2(readLevel(read, scratchLevel, result), qPrintable(result.fullText()));
    QCOMPARE(choiceText(read), choiceText(written));
    QCOMPARE(pitchText(read), pitchText(written));
    QCOMPARE(flags(read.chordTypes), flags(written.chordTypes));
    QCOMPARE(read.minInterval, 3);
    QVERIFY(!read.usePianoOnly);
    QCOMPARE(read.tuningA, 437);
    QCOMPARE(read.startNoteRange.range.rangeType, rangeType);
    // The vocal row stores empty ends, so the ends set above can be expected back for a custom
    // range alone.
    if (rangeType == TPitchRange::Custom) {
        QCOMPARE(read.startNoteRange.range.bottom, written.startNoteRange.range.bottom);
        QCOMPARE(read.startNoteRange.range.top, written.startNoteRange.range.top);
    }
}

// The Q_OBJECT class is declared in a .cpp file, so the code moc generates for it has to be
// included at the end of the same file.
KORVEL_TEST_GUILESS_MAIN(TestVAbsPitLevel)
#include "tst_vabspitlevel.moc"
