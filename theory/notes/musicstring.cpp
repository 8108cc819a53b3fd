/*
 * Turns music strings and rhythm text into note lists, and note lists back into text. A reader
 * goes over the text once: length, octave, channel, accent and tuplet tokens change its state, and
 * a note or rest takes on that state when it is created. Appending and inserting share this pass
 * but differ in where entries go and in whether an unfinished tuplet is closed. Rhythm text is
 * first rewritten as a music string on channel 10 and then parsed as one. Music strings are
 * written by TMusicStringWriter, for which the functions here settle the range and the flags.
 */
#include "theory/notes/musicstring.h"

#include "theory/notes/musicstringtuplet.h"
#include "theory/notes/musicstringwriter.h"

#include <climits>

namespace {

constexpr int kDefaultVelocity = 80;
constexpr int kAccentVelocity = 91;

// The numbers a music string can mean: the MIDI numbers 0 to 127, their
// octaves and the channels 1 to 16 (note values and tuplet counts are
// TMusicStringTuplet's). A token with any other number is a bad token,
// skipped like every character that means nothing.
constexpr int kLowestOctave = 0;
constexpr int kHighestOctave = 10;
constexpr int kHighestMidiNumber = 127;
constexpr int kFirstChannel = 1;
constexpr int kLastChannel = 16;

// Lower-case ASCII letters read like upper-case ones; anything above
// code 255 is unknown.
ushort upperAt(const QString &text, int pos)
{
    const ushort c = text.at(pos).unicode();
    if (c > 255)
        return 0;
    return c >= 'a' && c <= 'z' ? ushort(c - ('a' - 'A')) : c;
}

// Expects an upper-case letter from A to G. Counting starts at C, so A and B come after G as 5 and
// 6.
int letterIndex(ushort letter)
{
    // C D E F G A B are letters 0..6
    return letter >= 'C' ? letter - 'C' : letter - 'A' + 5;
}

// Reads one music string into a note list, appending or inserting.
class TMusicStringReader
{
public:
    TMusicStringReader(QList<TMidiPlayNote> &out, const QString &text, bool sharps, int insertAt)
        : m_out(out), m_text(text), m_length(text.size()), m_sharps(sharps), m_insertAt(insertAt)
    {}

    void read();

private:
    // A missing number reads as 0: a bare "X" is ignored as a bad channel, while a bare "N" is
    // MIDI number 0.
    int readNumber() { return readMusicStringNumber(m_text, m_pos, m_length, 0); }
    bool nextIs(char c) const { return m_pos < m_length && m_text.at(m_pos) == QLatin1Char(c); }

    void readLetterNote(ushort letter);
    void readNumberNote();
    void readRest();
    void readCallback();
    void readTuplet();
    void setLength(int value);
    void openTuplet(int base, int left, int right);
    void setOctave(int octave);
    void createEntry(TMidiPlayNote &note);
    void place(const TMidiPlayNote &note, bool closeCheck);
    void closeUnfinishedTuplet();

