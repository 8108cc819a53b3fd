/*
 * Reduces played notes to MIDI numbers, and those to distances from the first: 60, 64, 67 gives 0,
 * 4, 7, and an empty list stays empty.
 */
#include "support/notemidinumbers.h"

QList<int> noteMidiNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            numbers << note.pitch().midiNumber();
    }
    return numbers;
}

QList<int> semitonesFromFirst(const QList<int> &numbers)
{
    QList<int> distances;
    for (const int number : numbers)
        distances << number - numbers.first();
    return distances;
}
