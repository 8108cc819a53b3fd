/*
 * Saves a part as a "part" element and restores it: the part's own settings become attributes, its
 * measures become child elements. Reading takes the attributes first, one at a time through a
 * single dispatcher, then appends and reads a measure for each child. Errors travel back as
 * translated text, an empty string meaning success, and the first one ends the reading. What was
 * stored before an error stays in the part. Attribute names and defaults appear on both the
 * writing and the reading side and have to agree.
 */
#include "core/base/contenttranslation.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationwriter.h"

namespace {

const QString partElement = QStringLiteral("part");
constexpr int maxChannel = 16;
constexpr int maxVolume = 127;
constexpr int maxProgram = 128;
constexpr int defaultNameStyle = static_cast<int>(TNotationTextStyle::PartName);


} // namespace

// The attributes must all go out before the first measure, since XML allows them only in the start
// tag.
void TNotationPart::write(INotationWriter *writer, const TNotationScore *score) const
{
    writer->writeStartElement(partElement);
    // Qt's transparent is black with alpha 0, so an opaque black background differs from it and is
    // still written.
    if (backgroundColour != QColor(Qt::transparent))
        writer->writeAttribute(QStringLiteral("background-color"), backgroundColour.name());
    // The last argument repeats the field's initial value in the class. Reading leaves a field
    // alone when its attribute is absent, so a changed default has to be changed in both places.
    writer->writeBoolAttribute(QStringLiteral("clef-draw"), clefDraw, true);
    writer->writeBoolAttribute(QStringLiteral("editable"), editable, false);
    writer->writeBoolAttribute(QStringLiteral("has-brace"), hasBrace, false);
    writer->writeIntAttribute(QStringLiteral("instrument-num"), instrumentNumber, defaultInstrument);
    writer->writeIntAttribute(QStringLiteral("instrument-key-range-num"), instrumentKeyRange,
                              defaultKeyRange);
    writer->writeBoolAttribute(QStringLiteral("key-sig-draw"), keySigDraw, true);
    writer->writeIntAttribute(QStringLiteral("part-group"), partGroup, 0);
    // Colour, visibility and style of the name go out only together with a name; an unnamed part
    // drops them.
    if (!partName.isEmpty()) {
        writer->writeAttribute(QStringLiteral("part-name"), partName);
        if (nameColour != QColor(Qt::black))
            writer->writeAttribute(QStringLiteral("part-name-color"), nameColour.name());
        writer->writeBoolAttribute(QStringLiteral("part-name-draw"), nameDrawn, true);
        if (nameTextStyle != defaultNameStyle)
            writer->writeAttribute(QStringLiteral("part-name-font"),
                                   notationName(static_cast<TNotationTextStyle>(nameTextStyle)));
    }
    writer->writeIntAttribute(QStringLiteral("play-channel"), playChannel, 1);
    writer->writeIntAttribute(QStringLiteral("play-channel-volume"), channelVolume, -1);
    writer->writeIntAttribute(QStringLiteral("play-instrument"), playProgram, 1);
    writer->writeBoolAttribute(QStringLiteral("playable"), playable, true);
    writer->writeBoolAttribute(QStringLiteral("time-sig-draw"), timeSigDraw, true);
    writer->writeBoolAttribute(QStringLiteral("beam-auto"), beamAuto, true);
    // Type and shift are handled as a pair: a shift alone still brings the clef name with it.
    if (clefShift != 0 || clefType != 0) {
        writer->writeAttribute(QStringLiteral("clef-type"), notationName(clefType));
        writer->writeIntAttribute(QStringLiteral("clef-shift"), clefShift, 0);
    }
    if (!eventColours.isEmpty()) {
        QStringList names;
        for (const QColor &colour : eventColours)
            names.append(colour.name());
        writer->writeAttribute(QStringLiteral("event-colors"), names.join(QLatin1Char(' ')));
    }
    // Type 2, no key, cannot be expressed by the sharps flag, so with a count of 0 it writes
    // neither attribute. Three flats, count 3 and type 1, give a count of 3 and a sharps flag of
    // false.
    if (keyCount != 0 || keyType != 2) {
        writer->writeIntAttribute(QStringLiteral("key-sig-count"), keyCount, 0);
        writer->writeBoolAttribute(QStringLiteral("key-sig-sharps"), keyType == 0, false);
    }
    writer->writeIntAttribute(QStringLiteral("staff-lines"), staffLines, notationMaxStaffLines);
    // The attribute names count voices from 1 and the array from 0: stemDirections[2] goes out
    // under the name for n = 3. Direction 0 is left out, being the initial value.
    for (int n = 1; n <= stemDirectionCount; ++n) {
        if (stemDirections[n - 1] != 0)
            writer->writeAttribute(stemDirectionAttribute(n),
                                   notationName(static_cast<TNotationStemDirection>(
                                       stemDirections[n - 1])));
    }
    writer->writeBoolAttribute(QStringLiteral("tuplet-auto"), tupletAuto, true);
    for (int i = 0; i < measureCount(); ++i)
        measureAt(i)->write(writer, i, !beamAuto, score);
    writer->writeEndElement(true);
}

