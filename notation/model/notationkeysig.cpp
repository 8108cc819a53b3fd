/*
 * Builds, edits, checks, lays out and stores the row of accidentals that forms a key signature.
 * Staff positions and pitches are tied together through clefType: setPitchAt turns a position into
 * a note name and octave, and the tables behind standardPosition supply the places that
 * setStandard builds from and that standardCount and checkAnswer compare with. The clef therefore
 * has to be set before accidentals are built or read, and moveToClef changes it afterwards.
 * insertX and hitAccidental work from the x positions and bounds that layoutAccidentals sets, so
 * the placing comes before them.
 */
#include "notation/model/notationkeysig.h"

#include "notation/geometry/notationnames.h"
#include "notation/model/notationhover.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationwriter.h"

namespace {

constexpr int editReach = 40;
// Tighter than editReach, so a pitch that clampEditPitch has pulled in to 25 units lies within the
// range editAccidental accepts for the same clef.
constexpr int clampLimit = 25;
constexpr int insertGapAfterEnd = 8;
// One step is 5 units; the sign is negative because stored steps count upwards while staff
// positions grow downwards, so step 2 is position -10.
constexpr int stepUnits = -5;
constexpr int maxPositionSteps = 10;
constexpr int typeSharp = static_cast<int>(TNotationAccidentalType::Sharp);
constexpr int typeFlat = static_cast<int>(TNotationAccidentalType::Flat);
constexpr int typeNatural = static_cast<int>(TNotationAccidentalType::Natural);
constexpr int typeNone = static_cast<int>(TNotationAccidentalType::None);
// A key signature stands where the plain clef puts it, whatever octaves
// the clef's notes are moved by.
constexpr int plainClefShift = 0;
const QString keySigElement = QStringLiteral("keySigEdit");
const QString accElement = QStringLiteral("acc");

bool samePitch(const TNotationAccidental *a, TNoteName name, int octave)
{
    return a->noteName == name && a->octave == octave;
}

} // namespace

// The base starts empty instead of being copied, so position and bounds keep their defaults and
// only what copyFrom takes over comes across.
TNotationKeySig::TNotationKeySig(const TNotationKeySig &other)
    : TNotationAccidentalList()
{
    copyFrom(other);
}

void TNotationKeySig::draw(TCanvas *canvas, int x, int y)
{
    TNotationSymbol::draw(canvas, x, y);
    // The accidentals' positions are relative to the signature, so its own position has to be
    // added to the origin here.
    drawChildren(canvas, x + position.x, y + position.y);
}

void TNotationKeySig::layout(bool children)
{
    TNotationSymbolList::layout(children);
    if (gap <= 0)
        return;
    // Without accidentals the bounds become a strip as wide as the gap and one unit high, so an
    // empty signature still takes up room.
    if (count() == 0) {
        bounds = {0, 0, gap, 1};
        return;
    }
    bounds.left -= gap;
    bounds.right += gap;
}

// Clones the accidentals, so the two signatures never share one. The source must be another
// object, because clear() runs before its accidentals are read.
void TNotationKeySig::copyFrom(const TNotationKeySig &other)
{
    currentColour = other.currentColour;
    clefType = other.clefType;
    editMode = other.editMode;
    gap = other.gap;
    keyCount = other.keyCount;
    kind = other.kind;
    clear();
    for (int i = 0; i < other.count(); ++i)
        append(other.accidentalAt(i)->clone());
}

TKeySignature TNotationKeySig::keySignature() const { return toKeySignature(keyCount, kind); }

// Changes only the count and kind; the accidentals stay as they are until rebuild() makes them
// anew.
void TNotationKeySig::setKeySignature(const TKeySignature &key)
{
    fromKeySignature(key, keyCount, kind);
}

// The index has to be below maxShown, which callers check first. A kind other than Flats is looked
// up as sharps.
int TNotationKeySig::standardPosition(int ofKind, int i) const
{
    const TClefTypeClass::Type clef = clefForTables(clefType);
    return ofKind == Flats ? clefFlatPosition(clef, i) : clefSharpPosition(clef, i);
}

// Heights for noteAtHeight run upwards and positions downwards, hence the minus. The accidental
// also takes the signature's colour, so a caller that wants another one sets it after this call.
void TNotationKeySig::setPitchAt(TNotationAccidental *accidental, int type, int position) const
{
    noteAtHeight(-position, clefType, accidental->noteName, accidental->octave);
    accidental->accidentalType = type;
    accidental->currentColour = currentColour;
    accidental->setClef(clefType, plainClefShift, clefType == TClefTypeClass::ctPercussion);
}

