#include "core/base/taskresult.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/generators/harmony/harmonydataloader.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

namespace {

constexpr int kMajor = 1;
constexpr int kMinor = 2;
// A chord of this group keeps the leading note of a dominant before it.
constexpr int kDominantGroup = 2;
constexpr int kPairOfChords = 2;
const QList<QVector<bool>> kGroupSets{
    {true, true, false, false, false},  {true, false, true, false, false},
    {true, true, true, false, false},   {true, true, false, true, false},
    {true, true, true, true, false},    {true, true, true, true, true}};

// Lengths of the chord-progression level editor: by time signature, the
// bars (basic and advanced together) and the chords.
struct EditorLengths
{
    int timeSigNum;
    TTimeSigClass::Type timeSig;
    int maxBars;
};
const QList<EditorLengths> kEditorLengths{
    {6, TTimeSigClass::ts24, 16}, {7, TTimeSigClass::ts34, 8}, {8, TTimeSigClass::ts44, 16}};
constexpr int kShortestBars = 1;
constexpr int kLongBars = 3;
constexpr int kFewestChords = 3;
constexpr int kMostShortChords = 10;
constexpr int kFewestLongChords = 16;
constexpr int kMostChords = 32;

// The degree a third above, 6 going round to 1.
int thirdAbove(int degree)
{
    return (degree + 1) % 7 + 1;
}

bool endsWithCadence(const THar_DBPhrase *phrase, bool aural)
{
    return phrase->endExercise || (aural ? phrase->endPhraseAural : phrase->endPhrase);
}

// Whether a run of a starting phrase and inner phrases can fill the length
// with exactly the wanted cadences, under the framework's rules: the
// starting phrase leaves room and begins at a bar line, every inner phrase
// meets its neighbour alike and leaves room or ends the exercise exactly.
class FrameworkSearch
{
public:
    FrameworkSearch(const THar_DBPhraseList &starting, const THar_DBPhraseList &inner,
                    bool byBars, bool aural)
        : m_starting(starting), m_inner(inner), m_byBars(byBars), m_aural(aural)
    {}

    bool canFill(int length, int cadences) const
    {
        const int room = m_byBars ? 2 : 3;
        for (const THar_DBPhrase *start : m_starting) {
            if (length - size(start) >= room && !start->openStart
                && fill(start->openEnd, size(start), cadenceOf(start), length, cadences, room)) {
                return true;
            }
        }
        return false;
    }

private:
    double size(const THar_DBPhrase *phrase) const
    {
        return m_byBars ? phrase->bars : phrase->chordCount;
    }
    int cadenceOf(const THar_DBPhrase *phrase) const
    {
        return endsWithCadence(phrase, m_aural) ? 1 : 0;
    }
    // Ways that failed are remembered by where they stand, so the search
    // stays small for long progressions.
    bool fill(bool openEnd, double placed, int cadences, int length, int wanted, int room) const
    {
        if (cadences > wanted)
            return false;
        const auto state = std::make_tuple(openEnd, placed, cadences, length, wanted);
        if (m_failed.count(state))
            return false;
        for (const THar_DBPhrase *next : m_inner) {
            if (openEnd != next->openStart)
                continue;
            const double sum = placed + size(next);
            const int count = cadences + cadenceOf(next);
            if (sum == length && next->endExercise && count == wanted)
                return true;
            if (length - sum >= room && fill(next->openEnd, sum, count, length, wanted, room))
                return true;
        }
        m_failed.insert(state);
        return false;
    }

    const THar_DBPhraseList &m_starting;
    const THar_DBPhraseList &m_inner;
    bool m_byBars;
    bool m_aural;
    mutable std::set<std::tuple<bool, double, int, int, int>> m_failed;
};

// The largest percentage, over the sets of active groups, with which the
// group follows a chord chosen under the row's group.
int mostPercentOf(const THar_DBChordGroupPerc &row, int group)
{
    switch (group) {
    case 1:
        return std::max({row.g_1_12, row.g_1_13, row.g_1_123, row.g_1_124, row.g_1_1234,
                         row.g_1_12345});
    case 2:
        return std::max({row.g_2_12, row.g_2_123, row.g_2_124, row.g_2_1234, row.g_2_12345});
    case 3:
        return std::max({row.g_3_13, row.g_3_123, row.g_3_1234, row.g_3_12345});
    case 4:
        return std::max({row.g_4_124, row.g_4_1234, row.g_4_12345});
    default:
        return row.g_5_12345;
    }
}

// Whether every valid construction of the chord satisfies the test.
bool everyConstruction(const THar_DBChord &chord,
                       const std::function<bool(const THar_DBChordCons &)> &test)
{
    bool any = false;
    for (const THar_DBChordCons *construction : chord.constructions) {
        if (!construction->valid)
            continue;
        any = true;
        if (!test(*construction))
            return false;
    }
    return any;
}

} // namespace

