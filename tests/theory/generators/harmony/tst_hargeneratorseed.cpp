/*
 * Runs the harmony generator from fixed random seeds on the data of a seed database and judges the
 * progressions by their chords and MIDI pitches. initTestCase fills the one THarData that the test
 * functions then share. Each pass of a seed loop reseeds the random source, builds a new
 * generator, sets its parameters, key, vocabulary and cadences, generates, and reads the chords or
 * voice notes back. Two of the tests hand the chords to a four-part checker that returns the first
 * broken rule as text, an empty string meaning none; the others measure narrower properties
 * themselves. A seed number and its data row are together enough to repeat a failing run.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/harmony/hardbvocab.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/generators/harmony/harprogresslog.h"
#include "theory/generators/harmony/hartonality.h"
#include "theory/musicconstants.h"
#include "theory/pitchrange.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <algorithm>

namespace {

// Seeds per configuration here; the benchmark runs a thousand.
constexpr int kSeeds = 12;
// Below this share of augmented sixths followed by the dominant the seeds
// are too few to judge their resolution.
constexpr int kLeastResolvedPercent = 75;
// Vocabulary numbers are looked up with findVocab in the loaded data, so they have to match the
// seed database.
constexpr int kMajorVocab = 10038;
constexpr int kMinorVocab = 20038;
constexpr int kTonicDominantVocab = 10001;
constexpr int kTonicDominantSeventhVocab = 10008;
constexpr int kMinorTonicDominantVocab = 20001;
constexpr int kMinorTonicDominantSeventhVocab = 20008;
constexpr int kTonicDominantSubmediantVocab = 10004;
constexpr int kMinorTonicDominantSubmediantVocab = 20004;
constexpr int kTonicSubdominantVocab = 10002;
constexpr int kMinorTonicSubdominantVocab = 20002;
constexpr int kShortAdvancedSeeds = 60;
constexpr int kKeySeeds = 8;
// The most chords in a row whose bass swings between two degrees.
constexpr int kLongestSwing = 6;
// Compared with chordNum: besides the cadential six-four, the one follower that counts as a
// resolution of an augmented sixth.
constexpr int kDominantTriad = 13;
constexpr int kAugmentedSixthSeeds = 24;
// In semitones, and compared after whole octaves are taken off, so a twelfth (19) counts as a
// fifth too.
constexpr int kFifth = 7;
// Compared with a slot's group. A leading note has to resolve when the harmony leaves this group.
constexpr int kDominantGroup = 2;
// The window, in chords and with the current one included, over which alto and tenor crossings are
// counted.
constexpr int kHistory = 6;
constexpr int kVoices = 4;
// The two-part drill's upper ranges stand this many note names apart.
constexpr int kNoteNamesUp = 3;

// The octave is added because % keeps the sign of its left operand: -1 gives -1, then 11. Callers
// do pass negative values, such as the gap between crossed voices or the note below a tonic of 0.
int pitchClass(int midi)
{
    return ((midi % Music::SemitonesPerOctave) + Music::SemitonesPerOctave)
        % Music::SemitonesPerOctave;
}

// Gives only the sign of a move, 0 for a held note, so that two voices can be compared for similar
// motion whatever the size of their steps.
int direction(int from, int to)
{
    return to > from ? 1 : to < from ? -1 : 0;
}

// The four-part properties of a generated progression, judged from the
// MIDI numbers of the voices alone: not from the rules that made them.
class FourPartChecker
{
public:
    // Keeps references, so the generator and the chords must outlive the checker. The tests use it
    // as a temporary within one statement.
    FourPartChecker(const THar_Generator &generator, const THar_ChordBar &chords)
        : m_generator(generator), m_chords(chords)
    {}

    // Goes through the chords in order and stops at the first broken rule. Range, spacing and
    // crossing concern one chord; parallels and the leading note need the chord before it. Voices
    // run from 0, the bass, to 3, the soprano. No chords at all also gives an empty string, so the
    // callers check the length first.
    QString firstProblem() const
    {
        // The limits are the generator's own settings; only the measuring is done independently
        // here.
        const THar_VoiceRules &rules = m_generator.voiceRules();
        const int tonic = m_generator.getKey().tonicPitchClass();
        for (int i = 0; i < m_chords.count(); ++i) {
            const THar_ChordSlot &now = *m_chords.at(i);
            const QString where = QStringLiteral("chord %1: ").arg(i + 1);
            for (int v = 0; v < kVoices; ++v) {
                const int midi = now.pitch(v);
                // Both ends of a range are allowed pitches.
                if (midi < rules.maxRange[size_t(v)].bottom.midiNumber()
                    || midi > rules.maxRange[size_t(v)].top.midiNumber()) {
                    return where + QStringLiteral("voice %1 at %2 outside its range").arg(v).arg(midi);
                }
            }
            // The gaps are signed and only their upper limit is tested. An alto at 55 under a
            // tenor at 57 gives -2 and passes here; the crossing tests below deal with it.
            if (now.pitch(3) - now.pitch(2) > rules.maxAltoSop
                || now.pitch(2) - now.pitch(1) > rules.maxTenorAlto
                || now.pitch(1) - now.pitch(0) > rules.maxBassTenor) {
                return where + QStringLiteral("spacing");
            }
            // The equal sign matters: bass and tenor, or alto and soprano, may not even share a
            // pitch. The inner pair is left out because the alto may dip below the tenor for a
            // limited number of chords.
            if (now.pitch(0) >= now.pitch(1) || now.pitch(2) >= now.pitch(3))
                return where + QStringLiteral("crossing of an outer voice");
            // The count includes this chord. With a limit of 2, the third crossing within six
            // chords would be the one reported.
            if (now.pitch(2) < now.pitch(1) && crossingsUpTo(i) > rules.maxAltoBelowTenor)
                return where + QStringLiteral("alto below tenor too often");
            // The remaining rules compare with the previous chord, which the first one lacks.
            if (i == 0)
                continue;
            const THar_ChordSlot &before = *m_chords.at(i - 1);
            // Starting b above a visits each of the six voice pairs once.
            for (int a = 0; a < kVoices; ++a) {
                for (int b = a + 1; b < kVoices; ++b) {
                    const int moveA = direction(before.pitch(a), now.pitch(a));
                    const int moveB = direction(before.pitch(b), now.pitch(b));
                    // Only similar motion can make consecutives. A pair with a held voice, or one
                    // moving in contrary motion, is passed over, and so is a chord repeated
                    // without movement.
                    if (moveA == 0 || moveA != moveB)
                        continue;
                    // Bass 48 and tenor 55 moving to 50 and 57 both rise, and the interval is 7
                    // before and after: consecutive fifths. Unisons and octaves both reduce to 0.
                    const int was = pitchClass(before.pitch(b) - before.pitch(a));
                    const int is = pitchClass(now.pitch(b) - now.pitch(a));
                    // The interval must be the same in both chords, so a sixth moving to a fifth,
                    // or a fifth to an octave, is no problem here.
                    if (was == is && (is == 0 || is == kFifth)) {
                        return where + QStringLiteral("consecutive %1 between voices %2 and %3")
                                           .arg(is == 0 ? "octaves" : "fifths")
                                           .arg(a)
                                           .arg(b);
                    }
                }
            }
            // While the harmony stays in the dominant group the leading note may be held or passed
            // on; it is judged only at the step out of the group.
            if (before.group == kDominantGroup && now.group != kDominantGroup) {
                for (int v = 0; v < kVoices; ++v) {
                    // With a tonic of 0 the note below is -1, which pitchClass turns into 11. The
                    // same voice must then arrive on the tonic; another voice taking it over does
                    // not count, while the octave is free.
                    if (pitchClass(before.pitch(v)) == pitchClass(tonic - 1)
                        && pitchClass(now.pitch(v)) != tonic) {
                        return where + QStringLiteral("leading note in voice %1 unresolved").arg(v);
                    }
                }
            }
        }
        return QString();
    }

private:
    // Counts the chords with the alto below the tenor in the window that ends at index. For index
    // 8 it looks at 3 to 8; for index 2 the lower bound is held at 0, so only three chords are
    // looked at.
    int crossingsUpTo(int index) const
    {
        int count = 0;
        for (int k = qMax(0, index - kHistory + 1); k <= index; ++k) {
            if (m_chords.at(k)->pitch(2) < m_chords.at(k)->pitch(1))
                ++count;
        }
        return count;
    }

    const THar_Generator &m_generator;
    const THar_ChordBar &m_chords;
};

// The numbers of the advanced chords of the vocabulary's tonality.
QList<int> advancedChordsOf(const THarData &data, const THar_DBVocab &vocabulary)
{
    // Chords are filtered by mode because the loaded data holds both, and a chord may be active in
    // one and not in the other.
    const int tonality = vocabulary.major ? THar_Tonality::Major : THar_Tonality::Minor;
    QList<int> numbers;
    for (const THar_DBChord *chord : data.chords) {
        if (chord->advanced && chord->isActiveIn(tonality))
            numbers.append(chord->chordNum);
    }
    return numbers;
}

// The longest run of chords in a row whose bass swings between two degrees.
int longestSwing(const THar_ChordBar &chords)
{
    // The return type is spelled out to yield a reference. Plain deduction would return a copy,
    // and the address of that temporary could not be taken for equals.
    const auto bass = [&chords](int i) -> const TScaDeg & { return chords.at(i)->chord->bass; };
    // No chords give 0, a single chord gives 1.
    int longest = qMin(int(chords.count()), 1);
    int run = 1;
    for (int i = 1; i < chords.count(); ++i) {
        const bool moves = !bass(i).equals(&bass(i - 1));
        // A run of 1 can be extended by any move. This test also guards the index: at i = 1 the
        // run is still 1, so the bass at i - 2 is not read.
        const bool swings = moves && (run == 1 || bass(i).equals(&bass(i - 2)));
        // Basses 1 5 1 5 4 4 give runs of 1, 2, 3, 4, 2, 1, so the longest is 4. A move to a third
        // degree restarts at 2, since it forms a new pair with the chord before it; a repeated
        // bass restarts at 1.
        run = swings ? run + 1 : (moves ? 2 : 1);
        longest = qMax(longest, run);
    }
    return longest;
}

} // namespace

// The harmony generator on the seed database's data, over many seeds: every
// seed makes a progression, which keeps its length, cadences and four-part
// rules, and so does the two-part singing drill's set-up.
class TestHarGeneratorSeed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs a slot ending in _data with the slot of the same name without it and runs the
    // latter once per row, so the two must be renamed together.
    void propertiesOverSeeds_data();
    void propertiesOverSeeds();
    void smallVocabulariesInEveryKey_data();
    void smallVocabulariesInEveryKey();
    void twoPartSingingSetUp_data();
    void twoPartSingingSetUp();
    void shortAdvancedProgressionsHaveAnAdvancedChord_data();
    void shortAdvancedProgressionsHaveAnAdvancedChord();
    void augmentedSixthsResolveOutward_data();
    void augmentedSixthsResolveOutward();

private:
    SeedDatabase m_seed;
    // Loaded once and then handed to every generator, so the tests share it.
    THarData m_data;
};

// Qt Test runs this before the other test functions and runs none of them if it fails, so they can
// rely on the loaded data.
void TestHarGeneratorSeed::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed.database()), qPrintable(result.fullText()));
    QStringList messages;
    loadHarmonyData(m_data, m_seed.database(), messages);
    // The loader reports through this list; comparing it with an empty one makes any message a
    // failure and shows the difference.
    QCOMPARE(messages, QStringList());
}

void TestHarGeneratorSeed::propertiesOverSeeds_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<bool>("inBars");
    // Counted in bars or in chords, depending on inBars.
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cadences");
    QTest::addColumn<int>("vocab");
    QTest::addColumn<bool>("advanced");
    QTest::newRow("4/4, 8 bars, 2 cadences, major")
        << int(TTimeSigClass::ts44) << true << 8 << 2 << kMajorVocab << false;
    QTest::newRow("4/4, 8 bars, 4 cadences, minor")
        << int(TTimeSigClass::ts44) << true << 8 << 4 << kMinorVocab << false;
    QTest::newRow("3/4, 4 bars, 1 cadence, minor advanced")
        << int(TTimeSigClass::ts34) << true << 4 << 1 << kMinorVocab << true;
    QTest::newRow("2/4, 2 bars, major") << int(TTimeSigClass::ts24) << true << 2 << 1
                                        << kMajorVocab << false;
    QTest::newRow("2/4, 6 chords, major advanced")
        << int(TTimeSigClass::ts24) << false << 6 << 1 << kMajorVocab << true;
    QTest::newRow("3/4, 16 chords, minor") << int(TTimeSigClass::ts34) << false << 16 << 1
                                           << kMinorVocab << false;
    // Tonic and dominant alone alternate, and every dominant goes back to
    // the tonic, whose voices its leading note can reach.
    QTest::newRow("4/4, 4 bars, tonic and dominant only")
        << int(TTimeSigClass::ts44) << true << 4 << 1 << kTonicDominantVocab << false;
}

void TestHarGeneratorSeed::propertiesOverSeeds()
{
    QFETCH(int, timeSig);
    QFETCH(bool, inBars);
    QFETCH(int, length);
    QFETCH(int, cadences);
    QFETCH(int, vocab);
    QFETCH(bool, advanced);
    const THar_DBVocab *vocabulary = findVocab(m_data.vocabs, vocab);
    QVERIFY(vocabulary);
    const bool major = vocabulary->major;
    QList<int> finals;
    QList<int> internals;
    for (const THar_DBSeq *sequence : finalCadencesFor(m_data.sequences, *vocabulary))
        finals.append(sequence->seqNum);
    for (const THar_DBSeq *sequence : internalCadencesFor(m_data.sequences, *vocabulary))
        internals.append(sequence->seqNum);
    // Collected for rows without the advanced flag as well. For those the test makes no claim
    // about whether an advanced chord appears.
    const QList<int> advancedChords = advancedChordsOf(m_data, *vocabulary);
    THar_Parameters parameters;
    parameters.timeSig = TTimeSigClass::Type(timeSig);
    parameters.lengthInBars = inBars;
    parameters.length = length;
    parameters.cadences = cadences;
    parameters.advanced = advanced;
    parameters.voiceLeading = true;

    for (int seed = 1; seed <= kSeeds; ++seed) {
        // Seeding has to come before the key is drawn, because the key uses the same random
        // source. The seed then fixes both key and progression.
        seedRandom(quint32(seed));
        THar_Generator generator(m_data);
        generator.setParameters(parameters);
        generator.setKey(TKey::fromSignedAccidentals(
            randomBetween(-5, 5),
            major ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor));
        generator.setVocab(vocabulary, advancedChords);
        generator.setCadences(internals, finals);
        THar_ProgressLog log;
        const QString seedText = QStringLiteral("seed %1: ").arg(seed);
        QVERIFY2(generator.generate(log), qPrintable(seedText + "no progression"));
        THar_ChordBar chords;
        generator.chords(chords);
        QCOMPARE(inBars ? generator.progressionStore().barCount() : chords.count(), length);
        int placed = 0;
        bool anyAdvanced = false;
        for (const THar_ChordSlot *slot : chords) {
            QVERIFY2(slot->chord && slot->sounds(), qPrintable(seedText + "a silent chord"));
            // A cadence spans several slots, so only its first one is counted.
            placed += slot->cadence && slot->firstInSequence ? 1 : 0;
            anyAdvanced = anyAdvanced || slot->chord->advanced;
        }
        QCOMPARE(placed, cadences);
        // An implication: only rows asking for advanced chords need to contain one.
        QVERIFY(!advanced || anyAdvanced);
        // The last chords are those of one of the final cadences.
        const THar_DBSeq *last = chords.last()->sequence;
        // The pointer is tested first, as the conditions after it read the sequence. The
        // progression must also stop at the end of a cadence, not partway through it.
        QVERIFY2(last && finals.contains(last->seqNum) && chords.last()->lastInSequence,
                 qPrintable(seedText + "no final cadence"));
        // With 16 chords and a final cadence of 3, start is 13 and chords 13 to 15 are compared.
        // The comparison is of pointers, so the slots must refer to the very chords of the
        // cadence.
        const int start = chords.count() - last->chords.count();
        for (int k = 0; k < last->chords.count(); ++k)
            QCOMPARE(chords.at(start + k)->chord, last->chordAt(k));
        const QString problem = FourPartChecker(generator, chords).firstProblem();
        QVERIFY2(problem.isEmpty(), qPrintable(seedText + problem + " in"
                                               + generator.progressionText(THar_LabelOptions(), true)));
    }
}

void TestHarGeneratorSeed::smallVocabulariesInEveryKey_data()
{
    QTest::addColumn<int>("vocab");
    // Signed accidentals, flats negative. Minor rows give the minor key's own signature, so F
    // sharp minor is 3 and G minor is -2.
    QTest::addColumn<int>("signature");
    QTest::addColumn<int>("bars");
    QTest::addColumn<bool>("advanced");
    // Keys whose dominant bass has a single pitch in the bass range, where
    // long swings of tonic and dominant found no voicing, and one where it
    // has two.
    QTest::newRow("G major, tonic and dominant") << kTonicDominantVocab << 1 << 8 << false;
    QTest::newRow("F sharp major, tonic and dominant") << kTonicDominantVocab << 6 << 8 << false;
    QTest::newRow("A flat major, tonic and dominant") << kTonicDominantVocab << -4 << 8 << false;
    QTest::newRow("A flat major, 16 bars") << kTonicDominantVocab << -4 << 16 << false;
    QTest::newRow("G major, with the dominant seventh")
        << kTonicDominantSeventhVocab << 1 << 8 << false;
    QTest::newRow("C major, with the dominant seventh")
        << kTonicDominantSeventhVocab << 0 << 8 << false;
    QTest::newRow("G minor, tonic and dominant") << kMinorTonicDominantVocab << -2 << 8 << false;
    QTest::newRow("F sharp minor, with the dominant seventh")
        << kMinorTonicDominantSeventhVocab << 3 << 8 << false;
    // Long progressions of tonic, dominant and submediant in keys whose bass
    // range leaves the dominant or the submediant one pitch, where some short
    // runs (V i V VI V i) have no voicing at all; and with the dominant
    // seventh and the advanced chords.
    QTest::newRow("F sharp minor, with the submediant, 16 bars")
        << kMinorTonicDominantSubmediantVocab << 3 << 16 << false;
    QTest::newRow("G minor, with the submediant, 16 bars")
        << kMinorTonicDominantSubmediantVocab << -2 << 16 << false;
    QTest::newRow("F minor, with the submediant, 16 bars")
        << kMinorTonicDominantSubmediantVocab << -4 << 16 << false;
    QTest::newRow("E minor, with the submediant, 16 bars")
        << kMinorTonicDominantSubmediantVocab << 1 << 16 << false;
    QTest::newRow("F sharp minor, with the submediant, advanced, 16 bars")
        << kMinorTonicDominantSubmediantVocab << 3 << 16 << true;
    QTest::newRow("G major, with the submediant, 16 bars")
        << kTonicDominantSubmediantVocab << 1 << 16 << false;
    QTest::newRow("F major, with the submediant, 16 bars")
        << kTonicDominantSubmediantVocab << -1 << 16 << false;
    QTest::newRow("E major, with the submediant, advanced, 16 bars")
        << kTonicDominantSubmediantVocab << 4 << 16 << true;
    QTest::newRow("G minor, with the dominant seventh, advanced, 16 bars")
        << kMinorTonicDominantSeventhVocab << -2 << 16 << true;
    QTest::newRow("G major, with the dominant seventh, advanced, 16 bars")
        << kTonicDominantSeventhVocab << 1 << 16 << true;
    // Two chords alone over many bars, where a chord could neither come
    // back in turn nor be repeated into a stronger beat.
    QTest::newRow("C major, tonic and subdominant, 16 bars")
        << kTonicSubdominantVocab << 0 << 16 << false;
    QTest::newRow("D major, tonic and subdominant, 16 bars")
        << kTonicSubdominantVocab << 2 << 16 << false;
    QTest::newRow("A minor, tonic and subdominant, 16 bars")
        << kMinorTonicSubdominantVocab << 0 << 16 << false;
    QTest::newRow("B flat minor, tonic and subdominant, 16 bars")
        << kMinorTonicSubdominantVocab << -5 << 16 << false;
}

// The small vocabularies make a progression from every seed in every key,
// however long: either chord comes twice now and then, the bass of no more
// than six chords in a row swings between two degrees, and the grammar
// writes no run of chords that the key's ranges leave without a voicing.
void TestHarGeneratorSeed::smallVocabulariesInEveryKey()
{
    QFETCH(int, vocab);
    QFETCH(int, signature);
    QFETCH(int, bars);
    QFETCH(bool, advanced);
    const THar_DBVocab *vocabulary = findVocab(m_data.vocabs, vocab);
    QVERIFY(vocabulary);
    QList<int> finals;
    QList<int> internals;
    for (const THar_DBSeq *sequence : finalCadencesFor(m_data.sequences, *vocabulary))
        finals.append(sequence->seqNum);
    for (const THar_DBSeq *sequence : internalCadencesFor(m_data.sequences, *vocabulary))
        internals.append(sequence->seqNum);
    THar_Parameters parameters;
    parameters.timeSig = TTimeSigClass::ts44;
    parameters.lengthInBars = true;
    parameters.length = bars;
    parameters.cadences = 1;
    parameters.advanced = advanced;
    parameters.voiceLeading = true;
    // The generator gets an empty list when the row is not advanced.
    const QList<int> advancedChords =
        advanced ? advancedChordsOf(m_data, *vocabulary) : QList<int>();
    // The row fixes the key, so it is made once outside the loop and the seeds vary only the
    // progression.
    const TKey key = TKey::fromSignedAccidentals(
        signature, vocabulary->major ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor);
    for (int seed = 1; seed <= kKeySeeds; ++seed) {
        seedRandom(quint32(seed));
        THar_Generator generator(m_data);
        generator.setParameters(parameters);
        generator.setKey(key);
        generator.setVocab(vocabulary, advancedChords);
        generator.setCadences(internals, finals);
        THar_ProgressLog log;
        const QString seedText = QStringLiteral("seed %1: ").arg(seed);
        QVERIFY2(generator.generate(log), qPrintable(seedText + "no progression"));
        THar_ChordBar chords;
        generator.chords(chords);
        QCOMPARE(generator.progressionStore().barCount(), bars);
        const QString progression = generator.progressionText(THar_LabelOptions(), true);
        // Basses 1 5 1 5 1 5 are still accepted; a seventh chord continuing the swing fails. A
        // repeated bass or a third degree has to come before that.
        QVERIFY2(longestSwing(chords) <= kLongestSwing, qPrintable(seedText + progression));
        const QString problem = FourPartChecker(generator, chords).firstProblem();
        QVERIFY2(problem.isEmpty(), qPrintable(seedText + problem + " in " + progression));
    }
}

void TestHarGeneratorSeed::twoPartSingingSetUp_data()
{
    QTest::addColumn<int>("chordCount");
    for (int chords = 3; chords <= 8; ++chords)
        QTest::addRow("%d sung chords", chords) << chords;
}

void TestHarGeneratorSeed::twoPartSingingSetUp()
{
    QFETCH(int, chordCount);
    // The level's range, one octave, is the bass's and the tenor's; the
    // alto and the soprano stand three and six note names higher.
    TPitchRange low;
    low.bottom.setFromMidi(48, true);
    low.top.setFromMidi(60, true);
    // The range is taken by value, so the caller's stays as it was. Steps go by letter name, not
    // by semitone, so the shift in semitones depends on the notes.
    const auto raised = [](TPitchRange range) {
        for (int step = 0; step < kNoteNamesUp; ++step) {
            range.bottom.stepLetter(TDirectionClass::dirUp);
            range.top.stepLetter(TDirectionClass::dirUp);
        }
        return range;
    };
    const TPitchRange alto = raised(low);
    const TPitchRange soprano = raised(alto);
    THar_Parameters parameters;
    parameters.cadences = 1;
    // Two chords are added to the sung ones, so rows 3 to 8 ask for 5 to 10 chords, and each voice
    // checked below must have that many notes.
    parameters.length = chordCount + 2;
    parameters.timeSig = TTimeSigClass::ts44;
    parameters.voiceLeading = true;
    // The narrow ranges leave the search few voicings: the bass and the
    // tenor share one octave, so after the opening chord the next bass may
    // not rise above the tenor nor the next tenor fall below the bass
    // (overlapping) while the bass stays below the tenor (crossing). Every
    // seed makes its progression all the same, up to ten chords in all.
    QStringList failures;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        seedRandom(quint32(seed));
        THar_Generator generator(m_data);
        generator.setParameters(parameters);
        // The same ranges are set for both values of the flag, so it makes no difference which set
        // applies.
        generator.setVoiceRanges(true, low, low, alto, soprano);
        generator.setVoiceRanges(false, low, low, alto, soprano);
        generator.setKey(TKey::cMajor());
        generator.setVocab(findVocab(m_data.vocabs, kMajorVocab), {});
        // Sequence numbers are given directly here, not gathered from the data: 1 as the internal
        // cadence and 0 as the final one.
        generator.setCadences({1}, {0});
        // The search's summaries name the rule that stopped a failed run.
        THar_ProgressLog log;
        log.enabled = true;
        log.level = 1;
        if (!generator.generate(log)) {
            // Failures are collected instead of ending the test at the first, so one run lists
            // every failing seed with the last two lines of its log.
            failures.append(QStringLiteral("seed %1: ").arg(seed)
                            + log.lines.mid(log.lines.count() - 2).join(' '));
            continue;
        }
        // Only voices 0 and 1, the bass and the tenor, are read; both were given the range 48 to
        // 60.
        for (int voice = 0; voice <= 1; ++voice) {
            QList<TMidiPlayNote> notes;
            generator.voiceNotes(notes, voice);
            QCOMPARE(notes.count(), chordCount + 2);
            for (const TMidiPlayNote &note : notes) {
                // Checked before the pitch is read, since the range test means something only for
                // a pitched note.
                QVERIFY(note.isPitched());
                QVERIFY(note.pitch().midiNumber() >= 48 && note.pitch().midiNumber() <= 60);
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestHarGeneratorSeed::shortAdvancedProgressionsHaveAnAdvancedChord_data()
{
    QTest::addColumn<int>("vocab");
    QTest::newRow("major") << kMajorVocab;
    QTest::newRow("minor") << kMinorVocab;
}

// Two bars of 2/4 leave a chord or two beside the final cadence; an
// advanced progression finds its advanced chord among them every time.
void TestHarGeneratorSeed::shortAdvancedProgressionsHaveAnAdvancedChord()
{
    QFETCH(int, vocab);
    const THar_DBVocab *vocabulary = findVocab(m_data.vocabs, vocab);
    QVERIFY(vocabulary);
    QList<int> finals;
    for (const THar_DBSeq *sequence : finalCadencesFor(m_data.sequences, *vocabulary))
        finals.append(sequence->seqNum);
    const QList<int> advancedChords = advancedChordsOf(m_data, *vocabulary);
    // Voice leading keeps its default here, as the test looks at the choice of chords and not at
    // their pitches.
    THar_Parameters parameters;
    parameters.timeSig = TTimeSigClass::ts24;
    parameters.lengthInBars = true;
    parameters.length = 2;
    parameters.cadences = 1;
    parameters.advanced = true;
    const TKey key = TKey::fromSignedAccidentals(
        0, vocabulary->major ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor);
    for (int seed = 1; seed <= kShortAdvancedSeeds; ++seed) {
        seedRandom(quint32(seed));
        THar_Generator generator(m_data);
        generator.setParameters(parameters);
        generator.setKey(key);
        generator.setVocab(vocabulary, advancedChords);
        // The list of internal cadences is empty: the one cadence asked for is the final one.
        generator.setCadences({}, finals);
        THar_ProgressLog log;
        QVERIFY2(generator.generate(log), qPrintable(QStringLiteral("seed %1").arg(seed)));
        THar_ChordBar chords;
        generator.chords(chords);
        QVERIFY(std::any_of(chords.begin(), chords.end(), [](const THar_ChordSlot *slot) {
            return slot->chord && slot->chord->advanced;
        }));
    }
}

void TestHarGeneratorSeed::augmentedSixthsResolveOutward_data()
{
    QTest::addColumn<int>("vocab");
    QTest::newRow("minor") << kMinorVocab;
    QTest::newRow("major") << kMajorVocab;
}

// With the augmented sixths as the only advanced chords, every progression
// holds one.
void TestHarGeneratorSeed::augmentedSixthsResolveOutward()
{
    QFETCH(int, vocab);
    const THar_DBVocab *vocabulary = findVocab(m_data.vocabs, vocab);
    QVERIFY(vocabulary);
    const int tonality = vocabulary->major ? THar_Tonality::Major : THar_Tonality::Minor;
    QList<int> augmentedSixths;
    for (const THar_DBChord *chord : m_data.chords) {
        if (chord->isAugmentedSixth() && chord->isActiveIn(tonality))
            augmentedSixths.append(chord->chordNum);
    }
    // Without such a chord the test stops here with a clear cause, not at the count at the end.
    QVERIFY(!augmentedSixths.isEmpty());
    QList<int> finals;
    for (const THar_DBSeq *sequence : finalCadencesFor(m_data.sequences, *vocabulary))
        finals.append(sequence->seqNum);
    THar_Parameters parameters;
    parameters.timeSig = TTimeSigClass::ts44;
    parameters.lengthInBars = true;
    parameters.length = 4;
    parameters.cadences = 1;
    parameters.advanced = true;
    parameters.voiceLeading = true;
    // The fourth degree raised by a semitone, the upper note of the augmented sixth.
    const TScaDeg raisedFourth(4, 1);
    int resolved = 0;
    for (int seed = 1; seed <= kAugmentedSixthSeeds; ++seed) {
        seedRandom(quint32(seed));
        THar_Generator generator(m_data);
        generator.setParameters(parameters);
        generator.setKey(TKey::fromSignedAccidentals(
            randomBetween(-5, 5),
            vocabulary->major ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor));
        generator.setVocab(vocabulary, augmentedSixths);
        generator.setCadences({}, finals);
        THar_ProgressLog log;
        // A seed without a progression adds nothing to resolved, but the share at the end is still
        // taken of all the seeds.
        if (!generator.generate(log))
            continue;
        THar_ChordBar chords;
        generator.chords(chords);
        // Looks at neighbouring pairs; the last chord has no follower and is only ever the second
        // of a pair.
        for (int i = 0; i + 1 < chords.count(); ++i) {
            const THar_ChordSlot &sixth = *chords.at(i);
            const THar_ChordSlot &next = *chords.at(i + 1);
            const int nextNum = next.chord->chordNum;
            // A sixth followed by some other chord is neither counted nor judged.
            if (!sixth.chord->isAugmentedSixth()
                || (nextNum != kDominantTriad && nextNum != THar_DBChord::CadentialSixFour))
                continue;
            ++resolved;
            for (int v = 0; v < kVoices; ++v) {
                const QString where = QStringLiteral("seed %1, chord %2, voice %3 in %4")
                                          .arg(seed)
                                          .arg(i + 1)
                                          .arg(v)
                                          .arg(generator.progressionText(THar_LabelOptions(), true));
                // Both notes close in on the dominant from either side. In C minor F sharp rises
                // to G, say 66 to 67, and A flat falls to G, say 56 to 55.
                if (sixth.voice(v).equals(&raisedFourth))
                    QVERIFY2(next.pitch(v) == sixth.pitch(v) + 1, qPrintable(where));
                // Compares degrees, not voice 0, so an upper voice that has the bass note must
                // fall as well.
                if (sixth.voice(v).equals(&sixth.chord->bass))
                    QVERIFY2(next.pitch(v) == sixth.pitch(v) - 1, qPrintable(where));
            }
        }
    }
    // Multiplying out avoids integer division: 24 seeds at 75 percent need 1800, so at least 18
    // resolutions. What is counted is resolutions, and one progression can add more than one.
    QVERIFY(resolved * 100 >= kAugmentedSixthSeeds * kLeastResolvedPercent);
}

// The moc file is included after this because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same translation unit.
KORVEL_TEST_GUILESS_MAIN(TestHarGeneratorSeed)
#include "tst_hargeneratorseed.moc"
