/*
 * Loads a score from a document tree and stores it back, working only through the reader and
 * writer interfaces. Reading checks the top element, resets the score, takes the attributes, then
 * hands the child elements over one by one, and ends with the highlights and the score's
 * finishLoad. Problems travel as texts: an empty one means go on, and the first other one stops
 * the walk. Attributes that are handled alike sit in tables that both directions loop over, so
 * that a name is stated once for reading and writing. An attribute missing from the document
 * leaves its field as the reset made it.
 */
#include "notation/io/notationtree.h"

#include "notation/model/notationbar.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationvoice.h"
#include "notation/model/notationwriter.h"
#include "theory/timesigdata.h"

namespace {

// Writing puts out this version; reading accepts it and the first one, and records the one it
// found on the reader.
constexpr int documentVersion = 2;
constexpr int firstDocumentVersion = 1;
// These limits are checked on reading only. Code that sets the fields has to keep within them, as
// writing stores what it finds and a later load refuses a value out of range.
constexpr int maxCountIn = 99;
constexpr int minPlayTempo = 20;
constexpr int maxPlayTempo = 360;
constexpr int maxJazzKey = 7;

// A boolean attribute of the notation element and its default.
struct BoolAttribute
{
    const char *name;
    // A pointer to member, so that one loop can read or write whichever score field the row names.
    bool TNotationScore::*field;
    // Used in writing alone, where the writer compares it with the field. It has to agree with
    // what the score's reset leaves, or an omitted attribute would load as the opposite value.
    bool defaultValue;
};

// Written in this order directly after the zoom, while the play attributes follow the tempo;
// reading takes them in any order.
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

// An edit option, held as one bit of a mask. It has no default of its own: writing takes that from
// TNotationScore::defaultEditOptions.
struct EditOptionAttribute
{
    const char *name;
    // A mask and not a bit position, as writing applies it with & to the default options.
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
    // Only marked for translation in the table and translated by tr where it is used. The context
    // in the marks has to stay the class name, because tr looks the text up under it.
    const char *message;
};

const SpacingAttribute spacingAttributes[] = {
    {"spacing-measure-margin-bottom", &TNotationScore::measureMarginBottom,
        TNotationScore::defaultMargin,
        QT_TRANSLATE_NOOP("TNotationTree", "Unexpected notation space-measure-margin-bottom %1")},
    {"spacing-measure-margin-top", &TNotationScore::measureMarginTop, TNotationScore::defaultMargin,
        QT_TRANSLATE_NOOP("TNotationTree", "Unexpected notation space-measure-margin-top %1")},
    {"spacing-measure-minimum-above", &TNotationScore::measureMinimumAbove,
        TNotationScore::defaultMinimumExtent,
        QT_TRANSLATE_NOOP("TNotationTree", "Unexpected notation space-measure-minimum-above %1")},
    {"spacing-measure-minimum-below", &TNotationScore::measureMinimumBelow,
        TNotationScore::defaultMinimumExtent,
        QT_TRANSLATE_NOOP("TNotationTree", "Unexpected notation space-measure-minimum-below %1")},
    {"spacing-system-margin-bottom", &TNotationScore::systemMarginBottom,
        TNotationScore::defaultMargin,
        QT_TRANSLATE_NOOP("TNotationTree", "Unexpected notation space-system-margin-bottom %1")},
    {"spacing-system-margin-top", &TNotationScore::systemMarginTop, TNotationScore::defaultMargin,
        QT_TRANSLATE_NOOP("TNotationTree", "Unexpected notation space-system-margin-top %1")},
};

} // namespace