QString TNotationPart::read(INotationReader *reader, TNotationScore *score)
{
    // Must come before the measures: addMeasure works on a part whose settings are loaded, and
    // shownClef below starts from the clef read here.
    QString error = readAttributes(reader);
    QString child;
    // The clef a measure copying its clef will show: its edited key
    // signature's positions are meant on that clef.
    TClefTypeClass::Type shownClef = clefType;
    while (error.isEmpty() && reader->readNextStartElement(child)) {
        if (child != QLatin1String("measure"))
            return tr("Unexpected part element name %1").arg(child);
        // Checked before adding, so a part holding exactly notationMaxBars measures is accepted
        // and the next one is refused.
        if (measureCount() >= notationMaxBars)
            return tr("More than %1 measures in a part").arg(notationMaxBars);
        auto *added = new TNotationMeasure;
        // The part owns the measure before it is read, so a failed read leaks nothing but leaves
        // the partly read measure at the end.
        addMeasure(added);
        error = added->read(reader, score);
        if (!added->clefCopyPrev)
            shownClef = added->clefType;
        else if (added->clefType != shownClef)
            added->keySig.moveToClef(shownClef);
    }
    return error;
}

QString TNotationPart::readAttributes(INotationReader *reader)
{
    // Count and sharps are gathered in locals because they may arrive in either order. The key
    // fields change only after every attribute was accepted, unlike the other fields, which are
    // set at once.
    int count = keyCount;
    bool sharps = keyType == 0;
    for (int i = 0; i < reader->attributeCount(); ++i) {
        QString name;
        QString value;
        reader->attribute(i, name, value);
        const QString error = readAttribute(name, value, count, sharps);
        if (!error.isEmpty())
            return error;
    }
    keyCount = count;
    keyType = sharps ? 0 : 1;
    return QString();
}

