/*
 * Runs the harmony generator on a small fixture and checks its configuration messages, musical
 * rules, outputs and bounded failures. The records are loaded once and shared; the random seed and
 * the log are reset before each test and data row, which makes random choices repeatable. Many
 * tests build a generator with parameters, vocabulary and cadences, then either run it whole or
 * stop after phrases, framework and timing to examine a single step. The chord rule tests take
 * their chords from HarmonySlots instead. Results are read from chord slots, statistics, MIDI
 * events and the exact text of log lines.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/harmonyfixture.h"
#include "support/harmonyslots.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/harmony/hardbvocab.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/generators/harmony/harvoiceoption.h"
#include "theory/generators/harmony/harprogresslog.h"
#include "theory/midifile/smf.h"
#include "theory/midifile/smfevent.h"
#include "theory/midifile/smfsettings.h"
#include "theory/pitchrange.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <memory>
#include <set>

namespace {

constexpr int kVocab = 10;
// Both are sequence numbers, as passed to setCadences, not values of a sequence's cadence field.
constexpr int kPerfectCadence = 0;
constexpr int kImperfectCadence = 1;
// Repetitions for tests that sample a random choice; there must be enough for each allowed value
// to turn up.
constexpr int kDraws = 200;
constexpr int kTonic = 1;
constexpr int kDominant = 13;
constexpr int kDominantSixFive = 31;

// Log lines are compared whole, so these texts must match the generator's to the letter, double
// spaces included.
const QString kTimeSigMessage =
    QStringLiteral("Please set a time signature before generating... call setParameters.");
const QString kVocabMessage =
    QStringLiteral("Please set a vocab before generating... call setVocab.");
const QString kFinalMessage =
    QStringLiteral("You don't have any final cadences in your cadence list!  Ensure that you're "
                   "calling setCadence or setCadences before generating");
const QString kInternalMessage = QStringLiteral(
    "You don't have any internal cadences in your cadence list, and you are wanting more than "
    "one cadence!  Ensure that you're calling setCadence or setCadences before generating");

// Beside the fixture's phrases: a one-bar phrase of four chords that ends
// the exercise and a phrase on a cadence point, both in 4/4.
const QStringList kPhrases{
    QStringLiteral("INSERT INTO C_CHOPRO_PHRASE (PHRASE_NUM, TIME_SIGNATURE, RHYTHM, "
                   "END_EXERCISE, END_PHRASE, END_PHRASE_AURAL) VALUES (2, 8, '|CCCC|', 1, 1, "
                   "1);"),
    QStringLiteral("INSERT INTO C_CHOPRO_PHRASE (PHRASE_NUM, TIME_SIGNATURE, RHYTHM, "
                   "END_PHRASE, END_PHRASE_AURAL) VALUES (3, 8, '|MM|', 1, 1);"),
    QStringLiteral("INSERT INTO C_CHOPRO_CHORD_EQUIV (CHORD_NUM_1, CHORD_NUM_2) VALUES (13, 31);"),
    QStringLiteral("INSERT INTO C_CHOPRO_SEQ (SEQUENCE_NUM, CADENCE, MAJOR, MINOR) "
                   "VALUES (2, 0, 1, 0);"),
    QStringLiteral("INSERT INTO C_CHOPRO_SEQ_L (SEQUENCE_NUM, CHORD_POSITION, CHORD_NUM) "
                   "VALUES (2, 0, 1);"),
    QStringLiteral("INSERT INTO C_CHOPRO_SEQ_L (SEQUENCE_NUM, CHORD_POSITION, CHORD_NUM) "
                   "VALUES (2, 1, 13);")};

// Starts from the folder of the executable, not the working directory. KORVEL_TEST_SOURCE_DIR must
// expand to a string literal, since it is joined to the slashes at compile time.
QString sourcePath(const QString &relative)
{
    return QCoreApplication::applicationDirPath()
           + QStringLiteral("/" KORVEL_TEST_SOURCE_DIR "/") + relative;
}

// Leaves voiceLeading and lengthInBars at their defaults; tests that need a certain value set it
// on the returned parameters before handing them to a generator.
THar_Parameters chordParameters(int length, int cadences)
{
    THar_Parameters parameters;
    parameters.timeSig = TTimeSigClass::ts44;
    parameters.length = length;
    parameters.cadences = cadences;
    return parameters;
}

// Bottom and top are the same note, so a voice held to the range has one pitch to choose from.
TPitchRange singlePitch(int midi)
{
    TPitchRange range;
    range.bottom.setFromMidi(midi, true);
    range.top.setFromMidi(midi, true);
    return range;
}

} // namespace

// The harmony generator on a small record set: the configuration checks,
// the framework, cadence and chord rules, the voice placement, the
// outputs and the bounded failures of impossible configurations.
class TestHarGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void configurationMessages_data();
    void configurationMessages();
    void maxCadencesForLength_data();
    void maxCadencesForLength();
    void chooseMode_data();
    void chooseMode();
    void shortAndLongLengthsUseTheirPhrases_data();
    void shortAndLongLengthsUseTheirPhrases();
    void minorKeyUsesMinorSequences();
    void timingLines();
    void cadenceFitsByAccent_data();
    void cadenceFitsByAccent();
    void chordGroupPercentages_data();
    void chordGroupPercentages();
    void chordChecks_data();
    void chordChecks();
    void placeVoices_data();
    void placeVoices();
    void grammarWithoutVoiceLeading();
    void markChords_data();
    void markChords();
    void outputsWithoutVoiceLeading();
    void writeSmfWritesTheVoicesAsTracks();
    void randomisedThreeBarsHaveOneCadence();
    void clearKeepsTheVoiceRanges();
    void impossibleConfigurations_data();
    void impossibleConfigurations();
    void failingVoiceLeadingEndsAfterFiftyGrammars();

private:
    // A generator over the data, configured for a progression of chords.
    std::unique_ptr<THar_Generator> generator(const THar_Parameters &parameters,
                                              const QList<int> &finals = {kPerfectCadence},
                                              const QList<int> &internals = {});
    void makeProgression(THar_Generator &generator);

    SeedDatabase m_seed;
    // Filled once and then used by the generators of all tests, so a test that adds a record has
    // to take it out again.
    THarData m_data;
    HarmonySlots m_slots;
    THar_ProgressLog m_log;
};

// Time signatures come from the seed database, the harmony records from a fixture made of the
// table script, its rows and kPhrases. The message list has to stay empty: a record the loader
// reports fails the setup, and Qt Test then runs none of the tests.
void TestHarGenerator::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed.database()), qPrintable(result.fullText()));
    const auto database = HarmonyFixture::create(
        sourcePath(QStringLiteral("../../../../resources/database/19_chopro_tables.sql")),
        sourcePath(QStringLiteral("fixture/rows.sql")), kPhrases);
    QVERIFY(database);
    QStringList messages;
    loadHarmonyData(m_data, database->database(), messages);
    QCOMPARE(messages, QStringList());
}

// Qt Test calls this before each test function and each data row. The fixed seed gives them the
// same random start whatever ran before, and the log is reset because tests change its enabled
// flag and level.
void TestHarGenerator::init()
{
    seedRandom(1);
    m_log.lines.clear();
    m_log.enabled = true;
    m_log.trace = true;
    m_log.level = 0;
}

// This helper takes finals before internals, while setCadences takes internals first, so the two
// are swapped in the call. The defaults, one final cadence and no internal one, are enough for a
// progression with a single cadence.
std::unique_ptr<THar_Generator> TestHarGenerator::generator(const THar_Parameters &parameters,
                                                            const QList<int> &finals,
                                                            const QList<int> &internals)
{
    auto made = std::make_unique<THar_Generator>(m_data);
    made->setParameters(parameters);
    made->setVocab(findVocab(m_data.vocabs, kVocab), {});
    made->setCadences(internals, finals);
    return made;
}

// Takes the generator as far as timed slots, before chords are chosen: phrases are collected, laid
// out by chord count and then timed. The order matters, as each step works on the result of the
// one before. Tests of single rules continue from here without calling generate.
void TestHarGenerator::makeProgression(THar_Generator &generator)
{
    QVERIFY(generator.setPhrases(m_log));
    QVERIFY(generator.buildFrameworkByChords());
    generator.timeChords();
}

// Several lacking settings are reported together, in the order time signature, vocabulary, final
// cadence. Internal cadences are needed only from two cadences on: the same empty list passes with
// one and is reported with two.
void TestHarGenerator::configurationMessages_data()
{
    QTest::addColumn<bool>("timeSig");
    QTest::addColumn<bool>("vocab");
    QTest::addColumn<QList<int>>("finals");
    QTest::addColumn<QList<int>>("internals");
    QTest::addColumn<int>("cadences");
    QTest::addColumn<QStringList>("messages");
    const QList<int> finals{kPerfectCadence};
    QTest::newRow("no time signature") << false << true << finals << QList<int>() << 1
                                       << QStringList{kTimeSigMessage};
    QTest::newRow("nothing set") << false << false << QList<int>() << QList<int>() << 1
                                 << QStringList{kTimeSigMessage, kVocabMessage, kFinalMessage};
    QTest::newRow("one cadence without internals")
        << true << true << finals << QList<int>() << 1 << QStringList();
    QTest::newRow("two cadences without internals")
        << true << true << finals << QList<int>() << 2 << QStringList{kInternalMessage};
    QTest::newRow("two cadences with internals")
        << true << true << finals << QList<int>{kImperfectCadence} << 2 << QStringList();
}

void TestHarGenerator::configurationMessages()
{
    QFETCH(bool, timeSig);
    QFETCH(bool, vocab);
    QFETCH(QList<int>, finals);
    QFETCH(QList<int>, internals);
    QFETCH(int, cadences);
    QFETCH(QStringList, messages);
    THar_Generator made(m_data);
    THar_Parameters parameters = chordParameters(3, cadences);
    if (!timeSig)
        parameters.timeSig = TTimeSigClass::tsNone;
    made.setParameters(parameters);
    made.setVocab(vocab ? findVocab(m_data.vocabs, kVocab) : nullptr, {});
    made.setCadences(internals, finals);
    QCOMPARE(made.checkParameters(m_log), messages.isEmpty());
    QCOMPARE(m_log.lines, messages);
    if (!messages.isEmpty()) {
        // generate makes the same check itself. The log is emptied so that the message found is
        // from this call, and looking for one line leaves generate free to log others.
        m_log.lines.clear();
        QVERIFY(!made.generate(m_log));
        QVERIFY(m_log.lines.contains(messages.first()));
    }
}

// In bars the limit is half the length rounded down, so 6 and 7 bars both give 3. A length in
// chords gives 1, even for 20 chords.
void TestHarGenerator::maxCadencesForLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("inBars");
    QTest::addColumn<int>("expected");
    QTest::newRow("8 bars") << 8 << true << 4;
    QTest::newRow("7 bars") << 7 << true << 3;
    QTest::newRow("6 bars") << 6 << true << 3;
    QTest::newRow("5 bars") << 5 << true << 2;
    QTest::newRow("4 bars") << 4 << true << 2;
    QTest::newRow("3 bars") << 3 << true << 1;
    QTest::newRow("20 chords") << 20 << false << 1;
}

void TestHarGenerator::maxCadencesForLength()
{
    QFETCH(int, length);
    QFETCH(bool, inBars);
    QFETCH(int, expected);
    // The :: is needed, because the test method of the same name hides the free function inside
    // the class.
    QCOMPARE(::maxCadencesForLength(length, inBars), expected);
}

// The modes are 0 for enter, 1 for show and 2 for hide. Enter wins over show, no option at all
// falls back to 2, and show with hide leaves the choice to chance, so both modes must be seen.
void TestHarGenerator::chooseMode_data()
{
    QTest::addColumn<bool>("enter");
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<QList<int>>("modes");
    QTest::newRow("enter and show") << true << true << false << QList<int>{0};
    QTest::newRow("show") << false << true << false << QList<int>{1};
    QTest::newRow("hide") << false << false << true << QList<int>{2};
    QTest::newRow("none") << false << false << false << QList<int>{2};
    QTest::newRow("show and hide") << false << true << true << QList<int>{1, 2};
}

void TestHarGenerator::chooseMode()
{
    QFETCH(bool, enter);
    QFETCH(bool, show);
    QFETCH(bool, hide);
    QFETCH(QList<int>, modes);
    THar_VoiceOption options;
    options.enter = enter;
    options.show = show;
    options.hide = hide;
    // anySet gives the number of options set, not just a yes or no.
    QCOMPARE(options.anySet(), int(enter) + int(show) + int(hide));
    // The set sorts and merges the draws, so the expected modes are listed once each in ascending
    // order.
    std::set<int> seen;
    for (int draw = 0; draw < kDraws; ++draw)
        seen.insert(options.chooseMode());
    QCOMPARE(QList<int>(seen.begin(), seen.end()), modes);
}

// The border lies between 2 and 3 bars, or between 10 and 11 chords. Up to it a progression takes
// standalone phrases; beyond it starting phrases are needed.
void TestHarGenerator::shortAndLongLengthsUseTheirPhrases_data()
{
    QTest::addColumn<bool>("inBars");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("isShort");
    QTest::newRow("2 bars") << true << 2 << true;
    QTest::newRow("3 bars") << true << 3 << false;
    QTest::newRow("10 chords") << false << 10 << true;
    QTest::newRow("11 chords") << false << 11 << false;
}

void TestHarGenerator::shortAndLongLengthsUseTheirPhrases()
{
    QFETCH(bool, inBars);
    QFETCH(int, length);
    QFETCH(bool, isShort);
    THar_Parameters parameters = chordParameters(length, 1);
    parameters.lengthInBars = inBars;
    // The fixture has no 3/4 phrases: the message names the list in use.
    parameters.timeSig = TTimeSigClass::ts34;
    // The message about the empty list must be logged even with the log disabled, and the exact
    // comparison shows that it is the only line.
    m_log.enabled = false;
    const auto made = generator(parameters);
    QCOMPARE(made->isShortProgression(), isShort);
    QVERIFY(!made->setPhrases(m_log));
    QCOMPARE(m_log.lines,
             QStringList{isShort ? QStringLiteral(
                             "You don't have any standalone phrases in your phrase list!")
                                 : QStringLiteral(
                                     "You don't have any starting phrases in your phrase list!")});
}

void TestHarGenerator::minorKeyUsesMinorSequences()
{
    for (const bool minor : {false, true}) {
        const auto made = generator(chordParameters(3, 1));
        made->setKey(minor ? TKey::aMinor() : TKey::cMajor());
        // The key comes first because setSequences picks the sequences that hold in its mode.
        made->setSequences();
        // Drops the lines of the previous pass; otherwise the major listing, with sequence 2 in
        // it, would still be found in the minor pass.
        m_log.lines.clear();
        made->logSequences(m_log);
        const QString listing = m_log.lines.join('\n');
        // Sequence 2 is major only; 0 and 1 hold in both modes.
        QCOMPARE(listing.contains(QStringLiteral("sequence[ 3] =   2")), !minor);
        QVERIFY(listing.contains(QStringLiteral("sequence[ 1] =   0")));
    }
}

// A step prints its milliseconds with three decimals and its count in brackets, even when both are
// zero; the total has no count. clear must bring the numbers back to zero.
void TestHarGenerator::timingLines()
{
    THar_TimingStats stats;
    stats.frameworkMs = 12;
    stats.frameworkCount = 3;
    stats.cadenceMs = 1;
    stats.cadenceCount = 2;
    stats.voiceLeadingMs = 40;
    stats.voiceLeadingCount = 5;
    stats.totalMs = 60;
    QCOMPARE(stats.lines(),
             QStringList({"Frmwrk: 12.000(3)", "Cad: 1.000(2)", "Cho: 0.000(0)",
                          "VL Alloc: 0.000(0)", "VL: 40.000(5)", "TOTAL: 60.000"}));
    stats.clear();
    QCOMPARE(stats.lines().last(), QStringLiteral("TOTAL: 0.000"));
}

void TestHarGenerator::cadenceFitsByAccent_data()
{
    // The standalone phrase "|MM|W|": half notes on beats 1 and 3, then a
    // whole bar. A two-chord cadence starts on beat 3 after a stronger
    // chord; a three-chord one starts the progression; four fall off it.
    QTest::addColumn<int>("chords");
    QTest::addColumn<bool>("strong");
    QTest::addColumn<bool>("weak");
    QTest::addColumn<bool>("fits");
    QTest::newRow("weak start, weak flag") << 2 << false << true << true;
    QTest::newRow("weak start, strong flag") << 2 << true << false << false;
    QTest::newRow("first chord, strong flag") << 3 << true << false << true;
    QTest::newRow("first chord, weak flag") << 3 << false << true << true;
    QTest::newRow("falls off the start") << 4 << true << true << false;
}

// All the cadence's chords are the tonic, so the number of chords and the two start flags alone
// decide the answer.
void TestHarGenerator::cadenceFitsByAccent()
{
    QFETCH(int, chords);
    QFETCH(bool, strong);
    QFETCH(bool, weak);
    QFETCH(bool, fits);
    const auto made = generator(chordParameters(3, 1));
    makeProgression(*made);
    const THar_Progression &progression = made->progressionStore();
    // Positions are bar and chord, both counted from 1. The two accents confirm what the rows
    // assume: the chord on which a two-chord cadence starts is weaker than the one before it.
    QCOMPARE(progression.slotAt({1, 1})->accent, 5);
    QVERIFY(progression.slotAt({1, 2})->accent < 5);
    THar_DBSeq cadence;
    for (int i = 0; i < chords; ++i)
        cadence.chords.append(m_data.findChord(kTonic));
    cadence.startBeatStrong = strong;
    cadence.startBeatWeak = weak;
    QCOMPARE(made->cadenceFits(*made->placedPhrases().first(), cadence), fits);
}

// The five weights belong to groups 1 to 5. The set of groups in the vocabulary picks the fields:
// groups 1, 2 and 4 read the _124 fields, giving 11, 22 and 44, and groups 1 and 2 read the _12
// fields, giving 5 and 6. A set without fields, or a chord group without a row, leaves zeros and
// logs a message.
void TestHarGenerator::chordGroupPercentages_data()
{
    QTest::addColumn<QList<int>>("groups");
    QTest::addColumn<int>("chordGroup");
    QTest::addColumn<QList<int>>("weights");
    QTest::addColumn<QString>("message");
    QTest::newRow("groups 1, 2, 4") << QList<int>{1, 2, 4} << 1 << QList<int>{11, 22, 0, 44, 0}
                                    << QString();
    QTest::newRow("groups 1, 2") << QList<int>{1, 2} << 1 << QList<int>{5, 6, 0, 0, 0}
                                 << QString();
    QTest::newRow("group 1 only") << QList<int>{1} << 1 << QList<int>{0, 0, 0, 0, 0}
                                  << QStringLiteral("Strange combination of chord groups!1 0 0 0 0 ");
    QTest::newRow("no row for the group")
        << QList<int>{1, 2} << 3 << QList<int>{0, 0, 0, 0, 0}
        << QStringLiteral("0 chord group records for chord 1 in group 3.This problably means that "
                          "the chord isn't represented in C_CHOPRO_CHORD_GROUP_PERC.  This may be "
                          "ok, but the chord shouldn't then be marked standalone");
}

void TestHarGenerator::chordGroupPercentages()
{
    QFETCH(QList<int>, groups);
    QFETCH(int, chordGroup);
    QFETCH(QList<int>, weights);
    QFETCH(QString, message);
    // One standalone chord per active group, the tonic with a row for group 1.
    HarmonySlots records;
    const QStringList byGroup{"I", "V", "IV", "vi", "vii"};
    THar_DBVocab vocab;
    for (int group : groups) {
        THar_DBChord *chord = records.chord(byGroup.at(group - 1));
        chord->groupNums = {group, 0};
        chord->standalone = true;
        vocab.chords.append(chord);
    }
    auto *row = new THar_DBChordGroupPerc;
    row->groupNum = 1;
    row->g_1_12 = 5;
    row->g_2_12 = 6;
    row->g_1_124 = 11;
    row->g_2_124 = 22;
    row->g_4_124 = 44;
    records.chord("I")->groupPercs.append(row);
    THar_Generator made(m_data);
    made.setVocab(&vocab, {});
    // A run, though it stops at its checks, lends the generator the log
    // whose message list receives the percentage messages.
    QVERIFY(!made.generate(m_log));
    // Drops the lines of the refused run, so what remains comes from chordGroupWeights.
    m_log.lines.clear();
    QList<int> out;
    made.chordGroupWeights(out, *records.chord("I"), chordGroup);
    QCOMPARE(out, weights);
    QCOMPARE(m_log.lines, message.isEmpty() ? QStringList() : QStringList{message});
    // Group 2 may follow exactly when its weight, at index 1, is above zero. Group 0 is accepted
    // in each row, including those with zero weights throughout.
    QCOMPARE(made.groupFollows(*records.chord("I"), chordGroup, 2), weights.at(1) > 0);
    QVERIFY(made.groupFollows(*records.chord("I"), chordGroup, 0));
}

void TestHarGenerator::chordChecks_data()
{
    // Slots oldest first, the chord tried, its group, whether the
    // vocabulary allows repeated pairs, and the check's answer.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("repeatPairs");
    QTest::addColumn<bool>("allowed");
    // The new chord would complete V I V I, the same pair twice. After I IV V, two rows on, no
    // pair repeats.
    QTest::newRow("B A B refuses A") << QStringList{"V", "I", "V"} << "I" << 1 << false << false;
    QTest::newRow("B A B, repeated pairs allowed")
        << QStringList{"V", "I", "V"} << "I" << 1 << true << true;
    QTest::newRow("A B C accepts A") << QStringList{"I", "IV", "V"} << "I" << 1 << false << true;
    QTest::newRow("leading note to tonic") << QStringList{"vii"} << "I" << 1 << false << true;
    // vii has degree 7 in the bass, and vi is refused after it. V has the 7 above the bass, and
    // there vi, which holds degree 1, is accepted.
    QTest::newRow("leading note to the sixth") << QStringList{"vii"} << "vi" << 1 << false
                                               << false;
    QTest::newRow("leading note, dominant after") << QStringList{"vii"} << "V" << 2 << false
                                                  << true;
    QTest::newRow("fifth to sixth holds the tonic") << QStringList{"V"} << "vi" << 1 << false
                                                    << true;
    // The seventh of V7d is degree 4 in the bass. IV contains degree 4 and so prepares it; vi,
    // with 6, 1 and 3, does not.
    QTest::newRow("seventh in the bass unprepared")
        << QStringList{"vi"} << "V7d" << 2 << false << false;
    QTest::newRow("seventh in the bass prepared")
        << QStringList{"IV"} << "V7d" << 2 << false << true;
    // The 4 in the bass of V7d has to step down: I6 has 3 in the bass, while V has 5.
    QTest::newRow("seventh in the bass resolves down")
        << QStringList{"I", "V7d"} << "I6" << 1 << false << true;
    QTest::newRow("seventh in the bass leaps") << QStringList{"I", "V7d"} << "V" << 2 << false
                                               << false;
    QTest::newRow("seventh resolves down") << QStringList{"IV", "ii7"} << "V" << 2 << false
                                           << true;
    QTest::newRow("seventh held into another group")
        << QStringList{"IV", "ii7"} << "I" << 1 << false << false;
    QTest::newRow("seventh kept as the seventh of its group")
        << QStringList{"IV", "ii7"} << "ii7" << 3 << false << true;
    QTest::newRow("seventh held by a triad of its group")
        << QStringList{"IV", "ii7"} << "IV" << 3 << false << false;
    QTest::newRow("chord 2 after chord 30") << QStringList{"V7"} << "I6" << 1 << false << false;
    QTest::newRow("chord 2 after the dominant") << QStringList{"V"} << "I6" << 1 << false << true;
    // Degree 4 in the bass of IV clashes with 4+ in an upper part of Ger, in either order. Between
    // vi and Ger the change from 6 to 6- stays in the bass and is accepted.
    QTest::newRow("F in the bass, then F sharp above the bass")
        << QStringList{"IV"} << "Ger" << 3 << false << false;
    QTest::newRow("F sharp above the bass, then F in the bass")
        << QStringList{"Ger"} << "IV" << 3 << false << false;
    QTest::newRow("A in the bass, then A flat in the bass")
        << QStringList{"vi"} << "Ger" << 3 << false << true;
    // Repeated pairs are allowed in this row because ii IV ii IV would otherwise be refused by the
    // pair rule as well, and the run rule would not be what decides.
    QTest::newRow("three of one group refuse a fourth")
        << QStringList{"ii", "IV", "ii"} << "IV" << 3 << true << false;
    QTest::newRow("two of one group allow a third")
        << QStringList{"I", "IV", "ii"} << "IV" << 3 << true << true;
}

void TestHarGenerator::chordChecks()
{
    QFETCH(QStringList, before);
    QFETCH(QString, chord);
    QFETCH(int, group);
    QFETCH(bool, repeatPairs);
    QFETCH(bool, allowed);
    // Degrees are listed from the bass upwards, with + and - as alterations. The rows depend on
    // these layouts, for example on Ger having 6- in the bass and 4+ above it.
    const QList<QPair<QString, QString>> layouts{
        {"I", "1 1 3 5"}, {"I6", "3 1 5 1"}, {"ii", "2 2 4 6"},   {"IV", "4 4 6 1"},
        {"V", "5 5 7 2"}, {"V7d", "4 5 7 2"}, {"vi", "6 6 1 3"}, {"vii", "7 2 4 2"},
        {"V7", "5 7 2 4"}, {"ii7", "2 4 6 1"}, {"Ger", "6- 1 3- 4+"}};
    HarmonySlots fresh;
    for (const auto &layout : layouts)
        fresh.addConstruction(layout.first, layout.second);
    // Chord 2 (the tonic's first inversion) never follows chord 30.
    fresh.chord("V7")->chordNum = 30;
    QStringList texts;
    for (const QString &name : before)
        texts.append(name + QStringLiteral(" 0 0 0 0"));
    // The empty last slot is the place of the chord being tried; previousOfLast collects the slots
    // before it.
    texts.append(QStringLiteral("- 0 0 0 0"));
    fresh.setSlots(texts);
    THar_DBVocab vocab;
    vocab.allowRepeatPairs = repeatPairs;
    THar_Generator made(m_data);
    made.setVocab(&vocab, {});
    const THar_NearSlots previous = fresh.previousOfLast();
    const THar_DBChord &tried = *fresh.chord(chord);
    // An accepting row needs all six checks to agree, a refusing row just one. previous[0] is the
    // slot directly before the tried chord; the pair and run rules look further back and get the
    // whole set.
    const bool answer = made.pairAllowed(previous[0], tried)
                        && made.leadingNoteResolves(previous[0], tried, group)
                        && made.seventhPreparedAndResolved(previous[0], tried, group)
                        && made.falseRelationAvoidable(previous[0], tried)
                        && made.noRepeatedPair(previous, tried)
                        && made.groupRunAllowed(previous, group);
    QCOMPARE(answer, allowed);
}

// Items are spread over voices 1 to 3, so a slot with four items cannot be served.
void TestHarGenerator::placeVoices_data()
{
    // Items of the last slot, "v" a voice or "-" any; a line number joins
    // items across slots.
    QTest::addColumn<QList<int>>("voices");
    QTest::addColumn<bool>("placed");
    QTest::newRow("soprano and one open") << QList<int>{3, -1} << true;
    QTest::newRow("three open") << QList<int>{-1, -1, -1} << true;
    QTest::newRow("four items") << QList<int>{-1, -1, -1, -1} << false;
}

void TestHarGenerator::placeVoices()
{
    QFETCH(QList<int>, voices);
    QFETCH(bool, placed);
    const auto made = generator(chordParameters(3, 1));
    makeProgression(*made);
    THar_ChordSlot *last = made->progressionStore().slotAt({2, 1});
    TScaDeg degree(1, 0);
    int id = 100;
    // The ids from 101 on all differ, so these items are independent of each other. The id 7 is
    // used twice below, which makes one line over two slots.
    for (int voice : voices)
        last->voiceLeading.append(new THar_VoiceLeadingItem(&degree, nullptr, voice, nullptr, ++id));
    // A line over the first two chords and the last one.
    for (const THar_Position p : {THar_Position(1, 1), THar_Position(1, 2)}) {
        made->progressionStore().slotAt(p)->voiceLeading.append(
            new THar_VoiceLeadingItem(&degree, nullptr, -1, nullptr, 7));
    }
    m_log.lines.clear();
    QCOMPARE(made->placeVoices(m_log), placed);
    if (!placed) {
        QCOMPARE(m_log.lines, QStringList{QStringLiteral("Too much voiceleading - 4! bar 2 chord 1  ")});
        return;
    }
    std::set<int> chosen;
    // No two items of a slot may share a voice, so the set of chosen voices has to be as large as
    // the number of items.
    for (const THar_VoiceLeadingItem *item : last->voiceLeading) {
        const int voice = item->claimedVoice();
        QVERIFY(voice >= 1 && voice <= 3);
        chosen.insert(voice);
    }
    QCOMPARE(int(chosen.size()), voices.count());
    // Items with a common id must end up in the same voice in both slots.
    const int line = made->progressionStore().slotAt({1, 1})->voiceLeading.first()->chosenVoice;
    QVERIFY(line >= 1);
    QCOMPARE(made->progressionStore().slotAt({1, 2})->voiceLeading.first()->chosenVoice, line);
    QVERIFY(!m_log.lines.join('\n').contains(QStringLiteral("No voice chosen")));
}

// The final cadence fills the last two of three slots, so only the opening chord is left to
// choose. One framework must be enough with the seed from init, and no voice leading run may be
// counted.
void TestHarGenerator::grammarWithoutVoiceLeading()
{
    const auto made = generator(chordParameters(3, 1));
    QVERIFY(made->generate(m_log));
    QVERIFY(m_log.lines.last().startsWith(QStringLiteral("Generation OK  Time: ")));
    QVERIFY(m_log.lines.last().endsWith(QStringLiteral(" seconds")));
    THar_ChordBar chords;
    made->chords(chords);
    QCOMPARE(chords.count(), 3);
    QCOMPARE(made->slotCount(), 3);
    // The perfect cadence closes the progression; the tonic or dominant opens it.
    QCOMPARE(chords.at(1)->chord->chordNum, kDominant);
    QCOMPARE(chords.at(2)->chord->chordNum, kTonic);
    QVERIFY(chords.at(1)->cadence && chords.at(1)->firstInSequence);
    QVERIFY(chords.at(0)->chord->chordNum == kTonic || chords.at(0)->chord->chordNum == kDominant);
    QCOMPARE(made->statsCopy().frameworkCount, 1);
    QCOMPARE(made->statsCopy().voiceLeadingCount, 0);
}

// A missing and a surplus chord cost one error each. Chord 31 in place of 13 is wrong in major but
// accepted in minor.
void TestHarGenerator::markChords_data()
{
    QTest::addColumn<bool>("minor");
    QTest::addColumn<int>("dropLast");
    QTest::addColumn<int>("extra");
    QTest::addColumn<bool>("equivalent");
    QTest::addColumn<int>("errors");
    QTest::newRow("right") << false << 0 << 0 << false << 0;
    QTest::newRow("one chord short") << false << 1 << 0 << false << 1;
    QTest::newRow("one chord too many") << false << 0 << 1 << false << 1;
    QTest::newRow("equivalent in major") << false << 0 << 0 << true << 1;
    QTest::newRow("equivalent in minor") << true << 0 << 0 << true << 0;
}

void TestHarGenerator::markChords()
{
    QFETCH(bool, minor);
    QFETCH(int, dropLast);
    QFETCH(int, extra);
    QFETCH(bool, equivalent);
    QFETCH(int, errors);
    const auto made = generator(chordParameters(3, 1));
    made->setKey(minor ? TKey::aMinor() : TKey::cMajor());
    QVERIFY(made->generate(m_log));
    THar_ChordBar chords;
    made->chords(chords);
    QList<int> answer;
    for (const THar_ChordSlot *slot : chords)
        answer.append(slot->chord->chordNum);
    // The dominant's equivalent is its six-five chord.
    if (equivalent)
        answer[1] = kDominantSixFive;
    answer = answer.mid(0, answer.count() - dropLast);
    for (int i = 0; i < extra; ++i)
        answer.append(kTonic);
    QCOMPARE(made->markChords(answer), errors);
}

void TestHarGenerator::outputsWithoutVoiceLeading()
{
    const auto made = generator(chordParameters(3, 1));
    QVERIFY(made->generate(m_log));
    // The list starts with one note to show that voiceNotes empties it, not merely that it adds
    // nothing.
    QList<TMidiPlayNote> notes{TMidiPlayNote()};
    made->voiceNotes(notes, 0);
    QVERIFY(notes.isEmpty());
    QCOMPARE(made->voiceMusicString(3), QString());
    TSMF smf;
    // Without voices the file has no note-on events, but it must still carry the time signature.
    made->writeSmf(smf);
    for (int i = 0; i < smf.eventCount(); ++i)
        QVERIFY(smf.event(i).type != TSMFEvent::evNoteOn);
    QCOMPARE(smf.timeSig(), int(TTimeSigClass::ts44));
}

void TestHarGenerator::writeSmfWritesTheVoicesAsTracks()
{
    // The installed provider decides the settings for other code too, so the former one is kept
    // and put back once the file is written.
    const TSMFSettings::Provider previous = TSMFSettings::install([] {
        TSMFSettings settings;
        settings.chordAccent = 20;
        return settings;
    });
    THar_Parameters parameters = chordParameters(3, 1);
    parameters.voiceLeading = true;
    const auto made = generator(parameters);
    bool generated = false;
    // Voice leading may fail with a given seed, so seeds 1 to 19 are tried until one succeeds.
    for (int seed = 1; seed < 20 && !generated; ++seed) {
        seedRandom(quint32(seed));
        generated = made->generate(m_log);
    }
    QVERIFY(generated);
    TSMF smf;
    made->writeSmf(smf);
    TSMFSettings::install(previous);
    QList<int> pitches[5];
    QList<int> velocities[5];
    for (int i = 0; i < smf.eventCount(); ++i) {
        const TSMFEvent event = smf.event(i);
        // In MIDI a note-on with velocity 0 ends a note, so it is not collected as a new one.
        if (event.type != TSMFEvent::evNoteOn || event.secondData() == 0)
            continue;
        QVERIFY(event.track >= 1 && event.track <= 4);
        pitches[event.track].append(event.firstData());
        velocities[event.track].append(event.secondData());
    }
    // Voice 0 goes to track 1 and voice 3 to track 4, with the pitches in the order in which
    // voiceNotes gives them.
    for (int voice = 0; voice < 4; ++voice) {
        QList<TMidiPlayNote> notes;
        made->voiceNotes(notes, voice);
        QList<int> expected;
        for (const TMidiPlayNote &note : notes)
            expected.append(note.pitch().midiNumber());
        QCOMPARE(pitches[voice + 1], expected);
    }
    // The first note of voice 0 is louder than that of voice 1 by the chord accent of 20 set
    // above.
    QCOMPARE(velocities[1].first(), velocities[2].first() + 20);
}

// The limit for 3 bars is one cadence (3 / 2 rounded down), and the random choice has to respect
// it in each draw. No vocabulary or cadences are set, since nothing is generated.
void TestHarGenerator::randomisedThreeBarsHaveOneCadence()
{
    THar_Generator made(m_data);
    THar_Parameters parameters;
    parameters.length = 3;
    made.setParameters(parameters);
    for (int draw = 0; draw < kDraws; ++draw) {
        made.randomiseParameters();
        QCOMPARE(made.parameters().cadences, 1);
        QVERIFY(made.parameters().lengthInBars);
        QVERIFY(made.parameters().timeSig == TTimeSigClass::ts24
                || made.parameters().timeSig == TTimeSigClass::ts34
                || made.parameters().timeSig == TTimeSigClass::ts44);
    }
}

// clear resets parameters, vocabulary, slots and statistics but must keep the voice ranges. The
// run before it fills slots and counters, so there is something to reset.
void TestHarGenerator::clearKeepsTheVoiceRanges()
{
    const auto made = generator(chordParameters(3, 1));
    const TPitchRange c4 = singlePitch(60);
    made->setVoiceRanges(true, c4, c4, c4, c4);
    QVERIFY(made->generate(m_log));
    made->clear();
    QVERIFY(made->voiceRules().niceRange[0] == c4);
    QCOMPARE(made->slotCount(), 0);
    QVERIFY(!made->vocabulary());
    QCOMPARE(made->parameters().timeSig, TTimeSigClass::tsNone);
    QCOMPARE(made->statsCopy().frameworkCount, 0);
}

void TestHarGenerator::impossibleConfigurations_data()
{
    // The length, the cadences, the vocabulary's chords (empty: the
    // fixture's), the final cadence's start flags, and the reason logged.
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("inBars");
    QTest::addColumn<int>("cadences");
    QTest::addColumn<QList<int>>("vocabChords");
    QTest::addColumn<bool>("startFlags");
    QTest::addColumn<QString>("reason");
    // The standalone phrase |MM|W| takes two bars and cannot fill one. In the next row 8 bars
    // allow 4 cadences, not 5. Both attempts end at the framework.
    QTest::newRow("no phrase of the length") << 1 << true << 1 << QList<int>() << true
                                             << QStringLiteral("Framework");
    QTest::newRow("more cadences than the length allows")
        << 8 << true << 5 << QList<int>() << true << QStringLiteral("Framework");
    // The opening chord has to be the tonic or the dominant, and a vocabulary of chord 31 alone
    // offers neither.
    QTest::newRow("no opening chord") << 3 << false << 1 << QList<int>{kDominantSixFive} << true
                                      << QStringLiteral("Chords");
    // With both start flags off the two-chord cadence is refused at the phrase end, so a framework
    // is found but the cadence cannot be placed.
    QTest::newRow("cadence fits no phrase end")
        << 3 << false << 1 << QList<int>() << false << QStringLiteral("Cadences");
}

void TestHarGenerator::impossibleConfigurations()
{
    QFETCH(int, length);
    QFETCH(bool, inBars);
    QFETCH(int, cadences);
    QFETCH(QList<int>, vocabChords);
    QFETCH(bool, startFlags);
    QFETCH(QString, reason);
    THar_Parameters parameters = chordParameters(length, cadences);
    parameters.lengthInBars = inBars;
    THar_Generator made(m_data);
    made.setParameters(parameters);
    THar_DBVocab vocab;
    vocab.major = true;
    for (int number : vocabChords)
        vocab.chords.append(m_data.findChord(number));
    made.setVocab(vocabChords.isEmpty() ? findVocab(m_data.vocabs, kVocab) : &vocab, {});
    // A cadence of the vocabulary's own chords, its start flags as asked.
    THar_DBSeq cadence;
    cadence.major = true;
    cadence.cadence = 1;
    cadence.seqNum = 99;
    // A row with its own vocabulary uses that chord for the whole cadence, 31 and 31. The cadence
    // then belongs to the vocabulary, and the failure comes from the opening chord.
    const int first = vocabChords.isEmpty() ? kDominant : vocabChords.first();
    const int last = vocabChords.isEmpty() ? kTonic : vocabChords.first();
    cadence.chords.append(m_data.findChord(first));
    cadence.chords.append(m_data.findChord(last));
    cadence.groupIndexes = {0, 0};
    cadence.startBeatStrong = startFlags;
    cadence.startBeatWeak = startFlags;
    // The shared list gets the address of a local object. It goes in before the number 99 is
    // handed to setCadences and has to be out again before this function ends.
    m_data.sequences.append(&cadence);
    made.setCadences({kImperfectCadence}, {99});
    const bool result = made.generate(m_log);
    // The cadence is taken out before the result is checked: a failing QVERIFY returns at once and
    // would leave a pointer to a dead object in the shared data. That is why the result of the run
    // waits in a variable.
    QCOMPARE(m_data.sequences.takeAt(m_data.sequences.count() - 1), &cadence);
    QVERIFY(!result);
    const QStringList &lines = m_log.lines;
    // A failed try logs its reason. After 100 of them the generator gives up and returns false.
    QCOMPARE(lines.count(QStringLiteral("*** Grammar failed due to ") + reason), 100);
    QVERIFY(lines.contains(QStringLiteral("Too many tries to generate grammar...")));
    QVERIFY(lines.last().startsWith(QStringLiteral("Generate grammar failed  Time: ")));
}

// The grammar can be built here and only the voices fail, so the run repeats both steps up to its
// bound: 50 grammars and 100 voice leading runs, two for a grammar on average. The allocation
// count matches the runs.
void TestHarGenerator::failingVoiceLeadingEndsAfterFiftyGrammars()
{
    THar_Parameters parameters = chordParameters(3, 1);
    parameters.voiceLeading = true;
    const auto made = generator(parameters);
    // No degree of C major sounds as C sharp: no voice finds a pitch.
    const TPitchRange cSharp = singlePitch(61);
    made->setVoiceRanges(false, cSharp, cSharp, cSharp, cSharp);
    made->setVoiceRanges(true, cSharp, cSharp, cSharp, cSharp);
    // The numbered lines counted below are read from a log at level 1; init sets the level back to
    // 0.
    m_log.level = 1;
    QVERIFY(!made->generate(m_log));
    QStringList grammars;
    int voiceLeading = 0;
    for (const QString &line : m_log.lines) {
        if (line.startsWith(QStringLiteral("------------- generateGrammar #")))
            grammars.append(line);
        if (line.startsWith(QStringLiteral("voiceLeading #")))
            ++voiceLeading;
    }
    QCOMPARE(grammars.count(), 50);
    QCOMPARE(grammars.first(), QStringLiteral("------------- generateGrammar #1"));
    QCOMPARE(grammars.last(), QStringLiteral("------------- generateGrammar #50"));
    QCOMPARE(voiceLeading, 100);
    // The last line must name voice leading, not the grammar, as the step that failed.
    QVERIFY(m_log.lines.last().startsWith(QStringLiteral("Generate voice leading failed  Time: ")));
    QCOMPARE(made->statsCopy().allocationCount, 100);
    QCOMPARE(made->statsCopy().voiceLeadingCount, 100);
}

KORVEL_TEST_GUILESS_MAIN(TestHarGenerator)
#include "tst_hargenerator.moc"
