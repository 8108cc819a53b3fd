#ifndef DRILL_KIT_NAMEORPLAYANSWER_H
#define DRILL_KIT_NAMEORPLAYANSWER_H

#include "theory/notes/midiplaynote.h"

#include <QList>

// The student's answer to a question named from a list of choices or
// played on an instrument: what the form fills and the marking reads.
// The form sets choice from its buttons when the answer is stored and
// enters the played notes as they come; the marking takes the choice when
// there is one, else the notes.
struct TNameOrPlayAnswer
{
    static constexpr int noChoice = -1;

    // The id of the name picked; noChoice when notes were played.
    int choice = noChoice;
    // The notes played, the given first note among them where the form
    // enters it for the student.
    QList<TMidiPlayNote> notes;

    bool hasChoice() const { return choice != noChoice; }
    void clear() { *this = TNameOrPlayAnswer(); }
};

#endif // DRILL_KIT_NAMEORPLAYANSWER_H
