#ifndef THEORY_MIDIFILE_MIDICONSTANTS_H
#define THEORY_MIDIFILE_MIDICONSTANTS_H

// The numbers of standard MIDI files that the MIDI file model and the
// build tools that write MIDI listings share.
namespace Midi {

// A tempo event counts microseconds to a crotchet: a tempo of n crotchets
// a minute is this number over n.
constexpr int MicrosecondsPerMinute = 60000000;

} // namespace Midi

#endif // THEORY_MIDIFILE_MIDICONSTANTS_H
