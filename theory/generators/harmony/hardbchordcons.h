#ifndef THEORY_GENERATORS_HARMONY_HARDBCHORDCONS_H
#define THEORY_GENERATORS_HARMONY_HARDBCHORDCONS_H

#include "theory/generators/harmony/harpointerlist.h"
#include "theory/scadeg.h"
#include "theory/scadeglist.h"

#include <QString>

// One four-voice layout of a chord, written as scale degrees: a row of
// C_CHOPRO_CHORD_CONS or C_CHOPRO_CHORD_CONS_PURE. A note of degree 0 is no
// note. Ranking 1 is the preferred layout.
class THar_DBChordCons
{
    Q_DISABLE_COPY(THar_DBChordCons)

public:
    static constexpr int NoteCount = 4;
    // The rankings the voicing search takes, best first; a construction
    // ranked otherwise is never tried.
    static constexpr int BestRanking = 1;
    static constexpr int WorstRanking = 4;

    THar_DBChordCons();

    QString text() const;
    // A new construction with the same numbers, flags and notes; the caller owns it.
    THar_DBChordCons *copy() const;
    int indexOfDegreeNumber(int degree) const;
    int indexOf(const TScaDeg &degree) const;
    int indexOfUnused(const TScaDeg &degree, const bool used[NoteCount]) const;
    // Every listed degree is matched by a note of its own.
    bool containsAll(const QList<TScaDeg *> &degrees) const;
    int countOf(const TScaDeg &degree) const;
    int noteCount() const;
    bool isSearched() const { return ranking >= BestRanking && ranking <= WorstRanking; }

    int voicingNum = 0;
    int lessonsOctaveAdjust = 0;
    int ranking = 0;
    TScaDegList notes;
    bool valid = false;
};

using THar_DBChordConsList = THar_PointerList<THar_DBChordCons>;

// The index of one of the unused entries, each as likely; -1 when all are used.
int randomFreeVoice(const bool used[THar_DBChordCons::NoteCount]);
bool anyValidConsHoldsAll(const THar_DBChordConsList &constructions,
                          const QList<TScaDeg *> &degrees);
bool anyValidConsHolds(const THar_DBChordConsList &constructions, const TScaDeg &degree);
// A random construction of the best ranking 1..4 present; null when none.
THar_DBChordCons *chooseConstruction(const THar_DBChordConsList &constructions);
THar_DBChordCons *findConsByVoicing(const THar_DBChordConsList &constructions, int voicingNum);
int countRanked(const THar_DBChordConsList &constructions, int ranking, bool validOnly);
int validCount(const THar_DBChordConsList &constructions);
// A construction of ranking 1 or 2 in the first list has no construction of
// its voicing number in the other.
bool anyTopRankedMissing(const THar_DBChordConsList &constructions,
                         const THar_DBChordConsList &others);

#endif // THEORY_GENERATORS_HARMONY_HARDBCHORDCONS_H
