/*
 * Reads harmony levels from a copied seed database and tries them out against the loaded harmony
 * data and the generator. initTestCase must come first, as Qt Test arranges: it opens the database
 * in m_seed and fills the shared THarData instance that the other tests look things up in. One
 * test then runs once per level, checking the level's references and a few generations, while
 * another pools failures over all levels. Both get their levels through readLevel, where an empty
 * string means success. Random draws are seeded with fixed numbers before the counted generations.
 */
#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/levels/levelharmony.h"
#include "data/levels/levelharmonytonality.h"
#include "support/databasescripts.h"
#include "support/harmonylevel.h"
#include "support/seeddatabase.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/generators/harmony/harprogresslog.h"
#include "theory/pitchrange.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <memory>

namespace {

// Generation trials per level, and how many of them must give a progression.
constexpr int trials = 4;
// With 4 trials this asks for at least 3 progressions: 3 * 100 reaches 4 * 75, while 2 * 100 does
// not.
constexpr int leastMadePercent = 75;
// Cadence types that may end a progression.
constexpr int lastFinalCadenceType = 3;
// Seeds per level of the failure count, and the share of failed
// generations over every level that stays below this percentage.
constexpr int countedSeeds = 10;
// The limit is strict and applies to the pooled total. With 23 levels and 10 seeds there are 230
// generations, so failures * 100 must stay below 230: 2 failures pass and 3 do not, even if they
// all come from one level.
constexpr int failedPercentBelow = 1;
const QString harmonyTopics = QStringLiteral("TOPIC_NUM in (213, 219, 248, 249)");

// Gives the table that the batch reads a topic's levels from. Any topic without a case of its own
// falls through to V_PARDIC, so a topic added to harmonyTopics needs a case here unless its levels
// are stored there.
QString levelTableOf(int topic)
{
    switch (topic) {
    case TLevelHarmony::chordProgressionTopic:
        return QStringLiteral("V_CHOPRO");
    case TLevelHarmony::advancedChordProgressionTopic:
        return QStringLiteral("V_ADVCHOPRO");
    case TLevelHarmony::advancedPartDictationTopic:
        return QStringLiteral("V_ADVPARDIC");
    default:
        return QStringLiteral("V_PARDIC");
    }
}

} // namespace

// The harmony levels of the default syllabus, read from a copy of the seed
// with the harmony data loaded from it: each passes its check, names only
// chords, vocabularies and cadences of its tonalities, and sets up the
// harmony generator to write progressions.
class TestLevelHarmonySeed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultSyllabusLevels_data();
    void defaultSyllabusLevels();
    void fewGenerationsFail();

private:
    // Empty when the level was read.
    QString readLevel(HarmonyLevel &level) const;

    // Created in initTestCase and kept until the test object goes, because the data function and
    // both tests query the same database.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestLevelHarmonySeed::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed->database()), qPrintable(result.fullText()));
    // The harmony data is a single shared instance, so it is cleared before loading to keep
    // earlier entries from mixing with those of the seed.
    THarData &data = THarData::instance();
    data.clear();
    QStringList messages;
    loadHarmonyData(data, m_seed->database(), messages);
    // The loader reports problems through messages rather than a return value, so the list must
    // stay empty. Comparing against an empty list also prints the difference on failure.
    QCOMPARE(messages, QStringList());
}

void TestLevelHarmonySeed::defaultSyllabusLevels_data()
{
    const int levels = addSyllabusLevelRows(
        m_seed->database(), kDefaultSyllabus, harmonyTopics);
    // The exact count catches a topic filter or seed change that silently drops or adds levels.
    // Update it together with the syllabus.
    QCOMPARE(levels, 23);
}

