/*
 * Saves a measure as a "measure" element and loads it back. Plain settings travel as attributes,
 * while voices, label groups and an edited key signature are child elements. Writing leaves out
 * values equal to their defaults, and reading leaves a field alone when its attribute is absent,
 * so the two sides must agree on each default. The readers return an empty string on success and a
 * translated message on failure; the first message ends the reading, and what was assigned up to
 * then stays in the measure. Limits on voices, events and labels are applied on both sides.
 */
#include "core/base/contenttranslation.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationwriter.h"
#include "theory/timesigdata.h"

namespace {

const QString measureElement = QStringLiteral("measure");
const QString labelsElement = QStringLiteral("labels");
const QString measureLabelElement = QStringLiteral("label");
// The largest label size readLabel accepts; the smallest is 1.
constexpr int maxLabelSize = 1000;

// QColor::name() gives #rrggbb without alpha, so red and black become "#ff0000 #000000". Spaces
// separate the colours because the event-colors value is split on them when read.
QString colourNames(const QList<QColor> &colours)
{
    QStringList names;
    for (const QColor &colour : colours)
        names.append(colour.name());
    return names.join(QLatin1Char(' '));
}

// Tests single bits, so vertical flags combined with the alignment do not matter: AlignRight with
// AlignVCenter is still "right". Left has no name, and the empty result makes writeLabels leave
// the attribute out.
QString alignmentName(int alignment)
{
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    return QString();
}


} // namespace

// The attributes come first because they belong to the start tag, which the first child element
// closes. index is the measure's place, with 0 for the one that has no predecessor to copy a clef
// or key from.
void TNotationMeasure::write(INotationWriter *writer, int index, bool voiceFlag,
                             const TNotationScore *score) const
{
    writer->writeStartElement(measureElement);
    // Transparent has to be left out: name() drops the alpha and would give #000000, the same text
    // as opaque black.
    if (backgroundColour != QColor(Qt::transparent))
        writer->writeAttribute(QStringLiteral("bg-color"), backgroundColour.name());
    if (barLineColour != QColor(Qt::black))
        writer->writeAttribute(QStringLiteral("bar-line-color"), barLineColour.name());
    writer->writeBoolAttribute(QStringLiteral("bar-rest-draw"), barRestDrawn, false);
    writer->writeBoolAttribute(QStringLiteral("clef-copy-prev"), clefCopyPrev, true);
    // A copied clef is not stored, except in the first measure, where there is nothing to copy. A
    // clef type of 0 without a shift is left out as well.
    if ((index == 0 || !clefCopyPrev) && (clefShift != 0 || clefType != 0)) {
        writer->writeAttribute(QStringLiteral("clef-type"), notationName(clefType));
        writer->writeIntAttribute(QStringLiteral("clef-shift"), clefShift, 0);
    }
    if (divisionColour != QColor(Qt::black))
        writer->writeAttribute(QStringLiteral("division-color"), divisionColour.name());
    if (!eventColours.isEmpty())
        writer->writeAttribute(QStringLiteral("event-colors"), colourNames(eventColours));
    writer->writeBoolAttribute(QStringLiteral("key-sig-copy-prev"), keyCopyPrev, true);
    // An edited key signature is written as a child element further down, so its count and sharps
    // are not stored as attributes too.
    const bool edited = keySig.editMode != static_cast<int>(TNotationEditMode::Normal);
    if (!edited && (index == 0 || !keyCopyPrev) && keyCount != 0) {
        writer->writeIntAttribute(QStringLiteral("key-sig-count"), keyCount, 0);
        // Only sharps are spelled out; without this attribute a freshly created measure reads its
        // key as flats.
        writer->writeBoolAttribute(QStringLiteral("key-sig-sharps"),
                                   keyType == TNotationKeySig::Sharps, false);
    }
    // The score's own minimum is the default here, or 0 without a score. read starts from the same
    // value, so a measure that leaves it out follows the minimum of the score it is read into.
    writer->writeIntAttribute(QStringLiteral("minimum-above"), minimumAbove,
                              score ? score->measureMinimumAbove : 0);
    writer->writeIntAttribute(QStringLiteral("minimum-below"), minimumBelow,
                              score ? score->measureMinimumBelow : 0);
    writer->writeIntAttribute(QStringLiteral("part-group"), partGroup, 0);
    writer->writeBoolAttribute(QStringLiteral("repeat-left"), repeatLeft, false);
    writer->writeBoolAttribute(QStringLiteral("repeat-right"), repeatRight, false);
    writer->writeBoolAttribute(QStringLiteral("spacing-copy"), spacingCopy, true);
    writer->writeIntAttribute(QStringLiteral("staff-lines"), staffLines, notationMaxStaffLines);
    // The attribute names count voices from 1, the array from 0. A direction of 0 is the default
    // and is not written.
    for (int n = 1; n <= stemDirectionCount; ++n) {
        if (stemDirections[n - 1] != 0)
            writer->writeAttribute(stemDirectionAttribute(n),
                                   notationName(static_cast<TNotationStemDirection>(
                                       stemDirections[n - 1])));
    }
    writer->writeBoolAttribute(QStringLiteral("time-sig-copy-bar"), timeSigCopyBar, true);
    // A measure that takes its time signature from the bar stores none of the details below, even
    // if its fields hold some.
    if (!timeSigCopyBar) {
        if (!beamGrouping.isEmpty())
            writer->writeAttribute(QStringLiteral("beam-grouping"), beamGrouping);
        if (!beatGrouping.isEmpty())
            writer->writeAttribute(QStringLiteral("beat-grouping"), beatGrouping);
        writer->writeIntAttribute(QStringLiteral("irregular-bar-length"), irregularLength, 0);
        if (timeSigType != TTimeSigClass::ts44)
            TNotationTimeSig::writeAttributes(writer, timeSigType);
    }
    if (edited)
        keySig.write(writer);
    // Never more than the reader takes: what is saved opens again.
    int eventsLeft = notationMaxMeasureEvents;
    for (int v = 0; v < qMin(voiceCount(), notationMaxMeasureVoices); ++v) {
        voiceAt(v)->write(writer, voiceFlag, eventsLeft);
        // The budget is shared by the voices and cannot drop below 0. With 10 events left and
        // voices of 6 and 7, the second is passed 4 and leaves 0 for those after it.
        eventsLeft -= qMin(voiceAt(v)->count(), eventsLeft);
    }
    writeLabels(writer, labelsAbove);
    writeLabels(writer, labelsBelow);
    writer->writeEndElement(true);
}

