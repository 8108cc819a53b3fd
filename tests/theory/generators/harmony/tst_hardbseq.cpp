/*
 * Checks the records that progressions are built from and the free functions that search lists of
 * them. SequenceWorld makes a small record set in memory; a test adds sequences and vocabularies
 * to it and compares query results as lists of numbers. Voice lines and phrases are built directly
 * in their tests, where text or rhythm is set first and the derived values are read after the
 * parse or derive call. Functions ending in _data supply the rows for the test of the same name.
 */
#include "support/testregistry.h"
#include "theory/generators/harmony/hardbphrase.h"
#include "theory/generators/harmony/hardbseq.h"
#include "theory/generators/harmony/hardbvocab.h"

#include <QTest>

// QTest keeps table cells in QVariant, so a QList<int> column needs the metatype.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Chords 1 to 20 and sequences and vocabularies made of them.
class SequenceWorld
{
public:
    SequenceWorld()
    {
        for (int number = 1; number <= 20; ++number) {
            auto *chord = new THar_DBChord;
            chord->chordNum = number;
            // Chord 5 gets group 1 and chord 4 gets group 5 (4 % 5 + 1). The second entry is 0 for
            // all chords, and the group test relies on it.
            chord->groupNums = {number % 5 + 1, 0};
            chords.append(chord);
        }
    }

    // Keeps chords and groupIndexes the same length; index 0 picks the first entry of a chord's
    // groupNums. The returned sequence is already in the world's list, so a test can still adjust
    // it. Chord numbers should lie in 1 to 20.
    THar_DBSeq *addSequence(int number, int cadence, const QList<int> &chordNums)
    {
        auto *sequence = new THar_DBSeq;
        sequence->seqNum = number;
        sequence->cadence = cadence;
        for (int chordNum : chordNums) {
            sequence->chords.append(findHarChord(chords, chordNum));
            sequence->groupIndexes.append(0);
        }
        sequences.append(sequence);
        return sequence;
    }

    THar_DBVocab *addVocab(int number, const QList<int> &chordNums)
    {
        auto *vocab = new THar_DBVocab;
        vocab->vocabNum = number;
        chordsWithNumbers(chords, chordNums, vocab->chords);
        vocabs.append(vocab);
        return vocab;
    }

    THar_DBChordList chords{true};
    THar_DBSeqList sequences{true};
    THar_DBVocabList vocabs{true};
};

// Keeps the list order, so a comparison checks both which sequences were found and how they are
// ordered.
QList<int> numbersOf(const THar_DBSeqList &sequences)
{
    QList<int> numbers;
    for (const THar_DBSeq *sequence : sequences)
        numbers << sequence->seqNum;
    return numbers;
}

} // namespace

// Sequences with their prescribed lines, vocabularies and phrases, and the
// queries over their lists.
class TestHarDBSeq : public QObject
{
    Q_OBJECT

private slots:
    void voiceLeadingText_data();
    void voiceLeadingText();
    void spans_data();
    void spans();
    void cadenceQueries();
    void fitsAnyVocab_data();
    void fitsAnyVocab();
    void activeIn_data();
    void activeIn();
    void sequencesStartingWithAChordInItsGroup();
    void numberListQueries();
    void phraseRhythms_data();
    void phraseRhythms();
    void phraseQueries();
};

// An underscore leaves a gap, shown as -1, and a sign alters the next degree: "5_+43" reads 5,
// gap, raised 4, 3. A pending sign outlives a gap, a second sign replaces the first, and a sign
// with no degree after it does not fail the parse. A refused text keeps the entries before the bad
// character, so "58" leaves the 5.
void TestHarDBSeq::voiceLeadingText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("entries");
    QTest::newRow("gap and raised degree") << "5_+43" << true << "5 -1 4(1) 3";
    QTest::newRow("sign waits over a gap") << "+_4" << true << "-1 4(1)";
    QTest::newRow("later sign wins, last sign unused") << "+-2-" << true << "2(-1)";
    QTest::newRow("degree out of range") << "58" << false << "5";
    QTest::newRow("separator") << "5,3" << false << "5";
    QTest::newRow("character beyond Latin-1") << QString("5") + QChar(0x4e00) << false << "5";
}

