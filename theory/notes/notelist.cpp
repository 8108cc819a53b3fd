/*
 * Builds, measures, moves, respells and compares lists of played notes, where one list can mix
 * sounding notes, rests and callback markers. Most functions take the list by reference and change
 * it in place, so state passes from one step to the next only through the entries themselves. A
 * sounding entry carries its pitch twice, as a MIDI number and as a name with an octave, and the
 * transposing functions keep the two in step. Octave shifts go through one range check, the clef
 * functions share one table, and the larger transpositions are chains of the smaller ones followed
 * by an octave correction.
 */
#include "theory/notes/notelist.h"

#include "theory/musicconstants.h"
#include "theory/timesigdata.h"

#include <QStringList>
#include <QVector>

#include <algorithm>
#include <functional>

namespace {

// Ranges in MIDI numbers, both ends included. The clef value itself is the index into the table
// below, so the rows must stay in the order of the clef constants, and isStaffClef must pass
// before a row is read.
struct TClefRange
{
    int middleLine;
    int low;
    int high;
};

// The middle staff line and the staff plus one ledger line either way.
constexpr TClefRange kClefRanges[4] = {
    {71, 60, 81}, // treble
    {50, 40, 60}, // bass
    {60, 50, 71}, // alto
    {57, 47, 67}, // tenor
};

// The second ledger line lies up to a major third beyond the first.
constexpr int SecondLedgerLineReach = 4;

// A double accidental reads worse than all the single ones of a question
// together: a chord, or a scale up and down, holds far fewer notes.
constexpr int DoubleAccidentalReadingCost = 100;

// Every name of the pitch class, letter by letter, up to a double
// accidental either way: B sharp, C flat, E sharp and F flat too. Drawn
// from no random numbers, so a question's spelling changes no later draw.
QList<TNoteName> namesOfPitch(int midi)
{
    // For 60 the result is C, D double flat and B sharp: the distance from D is 58 % 12 = 10,
    // which folds to -2, and from B it is 49 % 12 = 1. E gives 8, folded to -4, and is dropped.
    QList<TNoteName> names;
    for (int letter = 0; letter < Music::LettersPerOctave; ++letter) {
        // A note name is five times its letter plus its accidental, with 2 for the natural, so
        // dividing by 5 gives the letter.
        const TNoteName natural = TNoteName(letter * 5 + 2);
        int accidental = (midi - notePitchClass(natural)) % Music::SemitonesPerOctave;
        // Folds the distance to the nearer way round the octave. The remainder is negative when
        // the number is below the letter's pitch class: 0 against B gives -11, which becomes 1.
        if (accidental > Music::SemitonesPerOctave / 2)
            accidental -= Music::SemitonesPerOctave;
        else if (accidental < -Music::SemitonesPerOctave / 2)
            accidental += Music::SemitonesPerOctave;
        if (qAbs(accidental) <= 2)
            names.append(alterNoteName(natural, accidental));
    }
    return names;
}

// Every sounding note lies as many letters from the first as it did.
bool sameLetterSteps(const QList<TMidiPlayNote> &from, const QList<TMidiPlayNote> &to)
{
    const int first = firstSoundingNote(from);
    // A list without sounding notes has no letters to lose and passes; otherwise lists of
    // different sizes cannot be matched entry by entry and fail.
    if (first < 0 || from.size() != to.size())
        return first < 0;
    // Adding the seven letters before the remainder keeps a step below the first note positive:
    // from C down to B is 0 - 6 + 7 = 1 before the remainder, not -6.
    const auto letterSteps = [first](const QList<TMidiPlayNote> &notes, int i) {
        return (notes.at(i).noteName / 5 - notes.at(first).noteName / 5 + Music::LettersPerOctave)
            % Music::LettersPerOctave;
    };
    for (int i = first; i < from.size(); ++i) {
        if (from.at(i).isPitched() && isNoteName(from.at(i).noteName)
            && letterSteps(from, i) != letterSteps(to, i))
            return false;
    }
    return true;
}

// The guard for each read of the clef table, which has rows for these four clefs only.
bool isStaffClef(int clef)
{
    return clef >= TClefTypeClass::ctTreble && clef <= TClefTypeClass::ctTenor;
}

int soundingCount(const QList<TMidiPlayNote> &notes)
{
    return int(std::count_if(notes.cbegin(), notes.cend(),
                             [](const TMidiPlayNote &note) { return note.isPitched(); }));
}

// A later sounding note replaces the candidate, which starts as the first
// entry, when better says its number beats the candidate's.
template<typename Better>
int extremeNoteIndex(const QList<TMidiPlayNote> &notes, Better better)
{
    // Only an empty list gives -1. With equal numbers the earlier entry stays, as the comparisons
    // passed in are strict, and a list without sounding notes gives 0.
    if (notes.isEmpty())
        return -1;
    int index = 0;
    for (int i = 1; i < notes.size(); ++i) {
        if (notes.at(i).isPitched() && better(notes.at(i).noteNum, notes.at(index).noteNum))
            index = i;
    }
    return index;
}

// An entry with a length of its own: no marker, no block-chord member.
bool isTimedEntry(const TMidiPlayNote &note)
{
    return !note.callBack && note.duration > 0;
}

// The lengths of the timed entries with the entries tied to them, each sum
// closed by an entry that is not tied; a tie open at the end is left out.
QVector<int> tiedSums(const QList<TMidiPlayNote> &notes)
{
    // Entries of 10 tied, 20 untied and 5 untied give the sums 30 and 5. Markers and zero-length
    // chord members are passed over without closing a running tie.
    QVector<int> sums;
    int running = 0;
    for (const TMidiPlayNote &note : notes) {
        if (!isTimedEntry(note))
            continue;
        running += note.ticks();
        if (!note.tied) {
            sums.append(running);
            running = 0;
        }
    }
    return sums;
}

bool samePitchClass(int a, int b)
{
    return a % Music::SemitonesPerOctave == b % Music::SemitonesPerOctave;
}

// The MIDI numbers of the sounding notes, without the entry at index 0 when
// the first is left out.
QVector<int> soundingNumbers(const QList<TMidiPlayNote> &notes, bool skipFirst)
{
    QVector<int> numbers;
    for (int i = skipFirst ? 1 : 0; i < notes.size(); ++i) {
        if (notes.at(i).isPitched())
            numbers.append(notes.at(i).noteNum);
    }
    return numbers;
}

// Tests each sounding note against the MIDI range 0 to 127, so that a shift can be refused before
// any note has changed.
bool canShift(const QList<TMidiPlayNote> &notes, int semitones)
{
    return std::none_of(notes.cbegin(), notes.cend(), [semitones](const TMidiPlayNote &note) {
        return note.isPitched() && (note.noteNum + semitones > 127 || note.noteNum + semitones < 0);
    });
}

// All or nothing: when one note would leave the MIDI range, no note moves and the result is false.
// Number and octave change together, and the name stays valid because whole octaves keep the
// letter and accidental.
bool shiftNotes(QList<TMidiPlayNote> &notes, int octaves)
{
    if (!canShift(notes, Music::SemitonesPerOctave * octaves))
        return false;
    for (TMidiPlayNote &note : notes) {
        if (note.isPitched()) {
            note.noteNum += Music::SemitonesPerOctave * octaves;
            note.octave += octaves;
        }
    }
    return true;
}

// The second addition and remainder bring negative values into 0 to 11, since the C++ remainder
// keeps the sign: -1 gives 11.
int normalisedPitchClass(int pitchClass)
{
    return (pitchClass % Music::SemitonesPerOctave + Music::SemitonesPerOctave)
        % Music::SemitonesPerOctave;
}

// A name for the moved note: the key's spelling when it sounds at the new
// number, else the plain spelling of the number on the target key's side.
TNoteName agreeingName(TNoteName name, int midiNumber, const TKey &target)
{
    if (isNoteName(name) && notePitchClass(name) == normalisedPitchClass(midiNumber))
        return name;
    int octave = 0;
    return noteNameFromMidi(normalisedPitchClass(midiNumber), target.keySignature.sharps, octave);
}

// Keeps a note's role in the scale rather than only its distance. A scale note takes the target's
// note of the same degree. An altered one takes the degree of its letter and the same alteration:
// F sharp moved from C major to D major is the fourth degree raised by one, so G becomes G sharp.
TNoteName nameInTargetKey(TNoteName name, const TKey &source, const TKey &target, int shift)
{
    const int exact = source.degreeOfExactNoteName(name);
    if (exact > 0)
        return target.degreeNoteName(exact);
    const int letter = source.degreeOfNoteName(naturalNoteName(name));
    if (letter > 0)
        return alterNoteName(target.degreeNoteName(letter), name - source.degreeNoteName(letter));
    // A letter that the scale does not use (pentatonic keys): moved by the
    // interval of the shift, downwards for a negative shift.
    const auto direction = shift > 0 ? TDirectionClass::dirUp : TDirectionClass::dirDown;
    return transposeNoteName(name, intervalFromSemitones(shift), direction);
}

} // namespace