// An empty group writes no element, so its between flag is not stored either.
void TNotationMeasure::writeLabels(INotationWriter *writer, const TNotationLabels &group) const
{
    if (group.count() == 0)
        return;
    // An untouched label supplies the defaults, so a change to the defaults in TNotationLabel also
    // changes what is left out here.
    const TNotationLabel defaults;
    writer->writeStartElement(labelsElement);
    // The side is told by address, so the group passed in must be the member itself; a copy of
    // labelsAbove would be written without a position, which readLabels takes as below.
    if (&group == &labelsAbove)
        writer->writeAttribute(QStringLiteral("position"), QStringLiteral("Above"));
    writer->writeBoolAttribute(QStringLiteral("between"), group.between, false);
    for (int i = 0; i < qMin(group.count(), notationMaxMeasureLabels); ++i) {
        const TNotationLabel *label = group.at(i);
        writer->writeStartElement(measureLabelElement);
        writer->writeBoolAttribute(QStringLiteral("html"), label->html, false);
        // HTML carries its own styling, so such a label stores only its content, as CDATA, and
        // none of the style attributes.
        if (label->html) {
            writer->writeCDATA(label->content);
        } else {
            if (label->fontFamily != defaults.fontFamily)
                writer->writeAttribute(QStringLiteral("font"), label->fontFamily);
            writer->writeIntAttribute(QStringLiteral("size"), label->size, defaults.size);
            if (label->colour != defaults.colour)
                writer->writeAttribute(QStringLiteral("color"), label->colour.name());
            writer->writeBoolAttribute(QStringLiteral("bold"), label->bold, defaults.bold);
            writer->writeBoolAttribute(QStringLiteral("italic"), label->italic, defaults.italic);
            writer->writeBoolAttribute(QStringLiteral("underline"), label->underline,
                                       defaults.underline);
            const QString align = alignmentName(label->alignment);
            if (!align.isEmpty())
                writer->writeAttribute(QStringLiteral("align"), align);
            writer->writeCharacters(label->content);
        }
        writer->writeEndElement(true);
    }
    writer->writeEndElement(true);
}

