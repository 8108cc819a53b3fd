/*
 * Builds, rearranges and searches lists of playable notes, and picks clefs and key-setting chords
 * for them. Single entries are made through newEntry, so notes and rests start with the same
 * default fields; appendKeyContext instead parses chord texts written on C and transposes the
 * result to the key. Block chords follow one convention throughout: the entries before the last
 * have duration 0 and the last carries the length. No state is kept between calls, and functions
 * that take a non-const list change it in place.
 */
#include "theory/notes/noteoperations.h"

#include "theory/duration.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// Used for the lone tonic of ContextTonicNote; the chord kinds get their octaves from the chord
// texts.
constexpr int ContextOctave = 5;


// The chord texts are written on C, so moving them up by the tonic's pitch class gives the chord
// in the key. L0 leaves the earlier notes without length and L%1 gives the last one the duration.
// The dominant chords need no minor form, since their B is the leading note of both C major and C
// harmonic minor.
const char *const DominantChord = "L0<GB>G>L%1D ";
const char *const SeventhChord = "L0<GB>F>L%1D ";
const char *const MajorTonicChord = "L0<C>CE>L%1C";
const char *const MinorTonicChord = "L0<C>CE->L%1C";
const char *const MajorTriad = "L0CEL%1G";
const char *const MinorTriad = "L0CE-L%1G";

struct ClefLine
{
    TClefTypeClass::Type clef;
    // MIDI number of the note on the middle line: 71 is the B above middle C, 60 middle C itself.
    int middleLine;
};

// In the order they are tried.
constexpr std::array<ClefLine, 4> ClefLines = {{{TClefTypeClass::ctTreble, 71},
                                                {TClefTypeClass::ctBass, 50},
                                                {TClefTypeClass::ctAlto, 60},
                                                {TClefTypeClass::ctTenor, 57}}};

// Accidental indexes of note names.
enum NoteAccidentalIndex { AccidentalNatural = 2, AccidentalSharp = 3, AccidentalDoubleSharp = 4 };

// A rest drops the name and octave passed in, so callers need not clear them first.
TMidiPlayNote newEntry(TNoteName noteName, int octave, int duration, bool rest, int dots)
{
    if (rest)
        return TMidiPlayNote(TNoteNameClass::nnNone, 0, duration, true, dots, -1, 0, 0, 0);
    return TMidiPlayNote(noteName, octave, duration, false, dots, -1, 0, 0, 0);
}

TMidiPlayNote quarterRest()
{
    return newEntry(TNoteNameClass::nnNone, 0, Music::QuarterNote, true, 0);
}

// The list is taken by value, so the caller's notes stay as they are. Rests become quarters too,
// while callback markers keep their timing.
QList<TMidiPlayNote> brokenQuarters(QList<TMidiPlayNote> notes)
{
    for (TMidiPlayNote &note : notes) {
        if (!note.callBack)
            note.duration = Music::QuarterNote;
    }
    return notes;
}

QList<TMidiPlayNote> halfBlock(QList<TMidiPlayNote> notes)
{
    arrangeNotes(notes, false, true, Music::HalfNote);
    return notes;
}

// With a duration of 4, "L%1C" becomes "L4C".
QString withDuration(const char *text, int duration)
{
    return QString::fromLatin1(text).arg(duration);
}

// The octave decides first, then the order of the name values, so two spellings of one sounding
// pitch do not compare as equal.
bool comesBefore(const TMidiPlayNote &a, const TMidiPlayNote &b)
{
    return a.octave != b.octave ? a.octave < b.octave : a.noteName < b.noteName;
}

} // namespace

void makeBlockChord(QList<TMidiPlayNote> &notes)
{
    arrangeNotes(notes, false, true, Music::WholeNote);
}

QList<TMidiPlayNote> asBlockChord(const QList<TMidiPlayNote> &notes)
{
    QList<TMidiPlayNote> copy = notes;
    makeBlockChord(copy);
    return copy;
}

void arrangeChordNotes(QList<TMidiPlayNote> &notes, int style)
{
    // Both forms are made before the list is cleared, because the chosen style rebuilds it from
    // them. Three notes in style 4 give 3 + 1 + 3 + 1 + 3 = 11 entries.
    const QList<TMidiPlayNote> block = halfBlock(notes);
    const QList<TMidiPlayNote> broken = brokenQuarters(notes);
    notes.clear();
    const auto append = [&notes](const QList<TMidiPlayNote> &part) { notes.append(part); };
    const auto rest = [&notes]() { notes.append(quarterRest()); };
    switch (style) {
    case 0: append(block); break;
    case 1: append(broken); break;
    case 2: append(broken); rest(); append(block); break;
    case 3: append(block); rest(); append(broken); break;
    case 4: append(block); rest(); append(broken); rest(); append(block); break;
    case 5: append(broken); rest(); append(block); rest(); append(broken); break;
    default: break;
    }
}

