/*
 * Runs the melody-rhythm part inside a small level class that stands for any of four melody
 * topics, told apart by topic number. The number picks the level table and the columns the part
 * does not handle, so one class serves the row round trip and the syllabus levels. Reading goes
 * through a batch and the level's read into the part, and the part's settings then go into a
 * melody generator. The tests that need neither row nor syllabus build a part in memory and change
 * it from its defaults. Random draws are seeded, so a failing draw can be repeated.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/levels/levelmelodyrhythm.h"
#include "data/topics/topiclevel.h"
#include "support/databasescripts.h"
#include "support/generatortables.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "theory/generators/melody/melody.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/pitchrange.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <memory>

namespace {

const int freshLevel = 1000001;
const int melodicDictation = 234;
const int pitchDictation = TLevelMelodyRhythm::pitchDictationTopic;
const int sightSinging = TLevelMelodyRhythm::sightSingingTopic;
const int melodyComparison = 247;
// Of twenty seeded questions of a default level, this many at least must
// give a melody; the generator gives up on a rare draw.
const int seededQuestions = 20;
const int fewestMelodies = 17;

const QString clefMessage = QStringLiteral("You must select at least one clef for your melodies!");
const QString keyMessage = QStringLiteral("You must select at least one key signature!");
const QString tonalityMessage =
    QStringLiteral("You must select at least one tonality for your melodies!");
const QString timeSigMessage =
    QStringLiteral("You must select at least one time signature for your melodies!");

// Melody comparison has no case of its own and falls to the default, as would an unknown number,
// so a further topic needs a case here. The name has to be the same for the batch, the level's
// read and write and the direct queries.
QString levelTable(int topicNum)
{
    switch (topicNum) {
    case melodicDictation: return QStringLiteral("V_MELDIC");
    case pitchDictation: return QStringLiteral("V_PITDIC");
    case sightSinging: return QStringLiteral("V_SIGSIN");
    default: return QStringLiteral("V_MELCOM");
    }
}

// The columns of a topic's level table that belong to the level itself,
// not to the melody-rhythm part.
QStringList ownColumns(int topicNum)
{
    // Reading and binding both walk this list, so a column missing here would be neither kept nor
    // written back by the level. Melodic dictation falls to the default and gets an empty list,
    // since the level has no columns of its own there.
    switch (topicNum) {
    case pitchDictation:
        return {"QTYPE_PLACE_ON_STAFF", "QTYPE_SCALE_DEGREE", "NUM_PITCHES",
                "ALLOW_KEYBOARDMIDI"};
    case sightSinging:
        return {"DIFFERENT_OCTAVE_OK", "GIVE_FEEDBACK", "NUM_PITCHES", "ALLOW_KEYBOARDMIDI"};
    case melodyComparison:
        return {"QTYPE_HIGHLIGHT", "QTYPE_SAMEORDIFF", "QTYPE_NOTATE",
                "DISPLAY_NUMBER_ALTERATIONS", "NUM_ALTERATIONS", "MAX_INTERVAL"};
    default: return {};
    }
}

// A melody level as the four melody topics hold it: the part forwards the
// row and the details, the level's own columns come back unchanged, and
// pitch dictation and sight singing always offer 4/4.
class MelodyRhythmLevel : public TTopicLevel
{
public:
    // The topic is fixed before any read because the table, the part's columns and the own columns
    // follow from it. voiceAllowed is turned on for sight singing alone.
    explicit MelodyRhythmLevel(int topic)
    {
        topicNum = topic;
        part.clefs.voiceAllowed = topic == sightSinging;
    }

    QString check() override { return part.check(); }
    void readColumns(TSqlQuery &query) override
    {
        // The part reads first and 4/4 is forced afterwards; the other way round, the stored flag
        // would overwrite the forced one.
        part.readColumns(query, topicNum);
        if (topicNum == pitchDictation || topicNum == sightSinging)
            part.forceFourFour();
        for (const QString &column : ownColumns(topicNum))
            own.insert(column, query.valueInt(column));
    }
    // Binds what readColumns kept. For a level that was never read, value() gives 0 for a column
    // that is not in the hash.
    void bindColumns(TSqlQuery &query) override
    {
        part.bindColumns(query, topicNum);
        for (const QString &column : ownColumns(topicNum))
            query.bindInt(column, own.value(column));
    }
    bool readDetails(TTaskResult &result, TTopicLevelBatch &batch) override
    {
        return part.readDetails(result, batch, levelDefNum);
    }
    bool writeDetails(TTaskResult &result, const QSqlDatabase &database) override
    {
        return part.writeDetails(result, database, levelDefNum);
    }

    TLevelMelodyRhythm part;
    QHash<QString, int> own;
};

// Leaves the tonality and the other fields at the item's defaults, so these tests depend on what a
// new item holds.
TLevelMelodyTonality majorItem(const QList<int> &noteSets)
{
    TLevelMelodyTonality item;
    item.noteSets = noteSets;
    return item;
}

} // namespace

// The melody-rhythm part of the melody levels: its check, the level row
// and the melody details through a level's write and read on a copy of
// the seed, the melody generator's set-up, and the default syllabus's
// melody levels.
class TestLevelMelodyRhythm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void check_data();
    void check();
    void checkBars_data();
    void checkBars();
    void forceFourFourMakesTheLevelValid();
    void setupTakesTheRhythmOfTheTimeSignature_data();
    void setupTakesTheRhythmOfTheTimeSignature();
    void setupStops_data();
    void setupStops();
    void rowRoundTrip_data();
    void rowRoundTrip();
    void defaultSyllabusLevels_data();
    void defaultSyllabusLevels();

private:
    bool readLevel(TTaskResult &result, MelodyRhythmLevel &level);

    std::unique_ptr<SeedDatabase> m_seed;
};

// The melody tables and the rhythm fragments are loaded from the copy because
// defaultSyllabusLevels lets the generator make real melodies. The copy must be valid before the
// level is added or tables are read.
void TestLevelMelodyRhythm::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->addLevel(freshLevel), QString());
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables | RhythmFragmentTable), QString());
}

// Expects levelDefNum to be set; the topic comes from the constructor. The batch is executed
// first, and a failure there skips the level's read. Both steps are given the same table name.
bool TestLevelMelodyRhythm::readLevel(TTaskResult &result, MelodyRhythmLevel &level)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(level.levelDefNum, level.topicNum, levelTable(level.topicNum));
    return batch.execute(result, false)
        && level.read(result, batch, levelTable(level.topicNum), TPitchRange());
}

// The rows show the order in which the check reports: clef, key signature, tonality, time
// signature. A row may lack later items too, and the first one missing is named: with a bass clef
// and nothing else the message is about the key signature.
void TestLevelMelodyRhythm::check_data()
{
    QTest::addColumn<bool>("treble");
    QTest::addColumn<bool>("bass");
    QTest::addColumn<bool>("keySignature");
    QTest::addColumn<bool>("tonality");
    QTest::addColumn<bool>("fourFour");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing") << false << false << false << false << false << clefMessage;
    QTest::newRow("bass clef, no key signature")
        << false << true << false << false << false << keyMessage;
    QTest::newRow("clef and key, no tonality")
        << true << false << true << false << true << tonalityMessage;
    QTest::newRow("no time signature") << true << false << true << true << false << timeSigMessage;
    QTest::newRow("valid") << false << true << true << true << true << QString();
}

void TestLevelMelodyRhythm::check()
{
    QFETCH(bool, treble);
    QFETCH(bool, bass);
    QFETCH(bool, keySignature);
    QFETCH(bool, tonality);
    QFETCH(bool, fourFour);
    QFETCH(QString, expected);
    TLevelMelodyRhythm part;
    part.clefs.treble = treble;
    part.clefs.bass = bass;
    // A new part already offers a clef, a key signature and a time signature, as checkBars passes
    // its check with an added tonality alone. The flags are therefore cleared before one is set.
    part.keySignatures.sharps.fill(false);
    part.keySignatures.flats.fill(false);
    part.keySignatures.flats[2] = keySignature;
    if (tonality)
        part.melody.items << majorItem({3});
    part.timeSigs.fill(false);
    part.timeSigs[2] = fourFour;
    QCOMPARE(part.check(), expected);
}

void TestLevelMelodyRhythm::checkBars_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<QString>("expected");

    // The accepted counts are 1, 2, 4 and 8; 3 lies between two of them, which a plain range test
    // would let through.
    for (int bars : {1, 2, 4, 8})
        QTest::addRow("%d bars", bars) << bars << QString();
    // Counts read from outside that the editor does not offer.
    QTest::newRow("3,000,000 bars") << 3000000
                                    << "The number of bars 3000000 is not one of 1, 2, 4, 8.";
    QTest::newRow("3 bars") << 3 << "The number of bars 3 is not one of 1, 2, 4, 8.";
    QTest::newRow("no bar") << 0 << "The number of bars 0 is not one of 1, 2, 4, 8.";
}

// The part's own check leaves the count alone: the pitch topics make
// their rhythms of their own.
void TestLevelMelodyRhythm::checkBars()
{
    QFETCH(int, bars);
    QFETCH(QString, expected);
    TLevelMelodyRhythm part;
    part.melody.items << majorItem({3});
    part.numberOfBars = bars;
    QCOMPARE(part.checkBars(), expected);
    QCOMPARE(part.check(), QString());
}

void TestLevelMelodyRhythm::forceFourFourMakesTheLevelValid()
{
    TLevelMelodyRhythm part;
    part.melody.items << majorItem({3});
    part.timeSigs.fill(false);
    QCOMPARE(part.check(), timeSigMessage);
    part.forceFourFour();
    QCOMPARE(part.check(), QString());
    QVERIFY(part.timeSigs[2]);
}

void TestLevelMelodyRhythm::setupTakesTheRhythmOfTheTimeSignature_data()
{
    // flag is the index into the part's timeSigs, timeSig the value the generator must get: 1 is
    // 3/4, 3 is 6/8 and 4 is 9/8.
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("rhythmLevel");
    QTest::addColumn<bool>("rests");
    QTest::addColumn<bool>("triplets");

    QTest::newRow("9/8") << 4 << int(TTimeSigClass::ts98) << 5 << true << false;
    QTest::newRow("6/8") << 3 << int(TTimeSigClass::ts68) << 5 << true << false;
    QTest::newRow("3/4") << 1 << int(TTimeSigClass::ts34) << 2 << false << true;
}

// Compound time takes the compound rhythm level and rests and never
// triplets, whatever the simple settings say.
void TestLevelMelodyRhythm::setupTakesTheRhythmOfTheTimeSignature()
{
    QFETCH(int, flag);
    QFETCH(int, timeSig);
    QFETCH(int, rhythmLevel);
    QFETCH(bool, rests);
    QFETCH(bool, triplets);
    TLevelMelodyRhythm part;
    part.melody.items << majorItem({3});
    // With one clef and one time signature on, neither draw can vary between seeds, so exact
    // values can be compared.
    part.clefs.treble = false;
    part.clefs.alto = true;
    // Adds one flat to the default of no accidentals, so the drawn key signature may be either and
    // both are accepted below.
    part.keySignatures.flats[1] = true;
    part.timeSigs.fill(false);
    part.timeSigs[flag] = true;
    part.numberOfBars = 4;
    // The simple and compound settings differ in level and rests, so taking them from the wrong
    // group shows: 6/8 must give level 5 with rests, 3/4 level 2 without.
    part.simpleRhythmLevel = 2;
    part.simpleRests = false;
    part.simpleQuaverTriplets = true;
    part.compoundRhythmLevel = 5;
    part.compoundRests = true;
    for (uint seed = 1; seed <= 10; ++seed) {
        seedRandom(seed);
        TMel_Melody melody;
        // Starts as the opposite of the expected value, so the set-up has to write the flag in
        // both cases.
        melody.triplets = !triplets;
        part.setupMelody(melody);
        QCOMPARE(int(melody.timeSig), timeSig);
        QCOMPARE(melody.barCount, 4);
        QCOMPARE(melody.rhythmLevel, rhythmLevel);
        QCOMPARE(melody.rests, rests);
        QCOMPARE(melody.triplets, triplets);
        QCOMPARE(melody.clef, TClefTypeClass::ctAlto);
        QCOMPARE(melody.noteSetNumber, 3);
        QVERIFY(melody.outputKey.getKeySignature() == TKeySignature(0, true)
                || melody.outputKey.getKeySignature() == TKeySignature(1, false));
    }
}

void TestLevelMelodyRhythm::setupStops_data()
{
    QTest::addColumn<bool>("tonality");
    QTest::addColumn<bool>("noteSet");
    QTest::addColumn<bool>("clef");
    // keyTaken and clefTaken say how far the set-up gets. It takes the key after tonality and note
    // set, then the clef, then the time signature, so a missing clef still leaves the key set.
    QTest::addColumn<bool>("keyTaken");
    QTest::addColumn<bool>("clefTaken");

    QTest::newRow("no tonality item") << false << false << true << false << false;
    QTest::newRow("no note set") << true << false << true << false << false;
    QTest::newRow("no clef") << true << true << false << true << false;
    QTest::newRow("no time signature") << true << true << true << true << true;
}

// A level that failed its check still reads; its set-up stops where there
// is nothing to choose from and leaves the rest of the generator alone.
void TestLevelMelodyRhythm::setupStops()
{
    QFETCH(bool, tonality);
    QFETCH(bool, noteSet);
    QFETCH(bool, clef);
    QFETCH(bool, keyTaken);
    QFETCH(bool, clefTaken);
    TLevelMelodyRhythm part;
    if (tonality)
        part.melody.items << majorItem(noteSet ? QList<int>{3} : QList<int>{});
    part.clefs.treble = false;
    part.clefs.bass = clef;
    part.keySignatures.sharps.fill(false);
    part.keySignatures.flats.fill(false);
    // Two sharps is the one key signature on offer, so a key that was taken can be told from the
    // melody's initial one.
    part.keySignatures.sharps[2] = true;
    part.timeSigs.fill(false);
    seedRandom(7);
    TMel_Melody melody;
    melody.barCount = 8;
    part.setupMelody(melody);
    QCOMPARE(melody.outputKey.getKeySignature() == TKeySignature(2, true), keyTaken);
    QCOMPARE(melody.clef == TClefTypeClass::ctBass, clefTaken);
    QCOMPARE(melody.timeSig, TTimeSigClass::tsNone);
    QCOMPARE(melody.barCount, 8);
}

void TestLevelMelodyRhythm::rowRoundTrip_data()
{
    QTest::addColumn<int>("topic");
    // A whole insert statement without column names: the values follow the table's column order,
    // so a change to the table means changing these rows. %1 takes the level number.
    QTest::addColumn<QString>("row");
    // STARTING_PITCH 0 is expected as the tonic chord for melodic dictation but as the tonic note
    // for sight singing, so the reading depends on the topic.
    QTest::addColumn<int>("startingPitch");

    // Flags 2/4, 3/4, 4/4 off; 6/8 on; STARTING_PITCH 0; TIME_3_8 and both
    // anacrusis columns on.
    QTest::newRow("melodic dictation")
        << melodicDictation
        << "insert into V_MELDIC values (%1, 0, 0, 0, 1, 0, 0, 4, 2, 1, 0, 6, 1, 72, 48, 0, 1, "
           "0, 0, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1)"
        << int(TLevelStartingPitch::TonicChord);
    QTest::newRow("sight singing")
        << sightSinging
        << "insert into V_SIGSIN values (%1, 1, 0, 6, 0, 0, 0, 1, 0, 0, 4, 2, 1, 0, 6, 1, 0, 1, "
           "0, 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1)"
        << int(TLevelStartingPitch::TonicNote);
}

// The row reads as stored (the sight-singing row's STARTING_PITCH 0 as
// the tonic note) and goes back as it came, but for the three columns the
// part always writes as off.
void TestLevelMelodyRhythm::rowRoundTrip()
{
    QFETCH(int, topic);
    QFETCH(QString, row);
    QFETCH(int, startingPitch);
    const QString table = levelTable(topic);
    QCOMPARE(m_seed->exec(QStringLiteral("delete from %1 where LEVEL_DEF_NUM = %2")
                              .arg(table)
                              .arg(freshLevel)),
             QString());
    QCOMPARE(m_seed->exec(row.arg(freshLevel)), QString());
    // The 4/4 flag and the three columns written as off are left out, because they may differ
    // after the write. What is listed must come back unchanged.
    const QString selectSettings =
        QStringLiteral("select TIME_6_8, NUMBER_BAR, SIMP_RHYTHM_LEVEL, SIMP_RHYTHM_REST, "
                       "COMP_RHYTHM_LEVEL, COMP_RHYTHM_REST, DISPLAY_FIRST_NOTE, "
                       "PLAY_FIRST_NOTE, CLEF_BASS, KEY_SHARP_1, KEY_FLAT_0, STARTING_PITCH "
                       "from %1 where LEVEL_DEF_NUM = %2")
            .arg(table)
            .arg(freshLevel);
    const QStringList stored = queryRows(m_seed->database(), selectSettings);

    MelodyRhythmLevel level(topic);
    level.levelDefNum = freshLevel;
    TTaskResult result;
    QVERIFY2(readLevel(result, level), qPrintable(result.fullText()));
    QCOMPARE(level.part.startingPitch.value, startingPitch);
    QVERIFY(level.part.timeSigs[3]);
    QCOMPARE(level.part.numberOfBars, 4);
    QCOMPARE(level.part.compoundRhythmLevel, 6);
    QVERIFY(level.part.clefs.bass);
    // The row stores 4/4 as off; the level turns it on for sight singing, while melodic dictation
    // keeps it as stored.
    QCOMPARE(level.part.timeSigs[2], topic == sightSinging);
    if (topic == melodicDictation) {
        QCOMPARE(level.part.simpleTempo, 72);
        QCOMPARE(level.part.compoundTempo, 48);
    }

    level.modified = true;
    QVERIFY2(level.write(result, m_seed->database(), table), qPrintable(result.fullText()));
    // The insert set the three columns to 1, so 0|0|0 shows the write storing them as off rather
    // than skipping them.
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select TIME_3_8, SIMP_RHYTHM_ANACRUSIS, "
                                      "COMP_RHYTHM_ANACRUSIS from %1 where LEVEL_DEF_NUM = %2")
                           .arg(table)
                           .arg(freshLevel)),
             QStringList({"0|0|0"}));
    QCOMPARE(queryRows(m_seed->database(), selectSettings), stored);
    if (topic == melodicDictation)
        QCOMPARE(queryRows(m_seed->database(),
                           QStringLiteral("select SIMP_TEMPO, COMP_TEMPO from V_MELDIC where "
                                          "LEVEL_DEF_NUM = %1")
                               .arg(freshLevel)),
                 QStringList({"72|48"}));
}

void TestLevelMelodyRhythm::defaultSyllabusLevels_data()
{
    // The helper also supplies the columns levelDefNum and topic that the test fetches, which is
    // why none are added here.
    const int levels = addSyllabusLevelRows(
        m_seed->database(), kDefaultSyllabus,
        QStringLiteral("TOPIC_NUM in (%1, %2, %3, %4)")
            .arg(melodicDictation)
            .arg(pitchDictation)
            .arg(sightSinging)
            .arg(melodyComparison));
    // Guards against a filter that matches almost nothing, which would let the test pass without
    // reading a level.
    QVERIFY(levels >= 4);
}

// Every melody level of the default syllabus reads, passes its check and
// sets the generator up for melodies in its own note sets.
void TestLevelMelodyRhythm::defaultSyllabusLevels()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    MelodyRhythmLevel level(topic);
    level.levelDefNum = levelDefNum;
    TTaskResult result;
    QVERIFY2(readLevel(result, level), qPrintable(result.fullText()));
    QCOMPARE(level.part.check(), QString());

    QList<int> noteSets;
    for (const TLevelMelodyTonality &item : level.part.melody.items)
        noteSets << item.noteSets;
    int made = 0;
    QStringList failures;
    for (int seed = 1; seed <= seededQuestions; ++seed) {
        seedRandom(quint32(seed));
        TMel_Melody melody;
        level.part.setupMelody(melody);
        // A note set outside the level fails at once, whereas an error from generate is merely
        // counted.
        QVERIFY(noteSets.contains(melody.noteSetNumber));
        const QString error = melody.generate();
        if (error.isEmpty())
            ++made;
        else
            failures << error;
    }
    // Two errors in twenty leave 18 melodies and pass; four leave 16 and fail, with the collected
    // error texts as the message.
    QVERIFY2(made >= fewestMelodies, qPrintable(failures.join(QLatin1Char('\n'))));
}

KORVEL_TEST_GUILESS_MAIN(TestLevelMelodyRhythm)
#include "tst_levelmelodyrhythm.moc"