void TestLevelHarmonySeed::defaultSyllabusLevels()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);
    const QString table = levelTableOf(topic);
    HarmonyLevel level(topic);
    // The number has to be set before readLevel, which hands it to the batch to choose the level.
    level.levelDefNum = levelDefNum;
    QCOMPARE(readLevel(level), QString());
    // Compared separately because readLevel does not look at validationError: a level can be read
    // without error and still fail its check.
    QCOMPARE(level.validationError, QString());
    QVERIFY(!level.part.tonalities().isEmpty());

    const THarData &data = THarData::instance();
    const bool advanced = TLevelHarmony::isAdvancedTopic(topic);
    // Only the advanced topics have their MAJOR and MINOR columns compared. A missing tonality has
    // a negative index, so a level with major alone must give the row "1|0".
    if (advanced) {
        // The columns mirror the tonalities the level holds.
        QCOMPARE(queryRows(m_seed->database(),
                           QStringLiteral("select MAJOR, MINOR from %1 where LEVEL_DEF_NUM = %2")
                               .arg(table)
                               .arg(levelDefNum)),
                 QStringList({QStringLiteral("%1|%2")
                                  .arg(level.part.indexOfTonality(TTonalityClass::tonMajor) >= 0)
                                  .arg(level.part.indexOfTonality(
                                           TTonalityClass::tonHarmonicMinor)
                                       >= 0)}));
    }
    for (const TLevelHarmonyTonality *item : level.part.tonalities()) {
        const int tonality = item->tonality;
        QVERIFY(tonality == TTonalityClass::tonMajor
                || tonality == TTonalityClass::tonHarmonicMinor);
        const QString where = QStringLiteral("tonality %1: ").arg(tonality);
        for (int chordNum : item->chords) {
            // The null test comes first in the condition, and QVERIFY2 leaves the function on
            // failure, so chord->advanced below is not reached with a null chord.
            const THar_DBChord *chord = data.findChord(chordNum);
            QVERIFY2(chord && chord->isActiveIn(tonality),
                     qPrintable(where + QStringLiteral("chord %1").arg(chordNum)));
            // The advanced topics' chords are the ones beside the default vocabulary.
            QCOMPARE(chord->advanced, advanced);
        }
        // Each slot holds base chords, not complete chord numbers. The slot's code and the base
        // are combined into the number that findApplied looks up, and the entry must be enabled
        // for the tonality at hand.
        for (int slot = 0; slot < TLevelHarmonyTonality::appliedSlotCount; ++slot) {
            for (int base : item->appliedChords.at(size_t(slot))) {
                const THar_DBChordApplied *applied =
                    data.findApplied(data.appliedChordNumber(item->appliedChordCode(slot), base));
                QVERIFY2(applied && (tonality == TTonalityClass::tonMajor ? applied->major
                                                                          : applied->minor),
                         qPrintable(where + QStringLiteral("applied chord on %1").arg(base)));
            }
        }
        // A vocabulary must be active in the tonality and also bring no chord that the level has
        // not selected itself.
        for (int vocabNum : item->vocabGroups) {
            const THar_DBVocab *vocab = findVocab(data.vocabs, vocabNum);
            QVERIFY2(vocab && vocab->isActiveIn(tonality),
                     qPrintable(where + QStringLiteral("vocabulary %1").arg(vocabNum)));
            for (const THar_DBChord *chord : vocab->chords)
                QVERIFY2(item->chords.contains(chord->chordNum),
                         qPrintable(where + QStringLiteral("vocabulary %1 chord %2")
                                                .arg(vocabNum)
                                                .arg(chord->chordNum)));
        }
        // Both lists go through one loop, since a number in either must name a sequence whose
        // cadence type is not zero. Final cadences then face the tighter limit, so type 3 may end
        // a progression and type 4 may not.
        for (int number : item->internalCadences + item->finalCadences) {
            const THar_DBSeq *cadence = findSequence(data.sequences, number);
            QVERIFY2(cadence && cadence->cadence != 0 && cadence->isActiveIn(tonality),
                     qPrintable(where + QStringLiteral("cadence %1").arg(number)));
            if (item->finalCadences.contains(number))
                QVERIFY2(cadence->cadence <= lastFinalCadenceType,
                         qPrintable(where + QStringLiteral("final cadence %1").arg(number)));
        }
    }

    const bool partDictation = topic == TLevelHarmony::partDictationTopic
                               || topic == TLevelHarmony::advancedPartDictationTopic;
    // Counts successes instead of demanding one from every seed, because a single generation is
    // allowed to fail.
    int made = 0;
    for (int seed = 1; seed <= trials; ++seed) {
        seedRandom(quint32(seed));
        // A new generator and log for each seed keep one trial's state out of the next.
        THar_Generator generator;
        level.part.setupGenerator(generator, true, advanced, partDictation);
        // Setup must have given the generator a vocabulary. Checking it here separates a setup
        // failure from a generation that merely finds no progression.
        QVERIFY(generator.vocabulary());
        THar_ProgressLog log;
        if (generator.generate(log))
            ++made;
    }
    QVERIFY2(made * 100 >= trials * leastMadePercent,
             qPrintable(QStringLiteral("%1 of %2 generated").arg(made).arg(trials)));
}

