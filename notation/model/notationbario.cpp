/*
 * Saves a bar's shared settings and chords as an element and loads them again. needsWriting tells
 * whether a bar differs enough from the defaults to need an element, and write leaves out values
 * that are default or repeated from the bar before. read first passes every attribute to
 * readAttribute, then settles the time signature from the collected parts, and only then reads the
 * chords. An empty string means success throughout; the first error stops the reading and leaves
 * the bar partly filled.
 */
#include "notation/geometry/notationnames.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationtimesig.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationwriter.h"
#include "theory/grouping.h"
#include "theory/timesigdata.h"

namespace {

const QString barElement = QStringLiteral("bar");
const QString chordElement = QStringLiteral("chord");

// Version-1 files counted beam groups in beats; now they count eighths.
QString beamGroupingInEighths(const QString &grouping, int beatType)
{
    // A half-note beat holds four eighths and a quarter-note beat two, so groups of 1 and 1 become
    // 2 and 2 when beatType is 4. Other beat types return the text unchanged.
    const int factor = beatType == 2 ? 4 : (beatType == 4 ? 2 : 1);
    if (factor == 1)
        return grouping;
    QList<int> groups;
    parseGrouping(groups, grouping, 0);
    for (int &group : groups)
        group *= factor;
    return groupingText(groups);
}

} // namespace

bool TNotationBar::needsWriting(int index, bool automaticBarLines) const
{
    // Groupings and the time signature are tested for the first bar only, because a later bar
    // either copies them from the one before or has timeSigCopyPrev off, which already asks for an
    // element.
    return backgroundColour != QColor(Qt::transparent) || !timeSigCopyPrev
        || (index == 0
            && (!beamGrouping.isEmpty() || !beatGrouping.isEmpty()
                || timeSig != TTimeSigClass::ts44))
        || (barLineType != static_cast<int>(TNotationBarLineType::Single) && !automaticBarLines)
        || numberedChordCount() > 0;
}

void TNotationBar::write(INotationWriter *writer, int index, bool automaticBarLines) const
{
    writer->writeStartElement(barElement);
    if (backgroundColour != QColor(Qt::transparent))
        writer->writeAttribute(QStringLiteral("background-color"), backgroundColour.name());
    writer->writeBoolAttribute(QStringLiteral("time-sig-copy-prev"), timeSigCopyPrev, true);
    // The first bar has no predecessor to copy from, so it states its values even when
    // timeSigCopyPrev is set.
    if (index == 0 || !timeSigCopyPrev) {
        if (!beamGrouping.isEmpty())
            writer->writeAttribute(QStringLiteral("beam-grouping"), beamGrouping);
        if (!beatGrouping.isEmpty())
            writer->writeAttribute(QStringLiteral("beat-grouping"), beatGrouping);
        if (timeSig != TTimeSigClass::ts44)
            TNotationTimeSig::writeAttributes(writer, timeSig);
    }
    writer->writeIntAttribute(QStringLiteral("irregular-bar-length"), irregularLength, 0);
    // Automatic bar lines are not saved, even where the type is not single.
    if (!automaticBarLines && barLineType != static_cast<int>(TNotationBarLineType::Single))
        writer->writeAttribute(QStringLiteral("bar-line-type"),
                               notationName(static_cast<TNotationBarLineType>(barLineType)));
    for (int i = 0; i < chordCount(); ++i) {
        // Chords numbered 0 are placeholders without a chord and are dropped, in line with the
        // count in needsWriting.
        if (chord(i)->chordNumber > 0)
            chord(i)->write(writer);
    }
    writer->writeEndElement(true);
}