void appendMidiNumberNote(QList<TMidiPlayNote> &notes, int midiNumber, int duration, int dots,
                          bool sharps)
{
    int octave = 0;
    const TNoteName name = noteNameFromMidi(midiNumber, sharps, octave);
    notes.append(TMidiPlayNote(name, octave, duration, midiNumber <= 0, dots, -1, 0, 0, 0));
}

void appendNotes(QList<TMidiPlayNote> &to, const QList<TMidiPlayNote> &from)
{
    to.append(from);
}

void prependNotes(QList<TMidiPlayNote> &notes, const QList<TMidiPlayNote> &other)
{
    notes = other + notes;
}

// Adds an entry that stands for an event and not for a note. The tie sums, arrangeNotes and
// setNoteDurations recognise it by this flag and leave it alone.
void appendCallback(QList<TMidiPlayNote> &notes)
{
    TMidiPlayNote marker;
    marker.callBack = true;
    notes.append(marker);
}

// Appends the way back without repeating the turning note: four entries A B C D become the seven A
// B C D C B A. The start index is read once, before the list grows, so the added entries are not
// mirrored again.
void appendReturnNotes(QList<TMidiPlayNote> &notes)
{
    if (notes.size() < 2)
        return;
    notes.reserve(2 * notes.size() - 1);
    // The explicit copy means that append is not handed a reference into the list it is extending.
    for (int i = notes.size() - 2; i >= 0; --i)
        notes.append(TMidiPlayNote(notes.at(i)));
}