QList<TMidiPlayNote> chordPlayNotes(const QList<TMidiPlayNote> &notes, int style)
{
    QList<TMidiPlayNote> copy = notes;
    arrangeChordNotes(copy, style);
    return copy;
}

// Expects a block chord in ascending order: the first entry is taken as the lowest without a
// check. Numbers 60, 64, 67 become 64, 67, 72, and a further call gives the next inversion.
void invertBlockChord(QList<TMidiPlayNote> &notes)
{
    if (notes.isEmpty())
        return;
    // Read before it is zeroed, then handed to the new top note. The old last entry must lose it,
    // or the chord would be split in two; with a single entry the same note gets it back.
    const int duration = notes.last().duration;
    notes.last().duration = 0;
    TMidiPlayNote lowest = notes.takeFirst();
    lowest.noteNum += Music::SemitonesPerOctave;
    lowest.octave += 1;
    lowest.duration = duration;
    notes.append(lowest);
}

int appendKeyContext(QList<TMidiPlayNote> &notes, const TKey &key, int kind, bool withRest,
                     int duration)
{
    // Length of one chord in ticks of the notation scale; a quarter is 9600 / 4 = 2400.
    const int length = durationLength(duration, 0, Music::NotationTicksPerWhole).length;
    notes.clear();
    // Harmonic minor gets the minor tonic chord; any other tonality gets the major one.
    const bool minor = key.keyTonality == TTonalityClass::tonHarmonicMinor;
    int chords = 1;
    if (kind == ContextTonicNote) {
        appendNote(notes, key.tonicNoteName(), ContextOctave, duration, false, 0);
    } else {
        if (kind == ContextSeventhTonic || kind == ContextDominantTonic) {
            chords = 2;
            const char *dominant = kind == ContextSeventhTonic ? SeventhChord : DominantChord;
            insertMusicString(notes, withDuration(dominant, duration), true, -1);
            insertMusicString(notes, withDuration(minor ? MinorTonicChord : MajorTonicChord, duration),
                              true, -1);
        } else {
            insertMusicString(notes, withDuration(minor ? MinorTriad : MajorTriad, duration), true,
                              -1);
        }
        // Needed for the chord texts alone, as the single tonic above is already named in the key.
        // For G major the notes go up 7 semitones.
        transposeNotesBySemitones(notes, key.tonicPitchClass());
    }
    int total = chords * length;
    if (withRest) {
        appendRest(notes, duration, 0);
        total += length;
    }
    // Two quarter chords and a rest give -(2 * 2400 + 2400) = -7200.
    return -total;
}

TClefTypeClass::Type chooseClefForNotes(const QList<TMidiPlayNote> &notes, bool allowBass,
                                        bool allowTenor, bool allowAlto, bool allowTreble)
{
    const auto allowed = [&](TClefTypeClass::Type clef) {
        switch (clef) {
        case TClefTypeClass::ctTreble: return allowTreble;
        case TClefTypeClass::ctBass: return allowBass;
        case TClefTypeClass::ctAlto: return allowAlto;
        default: return allowTenor;
        }
    };
    // ctNone doubles as the mark that no clef has been accepted yet, so the first allowed clef is
    // taken whatever its sum.
    TClefTypeClass::Type best = TClefTypeClass::ctNone;
    qint64 bestSum = 0;
    for (const ClefLine &line : ClefLines) {
        if (!allowed(line.clef))
            continue;
        qint64 sum = 0;
        for (const TMidiPlayNote &note : notes) {
            if (note.isPitched())
                sum += qAbs(qint64(note.noteNum) - line.middleLine);
        }
        // The strict comparison leaves ties with the earlier clef. Between treble and bass, note
        // 60 lies 11 and 10 away and takes bass; 60 and 61 together give 21 for both and stay in
        // treble. Without sounding notes every sum is 0 and the first allowed clef wins.
        if (best == TClefTypeClass::ctNone || sum < bestSum) {
            best = line.clef;
            bestSum = sum;
        }
    }
    return best;
}