// The top element is checked before the reset, so a document with another top element leaves the
// score untouched. A later failure leaves it partly filled and without the finishLoad step.
QString TNotationTree::read(TNotationScore &score, INotationReader *reader)
{
    QString error = reader->readTopElement(TNotationScore::documentElement);
    if (!error.isEmpty())
        return error;
    // Has to come before the attributes, which would otherwise be wiped out, and after the check
    // above.
    score.reset();
    error = readAttributes(score, reader);
    if (!error.isEmpty())
        return error;
    // The view leaves the mode it was in: a loaded score starts in none.
    score.setMouseMode(TNotationMouseMode::Nothing, false);
    // Hidden until a prompt element is read, which turns it on again in readPrompt.
    score.prompt()->visible = false;
    QString child;
    // The error is tested first, so nothing more is taken from the reader after a failure. With
    // the XML reader a damaged document also ends this loop, without an error here; its
    // streamError has to be asked as well.
    while (error.isEmpty() && reader->readNextStartElement(child)) {
        if (child == QLatin1String("description")) {
            score.description = reader->readCharacters();
        } else if (child == QLatin1String("bars")) {
            error = readBars(score, reader);
        } else if (child == QLatin1String("parts")) {
            error = readParts(score, reader);
        } else if (child == QLatin1String("prompt")) {
            error = readPrompt(score, reader);
        } else if (child == QLatin1String("palette")) {
            // Accepted but not kept: the whole element is passed over with anything nested in it.
            reader->skipCurrentElement();
        } else if (child == QLatin1String("title") || child == QLatin1String("display_name")
            || child == QLatin1String("composer") || child == QLatin1String("copyright")) {
            // The text is dropped, yet it has to be read to bring the reader to the end of the
            // element, where the next child can be found.
            reader->readCharacters();
        } else {
            error = tr("Unexpected notation sub element name %1").arg(child);
        }
    }
    // Runs after a failed child too, for the events read up to then. It needs the stored mouse
    // mode and the highlight colour, so it cannot come before readAttributes.
    showHighlights(score);
    if (!error.isEmpty())
        return error;
    // A problem found while finishing is returned like one found in reading.
    return score.finishLoad();
}

// Goes through the events that already carry the highlighted flag and calls setHighlighted on
// them, this time with the style, the colour and the score's list of highlights.
void TNotationTree::showHighlights(TNotationScore &score)
{
    // The stored mode is asked and not the current one, which read has just set to Nothing.
    const bool foreground = score.storedMouseMode == TNotationMouseMode::HighlightEventFG;
    const auto show = [&score, foreground](TNotationEvent *event) {
        if (event->highlighted)
            event->setHighlighted(true, foreground, score.highlightColour, &score.highlights);
    };
    for (int p = 0; p < score.partCount(); ++p) {
        const TNotationPart *part = score.part(p);
        for (int m = 0; m < part->measureCount(); ++m) {
            TNotationMeasure *measure = part->measureAt(m);
            for (int v = 0; v < measure->voiceCount(); ++v) {
                TNotationVoice *voice = measure->voice(v);
                for (int e = 0; e < voice->count(); ++e)
                    show(voice->event(e));
            }
        }
    }
    // The prompt belongs to no part, so the loops above do not reach it.
    show(score.prompt());
}