// Fills the level through a batch holding just that level. The level is read only if the batch
// executed, and a failure of either step returns the text gathered in result. The caller must have
// set levelDefNum.
QString TestLevelHarmonySeed::readLevel(HarmonyLevel &level) const
{
    const QString table = levelTableOf(level.topicNum);
    TTaskResult result;
    TTopicLevelBatch batch(m_seed->database());
    batch.addLevel(level.levelDefNum, level.topicNum, table);
    if (!batch.execute(result, false) || !level.read(result, batch, table, TPitchRange(0)))
        return result.fullText();
    return QString();
}

// Over a fixed set of seeds for every level the generator rarely fails, and
// a question, drawn again after a failure, gets its progression.
void TestLevelHarmonySeed::fewGenerationsFail()
{
    const QList<QPair<int, int>> levels =
        syllabusLevels(m_seed->database(), kDefaultSyllabus, harmonyTopics);
    // Without levels the final check would compare 0 < 0 and fail with an empty message, so the
    // empty list is stopped here.
    QVERIFY(!levels.isEmpty());
    QStringList failed;
    for (const auto &row : levels) {
        HarmonyLevel level(row.second);
        level.levelDefNum = row.first;
        QCOMPARE(readLevel(level), QString());
        const bool advanced = TLevelHarmony::isAdvancedTopic(row.second);
        const bool partDictation = row.second == TLevelHarmony::partDictationTopic
                                   || row.second == TLevelHarmony::advancedPartDictationTopic;
        for (int seed = 1; seed <= countedSeeds; ++seed) {
            seedRandom(quint32(seed));
            THar_Generator generator;
            level.part.setupGenerator(generator, true, advanced, partDictation);
            THar_ProgressLog log;
            // Failures are noted by level and seed, so one can be repeated by seeding with that
            // number and setting up the same level.
            if (!generator.generate(log))
                failed.append(QStringLiteral("level %1 seed %2").arg(row.first).arg(seed));
        }
        // The question is generated without reseeding, after the counted seeds, and is kept out of
        // the failure count. It must succeed for every level, shown by an empty return value and a
        // generator that holds chords.
        THar_Generator generator;
        THar_ProgressLog questionLog;
        QCOMPARE(level.part.generateQuestion(generator, true, advanced, partDictation, questionLog),
                 QString());
        THar_ChordBar chords;
        generator.chords(chords);
        QVERIFY(!chords.isEmpty());
    }
    // Multiplying both sides avoids the rounding of an integer percentage, which would turn 2 of
    // 230 into 0.
    QVERIFY2(failed.count() * 100 < levels.count() * countedSeeds * failedPercentBelow,
             qPrintable(failed.join(QStringLiteral(", "))));
}

KORVEL_TEST_MAIN(TestLevelHarmonySeed)
#include "tst_levelharmonyseed.moc"