    // The list and the text are held by reference and must outlive the reader.
    QList<TMidiPlayNote> &m_out;
    const QString &m_text;
    const int m_length;
    const bool m_sharps;
    // Index for the next inserted entry; a negative value means append.
    int m_insertAt;
    int m_pos = 0;
    // Note value as the lower number of its fraction, so 4 is a quarter. It holds until an "L" or
    // "T" token changes it.
    int m_currentLength = 4;
    int m_octave = TMusicStringWriter::StartOctave;
    int m_channel = 1;
    int m_velocity = kDefaultVelocity;
    TMusicStringTuplet m_tuplet;
};

void TMusicStringReader::read()
{
    // Each branch steps past its own character first, so the loop moves on even when a token is
    // dropped.
    while (m_pos < m_length) {
        const ushort c = upperAt(m_text, m_pos);
        switch (c) {
        case 'A': case 'B': case 'C': case 'D': case 'E': case 'F': case 'G':
            ++m_pos;
            readLetterNote(c);
            break;
        case 'N':
            ++m_pos;
            readNumberNote();
            break;
        case 'R':
            ++m_pos;
            readRest();
            break;
        case 'Z':
            ++m_pos;
            readCallback();
            break;
        case 'L': {
            ++m_pos;
            const int value = readNumber();
            if (value <= TMusicStringTuplet::ShortestNoteValue)
                setLength(value);
            break;
        }
        case 'O':
            ++m_pos;
            setOctave(readNumber());
            break;
        case '<':
            ++m_pos;
            setOctave(m_octave - 1);
            break;
        case '>':
            ++m_pos;
            setOctave(m_octave + 1);
            break;
        case 'X': {
            ++m_pos;
            const int channel = readNumber();
            if (channel >= kFirstChannel && channel <= kLastChannel)
                m_channel = channel;
            break;
        }
        case 'T':
            ++m_pos;
            readTuplet();
            break;
        case '^':
            ++m_pos;
            // The accent waits for the next entry, which sets the velocity back to the default.
            m_velocity = kAccentVelocity;
            break;
        default:
            ++m_pos;
            break;
        }
    }
    // Closing looks at the last entry of the list, which after an insertion need not be one that
    // this text gave.
    if (m_insertAt < 0)
        closeUnfinishedTuplet();
}

void TMusicStringReader::readLetterNote(ushort letter)
{
    int accidental = 0;
    if (nextIs('#'))
        accidental = 1;
    else if (nextIs('*'))
        accidental = 2;
    else if (nextIs('-'))
        accidental = -1;
    else if (nextIs('='))
        accidental = -2;
    // Without an accidental the character stays unread, as it may be a dot, a tie or the next
    // token.
    if (accidental != 0)
        ++m_pos;
    TMidiPlayNote note;
    // Each letter has five neighbouring name values, from double flat to double sharp, with the
    // natural in the middle. D is 1 * 5 + 2 = 7, so "D-" is 6 and "D#" is 8.
    note.noteName = TNoteName(letterIndex(letter) * 5 + 2 + accidental);
    note.octave = m_octave;
    note.noteNum = noteMidiNumber(note.noteName, m_octave);
    createEntry(note);
}

void TMusicStringReader::readNumberNote()
{
    const int number = readNumber();
    // A number such as "N200" gives no entry, so a pending accent stays for the next one.
    if (number > kHighestMidiNumber)
        return;
    TMidiPlayNote note;
    note.noteNum = number;
    note.noteName = noteNameFromMidi(note.noteNum, m_sharps, note.octave);
    // The number also moves the current octave, so a letter note that follows is read in the
    // octave of this one.
    m_octave = note.octave;
    createEntry(note);
}

void TMusicStringReader::readRest()
{
    TMidiPlayNote note;
    note.rest = true;
    note.octave = m_octave;
    createEntry(note);
}

void TMusicStringReader::readCallback()
{
    TMidiPlayNote marker;
    marker.callBack = true;
    place(marker, false);
    // A callback uses up a pending accent just as a note does: in "^ZC" the C has the default
    // velocity.
    m_velocity = kDefaultVelocity;
}

void TMusicStringReader::readTuplet()
{
    const int base = readNumber();
    // The separator is passed without a look at it, so any single character between the numbers
    // will do. At the end of the text this takes m_pos beyond m_length, which is why the bounds
    // tests use < and not !=.
    ++m_pos;
    const int left = readNumber();
    ++m_pos;
    const int right = readNumber();
    // A tuplet needs a note value to count in; without one the token is ignored.
    if (TMusicStringTuplet::canOpen(base, left, right))
        openTuplet(base, left, right);
}

void TMusicStringReader::setLength(int value)
{
    // "L3", "L6" and "L12" stand for triplets of halves, quarters and eighths. The length kept is
    // the plain note value, since the 3:2 ratio comes from the tuplet.
    const int tripletBase = value == 3 ? 2 : value == 6 ? 4 : value == 12 ? 8 : 0;
    if (tripletBase == 0) {
        m_currentLength = value;
        return;
    }
    m_currentLength = tripletBase;
    if (!m_tuplet.isOpen()) {
        openTuplet(tripletBase, 3, 2);
        return;
    }
    // Members read earlier keep the ratio they were given; only later ones become triplets.
    m_tuplet.setTriplet();
    // "L6C L12D": a quarter and an eighth under one eighth-note triplet.
    if (m_tuplet.base() * 2 == tripletBase && !m_out.isEmpty()
        && m_out.last().tupletBase == m_tuplet.base()
        && m_out.last().tupletPosition == TDuration::Start) {
        m_out.last().tupletBase = tripletBase;
        // Opened by "L6", the tuplet spans 512 ticks. Counted in eighths it spans 2 * 128 = 256,
        // which the triplet quarter (170.67) and the triplet eighth (85.33) fill, so the D becomes
        // the end.
        m_tuplet.rebase(tripletBase);
    }
}

void TMusicStringReader::openTuplet(int base, int left, int right)
{
    m_tuplet.open(base, left, right);
    // Notes after "T8:3:2" are eighths without an "L" of their own. The writer counts on this and
    // leaves that "L" out.
    m_currentLength = base;
}

void TMusicStringReader::setOctave(int octave)
{
    // A step out of range is ignored, so ">" at octave 10 stays there.
    if (octave >= kLowestOctave && octave <= kHighestOctave)
        m_octave = octave;
}

void TMusicStringReader::createEntry(TMidiPlayNote &note)
{
    note.duration = m_currentLength;
    note.channel = m_channel;
    note.velocity = m_velocity;
    // Dots are read before the tie. In "C_." the dot comes too late and is skipped by read().
    while (nextIs('.')) {
        ++note.dotted;
        ++m_pos;
    }
    if (nextIs('_')) {
        note.tied = true;
        ++m_pos;
    }
    // The tuplet measures the note and writes its place into it, so length and dots must be set by
    // now, and the note must not be in the list yet.
    const bool closes = m_tuplet.isOpen() && m_tuplet.add(note);
    place(note, true);
    // Closing waits until the note is placed. Done earlier, place() would see no open tuplet, and
    // in "T8:3:2CDE" it would turn the D from a middle into an end.
    if (closes)
        m_tuplet.close();
    m_velocity = kDefaultVelocity;
}

void TMusicStringReader::place(const TMidiPlayNote &note, bool closeCheck)
{
    if (m_insertAt >= 0) {
        // Moving the index on keeps inserted entries in the order of the text.
        m_out.insert(m_insertAt++, note);
        return;
    }
    // With no tuplet open in this text, an unfinished one at the end of the list was there before
    // it, and has to end before the new entry follows.
    if (closeCheck && !m_tuplet.isOpen())
        closeUnfinishedTuplet();
    m_out.append(note);
}

// A tuplet that ended early: its last entry becomes its end, or its only note.
void TMusicStringReader::closeUnfinishedTuplet()
{
    // A tupletBase of -1 marks an entry outside any tuplet.
    if (m_out.isEmpty() || m_out.last().tupletBase == -1)
        return;
    TMidiPlayNote &last = m_out.last();
    if (last.tupletPosition == TDuration::Middle)
        last.tupletPosition = TDuration::End;
    else if (last.tupletPosition == TDuration::Start)
        last.tupletPosition = TDuration::Only;
}

// The counterpart of rhythmLetter(): change both together, or written lengths read back
// differently. 0 means that the character is no note value.
int rhythmLetterValue(ushort upper)
{
    switch (upper) {
    case 'W': return 1;
    case 'M': return 2;
    case 'C': return 4;
    case 'Q': return 8;
    case 'S': return 16;
    case 'D': return 32;
    case 'B': return 5;
    default: return 0;
    }
}

char rhythmLetter(int duration)
{
    switch (duration) {
    case 1: return 'W';
    case 2: return 'M';
    case 4: return 'C';
    case 5: return 'B';
    case 8: return 'Q';
    case 16: return 'S';
    case 32: return 'D';
    default: return 0;
    }
}

bool groupAt(const QString &text, int pos, ushort upper, int count)
{
    // Checked first because upperAt() needs a position inside the text.
    if (pos + count > text.size())
        return false;
    for (int i = 0; i < count; ++i) {
        if (upperAt(text, pos + i) != upper)
            return false;
    }
    return true;
}

// A letter group of the rhythm text: a tuplet written out in full.
struct TRhythmGroup
{
    ushort letter;
    int count;
    const char *tuplet;
};

// "T16:2:3" puts two sixteenths in the time of three: 3 * 64 = 192 ticks, a dotted eighth.
constexpr TRhythmGroup kRhythmGroups[] = {
    {'G', 2, "T16:2:3 "},
    {'H', 2, "T8:2:3 "},
    {'K', 3, "T4:3:2 "},
    {'L', 3, "T2:3:2 "},
    {'T', 3, "T8:3:2 "},
};

const TRhythmGroup *rhythmGroupAt(const QString &text, int pos)
{
    const ushort upper = upperAt(text, pos);
    for (const TRhythmGroup &group : kRhythmGroups) {
        if (group.letter == upper && groupAt(text, pos, upper, group.count))
            return &group;
    }
    return nullptr;
}

} // namespace

