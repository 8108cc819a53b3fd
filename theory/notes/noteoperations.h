#ifndef THEORY_NOTES_NOTEOPERATIONS_H
#define THEORY_NOTES_NOTEOPERATIONS_H

#include "theory/cleftype.h"
#include "theory/key.h"
#include "theory/notes/midiplaynote.h"
#include "theory/pitch.h"

#include <QList>

// Chords, key contexts, clef choice and the small queries the topics share
// on note lists. New entries are plain values: no tuplet, a rest with no
// note name in octave 0. Searches answer -1 when nothing matches.

// Chords; styles 0 block (half note), 1 broken (quarters), 2 broken-rest-
// block, 3 block-rest-broken, 4 block-rest-broken-rest-block, 5
// broken-rest-block-rest-broken; any other style empties the list.
void makeBlockChord(QList<TMidiPlayNote> &notes);
QList<TMidiPlayNote> asBlockChord(const QList<TMidiPlayNote> &notes);
void arrangeChordNotes(QList<TMidiPlayNote> &notes, int style);
QList<TMidiPlayNote> chordPlayNotes(const QList<TMidiPlayNote> &notes, int style);
// The lowest note goes an octave up to the top and carries the chord's
// duration.
void invertBlockChord(QList<TMidiPlayNote> &notes);

// Kinds of key context; any other kind is the tonic triad.
enum KeyContextKind { ContextTonicTriad = 0, ContextTonicNote = 1, ContextDominantTonic = 2,
                      ContextSeventhTonic = 3 };

// Replaces the list by the context that sets the key before a question:
// kind 1 the tonic note, 2 V-I, 3 V7-I, any other the tonic triad; each
// chord lasts duration, followed by a rest of it when asked. Answers the
// context's length as a negative start offset in ticks of 9600 a whole.
int appendKeyContext(QList<TMidiPlayNote> &notes, const TKey &key, int kind, bool withRest,
                     int duration);
// The allowed clef whose middle line lies nearest the sounding notes (the
// sum of distances), tried treble, bass, alto, tenor; ctNone when none is
// allowed.
TClefTypeClass::Type chooseClefForNotes(const QList<TMidiPlayNote> &notes, bool allowBass,
                                        bool allowTenor, bool allowAlto, bool allowTreble);

// Building lists
void appendNote(QList<TMidiPlayNote> &notes, TNoteName noteName, int octave, int duration,
                bool rest, int dots);
void insertNote(QList<TMidiPlayNote> &notes, int index, TNoteName noteName, int octave,
                int duration, bool rest, int dots);
void appendRest(QList<TMidiPlayNote> &notes, int duration, int dots);
void appendPitchNote(QList<TMidiPlayNote> &notes, const TPitch &pitch, int duration, int dots);
void appendPitchNotes(QList<TMidiPlayNote> &notes, const QList<TPitch> &pitches, int duration);
void setPitchNotes(QList<TMidiPlayNote> &notes, const QList<TPitch> &pitches, int duration);
void appendChordPitches(QList<TMidiPlayNote> &notes, const QList<TPitch> &pitches, int duration);
void setChordPitches(QList<TMidiPlayNote> &notes, const QList<TPitch> &pitches, int duration);
void insertNotes(QList<TMidiPlayNote> &notes, int index, const QList<TMidiPlayNote> &more);
// Whole rests, then halves and so on down to thirty-seconds, filling ticks
// of 9600 a whole; a remainder shorter than a thirty-second is dropped.
void appendRestTicks(QList<TMidiPlayNote> &notes, int ticks);

// Extracting
QList<TPitch> notePitches(const QList<TMidiPlayNote> &notes);
// Each length (1024 a whole) once, ascending; rests count, markers not.
QList<int> distinctNoteTicks(const QList<TMidiPlayNote> &notes);
// Running end positions of the rhythmic units, a tuplet group being one.
QList<int> rhythmUnitEnds(const QList<TMidiPlayNote> &notes);

// Queries
int indexOfFirstRest(const QList<TMidiPlayNote> &notes);
int indexOfFirstTupletNote(const QList<TMidiPlayNote> &notes);
// Every entry is compared, rests and markers with their number 0.
int indexOfMidiNumber(const QList<TMidiPlayNote> &notes, int midiNumber, bool anyOctave);
int indexOfPitch(const QList<TMidiPlayNote> &notes, const TPitch &pitch, bool nameOnly);
// The first pitch spelled exactly so, in any octave.
int indexOfPitchByNoteName(const QList<TPitch> &pitches, TNoteName name);
// The first altered note decides; defaultValue when every note is natural.
bool noteListSpelling(const QList<TMidiPlayNote> &notes, bool defaultValue);
bool notesSameDuration(const QList<TMidiPlayNote> &notes);
QList<TMidiPlayNote> notesAbove(const QList<TMidiPlayNote> &notes, int midiNumber);
QList<TMidiPlayNote> notesBelow(const QList<TMidiPlayNote> &notes, int midiNumber);

// Transforming
// Notes of the key's scale take the key's spelling; the numbers stay.
void respellScaleNotes(QList<TMidiPlayNote> &notes, const TKey &key);
// Stable, by octave and then note name (the written pitch, not the number).
void sortNotesByPitch(QList<TMidiPlayNote> &notes);
void sortNotesByPitchDescending(QList<TMidiPlayNote> &notes);

#endif // THEORY_NOTES_NOTEOPERATIONS_H