void reverseNotes(QList<TMidiPlayNote> &notes)
{
    std::reverse(notes.begin(), notes.end());
}

// Broken notes each get the length and sound in turn. For a block chord all lengths become 0
// except the last entry's, so the chord counts as one timed entry in the tick functions. The
// direction matters only for broken notes.
void arrangeNotes(QList<TMidiPlayNote> &notes, bool broken, bool ascending, int duration)
{
    if (broken && !ascending)
        reverseNotes(notes);
    for (TMidiPlayNote &note : notes) {
        if (!note.callBack)
            note.duration = broken ? duration : 0;
    }
    if (!broken && !notes.isEmpty())
        notes.last().duration = duration;
}

QList<TMidiPlayNote> firstEntryList(const QList<TMidiPlayNote> &notes)
{
    if (notes.isEmpty())
        return {};
    return {notes.first()};
}

int firstSoundingNote(const QList<TMidiPlayNote> &notes)
{
    for (int i = 0; i < notes.size(); ++i) {
        if (notes.at(i).isPitched())
            return i;
    }
    return -1;
}

// Strictly rising: a repeated number gives false. Every entry's number is compared, with no test
// for rests, and a list of one entry or none counts as ascending.
bool notesAscending(const QList<TMidiPlayNote> &notes)
{
    for (int i = 1; i < notes.size(); ++i) {
        if (notes.at(i).noteNum <= notes.at(i - 1).noteNum)
            return false;
    }
    return true;
}

int noteSpanSemitones(const QList<TMidiPlayNote> &notes)
{
    int lowest = 0;
    int highest = 0;
    // The flag, not a zero value, marks the first sounding note, as starting the minimum from 0
    // would make 0 the lowest note of every list.
    bool found = false;
    for (const TMidiPlayNote &note : notes) {
        if (!note.isPitched())
            continue;
        lowest = found ? qMin(lowest, note.noteNum) : note.noteNum;
        highest = found ? qMax(highest, note.noteNum) : note.noteNum;
        found = true;
    }
    return highest - lowest;
}

// Rounds up to whole octaves: a span of 12 gives (12 + 11) / 12 = 1, and 13 gives 2.
int noteSpanOctaves(const QList<TMidiPlayNote> &notes)
{
    const int span = noteSpanSemitones(notes);
    return span > 0 ? (span + Music::SemitonesPerOctave - 1) / Music::SemitonesPerOctave : 0;
}

int highestNoteIndex(const QList<TMidiPlayNote> &notes)
{
    return extremeNoteIndex(notes, std::greater<int>());
}

int highestMidiNumber(const QList<TMidiPlayNote> &notes)
{
    const int index = highestNoteIndex(notes);
    return index < 0 ? 0 : notes.at(index).noteNum;
}

int lowestNoteIndex(const QList<TMidiPlayNote> &notes)
{
    return extremeNoteIndex(notes, std::less<int>());
}

int lowestMidiNumber(const QList<TMidiPlayNote> &notes)
{
    const int index = lowestNoteIndex(notes);
    return index < 0 ? 0 : notes.at(index).noteNum;
}

int countAccidental(const QList<TMidiPlayNote> &notes, int accidental)
{
    return int(std::count_if(notes.cbegin(), notes.cend(), [accidental](const TMidiPlayNote &note) {
        return note.accidental() == accidental;
    }));
}

// Works out each moved pitch without storing it, so a caller can ask before it transposes.
bool canTransposeWithoutDoubleAccidentals(const QList<TMidiPlayNote> &notes,
                                          TIntervalNameClass::Type interval, int direction)
{
    const auto way = static_cast<TDirectionClass::Type>(direction);
    return std::none_of(notes.cbegin(), notes.cend(), [interval, way](const TMidiPlayNote &note) {
        return note.isPitched()
               && isDoubleAccidental(pitchAtInterval(note.pitch(), interval, way).noteName);
    });
}

// A tied group counts as one length, so a note held over a bar line is measured whole. The result
// is 0 when no group is closed.
int longestTiedTicks(const QList<TMidiPlayNote> &notes)
{
    const QVector<int> sums = tiedSums(notes);
    return sums.isEmpty() ? 0 : *std::max_element(sums.cbegin(), sums.cend());
}

int shortestTiedTicks(const QList<TMidiPlayNote> &notes)
{
    const QVector<int> sums = tiedSums(notes);
    return sums.isEmpty() ? 0 : *std::min_element(sums.cbegin(), sums.cend());
}

// Looks at each timed entry by itself, ties ignored, unlike shortestTiedTicks: tied entries of 10
// and 20 ticks give 10 here and 30 there.
int shortestEntryTicks(const QList<TMidiPlayNote> &notes)
{
    int shortest = 0;
    bool found = false;
    for (const TMidiPlayNote &note : notes) {
        if (!isTimedEntry(note))
            continue;
        shortest = found ? qMin(shortest, note.ticks()) : note.ticks();
        found = true;
    }
    return shortest;
}

int firstMidiNumber(const QList<TMidiPlayNote> &notes)
{
    return notes.isEmpty() ? 0 : notes.first().noteNum;
}