// The built-in four-part harmony data of the seed database: it loads and
// passes its own checks, and it is musically what the generator needs.
class TestHarmonySeed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsWithoutMessages();
    void constructionsHoldTheirChord_data();
    void constructionsHoldTheirChord();
    void vocabulariesHaveCadencesAndGroups_data();
    void vocabulariesHaveCadencesAndGroups();
    void singingDrillVocabularyFitsItsCadences();
    void leadingNoteAboveTheBassCanMoveOn();
    void noSuccessionWithACertainFalseRelation();
    void cadentialSixFourCadences();
    void prescribedLeadingNotesResolveInCadences();
    void cadencesOfEveryTypeInBothModes_data();
    void cadencesOfEveryTypeInBothModes();
    void shortPhrasesForEveryEditorLength_data();
    void shortPhrasesForEveryEditorLength();
    void longPhrasesForEveryEditorLength_data();
    void longPhrasesForEveryEditorLength();
    void distinctCadencesKeepTheFirstOfEachSuccession();
    void vocabsWithNumbersKeepTheDataOrder();

private:
    SeedDatabase m_seed;
    THarData m_data;
    QStringList m_messages;
};

void TestHarmonySeed::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed.database()), qPrintable(result.fullText()));
    loadHarmonyData(m_data, m_seed.database(), m_messages);
}

void TestHarmonySeed::loadsWithoutMessages()
{
    QCOMPARE(m_messages, QStringList());
    const QStringList tables{
        "C_CHOPRO_CHORD", "C_CHOPRO_CHORD_APPLIED", "C_CHOPRO_CHORD_CONS",
        "C_CHOPRO_CHORD_CONS_PURE", "C_CHOPRO_CHORD_EQUIV", "C_CHOPRO_CHORD_GROUP_PERC",
        "C_CHOPRO_NO_PAIR_MAJ", "C_CHOPRO_NO_PAIR_MIN", "C_CHOPRO_NO_REPEAT_WS",
        "C_CHOPRO_PHRASE", "C_CHOPRO_PHRASE_STANDALONE", "C_CHOPRO_SEQ", "C_CHOPRO_SEQ_L",
        "C_CHOPRO_SEQ_VOICE", "C_CHOPRO_VOCAB", "C_CHOPRO_VOCAB_CHORD"};
    int rows = 0;
    for (const QString &table : tables) {
        const QStringList count =
            queryColumn(m_seed.database(), QStringLiteral("select count(*) from ") + table);
        QVERIFY2(count.value(0).toInt() > 0, qPrintable(table));
        rows += count.value(0).toInt();
    }
    rows += queryColumn(m_seed.database(),
                        QStringLiteral("select count(*) from C_CHOPRO_NO_REPEAT_WS"))
                .value(0)
                .toInt();
    QCOMPARE(m_data.recordCount, rows);
}

void TestHarmonySeed::constructionsHoldTheirChord_data()
{
    QTest::addColumn<int>("chordNum");
    for (const THar_DBChord *chord : m_data.chords)
        QTest::addRow("chord %d", chord->chordNum) << chord->chordNum;
}

