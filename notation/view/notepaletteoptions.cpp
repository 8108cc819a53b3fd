/*
 * Holds a set of palette buttons as a bit mask with a tuplet ratio, and converts it to and from
 * notation elements. The same type serves for the enabled and for the pressed buttons, told apart
 * by the element name from childName. Writing and reading share one attribute table, so their
 * names agree. A button that is off is simply not written, and read starts from a fresh object to
 * match. Errors come back as messages, with an empty string for success.
 */
#include "notation/view/notepaletteoptions.h"

#include "notation/model/notationreader.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationwriter.h"

namespace {

struct Attribute
{
    const char *name;
    int bit;
};

// The buttons in the order they are written; the zoom comes last, after
// the ratio.
const Attribute buttonAttributes[] = {
    {"note-5", TNotePaletteOptions::Breve},
    {"note-1", TNotePaletteOptions::Whole},
    {"note-2", TNotePaletteOptions::Half},
    {"note-4", TNotePaletteOptions::Quarter},
    {"note-8", TNotePaletteOptions::Eighth},
    {"note-16", TNotePaletteOptions::Sixteenth},
    {"note-32", TNotePaletteOptions::ThirtySecond},
    {"rest", TNotePaletteOptions::Rest},
    {"dot-1", TNotePaletteOptions::Dot1},
    {"dot-2", TNotePaletteOptions::Dot2},
    {"natural", TNotePaletteOptions::Natural},
    {"sharp", TNotePaletteOptions::Sharp},
    {"double-sharp", TNotePaletteOptions::DoubleSharp},
    {"flat", TNotePaletteOptions::Flat},
    {"double-flat", TNotePaletteOptions::DoubleFlat},
    {"voice-1", TNotePaletteOptions::Voice1},
    {"voice-2", TNotePaletteOptions::Voice2},
    {"tie", TNotePaletteOptions::Tie},
    {"tuplet", TNotePaletteOptions::Tuplet},
};

// Returns 0 for a name that is no button, which sends read on to the ratio attributes. Zoom is
// matched apart because it is not in the table, as write puts it after the ratio.
int bitOfAttribute(const QString &name)
{
    if (name == QLatin1String("zoom"))
        return TNotePaletteOptions::Zoom;
    for (const Attribute &attribute : buttonAttributes) {
        if (name == QLatin1String(attribute.name))
            return attribute.bit;
    }
    return 0;
}

} // namespace

TNotePaletteOptions::TNotePaletteOptions(int mask)
    : mask(mask)
{
}

// True if at least one of the given bits is set, not necessarily all of them; for 0 it is false.
bool TNotePaletteOptions::isEnabled(int bits) const
{
    return (mask & bits) != 0;
}

void TNotePaletteOptions::setEnabled(int bits, bool on)
{
    if (on)
        mask |= bits;
    else
        mask &= ~bits;
}

// Any number other than 2 is taken as voice 1, here and in setVoiceEnabled.
bool TNotePaletteOptions::isVoiceEnabled(int voice) const
{
    return isEnabled(voice == 2 ? Voice2 : Voice1);
}

void TNotePaletteOptions::setVoiceEnabled(int voice, bool on)
{
    setEnabled(voice == 2 ? Voice2 : Voice1, on);
}

bool TNotePaletteOptions::isVoice2Only() const
{
    return isEnabled(Voice2) && !isEnabled(Voice1);
}

// Takes the duration codes of the palette, where 5 is the breve. Other codes give 0, which
// isEnabled reports as off.
int TNotePaletteOptions::durationBit(int duration)
{
    switch (duration) {
    case 5: return Breve;
    case 1: return Whole;
    case 2: return Half;
    case 4: return Quarter;
    case 8: return Eighth;
    case 16: return Sixteenth;
    case 32: return ThirtySecond;
    default: return 0;
    }
}

void TNotePaletteOptions::write(INotationWriter *writer, const QString &elementName) const
{
    writer->writeStartElement(elementName);
    for (const Attribute &attribute : buttonAttributes) {
        if (isEnabled(attribute.bit))
            writer->writeBoolAttribute(QLatin1String(attribute.name), true, false);
    }
    // The ratio is written only along with the tuplet bit. Without it the reader keeps the ratio
    // of a fresh object.
    if (isEnabled(Tuplet)) {
        writer->writeIntAttribute(QStringLiteral("tuplet-left"), tupletLeft, 0);
        writer->writeIntAttribute(QStringLiteral("tuplet-right"), tupletRight, 0);
    }
    if (isEnabled(Zoom))
        writer->writeBoolAttribute(QStringLiteral("zoom"), true, false);
    writer->writeEndElement(true);
}

// Replaces the whole object, including the ratio. On an error it returns at once and leaves the
// attributes read so far in place, so the object should not be used then; readPalette drops it.
QString TNotePaletteOptions::read(INotationReader *reader, const QString &elementName)
{
    *this = TNotePaletteOptions();
    for (int i = 0; i < reader->attributeCount(); ++i) {
        QString name;
        QString value;
        reader->attribute(i, name, value);
        const int bit = bitOfAttribute(name);
        if (bit != 0) {
            // A known button whose value is not a yes stays off and is no error, while an unknown
            // attribute name is one.
            if (isYes(value))
                mask |= bit;
        } else if (name == QLatin1String("tuplet-left")) {
            // A number outside the allowed tuplet range is refused like text that is no number.
            if (!parseInt(value, tupletLeft, minimumTupletValue, maximumTupletValue))
                return tr("Unexpected palette tuplet-left %1").arg(value);
        } else if (name == QLatin1String("tuplet-right")) {
            if (!parseInt(value, tupletRight, minimumTupletValue, maximumTupletValue))
                return tr("Unexpected palette tuplet-right %1").arg(value);
        } else {
            return tr("Unrecognised palette attribute name=%1 value=%2").arg(name, value);
        }
    }
    return reader->readEndElement(elementName);
}

// Hands each child to the callback as soon as it is read, in document order, so an error in the
// second child comes after the first has taken effect. No children at all is a success.
QString TNotePaletteOptions::readPalette(
    INotationReader *reader,
    const std::function<void(Child child, const TNotePaletteOptions &options)> &apply)
{
    QString name;
    while (reader->readNextStartElement(name)) {
        Child child = EnabledChild;
        if (name == childName(PressedChild)) {
            child = PressedChild;
        } else if (name != childName(EnabledChild)) {
            // The palette form's message.
            return QCoreApplication::translate("TfrmNotePalette",
                                               "Unexpected palette element name %1")
                .arg(name);
        }
        // Made anew for each child, so nothing carries over from the enabled set to the pressed
        // one.
        TNotePaletteOptions options;
        const QString error = options.read(reader, name);
        if (!error.isEmpty())
            return error;
        apply(child, options);
    }
    return QString();
}

QString TNotePaletteOptions::childName(Child child)
{
    return child == PressedChild ? QStringLiteral("palette-pressed")
                                 : QStringLiteral("palette-enabled");
}

// The ratio counts even when the tuplet bit is off in both.
bool TNotePaletteOptions::operator==(const TNotePaletteOptions &other) const
{
    return mask == other.mask && tupletLeft == other.tupletLeft
        && tupletRight == other.tupletRight;
}
