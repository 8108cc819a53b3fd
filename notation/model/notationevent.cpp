/*
 * Turns the written value of a note, chord or rest into ticks, converts its notes to and from play
 * notes and music strings, keeps its beams, and stores and reads the whole as an element. The tick
 * methods compute from duration, dotCount and the tuplet fields at the time of the call, so a
 * change there shows at once; hasFlag is a stored result, which the beam setters refresh through
 * updateHasFlag(). Music strings pass through play notes in both directions. Note elements are
 * matched to the notes by position, so the order of the list matters between writing and reading.
 */
#include "notation/model/notationevent.h"

#include "notation/geometry/notationnames.h"
#include "notation/layout/notationeventgeometry.h"
#include "notation/model/notationhover.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationwriter.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"

#include <algorithm>

namespace {

constexpr int eventMaxDuration = Music::ThirtySecondNote;
// The lower limit for a duration read into a prompt event; other events start at 0.
constexpr int eventMinPromptDuration = -8;
constexpr int eventMaxDots = 3;
constexpr int eventMinTupletSide = 2;
constexpr int eventMaxTupletSide = 16;
// The two grids of onBeamUnitBoundary(): 9600 / 16 = 600 ticks and 9600 / 8 = 1200 ticks.
constexpr int eventSixteenthTicks = Music::NotationTicksPerWhole / Music::SixteenthNote;
constexpr int eventEighthTicks = Music::NotationTicksPerWhole / Music::EighthNote;
constexpr int eventDefaultOctave = 5;
constexpr int eventBeamStep = 7;
// Doubles as the mark of a prompt event: readAttribute() compares overrideColour with it.
const QColor eventPromptGrey(0x80, 0x80, 0x80);
const QString eventElement = QStringLiteral("event");
// Indexed by the BeamColour and BeamStyle values, both in writing and in parsing, so the order of
// the names must follow the enums.
const char *const beamColourNames[] = {"Normal", "Prompt", "Deleting", "Highlight"};
const char *const beamStyleNames[] = {"None", "Broken", "Full"};
// Ordered as side * 2 for the colour and side * 2 + 1 for the style; write() and
// readBeamAttribute() both compute with this order.
const char *const beamAttributeSuffixes[] = {"left-color", "left-style", "right-color",
                                             "right-style"};

// The level counts from 1 here, while the beams array counts from 0: level 2 with which 3 gives
// "beam-2-right-style".
QString beamAttributeName(int level, int which)
{
    return QStringLiteral("beam-%1-").arg(level) + QLatin1String(beamAttributeSuffixes[which]);
}

// The match is exact, including case, and the position of the name becomes the value. An unknown
// name leaves value as it was.
template<int N>
bool parseBeamName(const char *const (&names)[N], const QString &text, int &value)
{
    for (int i = 0; i < N; ++i) {
        if (text == QLatin1String(names[i])) {
            value = i;
            return true;
        }
    }
    return false;
}

} // namespace

TNotationEvent::TNotationEvent()
{
    tupletText.textStyle = static_cast<int>(TNotationTextStyle::PartName);
}

TNotationEvent::~TNotationEvent() = default;

// Copies the rhythm, the clef, the stem directions and the settings, but not offset, the beams or
// the placed layout parts, which depend on where the event stands. With keepTupletLink the target
// keeps its own tupletSetExplicitly and tupletPartner; otherwise it takes the same partner pointer
// as other, not a copy of the partner.
void TNotationEvent::copyFrom(const TNotationEvent &other, bool keepTupletLink)
{
    backgroundColour = other.backgroundColour;
    currentColour = other.currentColour;
    highlighted = other.highlighted;
    clefType = other.clefType;
    clefShift = other.clefShift;
    dotCount = other.dotCount;
    duration = other.duration;
    editable = other.editable;
    minWidthLeft = other.minWidthLeft;
    minWidthRight = other.minWidthRight;
    specialXOffset = other.specialXOffset;
    percussive = other.percussive;
    rest = other.rest;
    overrideColour = other.overrideColour;
    stemDirection = other.stemDirection;
    tupletBase = other.tupletBase;
    tupletLeft = other.tupletLeft;
    tupletRight = other.tupletRight;
    tupletPosition = other.tupletPosition;
    voiceStemDirection = other.voiceStemDirection;
    directionFollowsVoice = other.directionFollowsVoice;
    if (!keepTupletLink) {
        tupletSetExplicitly = other.tupletSetExplicitly;
        tupletPartner = other.tupletPartner;
    }
    // The notes of a rest are not copied, and the target's own notes then stay in its list.
    if (!rest)
        copyNotesFrom(other);
}