TNotationAccidental *TNotationKeySig::addAccidental(int type, int position)
{
    // Asks for the item one past the end, relying on at() to create it.
    TNotationAccidental *accidental = at(count());
    setPitchAt(accidental, type, position);
    return accidental;
}

// keyCount keeps the full count even when fewer signs can be shown: a count of 9 sharps stores 9
// and adds 7 accidentals. Zero, a negative count or the Free kind leaves the signature empty.
void TNotationKeySig::setStandard(int count, int newKind)
{
    clear();
    keyCount = count;
    kind = newKind;
    if (count <= 0 || (newKind != Sharps && newKind != Flats))
        return;
    for (int i = 0; i < qMin(count, maxShown); ++i)
        addAccidental(newKind == Flats ? typeFlat : typeSharp, standardPosition(newKind, i));
}

void TNotationKeySig::moveToClef(TClefTypeClass::Type clef)
{
    clefType = clef;
    for (int i = 0; i < count(); ++i) {
        TNotationAccidental *accidental = accidentalAt(i);
        // setPitchAt overwrites the colour, so it is saved and put back; otherwise the red marks
        // of checkAnswer would vanish with a change of clef.
        const QColor colour = accidental->currentColour;
        setPitchAt(accidental, accidental->accidentalType, accidental->staffPosition);
        accidental->currentColour = colour;
    }
}

// Overwrites from index 0 without clearing, so accidentals past the last one set stay. It stops at
// the smallest of count, maxShown and the number of positions: a count of 5 with 3 positions sets
// 3.
void TNotationKeySig::setAccidentals(int count, int type, const QList<int> &positions)
{
    for (int i = 0; i < qMin(count, maxShown) && i < positions.size(); ++i)
        setPitchAt(at(i), type, positions.at(i));
}

// Compares index by index, so the right accidentals in another order give -1. An empty signature
// gives 0 for both sharps and flats.
int TNotationKeySig::standardCount(int ofKind) const
{
    if (ofKind != Sharps && ofKind != Flats)
        return -1;
    const int type = ofKind == Flats ? typeFlat : typeSharp;
    for (int i = 0; i < count(); ++i) {
        // Checked before the table lookup, which covers only maxShown entries; an eighth
        // accidental is never standard.
        if (i >= maxShown)
            return -1;
        TNoteName name;
        int octave = 0;
        noteAtHeight(-standardPosition(ofKind, i), clefType, name, octave);
        const TNotationAccidental *accidental = accidentalAt(i);
        if (accidental->accidentalType != type || !samePitch(accidental, name, octave))
            return -1;
    }
    return count();
}

bool TNotationKeySig::editAccidental(TNoteName name, int octave, int index, bool insert)
{
    if (qAbs(::staffPosition(name, octave, false, clefType, 0)) > editReach)
        return false;
    // A kind other than Sharps or Flats, such as Free, places naturals. An existing accidental
    // that is changed below takes this type too, whatever it had before.
    const int type = kind == Sharps ? typeSharp : (kind == Flats ? typeFlat : typeNatural);
    // An index at or past the end adds an accidental even when insert is false. Only this path
    // raises a negative index to 0; to change or remove, the index must be 0 or more.
    if (insert || index >= count()) {
        auto *accidental = new TNotationAccidental;
        accidental->noteName = name;
        accidental->octave = octave;
        accidental->accidentalType = type;
        accidental->currentColour = currentColour;
        accidental->setClef(clefType, plainClefShift, clefType == TClefTypeClass::ctPercussion);
        TNotationSymbolList::insert(qMax(index, 0), accidental);
        return true;
    }
    TNotationAccidental *accidental = accidentalAt(index);
    // The type is not compared, so entering the same name and octave again removes the accidental
    // whatever sign it shows.
    if (samePitch(accidental, name, octave)) {
        removeAt(index);
        return true;
    }
    accidental->noteName = name;
    accidental->octave = octave;
    accidental->accidentalType = type;
    accidental->setClef(clefType, plainClefShift, clefType == TClefTypeClass::ctPercussion);
    return true;
}