// Labels are cleared first, but other fields keep their values where the element says nothing. The
// measure should therefore be newly created, so that what write left out comes back as the
// default. An unknown child element is an error, not skipped.
QString TNotationMeasure::read(INotationReader *reader, TNotationScore *score)
{
    labelsAbove.clear();
    labelsBelow.clear();
    // Minimums equal to the score's are left out on writing.
    if (score) {
        minimumAbove = score->measureMinimumAbove;
        minimumBelow = score->measureMinimumBelow;
    }
    QString error = readAttributes(reader);
    // The reader's event count runs on from measure to measure, so the start value is kept to
    // count this measure alone: 120 before and 150 after a voice means 30 events.
    const int eventsBefore = reader->eventCount;
    QString child;
    while (error.isEmpty() && reader->readNextStartElement(child)) {
        if (child == QLatin1String("voice"))
            error = readVoice(reader, eventsBefore);
        else if (child == labelsElement)
            error = readLabels(reader);
        else if (child == QLatin1String("keySigEdit"))
            error = keySig.read(reader);
        else
            error = tr("Unexpected measure element name %1").arg(child);
    }
    return error;
}

// The bound on voices is checked before a voice is created, the one on events after the voice is
// read, since its count is known only then.
QString TNotationMeasure::readVoice(INotationReader *reader, int eventsBefore)
{
    if (voiceCount() >= notationMaxMeasureVoices)
        return tr("More than %1 voices in a measure").arg(notationMaxMeasureVoices);
    // An index one past the last voice makes voice() create a new one, so each call appends.
    const QString error = voice(voiceCount())->read(reader);
    if (error.isEmpty() && reader->eventCount - eventsBefore > notationMaxMeasureEvents)
        return tr("More than %1 events in a measure").arg(notationMaxMeasureEvents);
    return error;
}

// Key and meter are each spread over two attributes that may come in any order. They are gathered
// in locals and combined after the loop; an error inside the loop leaves the old key and time
// signature in place.
QString TNotationMeasure::readAttributes(INotationReader *reader)
{
    QString timeSigName;
    int meterCount = 0;
    int meterUnit = 0;
    int count = keyCount;
    bool sharps = keyType == TNotationKeySig::Sharps;
    for (int i = 0; i < reader->attributeCount(); ++i) {
        QString name;
        QString value;
        reader->attribute(i, name, value);
        const QString error =
            readAttribute(name, value, timeSigName, meterCount, meterUnit, count, sharps);
        if (!error.isEmpty())
            return error;
    }
    keyCount = count;
    // The key type ends up as sharps or flats even if it was Free before; with a count of 0,
    // keyHasNoFlats still answers true.
    keyType = sharps ? TNotationKeySig::Sharps : TNotationKeySig::Flats;
    // The key signature gets its clef here, after the clef-type attribute and before read goes on
    // to the child elements.
    keySig.clefType = clefType;
    // A complete meter wins over time-sig-type: 3 and 4 are looked up as three beats of unit 4,
    // and a name given as well is ignored. If either number is missing or 0, the name decides.
    if (meterCount != 0 && meterUnit != 0) {
        const int found = TTimeSigData::timeSigFromBeats(meterCount, meterUnit);
        if (found == TTimeSigClass::tsNone)
            return tr("Unrecognised measure meter values %1 and %2").arg(meterCount).arg(meterUnit);
        timeSigType = found;
    } else if (!timeSigName.isEmpty()
               && !TNotationTimeSig::parseTypeName(timeSigName, timeSigType)) {
        return tr("Unrecognised measure time-sig-type %1").arg(timeSigName);
    }
    return QString();
}