TNotationEvent *TNotationEvent::clone() const
{
    auto *copy = new TNotationEvent;
    copy->copyFrom(*this, false);
    return copy;
}

// The own notes go first, so other must be a different event. The clones belong to this event's
// list, and later changes to them don't reach other.
void TNotationEvent::copyNotesFrom(const TNotationEvent &other)
{
    notes.clear();
    for (int i = 0; i < other.notes.count(); ++i)
        notes.append(other.notes.noteAt(i)->clone());
}

// The length is rounded down for a tuplet, and remainder gets what was cut off, in parts of
// 1/tupletLeft tick. A sixteenth in a 7:4 tuplet has 600 * 4 / 7 = 342 ticks with remainder 6; an
// eighth in a 3:2 tuplet has 1200 * 2 / 3 = 800 with remainder 0.
int TNotationEvent::ticks(bool withTuplet, int *remainder) const
{
    int length = durationLength(duration, dotCount, Music::NotationTicksPerWhole).length;
    int left = 0;
    if (withTuplet && hasTuplet()) {
        // The remainder needs the unscaled length, so it is computed before the next line
        // overwrites it.
        left = length * tupletRight % tupletLeft;
        length = length * tupletRight / tupletLeft;
    }
    if (remainder)
        *remainder = left;
    return length;
}

// The length is a double before the tuplet ratio is applied, so nothing is cut off: the sixteenth
// of a 7:4 tuplet gives about 342.857 where ticks() gives 342.
double TNotationEvent::ticksExact(bool withTuplet) const
{
    const double length = durationLength(duration, dotCount, Music::NotationTicksPerWhole).length;
    if (withTuplet && hasTuplet())
        return length * tupletRight / tupletLeft;
    return length;
}

int TNotationEvent::endTicks() const { return offset + ticks(true); }

// The end is exclusive, so adjoining events don't both claim the tick between them: a quarter at
// offset 2400 covers 2400 to 4799. An event of length 0 contains no tick.
bool TNotationEvent::containsTick(int tick) const
{
    return offset <= tick && tick < offset + ticks(true);
}

// Counts units from 0: offset 3000 with a unit of 2400 gives beat 1 and remainder 600. The unit of
// 0 is handled first because it can't be a divisor.
int TNotationEvent::beatOf(int unitTicks, int *remainder) const
{
    if (unitTicks == 0) {
        if (remainder)
            *remainder = 0;
        return beamGroupNumber;
    }
    if (remainder)
        *remainder = offset % unitTicks;
    return offset / unitTicks;
}

bool TNotationEvent::isPlainDuration(int code, int dots) const
{
    return duration == code && dotCount == dots && !hasTuplet();
}

// Also guards the divisions by tupletLeft in ticks() and ticksExact(). A base of -1 means no
// tuplet even if the two sides are still set.
bool TNotationEvent::hasTuplet() const
{
    return tupletLeft != 0 && tupletRight != 0 && tupletBase != -1;
}

// Drops the link to the partner on this side; the partner's own fields stay as they are.
void TNotationEvent::clearTuplet()
{
    tupletBase = -1;
    tupletLeft = 0;
    tupletRight = 0;
    tupletPosition = TDuration::None;
    tupletSetExplicitly = 0;
    tupletPartner = nullptr;
    tupletMarkKind = NoMark;
}

// The ratio must match exactly, but bases of 0 and -1 count as the same, since both are at or
// below zero.
bool TNotationEvent::sameTuplet(int base, int left, int right) const
{
    return tupletLeft == left && tupletRight == right
        && (tupletBase == base || (tupletBase <= 0 && base <= 0));
}

bool TNotationEvent::sameTuplet(const TNotationEvent &other) const
{
    return sameTuplet(other.tupletBase, other.tupletLeft, other.tupletRight);
}

// Adds up the written values of the group, before the ratio shortens them: three eighths of a 3:2
// tuplet give 3 * 1200 = 3600 ticks, although they sound for 2400.
int TNotationEvent::tupletGroupTicks() const
{
    if (!hasTuplet())
        return 0;
    return tupletLeft * durationLength(tupletBase, 0, Music::NotationTicksPerWhole).length;
}