// Positions from -25 to 25 are left alone; a position of 35 becomes 25, which is height -25 for
// noteAtHeight.
void TNotationKeySig::clampEditPitch(TNoteName &name, int &octave, TClefTypeClass::Type clef)
{
    const int position = ::staffPosition(name, octave, false, clef, 0);
    if (position > clampLimit)
        noteAtHeight(-clampLimit, clef, name, octave);
    else if (position < -clampLimit)
        noteAtHeight(clampLimit, clef, name, octave);
}

int TNotationKeySig::insertX(TNoteName name, int octave, int index, bool after,
                             bool &samePitchOut) const
{
    samePitchOut = false;
    if (count() == 0)
        return gap;
    if (index >= 0 && index < count()) {
        // With after set, the index is the one following the accidental that was passed, so the
        // new sign goes before this one: at position 30 with a left bound of -4, x is 22. The same
        // pitch is reported only without after, where editing would remove the accidental.
        const TNotationAccidental *accidental = accidentalAt(index);
        if (after)
            return accidental->position.x + 2 * accidental->bounds.left;
        samePitchOut = samePitch(accidental, name, octave);
        return accidental->position.x;
    }
    // An index outside the list, negative ones included, means the place behind the last
    // accidental.
    const TNotationAccidental *last = accidentalAt(count() - 1);
    return last->position.x + last->bounds.right + insertGapAfterEnd;
}

bool TNotationKeySig::checkAnswer(const TKeySignature &expected, int &total, int &wrong)
{
    // The mode stays on Highlight even for a right answer, and TNotationMeasure::copySettingsFrom
    // then carries the marked accidentals along.
    editMode = static_cast<int>(TNotationEditMode::Highlight);
    if (expected.accidentals <= 0) {
        // With no accidentals expected, each one placed is wrong, and the total is at least 1 so
        // that a correctly empty signature still counts as one item.
        total = qMax(count(), 1);
        wrong = count();
        for (int i = 0; i < count(); ++i)
            accidentalAt(i)->currentColour = Qt::red;
        return count() == 0;
    }
    const int expectedKind = expected.sharps ? Sharps : Flats;
    const int type = expected.sharps ? typeSharp : typeFlat;
    const int expectedCount = qMin(expected.accidentals, maxShown);
    bool right = count() == expectedCount;
    total = qMax(count(), expectedCount);
    // Missing accidentals count as wrong at once, and mismatched or surplus ones are added in the
    // loop. With 3 expected and 2 placed, one of them wrong, total is 3 and wrong is 1 + 1 = 2.
    wrong = qMax(expectedCount - count(), 0);
    for (int i = 0; i < count(); ++i) {
        TNotationAccidental *accidental = accidentalAt(i);
        bool match = false;
        // Surplus accidentals skip the lookup and stay unmatched, which also keeps the index
        // inside the table.
        if (i < expectedCount && i < maxShown) {
            TNoteName name;
            int octave = 0;
            noteAtHeight(-standardPosition(expectedKind, i), clefType, name, octave);
            match = accidental->accidentalType == type && samePitch(accidental, name, octave);
        }
        accidental->currentColour = match ? QColor(Qt::black) : QColor(Qt::red);
        if (!match) {
            ++wrong;
            right = false;
        }
    }
    return right;
}

// Scans from the right, so the first accidental that starts or ends left of x decides. With
// accidentals spanning 10 to 18 and 22 to 30, x 25 hits index 1 itself, while x 20 gives index 1
// with after set, the place between the two. Left of them all the result is index 0 with after
// set, an insertion at the front.
void TNotationKeySig::hitAccidental(int x, int y, TNotationHover &hit) const
{
    Q_UNUSED(y)
    const int px = x - position.x;
    for (int i = count() - 1; i >= 0; --i) {
        const TNotationAccidental *accidental = accidentalAt(i);
        if (px > accidental->position.x + accidental->bounds.right) {
            hit.accidentalIndex = i + 1;
            hit.accidentalAfter = true;
            return;
        }
        if (px >= accidental->position.x + accidental->bounds.left) {
            hit.accidentalIndex = i;
            hit.accidentalAfter = false;
            return;
        }
    }
    hit.accidentalIndex = 0;
    hit.accidentalAfter = true;
}

