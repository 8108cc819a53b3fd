/*
 * Finds the shortest sounding length by adding up tied notes part by part, so a tie never runs on
 * into the next part.
 */
#include "theory/notes/midiplayscore.h"

int shortestNoteTicks(const TMidiPlayScore &score)
{
    int shortest = 0;
    for (const TMidiPlayPart &part : score.parts) {
        int sum = 0;
        int partShortest = 0;
        for (const TMidiPlayNote &note : part.notes) {
            if (note.callBack || note.duration <= 0)
                continue;
            sum += note.ticks();
            if (note.tied)
                continue;
            // A quarter tied to an eighth counts once, as 256 + 128 = 384 ticks.
            if (partShortest == 0 || sum < partShortest)
                partShortest = sum;
            sum = 0;
        }
        if (partShortest > 0 && (shortest == 0 || partShortest < shortest))
            shortest = partShortest;
    }
    return shortest;
}