void TestHarmonySeed::constructionsHoldTheirChord()
{
    QFETCH(int, chordNum);
    const THar_DBChord *chord = m_data.findChord(chordNum);
    const TScaDeg leadingNote(7, 0);
    const THar_DBChordCons *pure = chord->pureConstruction.get();
    QCOMPARE(pure->voicingNum, 0);
    // The close root-position chord: the root, then a third above each note.
    // An augmented sixth stands on the bass that makes the interval instead.
    const bool augmentedSixth = chord->isAugmentedSixth();
    QVERIFY(pure->notes.first()->equals(augmentedSixth ? &chord->bass : &chord->root));
    for (int i = 1; i < pure->noteCount() && !augmentedSixth; ++i) {
        QCOMPARE(pure->notes.at(i)->scaleDegree,
                 thirdAbove(pure->notes.at(i - 1)->scaleDegree));
    }
    for (const THar_DBChordCons *construction : chord->constructions) {
        const QString where = QStringLiteral("construction %1: %2")
                                  .arg(construction->voicingNum)
                                  .arg(construction->text());
        QCOMPARE(construction->noteCount(), THar_DBChordCons::NoteCount);
        QVERIFY2(construction->indexOf(chord->bass) >= 0, qPrintable(where));
        for (const TScaDeg *note : construction->notes) {
            QVERIFY2(chord->pureConstruction->indexOf(*note) >= 0, qPrintable(where));
            if (construction->countOf(*note) > 1) {
                QVERIFY2(!note->equals(&leadingNote), qPrintable(where));
                QVERIFY2(note->accidental <= 0, qPrintable(where));
                QVERIFY2(!chord->seventh || !note->equals(&chord->seventhDegree),
                         qPrintable(where));
            }
        }
    }
    if (chord->seventh) {
        QVERIFY(chord->seventhDegree.scaleDegree > 0);
        QVERIFY(!chord->constructions.isEmpty());
        QVERIFY(chord->constructions.first()->indexOf(chord->seventhDegree) >= 0);
    }
    if (chord->useInProgression())
        QVERIFY(countRanked(chord->constructions, 1, true) > 0);
    // The generator opens with the tonic, whose first construction doubles the bass.
    if (chordNum == 1) {
        QVERIFY(std::any_of(chord->constructions.begin(), chord->constructions.end(),
                            [chord](const THar_DBChordCons *construction) {
                                return construction->ranking == 1
                                       && construction->countOf(chord->bass) == 2;
                            }));
    }
}

void TestHarmonySeed::vocabulariesHaveCadencesAndGroups_data()
{
    QTest::addColumn<int>("vocabNum");
    for (const THar_DBVocab *vocab : m_data.vocabs)
        QTest::addRow("vocab %d", vocab->vocabNum) << vocab->vocabNum;
}

void TestHarmonySeed::vocabulariesHaveCadencesAndGroups()
{
    QFETCH(int, vocabNum);
    const THar_DBVocab *vocab = findVocab(m_data.vocabs, vocabNum);
    QList<int> finals;
    for (const THar_DBSeq *sequence : finalCadencesFor(m_data.sequences, *vocab))
        finals.append(sequence->seqNum);
    QVERIFY(!finals.isEmpty());
    QVERIFY(m_data.vocabsHaveCadences({vocabNum}, {}, finals));
    QVERIFY(!internalCadencesFor(m_data.sequences, *vocab).isEmpty());
    QVERIFY2(kGroupSets.contains(activeChordGroups(vocab->chords)),
             qPrintable(vocab->label(THar_LabelOptions(), vocab->major ? kMajor : kMinor)));

    // The advanced chords a level may add keep the groups one of the sets.
    THar_DBChordList withAdvanced(vocab->chords);
    for (THar_DBChord *chord : m_data.chords) {
        if (chord->advanced && chord->isActiveIn(vocab->major ? kMajor : kMinor))
            withAdvanced.append(chord);
    }
    QVERIFY(kGroupSets.contains(activeChordGroups(withAdvanced)));
    // The generator opens with one of these.
    QVERIFY(vocab->containsChord(1) || vocab->containsChord(2) || vocab->containsChord(13)
            || vocab->containsChord(14));
    // Two chords cannot keep from coming back in turn (A B A B) without a
    // chord repeated into a stronger beat, so such a vocabulary allows it.
    if (vocab->chords.count() == kPairOfChords)
        QVERIFY(vocab->allowRepeatPairs);
}

void TestHarmonySeed::singingDrillVocabularyFitsItsCadences()
{
    const THar_DBVocab *vocab = findVocab(m_data.vocabs, 10038);
    QVERIFY(vocab);
    QVERIFY(vocab->major);
    QVERIFY(findVocab(m_data.vocabs, 20038) && findVocab(m_data.vocabs, 20038)->minor);
    const THar_DBSeq *final = findSequence(m_data.sequences, 0);
    const THar_DBSeq *internal = findSequence(m_data.sequences, 1);
    QVERIFY(final && internal);
    QVERIFY(final->cadence >= 1 && final->cadence <= 3);
    QVERIFY(internal->cadence >= 1 && internal->cadence <= 5);
    QVERIFY(final->major && internal->major);
    QVERIFY(final->startBeatStrong && final->startBeatWeak);
    QVERIFY(final->usesOnlyChordsOf(*vocab));
    QVERIFY(internal->usesOnlyChordsOf(*vocab));
    QVERIFY(m_data.vocabsHaveCadences({10038}, {1}, {0}));
    QVERIFY(!m_data.vocabsHaveCadences({10038}, {1}, {}));
    QVERIFY(!m_data.vocabsHaveCadences({}, {1}, {0}));
}

