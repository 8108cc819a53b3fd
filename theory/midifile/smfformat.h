#ifndef THEORY_MIDIFILE_SMFFORMAT_H
#define THEORY_MIDIFILE_SMFFORMAT_H

#include <QtGlobal>

// The numbers of the standard MIDI file format that reading, writing and
// editing share.
namespace SmfFormat {

// The longest chunk read or written, far beyond any piece the program
// plays and within what it holds in memory.
constexpr quint32 MaxChunkLength = 64 * 1024 * 1024;
// The header's formats the writer keeps: tracks played together, and
// independent sequences, one a track.
constexpr int SimultaneousTracksFormat = 1;
constexpr int SequencesFormat = 2;
constexpr int MaxNoteNumber = 127;
constexpr quint32 ProgramChangeStatus = 0xC0;
constexpr quint8 SysExStatus = 0xF0;
constexpr quint8 MetaStatus = 0xFF;
constexpr quint8 MetaEndOfTrack = 0x2F;
constexpr quint8 MetaTempo = 0x51;
constexpr quint8 MetaTimeSignature = 0x58;
constexpr quint8 MetaKeySignature = 0x59;

} // namespace SmfFormat

#endif // THEORY_MIDIFILE_SMFFORMAT_H