void appendNote(QList<TMidiPlayNote> &notes, TNoteName noteName, int octave, int duration,
                bool rest, int dots)
{
    notes.append(newEntry(noteName, octave, duration, rest, dots));
}

void insertNote(QList<TMidiPlayNote> &notes, int index, TNoteName noteName, int octave,
                int duration, bool rest, int dots)
{
    // The index is clamped, so a negative one inserts at the front and one past the end appends.
    notes.insert(qBound(0, index, notes.size()), newEntry(noteName, octave, duration, rest, dots));
}

void appendRest(QList<TMidiPlayNote> &notes, int duration, int dots)
{
    notes.append(newEntry(TNoteNameClass::nnNone, 0, duration, true, dots));
}

void appendPitchNote(QList<TMidiPlayNote> &notes, const TPitch &pitch, int duration, int dots)
{
    appendNote(notes, pitch.noteName, pitch.octave, duration, false, dots);
}

void appendPitchNotes(QList<TMidiPlayNote> &notes, const QList<TPitch> &pitches, int duration)
{
    for (const TPitch &pitch : pitches)
        appendPitchNote(notes, pitch, duration, 0);
}

void setPitchNotes(QList<TMidiPlayNote> &notes, const QList<TPitch> &pitches, int duration)
{
    notes.clear();
    appendPitchNotes(notes, pitches, duration);
}

// Only the last pitch gets the duration, so the pitches start together; a single pitch is also the
// last and keeps it.
void appendChordPitches(QList<TMidiPlayNote> &notes, const QList<TPitch> &pitches, int duration)
{
    for (int i = 0; i < pitches.size(); ++i)
        appendPitchNote(notes, pitches.at(i), i == pitches.size() - 1 ? duration : 0, 0);
}

void setChordPitches(QList<TMidiPlayNote> &notes, const QList<TPitch> &pitches, int duration)
{
    notes.clear();
    appendChordPitches(notes, pitches, duration);
}

void insertNotes(QList<TMidiPlayNote> &notes, int index, const QList<TMidiPlayNote> &more)
{
    int at = qBound(0, index, notes.size());
    // The position advances with each insertion, which keeps the new notes in their own order.
    for (const TMidiPlayNote &note : more)
        notes.insert(at++, note);
}

void appendRestTicks(QList<TMidiPlayNote> &notes, int ticks)
{
    // Takes the longest rest that still fits. 4000 ticks give a quarter (1600 left), an eighth
    // (400 left) and a thirty-second, and the last 100 are dropped. Zero or negative ticks add
    // nothing.
    for (int code = Music::WholeNote; code <= Music::ThirtySecondNote; code *= 2) {
        const int length = Music::NotationTicksPerWhole / code;
        for (; ticks >= length; ticks -= length)
            appendRest(notes, code, 0);
    }
}

QList<TPitch> notePitches(const QList<TMidiPlayNote> &notes)
{
    QList<TPitch> pitches;
    for (const TMidiPlayNote &note : notes) {
        // An entry can sound by number and still have no name; it is left out, as no written pitch
        // can be made from it.
        if (note.isPitched() && note.noteName != TNoteNameClass::nnNone)
            pitches.append(TPitch(note.noteName, note.octave));
    }
    return pitches;
}