// A chord that always holds the leading note above the bass hands it to the
// tonic in the same voice when the next chord, outside the dominant group,
// holds the leading note too (the voice allocation); such a next chord
// holding the leading note but no tonic can then never be voiced, so the
// seed's percentages or forbidden pairs must keep the chord filling from
// drawing it. A dominant after a dominant keeps the leading note.
void TestHarmonySeed::leadingNoteAboveTheBassCanMoveOn()
{
    const TScaDeg leadingNote(7, 0);
    const TScaDeg tonic(1, 0);
    for (const THar_DBChord *chord : m_data.chords) {
        const bool leadingNoteAbove = !chord->bass.equals(&leadingNote)
            && everyConstruction(*chord, [&](const THar_DBChordCons &construction) {
                   return construction.indexOf(leadingNote) >= 0;
               });
        if (!leadingNoteAbove)
            continue;
        for (const THar_DBChordGroupPerc *row : chord->groupPercs) {
            for (const THar_DBChord *next : m_data.chords) {
                const int group = next->groupNums.value(0);
                if (group < 1 || group > 5 || mostPercentOf(*row, group) == 0)
                    continue;
                const bool stuck = group != kDominantGroup
                    && everyConstruction(*next, [&](const THar_DBChordCons &construction) {
                    return construction.indexOf(leadingNote) >= 0
                           && construction.indexOf(tonic) < 0;
                });
                for (int tonality : {kMajor, kMinor}) {
                    if (!stuck || !chord->isActiveIn(tonality) || !next->isActiveIn(tonality))
                        continue;
                    QVERIFY2(!chord->pairAllowed(next, tonality),
                             qPrintable(QStringLiteral("chord %1 (group %2) before chord %3 in "
                                                       "tonality %4")
                                            .arg(chord->chordNum)
                                            .arg(row->groupNum)
                                            .arg(next->chordNum)
                                            .arg(tonality)));
                }
            }
        }
    }
}

// Whether every valid construction of the chord holds the plain degree in
// an upper voice: the chord's bass is some other degree.
bool holdsAboveTheBass(const THar_DBChord &chord, const TScaDeg &degree)
{
    return !chord.bass.equals(&degree)
        && everyConstruction(chord, [&](const THar_DBChordCons &construction) {
               return construction.indexOf(degree) >= 0;
           });
}

// An altered degree in one chord's bass while the other chord always holds
// its plain form above the bass is a false relation (rule 19) that no
// voicing avoids; such successions the chord filling may not draw.
void TestHarmonySeed::noSuccessionWithACertainFalseRelation()
{
    for (const THar_DBChord *chord : m_data.chords) {
        for (const THar_DBChordGroupPerc *row : chord->groupPercs) {
            for (const THar_DBChord *next : m_data.chords) {
                const int group = next->groupNums.value(0);
                if (group < 1 || group > 5 || mostPercentOf(*row, group) == 0)
                    continue;
                const TScaDeg plainNextBass(next->bass.scaleDegree, 0);
                const TScaDeg plainBass(chord->bass.scaleDegree, 0);
                const bool certain =
                    (next->bass.accidental != 0 && holdsAboveTheBass(*chord, plainNextBass))
                    || (chord->bass.accidental != 0 && holdsAboveTheBass(*next, plainBass));
                for (int tonality : {kMajor, kMinor}) {
                    if (!certain || !chord->isActiveIn(tonality) || !next->isActiveIn(tonality))
                        continue;
                    QVERIFY2(!chord->pairAllowed(next, tonality),
                             qPrintable(QStringLiteral("chord %1 before chord %2 in tonality %3")
                                            .arg(chord->chordNum)
                                            .arg(next->chordNum)
                                            .arg(tonality)));
                }
            }
        }
    }
}

