#ifndef THEORY_MUSICCONSTANTS_H
#define THEORY_MUSICCONSTANTS_H

// The numbers of music that pitches, durations and their ticks share.
namespace Music {

// Semitones in an octave, and so the pitch classes a MIDI number falls into.
constexpr int SemitonesPerOctave = 12;
// MIDI number of middle C, C5 in the program's octave count.
constexpr int MiddleC = 60;
// The letter names C to B: the diatonic steps of an octave.
constexpr int LettersPerOctave = 7;

// Duration codes count how many such notes make a whole note; the breve,
// two wholes, has code 5.
constexpr int Breve = 5;
constexpr int WholeNote = 1;
constexpr int HalfNote = 2;
constexpr int QuarterNote = 4;
constexpr int EighthNote = 8;
constexpr int SixteenthNote = 16;
constexpr int ThirtySecondNote = 32;

// Play notes, standard MIDI files and taps count these ticks to a whole
// note; the notation model counts finer ticks, which divide by 3 for
// triplets.
constexpr int PlayTicksPerWhole = 1024;
constexpr int PlayTicksPerQuarter = PlayTicksPerWhole / QuarterNote;
constexpr int NotationTicksPerWhole = 9600;
constexpr int NotationTicksPerQuarter = NotationTicksPerWhole / QuarterNote;

} // namespace Music

#endif // THEORY_MUSICCONSTANTS_H
