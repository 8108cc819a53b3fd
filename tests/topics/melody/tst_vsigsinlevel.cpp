#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "support/databasescripts.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/musicconstants.h"
#include "topics/melody/vsigsinlevel.h"
#include "topics/melody/vsigsintopic.h"

#include <QTest>

#include <memory>

namespace {

constexpr int sightSinging = TVSigSinTopic::topicNumber;
constexpr int firstLevel = 24501;

// A level whose melody part passes its check.
void makeValid(TVSigSinLevel &level)
{
    TLevelMelodyTonality item;
    item.scaleDegrees = {1, 2, 3};
    item.noteSets = {2};
    level.melodyRhythm.melody.items = {item};
}

// "notes|octave feedback play solfege|clefs|keys|context|tonalities": the
// flags as 0 and 1, the clefs treble, alto, tenor, bass and voice, the key
// signatures selected on each side up to how many accidentals, the
// starting context in memory and each tonality with its degrees.
QString summary(const TVSigSinLevel &level)
{
    const TLevelMelodyRhythm &part = level.melodyRhythm;
    QString text = QStringLiteral("%1|%2%3%4%5|%6%7%8%9%10|")
                       .arg(level.numPitches)
                       .arg(int(level.differentOctaveOk))
                       .arg(int(level.giveFeedback))
                       .arg(int(part.playFirstNote))
                       .arg(int(level.controllers.enabled[TLevelControllers::Solfege]))
                       .arg(int(part.clefs.treble))
                       .arg(int(part.clefs.alto))
                       .arg(int(part.clefs.tenor))
                       .arg(int(part.clefs.bass))
                       .arg(int(part.clefs.voice));
    int sharps = -1;
    int flats = -1;
    for (int n = 0; n <= TLevelKeySignatures::maxAccidentals; ++n) {
        sharps = part.keySignatures.sharps[size_t(n)] ? n : sharps;
        flats = part.keySignatures.flats[size_t(n)] ? n : flats;
    }
    text += QStringLiteral("%1/%2|%3|").arg(sharps).arg(flats).arg(part.startingPitch.value);
    QStringList tonalities;
    for (const TLevelMelodyTonality &item : part.melody.items) {
        QStringList degrees;
        for (int degree : item.scaleDegrees)
            degrees << QString::number(degree);
        tonalities << QStringLiteral("%1:%2").arg(item.tonality).arg(degrees.join(QString()));
    }
    return text + tonalities.join(QLatin1Char(','));
}

// 2/4, 3/4, 4/4, 6/8, 9/8, 12/8 as 0 and 1.
QString timeSigFlags(const TLevelMelodyRhythm &part)
{
    QString flags;
    for (bool on : part.timeSigs)
        flags += on ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

QString updateFirstLevel(const QString &assignments)
{
    return QStringLiteral("update V_SIGSIN set %1 where LEVEL_DEF_NUM = %2")
        .arg(assignments)
        .arg(firstLevel);
}

} // namespace

// The sight-singing level: its registration and new values, its check,
// the default syllabus's eight steps, the row as this topic stores it (the
// starting context exchanged, no tempos, 4/4 always selected) and the
// rhythm it sets up for the melody.
class TestVSigSinLevel : public QObject
{
    Q_OBJECT

private slots:
    void topicRegistersWithItsTable();
    void check_data();
    void check();
    void seededLevelsAreTheEightSteps();
    void startingContextIsStoredExchanged_data();
    void startingContextIsStoredExchanged();
    void timeSignaturesReadWithFourFour_data();
    void timeSignaturesReadWithFourFour();
    void unusedColumnsAreWrittenOff();
    void setupRhythmGivesEnoughHalfNotes_data();
    void setupRhythmGivesEnoughHalfNotes();
};

void TestVSigSinLevel::topicRegistersWithItsTable()
{
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(sightSinging));
    TVSigSinTopic &topic = TVSigSinTopic::instance();
    QCOMPARE(topic.registeredTable, QStringLiteral("V_SIGSIN"));
    std::unique_ptr<TTopicLevel> level(topic.createLevel());
    auto *sigSin = qobject_cast<TVSigSinLevel *>(level.get());
    QVERIFY(sigSin);
    // Three notes in the treble clef after the tonic chord, the first note
    // played, nothing judged at once, the octave counting, no controllers;
    // the voice clef is offered.
    QCOMPARE(summary(*sigSin), QStringLiteral("3|0010|10000|0/0|0|"));
    QVERIFY(sigSin->melodyRhythm.clefs.voiceAllowed);
    QCOMPARE(sigSin->controllers.enabledCount(), 0);
    QCOMPARE(sigSin->controllers.defaultController, int(TLevelControllers::noController));
    QCOMPARE(sigSin->check(),
             QStringLiteral("You must select at least one tonality for your melodies!"));
}

