#ifndef THEORY_CATALOGUES_DRUSTIPATTERN_H
#define THEORY_CATALOGUES_DRUSTIPATTERN_H

#include "theory/duration.h"
#include "theory/notes/midiplaynote.h"
#include "theory/tapitem.h"
#include "theory/timesig.h"

#include <QChar>
#include <QCoreApplication>
#include <QList>
#include <QString>

// A drum-sticking pattern: strokes of the left and right hand ("L", "R"),
// all of one note value, written for a time signature.
class TDruStiPattern
{
    Q_DECLARE_TR_FUNCTIONS(TDruStiPattern)

public:
    // The note values of the strokes.
    enum NoteValue { Quavers = 1, QuaverTriplets = 2, Semiquavers = 3, SemiquaverTriplets = 4 };

    // The first letter; a null character for an empty pattern.
    QChar leadingHand() const;
    // Quavers and more than eight strokes.
    bool isLongQuaverPattern() const;
    QString noteValueName() const { return noteValueNameOf(noteValue); }
    // The name in the rhythm terminology; empty outside the note values.
    static QString noteValueNameOf(int noteValue);
    // One stroke; a whole note outside the note values.
    static TDuration noteValueDuration(int noteValue);

    // The strokes as drum notes on channel 10, the whole pattern repeats
    // times (once for repeats of 1 or less).
    void toNotes(QList<TMidiPlayNote> &out, int repeats, int leftNote, int rightNote) const;
    // Each stroke's hand into the key of the matching tap, repeats times; a
    // letter other than L and R keeps the hand before it. The taps must
    // number at least the strokes times repeats.
    void applyHands(QList<TTapItem> &taps, int repeats) const;

    int number = 0;
    QString pattern;
    QString name;
    int noteValue = 0;
    int timeSig = TTimeSigClass::tsNone;
};

#endif // THEORY_CATALOGUES_DRUSTIPATTERN_H