void parseMusicString(QList<TMidiPlayNote> &out, const QString &text, bool sharps)
{
    out.clear();
    appendMusicString(out, text, sharps);
}

void appendMusicString(QList<TMidiPlayNote> &out, const QString &text, bool sharps)
{
    insertMusicString(out, text, sharps, -1);
}

void insertMusicString(QList<TMidiPlayNote> &out, const QString &text, bool sharps, int insertAt)
{
    // A position past the end is cut to the end but still counts as an insertion, so an unfinished
    // tuplet is not closed there as it is when appending.
    if (insertAt > out.size())
        insertAt = out.size();
    TMusicStringReader(out, text, sharps, insertAt).read();
}

int readMusicStringNumber(const QString &text, int &pos, int length, int defaultValue)
{
    length = qMin(length, text.size());
    const int start = pos;
    qint64 value = 0;
    bool overflow = false;
    while (pos < length && text.at(pos) >= QLatin1Char('0') && text.at(pos) <= QLatin1Char('9')) {
        // Digits after an overflow are still passed over, so the whole number is one token. The
        // value stops growing just above INT_MAX at the latest by one more digit, well within
        // qint64.
        if (!overflow) {
            value = value * 10 + (text.at(pos).unicode() - '0');
            overflow = value > INT_MAX;
        }
        ++pos;
    }
    if (pos == start)
        return defaultValue;
    // A number too large gives 0, not defaultValue, which is kept for text without digits.
    return overflow ? 0 : int(value);
}