void TestHarDBSeq::voiceLeadingText()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, entries);
    THar_DBSeqVoice voice;
    voice.text = text;
    QCOMPARE(voice.parse(), accepted);
    QStringList texts;
    for (const TScaDeg *degree : voice.degrees) {
        texts << (degree->scaleDegree == THar_DBSeqVoice::Gap ? QStringLiteral("-1")
                                                              : degree->text());
    }
    QCOMPARE(texts.join(' '), entries);
}

// Four entries are laid against three chords with indexes 0 to 2. At position -1 they cover -1 to
// 2: one before, three inside. At position 2 they cover 2 to 5: one inside, three after. At
// position 5 they cover 5 to 8, and after is 6, not 4, because it reaches from the end of the
// sequence to the last entry (5 + 4 - 3).
void TestHarDBSeq::spans_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("inside");
    QTest::addColumn<int>("after");
    QTest::newRow("one before") << -1 << 1 << 3 << 0;
    QTest::newRow("last chord on") << 2 << 0 << 1 << 3;
    QTest::newRow("wholly after") << 5 << 0 << 0 << 6;
}

void TestHarDBSeq::spans()
{
    QFETCH(int, position);
    QFETCH(int, before);
    QFETCH(int, inside);
    QFETCH(int, after);
    THar_DBSeqVoiceList list(true);
    auto *voice = new THar_DBSeqVoice;
    voice->text = QStringLiteral("1234");
    // Parsing and the position come before computeSpan, which derives the three counts for a
    // sequence of three chords.
    QVERIFY(voice->parse());
    voice->position = position;
    voice->computeSpan(3);
    list.append(voice);
    QCOMPARE(voice->before, before);
    QCOMPARE(voice->inside, inside);
    QCOMPARE(voice->after, after);
    const THar_SeqVoiceSpans spans = maxSpans(list);
    QCOMPARE(spans.after, after);
    QCOMPARE(maxSpans(THar_DBSeqVoiceList()).inside, 0);
}

// Sequence 1 has cadence 0 and counts as no cadence; sequence 6 needs chord 4, which vocabulary 10
// lacks. The final query accepts types 1 and 2 here, the internal one 1, 2, 4 and 5, so sequences
// 2 and 4 appear in both lists. Sequence 5 passes the vocabulary check because it has no chords.
void TestHarDBSeq::cadenceQueries()
{
    SequenceWorld world;
    world.addSequence(1, 0, {1, 5});
    world.addSequence(2, 1, {5, 1});
    world.addSequence(3, 4, {5, 6});
    world.addSequence(4, 2, {5, 1});
    world.addSequence(5, 5, {});
    world.addSequence(6, 3, {4, 1});
    const THar_DBVocab *vocab = world.addVocab(10, {1, 5, 6});
    QCOMPARE(numbersOf(finalCadencesFor(world.sequences, *vocab)), QList<int>({2, 4}));
    QCOMPARE(numbersOf(internalCadencesFor(world.sequences, *vocab)), QList<int>({2, 3, 4, 5}));
    QCOMPARE(numbersOf(cadencesFor(world.sequences, *vocab)), QList<int>({2, 3, 4, 5}));
    THar_DBSeqList finals;
    THar_DBSeqList internals;
    splitCadencesFor(world.sequences, *vocab, finals, internals);
    QCOMPARE(numbersOf(finals), QList<int>({2, 4}));
    QCOMPARE(numbersOf(internals), QList<int>({2, 3, 4, 5}));
    THar_DBSeqList distinct;
    // Sequence 4 is left out as a duplicate of the chords of sequence 2, though its cadence type
    // differs. Sequence 6 is in, as no vocabulary limits this query.
    distinctCadences(distinct, world.sequences);
    QCOMPARE(numbersOf(distinct), QList<int>({2, 3, 5, 6}));
    allCadences(distinct, world.sequences);
    QCOMPARE(numbersOf(distinct), QList<int>({2, 3, 4, 5, 6}));
    // A number already in the list is kept and not added twice: the search finds 2 and 4, and 2
    // goes behind the existing 4.
    QList<int> same{4};
    numbersOfSameChords(world.sequences, *world.sequences.at(1), same);
    QCOMPARE(same, QList<int>({4, 2}));
    // The first match counts: sequence 4, itself at index 3, is answered with index 1, where
    // sequence 2 has the same chords.
    QCOMPARE(indexOfSameChords(world.sequences, *world.sequences.at(3)), 1);
    QCOMPARE(numbersOf(sequencesWithCadenceTypes(world.sequences, {3, 4})), QList<int>({3, 6}));
    QVERIFY(world.sequences.at(4)->usesOnlyChordsOf(*vocab));
    QVERIFY(world.sequences.last()->usesOnlyChordsOfOr(*vocab, {4}));
    QVERIFY(!world.sequences.last()->fitsAnyVocab(world.vocabs));
    QVERIFY(world.sequences.last()->fitsAnyVocabOr(world.vocabs, {4}));
    QVERIFY(!world.sequences.first()->fitsAnyVocab(THar_DBVocabList()));
    // The chordless sequence 5 makes the shortest length 0. An empty list also gives 0, so the
    // result does not tell the two cases apart.
    QCOMPARE(shortestSequenceLength(world.sequences), 0);
    QCOMPARE(shortestSequenceLength(THar_DBSeqList()), 0);
}