void TestHarmonySeed::cadentialSixFourCadences()
{
    QList<int> withSixFour;
    for (const THar_DBSeq *sequence : sequencesContaining(m_data.sequences, 3)) {
        if (sequence->cadence != 0)
            withSixFour << sequence->seqNum;
    }
    QVERIFY(!withSixFour.isEmpty());
    QVERIFY(m_data.internalCadencesAllUseChord(withSixFour));
    QVERIFY(!m_data.internalCadencesAllUseChord(withSixFour + QList<int>{0}));
    QVERIFY(!m_data.internalCadencesAllUseChord({}));
}

// A line that prescribes the leading note is exempt from the rule that
// resolves it, so the line itself must take it to the tonic wherever the
// cadence goes on to another chord.
void TestHarmonySeed::prescribedLeadingNotesResolveInCadences()
{
    const TScaDeg leadingNote(7, 0);
    const TScaDeg tonic(1, 0);
    int prescribed = 0;
    for (const THar_DBSeq *sequence : m_data.sequences) {
        if (sequence->cadence == 0)
            continue;
        for (const THar_DBSeqVoice *line : sequence->voiceLeading) {
            for (int k = 0; k < line->degrees.count(); ++k) {
                const int position = line->position + k;
                if (!line->degrees.at(k)->equals(&leadingNote) || position < 0
                    || position >= sequence->chords.count() - 1)
                    continue;
                ++prescribed;
                QVERIFY2(k + 1 < line->degrees.count() && line->degrees.at(k + 1)->equals(&tonic),
                         qPrintable(QStringLiteral("sequence %1, line %2")
                                        .arg(sequence->seqNum)
                                        .arg(line->text)));
            }
        }
    }
    QVERIFY(prescribed > 0);
}

void TestHarmonySeed::cadencesOfEveryTypeInBothModes_data()
{
    QTest::addColumn<int>("cadence");
    QTest::addColumn<int>("tonality");
    for (int cadence = 1; cadence <= 5; ++cadence) {
        QTest::addRow("type %d major", cadence) << cadence << kMajor;
        QTest::addRow("type %d minor", cadence) << cadence << kMinor;
    }
}

void TestHarmonySeed::cadencesOfEveryTypeInBothModes()
{
    QFETCH(int, cadence);
    QFETCH(int, tonality);
    const THar_DBSeqList found = sequencesWithCadenceTypes(m_data.sequences, {cadence});
    QVERIFY(std::any_of(found.begin(), found.end(), [tonality](const THar_DBSeq *sequence) {
        return sequence->isActiveIn(tonality)
               && std::all_of(sequence->chords.begin(), sequence->chords.end(),
                              [tonality](const THar_DBChord *chord) {
                                  return chord->isActiveIn(tonality);
                              });
    }));
}

void TestHarmonySeed::shortPhrasesForEveryEditorLength_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<bool>("byBars");
    QTest::addColumn<int>("length");
    for (const EditorLengths &lengths : kEditorLengths) {
        for (int bars = kShortestBars; bars < kLongBars; ++bars) {
            QTest::addRow("%d: %d bars", lengths.timeSigNum, bars)
                << int(lengths.timeSig) << true << bars;
        }
        for (int chords = kFewestChords; chords <= kMostShortChords; ++chords) {
            QTest::addRow("%d: %d chords", lengths.timeSigNum, chords)
                << int(lengths.timeSig) << false << chords;
        }
    }
}

void TestHarmonySeed::shortPhrasesForEveryEditorLength()
{
    QFETCH(int, timeSig);
    QFETCH(bool, byBars);
    QFETCH(int, length);
    const THar_DBPhraseList standalone = standalonePhrasesFor(m_data.phrases, timeSig, false);
    QVERIFY(std::any_of(standalone.begin(), standalone.end(), [&](const THar_DBPhrase *phrase) {
        return byBars ? phrase->bars == length : phrase->chordCount == length;
    }));
}

void TestHarmonySeed::longPhrasesForEveryEditorLength_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<bool>("byBars");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("cadences");
    QTest::addColumn<bool>("aural");
    for (const EditorLengths &lengths : kEditorLengths) {
        for (bool aural : {false, true}) {
            for (int bars = kLongBars; bars <= lengths.maxBars; ++bars) {
                for (int cadences = 1; cadences <= maxCadencesForLength(bars, true); ++cadences) {
                    QTest::addRow("%d: %d bars, %d cadences, aural %d", lengths.timeSigNum, bars,
                                  cadences, int(aural))
                        << int(lengths.timeSig) << true << bars << cadences << aural;
                }
            }
            for (int chords = kFewestLongChords; chords <= kMostChords; ++chords) {
                QTest::addRow("%d: %d chords, aural %d", lengths.timeSigNum, chords, int(aural))
                    << int(lengths.timeSig) << false << chords << 1 << aural;
            }
        }
    }
}

