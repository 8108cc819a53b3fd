#ifndef THEORY_PIANOKEY_H
#define THEORY_PIANOKEY_H

#include "theory/pitch.h"

#include <QMap>
#include <QString>

// One key of the on-screen piano, keys 21 (A0) to 105 (A7): a hit, a mark
// or a note held on the MIDI input. A record outside that range names no key.
class TPianoKey
{
public:
    static constexpr int LowestKey = 21;
    static constexpr int HighestKey = 105;
    // The velocity of a key that the program marks.
    static constexpr int MarkVelocity = 80;

    static bool isKey(int midi) { return midi >= LowestKey && midi <= HighestKey; }

    // Spelled by the pitch-class map where it holds the pitch class, else
    // with sharps or flats by the flag.
    void setMidiNote(int midi, bool sharps, const QMap<int, TNoteName> &spelling);
    // Keeps the caller's spelling.
    void setPitch(const TPitch &value);
    bool namesKey() const { return midiNote >= 0; }

    bool removable = true;
    int midiNote = -1;
    TPitch pitch;
    int velocity = MarkVelocity;
    // The translated note name.
    QString name;

private:
    void clearKey();
};

#endif // THEORY_PIANOKEY_H
