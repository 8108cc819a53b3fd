// The score's notation document tree, read and written through the reader
// and writer interfaces whatever the format.
#include "notation/model/notationscore.h"

#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationwriter.h"
#include "theory/timesigdata.h"

namespace {

constexpr int documentVersion = 2;
constexpr int firstDocumentVersion = 1;
constexpr int maxCountIn = 99;
constexpr int minPlayTempo = 20;
constexpr int maxPlayTempo = 360;
constexpr int maxJazzKey = 7;

// A boolean attribute of the notation element and its default.
struct BoolAttribute
{
    const char *name;
    bool TNotationScore::*field;
    bool defaultValue;
};

const BoolAttribute drawAttributes[] = {
    {"bar-rests-draw", &TNotationScore::barRestsDraw, true},
    {"braces-draw", &TNotationScore::bracesDraw, true},
    {"clef-draw", &TNotationScore::clefDraw, true},
    {"key-sig-draw", &TNotationScore::keySigDraw, true},
    {"part-names-draw", &TNotationScore::partNamesDraw, true},
    {"system-line-draw", &TNotationScore::systemLineDraw, true},
    {"time-sig-draw", &TNotationScore::timeSigDraw, true},
    {"add-pure-beats", &TNotationScore::addPureBeats, false},
    {"balance-last-system", &TNotationScore::equaliseLastSystem, true},
    {"bar-line-types-auto", &TNotationScore::barLineTypesAuto, true},
};

const BoolAttribute playAttributes[] = {
    {"prompt-follows-durations", &TNotationScore::promptFollowsDurations, false},
    {"show-all-accidentals", &TNotationScore::showAllAccidentals, false},
    {"snap-to-events", &TNotationScore::snapToEvents, true},
    {"space-last-event", &TNotationScore::spaceLastEvent, false},
};

struct EditOptionAttribute
{
    const char *name;
    int bit;
};

const EditOptionAttribute editOptionAttributes[] = {
    {"edit-option-check-bar-length", TNotationScore::eoCheckBarLength},
    {"edit-option-fill-empty-with-rests", TNotationScore::eoFillEmptyWithRests},
    {"edit-option-allow-tuplets-dotted", TNotationScore::eoAllowTupletsDotted},
    {"edit-option-allow-tuplets-mixed", TNotationScore::eoAllowTupletsMixed},
    {"edit-option-allow-delete", TNotationScore::eoAllowDelete},
    {"edit-option-chord-base-notes", TNotationScore::eoChordBaseNotes},
    {"edit-option-split-subsequent", TNotationScore::eoSplitSubsequent},
    {"edit-option-chord-single-note", TNotationScore::eoChordSingleNote},
};

// A spacing attribute in pixels; its message names it space-.
struct SpacingAttribute
{
    const char *name;
    int TNotationScore::*field;
    int defaultValue;
    const char *message;
};

const SpacingAttribute spacingAttributes[] = {
    {"spacing-measure-margin-bottom", &TNotationScore::measureMarginBottom,
        TNotationScore::defaultMargin,
        QT_TRANSLATE_NOOP("TNotationScore", "Unexpected notation space-measure-margin-bottom %1")},
    {"spacing-measure-margin-top", &TNotationScore::measureMarginTop, TNotationScore::defaultMargin,
        QT_TRANSLATE_NOOP("TNotationScore", "Unexpected notation space-measure-margin-top %1")},
    {"spacing-measure-minimum-above", &TNotationScore::measureMinimumAbove,
        TNotationScore::defaultMinimumExtent,
        QT_TRANSLATE_NOOP("TNotationScore", "Unexpected notation space-measure-minimum-above %1")},
    {"spacing-measure-minimum-below", &TNotationScore::measureMinimumBelow,
        TNotationScore::defaultMinimumExtent,
        QT_TRANSLATE_NOOP("TNotationScore", "Unexpected notation space-measure-minimum-below %1")},
    {"spacing-system-margin-bottom", &TNotationScore::systemMarginBottom,
        TNotationScore::defaultMargin,
        QT_TRANSLATE_NOOP("TNotationScore", "Unexpected notation space-system-margin-bottom %1")},
    {"spacing-system-margin-top", &TNotationScore::systemMarginTop, TNotationScore::defaultMargin,
        QT_TRANSLATE_NOOP("TNotationScore", "Unexpected notation space-system-margin-top %1")},
};

} // namespace

