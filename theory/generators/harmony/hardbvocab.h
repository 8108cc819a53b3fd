#ifndef THEORY_GENERATORS_HARMONY_HARDBVOCAB_H
#define THEORY_GENERATORS_HARMONY_HARDBVOCAB_H

#include "theory/generators/harmony/hardbchord.h"
#include "theory/generators/harmony/harlabeloptions.h"

#include <QList>
#include <QString>
#include <QStringList>

// A set of chords a progression may be built from (a row of C_CHOPRO_VOCAB
// with its chords), in chord-number order; the chords belong to the data set.
class THar_DBVocab
{
    Q_DISABLE_COPY(THar_DBVocab)

public:
    THar_DBVocab() = default;

    bool isActiveIn(int tonality) const;
    // The vocabulary's description: its chords' labels, each followed by a blank.
    QString label(const THar_LabelOptions &options, int tonality) const;
    bool containsChord(int chordNum) const;
    void check(const THar_DBSeqList &sequences, QStringList &messages) const;

    bool major = false;
    bool minor = false;
    bool allowRepeatPairs = false;
    int vocabNum = 0;
    THar_DBChordList chords;
};

THar_DBVocab *findVocab(const THar_DBVocabList &vocabs, int number);
void vocabsWithNumbers(const THar_DBVocabList &vocabs, const QList<int> &numbers,
                       THar_DBVocabList &output);
THar_DBVocab *vocabContainingChord(const THar_DBVocabList &vocabs, int chordNum);

#endif // THEORY_GENERATORS_HARMONY_HARDBVOCAB_H