QString writeMusicString(const QList<TMidiPlayNote> &notes, bool noteNumbers, bool withLengths,
                         int first, int last)
{
    const int count = notes.size();
    // A negative or too large last means up to the end of the list. For an empty list it becomes
    // -1, below first, and the result is an empty string.
    if (last < 0 || last >= count - 1)
        last = count - 1;
    first = qMax(first, 0);
    if (last < first)
        return QString();
    return TMusicStringWriter(notes, noteNumbers, withLengths, false).write(first, last);
}

QString notesToMusicString(const QList<TMidiPlayNote> &notes, bool noteNumbers)
{
    return writeMusicString(notes, noteNumbers, true, 0, notes.size() - 1);
}

QString notesToMusicStringRelative(const QList<TMidiPlayNote> &notes, bool noteNumbers)
{
    // This way does not pass through the range checks of writeMusicString(), so the empty list is
    // caught here.
    if (notes.isEmpty())
        return QString();
    return TMusicStringWriter(notes, noteNumbers, true, true).write(0, notes.size() - 1);
}

QString notesToPitchMusicString(const QList<TMidiPlayNote> &notes, bool noteNumbers)
{
    // Without lengths the writer leaves out the channel tokens too, but still writes octaves and
    // tuplet openings.
    return writeMusicString(notes, noteNumbers, false, 0, notes.size() - 1);
}