void TestHarDBSeq::fitsAnyVocab_data()
{
    QTest::addColumn<QList<int>>("chordNums");
    QTest::addColumn<QList<int>>("vocabNums");
    QTest::addColumn<QList<int>>("extra");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<bool>("fitsWithExtra");
    // Vocabularies 10 {1, 5, 6}, 11 {1, 4} and 12 {2, 3}.
    const QList<int> none;
    QTest::newRow("first group") << QList<int>({5, 1}) << QList<int>({10, 11}) << none << true
                                 << true;
    QTest::newRow("second group") << QList<int>({4, 1}) << QList<int>({10, 11}) << none << true
                                  << true;
    // One vocabulary has to cover the whole sequence: 10 lacks chord 4 and 11 lacks chord 5, and
    // their union does not count. In the next row the extra chord 4 completes vocabulary 10.
    QTest::newRow("spread over two groups")
        << QList<int>({5, 4, 1}) << QList<int>({10, 11}) << none << false << false;
    QTest::newRow("extra completes a group")
        << QList<int>({5, 4, 1}) << QList<int>({10, 11}) << QList<int>({4}) << false << true;
    QTest::newRow("extra misses a chord")
        << QList<int>({5, 9, 4}) << QList<int>({10}) << QList<int>({4}) << false << false;
    // Extra chords help only beside a vocabulary: chord 7 as an extra is enough while vocabulary
    // 12 is there, but not in the next row, which has none. The chordless rows follow the same
    // rule.
    QTest::newRow("all chords extra") << QList<int>({7}) << QList<int>({12}) << QList<int>({7})
                                      << false << true;
    QTest::newRow("no groups") << QList<int>({7}) << none << QList<int>({7}) << false << false;
    QTest::newRow("chordless sequence") << none << QList<int>({12}) << none << true << true;
    QTest::newRow("chordless, no groups") << none << none << none << false << false;
}

void TestHarDBSeq::fitsAnyVocab()
{
    QFETCH(QList<int>, chordNums);
    QFETCH(QList<int>, vocabNums);
    QFETCH(QList<int>, extra);
    QFETCH(bool, fits);
    QFETCH(bool, fitsWithExtra);
    SequenceWorld world;
    const THar_DBSeq *sequence = world.addSequence(1, 1, chordNums);
    world.addVocab(10, {1, 5, 6});
    world.addVocab(11, {1, 4});
    world.addVocab(12, {2, 3});
    THar_DBVocabList vocabs;
    vocabsWithNumbers(world.vocabs, vocabNums, vocabs);
    QCOMPARE(sequence->fitsAnyVocab(vocabs), fits);
    QCOMPARE(sequence->fitsAnyVocabOr(vocabs, extra), fitsWithExtra);
}

void TestHarDBSeq::activeIn_data()
{
    QTest::addColumn<bool>("major");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<int>("tonality");
    QTest::addColumn<bool>("active");
    QTest::newRow("major in major") << true << false << 1 << true;
    QTest::newRow("major in minor") << true << false << 2 << false;
    QTest::newRow("minor in minor") << false << true << 2 << true;
    QTest::newRow("minor in major") << false << true << 1 << false;
    QTest::newRow("neither") << false << false << 1 << false;
    // Tonality 1 asks for major and 2 for minor; these other values match neither, even with both
    // flags set.
    for (const int tonality : {0, 3, -1})
        QTest::addRow("both in %d", tonality) << true << true << tonality << false;
}

