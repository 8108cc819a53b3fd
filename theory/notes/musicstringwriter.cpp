#include "theory/notes/musicstringwriter.h"

#include "theory/musicconstants.h"

namespace {

bool isTupletMember(const TMidiPlayNote &note)
{
    return note.tupletBase != -1
        && (note.tupletPosition == TDuration::Middle || note.tupletPosition == TDuration::End);
}

bool isTriplet(int left, int right)
{
    return left == 3 && right == 2;
}

// The "L" number that makes a triplet of the note value: "L6" for quarters.
int tripletShorthand(int base)
{
    switch (base) {
    case 2: return 3;
    case 4: return 6;
    case 8: return 12;
    default: return 0;
    }
}

// The reader closes the tuplet left open at the end of the text: a middle
// entry becomes its end, a start entry its only one.
bool closedAtTheEnd(int read, int written)
{
    return (read == TDuration::Middle && written == TDuration::End)
        || (read == TDuration::Start && written == TDuration::Only);
}

} // namespace

TMusicStringWriter::TMusicStringWriter(const QList<TMidiPlayNote> &notes, bool noteNumbers,
                                       bool withLengths, bool relativeOctaves)
    : m_notes(notes),
      m_noteNumbers(noteNumbers),
      m_withLengths(withLengths),
      m_relativeOctaves(relativeOctaves),
      // Relative marks count from where the reader starts; otherwise the
      // first named note always writes its octave.
      m_currentOctave(relativeOctaves ? StartOctave : -1)
{}

QString TMusicStringWriter::write(int first, int last)
{
    m_last = last;
    m_text.clear();
    m_text.reserve(8 + 4 * (last - first + 1));
    for (int i = first; i <= last; ++i)
        writeEntry(i);
    return m_text;
}

