#include "theory/pitch.h"

#include "core/base/random.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplaynote.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"

#include <QCoreApplication>

#include <climits>

namespace {

struct TStaffNote
{
    TNoteName letter;
    int octave;
};

// Line and space positions of one clef, in the order the table of staff
// positions gives them: staff lines, staff spaces, ledger lines and spaces
// above (nearest first), ledger lines and spaces below (nearest first).
struct TClefStaff
{
    TStaffNote lines[5];
    TStaffNote spaces[4];
    TStaffNote linesAbove[4];
    TStaffNote spacesAbove[4];
    TStaffNote linesBelow[4];
    TStaffNote spacesBelow[4];
};

constexpr TNoteName C = TNoteNameClass::nnC;
constexpr TNoteName D = TNoteNameClass::nnD;
constexpr TNoteName E = TNoteNameClass::nnE;
constexpr TNoteName F = TNoteNameClass::nnF;
constexpr TNoteName G = TNoteNameClass::nnG;
constexpr TNoteName A = TNoteNameClass::nnA;
constexpr TNoteName B = TNoteNameClass::nnB;

constexpr TClefStaff kClefStaffs[4] = {
    // treble
    {{{E, 5}, {G, 5}, {B, 5}, {D, 6}, {F, 6}},
     {{F, 5}, {A, 5}, {C, 6}, {E, 6}},
     {{A, 6}, {C, 7}, {E, 7}, {G, 7}},
     {{G, 6}, {B, 6}, {D, 7}, {F, 7}},
     {{C, 5}, {A, 4}, {F, 4}, {D, 4}},
     {{D, 5}, {B, 4}, {G, 4}, {E, 4}}},
    // bass
    {{{G, 3}, {B, 3}, {D, 4}, {F, 4}, {A, 4}},
     {{A, 3}, {C, 4}, {E, 4}, {G, 4}},
     {{C, 5}, {E, 5}, {G, 5}, {B, 5}},
     {{B, 4}, {D, 5}, {F, 5}, {A, 5}},
     {{E, 3}, {C, 3}, {A, 2}, {F, 2}},
     {{F, 3}, {D, 3}, {B, 2}, {G, 2}}},
    // alto
    {{{F, 4}, {A, 4}, {C, 5}, {E, 5}, {G, 5}},
     {{G, 4}, {B, 4}, {D, 5}, {F, 5}},
     {{B, 5}, {D, 6}, {F, 6}, {A, 6}},
     {{A, 5}, {C, 6}, {E, 6}, {G, 6}},
     {{D, 4}, {B, 3}, {G, 3}, {E, 3}},
     {{E, 4}, {C, 4}, {A, 3}, {F, 3}}},
    // tenor
    {{{D, 4}, {F, 4}, {A, 4}, {C, 5}, {E, 5}},
     {{E, 4}, {G, 4}, {B, 4}, {D, 5}},
     {{G, 5}, {B, 5}, {D, 6}, {F, 6}},
     {{F, 5}, {A, 5}, {C, 6}, {E, 6}},
     {{B, 3}, {G, 3}, {E, 3}, {C, 3}},
     {{C, 4}, {A, 3}, {F, 3}, {D, 3}}},
};

TPitch randomStaffNote(const TStaffNote *notes, int count)
{
    const TStaffNote &note = notes[randomInt(count)];
    return TPitch(note.letter, note.octave);
}

// MIDI note numbers run from 0 to this.
constexpr int highestMidi = 127;

// The number of pitches a random start may take from the end of the range
// it grows from while span semitones still fit beyond it; 0 or less when
// the range leaves no room. A span below 0 needs no room.
int startRoom(int lowMidi, int highMidi, int span)
{
    return highMidi - lowMidi - qMax(0, span);
}

} // namespace

TPitch TPitch::fromMidi(int midi, const QMap<int, TNoteName> &spelling, bool sharps)
{
    if (midi < 0)
        return TPitch();
    const TNoteName name = spellMidiNote(spelling, midi, sharps);
    return TPitch(name, octaveForMidi(midi, name));
}

TPitch TPitch::fromMusicString(const QString &text, bool sharps)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, text, sharps);
    if (notes.isEmpty())
        return TPitch();
    return notes.first().pitch();
}