// A tuplet that started earlier or a full first-level beam on the left side is enough. Broken
// beams don't count, as they don't join the event to the one before.
bool TNotationEvent::continuesGroupFromLeft() const
{
    return tupletPosition == TDuration::Middle || tupletPosition == TDuration::End
        || beams[LeftSide][0].style == FullBeam;
}

// The grid depends on the event's own value: offset 600 is on the sixteenth grid, but 600 % 1200 =
// 600 puts it off the eighth grid. The test for a positive duration keeps empty and prompt
// durations on the eighth grid.
bool TNotationEvent::onBeamUnitBoundary() const
{
    const bool short32 = duration > 0 && durationNotLonger(duration, 32);
    return offset % (short32 ? eventSixteenthTicks : eventEighthTicks) == 0;
}

int TNotationEvent::editableNoteCount() const
{
    int count = 0;
    for (int i = 0; i < notes.count(); ++i) {
        if (notes.noteAt(i)->editable)
            ++count;
    }
    return count;
}

void TNotationEvent::setNotesEditable(bool flag)
{
    for (int i = 0; i < notes.count(); ++i)
        notes.noteAt(i)->editable = flag;
}

// A note of the same name and octave is not added twice; another spelling of the same pitch is a
// different note here.
void TNotationEvent::addNote(TNoteName name, int octave)
{
    if (notes.indexOf(name, octave) < 0)
        notes.addNote(name, octave, false);
}

// Duplicates are found by MIDI number, not by spelling, so a C sharp already present also keeps
// out the D flat of the same number. sharps matters just for a number that is new to the event.
void TNotationEvent::addMidiNote(int number, bool sharps)
{
    if (notes.indexOfMidi(number) >= 0)
        return;
    int octave = eventDefaultOctave;
    const TNoteName name = noteNameFromMidi(number, sharps, octave);
    notes.addNote(name, octave, false);
}

// An empty event gains a note in the default octave, so the name isn't lost. Like the octave
// setter, this changes the note at index 0 without sorting or looking for duplicates.
void TNotationEvent::setFirstNoteName(TNoteName name)
{
    if (notes.count() == 0)
        notes.addNote(name, eventDefaultOctave, false);
    else
        notes.noteAt(0)->noteName = name;
}

void TNotationEvent::setFirstNoteOctave(int octave)
{
    if (notes.count() == 0)
        notes.addNote(TNoteNameClass::nnC, octave, false);
    else
        notes.noteAt(0)->octave = octave;
}

// Reading an empty event adds no note: the name falls back to C here, and the octave to
// eventDefaultOctave in firstNoteOctave().
TNoteName TNotationEvent::firstNoteName() const
{
    return notes.count() > 0 ? notes.noteAt(0)->noteName : TNoteNameClass::nnC;
}

int TNotationEvent::firstNoteOctave() const
{
    return notes.count() > 0 ? notes.noteAt(0)->octave : eventDefaultOctave;
}

// The rest flag is tested before the notes, since a rest may still hold notes; it gives 0, and an
// empty event that is no rest gives middle C.
int TNotationEvent::firstNotePitch() const
{
    if (rest)
        return 0;
    if (notes.count() == 0)
        return Music::MiddleC;
    return noteMidiNumber(notes.noteAt(0)->noteName, notes.noteAt(0)->octave);
}

// The alteration decides between notes on the same step, such as F and F sharp. Sorting can change
// which note is at index 0, and with it the results of the first-note methods.
void TNotationEvent::sortNotes()
{
    notes.sort([](const TNotationSymbol *a, const TNotationSymbol *b) {
        const auto *first = static_cast<const TNotationNote *>(a);
        const auto *second = static_cast<const TNotationNote *>(b);
        const int byStep = compareSign(first->diatonicStep() - second->diatonicStep());
        if (byStep != 0)
            return byStep;
        return compareSign(alterationIndex(first->noteName) - alterationIndex(second->noteName));
    });
}

