#ifndef THEORY_CATALOGUES_JAZZPROGRESSION_H
#define THEORY_CATALOGUES_JAZZPROGRESSION_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/jazzchord.h"
#include "theory/key.h"
#include "theory/notes/midiplaynote.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// A recorded jazz progression: its standard MIDI file, group and mode, and
// its chords in order. Drills work on copies whose key, symbol map and
// chords they change.
class TJazzProgression
{
    Q_DISABLE_COPY(TJazzProgression)

public:
    TJazzProgression() = default;

    QString chordSymbolText(const TJazzChord *chord) const;
    // The compact symbols of all chords, joined by single blanks.
    QString symbolsText() const;
    // Every chord has a root degree and a catalogue chord.
    bool isComplete() const;
    int maxSymbolLength() const;
    bool hasChord(int chordNumber) const;
    void copyFrom(const TJazzProgression &other, bool rhythmOnly, bool withMidi);
    // One note of midiNumber per chord, with the chord's duration; a chord
    // of a breve is two tied semibreves, one to a bar of 4/4.
    void rhythmNotes(QList<TMidiPlayNote> &out, int midiNumber) const;
    // How many notes of the shortest duration fill the longest; 0 without chords.
    int durationSpan(int &shortest) const;
    // Alters the chord at position (the chord after it must exist); returns
    // its changed flag.
    bool alterChord(int position, int kind);

    QString name;
    QByteArray midiData;
    int JAZCHOGROUP = 0;
    bool hasSlash = false;
    TOwnedPointerList<TJazzChord> chords;
    QMap<int, QString> symbolMap;
    TKey key = TKey::cMajor();
};

#endif // THEORY_CATALOGUES_JAZZPROGRESSION_H