// One accent and then a click for each remaining beat, built once and repeated: 3 beats over 2
// bars give 6 entries. Channel 10 is the percussion channel of General MIDI, where the note number
// picks an instrument instead of a pitch.
QList<TMidiPlayNote> metronomeBarNotes(int timeSig, int bars, int accentNote, int beatNote)
{
    QList<TMidiPlayNote> result;
    if (bars <= 0)
        return result;
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    QList<TMidiPlayNote> bar;
    appendMidiNumberNote(bar, accentNote, item.beatType, 0, false);
    for (int beat = 1; beat < item.beats; ++beat)
        appendMidiNumberNote(bar, beatNote, item.beatType, 0, false);
    setNotesChannel(bar, 10);
    result.reserve(bars * bar.size());
    for (int i = 0; i < bars; ++i)
        result.append(bar);
    return result;
}

// Counts pulses where metronomeBarNotes counts written beats, and dots the click for a compound
// pulse. A signature with 2 pulses over 3 bars gives 6 clicks.
QList<TMidiPlayNote> beatClickNotes(int timeSig, int bars, int midiNumber)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    TMidiPlayNote click(TDuration(item.pulseDuration, item.compoundPulse ? 1 : 0, false));
    click.setNoteNumber(midiNumber, false);
    click.channel = 10;
    // At least one click comes out, even for zero bars.
    const int count = qMax(1, bars * item.pulseCount);
    QList<TMidiPlayNote> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result.append(click);
    return result;
}

void setNotesChannel(QList<TMidiPlayNote> &notes, int channel)
{
    for (TMidiPlayNote &note : notes)
        note.channel = channel;
}

void replaceNotesChannel(QList<TMidiPlayNote> &notes, int from, int to)
{
    for (TMidiPlayNote &note : notes) {
        if (note.channel == from)
            note.channel = to;
    }
}

// Leaves zero lengths alone, so the inner members of a block chord stay part of the chord.
void setTimedNoteDurations(QList<TMidiPlayNote> &notes, int duration)
{
    for (TMidiPlayNote &note : notes) {
        if (note.duration != 0)
            note.duration = duration;
    }
}

// Also gives block-chord members a length, so a chord becomes notes in succession;
// setTimedNoteDurations is the one that keeps chords together.
void setNoteDurations(QList<TMidiPlayNote> &notes, int duration)
{
    for (TMidiPlayNote &note : notes) {
        if (!note.callBack)
            note.duration = duration;
    }
}

void setAllNotesMidiNumber(QList<TMidiPlayNote> &notes, int midiNumber, bool sharps)
{
    for (TMidiPlayNote &note : notes) {
        if (note.isPitched())
            note.setNoteNumber(midiNumber, sharps);
    }
}

// Pairs entries by index up to the shorter list. Only the name changes; the MIDI number and the
// octave keep their values.
void copyAccidentals(QList<TMidiPlayNote> &notes, const QList<TMidiPlayNote> &from)
{
    const int count = qMin(notes.size(), from.size());
    for (int i = 0; i < count; ++i) {
        const TNoteName source = from.at(i).noteName;
        TMidiPlayNote &note = notes[i];
        // A natural in the source is not copied, so an accidental that the target note already has
        // survives it.
        if (!isNoteName(source) || !isNoteName(note.noteName) || noteNameAccidental(source) == 2)
            continue;
        // The integer division drops the old accidental: D sharp is 8, 8 / 5 * 5 = 5 is the letter
        // D, and a source flat adds 1 to give 6, D flat.
        note.noteName = TNoteName(note.noteName / 5 * 5 + noteNameAccidental(source));
    }
}

void respellNotesInKey(QList<TMidiPlayNote> &notes, const TKeySignature &signature, int tonality)
{
    const TKey key(TTonalityClass::Type(tonality), signature);
    // Serves only to carry the key's name into respellAs, which takes a whole note.
    TMidiPlayNote spelling;
    for (TMidiPlayNote &note : notes) {
        if (!note.isPitched())
            continue;
        spelling.noteName = key.spellInKey(note.noteName);
        if (!isNoteName(spelling.noteName))
            continue;
        // A respelling of the same pitch keeps its sound; a note the key
        // does not hold takes the key's note on its letter.
        note.respellAs(spelling);
        // Must follow the respelling, because the number is worked out from the new name and the
        // octave that goes with it.
        note.noteNum = noteMidiNumber(note.noteName, note.octave);
    }
}

// Here the sound is fixed and the spelling follows it, while respellNotesInKey may change the
// sound to fit the key.
void spellNotesInKey(QList<TMidiPlayNote> &notes, const TKey &key)
{
    for (TMidiPlayNote &note : notes) {
        if (!note.isPitched() || note.noteNum <= 0)
            continue;
        const int degree = key.degreeOfPitchClass(note.noteNum);
        if (degree > 0) {
            note.noteName = key.degreeNoteName(degree);
            // The octave depends on the name as well as the number, as B sharp and C flat lie
            // across the octave border from the natural with the same sound.
            note.octave = octaveForMidi(note.noteNum, note.noteName);
        } else {
            // A note outside the scale gets a plain name on the key's sharp or flat side. The call
            // also writes the octave through its last argument.
            note.noteName = noteNameFromMidi(note.noteNum, key.keySignature.sharps, note.octave);
        }
    }
}