QString TNotationScore::readNotation(INotationReader *reader)
{
    QString error = reader->readTopElement(documentElement);
    if (!error.isEmpty())
        return error;
    reset();
    error = readNotationAttributes(reader);
    if (!error.isEmpty())
        return error;
    setMouseMode(mouseMode, false);
    m_prompt->visible = false;
    QString child;
    while (error.isEmpty() && reader->readNextStartElement(child)) {
        if (child == QLatin1String("description")) {
            description = reader->readCharacters();
        } else if (child == QLatin1String("bars")) {
            error = readBars(reader);
        } else if (child == QLatin1String("parts")) {
            error = readParts(reader);
        } else if (child == QLatin1String("prompt")) {
            error = readPrompt(reader);
        } else if (child == QLatin1String("palette")) {
            reader->skipCurrentElement();
        } else if (child == QLatin1String("title") || child == QLatin1String("display_name")
            || child == QLatin1String("composer") || child == QLatin1String("copyright")) {
            reader->readCharacters();
        } else {
            error = tr("Unexpected notation sub element name %1").arg(child);
        }
    }
    if (!error.isEmpty())
        return error;
    return finishLoad();
}

QString TNotationScore::readNotationAttributes(INotationReader *reader)
{
    TNotationKeyCount key = defaultKeySignature;
    bool keyRead = false;
    for (int i = 0; i < reader->attributeCount(); ++i) {
        QString name;
        QString value;
        reader->attribute(i, name, value);
        bool known = false;
        for (const BoolAttribute &item : drawAttributes) {
            if (name == QLatin1String(item.name)) {
                this->*item.field = isYes(value);
                known = true;
            }
        }
        for (const BoolAttribute &item : playAttributes) {
            if (name == QLatin1String(item.name)) {
                this->*item.field = isYes(value);
                known = true;
            }
        }
        for (const EditOptionAttribute &item : editOptionAttributes) {
            if (name == QLatin1String(item.name)) {
                setEditOption(item.bit, isYes(value));
                known = true;
            }
        }
        for (const SpacingAttribute &item : spacingAttributes) {
            if (name == QLatin1String(item.name)) {
                if (!parseInt(value, this->*item.field, -notationMaxPixels, notationMaxPixels))
                    return tr(item.message).arg(value);
                known = true;
            }
        }
        if (known)
            continue;
        if (name == QLatin1String("version")) {
            int version = 0;
            if (!parseInt(value, version, 0, 0))
                return tr("Invalid notation version %1").arg(value);
            if (version != firstDocumentVersion && version != documentVersion)
                return tr("Unrecognised notation version %1").arg(value);
            reader->version = version;
        } else if (name == QLatin1String("mouse-mode")) {
            TNotationMouseMode mode = TNotationMouseMode::Nothing;
            if (!value.isEmpty() && !parseNotationName(value, mode))
                return tr("Unrecognised notation mouse-mode %1").arg(value);
            storedMouseMode = mode;
        } else if (name == QLatin1String("anacrusis-compensating")) {
            anacrusisCompensating = isYes(value);
        } else if (name == QLatin1String("anacrusis-length")) {
            if (!parseInt(value, anacrusisLength, 0, notationMaxBarTicks))
                return tr("Unexpected notation anacrusis length %1").arg(value);
        } else if (name == QLatin1String("extract-start-offset96")) {
            if (!parseInt(value, extractStartOffset, 0, 0))
                return tr("Unexpected notation extract start offset %1").arg(value);
        } else if (name == QLatin1String("zoom")) {
            if (!parseInt(value, zoom, notationMinZoom, notationMaxZoom))
                return tr("Unexpected notation zoom %1").arg(value);
        } else if (name == QLatin1String("highlight-color")) {
            if (!parseColour(value, highlightColour))
                return tr("Unrecognised notation highlight-color %1").arg(value);
        } else if (name == QLatin1String("key-sig-count")) {
            if (!parseInt(value, key.count, 0, notationMaxKeyCount))
                return tr("Unexpected notation key-sig-count %1").arg(value);
            keyRead = true;
        } else if (name == QLatin1String("key-sig-sharps")) {
            key.type = isYes(value) ? TNotationKeyCount::sharps : TNotationKeyCount::flats;
            keyRead = true;
        } else if (name == QLatin1String("key-tonality")) {
            int tonality = 0;
            if (!parseInt(value, tonality, 0, TTonalityClass::NUM_TONALITIES - 1))
                return tr("Unexpected notation key-tonality %1").arg(value);
            keyTonality = static_cast<TTonalityClass::Type>(tonality);
        } else if (name == QLatin1String("key-sig-jazz-use")) {
            jazzKeyUse = isYes(value);
        } else if (name == QLatin1String("key-sig-jazz-value")) {
            if (!parseInt(value, jazzKeyValue, -maxJazzKey, maxJazzKey))
                return tr("Unexpected notation key-sig-jazz-value %1").arg(value);
        } else if (name == QLatin1String("justified")) {
            if (!parseNotationName(value, justified))
                return tr("Unrecognised notation justified %1").arg(value);
        } else if (name == QLatin1String("play-mode")) {
            if (!parsePlayModeNames(value, playMode))
                return tr("Unrecognised notation play-mode %1").arg(value);
        } else if (name == QLatin1String("play-count-in")) {
            if (!parseInt(value, playCountIn, 0, maxCountIn))
                return tr("Unexpected notation play-count-in %1").arg(value);
        } else if (name == QLatin1String("play-metronome")) {
            playMetronome = isYes(value);
        } else if (name == QLatin1String("play-tempo")) {
            if (!parseInt(value, playTempo, minPlayTempo, maxPlayTempo))
                return tr("Unexpected notation play-tempo %1").arg(value);
        } else if (name == QLatin1String("systems-valign")) {
            if (!parseNotationName(value, systemsValign))
                return tr("Unrecognised notation systems-valign %1").arg(value);
        } else {
            return tr("Unrecognised notation attribute name=%1 value=%2").arg(name, value);
        }
    }
    // A count read without sharps is of flats; with neither the score
    // keeps no key signature.
    if (keyRead) {
        if (key.type == TNotationKeyCount::none)
            key.type = TNotationKeyCount::flats;
        defaultKeySignature = key;
    }
    return QString();
}

