/*
 * Keeps the name, octave and MIDI number of one playable entry in step and derives its ticks, sort
 * order and texts from them. setPitch goes from name and octave to the number, setNoteNumber goes
 * the other way, and both decide whether the entry is a rest. respellAs changes the spelling but
 * leaves the number alone. pitch, accidental and musicStringText ask isPitched first, so rests and
 * callback markers give neutral results.
 */
#include "theory/notes/midiplaynote.h"

#include "core/base/texthelpers.h"
#include "theory/musicconstants.h"

namespace {

bool isBLetter(TNoteName name)
{
    return name >= TNoteNameClass::nnBfl && name <= TNoteNameClass::nnBshsh;
}

bool isCLetter(TNoteName name)
{
    return name >= TNoteNameClass::nnCflfl && name <= TNoteNameClass::nnCsh;
}

const char *positionText(int position)
{
    // Ordered by position value 0 to 4. The constructor casts its int to a position unchecked,
    // hence the range test and the fallback text.
    static const char *const texts[5] = {"none", "only", "strt", "midl", "ende"};
    return position >= 0 && position <= 4 ? texts[position] : "invl";
}

// By number, C sharp and D flat tie. By name, the octave decides before the letter, so B sharp 4
// sorts below C flat 5 although it sounds higher.
int comparePitches(const TMidiPlayNote &a, const TMidiPlayNote &b, bool byMidiNumber)
{
    if (byMidiNumber)
        return a.noteNum < b.noteNum ? -1 : a.noteNum > b.noteNum ? 1 : 0;
    if (a.octave != b.octave)
        return a.octave < b.octave ? -1 : 1;
    if (a.noteName != b.noteName)
        return a.noteName < b.noteName ? -1 : 1;
    return 0;
}

} // namespace

TMidiPlayNote::TMidiPlayNote(TNoteName noteName, int octave, int duration, bool rest, int dots,
                             int tupletBase, int tupletLeft, int tupletRight, int tupletPosition)
    : TDuration(duration, dots, rest), octave(octave)
{
    this->tupletBase = tupletBase;
    this->tupletLeft = tupletLeft;
    this->tupletRight = tupletRight;
    this->tupletPosition = NotationPosition(tupletPosition);
    // A rest keeps nnNone and number 0 from the field defaults, whatever name was passed; its
    // octave is stored all the same.
    if (!rest) {
        this->noteName = noteName;
        noteNum = noteMidiNumber(noteName, octave);
    }
}

TPitch TMidiPlayNote::pitch() const
{
    if (!isPitched() || noteName == TNoteNameClass::nnNone)
        return TPitch();
    return TPitch(noteName, octave);
}

void TMidiPlayNote::setPitch(TNoteName name, int newOctave)
{
    noteName = name;
    octave = newOctave;
    // nnNone or a value outside the names makes the entry a rest; a real name turns a rest back
    // into a note.
    rest = !isNoteName(name);
    noteNum = rest ? 0 : noteMidiNumber(name, newOctave);
}

void TMidiPlayNote::setNoteNumber(int number, bool sharps)
{
    // Number 0 counts as no pitch, so it cannot be stored as a note here.
    if (number <= 0) {
        rest = true;
        noteNum = 0;
        octave = 0;
        noteName = TNoteNameClass::nnNone;
        return;
    }
    rest = false;
    noteNum = number;
    // The call also fills octave through its reference parameter, so name and octave change
    // together.
    noteName = noteNameFromMidi(number, sharps, octave);
}

// For example, B sharp 4 respelled as C: within octave 4 the two lie 12 semitones apart, 12 / 12 =
// 1, and the result is C 5.
void TMidiPlayNote::respellAs(const TMidiPlayNote &other)
{
    // A name of the same pitch takes the octave in which it sounds alike,
    // also two letters away across B and C (C double flat 5 is A sharp 4).
    // Any other name keeps the octave of its letter, so that a step between
    // B and C stays a step.
    if (isNoteName(noteName) && isEnharmonic(noteName, other.noteName))
        octave += (noteMidiNumber(noteName, octave) - noteMidiNumber(other.noteName, octave))
            / Music::SemitonesPerOctave;
    else if (isBLetter(noteName) && isCLetter(other.noteName))
        ++octave;
    else if (isCLetter(noteName) && isBLetter(other.noteName))
        --octave;
    // Assigned last because the octave correction needs the old name.
    noteName = other.noteName;
}