// Handles one attribute. Most values go straight into the fields, but those that depend on another
// attribute go to the caller's variables for readAttributes to combine. An unknown name is an
// error, so an attribute added to write needs a branch here.
QString TNotationMeasure::readAttribute(const QString &name, const QString &value,
                                        QString &timeSigName, int &meterCount, int &meterUnit,
                                        int &count, bool &sharps)
{
    if (name == QLatin1String("bar-line-color")) {
        if (!parseColour(value, barLineColour))
            return tr("Unrecognised measure bar-line-color %1").arg(value);
    } else if (name == QLatin1String("bg-color")) {
        if (!parseColour(value, backgroundColour))
            return tr("Unrecognised measure bg-color %1").arg(value);
    } else if (name == QLatin1String("division-color")) {
        if (!parseColour(value, divisionColour))
            return tr("Unrecognised measure division-color %1").arg(value);
    } else if (name == QLatin1String("bar-rest-draw")) {
        barRestDrawn = isYes(value);
    } else if (name == QLatin1String("clef-copy-prev")) {
        clefCopyPrev = isYes(value);
    } else if (name == QLatin1String("key-sig-copy-prev")) {
        keyCopyPrev = isYes(value);
    } else if (name == QLatin1String("repeat-left")) {
        repeatLeft = isYes(value);
    } else if (name == QLatin1String("repeat-right")) {
        repeatRight = isYes(value);
    } else if (name == QLatin1String("spacing-copy")) {
        spacingCopy = isYes(value);
    } else if (name == QLatin1String("time-sig-copy-bar")) {
        timeSigCopyBar = isYes(value);
    } else if (name == QLatin1String("key-sig-sharps")) {
        sharps = isYes(value);
    } else if (name == QLatin1String("clef-type")) {
        if (!parseNotationName(value, clefType))
            return tr("Unrecognised measure clef-type %1").arg(value);
    } else if (name == QLatin1String("clef-shift")) {
        if (!parseInt(value, clefShift, -notationMaxClefShift, notationMaxClefShift))
            return tr("Unexpected measure clef-shift %1").arg(value);
    } else if (name == QLatin1String("event-colors")) {
        int bad = 0;
        // bad counts the words between the spaces. The message splits the value again, skipping
        // empty parts, so parseColourList has to count in the same way for at(bad) to be in range.
        if (!parseColourList(value, eventColours, bad))
            return tr("Unrecognised measure event-color %1 at index %2")
                .arg(value.split(QLatin1Char(' '), Qt::SkipEmptyParts).at(bad))
                .arg(bad);
    } else if (name == QLatin1String("key-sig-count")) {
        if (!parseInt(value, count, 0, notationMaxKeyCount))
            return tr("Unexpected measure key-sig-count %1").arg(value);
    } else if (name == QLatin1String("minimum-above")) {
        if (!parseInt(value, minimumAbove, -notationMaxPixels, notationMaxPixels))
            return tr("Unexpected measure minimum-above %1").arg(value);
    } else if (name == QLatin1String("minimum-below")) {
        if (!parseInt(value, minimumBelow, -notationMaxPixels, notationMaxPixels))
            return tr("Unexpected measure minimum-below %1").arg(value);
    } else if (name == QLatin1String("part-group")) {
        if (!parseInt(value, partGroup, 0, 0))
            return tr("Unexpected measure part-group %1").arg(value);
    } else if (name == QLatin1String("irregular-bar-length")) {
        if (!parseInt(value, irregularLength, 0, notationMaxBarTicks))
            return tr("Unexpected measure irregular-bar-length %1").arg(value);
    } else if (name == QLatin1String("staff-lines")) {
        if (!parseInt(value, staffLines, 0, notationMaxStaffLines))
            return tr("Unexpected measure staff-lines %1").arg(value);
    } else if (name == QLatin1String("beam-grouping")) {
        beamGrouping = value;
    } else if (name == QLatin1String("beat-grouping")) {
        beatGrouping = value;
    } else if (name == QLatin1String("time-sig-type")) {
        timeSigName = value;
    } else if (name == QLatin1String("meter-count")) {
        if (!parseInt(value, meterCount, 0, 0))
            return tr("Unexpected measure meter-count %1").arg(value);
    } else if (name == QLatin1String("meter-unit")) {
        if (!parseInt(value, meterUnit, 0, 0))
            return tr("Unexpected measure meter-unit %1").arg(value);
    } else if (const int n = stemDirectionAttributeVoice(name)) {
        TNotationStemDirection direction = TNotationStemDirection::Either;
        if (!parseNotationName(value, direction))
            return tr("Unrecognised measure %1 %2").arg(name, value);
        stemDirections[n - 1] = static_cast<int>(direction);
    } else {
        return tr("Unrecognised measure attribute name=%1 value=%2").arg(name, value);
    }
    return QString();
}