// A chord becomes one entry per note, where a duration of 0 means that the next entry sounds
// together with it and the last entry carries the value: a quarter C-E-G gives durations 0, 0, 4.
// A rest or an empty event becomes a single rest entry, so it still takes up its time.
void TNotationEvent::appendPlayNotes(QList<TMidiPlayNote> &list) const
{
    if (isEmptyOrRest()) {
        list.append(TMidiPlayNote(TNoteNameClass::nnNone, eventDefaultOctave, duration, true,
                                  dotCount, tupletBase, tupletLeft, tupletRight,
                                  tupletPosition));
        return;
    }
    for (int i = 0; i < notes.count(); ++i) {
        const TNotationNote *item = notes.noteAt(i);
        TMidiPlayNote playNote(item->noteName, item->octave, duration, false, dotCount,
                               tupletBase, tupletLeft, tupletRight, tupletPosition);
        playNote.tied = item->tieState != TNotationNote::NotTied;
        if (i + 1 < notes.count())
            playNote.duration = 0;
        list.append(playNote);
    }
}

QString TNotationEvent::toMusicString(bool relativeOctaves) const
{
    QList<TMidiPlayNote> list;
    appendPlayNotes(list);
    return relativeOctaves ? notesToMusicStringRelative(list, false)
                           : notesToMusicString(list, false);
}

// The value of the first entry is replaced in the local list, so the event keeps its duration. A
// lone quarter and a lone half of the same pitch thus go into the text with the same duration
// code.
QString TNotationEvent::pitchText() const
{
    QList<TMidiPlayNote> list;
    appendPlayNotes(list);
    if (!list.isEmpty())
        list.first().duration = 32;
    return notesToMusicString(list, false);
}

// A range test alone: negative prompt durations fail, and codes between the note values pass.
bool TNotationEvent::storableDuration(int code) { return code >= 0 && code <= eventMaxDuration; }

// The counterpart of appendPlayNotes(). An entry with duration 0 is a chord member and leaves the
// rhythm alone, so in a chord the last entry sets it. An entry without a tuplet leaves the old
// tuplet fields standing, which is why setMusicString() and addPlayNote() clear them first.
void TNotationEvent::setFromPlayNote(const TMidiPlayNote &playNote, int noteIndex)
{
    rest = playNote.rest;
    if (playNote.duration > 0) {
        duration = playNote.duration;
        dotCount = playNote.dotted;
        if (playNote.tupletBase != -1) {
            tupletBase = playNote.tupletBase;
            tupletLeft = playNote.tupletLeft;
            tupletRight = playNote.tupletRight;
            tupletPosition = playNote.tupletPosition;
        }
    }
    if (rest || playNote.noteName == TNoteNameClass::nnNone)
        return;
    // Fills the list up to noteIndex with placeholders; the one at noteIndex itself gets its real
    // name and octave right below.
    while (notes.count() <= noteIndex)
        notes.addNote(TNoteNameClass::nnC, eventDefaultOctave, false);
    TNotationNote *item = notes.noteAt(noteIndex);
    item->noteName = playNote.noteName;
    item->octave = playNote.octave;
    item->tieState = playNote.tied ? TNotationNote::TiedInSystem : TNotationNote::NotTied;
}

// first and count are both positions counted from 1, and count is the last position to take, not a
// number of entries. With first 2 and count 3 the entries at indexes 1 and 2 become notes 0 and 1,
// and the result is 2 + 2 = 4, the position after them. A shorter list ends the loop early.
int TNotationEvent::setFromPlayNotes(const QList<TMidiPlayNote> &list, int first, int count,
                                     int voiceDirection)
{
    voiceStemDirection = voiceDirection;
    int applied = 0;
    for (int i = first - 1; i <= count - 1 && i < list.size(); ++i) {
        if (i >= 0)
            setFromPlayNote(list.at(i), applied);
        ++applied;
    }
    return first + applied;
}

void TNotationEvent::setMusicString(const QString &text, int voiceDirection)
{
    QList<TMidiPlayNote> list;
    parseMusicString(list, text, true);
    clearTuplet();
    voiceStemDirection = voiceDirection;
    for (int i = 0; i < list.size(); ++i)
        setFromPlayNote(list.at(i), i);
}

// The tests come before clearTuplet(), so a rest or a note already present leaves the event
// unchanged. The index notes.count() is one past the last note, which makes setFromPlayNote()
// append.
void TNotationEvent::addPlayNote(const TMidiPlayNote &playNote)
{
    if (!playNote.isPitched() || notes.indexOf(playNote.noteName, playNote.octave) >= 0)
        return;
    clearTuplet();
    setFromPlayNote(playNote, notes.count());
}

