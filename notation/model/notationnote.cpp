/*
 * Prepares a note for layout, copies it, and writes and reads it as an element. write() and
 * readAttribute() share the attribute names, so an attribute added to one must be added to the
 * other: reading stops with an error on a name it does not know.
 */
#include "notation/model/notationnote.h"

#include "notation/model/notationreader.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationwriter.h"

namespace {

// Distance from the middle line, up or down, at which ledger lines start: one space of 10 beyond
// the outer lines at 20.
constexpr int noteLedgerReach = 30;
constexpr int noteLedgerWidening = 2;
constexpr int noteDefaultOctave = 5;
const QString noteElement = QStringLiteral("note");

// The untranslated note-name texts ("Cbb" .. "B##"); empty for nnNone.
QString plainNoteName(TNoteName name)
{
    return name == TNoteNameClass::nnNone ? QString() : noteNameText(name, false);
}

bool parsePlainNoteName(const QString &text, TNoteName &name)
{
    // The range includes nnNone, whose text is empty, so an empty name reads as no note and not as
    // an error. On failure the name is left unchanged.
    for (int value = TNoteNameClass::nnCflfl; value <= TNoteNameClass::nnNone; ++value) {
        if (plainNoteName(static_cast<TNoteName>(value)) == text) {
            name = static_cast<TNoteName>(value);
            return true;
        }
    }
    return false;
}

} // namespace

int TNotationNote::setClef(TClefTypeClass::Type clef, int clefShift, bool unpitched)
{
    dotCount = 0;
    tieIn = false;
    tieTarget = nullptr;
    // Whatever the last layout made of the tie, a tied note goes back to the plain request, so the
    // next layout can decide afresh.
    if (tieState != NotTied)
        tieState = TiedInSystem;
    const int result = TNotationAccidental::setClef(clef, clefShift, unpitched);
    // Must follow the base call, which updates staffPosition.
    tieSide = staffPosition >= 0 ? 1 : 0;
    return result;
}

// Leaves dots, head and tie links at their defaults, because they are layout results and tieTarget
// would point into the original's neighbours. The caller owns the copy.
TNotationNote *TNotationNote::clone() const
{
    auto *copy = new TNotationNote;
    copy->copyAccidentalFrom(*this);
    copy->editable = editable;
    copy->tieState = tieState;
    return copy;
}

TNotationRect TNotationNote::headBoxForCollision() const
{
    TNotationRect box = head.rect;
    if (box.isValid() && qAbs(staffPosition) >= noteLedgerReach) {
        box.left -= noteLedgerWidening;
        box.right += noteLedgerWidening;
    }
    return box;
}

// Tests the same two default colours as write(), plus the highlight, which write() does not store.
bool TNotationNote::hasDisplayChanges() const
{
    return backgroundColour != QColor(Qt::transparent) || normalColour != QColor(Qt::black)
        || highlighted;
}

void TNotationNote::write(INotationWriter *writer, bool withPitch) const
{
    writer->writeStartElement(noteElement);
    if (backgroundColour != QColor(Qt::transparent))
        writer->writeAttribute(QStringLiteral("background-color"), backgroundColour.name());
    if (normalColour != QColor(Qt::black))
        writer->writeAttribute(QStringLiteral("normal-color"), normalColour.name());
    if (withPitch && noteName != TNoteNameClass::nnNone) {
        writer->writeAttribute(QStringLiteral("note-name"), plainNoteName(noteName));
        writer->writeIntAttribute(QStringLiteral("octave"), octave, noteDefaultOctave);
    }
    writer->writeBoolAttribute(QStringLiteral("editable"), editable, true);
    // Stored as yes or no, so a tie across a break or a suppressed one reads back as TiedInSystem.
    writer->writeBoolAttribute(QStringLiteral("tied"), tieState != NotTied, false);
    writer->writeEndElement(false);
}

// Stops at the first bad attribute; those read before it stay applied to the note.
QString TNotationNote::read(INotationReader *reader)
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
    return reader->readEndElement(noteElement);
}

QString TNotationNote::readAttribute(const QString &name, const QString &value)
{
    if (name == QLatin1String("background-color")) {
        if (!parseColour(value, backgroundColour))
            return tr("Unrecognised note background-color %1").arg(value);
    } else if (name == QLatin1String("normal-color")) {
        if (!parseColour(value, normalColour))
            return tr("Unrecognised note normal-color %1").arg(value);
    } else if (name == QLatin1String("note-name")) {
        if (!parsePlainNoteName(value, noteName))
            return tr("Unrecognised note-name %1").arg(value);
    } else if (name == QLatin1String("octave")) {
        if (!parseInt(value, octave, TNotationAccidentalState::firstOctave,
                      TNotationAccidentalState::lastOctave))
            return tr("Unexpected octave %1").arg(value);
    } else if (name == QLatin1String("editable")) {
        editable = isYes(value);
    } else if (name == QLatin1String("tied")) {
        tieState = isYes(value) ? TiedInSystem : NotTied;
    } else {
        return tr("Unrecognised note attribute name=%1 value=%2").arg(name, value);
    }
    return QString();
}