// Takes the attributes in document order and stops at the first bad one, with the fields before it
// already set. The tables are tried first, then the names with rules of their own. A name found in
// neither is an error, so an attribute added to writeAttributes has to be added here too.
QString TNotationTree::readAttributes(TNotationScore &score, INotationReader *reader)
{
    // Count and sharps are separate attributes that may come in either order, so the key is
    // gathered here and stored after the loop.
    TNotationKeyCount key = score.defaultKeySignature;
    bool keyRead = false;
    for (int i = 0; i < reader->attributeCount(); ++i) {
        QString name;
        QString value;
        reader->attribute(i, name, value);
        bool known = false;
        for (const BoolAttribute &item : drawAttributes) {
            if (name == QLatin1String(item.name)) {
                // Any text but "yes" counts as false and is no error; this holds for all the
                // boolean attributes.
                score.*item.field = isYes(value);
                known = true;
            }
        }
        for (const BoolAttribute &item : playAttributes) {
            if (name == QLatin1String(item.name)) {
                score.*item.field = isYes(value);
                known = true;
            }
        }
        for (const EditOptionAttribute &item : editOptionAttributes) {
            if (name == QLatin1String(item.name)) {
                score.setEditOption(item.bit, isYes(value));
                known = true;
            }
        }
        for (const SpacingAttribute &item : spacingAttributes) {
            if (name == QLatin1String(item.name)) {
                // Parses straight into the field, which keeps its value on failure. The range
                // reaches as far below zero as above, so negative spacings are accepted.
                if (!parseInt(value, score.*item.field, -notationMaxPixels, notationMaxPixels))
                    return tr(item.message).arg(value);
                known = true;
            }
        }
        if (known)
            continue;
        if (name == QLatin1String("version")) {
            int version = 0;
            // Equal bounds switch the range test off, so only text that is no integer fails here.
            // A version of 3 parses and is then refused by the next test with the other message.
            if (!parseInt(value, version, 0, 0))
                return tr("Invalid notation version %1").arg(value);
            if (version != firstDocumentVersion && version != documentVersion)
                return tr("Unrecognised notation version %1").arg(value);
            reader->version = version;
        } else if (name == QLatin1String("mouse-mode")) {
            TNotationMouseMode mode = TNotationMouseMode::Nothing;
            // An empty value is allowed and means Nothing; any other text has to be a known name.
            if (!value.isEmpty() && !parseNotationName(value, mode))
                return tr("Unrecognised notation mouse-mode %1").arg(value);
            // Kept apart from the current mode, for showHighlights to choose its style by.
            score.storedMouseMode = mode;
        } else if (name == QLatin1String("anacrusis-compensating")) {
            score.anacrusisCompensating = isYes(value);
        } else if (name == QLatin1String("anacrusis-length")) {
            if (!parseInt(value, score.anacrusisLength, 0, notationMaxBarTicks))
                return tr("Unexpected notation anacrusis length %1").arg(value);
        } else if (name == QLatin1String("extract-start-offset96")) {
            // Equal bounds again: any integer passes, negative ones included.
            if (!parseInt(value, score.extractStartOffset, 0, 0))
                return tr("Unexpected notation extract start offset %1").arg(value);
        } else if (name == QLatin1String("zoom")) {
            if (!parseInt(value, score.zoom, notationMinZoom, notationMaxZoom))
                return tr("Unexpected notation zoom %1").arg(value);
        } else if (name == QLatin1String("highlight-color")) {
            if (!parseColour(value, score.highlightColour))
                return tr("Unrecognised notation highlight-color %1").arg(value);
        } else if (name == QLatin1String("key-sig-count")) {
            if (!parseInt(value, key.count, 0, notationMaxKeyCount))
                return tr("Unexpected notation key-sig-count %1").arg(value);
            keyRead = true;
        } else if (name == QLatin1String("key-sig-sharps")) {
            // A value other than "yes" makes the type flats, not none, even when no count is
            // given.
            key.type = isYes(value) ? TNotationKeyCount::sharps : TNotationKeyCount::flats;
            keyRead = true;
        } else if (name == QLatin1String("key-tonality")) {
            int tonality = 0;
            // The range is checked before the cast below, so that only a number in the range of
            // tonalities becomes the enum value.
            if (!parseInt(value, tonality, 0, TTonalityClass::NUM_TONALITIES - 1))
                return tr("Unexpected notation key-tonality %1").arg(value);
            score.keyTonality = static_cast<TTonalityClass::Type>(tonality);
        } else if (name == QLatin1String("key-sig-jazz-use")) {
            score.jazzKeyUse = isYes(value);
        } else if (name == QLatin1String("key-sig-jazz-value")) {
            if (!parseInt(value, score.jazzKeyValue, -maxJazzKey, maxJazzKey))
                return tr("Unexpected notation key-sig-jazz-value %1").arg(value);
        } else if (name == QLatin1String("justified")) {
            if (!parseNotationName(value, score.justified))
                return tr("Unrecognised notation justified %1").arg(value);
        } else if (name == QLatin1String("play-mode")) {
            if (!parsePlayModeNames(value, score.playMode))
                return tr("Unrecognised notation play-mode %1").arg(value);
        } else if (name == QLatin1String("play-count-in")) {
            if (!parseInt(value, score.playCountIn, 0, maxCountIn))
                return tr("Unexpected notation play-count-in %1").arg(value);
        } else if (name == QLatin1String("play-metronome")) {
            score.playMetronome = isYes(value);
        } else if (name == QLatin1String("play-tempo")) {
            if (!parseInt(value, score.playTempo, minPlayTempo, maxPlayTempo))
                return tr("Unexpected notation play-tempo %1").arg(value);
        } else if (name == QLatin1String("systems-valign")) {
            if (!parseNotationName(value, score.systemsValign))
                return tr("Unrecognised notation systems-valign %1").arg(value);
        } else {
            // The two texts go in with a single arg call, so a place marker inside the name is not
            // replaced by the value.
            return tr("Unrecognised notation attribute name=%1 value=%2").arg(name, value);
        }
    }
    // A count read without sharps is of flats; with neither the score
    // keeps no key signature.
    if (keyRead) {
        // A key-sig-count of 3 alone, with the type still none, becomes three flats. This matches
        // the XML written for a flat key, where the false key-sig-sharps is left out.
        if (key.type == TNotationKeyCount::none)
            key.type = TNotationKeyCount::flats;
        score.defaultKeySignature = key;
    }
    return QString();
}

