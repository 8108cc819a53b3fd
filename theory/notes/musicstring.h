#ifndef THEORY_NOTES_MUSICSTRING_H
#define THEORY_NOTES_MUSICSTRING_H

#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QString>

// Music strings: the compact text form of playable note lists
// ("L1CDEFGAB>C", "X10 T4:5:4 EEEEE"), and rhythm text, one letter per note
// value ("CQQ"). Characters that mean nothing are skipped; nothing fails.

// The sharps flag spells the notes written as MIDI numbers ("N61").
void parseMusicString(QList<TMidiPlayNote> &out, const QString &text, bool sharps);
void appendMusicString(QList<TMidiPlayNote> &out, const QString &text, bool sharps);
void insertMusicString(QList<TMidiPlayNote> &out, const QString &text, bool sharps, int insertAt);
int readMusicStringNumber(const QString &text, int &pos, int length, int defaultValue);

QString writeMusicString(const QList<TMidiPlayNote> &notes, bool noteNumbers, bool withLengths,
                         int first, int last);
QString notesToMusicString(const QList<TMidiPlayNote> &notes, bool noteNumbers);
// Octave changes as "<" and ">" marks from the octave reading starts in.
QString notesToMusicStringRelative(const QList<TMidiPlayNote> &notes, bool noteNumbers);
QString notesToPitchMusicString(const QList<TMidiPlayNote> &notes, bool noteNumbers);
QString notesRangeToMusicString(const QList<TMidiPlayNote> &notes, bool noteNumbers, int first,
                                int last);

void parseRhythmText(QList<TMidiPlayNote> &out, const QString &rhythmText);
QString notesToRhythmText(const QList<TMidiPlayNote> &notes);

#endif // THEORY_NOTES_MUSICSTRING_H