// Chords, sequences and vocabularies take part in a mode by the same flags.
void TestHarDBSeq::activeIn()
{
    QFETCH(bool, major);
    QFETCH(bool, minor);
    QFETCH(int, tonality);
    QFETCH(bool, active);
    THar_DBChord chord;
    chord.major = major;
    chord.minor = minor;
    THar_DBSeq sequence;
    sequence.major = major;
    sequence.minor = minor;
    THar_DBVocab vocab;
    vocab.major = major;
    vocab.minor = minor;
    QCOMPARE(chord.isActiveIn(tonality), active);
    QCOMPARE(sequence.isActiveIn(tonality), active);
    QCOMPARE(vocab.isActiveIn(tonality), active);
}

// Matches the first chord together with the group it is used in, groupNums at groupIndexes[0].
// Sequence 4 is switched to index 1, so its chord 5 counts as group 0 and drops out of the first
// query. The last argument is a length, with -1 for no limit: 2 keeps sequence 1 and drops the
// three chords of sequence 2.
void TestHarDBSeq::sequencesStartingWithAChordInItsGroup()
{
    SequenceWorld world;
    world.addSequence(1, 0, {5, 1});
    world.addSequence(2, 0, {5, 6, 1});
    world.addSequence(3, 0, {});
    THar_DBSeq *second = world.addSequence(4, 0, {5, 1});
    second->groupIndexes[0] = 1;
    const THar_DBChord *chord = findHarChord(world.chords, 5);
    QCOMPARE(numbersOf(sequencesStartingWith(world.sequences, chord, 1, -1)), QList<int>({1, 2}));
    QCOMPARE(numbersOf(sequencesStartingWith(world.sequences, chord, 1, 2)), QList<int>({1}));
    QCOMPARE(numbersOf(sequencesStartingWith(world.sequences, chord, 0, -1)), QList<int>({4}));
    QCOMPARE(numbersOf(sequencesContaining(world.sequences, 6)), QList<int>({2}));
}

void TestHarDBSeq::numberListQueries()
{
    SequenceWorld world;
    world.addSequence(1, 1, {5, 3, 1});
    world.addSequence(2, 1, {3, 1});
    world.addSequence(3, 0, {});
    const THar_DBVocab *vocab = world.addVocab(7, {1, 3});
    // An empty number list gives false in allContainChord but true in anyUsableWith. Number 99
    // belongs to no sequence: the first query skips it, and the second does not take it as usable.
    QVERIFY(!allContainChord(world.sequences, {}, 3));
    QVERIFY(allContainChord(world.sequences, {1, 2, 99}, 3));
    QVERIFY(!allContainChord(world.sequences, {1, 3}, 3));
    QVERIFY(anyContainsChord(world.sequences, {2, 3}, 1));
    QVERIFY(!anyContainsChord(world.sequences, {2}, 5));
    QVERIFY(anyUsableWith(world.sequences, {}, *vocab));
    QVERIFY(anyUsableWith(world.sequences, {1, 2}, *vocab));
    QVERIFY(!anyUsableWith(world.sequences, {1, 99}, *vocab));
    QVERIFY(anyUsableWith(world.sequences, {3}, *vocab));
    THar_DBSeqList chosen;
    // Results follow the order of the source list, so asking for 3 and 1 gives 1 and 3.
    sequencesWithNumbers(world.sequences, {3, 1}, chosen);
    QCOMPARE(numbersOf(chosen), QList<int>({1, 3}));
    QCOMPARE(findSequence(world.sequences, 9), nullptr);
    THar_DBVocabList vocabs;
    vocabsWithNumbers(world.vocabs, {7}, vocabs);
    QCOMPARE(vocabs.size(), 1);
    QCOMPARE(vocabContainingChord(world.vocabs, 3), vocab);
    QCOMPARE(vocabContainingChord(world.vocabs, 5), nullptr);
}