void TMusicStringWriter::appendNumber(QString &text, int value)
{
    char digits[12];
    int count = 0;
    qint64 rest = value;
    const bool negative = rest < 0;
    if (negative)
        rest = -rest;
    do {
        digits[count++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (negative)
        text += QLatin1Char('-');
    while (count > 0)
        text += QLatin1Char(digits[--count]);
}

void TMusicStringWriter::appendTupletToken(QString &text, int base, int left, int right)
{
    text += QLatin1Char('T');
    appendNumber(text, base);
    text += QLatin1Char(':');
    appendNumber(text, left);
    text += QLatin1Char(':');
    appendNumber(text, right);
}

bool TMusicStringWriter::startsTuplet(const TMidiPlayNote &note)
{
    return note.tupletBase != -1
        && (note.tupletPosition == TDuration::Start || note.tupletPosition == TDuration::Only);
}

void TMusicStringWriter::writeEntry(int index)
{
    const TMidiPlayNote &note = m_notes.at(index);
    if (m_withLengths && note.channel != m_previousChannel) {
        m_text += QLatin1Char('X');
        appendNumber(m_text, note.channel);
        m_previousChannel = note.channel;
    }
    if (note.callBack) {
        m_text += QLatin1Char('Z');
        return;
    }
    TOpening opening;
    if (startsTuplet(note)) {
        opening = openingFor(index);
        writeOpening(opening);
    } else if (m_withLengths && changesToTriplet(note, m_tuplet)) {
        writeTripletChange();
    }
    if (m_withLengths && note.duration != m_previousLength) {
        m_text += QLatin1Char('L');
        appendNumber(m_text, note.duration);
        m_previousLength = note.duration;
    }
    if (!writePitch(note))
        return;
    follow(note);
    if (opening.rebaseAfterStart) {
        writeTripletShorthand(note.tupletBase);
        m_tuplet.rebase(note.tupletBase);
    }
}

void TMusicStringWriter::writeOpening(const TOpening &opening)
{
    appendTupletToken(m_text, opening.base, opening.left, opening.right);
    // The reader skips a token that opens no tuplet, and so does the writer.
    if (!TMusicStringTuplet::canOpen(opening.base, opening.left, opening.right))
        return;
    m_tuplet.open(opening.base, opening.left, opening.right);
    m_previousLength = opening.base;
    if (opening.tripletBeforeStart)
        writeTripletChange();
}

void TMusicStringWriter::writeTripletShorthand(int tripletBase)
{
    m_text += QLatin1Char('L');
    appendNumber(m_text, tripletShorthand(tripletBase));
    m_tuplet.setTriplet();
    m_previousLength = tripletBase;
}

// Any shorthand gives the triplet ratio; this one never moves the tuplet to
// another note value.
void TMusicStringWriter::writeTripletChange()
{
    writeTripletShorthand(m_tuplet.base() * 2 == 4 ? 2 : 4);
}

// The rest or note with its dots and tie; false for a note without a name,
// which writes nothing.
bool TMusicStringWriter::writePitch(const TMidiPlayNote &note)
{
    bool byName = false;
    if (note.rest) {
        m_text += QLatin1Char('R');
    } else if (m_noteNumbers) {
        m_text += QLatin1Char('N');
        appendNumber(m_text, note.noteNum);
    } else if (!isNoteName(note.noteName)) {
        return false;
    } else {
        if (note.octave != m_currentOctave)
            writeOctave(note.octave);
        m_text += noteNameCode(note.noteName);
        byName = true;
    }
    for (int dot = 0; dot < note.dotted; ++dot)
        m_text += QLatin1Char('.');
    if (note.tied && byName)
        m_text += QLatin1Char('_');
    return true;
}

void TMusicStringWriter::writeOctave(int octave)
{
    if (m_relativeOctaves) {
        const QLatin1Char mark(octave > m_currentOctave ? '>' : '<');
        for (int step = qAbs(octave - m_currentOctave); step > 0; --step)
            m_text += mark;
    } else {
        m_text += QLatin1Char('O');
        appendNumber(m_text, octave);
    }
    m_currentOctave = octave;
}

// The reader takes every entry into the tuplet it has open.
void TMusicStringWriter::follow(const TMidiPlayNote &note)
{
    if (!m_tuplet.isOpen())
        return;
    TMidiPlayNote read = note;
    if (m_tuplet.add(read))
        m_tuplet.close();
}

// The first opening whose tuplet ends the group where it ended; the start's
// own "T" token when none does (a list that no music string gave).
TMusicStringWriter::TOpening TMusicStringWriter::openingFor(int index) const
{
    const TMidiPlayNote &start = m_notes.at(index);
    TOpening plain;
    plain.base = start.tupletBase;
    plain.left = start.tupletLeft;
    plain.right = start.tupletRight;
    if (!m_withLengths || !TMusicStringTuplet::canOpen(plain.base, plain.left, plain.right)
        || opensAsRead(index, plain))
        return plain;

    if (isTriplet(start.tupletLeft, start.tupletRight)) {
        // Another span, the smallest that keeps the middle members inside.
        const int unit = Music::PlayTicksPerWhole / start.tupletBase;
        const int largest = TMusicStringTuplet::LargestCount;
        const int estimate = int(qMin(longestMiddle(index) / unit, double(largest)));
        TOpening spanned = plain;
        spanned.tripletBeforeStart = true;
        for (int right = qMax(estimate - 1, 0); right <= qMin(estimate + 2, largest); ++right) {
            spanned.right = right;
            if (opensAsRead(index, spanned))
                return spanned;
        }
    }

    if (tripletShorthand(start.tupletBase) != 0) {
        TOpening rebased = plain;
        rebased.base = start.tupletBase / 2;
        rebased.rebaseAfterStart = true;
        if (opensAsRead(index, rebased))
            return rebased;
    }
    return plain;
}

// Whether the members after the start read back in their places when the
// tuplet opens this way.
bool TMusicStringWriter::opensAsRead(int index, const TOpening &opening) const
{
    TMusicStringTuplet tuplet;
    tuplet.open(opening.base, opening.left, opening.right);
    if (opening.tripletBeforeStart)
        tuplet.setTriplet();
    TMidiPlayNote start = m_notes.at(index);
    if (tuplet.add(start))
        tuplet.close();
    if (start.tupletLeft != m_notes.at(index).tupletLeft
        || start.tupletRight != m_notes.at(index).tupletRight)
        return false;
    if (opening.rebaseAfterStart) {
        tuplet.setTriplet();
        tuplet.rebase(m_notes.at(index).tupletBase);
    }
    return groupReadsBack(index, tuplet);
}

bool TMusicStringWriter::changesToTriplet(const TMidiPlayNote &note,
                                          const TMusicStringTuplet &tuplet) const
{
    return tuplet.isOpen() && isTupletMember(note) && isTriplet(note.tupletLeft, note.tupletRight)
        && !isTriplet(tuplet.left(), tuplet.right());
}

// The length that the group had filled at its last middle member, in ticks.
double TMusicStringWriter::longestMiddle(int startIndex) const
{
    double filled = 0.0;
    double longest = 0.0;
    for (int i = startIndex; i <= m_last; ++i) {
        const TMidiPlayNote &note = m_notes.at(i);
        if (note.callBack)
            continue;
        if (i > startIndex && !isTupletMember(note))
            break;
        filled += note.exactTicks();
        if (note.tupletPosition == TDuration::Middle)
            longest = filled;
        if (note.tupletPosition == TDuration::End)
            break;
    }
    return longest;
}

// Whether the members after the start read back in their places with the
// tuplet as it stands after the start.
bool TMusicStringWriter::groupReadsBack(int startIndex, TMusicStringTuplet tuplet) const
{
    for (int i = startIndex + 1; i <= m_last && tuplet.isOpen(); ++i) {
        const TMidiPlayNote &note = m_notes.at(i);
        if (note.callBack)
            continue;
        if (startsTuplet(note))
            return true;
        if (changesToTriplet(note, tuplet))
            tuplet.setTriplet();
        TMidiPlayNote read = note;
        const bool ends = tuplet.add(read);
        if (read.tupletPosition != note.tupletPosition
            && !(i == m_last && closedAtTheEnd(read.tupletPosition, note.tupletPosition)))
            return false;
        if (ends)
            tuplet.close();
    }
    return true;
}
