#ifndef THEORY_NOTES_NOTELIST_H
#define THEORY_NOTES_NOTELIST_H

#include "theory/interval.h"
#include "theory/key.h"
#include "theory/keysignature.h"
#include "theory/notes/midiplaynote.h"
#include "theory/pitch.h"
#include "theory/scadeg.h"

#include <QList>

// Building note lists and moving them into key and range. Unless said
// otherwise an operation touches only the sounding notes (neither rests nor
// callback markers).

// Building lists
void appendMidiNumberNote(QList<TMidiPlayNote> &notes, int midiNumber, int duration, int dots,
                          bool sharps);
void appendNotes(QList<TMidiPlayNote> &to, const QList<TMidiPlayNote> &from);
void prependNotes(QList<TMidiPlayNote> &notes, const QList<TMidiPlayNote> &other);
void appendCallback(QList<TMidiPlayNote> &notes);
void appendReturnNotes(QList<TMidiPlayNote> &notes);
void reverseNotes(QList<TMidiPlayNote> &notes);
// Broken: one note after the other (reversed first when descending), each
// lasting duration. Block: all sound together, the last entry carrying the
// duration. Callback markers keep their own durations, except as the last
// entry of a block.
void arrangeNotes(QList<TMidiPlayNote> &notes, bool broken, bool ascending, int duration);
QList<TMidiPlayNote> firstEntryList(const QList<TMidiPlayNote> &notes);
int firstMidiNumber(const QList<TMidiPlayNote> &notes);
// Position of the first sounding note; -1 when there is none.
int firstSoundingNote(const QList<TMidiPlayNote> &notes);
// Every entry's MIDI number lies above the one before; true for fewer than
// two entries.
bool notesAscending(const QList<TMidiPlayNote> &notes);
// The highest minus the lowest MIDI number of the sounding notes; 0 when
// they hold fewer than two different notes.
int noteSpanSemitones(const QList<TMidiPlayNote> &notes);
QList<TMidiPlayNote> metronomeBarNotes(int timeSig, int bars, int accentNote, int beatNote);
QList<TMidiPlayNote> beatClickNotes(int timeSig, int bars, int midiNumber);

// Setting fields on many entries
void setNotesChannel(QList<TMidiPlayNote> &notes, int channel);
void replaceNotesChannel(QList<TMidiPlayNote> &notes, int from, int to);
void setTimedNoteDurations(QList<TMidiPlayNote> &notes, int duration);
void setNoteDurations(QList<TMidiPlayNote> &notes, int duration);
void setAllNotesMidiNumber(QList<TMidiPlayNote> &notes, int midiNumber, bool sharps);
void copyAccidentals(QList<TMidiPlayNote> &notes, const QList<TMidiPlayNote> &from);
void respellNotesInKey(QList<TMidiPlayNote> &notes, const TKeySignature &signature, int tonality);

// Octave shifts; sounding notes stay within MIDI 12 to 127
bool shiftNotesUpOctave(QList<TMidiPlayNote> &notes);
bool shiftNotesDownOctave(QList<TMidiPlayNote> &notes);
void shiftNotesByOctaves(QList<TMidiPlayNote> &notes, int octaves);
int countNotesAbove(const QList<TMidiPlayNote> &notes, int midiNumber);
int countNotesBelow(const QList<TMidiPlayNote> &notes, int midiNumber);

// Fitting into a range; clefs 0 treble, 1 bass, 2 alto, 3 tenor
void countNotesOutsideRange(const QList<TMidiPlayNote> &notes, int &now, int &up, int &down,
                            int low, int high);
int fitNotesToMidiRange(QList<TMidiPlayNote> &notes, int low, int high);
int fitNotesToRange(QList<TMidiPlayNote> &notes, const TPitch &low, const TPitch &high);
int fitNotesToClef(QList<TMidiPlayNote> &notes, int clef);
int clefMiddleLineNumber(int clef);
bool midiInClefWindow(int clef, int midiNumber);
int countNotesInClefRange(const QList<TMidiPlayNote> &notes, int clef);
int clefDistance(const QList<TMidiPlayNote> &notes, int clef);
bool shiftNotesTowardClef(QList<TMidiPlayNote> &notes, int clef);

// Transposition
void transposeNotesBySemitones(QList<TMidiPlayNote> &notes, int semitones);
void transposeNotesByInterval(QList<TMidiPlayNote> &notes, TIntervalNameClass::Type interval,
                              int direction);
void transposeNotesToKey(QList<TMidiPlayNote> &notes, const TKeySignature &from,
                         const TKeySignature &to, int tonality);
TNoteName transposeNotesToStart(QList<TMidiPlayNote> &notes, const TPitch &start);
TKeySignature transposeScaleToStart(QList<TMidiPlayNote> &notes, const TPitch &start,
                                    int flags = 0, const TScaDeg &mode = TScaDeg());
void transposeNotesToKeyDegree(QList<TMidiPlayNote> &notes, const TKey &key,
                               const TScaDeg &degree);

#endif // THEORY_NOTES_NOTELIST_H