TIntervalNameClass::Type TPitch::intervalBetween(const TPitch &a, const TPitch &b)
{
    return intervalBetweenNotes(a.noteName, b.noteName, a.octave, b.octave);
}

bool TPitch::isSharp() const
{
    const int accidental = noteNameAccidental(noteName);
    return !isNone() && accidental > 2;
}

void TPitch::setFromMidi(int midi, bool sharps)
{
    noteName = noteNameFromMidi(midi, sharps, octave);
}

QString TPitch::musicString(int duration) const
{
    if (isNone())
        return QString();
    const QList<TMidiPlayNote> notes{TMidiPlayNote(noteName, octave, duration, false, 0, -1, 0, 0, 0)};
    return notesToMusicString(notes, false);
}

QString TPitch::storageText() const
{
    // The one-note music string without length: octave token and note code.
    return TMidiPlayNote(noteName, octave, 1, false, 0, -1, 0, 0, 0).musicStringText();
}

QString TPitch::displayText() const
{
    if (isNone())
        return QCoreApplication::translate("TPitch", "None");
    const QString name = noteNameDisplayText(noteName);
    // After a worded accidental (do dièse) the octave stands apart.
    const QLatin1String gap(name.contains(QLatin1Char(' ')) ? " " : "");
    return name + gap + QString::number(octave);
}

bool TPitch::sameLetterAndOctave(const TPitch &other) const
{
    return octave == other.octave && noteName / 5 == other.noteName / 5;
}

void TPitch::stepLetter(TDirectionClass::Type direction)
{
    if (isNone())
        return;
    const int letter = noteName / 5;
    if (direction == TDirectionClass::dirUp && letter == 6)
        ++octave;
    else if (direction == TDirectionClass::dirDown && letter == 0)
        --octave;
    noteName = stepNoteLetter(noteName, direction);
}

TPitch TPitch::withNoteName(TNoteName name) const
{
    TPitch result(name, octave);
    const int difference = result.midiNumber() - midiNumber();
    if (difference >= 7 && result.octave > 1)
        --result.octave;
    else if (difference < -6 && result.octave < 9)
        ++result.octave;
    return result;
}

TPitch TPitch::nearestOctaveFor(TNoteName name) const
{
    const int midi = midiNumber();
    TPitch result(name, octave);
    while (result.octave > 1 && result.midiNumber() - midi > 6)
        --result.octave;
    while (result.octave <= 8 && midi - result.midiNumber() > 6)
        ++result.octave;
    return result;
}

TPitch TPitch::nearestOnStaff(TNoteName name, bool onLine, bool randomLine,
                              TClefTypeClass::Type clef) const
{
    if (!isNoteName(name))
        return TPitch();
    if (onLine && randomLine)
        onLine = randomBool();
    const int midi = midiNumber();
    const bool useWindow = clef != TClefTypeClass::ctNone;
    int best = -1;
    int bestDistance = INT_MAX;
    bool bestInWindow = false;
    for (int candidate = 1; candidate <= 9; ++candidate) {
        if (isOnStaffLine(name, candidate) != onLine)
            continue;
        const int candidateMidi = noteMidiNumber(name, candidate);
        const int distance = qAbs(candidateMidi - midi);
        const bool inWindow = useWindow && midiInClefWindow(clef, candidateMidi);
        // A little further away is better when it keeps the note on the clef's staff.
        if (distance < bestDistance
            || (distance - bestDistance <= 3 && inWindow && !bestInWindow)) {
            best = candidate;
            bestDistance = distance;
            bestInWindow = inWindow;
        }
    }
    if (best < 0)
        return TPitch();
    return TPitch(name, best);
}

void TPitch::intervalTo(const TPitch &other, TIntervalNameClass::Type &interval,
                        TDirectionClass::Type &direction) const
{
    if (*this == other) {
        interval = TIntervalNameClass::intUnison;
        direction = TDirectionClass::dirStationary;
        return;
    }
    if (*this < other) {
        direction = TDirectionClass::dirUp;
        interval = intervalBetween(*this, other);
    } else {
        direction = TDirectionClass::dirDown;
        interval = intervalBetween(other, *this);
    }
}

