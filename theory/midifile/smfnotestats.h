#ifndef THEORY_MIDIFILE_SMFNOTESTATS_H
#define THEORY_MIDIFILE_SMFNOTESTATS_H

// The note numbers of a channel's note-ons measured against a range: their
// rounded average, extremes, count and how many lie above and below it.
// All 0 when no note was counted.
struct TSMFNoteStats
{
    int average = 0;
    int highest = 0;
    int lowest = 0;
    int count = 0;
    int aboveCount = 0;
    int belowCount = 0;
};

#endif // THEORY_MIDIFILE_SMFNOTESTATS_H