QString notesRangeToMusicString(const QList<TMidiPlayNote> &notes, bool noteNumbers, int first,
                                int last)
{
    return writeMusicString(notes, noteNumbers, true, first, last);
}

void parseRhythmText(QList<TMidiPlayNote> &out, const QString &rhythmText)
{
    const QLatin1String percussionNote("N38");
    // "CQQ" becomes "X10 O5L4N38L8N38N38": an "L" is written only where the length changes.
    QString music(QStringLiteral("X10 O5"));
    music.reserve(6 + 5 * rhythmText.size());
    int rememberedLength = -1;
    const int length = rhythmText.size();
    int pos = 0;
    while (pos < length) {
        const QChar c = rhythmText.at(pos);
        if (c == QLatin1Char('.')) {
            music += QLatin1Char('.');
            ++pos;
            continue;
        }
        // In a group the case of the first letter decides for all of it, so "tTT" gives three
        // rests.
        const bool rest = c.isLower();
        // Groups are tried before single letters because "T" has two meanings: "TTT" is a triplet
        // group, "T8:3:2" an explicit token.
        if (const TRhythmGroup *group = rhythmGroupAt(rhythmText, pos)) {
            music += QLatin1String(group->tuplet);
            for (int i = 0; i < group->count; ++i)
                music += rest ? QLatin1String("R") : percussionNote;
            music += QLatin1Char(' ');
            // The group's token has changed the reader's length. In "CTTTC" the last C must write
            // "L4" again, or it would be read as an eighth.
            rememberedLength = -1;
            pos += group->count;
            continue;
        }
        const ushort upper = upperAt(rhythmText, pos);
        ++pos;
        if (upper == 'T') {
            // An explicit tuplet, "T8:3:2", followed by its notes.
            const int base = readMusicStringNumber(rhythmText, pos, length, 0);
            ++pos;
            const int left = readMusicStringNumber(rhythmText, pos, length, 0);
            ++pos;
            const int right = readMusicStringNumber(rhythmText, pos, length, 0);
            TMusicStringWriter::appendTupletToken(music, base, left, right);
            // A token that opens no tuplet leaves the length as it was, so
            // the next note writes its own.
            rememberedLength = TMusicStringTuplet::canOpen(base, left, right) ? base : -1;
            continue;
        }
        const int value = rhythmLetterValue(upper);
        if (value == 0)
            continue;
        if (value != rememberedLength) {
            // No rhythm letter has the value 3, 6 or 12, so this "L" never starts a triplet.
            music += QLatin1Char('L');
            TMusicStringWriter::appendNumber(music, value);
            rememberedLength = value;
        }
        if (rest)
            music += QLatin1Char('R');
        else
            music += percussionNote;
    }
    parseMusicString(out, music, false);
}

QString notesToRhythmText(const QList<TMidiPlayNote> &notes)
{
    QString text;
    text.reserve(2 * notes.size());
    for (const TMidiPlayNote &note : notes) {
        if (note.callBack)
            continue;
        const char letter = rhythmLetter(note.duration);
        // Tested before the tuplet token is written, so an entry whose length has no letter leaves
        // no text at all.
        if (letter == 0)
            continue;
        if (TMusicStringWriter::startsTuplet(note))
            TMusicStringWriter::appendTupletToken(text, note.tupletBase, note.tupletLeft,
                                                  note.tupletRight);
        // A dotted quarter rest comes out as "c.", a dotted quarter note as "C.".
        text += note.rest ? QChar::fromLatin1(letter).toLower() : QChar::fromLatin1(letter);
        for (int dot = 0; dot < note.dotted; ++dot)
            text += QLatin1Char('.');
        if (note.tied)
            text += QLatin1Char('_');
    }
    return text;
}
