/*
 * Renders a progression's chords as text, as a rhythm of plain notes and as working copies that a
 * drill can alter. The text methods go through TJazzChord::symbolText with the progression's own
 * key, so changing the key changes the symbols without touching the chords. Copies get chord
 * objects of their own but share the catalogue chords these point at.
 */
#include "theory/catalogues/jazzprogression.h"

#include "theory/catalogues/chord.h"
#include "theory/catalogues/jazzchoices.h"
#include "theory/duration.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"

#include <QStringList>

QString TJazzProgression::chordSymbolText(const TJazzChord *chord) const
{
    return chord->symbolText(key, symbolMap, false);
}

QString TJazzProgression::symbolsText() const
{
    QStringList symbols;
    for (const TJazzChord *chord : chords) {
        // The empty map leaves out this progression's own symbols, so the text uses the
        // catalogue's wording.
        const QString symbol = chord->symbolText(key, QMap<int, QString>(), true);
        // Skipping an empty symbol avoids a double blank in the joined text.
        if (!symbol.isEmpty())
            symbols.append(symbol);
    }
    return symbols.join(QLatin1Char(' '));
}

bool TJazzProgression::isComplete() const
{
    for (const TJazzChord *chord : chords) {
        if (chord->symbolText(key, symbolMap, true).isEmpty())
            return false;
    }
    return true;
}

int TJazzProgression::maxSymbolLength() const
{
    // Measured on the separated form, so the "|" and "!" marks count towards the length.
    int length = 0;
    for (const TJazzChord *chord : chords)
        length = qMax(length, chord->symbolText(key, symbolMap, false).size());
    return length;
}

bool TJazzProgression::hasChord(int chordNumber) const
{
    for (const TJazzChord *chord : chords) {
        if (chord->chord && chord->chord->CHORD_NUM == chordNumber)
            return true;
    }
    return false;
}

void TJazzProgression::copyFrom(const TJazzProgression &other, bool rhythmOnly, bool withMidi)
{
    name = withMidi ? other.name : QString();
    midiData = withMidi ? other.midiData : QByteArray();
    JAZCHOGROUP = other.JAZCHOGROUP;
    hasSlash = other.hasSlash;
    symbolMap = other.symbolMap;
    key = other.key;
    // The old chords go before the other's are read, so other must be a different progression.
    chords.clear();
    for (const TJazzChord *chord : other.chords) {
        auto *copy = new TJazzChord;
        // A rhythm copy keeps no catalogue chord, so its chords give empty symbols. A full copy
        // also takes over the changed and wrong flags.
        if (rhythmOnly)
            copy->DURATION = chord->DURATION;
        else
            *copy = *chord;
        chords.append(copy);
    }
}

void TJazzProgression::rhythmNotes(QList<TMidiPlayNote> &out, int midiNumber) const
{
    out.clear();
    const bool sharps = key.keySignature.sharps;
    for (const TJazzChord *chord : chords) {
        // A chord of eight beats fills two bars: two semibreves, tied.
        if (chord->DURATION == Music::Breve) {
            appendMidiNumberNote(out, midiNumber, Music::WholeNote, 0, sharps);
            // The tie belongs to the first half, so it is set before the second note becomes the
            // last one.
            out.last().tied = true;
            appendMidiNumberNote(out, midiNumber, Music::WholeNote, 0, sharps);
        } else {
            appendMidiNumberNote(out, midiNumber, chord->DURATION, 0, sharps);
        }
    }
}

int TJazzProgression::durationSpan(int &shortest) const
{
    shortest = 0;
    if (chords.isEmpty())
        return 0;
    // Both extremes start from a real chord, so a single chord gives itself as longest and
    // shortest.
    int longest = chords.first()->DURATION;
    shortest = longest;
    for (const TJazzChord *chord : chords) {
        if (!durationNotShorter(chord->DURATION, shortest))
            shortest = chord->DURATION;
        if (!durationNotLonger(chord->DURATION, longest))
            longest = chord->DURATION;
    }
    if (longest <= 0)
        return 0;
    return durationCount(longest, shortest);
}

bool TJazzProgression::alterChord(int position, int kind)
{
    TJazzChord *chord = chords.at(position);
    // For position 0 the lookup of the previous chord yields null, which alterJazzChord accepts.
    // The changed flag is not cleared here beforehand.
    alterJazzChord(*chord, kind, chords.value(position - 1), *chords.at(position + 1), key);
    return chord->changed;
}