void TestVSigSinLevel::check_data()
{
    QTest::addColumn<bool>("clef");
    QTest::addColumn<int>("pitches");
    QTest::addColumn<QString>("message");
    const QString noClef = QStringLiteral("You must select at least one clef for your melodies!");
    const QString range = QStringLiteral("Number of pitches must be in the range 3 to 16.");
    QTest::newRow("no clef before the range") << false << 17 << noClef;
    QTest::newRow("two notes") << true << 2 << range;
    QTest::newRow("seventeen notes") << true << 17 << range;
    QTest::newRow("three notes") << true << 3 << QString();
    QTest::newRow("sixteen notes") << true << 16 << QString();
}

void TestVSigSinLevel::check()
{
    QFETCH(bool, clef);
    QFETCH(int, pitches);
    QFETCH(QString, message);
    TVSigSinLevel level;
    makeValid(level);
    level.melodyRhythm.clefs.treble = clef;
    level.numPitches = pitches;
    // The rhythm follows the pitches: the stored bar count is never asked.
    level.melodyRhythm.numberOfBars = 3;
    QCOMPARE(level.check(), message);
}

// The steps of the default syllabus, read in one batch as a practice reads
// them; the levels that were there keep their numbers.
void TestVSigSinLevel::seededLevelsAreTheEightSteps()
{
    TopicFixture fixture(sightSinging);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    QStringList steps;
    QList<int> numbers;
    for (const TLevel *row : fixture.seededLevels) {
        auto *level = qobject_cast<TVSigSinLevel *>(fixture.seededLevel(row->levelDefNum));
        QVERIFY(level);
        QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
        steps << summary(*level);
        numbers << row->levelDefNum;
    }
    // Always after the tonic chord (0); the voice clef from the fifth step;
    // the last step plays no first note and judges nothing at once.
    QCOMPARE(steps, (QStringList{"3|1111|10000|0/0|0|1:123", "4|1111|10000|1/1|0|1:12345",
                                 "5|1111|10000|1/1|0|1:1234567", "6|1110|10000|1/1|0|1:135",
                                 "8|1110|00001|2/2|0|1:1234567", "6|1110|00001|1/1|0|2:12345",
                                 "8|1110|00001|2/2|0|2:1234567",
                                 "12|1000|00001|3/3|0|1:1234567,2:1234567"}));
    QCOMPARE(numbers, (QList<int>{24501, 24502, 24505, 24506, 24503, 24507, 24508, 24504}));
}

void TestVSigSinLevel::startingContextIsStoredExchanged_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("context");
    QTest::newRow("0 is the tonic note") << 0 << int(TLevelStartingPitch::TonicNote);
    QTest::newRow("1 is the tonic chord") << 1 << int(TLevelStartingPitch::TonicChord);
    QTest::newRow("2 is the perfect cadence") << 2 << int(TLevelStartingPitch::PerfectCadence);
}

// Read from the row and written back, the context keeps its stored value.
void TestVSigSinLevel::startingContextIsStoredExchanged()
{
    QFETCH(int, stored);
    QFETCH(int, context);
    TopicFixture fixture(sightSinging);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QCOMPARE(fixture.seed.exec(updateFirstLevel(QStringLiteral("STARTING_PITCH = %1").arg(stored))),
             QString());
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    auto *level = qobject_cast<TVSigSinLevel *>(fixture.seededLevel(firstLevel));
    QVERIFY(level);
    QCOMPARE(level->melodyRhythm.startingPitch.value, context);
    QCOMPARE(fixture.seed.exec(updateFirstLevel(QStringLiteral("STARTING_PITCH = 9"))), QString());
    level->modified = true;
    QVERIFY2(level->write(result, fixture.seed.database(), QStringLiteral("V_SIGSIN")),
             qPrintable(result.fullText()));
    QCOMPARE(queryRows(fixture.seed.database(),
                       QStringLiteral("select STARTING_PITCH from V_SIGSIN where LEVEL_DEF_NUM = %1")
                           .arg(firstLevel)),
             QStringList{QString::number(stored)});
}