QList<int> distinctNoteTicks(const QList<TMidiPlayNote> &notes)
{
    QList<int> lengths;
    for (const TMidiPlayNote &note : notes) {
        // The qualified call asks for the duration class's own tick count, not one the note class
        // may define under the same name.
        const int ticks = note.TDuration::ticks();
        if (!note.callBack && !lengths.contains(ticks))
            lengths.append(ticks);
    }
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

QList<int> rhythmUnitEnds(const QList<TMidiPlayNote> &notes)
{
    QList<int> ends;
    int sum = 0;
    for (const TMidiPlayNote &note : notes) {
        // The first note of a tuplet group counts the whole span below, so adding its later notes
        // would count the group twice.
        if (note.callBack || note.tupletPosition == TDuration::Middle
            || note.tupletPosition == TDuration::End)
            continue;
        if (note.tupletPosition == TDuration::Only)
            sum += note.TDuration::ticks();
        else if (note.tupletPosition == TDuration::Start)
            sum += note.tupletSpanTicks();
        else
            sum += note.baseTicks();
        // Entries without length at the start would otherwise report an end at 0. A length of 256,
        // a tuplet group spanning 256 and another 256 give 256, 512, 768.
        if (sum != 0)
            ends.append(sum);
    }
    return ends;
}

int indexOfFirstRest(const QList<TMidiPlayNote> &notes)
{
    for (int i = 0; i < notes.size(); ++i) {
        if (notes.at(i).isRest())
            return i;
    }
    return -1;
}

int indexOfFirstTupletNote(const QList<TMidiPlayNote> &notes)
{
    for (int i = 0; i < notes.size(); ++i) {
        if (notes.at(i).isTupletNote())
            return i;
    }
    return -1;
}

int indexOfMidiNumber(const QList<TMidiPlayNote> &notes, int midiNumber, bool anyOctave)
{
    for (int i = 0; i < notes.size(); ++i) {
        const int number = notes.at(i).noteNum;
        // Across octaves the remainders by 12 are compared, so 60 finds 72, both leaving 0.
        if (anyOctave ? number % Music::SemitonesPerOctave == midiNumber % Music::SemitonesPerOctave
                      : number == midiNumber)
            return i;
    }
    return -1;
}

int indexOfPitch(const QList<TMidiPlayNote> &notes, const TPitch &pitch, bool nameOnly)
{
    for (int i = 0; i < notes.size(); ++i) {
        const TMidiPlayNote &note = notes.at(i);
        // By name the spelling must agree, so C sharp does not find D flat.
        const bool matches = nameOnly ? note.noteName == pitch.noteName : note.pitch() == pitch;
        if (matches)
            return i;
    }
    return -1;
}

int indexOfPitchByNoteName(const QList<TPitch> &pitches, TNoteName name)
{
    for (int i = 0; i < pitches.size(); ++i) {
        if (pitches.at(i).noteName == name)
            return i;
    }
    return -1;
}

// True stands for sharps, false for flats. C, B flat, F sharp gives false, because B flat is the
// first altered note.
bool noteListSpelling(const QList<TMidiPlayNote> &notes, bool defaultValue)
{
    for (const TMidiPlayNote &note : notes) {
        if (!note.isPitched())
            continue;
        const int accidental = noteNameAccidental(note.noteName);
        if (accidental != AccidentalNatural)
            return accidental == AccidentalSharp || accidental == AccidentalDoubleSharp;
    }
    return defaultValue;
}

bool notesSameDuration(const QList<TMidiPlayNote> &notes)
{
    for (const TMidiPlayNote &note : notes) {
        // Read inside the loop, which an empty list never enters; such a list counts as having
        // equal durations.
        const TMidiPlayNote &first = notes.first();
        if (note.duration != first.duration || note.dotted != first.dotted
            || !note.sameTuplet(first))
            return false;
    }
    return true;
}

QList<TMidiPlayNote> notesAbove(const QList<TMidiPlayNote> &notes, int midiNumber)
{
    QList<TMidiPlayNote> result;
    std::copy_if(notes.cbegin(), notes.cend(), std::back_inserter(result),
                 [midiNumber](const TMidiPlayNote &note) { return note.noteNum > midiNumber; });
    return result;
}

QList<TMidiPlayNote> notesBelow(const QList<TMidiPlayNote> &notes, int midiNumber)
{
    QList<TMidiPlayNote> result;
    // The limit itself is excluded, and entries are not tested for being pitched: one numbered 0
    // passes any positive limit.
    std::copy_if(notes.cbegin(), notes.cend(), std::back_inserter(result),
                 [midiNumber](const TMidiPlayNote &note) { return note.noteNum < midiNumber; });
    return result;
}

void respellScaleNotes(QList<TMidiPlayNote> &notes, const TKey &key)
{
    for (TMidiPlayNote &note : notes) {
        if (!note.isPitched())
            continue;
        const int degree = key.degreeOfPitchClass(note.noteNum);
        // A pitch outside the scale has no degree and keeps its present spelling.
        if (degree <= 0)
            continue;
        note.noteName = key.degreeNoteName(degree);
        // The octave depends on the new name, so it must be set after it: 71 respelled from B to C
        // flat belongs to the next octave up.
        note.octave = octaveForMidi(note.noteNum, note.noteName);
    }
}

// Durations move with their notes, so a sorted block chord may no longer have its length in the
// last entry.
void sortNotesByPitch(QList<TMidiPlayNote> &notes)
{
    std::stable_sort(notes.begin(), notes.end(), comesBefore);
}

void sortNotesByPitchDescending(QList<TMidiPlayNote> &notes)
{
    // Swapping the arguments, rather than reversing a sorted list, keeps equal notes in their
    // original order.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const TMidiPlayNote &a, const TMidiPlayNote &b) { return comesBefore(b, a); });
}
