/*
 * Tests chord sequences against vocabularies, checks their data, and selects them by cadence,
 * opening chord or number. The vocabulary tests all end in usesOnlyChordsOfOr, which most cadence
 * selectors combine with a range of cadence numbers, 0 meaning no cadence. Selected lists point at
 * the source's own sequences in source order. Functions with an output sequence list clear it
 * first, while numbersOfSameChords adds to what is there. Only check changes a sequence, by
 * storing its voice spans.
 */
#include "theory/generators/harmony/hardbseq.h"

#include "theory/generators/harmony/harchordlabels.h"
#include "theory/generators/harmony/hardbvocab.h"
#include "theory/generators/harmony/hartonality.h"

#include <algorithm>

namespace {

// Types 1 to 3 are final and 1 to 5 internal, so a final cadence also passes as internal, while 4
// and 5 are internal only. Other non-zero types pass just the tests that ask for any cadence.
constexpr int kHarFirstFinalType = 1;
constexpr int kHarLastFinalType = 3;
constexpr int kHarLastInternalType = 5;

bool isHarFinalCadence(int cadence)
{
    return cadence >= kHarFirstFinalType && cadence <= kHarLastFinalType;
}

bool isHarInternalCadence(int cadence)
{
    return cadence >= kHarFirstFinalType && cadence <= kHarLastInternalType;
}

template <class Accept>
THar_DBSeqList sequencesWhere(const THar_DBSeqList &sequences, Accept accept)
{
    THar_DBSeqList result;
    for (THar_DBSeq *sequence : sequences) {
        if (accept(*sequence))
            result.append(sequence);
    }
    return result;
}

QString harDegreesText(const QList<TScaDeg *> &degrees)
{
    QStringList texts;
    for (const TScaDeg *degree : degrees)
        texts.append(degree->text());
    return texts.join(QLatin1Char(' '));
}

} // namespace

// A tonality that is neither major nor minor gives false.
bool THar_DBSeq::isActiveIn(int tonality) const
{
    if (tonality == THar_Tonality::Major)
        return major;
    if (tonality == THar_Tonality::Minor)
        return minor;
    return false;
}

QString THar_DBSeq::label(const THar_LabelOptions &options, int tonality) const
{
    return chordListLabel(chords, options, tonality);
}

bool THar_DBSeq::usesOnlyChordsOf(const THar_DBVocab &vocab) const
{
    return usesOnlyChordsOfOr(vocab, QList<int>());
}

// A chord passes when the vocabulary has it or extra lists its number. A sequence without chords
// passes too, because all_of is true for an empty range.
bool THar_DBSeq::usesOnlyChordsOfOr(const THar_DBVocab &vocab, const QList<int> &extra) const
{
    return std::all_of(chords.begin(), chords.end(), [&](const THar_DBChord *chord) {
        return vocab.containsChord(chord->chordNum) || extra.contains(chord->chordNum);
    });
}

bool THar_DBSeq::fitsAnyVocab(const THar_DBVocabList &vocabs) const
{
    return fitsAnyVocabOr(vocabs, QList<int>());
}

// A single vocabulary, helped by extra, must cover the whole sequence; chords spread over two
// vocabularies do not fit. An empty vocabulary list gives false.
bool THar_DBSeq::fitsAnyVocabOr(const THar_DBVocabList &vocabs, const QList<int> &extra) const
{
    return std::any_of(vocabs.begin(), vocabs.end(), [&](const THar_DBVocab *vocab) {
        return usesOnlyChordsOfOr(*vocab, extra);
    });
}

// Only chord numbers are compared, so two sequences can match with different cadence types or
// voice leading.
bool THar_DBSeq::sameChords(const THar_DBSeq &other) const
{
    return chordNumbers(chords) == chordNumbers(other.chords);
}

