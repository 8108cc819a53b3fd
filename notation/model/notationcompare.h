#ifndef NOTATION_MODEL_NOTATIONCOMPARE_H
#define NOTATION_MODEL_NOTATIONCOMPARE_H

#include <QColor>
#include <QtGlobal>

// Options in and tallies out of comparing an answer's notes and rhythms
// with the expected ones.
struct TNotationCompare
{
    // An event's editable notes match the other's in any order.
    bool matchEditableNotes = false;
    bool countNotes = false;
    bool editableOnly = false;
    // Pitches compare by MIDI number, so enharmonic spellings are equal.
    bool soundingPitch = false;
    bool markWrong = true;
    QColor wrongColour = Qt::red;
    // The next counted mismatch is not tallied (a given first note).
    bool skipOne = false;
    bool ignoreOctave = false;
    bool exactRests = false;
    bool rhythmOnly = false;
    // Mismatches are found but not tallied.
    bool noCount = false;

    int comparedTotal = 0;
    int wrongNotes = 0;
    int wrongEvents = 0;
    int noteTotal = 0;
    int rhythmErrors = 0;

    // The compared events found wrong. A run of rests is compared as one
    // event but its wrong rests are tallied one by one: never more than
    // were compared, so that the right ones never go below 0.
    int wrongComparedEvents() const { return qMin(wrongEvents + rhythmErrors, comparedTotal); }
};

#endif // NOTATION_MODEL_NOTATIONCOMPARE_H