TPitch randomPitchBetween(int lowMidi, int highMidi, int span, bool fromBottom, bool sharps)
{
    // The offset leaves room for the span above (or below) the pitch; when
    // there is no room at all the pitch sits on the end it counts from, so
    // it never falls outside the range. A span below 0 needs no room.
    const int room = startRoom(lowMidi, highMidi, span);
    const int offset = room > 0 ? randomInt(room) : 0;
    TPitch pitch;
    pitch.setFromMidi(fromBottom ? lowMidi + offset : highMidi - offset, sharps);
    return pitch;
}

TPitch randomNaturalPitchBetween(int lowMidi, int highMidi, int span, bool fromBottom,
                                 bool sharps)
{
    // The same offsets as randomPitchBetween, as MIDI numbers.
    const int offsets = qMax(1, startRoom(lowMidi, highMidi, span));
    const int first = fromBottom ? lowMidi : highMidi - offsets + 1;
    const int last = fromBottom ? lowMidi + offsets - 1 : highMidi;
    QList<int> naturals;
    for (int midi = qMax(0, first); midi <= qMin(highestMidi, last); ++midi) {
        TPitch pitch;
        pitch.setFromMidi(midi, sharps);
        if (pitch.noteName == naturalNoteName(pitch.noteName))
            naturals << midi;
    }
    if (naturals.isEmpty())
        return randomPitchBetween(lowMidi, highMidi, span, fromBottom, sharps);
    TPitch pitch;
    pitch.setFromMidi(naturals.at(randomInt(naturals.size())), sharps);
    return pitch;
}

TPitch randomStaffPitch(TClefTypeClass::Type clef, bool onLine, int ledgerAbove, int ledgerBelow)
{
    if (clef < TClefTypeClass::ctTreble || clef > TClefTypeClass::ctTenor)
        return TPitch();
    const TClefStaff &staff = kClefStaffs[clef];
    ledgerAbove = qBound(0, ledgerAbove, 4);
    ledgerBelow = qBound(0, ledgerBelow, 4);
    if ((ledgerAbove == 0 && ledgerBelow == 0) || randomBool())
        return onLine ? randomStaffNote(staff.lines, 5) : randomStaffNote(staff.spaces, 4);
    const bool above = ledgerAbove > 0 && (ledgerBelow == 0 || randomBool());
    if (above)
        return randomStaffNote(onLine ? staff.linesAbove : staff.spacesAbove, ledgerAbove);
    return randomStaffNote(onLine ? staff.linesBelow : staff.spacesBelow, ledgerBelow);
}

int indexOfNoteName(const QList<TNoteName> &names, TNoteName name)
{
    return names.indexOf(name);
}

int indexOfSameLetterAndOctave(const QList<TPitch> &pitches, const TPitch &pitch)
{
    for (int i = 0; i < pitches.size(); ++i) {
        if (pitches.at(i).sameLetterAndOctave(pitch))
            return i;
    }
    return -1;
}

int indexOfPitch(const QList<TPitch> &pitches, const TPitch &pitch)
{
    return pitches.indexOf(pitch);
}

bool removePitch(QList<TPitch> &pitches, const TPitch &pitch)
{
    if (pitch.isNone())
        return false;
    return pitches.removeOne(pitch);
}

QString pitchListText(const QList<TPitch> &pitches)
{
    QString text;
    for (const TPitch &pitch : pitches) {
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += pitch.displayText();
    }
    return text;
}

TNoteName spellMidiNote(const QMap<int, TNoteName> &spelling, int midi, bool sharps)
{
    if (midi < 0)
        return TNoteNameClass::nnNone;
    const auto found = spelling.constFind(midi % Music::SemitonesPerOctave);
    if (found != spelling.constEnd())
        return found.value();
    int octave = 0;
    return noteNameFromMidi(midi, sharps, octave);
}

void addPitchClassSpelling(QMap<int, TNoteName> &spelling, TNoteName name)
{
    const int pitchClass = notePitchClass(name);
    if (pitchClass >= 0)
        spelling.insert(pitchClass, name);
}

void clearPitchClassSpelling(QMap<int, TNoteName> &spelling)
{
    spelling.clear();
}