QString TNotationScore::readBars(INotationReader *reader)
{
    if (barCount() > 0)
        return tr("More than one bars element encountered");
    QString child;
    while (reader->readNextStartElement(child)) {
        if (child != QLatin1String("bar"))
            return tr("Unexpected bars sub element name %1").arg(child);
        if (barCount() >= notationMaxBars)
            return tr("More than %1 bars in the notation").arg(notationMaxBars);
        const QString error = insertBar(-1)->read(reader);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

QString TNotationScore::readParts(INotationReader *reader)
{
    if (partCount() > 0)
        return tr("More than one parts element encountered");
    QString child;
    int measures = 0;
    while (reader->readNextStartElement(child)) {
        if (child != QLatin1String("part"))
            return tr("Unexpected parts sub element name %1").arg(child);
        if (partCount() >= notationMaxParts)
            return tr("More than %1 parts in the notation").arg(notationMaxParts);
        TNotationPart *added = addPart(-1);
        const QString error = added->read(reader, this);
        if (!error.isEmpty())
            return error;
        measures += added->measureCount();
        if (measures > notationMaxMeasures)
            return tr("More than %1 measures in the notation").arg(notationMaxMeasures);
    }
    return QString();
}

QString TNotationScore::readPrompt(INotationReader *reader)
{
    QString child;
    while (reader->readNextStartElement(child)) {
        if (child != QLatin1String("event"))
            return tr("Unexpected prompt element name %1").arg(child);
        const QString error = m_prompt->read(reader, this);
        if (!error.isEmpty())
            return error;
    }
    m_prompt->visible = true;
    return QString();
}

QString TNotationScore::finishLoad()
{
    int measures = barCount();
    for (int p = 0; p < partCount(); ++p)
        measures = qMax(measures, part(p)->measureCount());
    // Every part gets a measure for every bar: the product is what is filled.
    if (qint64(measures) * partCount() > notationMaxMeasures)
        return tr("More than %1 measures in the notation: %2 parts of %3 bars")
            .arg(notationMaxMeasures)
            .arg(partCount())
            .arg(measures);
    while (barCount() < measures)
        insertBar(-1);
    for (int p = 0; p < partCount(); ++p) {
        while (part(p)->measureCount() < barCount())
            part(p)->measure(part(p)->measureCount());
    }
    linkMeasuresToBars();

    if (barCount() > 0) {
        const TNotationBar *first = barAt(0);
        defaultBeamGrouping = first->beamGrouping;
        defaultBeatGrouping = first->beatGrouping;
        defaultTimeSignature = first->timeSig;
        if (first->irregularLength > 0) {
            for (int p = 0; p < partCount(); ++p) {
                TNotationMeasure *pickup = part(p)->measureAt(0);
                if (pickup->timeSigCopyBar)
                    pickup->copyTimeSignature(*first);
                if (pickup->voiceCount() == 0)
                    pickup->fillVoiceWithBarRests(0, nullptr);
            }
            anacrusisLength = first->irregularLength;
            // A lone bar is the pickup itself, never also the bar that
            // makes up for it.
            const TNotationBar *last = lastBar();
            anacrusisCompensating = barCount() > 1 && last->timeSig == first->timeSig
                && last->irregularLength == first->timeSigLength() - first->irregularLength;
        }
    }
    if (partCount() > 0) {
        const TNotationPart *top = part(0);
        defaultClef = top->clefType;
        defaultClefShift = top->clefShift;
        defaultKeySignature.count = top->keyCount;
        defaultKeySignature.type = top->keyType;
    }
    if (keyTonality == TTonalityClass::tonNone)
        keyTonality = TTonalityClass::tonMajor;

    relayout();
    updateBarChordTexts();
    createBarChordWidgets();
    return QString();
}

void TNotationScore::writeNotation(INotationWriter *writer) const
{
    writer->writeStartDocument(QString(), true);
    writer->writeStartElement(documentElement);
    writeNotationAttributes(writer);
    if (!description.isEmpty())
        writer->writeTextElement(QStringLiteral("description"), description);

    bool barsNeeded = false;
    for (int b = 0; b < barCount() && !barsNeeded; ++b)
        barsNeeded = barAt(b)->needsWriting(b, barLineTypesAuto);
    if (barsNeeded) {
        writer->writeStartElement(QStringLiteral("bars"));
        for (int b = 0; b < barCount(); ++b)
            barAt(b)->write(writer, b, barLineTypesAuto);
        writer->writeEndElement(true);
    }
    if (partCount() > 0) {
        writer->writeStartElement(QStringLiteral("parts"));
        for (int p = 0; p < partCount(); ++p)
            part(p)->write(writer, this);
        writer->writeEndElement(true);
    }
    if (m_prompt->visible) {
        writer->writeStartElement(QStringLiteral("prompt"));
        m_prompt->write(writer, false, true);
        writer->writeEndElement(true);
    }
    writer->writeEndElement(true);
    writer->writeEndDocument();
}

void TNotationScore::writeNotationAttributes(INotationWriter *writer) const
{
    writer->writeIntAttribute(QStringLiteral("version"), documentVersion, 0);
    if (mouseMode != TNotationMouseMode::Nothing)
        writer->writeAttribute(QStringLiteral("mouse-mode"), notationName(mouseMode));
    writer->writeBoolAttribute(
        QStringLiteral("anacrusis-compensating"), anacrusisCompensating, false);
    writer->writeIntAttribute(QStringLiteral("anacrusis-length"), anacrusisLength, 0);
    writer->writeIntAttribute(QStringLiteral("extract-start-offset96"), extractStartOffset, 0);
    writer->writeIntAttribute(QStringLiteral("zoom"), zoom, defaultZoom);
    for (const BoolAttribute &item : drawAttributes)
        writer->writeBoolAttribute(QLatin1String(item.name), this->*item.field, item.defaultValue);
    for (const EditOptionAttribute &item : editOptionAttributes)
        writer->writeBoolAttribute(QLatin1String(item.name), editOption(item.bit),
            (defaultEditOptions & item.bit) != 0);
    if (highlightColour != QColor(Qt::red))
        writer->writeAttribute(QStringLiteral("highlight-color"), highlightColour.name());
    const bool noKey = defaultKeySignature.count == 0
        && defaultKeySignature.type == TNotationKeyCount::none
        && keyTonality == TTonalityClass::tonNone && !jazzKeyUse;
    if (!noKey) {
        writer->writeIntAttribute(QStringLiteral("key-sig-count"), defaultKeySignature.count, 0);
        writer->writeBoolAttribute(QStringLiteral("key-sig-sharps"),
            defaultKeySignature.type == TNotationKeyCount::sharps, false);
        writer->writeIntAttribute(
            QStringLiteral("key-tonality"), keyTonality, TTonalityClass::tonMajor);
        writer->writeBoolAttribute(QStringLiteral("key-sig-jazz-use"), jazzKeyUse, false);
        writer->writeIntAttribute(QStringLiteral("key-sig-jazz-value"), jazzKeyValue, 0);
    }
    if (justified != TNotationJustification::SingleNone)
        writer->writeAttribute(QStringLiteral("justified"), notationName(justified));
    if (playMode != pmPart)
        writer->writeAttribute(QStringLiteral("play-mode"), playModeNames(playMode));
    writer->writeIntAttribute(QStringLiteral("play-count-in"), playCountIn, 0);
    writer->writeBoolAttribute(QStringLiteral("play-metronome"), playMetronome, false);
    writer->writeIntAttribute(QStringLiteral("play-tempo"), playTempo, defaultTempo);
    for (const BoolAttribute &item : playAttributes)
        writer->writeBoolAttribute(QLatin1String(item.name), this->*item.field, item.defaultValue);
    for (const SpacingAttribute &item : spacingAttributes)
        writer->writeIntAttribute(QLatin1String(item.name), this->*item.field, item.defaultValue);
    if (systemsValign != TNotationVAlign::Middle)
        writer->writeAttribute(QStringLiteral("systems-valign"), notationName(systemsValign));
}