bool shiftNotesUpOctave(QList<TMidiPlayNote> &notes)
{
    return shiftNotes(notes, 1);
}

bool shiftNotesDownOctave(QList<TMidiPlayNote> &notes)
{
    return shiftNotes(notes, -1);
}

// Goes one octave at a time, so a move too large for the MIDI range goes as far as it can: three
// octaves up from 100 reach 112 and 124, and the third step is refused and changes nothing.
void shiftNotesByOctaves(QList<TMidiPlayNote> &notes, int octaves)
{
    for (int i = 0; i < qAbs(octaves); ++i) {
        if (octaves < 0)
            shiftNotesDownOctave(notes);
        else
            shiftNotesUpOctave(notes);
    }
}

// Counts sounding notes strictly above the given number; a note on the number itself is not
// counted, here or in countNotesBelow.
int countSoundingNotes(const QList<TMidiPlayNote> &notes, int midiNumber)
{
    return int(std::count_if(notes.cbegin(), notes.cend(), [midiNumber](const TMidiPlayNote &note) {
        return note.isPitched() && note.noteNum > midiNumber;
    }));
}

int countNotesBelow(const QList<TMidiPlayNote> &notes, int midiNumber)
{
    return int(std::count_if(notes.cbegin(), notes.cend(), [midiNumber](const TMidiPlayNote &note) {
        return note.isPitched() && note.noteNum < midiNumber;
    }));
}

// Counts the notes outside the range as they stand and as they would be an octave up or down,
// without moving them. Comparing the three counts tells which way to shift.
void countNotesOutsideRange(const QList<TMidiPlayNote> &notes, int &now, int &up, int &down,
                            int low, int high)
{
    now = up = down = 0;
    for (const TMidiPlayNote &note : notes) {
        if (!note.isPitched())
            continue;
        now += note.noteNum < low || note.noteNum > high ? 1 : 0;
        const int above = note.noteNum + Music::SemitonesPerOctave;
        const int below = note.noteNum - Music::SemitonesPerOctave;
        up += above < low || above > high ? 1 : 0;
        down += below < low || below > high ? 1 : 0;
    }
}

// Shifts the whole list by octaves while that brings more notes into the range. With the range 60
// to 81, a single note 30 goes to 42, 54 and 66 and the result is 3. For the first two steps both
// neighbours are outside as well, and the first sounding note decides the way.
int fitNotesToMidiRange(QList<TMidiPlayNote> &notes, int low, int high)
{
    int out = 0;
    int up = 0;
    int down = 0;
    countNotesOutsideRange(notes, out, up, down, low, high);
    const int total = soundingCount(notes);
    int moved = 0;
    bool refused = false;
    // The limit is needed when the range is narrower than an octave: with 60 to 65 a note 59 goes
    // up to 71, then down to 59 again, and would never settle.
    for (int steps = 0; out > 0 && !refused && steps < 10; ++steps) {
        // True when every sounding note is outside now and also an octave either way. Only then
        // may a step go ahead without lowering the count.
        const bool allOutside = out == total && total == up && up == down;
        if (!(up < out || down < out || allOutside))
            break;
        bool upward;
        // Everything outside whichever way: the first sounding note tells
        // the way, as a rest or marker before it has no pitch to go by.
        if (up == out && out == down)
            upward = notes.at(firstSoundingNote(notes)).noteNum < low;
        else
            upward = up < out && up < down;
        refused = upward ? !shiftNotesUpOctave(notes) : !shiftNotesDownOctave(notes);
        moved += upward ? 1 : -1;
        countNotesOutsideRange(notes, out, up, down, low, high);
    }
    return moved;
}

int fitNotesToRange(QList<TMidiPlayNote> &notes, const TPitch &low, const TPitch &high)
{
    return fitNotesToMidiRange(notes, low.midiNumber(), high.midiNumber());
}

int fitNotesToClef(QList<TMidiPlayNote> &notes, int clef)
{
    if (!isStaffClef(clef))
        return 0;
    return fitNotesToMidiRange(notes, kClefRanges[clef].low, kClefRanges[clef].high);
}

int clefMiddleLineNumber(int clef)
{
    return isStaffClef(clef) ? kClefRanges[clef].middleLine : 0;
}

// The clef test comes first so that the table is not read for a clef without a row.
bool midiInClefWindow(int clef, int midiNumber)
{
    return isStaffClef(clef) && midiNumber >= kClefRanges[clef].low
        && midiNumber <= kClefRanges[clef].high;
}

int countNotesInClefRange(const QList<TMidiPlayNote> &notes, int clef)
{
    return int(std::count_if(notes.cbegin(), notes.cend(), [clef](const TMidiPlayNote &note) {
        return note.isPitched() && midiInClefWindow(clef, note.noteNum);
    }));
}

// The sum of the notes' distances from the middle line in semitones, for comparing clefs: the
// smaller the sum, the nearer the notes lie to the staff. For a clef without a row it is 0.
int clefDistance(const QList<TMidiPlayNote> &notes, int clef)
{
    if (!isStaffClef(clef))
        return 0;
    int distance = 0;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            distance += qAbs(note.noteNum - kClefRanges[clef].middleLine);
    }
    return distance;
}