// Looks at colours, widths, marks and ties but not at rhythm, pitches or beams; a true result says
// nothing about those.
bool TNotationEvent::isDefaultForWriting() const
{
    if (backgroundColour != QColor(Qt::transparent) || normalColour != QColor(Qt::black)
        || highlighted || !editable || minWidthLeft != 0 || minWidthRight != 0
        || specialXOffset != 0)
        return false;
    for (int i = 0; i < notes.count(); ++i) {
        const TNotationNote *item = notes.noteAt(i);
        if (item->hasDisplayChanges() || !item->editable || item->tieState != 0)
            return false;
    }
    return true;
}

// Sets this event's side alone; the facing side of the neighbour needs its own call. side must be
// 0 or 1 and level 0 to 2, as neither is checked.
void TNotationEvent::setBeam(int side, int level, int style, int colour,
                             TNotationEvent *neighbour)
{
    beams[side][level] = {colour, style, neighbour};
    updateHasFlag();
}

// The flag depends on styles and not on colours, so it needs no update here.
void TNotationEvent::setBeamColour(int side, int level, int colour)
{
    beams[side][level].colour = colour;
}

void TNotationEvent::copyBeamSide(int side, const Beam (&entries)[beamLevels])
{
    for (int level = 0; level < beamLevels; ++level)
        beams[side][level] = entries[level];
    updateHasFlag();
}

// Strict down to the neighbour pointers, so sides of two clones can differ although they look
// alike; beamStylesEqual() is the comparison between copies.
bool TNotationEvent::beamSideEquals(int side, const Beam (&entries)[beamLevels]) const
{
    for (int level = 0; level < beamLevels; ++level) {
        const Beam &mine = beams[side][level];
        if (mine.colour != entries[level].colour || mine.style != entries[level].style
            || mine.neighbour != entries[level].neighbour)
            return false;
    }
    return true;
}

bool TNotationEvent::beamStylesEqual(const TNotationEvent &other) const
{
    for (int side = 0; side < 2; ++side) {
        for (int level = 0; level < beamLevels; ++level) {
            if (beams[side][level].style != other.beams[side][level].style)
                return false;
        }
    }
    return true;
}

void TNotationEvent::clearBeamSide(int side)
{
    for (Beam &beam : beams[side])
        beam = Beam();
    updateHasFlag();
}

// A flag needs a value of an eighth or shorter and no beam on either side; a broken beam is enough
// to remove it. Code that writes duration or beams directly must call this afterwards, or hasFlag
// keeps its old value.
void TNotationEvent::updateHasFlag()
{
    bool beamed = false;
    for (int side = 0; side < 2; ++side)
        beamed = beamed || hasBeam(side);
    hasFlag = duration > 0 && durationNotLonger(duration, 8) && !beamed;
}

bool TNotationEvent::hasFullBeam(int side) const { return deepestFullBeamLevel(side) >= 0; }

// Searches from the deepest level, so the first hit is the answer: with full beams on levels 0 and
// 1 and a broken one on level 2 the result is 1.
int TNotationEvent::deepestFullBeamLevel(int side) const
{
    for (int level = beamLevels - 1; level >= 0; --level) {
        if (beams[side][level].style == FullBeam)
            return level;
    }
    return -1;
}

bool TNotationEvent::hasBeam(int side) const
{
    return std::any_of(std::begin(beams[side]), std::end(beams[side]),
                       [](const Beam &beam) { return beam.style != NoBeam; });
}

// The distance from the stem anchor grows by 7 per level after a first step of 2, and its sign
// follows the stem: level 2 gives 2 + 14 = 16 for a stem up and -16 otherwise. The event's
// position is relative to its division, whose position is added when there is one.
void TNotationEvent::beamAnchor(int x, int y, int level, int &ax, int &ay) const
{
    const bool up = stemDirection == static_cast<int>(TNotationStemDirection::Up);
    ax = x + position.x + stemAnchorX;
    ay = y + (up ? 2 : -2) + position.y + level * eventBeamStep * (up ? 1 : -1) + stemAnchorY;
    if (division) {
        ax += division->position.x;
        ay += division->position.y;
    }
}