QString TNotationBar::read(INotationReader *reader)
{
    QString timeSigType;
    int meterCount = 0;
    int meterUnit = 0;
    for (int i = 0; i < reader->attributeCount(); ++i) {
        QString name;
        QString value;
        reader->attribute(i, name, value);
        const QString error = readAttribute(name, value, timeSigType, meterCount, meterUnit);
        if (!error.isEmpty())
            return error;
    }
    // The attributes can come in any order, so the meter is resolved after the loop. When count
    // and unit are both given, as with 6 and 8, they win over time-sig-type; when either is 0, the
    // type name is used if there is one.
    if (meterCount != 0 && meterUnit != 0) {
        timeSig = TTimeSigData::timeSigFromBeats(meterCount, meterUnit);
        if (timeSig == TTimeSigClass::tsNone)
            return tr("Unrecognised bar meter values %1 and %2").arg(meterCount).arg(meterUnit);
    } else if (!timeSigType.isEmpty() && !TNotationTimeSig::parseTypeName(timeSigType, timeSig)) {
        return tr("Unrecognised bar time-sig-type %1").arg(timeSigType);
    }
    // This has to follow the time signature, because the factor depends on the beat type. The beat
    // grouping is not converted.
    if (reader->version == 1 && !beamGrouping.isEmpty())
        beamGrouping = beamGroupingInEighths(beamGrouping, beatType());

    QString child;
    while (reader->readNextStartElement(child)) {
        if (child != chordElement)
            return tr("Unexpected bar element name %1").arg(child);
        const QString error = readChord(reader);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

QString TNotationBar::readChord(INotationReader *reader)
{
    auto *newChord = new TNotationBarChord;
    const QString error = newChord->read(reader);
    if (!error.isEmpty()) {
        delete newChord;
        return error;
    }
    // The same offset and row may hold one jazz and one figured chord; only a second chord of the
    // same kind is refused.
    if (indexOfChord(newChord->offset, newChord->isJazz, newChord->row) >= 0) {
        const QString message = newChord->isJazz
            ? tr("Multiple jazz chords at offset %1, row %2")
            : tr("Multiple figured chords at offset %1, row %2");
        // The message is filled in before the delete because it takes its numbers from the chord.
        const QString text = message.arg(newChord->offset).arg(newChord->row);
        delete newChord;
        return text;
    }
    // The list owns the chord from here on; on both error paths it is deleted instead. Chords keep
    // the order they have in the input.
    chords.append(newChord);
    return QString();
}

QString TNotationBar::readAttribute(const QString &name, const QString &value,
                                    QString &timeSigType, int &meterCount, int &meterUnit)
{
    if (name == QLatin1String("background-color")) {
        if (!parseColour(value, backgroundColour))
            return tr("Unrecognised bar background-color %1").arg(value);
    } else if (name == QLatin1String("time-sig-copy-prev")) {
        timeSigCopyPrev = isYes(value);
    } else if (name == QLatin1String("beam-grouping") || name == QLatin1String("beam-groups")) {
        // Both spellings are accepted on reading, while write uses only beam-grouping;
        // beat-grouping works the same way.
        beamGrouping = value;
    } else if (name == QLatin1String("beat-grouping") || name == QLatin1String("beat-groups")) {
        beatGrouping = value;
    } else if (name == QLatin1String("time-sig-type")) {
        // The name is only stored here, since a meter count and unit may still follow and override
        // it.
        timeSigType = value;
    } else if (name == QLatin1String("irregular-bar-length")) {
        if (!parseInt(value, irregularLength, 0, notationMaxBarTicks))
            return tr("Unexpected bar irregular-bar-length %1").arg(value);
    } else if (name == QLatin1String("meter-count")) {
        if (!parseInt(value, meterCount, 0, 0))
            return tr("Unexpected bar meter-count %1").arg(value);
    } else if (name == QLatin1String("meter-unit")) {
        if (!parseInt(value, meterUnit, 0, 0))
            return tr("Unexpected bar meter-unit %1").arg(value);
    } else if (name == QLatin1String("bar-line-type")) {
        // Parsing into a local leaves barLineType unchanged when the name is not recognised.
        TNotationBarLineType type = TNotationBarLineType::Single;
        if (!parseNotationName(value, type))
            return tr("Unrecognised bar bar-line-type %1").arg(value);
        barLineType = static_cast<int>(type);
    } else {
        return tr("Unrecognised bar attribute name=%1 value=%2").arg(name, value);
    }
    return QString();
}
