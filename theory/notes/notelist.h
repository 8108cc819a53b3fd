#ifndef THEORY_NOTES_NOTELIST_H
#define THEORY_NOTES_NOTELIST_H

#include "theory/interval.h"
#include "theory/key.h"
#include "theory/keysignature.h"
#include "theory/notes/midiplaycomparepitch.h"
#include "theory/notes/midiplaynote.h"
#include "theory/pitch.h"
#include "theory/scadeg.h"

#include <QList>

#include <functional>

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
// Every entry's MIDI number lies above the one before; true for fewer than
// two entries.
bool notesAscending(const QList<TMidiPlayNote> &notes);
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
// Names every sounding note as the key spells its pitch, its MIDI number
// kept; a pitch the key does not hold is spelled with the sharps or flats
// of the key's signature.
void spellNotesInKey(QList<TMidiPlayNote> &notes, const TKey &key);

// Octave shifts; sounding notes stay within MIDI 12 to 127
bool shiftNotesUpOctave(QList<TMidiPlayNote> &notes);
bool shiftNotesDownOctave(QList<TMidiPlayNote> &notes);
void shiftNotesByOctaves(QList<TMidiPlayNote> &notes, int octaves);
int countSoundingNotes(const QList<TMidiPlayNote> &notes, int midiNumber);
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
// The octaves (-1, 0 or 1) a clef's octave sign should move the notes by
// on the staff: 0 while every note stays within two ledger lines of the
// staff, else the sign that brings the note farthest from the middle line
// nearer to it than the plain clef does.
int clefOctaveSignForNotes(const QList<TMidiPlayNote> &notes, int clef);

// Transposition
void transposeNotesBySemitones(QList<TMidiPlayNote> &notes, int semitones);
void transposeNotesByInterval(QList<TMidiPlayNote> &notes, TIntervalNameClass::Type interval,
                              int direction);
void transposeNotesToKey(QList<TMidiPlayNote> &notes, const TKeySignature &from,
                         const TKeySignature &to, int tonality);
TNoteName transposeNotesToStart(QList<TMidiPlayNote> &notes, const TPitch &start);
// Of the names of start's pitch (B sharp, C flat, E sharp and F flat
// among them) the one on which the notes, moved there with
// transposeNotesToStart and then respelled when a respelling is given,
// read with the fewest accidentals, a double one weighing more than any
// number of single ones; start itself on a tie. A random start so reads
// as easily as it can.
TPitch easiestStartSpelling(const QList<TMidiPlayNote> &notes, const TPitch &start,
                            const std::function<void(QList<TMidiPlayNote> &)> &respell = {});
// Moves the notes onto the easiest spelling of their first sounding note's
// pitch: a start drawn with a random spelling then reads as easily as its
// pitch allows.
void spellFromEasiestStart(QList<TMidiPlayNote> &notes);
// How hard the sounding notes are to read: one for each accidental, more
// for a double one.
int accidentalReadingCost(const QList<TMidiPlayNote> &notes);
TKeySignature transposeScaleToStart(QList<TMidiPlayNote> &notes, const TPitch &start,
                                    int flags = 0, const TScaDeg &mode = TScaDeg());
void transposeNotesToKeyDegree(QList<TMidiPlayNote> &notes, const TKey &key,
                               const TScaDeg &degree);

// Comparing an answer with the expected notes (expected first); each adds
// to the counters of result and answers whether the answer is right.
// Position by position, by MIDI number or by spelled pitch.
bool comparePitches(const QList<TMidiPlayNote> &expected, const QList<TMidiPlayNote> &answer,
                    TMidiPlayComparePitch &result);
// In any order, by MIDI number; for chords.
bool compareChordPitches(const QList<TMidiPlayNote> &expected, const QList<TMidiPlayNote> &answer,
                         TMidiPlayComparePitch &result);
// Position by position, the octave offset fixed by the first pair.
bool compareSpelledPitches(const QList<TMidiPlayNote> &expected,
                           const QList<TMidiPlayNote> &answer, TMidiPlayComparePitch &result);
bool sameNotes(const QList<TMidiPlayNote> &a, const QList<TMidiPlayNote> &b, bool byMidiNumber);
// Translated name and octave of every entry, joined by ",".
QString notesToPitchText(const QList<TMidiPlayNote> &notes);

// Queries
// Position of the first sounding note; -1 when there is none.
int firstSoundingNote(const QList<TMidiPlayNote> &notes);
// The highest minus the lowest MIDI number of the sounding notes; 0 when
// they hold fewer than two different notes.
int noteSpanSemitones(const QList<TMidiPlayNote> &notes);
// The span in octaves, a part octave counting as a whole one.
int noteSpanOctaves(const QList<TMidiPlayNote> &notes);
// The extremes start from the first entry, whatever it is; a later sounding
// note replaces it only when strictly higher (lower). The index is -1 and
// the number 0 for an empty list.
int highestMidiNumber(const QList<TMidiPlayNote> &notes);
int highestNoteIndex(const QList<TMidiPlayNote> &notes);
int lowestMidiNumber(const QList<TMidiPlayNote> &notes);
int lowestNoteIndex(const QList<TMidiPlayNote> &notes);
// Entries whose name has the accidental index (0 double flat .. 4 double
// sharp); rests and markers count as natural.
int countAccidental(const QList<TMidiPlayNote> &notes, int accidental);
bool canTransposeWithoutDoubleAccidentals(const QList<TMidiPlayNote> &notes,
                                          TIntervalNameClass::Type interval, int direction);
// The longest (shortest) length in ticks of a note with the notes tied to
// it, over timed entries; a tie open at the end is not counted; 0 when none.
int longestTiedTicks(const QList<TMidiPlayNote> &notes);
int shortestTiedTicks(const QList<TMidiPlayNote> &notes);
// The shortest single timed entry in ticks; 0 when none.
int shortestEntryTicks(const QList<TMidiPlayNote> &notes);

#endif // THEORY_NOTES_NOTELIST_H