void TNotationKeySig::layoutAccidentals()
{
    // The first pass measures each accidental at the origin, since the second needs all bounds
    // relative to the accidental's own position and free of an earlier layout.
    for (int i = 0; i < count(); ++i) {
        TNotationAccidental *accidental = accidentalAt(i);
        accidental->position = TNotationPoint();
        accidental->setClef(clefType, plainClefShift, clefType == TClefTypeClass::ctPercussion);
        accidental->placeSign();
        accidental->layout(false);
    }
    const TNotationAccidental *previous = nullptr;
    for (int i = 0; i < count(); ++i) {
        TNotationAccidental *accidental = accidentalAt(i);
        const int start = previous ? previous->position.x + previous->bounds.right : 0;
        // Subtracting the left bound puts the visible edge, not the origin, one gap behind the
        // previous sign. With gap 4 and bounds from -3 to 5, the first lands at 4 + 0 + 3 = 7 and
        // the second at 4 + 12 + 3 = 19.
        accidental->position.x = gap + start - accidental->bounds.left;
        previous = accidental;
    }
}

// The clef, count and kind are not written; a reader has to get them from elsewhere.
void TNotationKeySig::write(INotationWriter *writer) const
{
    writer->writeStartElement(keySigElement);
    writer->writeAttribute(QStringLiteral("edit-mode"),
                           notationName(static_cast<TNotationEditMode>(editMode)));
    for (int i = 0; i < count(); ++i) {
        const TNotationAccidental *accidental = accidentalAt(i);
        writer->writeEmptyElement(accElement);
        writer->writeAttribute(accElement, notationName(static_cast<TNotationAccidentalType>(
                                               accidental->accidentalType)));
        // Stored in steps, so position -15 is written as 3, and readAccidental multiplies by the
        // same factor to get it back.
        writer->writeIntAttribute(QStringLiteral("pos"), accidental->staffPosition / stepUnits, 0);
        // A colour other than black is stored as a mere flag and comes back as red.
        if (accidental->currentColour != QColor(Qt::black))
            writer->writeAttribute(QStringLiteral("highlight"), QStringLiteral("yes"));
        writer->writeEndEmptyElement();
    }
    writer->writeEndElement(true);
}

// clefType must be set beforehand, because the pitches are worked out from it as the accidentals
// are added. After an error, the accidentals read so far remain; without an edit-mode attribute,
// the mode stays as it was.
QString TNotationKeySig::read(INotationReader *reader)
{
    clear();
    for (int i = 0; i < reader->attributeCount(); ++i) {
        QString name;
        QString value;
        reader->attribute(i, name, value);
        if (name != QLatin1String("edit-mode"))
            return tr("Unrecognised key-sig attribute name=%1 value=%2").arg(name, value);
        TNotationEditMode mode = TNotationEditMode::Normal;
        if (!parseNotationName(value, mode))
            return tr("Unrecognised key-sig edit-mode %1").arg(value);
        editMode = static_cast<int>(mode);
    }
    QString child;
    while (reader->readNextStartElement(child)) {
        if (child != accElement)
            return tr("Unexpected measure element name %1").arg(child);
        const QString error = readAccidental(reader);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

// Gathers the attributes before adding anything, so their order does not matter and a bad one
// leaves no half-built accidental. A missing position means step 0, the middle line.
QString TNotationKeySig::readAccidental(INotationReader *reader)
{
    const int attributes = reader->attributeCount();
    if (attributes == 0)
        return tr("Missing key sig acc type");
    TNotationAccidentalType type = TNotationAccidentalType::None;
    int steps = 0;
    bool highlight = false;
    for (int i = 0; i < attributes; ++i) {
        QString name;
        QString value;
        reader->attribute(i, name, value);
        if (name == accElement) {
            if (!parseNotationName(value, type))
                return tr("Unrecognised keysig acc-type %1").arg(value);
        } else if (name == QLatin1String("pos")) {
            if (!parseInt(value, steps, -maxPositionSteps, maxPositionSteps))
                return tr("Invalid key sig acc position %1").arg(value);
        } else if (name == QLatin1String("highlight")) {
            highlight = isYes(value);
        } else {
            return tr("Unrecognised key sig acc attribute name=%1 value=%2").arg(name, value);
        }
    }
    // Catches both an absent type attribute and one that names None.
    if (static_cast<int>(type) == typeNone)
        return tr("Missing key sig acc type");
    TNotationAccidental *accidental = addAccidental(static_cast<int>(type), stepUnits * steps);
    if (highlight)
        accidental->currentColour = Qt::red;
    return reader->readEndElement(accElement);
}
