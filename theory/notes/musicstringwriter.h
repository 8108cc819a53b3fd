#ifndef THEORY_NOTES_MUSICSTRINGWRITER_H
#define THEORY_NOTES_MUSICSTRINGWRITER_H

#include "theory/notes/midiplaynote.h"
#include "theory/notes/musicstringtuplet.h"

#include <QList>
#include <QString>

// Writes entries of a note list as a music string. With lengths, the text
// reads back as the same entries: the writer follows its own text the way
// the reader will. Each tuplet opens so that its group ends where it ended
// when read: with the "T" token of its start, or with the span of another
// "T" token and the triplet ratio that an "L3", "L6" or "L12" gave its
// start, or moved by such a shorthand after its start to the start's note
// value; later members get the triplet ratio that a shorthand gave them.
class TMusicStringWriter
{
public:
    // The octave in which reading a music string starts.
    static constexpr int StartOctave = 5;

    // With relative octaves an octave change is written as "<" and ">"
    // marks from the reader's starting octave, not as "O" and the octave.
    TMusicStringWriter(const QList<TMidiPlayNote> &notes, bool noteNumbers, bool withLengths,
                       bool relativeOctaves);

    QString write(int first, int last);

    static void appendNumber(QString &text, int value);
    // "T", base, left and right: the tuplet token of music strings and
    // rhythm text.
    static void appendTupletToken(QString &text, int base, int left, int right);
    // A start entry, or the only entry of its tuplet.
    static bool startsTuplet(const TMidiPlayNote &note);

private:
    // How a tuplet is opened before its start entry: the "T" token, maybe a
    // triplet shorthand between it and the start, and maybe one after the
    // start that moves the tuplet to the start's note value.
    struct TOpening
    {
        int base = 0;
        int left = 0;
        int right = 0;
        bool tripletBeforeStart = false;
        bool rebaseAfterStart = false;
    };

    void writeEntry(int index);
    void writeOpening(const TOpening &opening);
    void writeTripletShorthand(int tripletBase);
    void writeTripletChange();
    bool writePitch(const TMidiPlayNote &note);
    void writeOctave(int octave);
    void follow(const TMidiPlayNote &note);
    TOpening openingFor(int index) const;
    bool opensAsRead(int index, const TOpening &opening) const;
    bool changesToTriplet(const TMidiPlayNote &note, const TMusicStringTuplet &tuplet) const;
    double longestMiddle(int startIndex) const;
    bool groupReadsBack(int startIndex, TMusicStringTuplet tuplet) const;

    const QList<TMidiPlayNote> &m_notes;
    const bool m_noteNumbers;
    const bool m_withLengths;
    const bool m_relativeOctaves;
    int m_last = -1;
    QString m_text;
    int m_previousChannel = 0;
    int m_previousLength = -1;
    int m_currentOctave;
    TMusicStringTuplet m_tuplet;
};

#endif // THEORY_NOTES_MUSICSTRINGWRITER_H