// Gives 1 when the notes read better written an octave lower than they sound, -1 for an octave
// higher and 0 for no sign. In the treble clef a note 90 is past 81 + 4; its distance from 71 is
// 19 as it stands, 31 with -1 and 7 with 1, so the result is 1.
int clefOctaveSignForNotes(const QList<TMidiPlayNote> &notes, int clef)
{
    if (!isStaffClef(clef))
        return 0;
    const TClefRange &range = kClefRanges[clef];
    const bool readable = std::all_of(notes.cbegin(), notes.cend(), [&range](const TMidiPlayNote &note) {
        return !note.isPitched() || (note.noteNum >= range.low - SecondLedgerLineReach
                                     && note.noteNum <= range.high + SecondLedgerLineReach);
    });
    if (readable)
        return 0;
    // The farthest note from the middle line with the notes drawn the
    // sign's octaves from where they sound.
    const auto farthest = [&notes, &range](int sign) {
        int distance = 0;
        for (const TMidiPlayNote &note : notes) {
            if (note.isPitched())
                distance = qMax(distance, qAbs(note.noteNum - sign * Music::SemitonesPerOctave
                                               - range.middleLine));
        }
        return distance;
    };
    int best = 0;
    for (const int sign : {-1, 1}) {
        // Only a strictly smaller distance wins, so no sign is preferred on a tie.
        if (farthest(sign) < farthest(best))
            best = sign;
    }
    return best;
}

// Takes one step even if the notes already fit, downwards on a tie. False means a clef without a
// row or a shift refused by the MIDI range.
bool shiftNotesTowardClef(QList<TMidiPlayNote> &notes, int clef)
{
    if (!isStaffClef(clef))
        return false;
    int now = 0;
    int up = 0;
    int down = 0;
    countNotesOutsideRange(notes, now, up, down, kClefRanges[clef].low, kClefRanges[clef].high);
    return up < down ? shiftNotesUpOctave(notes) : shiftNotesDownOctave(notes);
}

void transposeNotesBySemitones(QList<TMidiPlayNote> &notes, int semitones)
{
    for (TMidiPlayNote &note : notes) {
        if (!note.isPitched())
            continue;
        // Read before the note changes, so that the new name keeps to the side of the old
        // spelling.
        const bool sharps = note.prefersSharps(false);
        note.noteNum += semitones;
        note.noteName = noteNameFromMidi(note.noteNum, sharps, note.octave);
    }
}

// Moves names by letters as well as semitones, so a chord keeps its spelling pattern, where
// transposeNotesBySemitones names each note afresh from its number.
void transposeNotesByInterval(QList<TMidiPlayNote> &notes, TIntervalNameClass::Type interval,
                              int direction)
{
    if (interval == TIntervalNameClass::intNone || interval == TIntervalNameClass::intUnison)
        return;
    for (TMidiPlayNote &note : notes) {
        if (note.isPitched() && isNoteName(note.noteName))
            note.setPitch(pitchAtInterval(note.pitch(), interval, TDirectionClass::Type(direction)));
    }
}

void transposeNotesToKey(QList<TMidiPlayNote> &notes, const TKeySignature &from,
                         const TKeySignature &to, int tonality)
{
    const TKey source(TTonalityClass::Type(tonality), from);
    const TKey target(TTonalityClass::Type(tonality), to);
    // The difference of two pitch classes, from -11 to 11, not folded to the nearer way: C to B
    // goes up 11 and B to C down 11. A caller that needs a certain octave corrects it afterwards,
    // as transposeScaleToStart does. Tonics that sound alike give 0 and leave the notes as they
    // are.
    const int shift = normalisedPitchClass(target.tonicPitchClass())
        - normalisedPitchClass(source.tonicPitchClass());
    if (shift == 0)
        return;
    for (TMidiPlayNote &note : notes) {
        if (!note.isPitched() || !isNoteName(note.noteName))
            continue;
        const TNoteName moved = nameInTargetKey(note.noteName, source, target, shift);
        note.noteNum += shift;
        // The name must spell the moved number, or the octave would be wrong.
        note.noteName = agreeingName(moved, note.noteNum, target);
        note.octave = octaveForMidi(note.noteNum, note.noteName);
    }
}

// Moves the list so that its first sounding note becomes the start, spelling included. The result
// is the name that middle C takes under the same move, or C when nothing is moved by an interval.
TNoteName transposeNotesToStart(QList<TMidiPlayNote> &notes, const TPitch &start)
{
    const int first = firstSoundingNote(notes);
    if (start.midiNumber() == 0 || first < 0)
        return TNoteNameClass::nnC;
    const int startMidi = start.midiNumber();
    // Brings the first note within an octave of the start, so that one interval covers the rest:
    // from 84 to a start of 62 it drops once to 72, leaving 10 semitones. A refused shift ends the
    // loop.
    while (notes.at(first).noteNum - startMidi >= Music::SemitonesPerOctave
           && shiftNotesDownOctave(notes)) {}
    while (startMidi - notes.at(first).noteNum >= Music::SemitonesPerOctave
           && shiftNotesUpOctave(notes)) {}

    TIntervalNameClass::Type interval = TIntervalNameClass::intNone;
    TDirectionClass::Type direction = TDirectionClass::dirStationary;
    notes.at(first).pitch().intervalTo(start, interval, direction);
    if (direction == TDirectionClass::dirStationary)
        return TNoteNameClass::nnC;
    transposeNotesByInterval(notes, interval, direction);
    return pitchAtInterval(TPitch::middleC(), interval, direction).noteName;
}