// A filled bar counts 1, and notes outside the outer bar lines count half a bar: "C|MM|M" gives
// 0.5 + 1 + 0.5 = 2. Without a bar line bars is 0, though the chords are counted. The empty bar of
// a doubled line adds nothing. Q notes are not counted as chords, yet they still make an open
// start worth half a bar.
void TestHarDBSeq::phraseRhythms_data()
{
    QTest::addColumn<QString>("rhythm");
    QTest::addColumn<double>("bars");
    QTest::addColumn<int>("chords");
    QTest::addColumn<bool>("openStart");
    QTest::addColumn<bool>("openEnd");
    QTest::newRow("closed") << "|MM|W|" << 2.0 << 3 << false << false;
    QTest::newRow("open start") << "C|MM|W|" << 2.5 << 4 << true << false;
    QTest::newRow("open both") << "C|MM|M" << 2.0 << 4 << true << true;
    QTest::newRow("doubled bar line") << "||W|" << 1.0 << 1 << false << false;
    QTest::newRow("no bar line") << "MM" << 0.0 << 2 << true << true;
    QTest::newRow("empty") << "" << 0.0 << 0 << true << true;
    QTest::newRow("other note values") << "QQ|W|" << 1.5 << 1 << true << false;
}

void TestHarDBSeq::phraseRhythms()
{
    QFETCH(QString, rhythm);
    QFETCH(double, bars);
    QFETCH(int, chords);
    QFETCH(bool, openStart);
    QFETCH(bool, openEnd);
    THar_DBPhrase phrase;
    phrase.rhythm = rhythm;
    phrase.deriveFromRhythm();
    QCOMPARE(phrase.bars, bars);
    QCOMPARE(phrase.chordCount, chords);
    QCOMPARE(phrase.openStart, openStart);
    QCOMPARE(phrase.openEnd, openEnd);
    // A standalone phrase has closed ends even when its rhythm has notes outside the bar lines, so
    // deriving again must clear both flags.
    phrase.standalone = true;
    phrase.deriveFromRhythm();
    QVERIFY(!phrase.openStart && !phrase.openEnd);
}

void TestHarDBSeq::phraseQueries()
{
    THar_DBPhraseList phrases(true);
    const auto add = [&phrases](int number, bool standalone, bool start, bool onlyAural) {
        auto *phrase = new THar_DBPhrase;
        phrase->phraseNum = number;
        phrase->timeSig = TTimeSigClass::ts44;
        phrase->standalone = standalone;
        phrase->startExercise = start;
        phrase->startExerciseOnlyAural = onlyAural;
        phrase->bars = number;
        phrases.append(phrase);
    };
    add(1, false, true, false);
    add(2, false, false, true);
    add(3, true, true, true);
    add(4, false, false, false);
    const auto numbers = [](const THar_DBPhraseList &list) {
        QList<int> result;
        for (const THar_DBPhrase *phrase : list)
            result << phrase->phraseNum;
        return result;
    };
    QCOMPARE(numbers(startingPhrasesFor(phrases, TTimeSigClass::ts44, false)), QList<int>({1}));
    QCOMPARE(numbers(internalPhrasesFor(phrases, TTimeSigClass::ts44, false, false)),
             QList<int>({1, 2, 4}));
    // The last argument set to true drops phrase 2, the one flagged for aural starts only. The
    // standalone phrase 3 is in neither internal list.
    QCOMPARE(numbers(internalPhrasesFor(phrases, TTimeSigClass::ts44, false, true)),
             QList<int>({1, 4}));
    QCOMPARE(numbers(standalonePhrasesFor(phrases, TTimeSigClass::ts44, false)), QList<int>({3}));
    QVERIFY(standalonePhrasesFor(phrases, TTimeSigClass::ts34, false).isEmpty());
    QVERIFY(startingPhrasesFor(phrases, TTimeSigClass::ts44, true).isEmpty());
    // startExerciseOnlyAural does not rule a phrase out here: phrase 2 stays, while phrases 1 and
    // 3, which have startExercise set, are gone.
    QCOMPARE(numbers(phrasesMatching(phrases, TTimeSigClass::ts44, false, false, false, false,
                                     false, false)),
             QList<int>({2, 4}));
    QCOMPARE(totalBars(phrases), 10.0);
}

// The Q_OBJECT class is declared in a source file, so its moc output has to be included after it.
KORVEL_TEST_GUILESS_MAIN(TestHarDBSeq)
#include "tst_hardbseq.moc"
