#ifndef THEORY_GENERATORS_HARMONY_HARDBCHORD_H
#define THEORY_GENERATORS_HARMONY_HARDBCHORD_H

#include "theory/generators/harmony/hardbchordcons.h"
#include "theory/generators/harmony/hardbchordgroupperc.h"
#include "theory/generators/harmony/harlabeloptions.h"
#include "theory/generators/harmony/harpointerlist.h"
#include "theory/notes/midiplaynote.h"
#include "theory/scadeg.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class TKey;
class THar_DBChord;
class THar_DBSeq;
class THar_DBVocab;

using THar_DBChordList = THar_PointerList<THar_DBChord>;
using THar_DBChordGroupPercList = THar_PointerList<THar_DBChordGroupPerc>;
using THar_DBSeqList = THar_PointerList<THar_DBSeq>;
using THar_DBVocabList = THar_PointerList<THar_DBVocab>;

// One chord of the chord-progression data (a row of C_CHOPRO_CHORD) with
// what the other chord tables attach to it: its constructions, its
// chord-group percentages, the chords it must not repeat into or pair with,
// and its equivalent. The data set owns it; the chord check fills in the
// four seventh degrees, everybody else only reads.
class THar_DBChord
{
    Q_DISABLE_COPY(THar_DBChord)

public:
    // Chord numbers from here on name applied chords.
    static constexpr int FirstAppliedNumber = 500;
    // The cadential six-four chord (I64).
    static constexpr int CadentialSixFour = 3;
    // The subdominant triad in root position and first inversion, and, in a
    // minor key, the major subdominant of the melodic minor scale in the
    // same positions.
    static constexpr int Subdominant = 10;
    static constexpr int SubdominantFirstInversion = 11;
    static constexpr int MelodicMinorSubdominant = 47;
    static constexpr int MelodicMinorSubdominantFirstInversion = 48;

    // What a chromatic chord is, by its fixed number, for the levels that
    // name chromatic chords by kind: the leading-note sevenths, the
    // Neapolitan sixths, the augmented sixths, the chords borrowed from the
    // minor, and the others (the minor key's own alterations, the
    // augmented triads).
    enum class ChromaticKind { LeadingNoteSeventh, Neapolitan, AugmentedSixth, Borrowed, Other };

    THar_DBChord();

    bool useInProgression() const { return standalone || sequenceStart || sequenceInt; }
    // Tonality 1 major, 2 minor.
    bool isActiveIn(int tonality) const;
    bool countsAsRepeat(const THar_DBChord *next) const;
    bool countsAsRepeatBefore(const THar_DBChord *previous) const;
    bool pairAllowed(const THar_DBChord *next, int tonality) const;
    // A sixth on the bass (the sixth degree) against the raised fourth.
    bool isAugmentedSixth() const;
    ChromaticKind chromaticKind() const;
    // The last record for the group; null when none.
    THar_DBChordGroupPerc *groupPerc(int group) const;
    // The pure construction as whole notes over middle C, in close position.
    void pureNotes(const TKey &key, QList<TMidiPlayNote> &notes) const;

    QString label(bool keepBar, const THar_LabelOptions &options, int tonality) const;
    QString inversionName(const THar_LabelOptions &options) const;
    QString description(const THar_LabelOptions &options, int tonality) const;

    // Appends a text per problem of the chord's data; derives the seventh
    // degrees of a seventh chord.
    void check(const THar_DBSeqList &sequences, QStringList &messages);

    QString csSym1Maj;
    QString csSym2Maj;
    QString csTxt1Maj;
    QString csTxt2Maj;
    QString csSym1Min;
    QString csSym2Min;
    QString csTxt1Min;
    QString csTxt2Min;
    THar_DBChordGroupPercList groupPercs{true};
    QList<int> noRepeatBefore;
    QList<int> noRepeatAfter;
    QList<int> noPairMinor;
    QList<int> noPairMajor;
    int chordNum = 0;
    QVector<int> groupNums{0, 0};
    QString chordNameBase;
    QString chordNameBaseStored;
    QString chordName1;
    QString chordName2;
    int rootChordNum = 0;
    TScaDeg bass;
    TScaDeg root;
    TScaDeg seventhDegree;
    TScaDeg resolutionDegree;
    TScaDeg aboveSeventhDegree;
    TScaDeg belowSeventhDegree;
    int inversion = 0;
    bool seventh = false;
    bool sequenceStart = false;
    bool sequenceInt = false;
    bool standalone = false;
    bool advanced = false;
    bool major = false;
    bool minor = false;
    bool allowDim5Major = false;
    bool allowDim5Minor = false;
    int equivChordNum = 0;
    const std::unique_ptr<THar_DBChordCons> pureConstruction;
    THar_DBChordConsList constructions{true};
    THar_DBChordConsList invalidConstructions{true};

private:
    void checkConstructions(QStringList &messages) const;
    void deriveSeventhDegrees(QStringList &messages);
    void checkUse(const THar_DBSeqList &sequences, QStringList &messages) const;
};

inline bool isAppliedChordNumber(int chordNum)
{
    return chordNum >= THar_DBChord::FirstAppliedNumber;
}

THar_DBChord *findHarChord(const THar_DBChordList &chords, int chordNum);
// Does nothing when both lists own their items.
void appendChords(THar_DBChordList &destination, const THar_DBChordList &source);
void sortChordsByRoot(THar_DBChordList &chords);
// Up to count distinct chords drawn at random, sorted by root; returns a
// random index into the output, -1 when it is empty.
int randomChordSubset(const THar_DBChordList &source, THar_DBChordList &output, int count);
QList<int> chordNumbers(const THar_DBChordList &chords);
bool containsAllChords(const THar_DBChordList &chords, const THar_DBChordList &others);
void usableChordsOfGroup(const THar_DBChordList &chords, THar_DBChordList &output, int group);
// Flags for the groups 1..5 (index 0 for group 1).
QVector<bool> activeChordGroups(const THar_DBChordList &chords);
void chordsWithNumbers(const THar_DBChordList &chords, const QList<int> &numbers,
                       THar_DBChordList &output);

#endif // THEORY_GENERATORS_HARMONY_HARDBCHORD_H