// Tries each spelling of the start on a copy of the notes and returns the one whose result costs
// least to read. All candidates sound at the same MIDI number, so only names differ. The optional
// callback respells each copy before it is costed.
TPitch easiestStartSpelling(const QList<TMidiPlayNote> &notes, const TPitch &start,
                            const std::function<void(QList<TMidiPlayNote> &)> &respell)
{
    const int midi = start.midiNumber();
    // -1 for a start on which a note would need more than a double
    // accidental and so change its letter: the chord or scale spelled
    // there would no longer be the one asked.
    const auto costOn = [&notes, &respell](const TPitch &candidate) {
        QList<TMidiPlayNote> moved = notes;
        transposeNotesToStart(moved, candidate);
        if (!sameLetterSteps(notes, moved))
            return -1;
        if (respell)
            respell(moved);
        return accidentalReadingCost(moved);
    };
    TPitch best = start;
    // The given start is costed first and others must beat it strictly, so it wins ties. If its
    // own cost is -1, the first usable candidate replaces it; if none is usable, it is returned.
    int bestCost = costOn(start);
    for (const TNoteName name : namesOfPitch(midi)) {
        const TPitch candidate(name, octaveForMidi(midi, name));
        if (candidate == start)
            continue;
        const int cost = costOn(candidate);
        if (cost >= 0 && (bestCost < 0 || cost < bestCost)) {
            bestCost = cost;
            best = candidate;
        }
    }
    return best;
}

// Respells the notes from their own first pitch; the start keeps its MIDI number, so the sound is
// meant to stay while the names get simpler.
void spellFromEasiestStart(QList<TMidiPlayNote> &notes)
{
    const int first = firstSoundingNote(notes);
    if (first >= 0)
        transposeNotesToStart(notes, easiestStartSpelling(notes, notes.at(first).pitch()));
}

// A single accidental costs 1, a double one 100 and a natural nothing: two sharps and a double
// flat cost 102.
int accidentalReadingCost(const QList<TMidiPlayNote> &notes)
{
    int cost = 0;
    for (const TMidiPlayNote &note : notes) {
        if (!note.isPitched() || !isNoteName(note.noteName))
            continue;
        cost += isDoubleAccidental(note.noteName) ? DoubleAccidentalReadingCost
                                                  : (noteNameAccidental(note.noteName) != 2 ? 1 : 0);
    }
    return cost;
}

// Takes notes written in C major and moves them so that the first lands on the start, returning
// the signature of the key used. With a mode the start is that degree of the key and not its
// tonic: a scale from C with mode degree 2 and start D stays in C major and is then raised to D.
TKeySignature transposeScaleToStart(QList<TMidiPlayNote> &notes, const TPitch &start, int flags,
                                    const TScaDeg &mode)
{
    Q_UNUSED(flags)
    const TKeySignature cMajor = TKey::cMajor().keySignature;
    int first = firstSoundingNote(notes);
    if (first < 0)
        return cMajor;
    const TPitch firstPitch = notes.at(first).pitch();
    // Letter C is degree 1. The mode moves the degree on and wraps after seven: degree 7 with mode
    // degree 2 gives (6 + 1) % 7 + 1 = 1.
    int degree = firstPitch.noteName / 5 + 1;
    if (mode.scaleDegree > 1)
        degree = (degree - 1 + mode.scaleDegree - 1) % Music::LettersPerOctave + 1;

    TKey key = TKey::cMajor();
    TKeySignature answer = cMajor;
    int referenceOctave = firstPitch.octave;
    // If no tonic name comes out for this start and degree, the notes keep their key, only their
    // octave is adjusted and C major is returned.
    if (isNoteName(key.setTonic(start.noteName, degree))) {
        transposeNotesToKey(notes, cMajor, key.keySignature, TTonalityClass::tonMajor);
        if (mode.scaleDegree > 1)
            transposeNotesByInterval(notes, key.intervalFromTonic(mode), TDirectionClass::dirUp);
        first = firstSoundingNote(notes);
        // Read again after the transposition, which may have carried the first note into another
        // octave; the correction below is measured from here.
        referenceOctave = notes.at(first).octave;
        answer = key.keySignature;
    }
    shiftNotesByOctaves(notes, start.octave - referenceOctave);
    return answer;
}

// For notes written from C: raised first to the key's tonic and then from the tonic to the degree.
// Both moves go upwards, so the notes can end more than an octave higher.
void transposeNotesToKeyDegree(QList<TMidiPlayNote> &notes, const TKey &key,
                               const TScaDeg &degree)
{
    transposeNotesByInterval(notes,
                             TPitch::intervalBetween(TPitch::middleC(),
                                                     TPitch(key.tonicNoteName(), 5)),
                             TDirectionClass::dirUp);
    if (degree.scaleDegree > 1)
        transposeNotesByInterval(notes, key.intervalFromTonic(degree), TDirectionClass::dirUp);
}

