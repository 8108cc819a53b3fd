/*
 * Turns rhythm text, by way of a parsed list, into bars of pitchless notes, and measures and
 * compares bars without looking at pitch.
 */
#include "theory/generators/melody/melbar.h"

#include "theory/notes/musicstring.h"

#include <algorithm>

// Passing false keeps the copy from deleting notes it shares, so the bar that owns them must
// outlive it.
TMel_Bar::TMel_Bar(const TMel_Bar &other) : TOwnedPointerList<TMel_Note>(false)
{
    for (TMel_Note *note : other)
        append(note);
}

void parseRhythmBar(TMel_Bar &bar, const QString &rhythmText, int fragmentIndex)
{
    QList<TMidiPlayNote> rhythm;
    parseRhythmText(rhythm, rhythmText);
    parseRhythmBar(bar, rhythm, fragmentIndex);
}

void parseRhythmBar(TMel_Bar &bar, const QList<TMidiPlayNote> &rhythm, int fragmentIndex)
{
    for (const TMidiPlayNote &note : rhythm)
        bar.append(new TMel_Note(note, fragmentIndex));
}

int barTicks(const TMel_Bar &bar)
{
    int ticks = 0;
    for (const TMel_Note *note : bar) {
        // A tuplet's span is added whole at its Start, so its Middle and End notes add nothing, or
        // they would count twice.
        switch (note->tupletPosition) {
        case TDuration::Start:
            ticks += note->tupletSpanTicks();
            break;
        case TDuration::Middle:
        case TDuration::End:
            break;
        default:
            ticks += note->baseTicks();
        }
    }
    return ticks;
}

bool allNotesFlagged(const TMel_Bar &bar)
{
    return std::all_of(bar.begin(), bar.end(), [](const TMel_Note *note) { return note->rest; });
}

bool barsEqual(const TMel_Bar &bar, const TMel_Bar &other)
{
    // The size test also keeps at(i) below in range.
    if (other.size() < bar.size())
        return false;
    for (int i = 0; i < bar.size(); ++i) {
        if (bar.at(i)->durationPart() != other.at(i)->durationPart())
            return false;
    }
    return true;
}