void THar_DBSeq::check(QStringList &messages)
{
    // The spans are stored before the return for an empty sequence, so they are set in that case
    // as well.
    const THar_SeqVoiceSpans spans = maxSpans(voiceLeading);
    maxBefore = spans.before;
    maxInside = spans.inside;
    maxAfter = spans.after;

    const QString number = QString::number(seqNum);
    if (chords.isEmpty()) {
        messages.append(QStringLiteral("Sequence %1 does not have any chords.").arg(number));
        return;
    }
    for (int i = 0; i < chords.size(); ++i) {
        THar_DBChord *chord = chords.at(i);
        const QString chordText = QString::number(chord->chordNum);
        const QString positionText = QString::number(i + 1);
        // Gathers the degrees that the prescriptions ask of this one chord. The pointers are
        // borrowed and must not be deleted here.
        QList<TScaDeg *> collected;
        for (const THar_DBSeqVoice *prescription : voiceLeading) {
            // k is this chord's place within the prescription. With position 1 and three degrees,
            // chord 0 gives -1 and is skipped, chords 1 to 3 read entries 0 to 2, and chord 4
            // gives 3 and is skipped.
            const int k = i - prescription->position;
            if (k < 0 || k >= prescription->degrees.size())
                continue;
            TScaDeg *entry = prescription->degrees.at(k);
            // The entry is still collected after the message. With the bass added below, the
            // construction must then hold that degree twice.
            if (chord->seventh && chord->inversion != 0 && entry->equals(&chord->bass)) {
                messages.append(QStringLiteral("Sequence %1 chord %2 at position %3 has "
                                               "voiceleading specified for a seventh chord, that "
                                               "uses the bass notes.  This isn't necessary, as "
                                               "the bass line is fixed by the grammar of the "
                                               "sequence!")
                                    .arg(number, chordText, positionText));
            }
            // A gap prescribes nothing at this chord.
            if (entry->scaleDegree != THar_DBSeqVoice::Gap)
                collected.append(entry);
        }
        // The bass needs a note of its own beside the prescribed degrees: with 3 and 5 prescribed
        // over bass 1, one valid construction has to hold all three. The valid flags of the
        // chord's constructions must therefore be settled before this check runs.
        collected.append(&chord->bass);
        if (!anyValidConsHoldsAll(chord->constructions, collected)) {
            messages.append(QStringLiteral("Sequence %1 chord %2 at position %3 has voiceleading "
                                           "that isn't supported by any of the available "
                                           "constructions for the chord: %4")
                                .arg(number, chordText, positionText, harDegreesText(collected)));
        }
    }
    const THar_DBChord *first = chords.first();
    if (!first->sequenceStart) {
        messages.append(QStringLiteral("Sequence %1 chord %2 at the start is not marked "
                                       "'sequence_start'.")
                            .arg(number, QString::number(first->chordNum)));
    }
    // The percentages are looked up under the chord's first group only, so a record for its second
    // group does not prevent the message.
    const THar_DBChord *last = chords.last();
    if (!last->groupPerc(last->groupNums.at(0))) {
        messages.append(QStringLiteral("Sequence %1 chord %2 at the end isn't represented in our "
                                       "C_CHOPRO_GROUP_PERC table.  Either add the chord to the "
                                       "table, or put a chord on the end of the sequence that "
                                       "is in the table.")
                            .arg(number, QString::number(last->chordNum)));
    }
}

// A null chord selects nothing, and a maxLength of -1 sets no limit.
THar_DBSeqList sequencesStartingWith(const THar_DBSeqList &sequences, const THar_DBChord *chord,
                                     int group, int maxLength)
{
    return sequencesWhere(sequences, [&](const THar_DBSeq &sequence) {
        if (sequence.chords.isEmpty() || !chord)
            return false;
        const THar_DBChord *first = sequence.chords.first();
        // Tells which of the first chord's groups this sequence uses. With groupNums 2 and 4 and
        // an index of 1, only group 4 matches. value() gives 0 when the sequence has no indexes,
        // which means the first group, and an index beyond groupNums yields group 0 below.
        const int groupIndex = sequence.groupIndexes.value(0);
        return first->chordNum == chord->chordNum
               && first->groupNums.value(groupIndex) == group
               && (maxLength == -1 || sequence.chords.size() <= maxLength);
    });
}

THar_DBSeqList sequencesContaining(const THar_DBSeqList &sequences, int chordNum)
{
    return sequencesWhere(sequences, [chordNum](const THar_DBSeq &sequence) {
        return chordNumbers(sequence.chords).contains(chordNum);
    });
}

THar_DBSeqList finalCadencesFor(const THar_DBSeqList &sequences, const THar_DBVocab &vocab)
{
    return sequencesWhere(sequences, [&vocab](const THar_DBSeq &sequence) {
        return isHarFinalCadence(sequence.cadence) && sequence.usesOnlyChordsOf(vocab);
    });
}

THar_DBSeqList internalCadencesFor(const THar_DBSeqList &sequences, const THar_DBVocab &vocab)
{
    return sequencesWhere(sequences, [&vocab](const THar_DBSeq &sequence) {
        return isHarInternalCadence(sequence.cadence) && sequence.usesOnlyChordsOf(vocab);
    });
}

// Takes any non-zero type, including those outside the internal range.
THar_DBSeqList cadencesFor(const THar_DBSeqList &sequences, const THar_DBVocab &vocab)
{
    return sequencesWhere(sequences, [&vocab](const THar_DBSeq &sequence) {
        return sequence.cadence != 0 && sequence.usesOnlyChordsOf(vocab);
    });
}

