#ifndef THEORY_GENERATORS_MELODY_MELCHORDSPAN_H
#define THEORY_GENERATORS_MELODY_MELCHORDSPAN_H

#include "theory/generators/melody/melnotepos.h"

#include <QString>

// A stretch of a melody under one chord of its harmonic plan, from one
// note to another; the chord is a Roman numeral.
class TMel_ChordSpan
{
public:
    TMel_ChordSpan(TMel_NotePos from, TMel_NotePos to, const QString &chord)
        : fromBar(from.bar), fromNote(from.note), toBar(to.bar), toNote(to.note), chord(chord)
    {}

    TMel_NotePos from() const { return TMel_NotePos(fromBar, fromNote); }
    TMel_NotePos to() const { return TMel_NotePos(toBar, toNote); }

    int fromBar;
    int fromNote;
    int toBar;
    int toNote;
    QString chord;
};

#endif // THEORY_GENERATORS_MELODY_MELCHORDSPAN_H