void TestVSigSinLevel::timeSignaturesReadWithFourFour_data()
{
    QTest::addColumn<QString>("assignments");
    QTest::addColumn<QString>("flags");
    const QString others = QStringLiteral("TIME_2_4 = 0, TIME_3_4 = 0, TIME_4_4 = 0, "
                                          "TIME_9_8 = 0, TIME_12_8 = 0");
    QTest::newRow("none selected") << others + QStringLiteral(", TIME_6_8 = 0")
                                   << QStringLiteral("001000");
    QTest::newRow("6/8 selected") << others + QStringLiteral(", TIME_6_8 = 1")
                                  << QStringLiteral("001100");
}

// The melody is always in 4/4: a row without it selects it beside what it
// holds, and passes the time-signature check.
void TestVSigSinLevel::timeSignaturesReadWithFourFour()
{
    QFETCH(QString, assignments);
    QFETCH(QString, flags);
    TopicFixture fixture(sightSinging);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    QCOMPARE(fixture.seed.exec(updateFirstLevel(assignments)), QString());
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    auto *level = qobject_cast<TVSigSinLevel *>(fixture.seededLevel(firstLevel));
    QVERIFY(level);
    QCOMPARE(timeSigFlags(level->melodyRhythm), flags);
    QCOMPARE(level->check(), QString());
}

// The columns the older program read are written off whatever they held.
void TestVSigSinLevel::unusedColumnsAreWrittenOff()
{
    TopicFixture fixture(sightSinging);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    const QString columns = QStringLiteral(
        "ALLOW_KEYBOARDMIDI, TIME_3_8, SIMP_RHYTHM_ANACRUSIS, COMP_RHYTHM_ANACRUSIS");
    QCOMPARE(fixture.seed.exec(updateFirstLevel(
                 QStringLiteral("ALLOW_KEYBOARDMIDI = 1, TIME_3_8 = 1, SIMP_RHYTHM_ANACRUSIS = 1, "
                                "COMP_RHYTHM_ANACRUSIS = 1"))),
             QString());
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    TTopicLevel *level = fixture.seededLevel(firstLevel);
    QVERIFY(level);
    level->modified = true;
    QVERIFY2(level->write(result, fixture.seed.database(), QStringLiteral("V_SIGSIN")),
             qPrintable(result.fullText()));
    QCOMPARE(queryRows(fixture.seed.database(),
                       QStringLiteral("select %1 from V_SIGSIN where LEVEL_DEF_NUM = %2")
                           .arg(columns)
                           .arg(firstLevel)),
             QStringList{QStringLiteral("0|0|0|0")});
}

void TestVSigSinLevel::setupRhythmGivesEnoughHalfNotes_data()
{
    QTest::addColumn<int>("pitches");
    QTest::addColumn<int>("bars");
    QTest::newRow("three notes") << 3 << 2;
    QTest::newRow("four notes") << 4 << 2;
    QTest::newRow("five notes") << 5 << 4;
    QTest::newRow("eight notes") << 8 << 4;
    QTest::newRow("nine notes") << 9 << 8;
    QTest::newRow("sixteen notes") << 16 << 8;
}

void TestVSigSinLevel::setupRhythmGivesEnoughHalfNotes()
{
    QFETCH(int, pitches);
    QFETCH(int, bars);
    TVSigSinLevel level;
    level.numPitches = pitches;
    TRhythmGenerator rhythm;
    level.setupRhythm(rhythm);
    QCOMPARE(rhythm.timeSig, TTimeSigClass::ts44);
    QCOMPARE(rhythm.numBars, bars);
    QVERIFY(!rhythm.anacrusis);
    QVERIFY(!rhythm.syncopation);
    QCOMPARE(rhythm.grouping, QStringLiteral("S"));
    QCOMPARE(rhythm.noteValues, (QList<TDuration>{TDuration(Music::HalfNote, 0, false)}));
    // Two half notes to the bar leave room for every note.
    QVERIFY(2 * bars >= pitches);
}

KORVEL_TEST_MAIN(TestVSigSinLevel)
#include "tst_vsigsinlevel.moc"
