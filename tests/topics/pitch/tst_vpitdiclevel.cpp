/*
 * Checks the pitch-dictation level along three ways: as an object built in memory, as rows of a
 * seeded database read through TopicFixture, and as a batch answer given as XML. summary() folds
 * the main fields into one string, so that a whole level is compared at once. The tests that
 * change a row do so before readSeededLevels, since the level takes its values from the row at
 * that call. Those that store a level mark it modified, call write and then query the table
 * itself, so that the stored value is checked apart from the object in memory.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "support/databasescripts.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "topics/pitch/vpitdiclevel.h"
#include "topics/pitch/vpitdictopic.h"

#include <QDomDocument>
#include <QTest>

#include <memory>

namespace {

constexpr int dictation = TVPitDicTopic::topicNumber;
// Number of the first step of the default syllabus; the tests that change a row with SQL all
// change this one.
constexpr int firstLevel = 24401;

// One major tonality with a note set: melody content that passes.
TLevelMelodyTonality majorItem()
{
    TLevelMelodyTonality item;
    // Degrees and a note set together are enough for the melody's part of check(): the rows of
    // check_data that expect no message rest on this one item.
    item.scaleDegrees = {1, 2, 3};
    item.noteSets = {2};
    return item;
}

// A level whose part passes its check.
void makeValid(TVPitDicLevel &level)
{
    // Replaces the whole list, so the level ends with exactly one tonality whatever it held
    // before.
    level.melodyRhythm.melody.items = {majorItem()};
}

// "types|pitches|clefs|keys|context|tonalities": the types and clefs
// (treble, alto, tenor, bass) as 0 and 1, the key signatures selected on
// each side up to how many accidentals, the starting context in memory
// and each tonality with its number of degrees.
QString summary(const TVPitDicLevel &level)
{
    const TLevelMelodyRhythm &part = level.melodyRhythm;
    // The first seeded step reads "10|3|1000|0/0|0|1:3": notation only, three pitches, treble
    // clef, no accidentals on either side, context 0, and tonality 1 with three degrees.
    QString text = QStringLiteral("%1%2|%3|%4%5%6%7|")
                       .arg(int(level.questionTypes[0]))
                       .arg(int(level.questionTypes[1]))
                       .arg(level.numPitches)
                       .arg(int(part.clefs.treble))
                       .arg(int(part.clefs.alto))
                       .arg(int(part.clefs.tenor))
                       .arg(int(part.clefs.bass));
    // Stays -1 if no signature of that side is selected, which differs from 0, the signature
    // without accidentals.
    int sharps = -1;
    int flats = -1;
    // The last flag that is set wins, so only the highest number shows: flags at 0, 1 and 2 give
    // 2, and a flag at 2 alone gives 2 as well. Gaps below the highest one can't be seen in the
    // summary.
    for (int n = 0; n <= TLevelKeySignatures::maxAccidentals; ++n) {
        sharps = part.keySignatures.sharps[size_t(n)] ? n : sharps;
        flats = part.keySignatures.flats[size_t(n)] ? n : flats;
    }
    text += QStringLiteral("%1/%2|%3|").arg(sharps).arg(flats).arg(part.startingPitch.value);
    QStringList tonalities;
    for (const TLevelMelodyTonality &item : part.melody.items)
        tonalities << QStringLiteral("%1:%2").arg(item.tonality).arg(item.scaleDegrees.size());
    // Without tonalities nothing follows the last bar, as in the summary expected of a new level.
    return text + tonalities.join(QLatin1Char(','));
}

} // namespace

// The pitch-dictation level: its registration and new values, its check,
// the default syllabus's eight steps, the row as this topic stores it (the
// starting context exchanged, no tempos, 4/4 forced) and the rhythm it
// sets up.
class TestVPitDicLevel : public QObject
{
    Q_OBJECT

private slots:
    void topicRegistersWithItsTable();
    // Qt Test calls a slot ending in _data before the slot of the same name and then runs that
    // slot once for each row, so the two names must stay in step.
    void check_data();
    void check();
    void seededLevelsAreTheEightSteps();
    void startingContextIsStoredExchanged_data();
    void startingContextIsStoredExchanged();
    void rowWithoutTimeSignaturesReadsAsFourFour();
    void unusedColumnsAreWrittenOff();
    void setupRhythmGivesEnoughHalfNotes_data();
    void setupRhythmGivesEnoughHalfNotes();
    void controllersAreNotReadWhenTheMelodyFails();
};

void TestVPitDicLevel::topicRegistersWithItsTable()
{
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(dictation));
    TVPitDicTopic &topic = TVPitDicTopic::instance();
    QCOMPARE(topic.registeredTable, QStringLiteral("V_PITDIC"));
    // The caller takes over the level that createLevel returns, and the unique_ptr deletes it when
    // the test ends, a failed check included.
    std::unique_ptr<TTopicLevel> level(topic.createLevel());
    // The cast gives null for a level of another class, so it is verified before the pointer is
    // used.
    auto *pitDic = qobject_cast<TVPitDicLevel *>(level.get());
    QVERIFY(pitDic);
    // Notation questions of three pitches in the treble clef, the key
    // signature without accidentals shown, after the tonic chord.
    QCOMPARE(summary(*pitDic), QStringLiteral("10|3|1000|0/0|0|"));
    // These flags are not part of summary(), so they are checked one by one.
    QVERIFY(pitDic->melodyRhythm.keySignatures.showKeySignature);
    QVERIFY(pitDic->melodyRhythm.displayFirstNote);
    QVERIFY(pitDic->melodyRhythm.studentPlayback);
    // A new level already has a clef, a question type and a number of pitches in range, so the
    // check gets as far as the melody and stops at its empty list of tonalities.
    QCOMPARE(pitDic->check(),
             QStringLiteral("You must select at least one tonality for your melodies!"));
}

// The rows fix the order of the checks as well as their texts: clef, then question type, then
// number of pitches. A row may break several rules at once and must still get only the message of
// the first.
void TestVPitDicLevel::check_data()
{
    QTest::addColumn<bool>("clef");
    QTest::addColumn<bool>("notate");
    QTest::addColumn<bool>("degrees");
    QTest::addColumn<int>("pitches");
    QTest::addColumn<QString>("message");
    const QString noClef = QStringLiteral("You must select at least one clef for your melodies!");
    const QString noType = QStringLiteral("You must select at least one question type!");
    const QString range = QStringLiteral("Number of pitches must be in the range 3 to 16.");
    // Breaks all three rules: no clef, no type and 17 pitches. Only the clef is reported.
    QTest::newRow("no clef first") << false << false << false << 17 << noClef;
    QTest::newRow("no type before the range") << true << false << false << 2 << noType;
    // 2 and 17 lie just outside the range, 3 and 16 are its two ends. An empty message means that
    // the level passes.
    QTest::newRow("two pitches") << true << true << false << 2 << range;
    QTest::newRow("seventeen pitches") << true << false << true << 17 << range;
    QTest::newRow("three pitches") << true << true << false << 3 << QString();
    QTest::newRow("sixteen pitches, both types") << true << true << true << 16 << QString();
}

void TestVPitDicLevel::check()
{
    QFETCH(bool, clef);
    QFETCH(bool, notate);
    QFETCH(bool, degrees);
    QFETCH(int, pitches);
    QFETCH(QString, message);
    TVPitDicLevel level;
    // Without a tonality the rows that should pass would get the message about tonalities instead
    // of none.
    makeValid(level);
    // A new level has the treble clef and the notation type switched on, so the flags are written
    // from the row even where they are false; otherwise the rows without a clef or type would not
    // test that.
    level.melodyRhythm.clefs.treble = clef;
    level.questionTypes[TVPitDicLevel::PlaceOnStaff] = notate;
    level.questionTypes[TVPitDicLevel::ScaleDegree] = degrees;
    level.numPitches = pitches;
    QCOMPARE(level.check(), message);
}

// The steps of the default syllabus, read in one batch as a practice reads
// them; the levels that were there keep their numbers.
void TestVPitDicLevel::seededLevelsAreTheEightSteps()
{
    TopicFixture fixture(dictation);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    QStringList steps;
    QList<int> numbers;
    // The list gives the order of the steps; the level object itself is looked up by the number in
    // the row.
    for (const TLevel *row : fixture.seededLevels) {
        auto *level = qobject_cast<TVPitDicLevel *>(fixture.seededLevel(row->levelDefNum));
        QVERIFY(level);
        QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
        // The seventh step gives "10|8|0001|2/2|0|1:7,2:7": notation, eight pitches, the bass
        // clef, up to two accidentals, and tonalities 1 and 2 with seven degrees each.
        steps << summary(*level);
        numbers << row->levelDefNum;
    }
    // Tonic chord first (0) but at the last step, the tonic note (1).
    QCOMPARE(steps, (QStringList{"10|3|1000|0/0|0|1:3", "10|4|1000|1/1|0|1:5",
                                 "10|5|1000|1/1|0|1:7", "01|5|1000|1/1|0|1:5",
                                 "11|6|1000|2/2|0|1:7", "10|6|1000|1/1|0|2:5",
                                 "10|8|0001|2/2|0|1:7,2:7", "10|12|1000|4/4|1|1:7,2:7"}));
    // The steps do not follow the order of the numbers: 24405 is the third step and 24403 the
    // fifth. Sorting by number would therefore break the course of the syllabus.
    QCOMPARE(numbers, (QList<int>{24401, 24402, 24405, 24406, 24403, 24407, 24404, 24408}));
}

// The table and the level count the first two contexts the other way round. The column holds 0 for
// the tonic note and 1 for the tonic chord, while in memory the chord is 0 and the note 1, as the
// summaries of the seeded steps show.
void TestVPitDicLevel::startingContextIsStoredExchanged_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("context");
    QTest::newRow("0 is the tonic note") << 0 << int(TLevelStartingPitch::TonicNote);
    QTest::newRow("1 is the tonic chord") << 1 << int(TLevelStartingPitch::TonicChord);
    QTest::newRow("2 is the perfect cadence") << 2 << int(TLevelStartingPitch::PerfectCadence);
}

// Read from the row and written back, the context keeps its stored value.
void TestVPitDicLevel::startingContextIsStoredExchanged()
{
    QFETCH(int, stored);
    QFETCH(int, context);
    TopicFixture fixture(dictation);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // The row is changed before the levels are read. The comparison with an empty string stops the
    // test if the statement reports an error.
    QCOMPARE(fixture.seed.exec(QStringLiteral("update V_PITDIC set STARTING_PITCH = %1 where "
                                              "LEVEL_DEF_NUM = %2")
                                   .arg(stored)
                                   .arg(firstLevel)),
             QString());
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    auto *level = qobject_cast<TVPitDicLevel *>(fixture.seededLevel(firstLevel));
    QVERIFY(level);
    QCOMPARE(level->melodyRhythm.startingPitch.value, context);
    // 9 is none of the stored values under test. If write left the column alone, the last query
    // would find 9 and not pass by finding the value put there at the start.
    QCOMPARE(fixture.seed.exec(QStringLiteral("update V_PITDIC set STARTING_PITCH = 9 where "
                                              "LEVEL_DEF_NUM = %1")
                                   .arg(firstLevel)),
             QString());
    // The test changes no field of the level, so it marks the level as modified itself before
    // writing.
    level->modified = true;
    QVERIFY2(level->write(result, fixture.seed.database(), QStringLiteral("V_PITDIC")),
             qPrintable(result.fullText()));
    QCOMPARE(queryRows(fixture.seed.database(),
                       QStringLiteral("select STARTING_PITCH from V_PITDIC where LEVEL_DEF_NUM = %1")
                           .arg(firstLevel)),
             QStringList{QString::number(stored)});
}

void TestVPitDicLevel::rowWithoutTimeSignaturesReadsAsFourFour()
{
    TopicFixture fixture(dictation);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QCOMPARE(fixture.seed.exec(QStringLiteral(
                 "update V_PITDIC set TIME_2_4 = 0, TIME_3_4 = 0, TIME_4_4 = 0, TIME_6_8 = 0, "
                 "TIME_9_8 = 0, TIME_12_8 = 0 where LEVEL_DEF_NUM = %1")
                                   .arg(firstLevel)),
             QString());
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    auto *level = qobject_cast<TVPitDicLevel *>(fixture.seededLevel(firstLevel));
    QVERIFY(level);
    // The flags follow the order of the columns in the update above, so the third is 4/4. The
    // whole array is compared, which also shows that no other signature was switched on.
    QCOMPARE(level->melodyRhythm.timeSigs,
             (std::array<bool, TLevelMelodyRhythm::timeSigCount>{{false, false, true, false,
                                                                  false, false}}));
    QCOMPARE(level->check(), QString());
}

// The columns the older program read are written off whatever they held.
void TestVPitDicLevel::unusedColumnsAreWrittenOff()
{
    TopicFixture fixture(dictation);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    // The order of the names is the order of the values in the row queried at the end.
    const QString columns = QStringLiteral(
        "ALLOW_KEYBOARDMIDI, TIME_3_8, SIMP_RHYTHM_ANACRUSIS, COMP_RHYTHM_ANACRUSIS");
    // Set to 1 first, because columns that already held 0 would pass even if write did not touch
    // them.
    QCOMPARE(fixture.seed.exec(QStringLiteral("update V_PITDIC set ALLOW_KEYBOARDMIDI = 1, "
                                              "TIME_3_8 = 1, SIMP_RHYTHM_ANACRUSIS = 1, "
                                              "COMP_RHYTHM_ANACRUSIS = 1 where LEVEL_DEF_NUM = %1")
                                   .arg(firstLevel)),
             QString());
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    TTopicLevel *level = fixture.seededLevel(firstLevel);
    QVERIFY(level);
    level->modified = true;
    QVERIFY2(level->write(result, fixture.seed.database(), QStringLiteral("V_PITDIC")),
             qPrintable(result.fullText()));
    QCOMPARE(queryRows(fixture.seed.database(),
                       QStringLiteral("select %1 from V_PITDIC where LEVEL_DEF_NUM = %2")
                           .arg(columns)
                           .arg(firstLevel)),
             QStringList{QStringLiteral("0|0|0|0")});
}

// A 4/4 bar holds two half notes, so 2, 4 and 8 bars have room for 4, 8 and 16 pitches. The rows
// sit on both sides of each step: 5 pitches would fill three bars but get 4, and 9 would fill five
// but get 8.
void TestVPitDicLevel::setupRhythmGivesEnoughHalfNotes_data()
{
    QTest::addColumn<int>("pitches");
    QTest::addColumn<int>("bars");
    QTest::newRow("3") << 3 << 2;
    QTest::newRow("4") << 4 << 2;
    QTest::newRow("5") << 5 << 4;
    QTest::newRow("8") << 8 << 4;
    QTest::newRow("9") << 9 << 8;
    QTest::newRow("16") << 16 << 8;
}

void TestVPitDicLevel::setupRhythmGivesEnoughHalfNotes()
{
    QFETCH(int, pitches);
    QFETCH(int, bars);
    TVPitDicLevel level;
    level.numPitches = pitches;
    TRhythmGenerator generator;
    // Both are switched on beforehand, so that finding them off later shows that setupRhythm
    // cleared them.
    generator.anacrusis = true;
    generator.syncopation = true;
    level.setupRhythm(generator);
    QCOMPARE(generator.timeSig, TTimeSigClass::ts44);
    QCOMPARE(generator.numBars, bars);
    QVERIFY(!generator.anacrusis && !generator.syncopation);
    QCOMPARE(generator.grouping, QStringLiteral("S"));
    // The size is compared before first() is used, since first() must not be called on an empty
    // list and a failed QCOMPARE leaves the test here.
    QCOMPARE(generator.noteValues.size(), 1);
    QCOMPARE(generator.noteValues.first().duration, 2);
    QCOMPARE(generator.noteValues.first().dotted, 0);
    QVERIFY(!generator.noteValues.first().rest);
}

// A batch that lacks the melody tables fails the read before the
// controller row is looked at, though the batch holds one.
void TestVPitDicLevel::controllersAreNotReadWhenTheMelodyFails()
{
    // Values belong to fields by position. The record is for level 5, with default controller 1,
    // other entry disabled and the guitar as the one controller switched on.
    QDomDocument answer;
    QVERIFY(answer.setContent(QStringLiteral(
        "<response><L_CONTROLLER fieldcount=\"7\" recordcount=\"1\"><fields>"
        "<field name=\"LEVEL_DEF_NUM\" type=\"int\"/><field name=\"DEFAULT_CONTROLLER\" "
        "type=\"int\"/><field name=\"DISABLE_OTHER_ENTRY\" type=\"int\"/><field "
        "name=\"PIANO_CONTROLLER\" type=\"int\"/><field name=\"GUITAR_CONTROLLER\" type=\"int\"/>"
        "<field name=\"SOLFEGE_CONTROLLER\" type=\"int\"/><field name=\"MIDI_IN_CONTROLLER\" "
        "type=\"int\"/></fields><record><value v=\"5\"/><value v=\"1\"/><value v=\"1\"/><value "
        "v=\"0\"/><value v=\"1\"/><value v=\"0\"/><value v=\"0\"/></record></L_CONTROLLER>"
        "</response>")));
    // A default-constructed QSqlDatabase is no valid connection, so the rows can come only from
    // the answer set next.
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(answer);
    TVPitDicLevel level;
    // Matches the record's LEVEL_DEF_NUM, so a missing match can't be the reason why the
    // controller row has no effect.
    level.levelDefNum = 5;
    TTaskResult result;
    QVERIFY(!level.readDetails(result, batch));
    QVERIFY(!result.isOk());
    // The record would give default controller 1 and switch the guitar on. Finding neither shows
    // that the level kept its own starting values.
    QCOMPARE(level.controllers.defaultController, TLevelControllers::noController);
    QVERIFY(!level.controllers.enabled[TLevelControllers::Guitar]);
}

KORVEL_TEST_GUILESS_MAIN(TestVPitDicLevel)
#include "tst_vpitdiclevel.moc"
