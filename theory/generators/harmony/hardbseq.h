#ifndef THEORY_GENERATORS_HARMONY_HARDBSEQ_H
#define THEORY_GENERATORS_HARMONY_HARDBSEQ_H

#include "theory/generators/harmony/hardbchord.h"
#include "theory/generators/harmony/hardbseqvoice.h"
#include "theory/generators/harmony/harlabeloptions.h"

#include <QList>
#include <QString>
#include <QStringList>

// A fixed succession of chords (a row of C_CHOPRO_SEQ with its chords and
// prescribed lines), possibly a cadence: 1 to 3 may end a progression or
// stand inside it, 4 and 5 only stand inside. Its chords belong to the data
// set; its prescriptions are its own.
class THar_DBSeq
{
    Q_DISABLE_COPY(THar_DBSeq)

public:
    THar_DBSeq() = default;

    THar_DBChord *chordAt(int index) const { return chords.at(index); }
    bool isActiveIn(int tonality) const;
    QString label(const THar_LabelOptions &options, int tonality) const;
    bool usesOnlyChordsOf(const THar_DBVocab &vocab) const;
    bool usesOnlyChordsOfOr(const THar_DBVocab &vocab, const QList<int> &extra) const;
    bool fitsAnyVocab(const THar_DBVocabList &vocabs) const;
    bool fitsAnyVocabOr(const THar_DBVocabList &vocabs, const QList<int> &extra) const;
    bool sameChords(const THar_DBSeq &other) const;
    // Appends a text per problem; sets the span maxima.
    void check(QStringList &messages);

    bool major = false;
    bool minor = false;
    int cadence = 0;
    THar_DBChordList chords;
    QList<int> groupIndexes;
    bool startBeatStrong = false;
    bool startBeatWeak = false;
    int seqNum = 0;
    THar_DBSeqVoiceList voiceLeading{true};
    int maxBefore = 0;
    int maxInside = 0;
    int maxAfter = 0;
};

// Sequences whose first chord is the chord taken in the group, of at most
// maxLength chords (-1 any).
THar_DBSeqList sequencesStartingWith(const THar_DBSeqList &sequences, const THar_DBChord *chord,
                                     int group, int maxLength);
THar_DBSeqList sequencesContaining(const THar_DBSeqList &sequences, int chordNum);
THar_DBSeqList finalCadencesFor(const THar_DBSeqList &sequences, const THar_DBVocab &vocab);
THar_DBSeqList internalCadencesFor(const THar_DBSeqList &sequences, const THar_DBVocab &vocab);
THar_DBSeqList cadencesFor(const THar_DBSeqList &sequences, const THar_DBVocab &vocab);
void splitCadencesFor(const THar_DBSeqList &sequences, const THar_DBVocab &vocab,
                      THar_DBSeqList &finals, THar_DBSeqList &internals);
void allCadences(THar_DBSeqList &output, const THar_DBSeqList &sequences);
// The first cadence of each chord succession.
void distinctCadences(THar_DBSeqList &output, const THar_DBSeqList &sequences);
int indexOfSameChords(const THar_DBSeqList &sequences, const THar_DBSeq &sequence);
void numbersOfSameChords(const THar_DBSeqList &sequences, const THar_DBSeq &sequence,
                         QList<int> &numbers);
THar_DBSeqList sequencesWithCadenceTypes(const THar_DBSeqList &sequences,
                                         const QList<int> &types);
void sequencesWithNumbers(const THar_DBSeqList &sequences, const QList<int> &numbers,
                          THar_DBSeqList &output);
THar_DBSeq *findSequence(const THar_DBSeqList &sequences, int number);
bool allContainChord(const THar_DBSeqList &sequences, const QList<int> &numbers, int chordNum);
bool anyContainsChord(const THar_DBSeqList &sequences, const QList<int> &numbers, int chordNum);
bool anyUsableWith(const THar_DBSeqList &sequences, const QList<int> &numbers,
                   const THar_DBVocab &vocab);
int shortestSequenceLength(const THar_DBSeqList &sequences);

#endif // THEORY_GENERATORS_HARMONY_HARDBSEQ_H