void TestHarmonySeed::longPhrasesForEveryEditorLength()
{
    QFETCH(int, timeSig);
    QFETCH(bool, byBars);
    QFETCH(int, length);
    QFETCH(int, cadences);
    QFETCH(bool, aural);
    const THar_DBPhraseList starting = startingPhrasesFor(m_data.phrases, timeSig, false);
    const THar_DBPhraseList inner = internalPhrasesFor(m_data.phrases, timeSig, false, aural);
    QVERIFY(FrameworkSearch(starting, inner, byBars, aural).canFill(length, cadences));
}

// The cadence chooser lists each chord succession once, under its first
// cadence, and files every other cadence of it by number under that one.
// The seed repeats no succession, so one seed cadence comes again, as
// another type, among the later sequences.
void TestHarmonySeed::distinctCadencesKeepTheFirstOfEachSuccession()
{
    THar_DBSeqList sequences(m_data.sequences);
    THar_DBSeqList seedCadences;
    allCadences(seedCadences, sequences);
    QVERIFY(seedCadences.size() > 2);
    THar_DBSeq *original = seedCadences.at(1);
    THar_DBSeq repeat;
    repeat.seqNum = 99999;
    repeat.cadence = original->cadence == 4 ? 5 : 4;
    repeat.chords = original->chords;
    sequences.insert(sequences.indexOf(seedCadences.last()), &repeat);

    THar_DBSeqList cadences;
    allCadences(cadences, sequences);
    QCOMPARE(cadences.size(), seedCadences.size() + 1);
    THar_DBSeqList distinct;
    distinctCadences(distinct, sequences);
    QCOMPARE(distinct.size(), seedCadences.size());
    QVERIFY(distinct.contains(original));
    QVERIFY(!distinct.contains(&repeat));

    std::set<QList<int>> successions;
    int previous = -1;
    for (THar_DBSeq *sequence : distinct) {
        QVERIFY(sequence->cadence != 0);
        QVERIFY2(successions.insert(chordNumbers(sequence->chords)).second,
                 qPrintable(QString::number(sequence->seqNum)));
        const int at = sequences.indexOf(sequence);
        QVERIFY(at > previous);
        previous = at;
    }

    QList<int> filed;
    for (const THar_DBSeq *sequence : distinct) {
        QList<int> numbers{sequence->seqNum};
        numbersOfSameChords(sequences, *sequence, numbers);
        QCOMPARE(std::set<int>(numbers.begin(), numbers.end()).size(),
                 static_cast<size_t>(numbers.size()));
        QCOMPARE(numbers.contains(repeat.seqNum), sequence == original);
        for (const int number : numbers) {
            const THar_DBSeq *same = findSequence(sequences, number);
            QVERIFY(same->sameChords(*sequence));
            if (same->cadence != 0)
                filed.append(number);
        }
    }
    int all = 0;
    for (THar_DBSeq *sequence : sequences) {
        if (sequence->cadence == 0)
            continue;
        QCOMPARE(cadences.at(all++), sequence);
        // Its first cadence stands at or before it.
        THar_DBSeq *first = distinct.at(indexOfSameChords(distinct, *sequence));
        QVERIFY(sequences.indexOf(first) <= sequences.indexOf(sequence));
        QCOMPARE(filed.count(sequence->seqNum), 1);
    }
    QCOMPARE(all, cadences.size());
}

void TestHarmonySeed::vocabsWithNumbersKeepTheDataOrder()
{
    QList<int> numbers{999};
    for (const THar_DBVocab *vocab : m_data.vocabs)
        numbers.prepend(vocab->vocabNum);
    THar_DBVocabList chosen(true);
    vocabsWithNumbers(m_data.vocabs, numbers, chosen);
    QVERIFY(!chosen.owns());
    QCOMPARE(chosen.size(), m_data.vocabs.size());
    for (int i = 0; i < chosen.size(); ++i)
        QCOMPARE(chosen.at(i), m_data.vocabs.at(i));
    vocabsWithNumbers(m_data.vocabs, {m_data.vocabs.last()->vocabNum, -1}, chosen);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first(), m_data.vocabs.last());
}

KORVEL_TEST_GUILESS_MAIN(TestHarmonySeed)
#include "tst_harmonyseed.moc"
