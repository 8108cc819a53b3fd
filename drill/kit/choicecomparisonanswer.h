#ifndef DRILL_KIT_CHOICECOMPARISONANSWER_H
#define DRILL_KIT_CHOICECOMPARISONANSWER_H

#include "theory/notes/midiplaynote.h"

#include <QList>

// The student's answer to a comparison answered by a choice, which the
// form stores and the marking reads: the id of the answer button checked
// (-1 for none), or the notes written where the question asks for them.
struct TChoiceComparisonAnswer
{
    int choice = 0;
    QList<TMidiPlayNote> notes;
};

#endif // DRILL_KIT_CHOICECOMPARISONANSWER_H
