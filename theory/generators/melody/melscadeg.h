#ifndef THEORY_GENERATORS_MELODY_MELSCADEG_H
#define THEORY_GENERATORS_MELODY_MELSCADEG_H

#include "data/db/ownedpointerlist.h"
#include "theory/interval.h"
#include "theory/scadeg.h"
#include "theory/tonality.h"

#include <QCoreApplication>
#include <QString>

class TKey;

// A melody pitch as a scale degree in an octave (5 holds middle C). The
// accidental is 1 only on the raised seventh of a harmonic-minor tonality,
// which the key's degree table spells already, so it takes part in
// equality alone. Degree and octave -1 mark a melody note without a pitch.
class TMel_ScaDeg : public TScaDeg
{
    Q_DECLARE_TR_FUNCTIONS(TMel_ScaDeg)

public:
    static constexpr int Up = 0;
    static constexpr int Down = 1;
    static constexpr int SameDegree = 3;
    static constexpr int MaxIntervalTextCount = 11;
    // The semitones of the first largest-interval label, and the largest
    // interval a melody level offers unless it names one (a perfect 5th).
    static constexpr int MaxIntervalFirstSemitones = 2;
    static constexpr int MaxIntervalDefaultSemitones = 7;

    TMel_ScaDeg(int scaleDegree = 0, int accidental = 0, int octave = 0)
        : TScaDeg(scaleDegree, accidental), octave(octave)
    {}

    bool operator==(const TMel_ScaDeg *other) const;
    // Up when this lies below other, Down when above, SameDegree when both
    // share degree and octave.
    int direction(const TMel_ScaDeg &other) const;
    int midiNumber(const TKey &key) const;
    int semitonesTo(const TKey &key, const TMel_ScaDeg &other) const;
    TIntervalNameClass::Type intervalTo(const TKey &key, const TMel_ScaDeg &other) const;
    // The neighbouring degree of the tonality up or down; blank for a
    // source without a degree.
    static TMel_ScaDeg step(const TMel_ScaDeg &source, int tonality, int direction);
    // 1 for the raised seventh of harmonic minor, else 0.
    static int accidentalFor(int tonality, int scaleDegree);
    // "+" in octave 6, "-" in octave 4, then the degree.
    QString text() const;
    // The largest-interval labels, 2 to 12 semitones.
    static QString maxIntervalText(int index);

    int octave;
};

using TMel_ScaDegList = TOwnedPointerList<TMel_ScaDeg>;

TMel_ScaDeg *findScaDeg(const TMel_ScaDegList &list, int degree, int octave);
TMel_ScaDeg *findScaDegByDegree(const TMel_ScaDegList &list, int degree);
// The entry one step of the tonality up or down from degree; null also for
// a null degree.
TMel_ScaDeg *findStep(const TMel_ScaDegList &list, int tonality, int direction,
                      const TMel_ScaDeg *degree);

#endif // THEORY_GENERATORS_MELODY_MELSCADEG_H