QString TNotationTree::readBars(TNotationScore &score, INotationReader *reader)
{
    // A repeated element is recognised by the bars the score already holds, so one that follows an
    // empty bars element is accepted.
    if (score.barCount() > 0)
        return tr("More than one bars element encountered");
    QString child;
    while (reader->readNextStartElement(child)) {
        if (child != QLatin1String("bar"))
            return tr("Unexpected bars sub element name %1").arg(child);
        // Tested before the bar is added, so exactly notationMaxBars bars still load.
        if (score.barCount() >= notationMaxBars)
            return tr("More than %1 bars in the notation").arg(notationMaxBars);
        // The bar joins the score before it is read, so one that fails stays there half read. Its
        // read has to consume the element to its end, or the loop would not find the next bar.
        const QString error = score.insertBar(-1)->read(reader);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

QString TNotationTree::readParts(TNotationScore &score, INotationReader *reader)
{
    if (score.partCount() > 0)
        return tr("More than one parts element encountered");
    QString child;
    // Counts over all the parts: two parts of 40 measures each make 80 towards the limit.
    int measures = 0;
    while (reader->readNextStartElement(child)) {
        if (child != QLatin1String("part"))
            return tr("Unexpected parts sub element name %1").arg(child);
        if (score.partCount() >= notationMaxParts)
            return tr("More than %1 parts in the notation").arg(notationMaxParts);
        TNotationPart *added = score.addPart(-1);
        const QString error = added->read(reader, &score);
        if (!error.isEmpty())
            return error;
        measures += added->measureCount();
        // Tested once a part has been read, so the part that passes the limit is already in the
        // score when the error is returned.
        if (measures > notationMaxMeasures)
            return tr("More than %1 measures in the notation").arg(notationMaxMeasures);
    }
    return QString();
}

// Reads into the one prompt event that the score owns, so a second event element is read into the
// same object and adds none.
QString TNotationTree::readPrompt(TNotationScore &score, INotationReader *reader)
{
    QString child;
    while (reader->readNextStartElement(child)) {
        if (child != QLatin1String("event"))
            return tr("Unexpected prompt element name %1").arg(child);
        const QString error = score.prompt()->read(reader);
        if (!error.isEmpty())
            return error;
    }
    // Reached only without an error, and also for a prompt element with no event in it.
    score.prompt()->visible = true;
    return QString();
}

// Writes the children in a fixed order, though read accepts them in any. Elements with nothing to
// hold are left out, and read does not miss them.
void TNotationTree::write(const TNotationScore &score, INotationWriter *writer)
{
    writer->writeStartDocument(QString(), true);
    writer->writeStartElement(TNotationScore::documentElement);
    // Has to follow the start element directly, as an XML stream writer takes attributes only
    // until the element gets content.
    writeAttributes(score, writer);
    if (!score.description.isEmpty())
        writer->writeTextElement(QStringLiteral("description"), score.description);

    bool barsNeeded = false;
    // One bar that needs writing is enough to open the element, so the search stops there; after
    // that each bar gets its write call, with its index.
    for (int b = 0; b < score.barCount() && !barsNeeded; ++b)
        barsNeeded = score.barAt(b)->needsWriting(b, score.barLineTypesAuto);
    if (barsNeeded) {
        writer->writeStartElement(QStringLiteral("bars"));
        for (int b = 0; b < score.barCount(); ++b)
            score.barAt(b)->write(writer, b, score.barLineTypesAuto);
        // The flag is the interface's keepChildren; the XML writer takes no notice of it.
        writer->writeEndElement(true);
    }
    if (score.partCount() > 0) {
        writer->writeStartElement(QStringLiteral("parts"));
        for (int p = 0; p < score.partCount(); ++p)
            score.part(p)->write(writer, &score);
        writer->writeEndElement(true);
    }
    // The presence of the element is itself the stored visibility, since readPrompt shows the
    // prompt when it meets one.
    if (score.prompt()->visible) {
        writer->writeStartElement(QStringLiteral("prompt"));
        score.prompt()->write(writer, false, true);
        writer->writeEndElement(true);
    }
    writer->writeEndElement(true);
    writer->writeEndDocument();
}

// Hands each value to the writer with its default, and the writer decides whether to put it out.
// Names and colours have no such call, so they are compared here.
void TNotationTree::writeAttributes(const TNotationScore &score, INotationWriter *writer)
{
    // The version never equals the default of 0 given here, so it is written every time.
    writer->writeIntAttribute(QStringLiteral("version"), documentVersion, 0);
    if (score.mouseMode != TNotationMouseMode::Nothing)
        writer->writeAttribute(QStringLiteral("mouse-mode"), notationName(score.mouseMode));
    writer->writeBoolAttribute(
        QStringLiteral("anacrusis-compensating"), score.anacrusisCompensating, false);
    writer->writeIntAttribute(QStringLiteral("anacrusis-length"), score.anacrusisLength, 0);
    writer->writeIntAttribute(QStringLiteral("extract-start-offset96"), score.extractStartOffset,
                              0);
    writer->writeIntAttribute(QStringLiteral("zoom"), score.zoom, TNotationScore::defaultZoom);
    for (const BoolAttribute &item : drawAttributes)
        writer->writeBoolAttribute(QLatin1String(item.name), score.*item.field, item.defaultValue);
    // The default is worked out from the mask: for an option that is among the default ones it is
    // true, so the XML holds the attribute only when the option is off.
    for (const EditOptionAttribute &item : editOptionAttributes)
        writer->writeBoolAttribute(QLatin1String(item.name), score.editOption(item.bit),
            (TNotationScore::defaultEditOptions & item.bit) != 0);
    // Red is the colour taken as default; the name has the #rrggbb form that parseColour reads
    // back.
    if (score.highlightColour != QColor(Qt::red))
        writer->writeAttribute(QStringLiteral("highlight-color"), score.highlightColour.name());
    // The group is left out only when count, type, tonality and jazz use are all neutral. The jazz
    // value is not asked, so by itself it does not cause the group to be written.
    const bool noKey = score.defaultKeySignature.count == 0
        && score.defaultKeySignature.type == TNotationKeyCount::none
        && score.keyTonality == TTonalityClass::tonNone && !score.jazzKeyUse;
    if (!noKey) {
        writer->writeIntAttribute(QStringLiteral("key-sig-count"),
                                  score.defaultKeySignature.count, 0);
        writer->writeBoolAttribute(QStringLiteral("key-sig-sharps"),
            score.defaultKeySignature.type == TNotationKeyCount::sharps, false);
        writer->writeIntAttribute(
            QStringLiteral("key-tonality"), score.keyTonality, TTonalityClass::tonMajor);
        writer->writeBoolAttribute(QStringLiteral("key-sig-jazz-use"), score.jazzKeyUse, false);
        writer->writeIntAttribute(QStringLiteral("key-sig-jazz-value"), score.jazzKeyValue, 0);
    }
    if (score.justified != TNotationJustification::SingleNone)
        writer->writeAttribute(QStringLiteral("justified"), notationName(score.justified));
    if (score.playMode != pmPart)
        writer->writeAttribute(QStringLiteral("play-mode"), playModeNames(score.playMode));
    writer->writeIntAttribute(QStringLiteral("play-count-in"), score.playCountIn, 0);
    writer->writeBoolAttribute(QStringLiteral("play-metronome"), score.playMetronome, false);
    writer->writeIntAttribute(QStringLiteral("play-tempo"), score.playTempo,
                              TNotationScore::defaultTempo);
    for (const BoolAttribute &item : playAttributes)
        writer->writeBoolAttribute(QLatin1String(item.name), score.*item.field, item.defaultValue);
    for (const SpacingAttribute &item : spacingAttributes)
        writer->writeIntAttribute(QLatin1String(item.name), score.*item.field, item.defaultValue);
    if (score.systemsValign != TNotationVAlign::Middle)
        writer->writeAttribute(QStringLiteral("systems-valign"), notationName(score.systemsValign));
}