// The pointer is moved into the event's own coordinates and tested as a rectangle of one pixel.
// The precise test asks the event's geometry, the other one the bounds. result stays untouched on
// a miss, so an earlier hit survives further tests.
bool TNotationEvent::hitTest(int x, int y, TNotationHover &result, bool precise)
{
    const TNotationRect point =
        TNotationRect::fromSize(x - position.x, y - position.y, 1, 1);
    const bool hit = precise ? TNotationEventGeometry(*this).overlapsRect(point, false)
                             : TNotationRect::intersects(bounds, point);
    if (hit)
        result.event = this;
    return hit;
}

// With full the element holds rhythm and notes and can stand alone; without it just the settings
// are stored, and the rhythm and pitches must come from elsewhere. withBeams is independent of
// full.
void TNotationEvent::write(INotationWriter *writer, bool withBeams, bool full) const
{
    writer->writeStartElement(eventElement);
    if (full) {
        writer->writeIntAttribute(QStringLiteral("duration"), duration, 0);
        writer->writeIntAttribute(QStringLiteral("dot-count"), dotCount, 0);
        writer->writeBoolAttribute(QStringLiteral("rest"), rest, false);
        if (hasTuplet()) {
            writer->writeIntAttribute(QStringLiteral("tuplet-base"), tupletBase, 0);
            writer->writeIntAttribute(QStringLiteral("tuplet-left"), tupletLeft, 0);
            writer->writeIntAttribute(QStringLiteral("tuplet-right"), tupletRight, 0);
            writer->writeAttribute(
                QStringLiteral("tuplet-position"),
                notationName(static_cast<TDuration::NotationPosition>(tupletPosition)));
        }
    }
    if (backgroundColour != QColor(Qt::transparent))
        writer->writeAttribute(QStringLiteral("background-color"), backgroundColour.name());
    if (normalColour != QColor(Qt::black))
        writer->writeAttribute(QStringLiteral("normal-color"), normalColour.name());
    writer->writeBoolAttribute(QStringLiteral("highlighted"), highlighted, false);
    writer->writeBoolAttribute(QStringLiteral("editable"), editable, true);
    writer->writeIntAttribute(QStringLiteral("min-width-left"), minWidthLeft, 0);
    writer->writeIntAttribute(QStringLiteral("min-width-right"), minWidthRight, 0);
    writer->writeIntAttribute(QStringLiteral("offset-x-special"), specialXOffset, 0);
    if (withBeams) {
        for (int level = 0; level < beamLevels; ++level) {
            for (int side = 0; side < 2; ++side) {
                const Beam &beam = beams[side][level];
                if (beam.colour != NormalBeam)
                    writer->writeAttribute(beamAttributeName(level + 1, side * 2),
                                           QLatin1String(beamColourNames[beam.colour]));
                if (beam.style != NoBeam)
                    writer->writeAttribute(beamAttributeName(level + 1, side * 2 + 1),
                                           QLatin1String(beamStyleNames[beam.style]));
            }
        }
    }
    // One note with display changes causes the notes to be written from the first on, not just
    // that one, because read() assigns note elements by their position.
    bool writeNotes = full;
    for (int i = 0; !writeNotes && i < notes.count(); ++i)
        writeNotes = notes.noteAt(i)->hasDisplayChanges();
    if (writeNotes) {
        // No more than the reader takes.
        for (int i = 0; i < qMin(notes.count(), notationMaxEventNotes); ++i)
            notes.noteAt(i)->write(writer, full);
    }
    writer->writeEndElement(true);
}

// Stops at the first error; attributes and notes read before it stay applied, so the event is then
// partly changed. Attributes that are absent keep the values the event had before.
QString TNotationEvent::read(INotationReader *reader)
{
    const int count = reader->attributeCount();
    for (int i = 0; i < count; ++i) {
        QString name;
        QString value;
        reader->attribute(i, name, value);
        const QString error = readAttribute(name, value);
        if (!error.isEmpty())
            return error;
    }
    QString child;
    int index = 0;
    while (reader->readNextStartElement(child)) {
        if (child != QLatin1String("note"))
            return tr("Unexpected event element name %1").arg(child);
        if (index >= notationMaxEventNotes)
            return tr("More than %1 notes in an event").arg(notationMaxEventNotes);
        const QString error = notes.at(index)->read(reader);
        if (!error.isEmpty())
            return error;
        ++index;
    }
    return QString();
}

