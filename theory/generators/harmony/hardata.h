#ifndef THEORY_GENERATORS_HARMONY_HARDATA_H
#define THEORY_GENERATORS_HARMONY_HARDATA_H

#include "theory/generators/harmony/hardbchord.h"
#include "theory/generators/harmony/hardbchordapplied.h"
#include "theory/generators/harmony/hardbphrase.h"
#include "theory/generators/harmony/hardbseq.h"
#include "theory/generators/harmony/hardbvocab.h"
#include "theory/generators/harmony/harlabeloptions.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The chord-progression data of the process: chords, sequences,
// vocabularies, phrases and applied chords of the C_CHOPRO_ tables with
// indexes by number. loadHarmonyData fills it once at start-up; afterwards
// it is only read.
class THarData
{
    Q_DISABLE_COPY(THarData)

public:
    THarData();
    ~THarData();

    // The one data set of the process.
    static THarData &instance();

    // Deletes every record and empties every list and hash.
    void clear();
    // Deletes the records of the tables, keeping the palette lists.
    void clearRecords();
    void retranslate();

    THar_DBChord *findChord(int chordNum) const { return chordHash.value(chordNum); }
    THar_DBChordApplied *findApplied(int chordNum) const { return appliedHash.value(chordNum); }
    // 0 when the pair is unknown.
    int appliedChordNumber(int appliedChordNum, int baseChordNum) const;
    // The label of any chord number, applied chords included.
    QString chordName(int chordNum, bool keepBar, const THar_LabelOptions &options,
                      int tonality) const;

    // The whole data check: a text per problem.
    void check(QStringList &messages);
    void checkDuplicateLabels(QStringList &messages) const;
    // Every listed sequence holds the cadential six-four chord.
    bool internalCadencesAllUseChord(const QList<int> &sequenceNumbers) const;
    bool vocabsHaveCadences(const QList<int> &vocabNumbers, const QList<int> &internalNumbers,
                            const QList<int> &finalNumbers) const;

    QList<int> majorPaletteBlanks;
    QList<int> minorPaletteBlanks;
    QHash<int, THar_DBChord *> chordHash;
    QHash<int, THar_DBChordApplied *> appliedHash;
    QHash<QPair<int, int>, int> appliedPairHash;
    int recordCount = 0;
    THar_DBChordList chords{true};
    THar_DBSeqList sequences{true};
    THar_DBVocabList vocabs{true};
    THar_DBPhraseList phrases{true};
    THar_DBChordAppliedList appliedChords{true};

private:
    void fillPaletteBlanks();
    void checkDuplicateLabelsOf(int tonality, const char *message, QStringList &messages) const;
};

// The vocabulary of that number in the process's data set; null for none.
THar_DBVocab *findHarmonyVocab(int number);

#endif // THEORY_GENERATORS_HARMONY_HARDATA_H
