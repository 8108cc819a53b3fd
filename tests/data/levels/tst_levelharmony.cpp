/*
 * Tests the harmony part of a level from its rules to the generator settings made from it. Two
 * databases feed the tests: a copy of the seed, with a level table created here, takes the level
 * rows, while a second one holds chords, cadences and vocabularies that initTestCase loads into
 * the shared THarData instance. The rules and the generator look numbers up there, so the loading
 * must come first. The random sequence is restarted before each test, because keys and
 * vocabularies are drawn by chance.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/levels/levelharmony.h"
#include "data/levels/levelharmonytonality.h"
#include "support/databasescripts.h"
#include "support/harmonyfixture.h"
#include "support/harmonylevel.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/generators/harmony/harprogresslog.h"
#include "theory/pitchrange.h"
#include "theory/timesigdata.h"

#include <QSet>
#include <QTest>

#include <memory>

namespace {

// The round trip and the hand-written rows use separate levels in the same database, so neither
// test sees detail rows of the other.
const int freshLevel = 1000001;
const int handWrittenLevel = 1000002;
// These two values are also the tonality numbers stored in the detail tables: the expected rows
// below show 1 for major and 2 for minor.
const int major = TTonalityClass::tonMajor;
const int minor = TTonalityClass::tonHarmonicMinor;

// A level table with every column the part binds for any topic.
const QString levelTable = QStringLiteral("V_HARMONY_PART");

// The fixture's harmony data (fixture/rows.sql of the generator tests) with
// the tonic six-four, an imperfect cadence through it and a vocabulary
// that no final cadence fits.
const int tonic = 1;
const int dominant = 13;
const int dominantSixFive = 31;
const int perfectCadence = 0;
const int imperfectCadence = 1;
// Sequence 5 is chord 3, the six-four, followed by chord 13, the dominant. Both come from the
// extra rows below.
const int sixFourCadence = 5;
const int tonicDominantVocab = 10;
// Vocabulary 11 holds chords 1 and 31 but not 13, so a cadence that needs the plain dominant
// cannot be made from it.
const int vocabWithoutCadence = 11;
// The rows run from the chord to the sequence that uses it and from the vocabulary to its chords,
// so whatever a row refers to is already there.
const QStringList extraHarmonyRows{
    QStringLiteral(
        "INSERT INTO C_CHOPRO_CHORD (CHORD_NUM, CS_SYM_1_MAJ, CS_SYM_1_MIN, CS_TXT_1_MAJ, "
        "CS_TXT_1_MIN, GROUP_NUM_1, CHORD_NAME_BASE, ROOT_CHORD_NUM, BASS, ROOT, INVERSION, "
        "SEVENTH, SEQUENCE_START, STANDALONE, MAJOR, MINOR) VALUES (3, 'I|6|4', 'i|6|4', 'Ic', "
        "'Ic', 2, 'Tonic', 1, 5, 1, 2, 0, 1, 0, 1, 1);"),
    QStringLiteral("INSERT INTO C_CHOPRO_SEQ (SEQUENCE_NUM, CADENCE, MAJOR, MINOR) "
                   "VALUES (5, 5, 1, 1);"),
    QStringLiteral("INSERT INTO C_CHOPRO_SEQ_L (SEQUENCE_NUM, CHORD_POSITION, CHORD_NUM) "
                   "VALUES (5, 0, 3);"),
    QStringLiteral("INSERT INTO C_CHOPRO_SEQ_L (SEQUENCE_NUM, CHORD_POSITION, CHORD_NUM) "
                   "VALUES (5, 1, 13);"),
    QStringLiteral("INSERT INTO C_CHOPRO_VOCAB (VOCAB_NUM, MAJOR, MINOR) VALUES (11, 1, 0);"),
    QStringLiteral("INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (11, 1);"),
    QStringLiteral("INSERT INTO C_CHOPRO_VOCAB_CHORD (VOCAB_NUM, CHORD_NUM) VALUES (11, 31);")};

// The expected messages are written out in full in these helpers, with just the tonality's name
// filled in. A changed wording in the rules therefore fails the tests and has to be changed here
// too.
QString noChordsText(const QString &tonality)
{
    return QStringLiteral("You haven't selected any chords for the tonality of %1.").arg(tonality);
}

QString noVocabText(const QString &tonality)
{
    return QStringLiteral("You must select some chord vocabulary groups for the tonality of %1.\n"
                          "If there are no vocabulary groups listed, then you will need to "
                          "select other combinations of chords.")
        .arg(tonality);
}

QString noFinalText(const QString &tonality)
{
    return QStringLiteral("You must select one or more final cadence types for the tonality of %1.")
        .arg(tonality);
}

QString noInternalText(const QString &tonality)
{
    return QStringLiteral(
               "You must select one or more internal cadence types for the tonality of %1.")
        .arg(tonality);
}

QString sixFourText(const QString &tonality)
{
    return QStringLiteral(
               "The internal cadences that you have chosen for the tonality %1, all use the I64 "
               "chord.\n\nYou need to choose some other cadences, to ensure that we can generate "
               "the progression correctly.\nThis is because I64 cadences can have problems with "
               "rhythmic placement.")
        .arg(tonality);
}

QString vocabCadenceText(const QString &tonality)
{
    return QStringLiteral(
               "You have chosen certain chord vocabulary groups without selecting cadences that "
               "can be used in those groups for the tonality %1.\n\nAn example would be if you "
               "have chosen a chord vocab group of 'IV I', and only have a final cadence of "
               "'V - I' selected.\n\nYou need to either select more cadences which have chords "
               "that belong to your chosen chord vocab groups, or deselect some chord vocab "
               "groups.")
        .arg(tonality);
}

// Topic 219 has its own wording for missing chords; noChordsText serves the others that are tested
// for it.
QString noAdvancedChordsText(const QString &tonality)
{
    return QStringLiteral("You must select some chords for the tonality of %1.").arg(tonality);
}

// Table creation compares names with this constant to give the subject a text type; the remaining
// columns become integers.
const QString subjectColumn = QStringLiteral("SUBJECT_CHORDS");

// The level-table columns, in the order the table is created.
QStringList partColumns()
{
    QStringList columns{QStringLiteral("CS_ROMAN"), QStringLiteral("CS_FIGURED_BASS"),
                        QStringLiteral("ALTERNATE_INVERSION_NAME"),
                        QStringLiteral("SHOW_KEY_SIGNATURE")};
    // Gives KEY_SHARP_0 up to the largest number of accidentals, and then the same run for
    // KEY_FLAT. Zero accidentals has a column on both sides.
    for (const QString &side : {QStringLiteral("SHARP"), QStringLiteral("FLAT")}) {
        for (int count = 0; count <= TLevelKeySignatures::maxAccidentals; ++count)
            columns << QStringLiteral("KEY_%1_%2").arg(side).arg(count);
    }
    columns << QStringLiteral("MAJOR") << QStringLiteral("MINOR") << QStringLiteral("LENGTH_BAR")
            << QStringLiteral("NUMBER_BAR") << QStringLiteral("NUMBER_CHORD")
            << QStringLiteral("NUMBER_CADENCES") << QStringLiteral("TEMPO_SIMP")
            << QStringLiteral("TIME_SIGNATURE") << QStringLiteral("STARTING_PITCH")
            << QStringLiteral("VOCAB_USEALL") << QStringLiteral("CADENCE_INTERNAL_USEANY")
            << QStringLiteral("CADENCE_FINAL_USEANY") << subjectColumn;
    return columns;
}

// Fetches the level's item for the tonality, made if it is not there yet, and overwrites its four
// lists. The item stays the level's own, so the pointer must not be deleted or outlive the level.
// Applied chords are left alone; callers that need them set them through the returned pointer.
TLevelHarmonyTonality *addItem(TLevelHarmony &level, int tonality, const QList<int> &chords,
                               const QList<int> &vocabs, const QList<int> &internals,
                               const QList<int> &finals)
{
    TLevelHarmonyTonality *item = level.tonalityItem(tonality);
    item->chords = chords;
    item->vocabGroups = vocabs;
    item->internalCadences = internals;
    item->finalCadences = finals;
    return item;
}

// Puts an item on one line so that two items, or an item and a literal, can be compared at once.
// The applied slots are separated by slashes: three empty slots give "a[//]", and chord 16 in the
// last slot gives "a[//16]".
QString itemText(const TLevelHarmonyTonality &item)
{
    QStringList appliedTexts;
    for (const QList<int> &slot : item.appliedChords) {
        QStringList numbers;
        for (int number : slot)
            numbers << QString::number(number);
        appliedTexts << numbers.join(QLatin1Char(','));
    }
    const auto join = [](const QList<int> &values) {
        QStringList numbers;
        for (int value : values)
            numbers << QString::number(value);
        return numbers.join(QLatin1Char(','));
    };
    return QStringLiteral("%1 c[%2] a[%3] v[%4] i[%5] f[%6]")
        .arg(item.tonality)
        .arg(join(item.chords), appliedTexts.join(QLatin1Char('/')), join(item.vocabGroups),
             join(item.internalCadences), join(item.finalCadences));
}

} // namespace

// The harmony part of the chord-progression and part-dictation levels: the
// tonality rules of each topic against harmony data loaded from fixture
// rows, the columns bound per topic, the detail tables written through a
// level's write on a copy of the seed and read back through a batch, and
// the hand-over of a question's settings to the harmony generator.
class TestLevelHarmony : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tonalityRules_data();
    void tonalityRules();
    void levelRules_data();
    void levelRules();
    void lengthOverTheEditorsMost_data();
    void lengthOverTheEditorsMost();
    void columnsOfTopic_data();
    void columnsOfTopic();
    void writeAndReadBack();
    void subjectFromText_data();
    void subjectFromText();
    void subjectQuestionsTakeAVocabularyOfTheSubject();
    void readSkipsUnknownCodesAndTimeSignatures();
    void readFailsWithoutADetailTable();
    void copyOwnsItsItems();
    void setupGenerator_data();
    void setupGenerator();
    void setupWithoutTonalityKeepsTheGenerator();
    void questionWithoutProgressionHasAMessage();

private:
    bool readLevel(TTaskResult &result, int levelDefNum, int topic, HarmonyLevel &level);

    std::unique_ptr<SeedDatabase> m_seed;
    // Holds the harmony definitions, apart from the seed. Its rows reach the tests through
    // THarData, not through queries on it.
    std::unique_ptr<FirebirdTestDatabase> m_harmony;
};

void TestLevelHarmony::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->addLevel(freshLevel), QString());
    QCOMPARE(m_seed->addLevel(handWrittenLevel), QString());
    TTaskResult result;
    // Levels store a time signature as a number from this table. Without the load, the number that
    // stands for ts34 could not be looked up when writing and reading.
    QVERIFY2(TTimeSigData::load(result, m_seed->database()), qPrintable(result.fullText()));
    QStringList definitions;
    for (const QString &column : partColumns())
        definitions << column
                           + (column == subjectColumn ? QStringLiteral(" VARCHAR(60)")
                                                      : QStringLiteral(" INTEGER"));
    // The table is created from partColumns, so a column newly bound by the part has to be added
    // to that list before a write can succeed.
    QCOMPARE(m_seed->exec(QStringLiteral("create table %1 (LEVEL_DEF_NUM INTEGER NOT NULL "
                                         "PRIMARY KEY, %2)")
                              .arg(levelTable, definitions.join(QStringLiteral(", ")))),
             QString());

    // The macro is joined to the neighbouring literals at compile time, so it must be a string
    // literal. The result is a path relative to the folder of the test program.
    const QString sourceDir =
        QCoreApplication::applicationDirPath() + QStringLiteral("/" KORVEL_TEST_SOURCE_DIR "/");
    m_harmony = HarmonyFixture::create(
        sourceDir + QStringLiteral("../../../resources/database/19_chopro_tables.sql"),
        sourceDir + QStringLiteral("../../theory/generators/harmony/fixture/rows.sql"),
        extraHarmonyRows);
    QVERIFY(m_harmony);
    // The instance is shared by the whole process, so it is emptied before loading and holds just
    // the fixture's rows.
    THarData &data = THarData::instance();
    data.clear();
    QStringList messages;
    loadHarmonyData(data, m_harmony->database(), messages);
    // The rules pass over vocabulary numbers they do not know. If the extra rows were lost, tests
    // would fail through missing messages, far from the cause, so their presence is checked here.
    QVERIFY(findSequence(data.sequences, sixFourCadence));
    QVERIFY(findVocab(data.vocabs, vocabWithoutCadence));
}

void TestLevelHarmony::init()
{
    // Restarts the random sequence for each test function and data row. Their draws then repeat
    // from run to run and do not depend on which tests ran before.
    seedRandom(1);
}

// The level number is set on the level before it reads, and the same number and table name go to
// the batch and the read. The read also runs the rules, whose message the callers find in
// validationError.
bool TestLevelHarmony::readLevel(TTaskResult &result, int levelDefNum, int topic,
                                 HarmonyLevel &level)
{
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(levelDefNum, topic, levelTable);
    level.levelDefNum = levelDefNum;
    return batch.execute(result, false)
           && level.read(result, batch, levelTable, TPitchRange(0));
}

void TestLevelHarmony::tonalityRules_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("tonality");
    QTest::addColumn<QList<int>>("chords");
    QTest::addColumn<QList<int>>("appliedSlot1");
    QTest::addColumn<QList<int>>("vocabs");
    QTest::addColumn<QList<int>>("internals");
    QTest::addColumn<QList<int>>("finals");
    QTest::addColumn<int>("cadences");
    QTest::addColumn<QString>("expected");

    const QList<int> chords{tonic, dominant, dominantSixFive};
    const QList<int> none;
    const QList<int> vocab{tonicDominantVocab};
    const QList<int> finals{perfectCadence};
    const QString majorName = QStringLiteral("Major");
    const QString minorName = QStringLiteral("Minor");

    // Topics 213 and 249 follow the same rules, so the block runs once for each; the topic number
    // in front keeps the row names distinct.
    for (int topic : {213, 249}) {
        const QByteArray t = QByteArray::number(topic) + ": ";
        // A single cadence is the final one, so an empty list of internal cadences is accepted.
        // From two on, at least one internal cadence has to be chosen, as a later row shows.
        QTest::newRow(t + "one cadence, no internal cadence")
            << topic << major << chords << none << vocab << none << finals << 1 << QString();
        QTest::newRow(t + "no chords") << topic << major << none << none << vocab << none
                                       << finals << 1 << noChordsText(majorName);
        QTest::newRow(t + "no vocabulary group, with its hint")
            << topic << minor << chords << none << none << none << finals << 1
            << noVocabText(minorName);
        QTest::newRow(t + "no final cadence") << topic << major << chords << none << vocab << none
                                              << none << 1 << noFinalText(majorName);
        QTest::newRow(t + "two cadences, no internal cadence")
            << topic << major << chords << none << vocab << none << finals << 2
            << noInternalText(majorName);
        // This level breaks two rules: its one internal cadence is the six-four and vocabulary 11
        // fits no cadence. The six-four message must win, which fixes the order of the checks.
        QTest::newRow(t + "internal cadences all with I64, before the vocabulary rule")
            << topic << major << chords << none << QList<int>{vocabWithoutCadence}
            << QList<int>{sixFourCadence} << finals << 2 << sixFourText(majorName);
        // One cadence without the six-four is enough to lift the objection, even with the six-four
        // still chosen.
        QTest::newRow(t + "I64 and another internal cadence")
            << topic << major << chords << none << vocab
            << QList<int>{sixFourCadence, imperfectCadence} << finals << 2 << QString();
        // Vocabulary 10 fits the perfect cadence, but that does not make up for vocabulary 11. One
        // group without a cadence is enough for the message.
        QTest::newRow(t + "a vocabulary group without a fitting cadence")
            << topic << major << chords << none
            << QList<int>{tonicDominantVocab, vocabWithoutCadence} << none << finals << 1
            << vocabCadenceText(majorName);
        // No message is expected, since the final cadence already fits the vocabulary. The
        // unsuitable internal cadences are not held against the level.
        QTest::newRow(t + "no fitting internal cadence")
            << topic << major << chords << none << vocab << QList<int>{imperfectCadence, 99}
            << finals << 2 << QString();
        QTest::newRow(t + "unknown vocabulary groups passed over")
            << topic << major << chords << none << QList<int>{tonicDominantVocab, 99} << none
            << finals << 1 << QString();
    }

    // For topic 219 a chord in an applied slot counts as a chosen chord, and no vocabulary group
    // is asked for.
    QTest::newRow("219: chords only in applied slot 1")
        << 219 << major << none << QList<int>{dominant} << none << none << finals << 1
        << QString();
    QTest::newRow("219: no chords, no applied chords")
        << 219 << minor << none << none << vocab << none << finals << 1
        << noAdvancedChordsText(minorName);
    QTest::newRow("219: no final cadence")
        << 219 << major << chords << none << none << none << none << 1 << noFinalText(majorName);
    QTest::newRow("219: two cadences, no internal cadence")
        << 219 << major << chords << none << none << none << finals << 2
        << noInternalText(majorName);
    // The six-four objection does not apply to topic 219: the choice that fails for 213 and 249
    // passes here.
    QTest::newRow("219: internal cadences all with I64")
        << 219 << major << chords << none << none << QList<int>{sixFourCadence} << finals << 2
        << QString();

    QTest::newRow("128: no chords") << 128 << major << none << none << vocab << none << finals
                                    << 1 << noChordsText(majorName);
    // Topic 128 needs chords and nothing more. The two cadences asked for are ignored although
    // none is chosen.
    QTest::newRow("128: chords without vocabulary or cadences")
        << 128 << major << chords << none << none << none << none << 2 << QString();
    // A topic outside those with harmony rules gets no message, even for an item with nothing in
    // it.
    QTest::newRow("another topic: nothing chosen")
        << 217 << major << none << none << none << none << none << 2 << QString();
}

void TestLevelHarmony::tonalityRules()
{
    QFETCH(int, topic);
    QFETCH(int, tonality);
    QFETCH(QList<int>, chords);
    QFETCH(QList<int>, appliedSlot1);
    QFETCH(QList<int>, vocabs);
    QFETCH(QList<int>, internals);
    QFETCH(QList<int>, finals);
    QFETCH(int, cadences);
    QFETCH(QString, expected);
    TLevelHarmony level;
    level.numberOfCadences = cadences;
    TLevelHarmonyTonality *item = addItem(level, tonality, chords, vocabs, internals, finals);
    item->appliedChords[1] = appliedSlot1;
    QCOMPARE(item->check(topic), expected);
    // The level holds this one item, so its check must give the item's message. That works because
    // a new TLevelHarmony already has a key signature selected; otherwise the level would complain
    // about that first.
    QCOMPARE(level.check(topic), expected);
}

void TestLevelHarmony::levelRules_data()
{
    QTest::addColumn<bool>("keySignature");
    QTest::addColumn<QList<int>>("tonalities");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no key signature")
        << false << QList<int>{major} << QStringLiteral("You must select at least one key signature!");
    QTest::newRow("no tonality") << true << QList<int>()
                                 << QStringLiteral("You must select at least one tonality!");
    // The major item is complete and the minor one lacks a final cadence, so the message names
    // Minor. A passing first item must not end the check.
    QTest::newRow("the first failing item decides")
        << true << QList<int>{major, minor} << noFinalText(QStringLiteral("Minor"));
}

void TestLevelHarmony::levelRules()
{
    QFETCH(bool, keySignature);
    QFETCH(QList<int>, tonalities);
    QFETCH(QString, expected);
    TLevelHarmony level;
    // A new level has zero accidentals selected on both the sharp and the flat side. Both must be
    // cleared to reach the state with no key signature.
    level.keySignatures.sharps[0] = keySignature;
    level.keySignatures.flats[0] = keySignature;
    for (int tonality : tonalities)
        addItem(level, tonality, {tonic, dominant}, {tonicDominantVocab}, {},
                tonality == major ? QList<int>{perfectCadence} : QList<int>());
    QCOMPARE(level.check(213), expected);
}

void TestLevelHarmony::lengthOverTheEditorsMost_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<bool>("inBars");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("chords");
    QTest::addColumn<QString>("expected");

    QTest::newRow("3,000,000 bars") << 213 << true << 3000000 << 4
                                    << QStringLiteral("The number of bars 3000000 is more than 16.");
    QTest::newRow("3,000,000 chords")
        << 213 << false << 4 << 3000000
        << QStringLiteral("The number of chords 3000000 is more than 32.");
    QTest::newRow("one over") << 219 << true << 17 << 4
                              << QStringLiteral("The number of bars 17 is more than 16.");
    // The limits themselves are allowed: 16 bars and 32 chords pass, while 17 bars are refused.
    QTest::newRow("the editors' most") << 213 << true << 16 << 32 << QString();
    // The length that is not in use is not checked. Counting in bars, 3,000,000 chords pass, and
    // the next row shows the reverse.
    QTest::newRow("the chords unused in bars") << 213 << true << 4 << 3000000 << QString();
    QTest::newRow("the bars unused in chords") << 213 << false << 3000000 << 4 << QString();
    QTest::newRow("a topic without lengths") << 128 << true << 3000000 << 3000000 << QString();
}

// A length read from outside is refused by the check, before any
// generation.
void TestLevelHarmony::lengthOverTheEditorsMost()
{
    QFETCH(int, topic);
    QFETCH(bool, inBars);
    QFETCH(int, bars);
    QFETCH(int, chords);
    QFETCH(QString, expected);
    TLevelHarmony level;
    // The rest of the level is made valid, so that a message can come only from the length.
    level.keySignatures.sharps[0] = true;
    addItem(level, major, {tonic, dominant}, {tonicDominantVocab}, {}, {perfectCadence});
    level.lengthInBars = inBars;
    level.numberOfBars = bars;
    level.numberOfChords = chords;
    QCOMPARE(level.check(topic), expected);
}

void TestLevelHarmony::columnsOfTopic_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QList<int>>("tonalities");
    QTest::addColumn<QString>("expected");

    // MAJOR, MINOR, ALTERNATE_INVERSION_NAME, LENGTH_BAR, VOCAB_USEALL,
    // CADENCE_INTERNAL_USEANY; "-" for a column left unbound.
    QTest::newRow("219, minor only") << 219 << QList<int>{minor} << QStringLiteral("0 1 - 1 0 1");
    // Both tonalities are present, in the order minor, major, and both columns are 1: they follow
    // from which items exist, not from their order.
    QTest::newRow("219, both") << 219 << QList<int>{minor, major} << QStringLiteral("1 1 - 1 0 1");
    QTest::newRow("248, major only") << 248 << QList<int>{major} << QStringLiteral("1 0 - 1 0 1");
    // Of the six columns looked at, topic 213 binds just LENGTH_BAR. The tonality and use-all
    // columns stay unbound, and so keep out of its statement's values.
    QTest::newRow("213, minor only") << 213 << QList<int>{minor} << QStringLiteral("- - - 1 - -");
    QTest::newRow("249, both") << 249 << QList<int>{major, minor} << QStringLiteral("- - - 1 - -");
    // Topic 128 binds the inversion naming along with the tonalities, but no length and no cadence
    // choice.
    QTest::newRow("128, major only") << 128 << QList<int>{major} << QStringLiteral("1 0 0 - - -");
}

void TestLevelHarmony::columnsOfTopic()
{
    QFETCH(int, topic);
    QFETCH(QList<int>, tonalities);
    QFETCH(QString, expected);
    TLevelHarmony level;
    for (int tonality : tonalities)
        level.tonalityItem(tonality);
    TTaskResult result;
    TSqlQuery query(m_seed->database());
    // The update has to be prepared before the part binds to it. It is not executed; the test
    // looks at the bound values and needs no level row.
    QVERIFY2(query.prepareUpdate(result, levelTable), qPrintable(result.fullText()));
    level.bindColumns(query, topic);
    QStringList values;
    for (const char *column : {"MAJOR", "MINOR", "ALTERNATE_INVERSION_NAME", "LENGTH_BAR",
                               "VOCAB_USEALL", "CADENCE_INTERNAL_USEANY"}) {
        const QVariant value = query.boundValue(QStringLiteral(":") + QLatin1String(column));
        // An invalid variant means that the column was not bound. It is shown as "-" to keep it
        // apart from a bound 0, which is a real value.
        values << (value.isValid() ? QString::number(value.toInt()) : QStringLiteral("-"));
    }
    QCOMPARE(values.join(QLatin1Char(' ')), expected);
}

void TestLevelHarmony::writeAndReadBack()
{
    // The level's row is put in beforehand with both tonalities at 0, so the "1|1" found after the
    // write must come from the write itself.
    QCOMPARE(m_seed->exec(QStringLiteral("insert into %1 (LEVEL_DEF_NUM, MAJOR, MINOR) "
                                         "values (%2, 0, 0)")
                              .arg(levelTable)
                              .arg(freshLevel)),
             QString());
    HarmonyLevel level(219);
    level.levelDefNum = freshLevel;
    TLevelHarmony &part = level.part;
    part.csRoman = 2;
    part.csFiguredBass = false;
    part.keySignatures.flats[0] = false;
    part.keySignatures.sharps[2] = true;
    part.lengthInBars = false;
    part.numberOfBars = 6;
    part.numberOfChords = 10;
    part.numberOfCadences = 2;
    part.tempo = 72;
    part.timeSig = TTimeSigClass::ts34;
    part.startingPitch.value = TLevelStartingPitch::PerfectCadence;
    part.subjectChords = {{63, 64}, {61}};
    // Items and values in the order of the tables' keys, the order a read
    // gives them back in.
    TLevelHarmonyTonality *majorItem =
        addItem(part, major, {61}, {tonicDominantVocab}, {imperfectCadence, 9}, {perfectCadence});
    majorItem->appliedChords[1] = {16};
    TLevelHarmonyTonality *minorItem =
        addItem(part, minor, {58, 63}, {}, {imperfectCadence}, {perfectCadence, 2});
    // Shows how slots map to stored codes: slot 0 is kept as 13, slot 1 as 30 and slot 2 as 19.
    // The two chords here become "2|13|10" and "2|13|13", and the major item's slot 1 becomes
    // "1|30|16".
    minorItem->appliedChords[0] = {10, dominant};
    minorItem->appliedChords[2] = {dominant};
    // Both flags are set because the checks that follow look at the level's own row as well as at
    // the detail tables.
    level.modified = true;
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, m_seed->database(), levelTable), qPrintable(result.fullText()));

    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select TONALITY, APPLIED_CHORD, CHORD_NUM from "
                                      "L_HARMONY_APPCHORD where LEVEL_DEF_NUM = %1 order by 1, 2, 3")
                           .arg(freshLevel)),
             QStringList({"1|30|16", "2|13|10", "2|13|13", "2|19|13"}));
    // MAJOR and MINOR are 1 because an item of each exists, and the subject {{63, 64}, {61}} is
    // stored as "63 64; 61". The time signature's number is taken from the loaded data, since the
    // stored number is not the enum value.
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select MAJOR, MINOR, VOCAB_USEALL, CADENCE_INTERNAL_USEANY, "
                                      "CADENCE_FINAL_USEANY, TIME_SIGNATURE, STARTING_PITCH, "
                                      "SUBJECT_CHORDS from %1 where LEVEL_DEF_NUM = %2")
                           .arg(levelTable)
                           .arg(freshLevel)),
             QStringList({QStringLiteral("1|1|0|1|1|%1|2|63 64; 61")
                              .arg(TTimeSigData::timeSigItem(TTimeSigClass::ts34).timeSigNum)}));

    HarmonyLevel read(219);
    QVERIFY2(readLevel(result, freshLevel, 219, read), qPrintable(result.fullText()));
    // The read has run the rules on what it loaded. An empty text means that the two cadences,
    // with their internal and final choices, came back complete.
    QCOMPARE(read.validationError, QString());
    const TLevelHarmony &back = read.part;
    QCOMPARE(back.tonalities().count(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(itemText(*back.tonalities().at(i)), itemText(*part.tonalities().at(i)));
        // Items point back to the part that holds them. After a read this must be the new part,
        // not the one that was written.
        QCOMPARE(back.tonalities().at(i)->owner, &back);
    }
    QCOMPARE(back.csRoman, 2);
    QCOMPARE(back.csFiguredBass, false);
    QCOMPARE(back.keySignatures.keys(TTonalityClass::tonMajor),
             part.keySignatures.keys(TTonalityClass::tonMajor));
    QCOMPARE(back.lengthInBars, false);
    QCOMPARE(back.numberOfBars, 6);
    QCOMPARE(back.numberOfChords, 10);
    QCOMPARE(back.numberOfCadences, 2);
    QCOMPARE(back.tempo, 72);
    QCOMPARE(back.timeSig, TTimeSigClass::ts34);
    QCOMPARE(back.startingPitch.value, int(TLevelStartingPitch::PerfectCadence));
    QCOMPARE(back.subjectChords, part.subjectChords);

    // Rewriting with fewer items leaves no rows of the old ones.
    HarmonyLevel smaller(219);
    smaller.levelDefNum = freshLevel;
    addItem(smaller.part, major, {61}, {}, {}, {perfectCadence});
    // The detail tables alone are rewritten here. The item has no applied chords and no internal
    // cadences, so the old rows of both kinds and the whole minor item must disappear.
    smaller.detailsModified = true;
    QVERIFY2(smaller.write(result, m_seed->database(), levelTable), qPrintable(result.fullText()));
    // The counts are joined with union all because a plain union would merge the two equal zeros
    // into one row.
    QCOMPARE(queryRows(m_seed->database(),
                       QStringLiteral("select count(*) from L_HARMONY_APPCHORD where "
                                      "LEVEL_DEF_NUM = %1 union all select count(*) from "
                                      "L_HARMONY_CAD_INTERNAL where LEVEL_DEF_NUM = %1 union all "
                                      "select count(*) from L_HARMONY_CAD_FINAL where "
                                      "LEVEL_DEF_NUM = %1")
                           .arg(freshLevel)),
             QStringList({"0", "0", "1"}));
}

void TestLevelHarmony::subjectFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QList<int>>>("expected");

    QTest::newRow("none") << QString() << QList<QList<int>>();
    QTest::newRow("first inversions with the six-four")
        << QStringLiteral("2 11 14; 3") << QList<QList<int>>{{2, 11, 14}, {3}};
    // Text from a file or another program: what is no chord number goes,
    // and with it a set left empty.
    QTest::newRow("words, signs and repeats")
        << QStringLiteral("  5 five 5;; -3 0 +7 3.5 ;x") << QList<QList<int>>{{5}, {7}};
    QTest::newRow("no number at all") << QStringLiteral("; ;") << QList<QList<int>>();
}

// In the longest text "five" is dropped as a word and the second 5 as a repeat, which leaves {5}.
// The next set is empty and goes. Of "-3 0 +7 3.5" just the 7 remains, its plus sign accepted, and
// "x" leaves an empty set that goes too.
void TestLevelHarmony::subjectFromText()
{
    QFETCH(QString, text);
    QFETCH(QList<QList<int>>, expected);
    QCOMPARE(TLevelHarmony::subjectFromText(text), expected);
    // Writing the cleaned sets as text and reading them again must change nothing, so a stored
    // subject survives repeated loading and saving.
    QCOMPARE(TLevelHarmony::subjectFromText(TLevelHarmony::subjectText(expected)), expected);
}

// A question due the level's subject draws its vocabulary among those that
// hold a chord of the subject (before any question is made the first is
// due it); without a subject it draws from all.
void TestLevelHarmony::subjectQuestionsTakeAVocabularyOfTheSubject()
{
    TLevelHarmony level;
    level.numberOfBars = 4;
    // Only the first vocabulary holds the dominant.
    level.subjectChords = {{dominant}};
    // Both vocabularies are offered for one tonality. Without the subject either may be drawn,
    // which makes the effect of the subject visible.
    addItem(level, major, {tonic, dominant, dominantSixFive},
            {tonicDominantVocab, vocabWithoutCadence}, {}, {perfectCadence});
    THar_Generator generator;
    QSet<int> vocabs;
    // The choice is random, so it is repeated and the numbers collected. The set must end up with
    // vocabulary 10 alone, while the second loop, with no subject, has to meet both 10 and 11
    // within its 20 draws.
    for (int question = 0; question < 20; ++question) {
        level.setupGenerator(generator, true, false, false);
        QVERIFY(generator.subjectDue());
        vocabs.insert(generator.vocabulary()->vocabNum);
    }
    QCOMPARE(vocabs, QSet<int>{tonicDominantVocab});

    level.subjectChords.clear();
    vocabs.clear();
    for (int question = 0; question < 20; ++question) {
        level.setupGenerator(generator, true, false, false);
        QVERIFY(!generator.subjectDue());
        vocabs.insert(generator.vocabulary()->vocabNum);
    }
    QCOMPARE(vocabs, (QSet<int>{tonicDominantVocab, vocabWithoutCadence}));
}

void TestLevelHarmony::readSkipsUnknownCodesAndTimeSignatures()
{
    // The rows are written by hand because a level write would not produce them: applied code 96
    // belongs to no slot and time signature 999 to no known one. Code 19, for slot 2, stands
    // beside them as a valid one.
    for (const QString &sql :
         {QStringLiteral("insert into %1 (LEVEL_DEF_NUM, CS_ROMAN, CS_FIGURED_BASS, "
                         "SHOW_KEY_SIGNATURE, KEY_SHARP_0, LENGTH_BAR, NUMBER_BAR, NUMBER_CHORD, "
                         "NUMBER_CADENCES, TEMPO_SIMP, TIME_SIGNATURE, STARTING_PITCH) values "
                         "(%2, 0, 1, 1, 1, 1, 4, 4, 1, 60, 999, 0)")
              .arg(levelTable)
              .arg(handWrittenLevel),
          QStringLiteral("insert into L_HARMONY_APPCHORD values (%1, 1, 96, 13)")
              .arg(handWrittenLevel),
          QStringLiteral("insert into L_HARMONY_APPCHORD values (%1, 2, 19, 16)")
              .arg(handWrittenLevel),
          QStringLiteral("insert into L_HARMONY_CAD_FINAL values (%1, 2, 0)").arg(handWrittenLevel),
          QStringLiteral("insert into L_HARMONY_VOCAB values (%1, 1, 10)").arg(handWrittenLevel)})
        QCOMPARE(m_seed->exec(sql), QString());
    HarmonyLevel level(213);
    TTaskResult result;
    QVERIFY2(readLevel(result, handWrittenLevel, 213, level), qPrintable(result.fullText()));
    // The unknown time signature is not an error; the level loads and is left with tsNone.
    QCOMPARE(level.part.timeSig, TTimeSigClass::tsNone);
    // Neither tonality has chord rows, yet both have items: major from its vocabulary row, minor
    // from its applied chord and its final cadence. A row in one detail table is enough to make an
    // item.
    QCOMPARE(level.part.tonalities().count(), 2);
    // The three slots are empty, so the chord stored under code 96 was skipped and not put into
    // some other slot.
    QCOMPARE(itemText(*level.part.tonalities().at(0)), QStringLiteral("1 c[] a[//] v[10] i[] f[]"));
    QCOMPARE(itemText(*level.part.tonalities().at(1)), QStringLiteral("2 c[] a[//16] v[] i[] f[0]"));
    // The level still reads; its check names what is missing.
    QCOMPARE(level.validationError, noChordsText(QStringLiteral("Major")));
}

void TestLevelHarmony::readFailsWithoutADetailTable()
{
    // The batch of a topic with no harmony tables lacks L_HARMONY_CHORD.
    TTopicLevelBatch batch(m_seed->database());
    // The batch fetches tables by topic, while readDetails below is asked to read as topic 213.
    // The mismatch is what leaves the table out.
    batch.addLevel(freshLevel, 204, QString());
    TTaskResult result;
    QVERIFY2(batch.execute(result, false), qPrintable(result.fullText()));
    TLevelHarmony level;
    QVERIFY(!level.readDetails(result, batch, freshLevel, 213));
    QCOMPARE(result.message(), QStringLiteral("Table name L_HARMONY_CHORD not found in results"));
}

void TestLevelHarmony::copyOwnsItsItems()
{
    TLevelHarmony level;
    level.numberOfCadences = 2;
    addItem(level, major, {tonic, dominant}, {tonicDominantVocab}, {imperfectCadence},
            {perfectCadence});
    // Copying must make new items that point to the copy. With shared pointers, the edits below
    // would reach the original, and both levels would claim the same item.
    TLevelHarmony copy(level);
    QCOMPARE(copy.tonalities().count(), 1);
    QVERIFY(copy.tonalities().first() != level.tonalities().first());
    QCOMPARE(copy.tonalities().first()->owner, &copy);
    QCOMPARE(itemText(*copy.tonalities().first()), itemText(*level.tonalities().first()));
    // With one cadence the copy passes without internal cadences, whereas the original still needs
    // one. Both checks therefore pass only if clearing the copy's list left the original's alone.
    copy.numberOfCadences = 1;
    copy.tonalities().first()->internalCadences.clear();
    QCOMPARE(copy.check(213), QString());
    QCOMPARE(level.check(213), QString());
    level.tonalities().first()->internalCadences.clear();
    QCOMPARE(level.check(213), noInternalText(QStringLiteral("Major")));
}

void TestLevelHarmony::setupGenerator_data()
{
    QTest::addColumn<bool>("partDictation");
    QTest::addColumn<bool>("lengthInBars");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("maxAltoBelowTenor");

    // The two rows tell the lengths apart, as the level has 6 bars and 9 chords. They also show
    // that a chord progression lets the alto go 2 below the tenor, and part dictation 0.
    QTest::newRow("chord progression in bars") << false << true << 6 << 2;
    QTest::newRow("part dictation in chords") << true << false << 9 << 0;
}

void TestLevelHarmony::setupGenerator()
{
    QFETCH(bool, partDictation);
    QFETCH(bool, lengthInBars);
    QFETCH(int, length);
    QFETCH(int, maxAltoBelowTenor);
    TLevelHarmony level;
    level.csRoman = 1;
    level.alternateInversionName = true;
    // The two signatures selected on a new level are switched off and three flats remain. With one
    // tonality, one signature and one vocabulary, the random draws have a single outcome that can
    // be compared exactly.
    level.keySignatures.sharps[0] = false;
    level.keySignatures.flats[0] = false;
    level.keySignatures.flats[3] = true;
    level.lengthInBars = lengthInBars;
    level.numberOfBars = 6;
    level.numberOfChords = 9;
    level.numberOfCadences = 1;
    level.timeSig = TTimeSigClass::ts34;
    addItem(level, minor, {tonic, dominant}, {tonicDominantVocab}, {}, {perfectCadence});

    THar_Generator generator;
    // The three flags after the generator are aural, advanced and part dictation, as the
    // parameters checked below show.
    level.setupGenerator(generator, true, false, partDictation);
    const THar_Parameters parameters = generator.parameters();
    QCOMPARE(parameters.advanced, false);
    QCOMPARE(parameters.anacrusis, false);
    QCOMPARE(parameters.aural, true);
    QCOMPARE(parameters.cadences, 1);
    QCOMPARE(parameters.labelOptions.csRoman, 1);
    QCOMPARE(parameters.labelOptions.alternateInversionName, true);
    QCOMPARE(parameters.lengthInBars, lengthInBars);
    QCOMPARE(parameters.length, length);
    QCOMPARE(parameters.timeSig, TTimeSigClass::ts34);
    QCOMPARE(parameters.voiceLeading, true);
    QCOMPARE(parameters.maxAltoBelowTenor, maxAltoBelowTenor);
    // The limit has to arrive in the voice rules as well as in the parameters, since the generator
    // exposes both.
    QCOMPARE(generator.voiceRules().maxAltoBelowTenor, maxAltoBelowTenor);
    QVERIFY(generator.getKey() == TKey(TTonalityClass::tonHarmonicMinor, 3, false));
    QVERIFY(generator.vocabulary());
    QCOMPARE(generator.vocabulary()->vocabNum, tonicDominantVocab);
}

void TestLevelHarmony::setupWithoutTonalityKeepsTheGenerator()
{
    THar_Generator generator;
    const TKey key(TTonalityClass::tonMajor, 4, true);
    generator.setKey(key);
    // The generator is given a key and a vocabulary beforehand. The level has no item to draw
    // others from, so these must survive, while plain settings such as the length of 8 and the
    // advanced flag are still taken over.
    generator.setVocab(findVocab(THarData::instance().vocabs, tonicDominantVocab), {});
    TLevelHarmony level;
    level.numberOfBars = 8;
    level.setupGenerator(generator, false, true, false);
    QCOMPARE(generator.parameters().length, 8);
    QCOMPARE(generator.parameters().advanced, true);
    QVERIFY(generator.getKey() == key);
    QCOMPARE(generator.vocabulary()->vocabNum, tonicDominantVocab);

    // Advanced, the vocabulary is the key's default one, which the fixture
    // lacks: the generator keeps the one it had.
    addItem(level, major, {tonic}, {}, {}, {perfectCadence});
    level.setupGenerator(generator, false, true, false);
    // With a major item the key is now drawn from the level, whose default signatures allow zero
    // accidentals only. The earlier key with 4 is replaced even though no new vocabulary is found.
    QVERIFY(generator.getKey() == TKey(TTonalityClass::tonMajor, 0, true));
    QCOMPARE(generator.vocabulary()->vocabNum, tonicDominantVocab);
}

// Without a final cadence no draw can make a progression: after its draws
// the question gets the message and no chords.
void TestLevelHarmony::questionWithoutProgressionHasAMessage()
{
    TLevelHarmony level;
    level.numberOfBars = 4;
    addItem(level, major, {tonic, dominant}, {tonicDominantVocab}, {}, {});
    THar_Generator generator;
    THar_ProgressLog log;
    // Logging is switched on before the question is generated, because the lines are examined
    // afterwards.
    log.enabled = true;
    const QString message = level.generateQuestion(generator, true, false, false, log);
    QVERIFY(message.contains(QStringLiteral("No chord progression")));
    // The log tells why the last draw made none.
    QVERIFY(!log.lines.isEmpty());
    THar_ChordBar chords;
    // The generator fills the bar passed in. It must stay empty, so that a question with a message
    // does not also carry chords from a failed draw.
    generator.chords(chords);
    QVERIFY(chords.isEmpty());
}

KORVEL_TEST_MAIN(TestLevelHarmony)
#include "tst_levelharmony.moc"