QString TNotationPart::readAttribute(const QString &name, const QString &value, int &count,
                                     bool &sharps)
{
    // Names and pointers are matched by position, so "playable" at index 5 sets flags[5], the
    // playable field. A new flag needs an entry at the same place in both lists.
    static const QStringList flagNames = {
        QStringLiteral("clef-draw"), QStringLiteral("editable"), QStringLiteral("has-brace"),
        QStringLiteral("key-sig-draw"), QStringLiteral("part-name-draw"),
        QStringLiteral("playable"), QStringLiteral("time-sig-draw"), QStringLiteral("beam-auto"),
        QStringLiteral("tuplet-auto")};
    // Not static like the names, since the pointers lead into this particular part.
    bool *const flags[] = {&clefDraw, &editable, &hasBrace, &keySigDraw, &nameDrawn,
                           &playable, &timeSigDraw, &beamAuto, &tupletAuto};
    const int flag = flagNames.indexOf(name);
    if (flag >= 0) {
        *flags[flag] = isYes(value);
    } else if (name == QLatin1String("background-color")) {
        if (!parseColour(value, backgroundColour))
            return tr("Unrecognised part background-color %1").arg(value);
    } else if (name == QLatin1String("edit-note-name") || name == QLatin1String("edit-octave")) {
        // Accepted without effect; otherwise these names would reach the final branch and fail the
        // whole part.
        return QString();
    } else if (name == QLatin1String("instrument-num")) {
        if (!parseInt(value, instrumentNumber, 0, 0))
            return tr("Unexpected part instrument-num %1").arg(value);
    } else if (name == QLatin1String("instrument-key-range-num")) {
        if (!parseInt(value, instrumentKeyRange, 0, 0))
            return tr("Unexpected part instrument-key-range-num %1").arg(value);
    } else if (name == QLatin1String("part-group")) {
        if (!parseInt(value, partGroup, 0, 0))
            return tr("Unexpected part part-group %1").arg(value);
    } else if (name == QLatin1String("part-name")) {
        // The part keeps the result of the translation, not the raw attribute, and write() puts
        // out that result.
        partName = translateContentText(notationXmlContentContext, value);
    } else if (name == QLatin1String("part-name-color")) {
        if (!parseColour(value, nameColour))
            return tr("Unrecognised part-name-color %1").arg(value);
    } else if (name == QLatin1String("part-name-font")) {
        TNotationTextStyle style = TNotationTextStyle::PartName;
        if (!parseNotationName(value, style))
            return tr("Unrecognised part-name-font %1").arg(value);
        nameTextStyle = static_cast<int>(style);
    } else if (name == QLatin1String("play-channel")) {
        if (!parseInt(value, playChannel, 1, maxChannel))
            return tr("Unexpected part play-channel %1").arg(value);
    } else if (name == QLatin1String("play-channel-volume")) {
        // The lower bound -1 is also the field's initial value, so it has to stay readable.
        if (!parseInt(value, channelVolume, -1, maxVolume))
            return tr("Unexpected part play-channel-volume %1").arg(value);
    } else if (name == QLatin1String("play-instrument")) {
        if (!parseInt(value, playProgram, 0, maxProgram))
            return tr("Unexpected part play-instrument %1").arg(value);
        // A 0 in the file is accepted but stored as 1; 1 to 128 are kept as they are.
        playProgram = qMax(playProgram, 1);
    } else if (name == QLatin1String("clef-type")) {
        if (!parseNotationName(value, clefType))
            return tr("Unrecognised part clef-type %1").arg(value);
    } else if (name == QLatin1String("clef-shift")) {
        if (!parseInt(value, clefShift, -notationMaxClefShift, notationMaxClefShift))
            return tr("Unexpected part clef-shift %1").arg(value);
    } else if (name == QLatin1String("event-colors")) {
        // Receives the position of the entry that failed. The message splits the value again
        // without empty pieces, so with two spaces between entries position 1 still names the
        // second colour.
        int bad = 0;
        if (!parseColourList(value, eventColours, bad))
            return tr("Unrecognised part event-color %1 at index %2")
                .arg(value.split(QLatin1Char(' '), Qt::SkipEmptyParts).at(bad))
                .arg(bad);
    } else if (name == QLatin1String("key-sig-count")) {
        // Goes to the caller's local; readAttributes copies it into keyCount at the end.
        if (!parseInt(value, count, 0, notationMaxKeyCount))
            return tr("Unexpected part key-sig-count %1").arg(value);
    } else if (name == QLatin1String("key-sig-sharps")) {
        sharps = isYes(value);
    } else if (name == QLatin1String("staff-lines")) {
        if (!parseInt(value, staffLines, 0, notationMaxStaffLines))
            return tr("Unexpected part staff-lines %1").arg(value);
    } else if (const int n = stemDirectionAttributeVoice(name)) {
        // The helper's result doubles as the condition: 0 means the name is no stem direction
        // attribute, any other n is a voice counted from 1, stored at n - 1.
        TNotationStemDirection direction = TNotationStemDirection::Either;
        if (!parseNotationName(value, direction))
            return tr("Unrecognised part %1 %2").arg(name, value);
        stemDirections[n - 1] = static_cast<int>(direction);
    } else {
        // An unknown name is an error, not skipped, so each attribute write() can produce needs a
        // branch above.
        return tr("Unrecognised part attribute name=%1 value=%2").arg(name, value);
    }
    return QString();
}