QString TNotationEvent::readAttribute(const QString &name, const QString &value)
{
    if (name == QLatin1String("duration")) {
        // overrideColour has to be set before reading, since it decides whether negative durations
        // down to -8 are accepted.
        const bool prompt = overrideColour == eventPromptGrey;
        if (!parseInt(value, duration, prompt ? eventMinPromptDuration : 0, eventMaxDuration))
            return prompt ? tr("Unexpected prompt duration %1").arg(value)
                          : tr("Unexpected event duration %1").arg(value);
    } else if (name == QLatin1String("dot-count")) {
        if (!parseInt(value, dotCount, 0, eventMaxDots))
            return tr("Unexpected event dot-count %1").arg(value);
    } else if (name == QLatin1String("rest")) {
        rest = isYes(value);
    } else if (name == QLatin1String("editable")) {
        editable = isYes(value);
    } else if (name == QLatin1String("tuplet-base")) {
        if (!parseInt(value, tupletBase, 0, eventMaxDuration))
            return tr("Unexpected event tuplet-base %1").arg(value);
    } else if (name == QLatin1String("tuplet-left")) {
        if (!parseInt(value, tupletLeft, eventMinTupletSide, eventMaxTupletSide))
            return tr("Unexpected event tuplet-left %1").arg(value);
    } else if (name == QLatin1String("tuplet-right")) {
        if (!parseInt(value, tupletRight, eventMinTupletSide, eventMaxTupletSide))
            return tr("Unexpected event tuplet-right %1").arg(value);
    } else if (name == QLatin1String("tuplet-position")) {
        // The parser takes the enum type while the field is an int, hence the local;
        // tupletPosition changes after a successful parse.
        TDuration::NotationPosition parsed = TDuration::None;
        if (!parseNotationName(value, parsed))
            return tr("Unrecognised event tuplet-position %1").arg(value);
        tupletPosition = parsed;
    } else if (name == QLatin1String("background-color")) {
        if (!parseColour(value, backgroundColour))
            return tr("Unrecognised event background-color %1").arg(value);
    } else if (name == QLatin1String("normal-color")) {
        if (!parseColour(value, normalColour))
            return tr("Unrecognised event normal-color %1").arg(value);
    } else if (name == QLatin1String("highlighted")) {
        // Only the mark: the document's reader shows it in the document's style.
        highlighted = isYes(value);
    } else if (name == QLatin1String("min-width-left")) {
        if (!parseInt(value, minWidthLeft, -notationMaxPixels, notationMaxPixels))
            return tr("Unexpected event min-width-left %1").arg(value);
    } else if (name == QLatin1String("min-width-right")) {
        if (!parseInt(value, minWidthRight, -notationMaxPixels, notationMaxPixels))
            return tr("Unexpected event min-width-right %1").arg(value);
    } else if (name == QLatin1String("offset-x-special")) {
        if (!parseInt(value, specialXOffset, -notationMaxPixels, notationMaxPixels))
            return tr("Unexpected event offset-x-special %1").arg(value);
    } else {
        // An empty error alone can't tell a good beam attribute from a name that is no beam
        // attribute, so matched reports that separately.
        bool matched = false;
        const QString error = readBeamAttribute(name, value, matched);
        if (!matched)
            return tr("Unrecognised event attribute name=%1 value=%2").arg(name, value);
        return error;
    }
    return QString();
}

// Compares the name with the ones write() can produce. which / 2 is the side and which % 2 picks
// colour or style: "beam-3-right-color" is level 2 and which 2, so it sets beams[1][2].colour.
QString TNotationEvent::readBeamAttribute(const QString &name, const QString &value,
                                          bool &matched)
{
    for (int level = 0; level < beamLevels; ++level) {
        for (int which = 0; which < 4; ++which) {
            if (name != beamAttributeName(level + 1, which))
                continue;
            matched = true;
            Beam &beam = beams[which / 2][level];
            const bool ok = which % 2 == 0 ? parseBeamName(beamColourNames, value, beam.colour)
                                           : parseBeamName(beamStyleNames, value, beam.style);
            return ok ? QString() : tr("Unrecognised event %1 %2").arg(name, value);
        }
    }
    return QString();
}

// One tied note makes the whole chord count, whether the tie ends in the same system or crosses a
// break.
bool TNotationEvent::isTiedForward() const
{
    for (int i = 0; i < notes.count(); ++i) {
        const int state = notes.noteAt(i)->tieState;
        if (state == TNotationNote::TiedInSystem || state == TNotationNote::TiedAcrossBreak)
            return true;
    }
    return false;
}
