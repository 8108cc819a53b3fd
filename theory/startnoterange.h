#ifndef THEORY_STARTNOTERANGE_H
#define THEORY_STARTNOTERANGE_H

#include "theory/pitch.h"
#include "theory/pitchrange.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

// Where a level's sung, imitated or dictated questions may lie: the range
// and a fixed or random starting note, with what the questions need around
// the start. The checks give a warning text (empty when the settings fit)
// and colour the offending controls red.
class TStartNoteRange
{
    Q_DECLARE_TR_FUNCTIONS(TStartNoteRange)

public:
    TStartNoteRange();

    static TPitch defaultStartNote() { return TPitch(TNoteNameClass::nnC, 5); }
    static TPitch defaultBottom() { return TPitch(TNoteNameClass::nnC, 4); }
    static TPitch defaultTop() { return TPitch(TNoteNameClass::nnC, 6); }

    bool usesIntervals() const { return intUp > 0 || intDown > 0; }
    // Every question starts on the set starting note, spelt as set.
    bool hasFixedStart() const { return fixedStart && !startNote.isNone(); }

    QString validate();
    QString checkStartNote();
    QString checkRangeOrder();
    QString checkRangeWidth();
    QString checkIntervals();

    QString rangeText() const;
    QString startText() const;
    QString debugText() const;

    bool fixedStart = false;
    TPitch startNote;
    TPitchRange range;
    // Compare the starting note by sounding pitch rather than by spelling.
    bool enh = true;
    int semis = 0;
    bool up = false;
    bool down = false;
    int intDown = 0;
    int intUp = 0;
    QColor startColour;
    QColor bottomColour;
    QColor topColour;
};

#endif // THEORY_STARTNOTERANGE_H
