/*
 * Looks chord vocabularies up by number or by chord, and reports the ones that would be of no use
 * to a progression. The check works by trial: it asks the cadence filters which sequences the
 * vocabulary can play, then compares its own major and minor flags with those of its chords.
 */
#include "theory/generators/harmony/hardbvocab.h"

#include "theory/generators/harmony/harchordlabels.h"
#include "theory/generators/harmony/hardbseq.h"
#include "theory/generators/harmony/hartonality.h"

bool THar_DBVocab::isActiveIn(int tonality) const
{
    if (tonality == THar_Tonality::Major)
        return major;
    if (tonality == THar_Tonality::Minor)
        return minor;
    return false;
}

QString THar_DBVocab::label(const THar_LabelOptions &options, int tonality) const
{
    return chordListLabel(chords, options, tonality);
}

bool THar_DBVocab::containsChord(int chordNum) const
{
    return findHarChord(chords, chordNum) != nullptr;
}

void THar_DBVocab::check(const THar_DBSeqList &sequences, QStringList &messages) const
{
    const QString number = QString::number(vocabNum);
    if (chords.isEmpty()) {
        messages.append(QStringLiteral("Vocab %1 has no chords").arg(number));
        // An empty vocabulary gets this one message and none of those below.
        return;
    }
    if (finalCadencesFor(sequences, *this).isEmpty())
        messages.append(QStringLiteral("Vocab %1 won't work with any final cadences").arg(number));
    if (internalCadencesFor(sequences, *this).isEmpty()) {
        messages.append(
            QStringLiteral("Vocab %1 won't work with any internal cadences").arg(number));
    }
    for (const THar_DBChord *chord : chords) {
        const QString chordText = QString::number(chord->chordNum);
        // The two modes are tested separately, so a chord active in neither gives two messages in
        // a vocabulary flagged for both.
        if (major && !chord->major) {
            messages.append(QStringLiteral("Vocab %1 has chord %2 that isn't active in MAJOR.  "
                                           "Perhaps remove the chord from the vocab.")
                                .arg(number, chordText));
        }
        if (minor && !chord->minor) {
            messages.append(QStringLiteral("Vocab %1 has chord %2 that isn't active in MINOR.  "
                                           "Perhaps remove the chord from the vocab.")
                                .arg(number, chordText));
        }
    }
}

// The first match in list order wins; an unknown number gives nullptr, which the caller has to
// test for.
THar_DBVocab *findVocab(const THar_DBVocabList &vocabs, int number)
{
    for (THar_DBVocab *vocab : vocabs) {
        if (vocab->vocabNum == number)
            return vocab;
    }
    return nullptr;
}

void vocabsWithNumbers(const THar_DBVocabList &vocabs, const QList<int> &numbers,
                       THar_DBVocabList &output)
{
    // The output is emptied before vocabs is read, so the two must not be the same list. It only
    // borrows the pointers. The result follows the order of vocabs, not of numbers; a number
    // without a vocabulary is passed over.
    output.clear();
    output.setOwns(false);
    for (THar_DBVocab *vocab : vocabs) {
        if (numbers.contains(vocab->vocabNum))
            output.append(vocab);
    }
}

THar_DBVocab *vocabContainingChord(const THar_DBVocabList &vocabs, int chordNum)
{
    for (THar_DBVocab *vocab : vocabs) {
        if (vocab->containsChord(chordNum))
            return vocab;
    }
    return nullptr;
}