// Without a position the labels go below, matching writeLabels, which names only "Above". A second
// element for the same side adds to the labels of the first and replaces its between flag.
QString TNotationMeasure::readLabels(INotationReader *reader)
{
    bool above = false;
    bool between = false;
    for (int i = 0; i < reader->attributeCount(); ++i) {
        QString name;
        QString value;
        reader->attribute(i, name, value);
        if (name == QLatin1String("position")) {
            if (value == QLatin1String("Above"))
                above = true;
            else if (value == QLatin1String("Below"))
                above = false;
            else
                return tr("Unrecognised measure labels position %1").arg(value);
        } else if (name == QLatin1String("between")) {
            between = isYes(value);
        } else {
            return tr("Unrecognised measure labels attribute name=%1 value=%2").arg(name, value);
        }
    }
    TNotationLabels &group = above ? labelsAbove : labelsBelow;
    group.between = between;
    QString child;
    while (reader->readNextStartElement(child)) {
        if (child != measureLabelElement)
            return tr("Unexpected measure labels element name %1").arg(child);
        // Checked before the label is read, and against the whole group, so labels from an earlier
        // element on the same side count too.
        if (group.count() >= notationMaxMeasureLabels)
            return (above ? tr("More than %1 labels above a measure")
                          : tr("More than %1 labels below a measure"))
                .arg(notationMaxMeasureLabels);
        // The label is filled on its own and added only once it has been read without error, so a
        // failure leaves no half-read label in the group.
        TNotationLabel label;
        const QString error = readLabel(reader, label);
        if (!error.isEmpty())
            return error;
        *group.addLabel() = label;
    }
    return QString();
}

// The text is read after all attributes, because html, wherever it stands among them, decides
// between CDATA and plain characters.
QString TNotationMeasure::readLabel(INotationReader *reader, TNotationLabel &label)
{
    for (int i = 0; i < reader->attributeCount(); ++i) {
        QString name;
        QString value;
        reader->attribute(i, name, value);
        if (name == QLatin1String("html")) {
            label.html = isYes(value);
        } else if (name == QLatin1String("font")) {
            label.fontFamily = value;
        } else if (name == QLatin1String("size")) {
            if (!parseInt(value, label.size, 1, maxLabelSize))
                return tr("Invalid measure label size %1").arg(value);
        } else if (name == QLatin1String("color")) {
            if (!parseColour(value, label.colour))
                return tr("Unrecognised measure label color %1").arg(value);
        } else if (name == QLatin1String("bold")) {
            label.bold = isYes(value);
        } else if (name == QLatin1String("italic")) {
            label.italic = isYes(value);
        } else if (name == QLatin1String("underline")) {
            label.underline = isYes(value);
        } else if (name == QLatin1String("align")) {
            // Left may be named or empty here, although writeLabels leaves the attribute out for
            // it.
            if (value.isEmpty() || value == QLatin1String("left"))
                label.alignment = Qt::AlignLeft;
            else if (value == QLatin1String("center"))
                label.alignment = Qt::AlignHCenter;
            else if (value == QLatin1String("right"))
                label.alignment = Qt::AlignRight;
            else if (value == QLatin1String("justify"))
                label.alignment = Qt::AlignJustify;
            else
                return tr("Unrecognised measure label align %1").arg(value);
        } else {
            return tr("Unrecognised measure label attribute name=%1 value=%2").arg(name, value);
        }
    }
    const QString text = label.html ? reader->readCDATA() : reader->readCharacters();
    // content holds the result of the translation lookup, not the text as it stood in the element.
    label.content = translateContentText(notationXmlContentContext, text);
    return QString();
}