// Fills both lists in one pass: a cadence of type 2 lands in both, one of type 4 only in
// internals. Neither output may be the source list, as both are cleared before it is read.
void splitCadencesFor(const THar_DBSeqList &sequences, const THar_DBVocab &vocab,
                      THar_DBSeqList &finals, THar_DBSeqList &internals)
{
    finals.clear();
    internals.clear();
    for (THar_DBSeq *sequence : sequences) {
        if (!isHarInternalCadence(sequence->cadence) || !sequence->usesOnlyChordsOf(vocab))
            continue;
        internals.append(sequence);
        if (isHarFinalCadence(sequence->cadence))
            finals.append(sequence);
    }
}

void allCadences(THar_DBSeqList &output, const THar_DBSeqList &sequences)
{
    output.clear();
    for (THar_DBSeq *sequence : sequences) {
        if (sequence->cadence != 0)
            output.append(sequence);
    }
}

// Compares each cadence with those already kept, so the first of several with the same chords
// stays and the later ones drop out, even when their types differ. output must be a different list
// from sequences.
void distinctCadences(THar_DBSeqList &output, const THar_DBSeqList &sequences)
{
    output.clear();
    for (THar_DBSeq *sequence : sequences) {
        if (sequence->cadence != 0 && indexOfSameChords(output, *sequence) < 0)
            output.append(sequence);
    }
}

int indexOfSameChords(const THar_DBSeqList &sequences, const THar_DBSeq &sequence)
{
    for (int i = 0; i < sequences.size(); ++i) {
        if (sequences.at(i)->sameChords(sequence))
            return i;
    }
    return -1;
}

// Repeated calls can collect into one list without duplicates. The given sequence's own number is
// included when it is in the list.
void numbersOfSameChords(const THar_DBSeqList &sequences, const THar_DBSeq &sequence,
                         QList<int> &numbers)
{
    for (const THar_DBSeq *other : sequences) {
        if (other->sameChords(sequence) && !numbers.contains(other->seqNum))
            numbers.append(other->seqNum);
    }
}

// A 0 among the types also selects sequences that are not cadences.
THar_DBSeqList sequencesWithCadenceTypes(const THar_DBSeqList &sequences,
                                         const QList<int> &types)
{
    return sequencesWhere(sequences, [&types](const THar_DBSeq &sequence) {
        return types.contains(sequence.cadence);
    });
}

// The result follows the order of sequences, not of numbers, and numbers without a sequence are
// passed over.
void sequencesWithNumbers(const THar_DBSeqList &sequences, const QList<int> &numbers,
                          THar_DBSeqList &output)
{
    output.clear();
    for (THar_DBSeq *sequence : sequences) {
        if (numbers.contains(sequence->seqNum))
            output.append(sequence);
    }
}

THar_DBSeq *findSequence(const THar_DBSeqList &sequences, int number)
{
    for (THar_DBSeq *sequence : sequences) {
        if (sequence->seqNum == number)
            return sequence;
    }
    return nullptr;
}

// Numbers without a sequence are skipped, so a list of nothing but unknown numbers gives true,
// while an empty list gives false.
bool allContainChord(const THar_DBSeqList &sequences, const QList<int> &numbers, int chordNum)
{
    if (numbers.isEmpty())
        return false;
    for (int number : numbers) {
        const THar_DBSeq *sequence = findSequence(sequences, number);
        if (sequence && !chordNumbers(sequence->chords).contains(chordNum))
            return false;
    }
    return true;
}

bool anyContainsChord(const THar_DBSeqList &sequences, const QList<int> &numbers, int chordNum)
{
    for (int number : numbers) {
        const THar_DBSeq *sequence = findSequence(sequences, number);
        if (sequence && chordNumbers(sequence->chords).contains(chordNum))
            return true;
    }
    return false;
}

// An empty list sets no condition and gives true. A list in which no number is found gives false.
bool anyUsableWith(const THar_DBSeqList &sequences, const QList<int> &numbers,
                   const THar_DBVocab &vocab)
{
    if (numbers.isEmpty())
        return true;
    for (int number : numbers) {
        const THar_DBSeq *sequence = findSequence(sequences, number);
        if (sequence && sequence->usesOnlyChordsOf(vocab))
            return true;
    }
    return false;
}

int shortestSequenceLength(const THar_DBSeqList &sequences)
{
    int shortest = 0;
    for (int i = 0; i < sequences.size(); ++i) {
        const int length = sequences.at(i)->chords.size();
        // The first length is taken unconditionally, otherwise the starting 0 would win. Lengths
        // 4, 2 and 3 give 2; an empty list leaves 0, the same result as a sequence without chords.
        if (i == 0 || length < shortest)
            shortest = length;
    }
    return shortest;
}
