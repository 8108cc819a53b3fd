/*
 * Exercises the melodic-dictation level at two depths. Some tests fill a level's fields by hand
 * and compare the text check() returns, where an empty text means usable. The others go through
 * the seeded database that initTestCase opens and the later tests share: levels are added to a
 * batch, the batch is executed once, and each level then reads its own row from it. The helpers at
 * the top turn a level's flag arrays into short texts or numbers, so that an expected value fits
 * in one table cell.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"
#include "support/databasescripts.h"
#include "support/generatortables.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "topics/melody/vmeldiclevel.h"

#include <QTest>

#include <memory>

namespace {

constexpr int topicNumber = 234;
const QString levelTable = QStringLiteral("V_MELDIC");
// Lies outside 23401 to 23409, the numbers expected of the seeded levels, so the scratch row does
// not collide with one of them.
constexpr int scratchLevel = 23499;

const QString clefMessage = QStringLiteral("You must select at least one clef for your melodies!");
const QString keyMessage = QStringLiteral("You must select at least one key signature!");
const QString tonalityMessage =
    QStringLiteral("You must select at least one tonality for your melodies!");
const QString timeSigMessage =
    QStringLiteral("You must select at least one time signature for your melodies!");

// A tonality entry complete enough for check() to accept; the usable row and barsOutsideTheChoices
// rely on that.
TLevelMelodyTonality majorItem()
{
    TLevelMelodyTonality item;
    item.scaleDegrees = {1, 2, 3};
    item.noteSets = {2};
    item.intervalMax = 2;
    return item;
}

// The time signatures a level selects, as "2/4 4/4" texts.
QString timeSigText(const TLevelMelodyRhythm &part)
{
    // The names stand in the order of the timeSigs flags, so index 2 is 4/4. A larger timeSigCount
    // needs a further name here, or the loop reads past the end of the array.
    static const char *const names[] = {"2/4", "3/4", "4/4", "6/8", "9/8", "12/8"};
    QStringList selected;
    for (int i = 0; i < TLevelMelodyRhythm::timeSigCount; ++i) {
        if (part.timeSigs[size_t(i)])
            selected << QLatin1String(names[i]);
    }
    return selected.join(QLatin1Char(' '));
}

// The clefs are listed from treble to bass whatever order they were set in, so an expected text
// must read "treble bass" and not "bass treble". No clef gives an empty text.
QString clefText(const TLevelClefs &clefs)
{
    QStringList selected;
    if (clefs.treble)
        selected << QStringLiteral("treble");
    if (clefs.alto)
        selected << QStringLiteral("alto");
    if (clefs.tenor)
        selected << QStringLiteral("tenor");
    if (clefs.bass)
        selected << QStringLiteral("bass");
    return selected.join(QLatin1Char(' '));
}

// The most accidentals of a selected key signature.
int mostAccidentals(const TLevelKeySignatures &keys)
{
    // Stays -1 when no signature is selected, which keeps that case apart from 0, a selected
    // signature without accidentals.
    int most = -1;
    // The index is the number of accidentals and the upper bound is included. With sharps[3] and
    // flats[1] selected the result is 3.
    for (int n = 0; n <= TLevelKeySignatures::maxAccidentals; ++n) {
        if (keys.sharps[size_t(n)] || keys.flats[size_t(n)])
            most = n;
    }
    return most;
}

} // namespace

class TestVMelDicLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newLevel();
    void check_data();
    void check();
    void barsOutsideTheChoices();
    void syllabusLevelsGrade();
    // Qt Test runs the slots in the order they are declared, so this test adds its scratch level
    // after syllabusLevelsGrade has counted the seeded ones.
    void rowReadsTemposAndWritesRetiredColumnsOff();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVMelDicLevel::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    // A failure in initTestCase keeps Qt Test from running the test functions, so they may use
    // m_seed without checking it again.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(loadGeneratorTables(m_seed->database(), MelodyTables), QString());
}

void TestVMelDicLevel::cleanupTestCase()
{
    m_seed.reset();
}

// A new level keeps the melody part's defaults and still needs a tonality.
void TestVMelDicLevel::newLevel()
{
    TVMelDicLevel level;
    level.setDefaults(nullptr);
    const TLevelMelodyRhythm &part = level.melodyRhythm;
    QCOMPARE(clefText(part.clefs), QStringLiteral("treble"));
    QCOMPARE(mostAccidentals(part.keySignatures), 0);
    QVERIFY(part.keySignatures.showKeySignature);
    QCOMPARE(timeSigText(part), QStringLiteral("4/4"));
    QCOMPARE(part.numberOfBars, 1);
    QCOMPARE(part.simpleTempo, 60);
    QCOMPARE(part.compoundTempo, 60);
    QVERIFY(part.displayFirstNote && part.playFirstNote && part.studentPlayback);
    QCOMPARE(part.startingPitch.value, 0);
    // Clef, key signature and time signature come with the defaults, which leaves the tonality as
    // the first thing check() misses.
    QCOMPARE(level.check(), tonalityMessage);
}

// The rows fix the order in which check() objects: clef, key signature, tonality, time signature.
// Rows with two or more gaps show which message wins; with neither tonality nor time signature,
// the tonality is named.
void TestVMelDicLevel::check_data()
{
    QTest::addColumn<bool>("clef");
    QTest::addColumn<bool>("keys");
    QTest::addColumn<bool>("tonality");
    QTest::addColumn<bool>("timeSig");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing: the clef first") << false << false << false << false << clefMessage;
    QTest::newRow("no clef and no key signature") << false << false << true << true << clefMessage;
    QTest::newRow("no key signature") << true << false << true << true << keyMessage;
    QTest::newRow("no tonality nor time signature")
        << true << true << false << false << tonalityMessage;
    QTest::newRow("no time signature") << true << true << true << false << timeSigMessage;
    QTest::newRow("usable") << true << true << true << true << "";
}

// A count read from outside that the editor does not offer comes first.
void TestVMelDicLevel::barsOutsideTheChoices()
{
    // No time signature is chosen in this test, yet the last check passes, so a newly built level
    // already has one selected.
    TVMelDicLevel level;
    TLevelMelodyRhythm &part = level.melodyRhythm;
    part.clefs.treble = true;
    part.keySignatures.sharps[0] = true;
    part.melody.items << majorItem();
    part.numberOfBars = 3000000;
    QCOMPARE(level.check(), QStringLiteral("The number of bars 3000000 is not one of 1, 2, 4, 8."));
    part.numberOfBars = 8;
    QCOMPARE(level.check(), QString());
}

void TestVMelDicLevel::check()
{
    QFETCH(bool, clef);
    QFETCH(bool, keys);
    QFETCH(bool, tonality);
    QFETCH(bool, timeSig);
    QFETCH(QString, expected);
    TVMelDicLevel level;
    TLevelMelodyRhythm &part = level.melodyRhythm;
    part.clefs.treble = clef;
    // Zero accidentals has a flag among the sharps and another among the flats; both follow the
    // column, so false leaves no signature at all.
    part.keySignatures.sharps[0] = keys;
    part.keySignatures.flats[0] = keys;
    if (tonality)
        part.melody.items << majorItem();
    // Clears the selection a new level starts with; without this the rows lacking a time signature
    // would not be lacking one.
    part.timeSigs = {};
    part.timeSigs[2] = timeSig;
    QCOMPARE(level.check(), expected);
}

// The default syllabus's levels in their sequence: each passes its check,
// and they grade from stepwise C major in two bars to eight bars in four
// sharps or flats with only the tonic note before the melody.
void TestVMelDicLevel::syllabusLevelsGrade()
{
    // One expected level. The texts are spelled as timeSigText and clefText join them, and
    // accidentals is the result of mostAccidentals.
    struct Step {
        int levelDefNum;
        const char *timeSigs;
        int bars;
        const char *clefs;
        int accidentals;
        int tonalities;
        int intervalMax;
        int startingPitch;
    };
    // The order is that of LEVEL_SEQ_NUM, not of the level numbers: 23404 comes second and 23403
    // sixth.
    const QVector<Step> steps{
        {23401, "4/4", 2, "treble", 0, 1, 2, 0},
        {23404, "4/4", 2, "treble", 1, 1, 2, 0},
        {23402, "4/4", 4, "treble", 1, 1, 7, 0},
        {23405, "3/4 4/4", 4, "treble", 2, 1, 7, 0},
        {23406, "3/4 4/4", 4, "treble", 1, 1, 4, 0},
        {23403, "3/4 4/4", 4, "treble", 2, 2, 7, 0},
        {23407, "6/8", 4, "treble", 2, 1, 7, 0},
        {23408, "3/4 4/4 6/8", 4, "bass", 2, 2, 7, 0},
        {23409, "2/4 3/4 4/4 6/8", 8, "treble bass", 4, 2, 12, 1},
    };
    const QStringList numbers = queryRows(
        m_seed->database(), QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM "
                                           "= %1 and TOPIC_NUM = %2 order by LEVEL_SEQ_NUM")
                                .arg(kDefaultSyllabus)
                                .arg(topicNumber));
    // Compared before the loop, so that numbers.at(i) stays in range for every step.
    QCOMPARE(numbers.size(), steps.size());
    TTaskResult result;
    TTopicLevelBatch batch(m_seed->database());
    for (const QString &number : numbers)
        batch.addLevel(number.toInt(), topicNumber, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps.at(i);
        QCOMPARE(numbers.at(i).toInt(), step.levelDefNum);
        TVMelDicLevel level;
        // The level number and topic say which row is meant, so both are set before read.
        level.levelDefNum = step.levelDefNum;
        level.topicNum = topicNumber;
        QVERIFY2(level.read(result, batch, levelTable, TPitchRange()),
                 qPrintable(result.fullText()));
        QVERIFY2(level.check().isEmpty(), qPrintable(numbers.at(i) + level.check()));
        const TLevelMelodyRhythm &part = level.melodyRhythm;
        QCOMPARE(timeSigText(part), QString::fromLatin1(step.timeSigs));
        QCOMPARE(part.numberOfBars, step.bars);
        QCOMPARE(clefText(part.clefs), QString::fromLatin1(step.clefs));
        QCOMPARE(mostAccidentals(part.keySignatures), step.accidentals);
        QCOMPARE(part.melody.items.size(), step.tonalities);
        for (const TLevelMelodyTonality &item : part.melody.items)
            QCOMPARE(item.intervalMax, step.intervalMax);
        QCOMPARE(part.startingPitch.value, step.startingPitch);
        QVERIFY(part.keySignatures.showKeySignature);
        QVERIFY(part.displayFirstNote && part.studentPlayback);
        // Just the last step has eight bars, so 72 is expected of 23409 and 60 of the other eight.
        QCOMPARE(part.simpleTempo, step.bars == 8 ? 72 : 60);
    }
}

// The tempo columns are read for this topic; a write stores the part's
// values and the retired columns as off.
void TestVMelDicLevel::rowReadsTemposAndWritesRetiredColumnsOff()
{
    QCOMPARE(m_seed->exec(QStringLiteral(
                 "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                 "LEVEL_NAME) values (%1, 15, 234, 99, 'Scratch')")
                             .arg(scratchLevel)),
             QString());
    // The insert names no columns, so the select must yield a value for each column in the table's
    // own order. It copies level 23401 but puts in tempos 72 and 48, then 2 for the starting pitch
    // and 1 for the three retired columns, so that a later 0 there must come from write.
    QCOMPARE(m_seed->exec(QStringLiteral(
                 "insert into V_MELDIC select %1, TIME_2_4, TIME_3_4, TIME_4_4, TIME_6_8, "
                 "TIME_9_8, TIME_12_8, NUMBER_BAR, SIMP_RHYTHM_LEVEL, SIMP_RHYTHM_REST, "
                 "SIMP_RHYTHM_QUAVER_TRIPLETS, COMP_RHYTHM_LEVEL, COMP_RHYTHM_REST, 72, 48, "
                 "DISPLAY_FIRST_NOTE, PLAY_FIRST_NOTE, STUDENT_PLAYBACK, CLEF_TREBLE, CLEF_ALTO, "
                 "CLEF_TENOR, CLEF_BASS, SHOW_KEY_SIGNATURE, KEY_SHARP_0, KEY_SHARP_1, "
                 "KEY_SHARP_2, KEY_SHARP_3, KEY_SHARP_4, KEY_SHARP_5, KEY_SHARP_6, KEY_SHARP_7, "
                 "KEY_FLAT_0, KEY_FLAT_1, KEY_FLAT_2, KEY_FLAT_3, KEY_FLAT_4, KEY_FLAT_5, "
                 "KEY_FLAT_6, KEY_FLAT_7, 2, 1, 1, 1 from V_MELDIC where LEVEL_DEF_NUM = 23401")
                             .arg(scratchLevel)),
             QString());
    TTaskResult result;
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(scratchLevel, topicNumber, levelTable);
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    TVMelDicLevel level;
    level.levelDefNum = scratchLevel;
    level.topicNum = topicNumber;
    QVERIFY2(level.read(result, batch, levelTable, TPitchRange()), qPrintable(result.fullText()));
    // The two tempos differ from each other and from the default 60, so swapped or unread columns
    // would show.
    QCOMPARE(level.melodyRhythm.simpleTempo, 72);
    QCOMPARE(level.melodyRhythm.compoundTempo, 48);
    QCOMPARE(level.melodyRhythm.startingPitch.value, 2);

    level.melodyRhythm.compoundTempo = 50;
    // Changing the field directly does not mark the level as changed, so the flag is set by hand
    // before write.
    level.modified = true;
    QVERIFY2(level.write(result, m_seed->database(), levelTable), qPrintable(result.fullText()));
    // A row comes back as one text with its columns joined by bars. 50 is the edited tempo, 72 and
    // 2 return as they were read, and the retired columns have gone from 1 to 0.
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select SIMP_TEMPO, COMP_TEMPO, STARTING_PITCH, TIME_3_8, "
                                      "SIMP_RHYTHM_ANACRUSIS, COMP_RHYTHM_ANACRUSIS from "
                                      "V_MELDIC where LEVEL_DEF_NUM = %1")
                           .arg(scratchLevel)),
             QStringList{QStringLiteral("72|50|2|0|0|0")});
}

KORVEL_TEST_GUILESS_MAIN(TestVMelDicLevel)
#include "tst_vmeldiclevel.moc"