bool TMidiPlayNote::prefersSharps(bool fallback) const
{
    if (!isPitched())
        return fallback;
    // Index 2 is natural and leaves the choice to the caller; 0 and 1 are flats, 3 and 4 sharps.
    const int index = noteNameAccidental(noteName);
    return index == 2 ? fallback : index > 2;
}

int TMidiPlayNote::accidental() const
{
    return isPitched() ? noteNameAccidental(noteName) : 2;
}

double TMidiPlayNote::exactTicks() const
{
    // Duration 0 must leave here, before it becomes a divisor.
    if (callBack || duration == 0)
        return 0.0;
    const double base = duration == Music::Breve ? 2.0 * Music::PlayTicksPerWhole
                                                 : double(Music::PlayTicksPerWhole) / duration;
    double length = base;
    double addition = base;
    // Each dot adds half of the previous addition: a quarter with two dots lasts 1/4 + 1/8 + 1/16
    // = 7/16 of a whole.
    for (int dot = 0; dot < dotted && addition > 0.0; ++dot) {
        addition /= 2.0;
        length += addition;
    }
    // tupletLeft notes share the time of tupletRight: an eighth in 3:2 lasts 1/8 × 2 / 3 = 1/12 of
    // a whole. Rests are scaled too.
    if (tupletBase != -1 && tupletLeft != 0 && tupletRight != 0)
        length = length * tupletRight / tupletLeft;
    return length;
}

bool TMidiPlayNote::operator==(const TMidiPlayNote &other) const
{
    return callBack == other.callBack && channel == other.channel && noteNum == other.noteNum
        && noteName == other.noteName && octave == other.octave && tied == other.tied
        && velocity == other.velocity && TDuration::operator==(other);
}

int TMidiPlayNote::comparePitch(const TMidiPlayNote &a, const TMidiPlayNote &b, bool byMidiNumber)
{
    // Pitched entries sort above rests and callback markers; two rests tie whatever their octaves.
    if (a.isPitched())
        return b.isPitched() ? comparePitches(a, b, byMidiNumber) : 1;
    if (a.isRest()) {
        if (b.isRest())
            return 0;
        return b.isPitched() ? -1 : comparePitches(a, b, byMidiNumber);
    }
    return b.isPitched() ? -1 : comparePitches(a, b, byMidiNumber);
}

QString TMidiPlayNote::musicStringText() const
{
    if (!isPitched() || !isNoteName(noteName))
        return QString();
    return QLatin1Char('O') + QString::number(octave) + noteNameCode(noteName);
}

QString TMidiPlayNote::debugText() const
{
    return QStringLiteral(" CB: ") + boolText(callBack)
        + QStringLiteral(" CH: ") + QString::number(channel)
        + QStringLiteral(" DOT: ") + QString::number(dotted)
        + QStringLiteral(" NNUM: ") + QString::number(noteNum)
        + QStringLiteral(" NOTE: ") + noteNameText(noteName, false)
        + QStringLiteral(" OCT: ") + QString::number(octave)
        + QStringLiteral(" RST: ") + boolText(rest)
        + QStringLiteral(" NL: ") + QString::number(ticks())
        + QStringLiteral(" TB: ") + QString::number(tupletBase)
        + QStringLiteral(" TL: ") + QString::number(tupletLeft)
        + QStringLiteral(" TR: ") + QString::number(tupletRight)
        + QStringLiteral(" TP: ") + QLatin1String(positionText(tupletPosition))
        + QStringLiteral(" VEL: ") + QString::number(velocity)
        + QStringLiteral(" TIED: ") + boolText(tied);
}
