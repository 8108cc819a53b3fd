#ifndef THEORY_GENERATORS_MELODY_MELBAR_H
#define THEORY_GENERATORS_MELODY_MELBAR_H

#include "data/db/ownedpointerlist.h"
#include "theory/generators/melody/melnote.h"
#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

// The notes of one bar in order. A new bar owns its notes; a copy shares
// them and owns nothing.
class TMel_Bar : public TOwnedPointerList<TMel_Note>
{
public:
    TMel_Bar() : TOwnedPointerList<TMel_Note>(true) {}
    TMel_Bar(const TMel_Bar &other);
    TMel_Bar &operator=(const TMel_Bar &other) = delete;
    ~TMel_Bar() override = default;
};

// Appends one note without a pitch per note of the rhythm.
void parseRhythmBar(TMel_Bar &bar, const QString &rhythmText, int fragmentIndex);
void parseRhythmBar(TMel_Bar &bar, const QList<TMidiPlayNote> &rhythm, int fragmentIndex);

// The length in ticks, a tuplet counting its whole span once.
int barTicks(const TMel_Bar &bar);
// True when every note is a rest, also for an empty bar.
bool allNotesFlagged(const TMel_Bar &bar);
// Every note of bar has the duration of the note at its index in other;
// extra notes of other do not count, too few make the bars differ.
bool barsEqual(const TMel_Bar &bar, const TMel_Bar &other);

#endif // THEORY_GENERATORS_MELODY_MELBAR_H