// Compares entry by entry, so order matters. The result is also an input: ignoreFirst and
// byMidiNumber are read from it, and the counts are added to what it holds, so they have to start
// at zero. Entries missing from the answer count as wrong.
bool comparePitches(const QList<TMidiPlayNote> &expected, const QList<TMidiPlayNote> &answer,
                    TMidiPlayComparePitch &result)
{
    result.noteCount = expected.size();
    if (answer.size() > expected.size())
        result.extraCount = answer.size() - expected.size();
    for (int i = result.ignoreFirst ? 1 : 0; i < expected.size(); ++i) {
        if (i >= answer.size()) {
            ++result.wrongCount;
            continue;
        }
        const TMidiPlayNote &wanted = expected.at(i);
        const TMidiPlayNote &given = answer.at(i);
        if (result.byMidiNumber) {
            if (given.noteNum == wanted.noteNum) {
                ++result.rightCount;
            } else if (given.noteNum > 0 && samePitchClass(given.noteNum, wanted.noteNum)) {
                ++result.otherOctaveCount;
                // The first match in another octave with a nonzero difference sets the offset, in
                // octaves: 72 given for 60 is 6 - 5 = 1.
                if (result.octaveOffset == 0)
                    result.octaveOffset = given.noteNum / Music::SemitonesPerOctave
                        - wanted.noteNum / Music::SemitonesPerOctave;
            } else {
                ++result.wrongCount;
            }
        } else if (given.pitch() == wanted.pitch()) {
            ++result.rightCount;
        } else if (given.noteNum == wanted.noteNum) {
            ++result.respelledCount;
        } else {
            ++result.wrongCount;
        }
    }
    // The skipped first entry was never counted as right, so it leaves the total too, or a full
    // match could not be reached.
    if (result.ignoreFirst && result.noteCount > 0)
        --result.noteCount;
    return result.extraCount == 0 && result.rightCount == result.noteCount;
}

// Compares the sounding notes as a set with repeats: order and spelling do not matter, and each
// given note can answer one expected note.
bool compareChordPitches(const QList<TMidiPlayNote> &expected, const QList<TMidiPlayNote> &answer,
                         TMidiPlayComparePitch &result)
{
    result.rightCount = 0;
    result.otherOctaveCount = 0;
    result.octaveOffset = 0;
    result.extraCount = 0;
    QVector<int> wanted = soundingNumbers(expected, result.ignoreFirst);
    QVector<int> given = soundingNumbers(answer, result.ignoreFirst);
    result.noteCount = wanted.size();
    if (given.size() > wanted.size())
        result.extraCount = given.size() - wanted.size();

    // In the expected order: the first expected note that is found only in
    // another octave sets the offset.
    for (int i = 0; i < wanted.size();) {
        const int found = given.indexOf(wanted.at(i));
        if (found < 0) {
            ++i;
            continue;
        }
        ++result.rightCount;
        given.remove(found);
        wanted.remove(i);
    }
    for (const int number : qAsConst(wanted)) {
        const auto match = std::find_if(given.begin(), given.end(), [number](int other) {
            return samePitchClass(other, number);
        });
        if (match == given.end())
            continue;
        ++result.otherOctaveCount;
        if (result.octaveOffset == 0)
            result.octaveOffset =
                *match / Music::SemitonesPerOctave - number / Music::SemitonesPerOctave;
        given.erase(match);
    }
    return result.extraCount == 0 && result.rightCount == result.noteCount;
}

// Judges the spelling with the octave left free: the first pair sets an offset that the others
// must share. Expected octaves 5, 5, 6 answered as 4, 4, 5 give the offset -1 and are all right.
bool compareSpelledPitches(const QList<TMidiPlayNote> &expected,
                           const QList<TMidiPlayNote> &answer, TMidiPlayComparePitch &result)
{
    result.noteCount = expected.size();
    result.octaveOffset = 0;
    if (answer.size() > expected.size())
        result.extraCount = answer.size() - expected.size();
    else
        result.wrongCount = expected.size() - answer.size();
    const int common = qMin(expected.size(), answer.size());
    for (int i = 0; i < common; ++i) {
        const TMidiPlayNote &wanted = expected.at(i);
        const TMidiPlayNote &given = answer.at(i);
        if (i == 0)
            result.octaveOffset = given.octave - wanted.octave;
        if (given.noteName == wanted.noteName) {
            if (wanted.octave + result.octaveOffset == given.octave)
                ++result.rightCount;
            else
                ++result.wrongCount;
        } else if (samePitchClass(given.noteNum, wanted.noteNum)) {
            ++result.respelledCount;
        } else {
            ++result.wrongCount;
        }
    }
    return result.rightCount == expected.size() && result.extraCount == 0;
}

bool sameNotes(const QList<TMidiPlayNote> &a, const QList<TMidiPlayNote> &b, bool byMidiNumber)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (TMidiPlayNote::comparePitch(a.at(i), b.at(i), byMidiNumber) != 0)
            return false;
    }
    return true;
}

// Every entry adds its name and octave, rests and markers included, so the parts of the text match
// the list's indexes.
QString notesToPitchText(const QList<TMidiPlayNote> &notes)
{
    QStringList texts;
    for (const TMidiPlayNote &note : notes)
        texts.append(noteNameDisplayText(note.noteName) + QString::number(note.octave));
    return texts.join(QLatin1Char(','));
}
