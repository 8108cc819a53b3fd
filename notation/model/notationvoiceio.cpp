#include "notation/geometry/notationnames.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationnote.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationvalues.h"
#include "notation/model/notationvoice.h"
#include "notation/model/notationwriter.h"

namespace {

const QString voiceElement = QStringLiteral("voice");
const QString eventElementName = QStringLiteral("event");

// Whether two events hold the same tuplet as a document stores it: an
// event stores only a tuplet it has.
bool sameTuplet(const TNotationEvent &left, const TNotationEvent &right)
{
    if (!left.hasTuplet() || !right.hasTuplet())
        return left.hasTuplet() == right.hasTuplet();
    return left.tupletBase == right.tupletBase && left.tupletLeft == right.tupletLeft
           && left.tupletRight == right.tupletRight
           && left.tupletPosition == right.tupletPosition;
}

// Whether the music string builds the voice's events again. It cannot for
// some events a document may hold: a note without duration followed by
// another event, for one, reads back as a chord, and triplets may read back
// grouped otherwise (the events' own strings leave their tuplets out). Such
// a voice is written event by event, so that a saved document reads back as
// it was.
bool rebuildsFrom(const TNotationVoice &voice, const QString &text)
{
    TNotationVoice rebuilt;
    rebuilt.setMusicString(text, voice.stemDirection);
    if (rebuilt.count() != voice.count())
        return false;
    for (int i = 0; i < voice.count(); ++i) {
        if (rebuilt.event(i)->toMusicString(false) != voice.event(i)->toMusicString(false)
            || !sameTuplet(*rebuilt.event(i), *voice.event(i)))
            return false;
    }
    return true;
}

// Whether no event holds more notes than the reader takes.
bool notesWithinBound(const TNotationVoice &voice)
{
    for (int i = 0; i < voice.count(); ++i) {
        if (voice.event(i)->noteCount() > notationMaxEventNotes)
            return false;
    }
    return true;
}

} // namespace

void TNotationVoice::write(INotationWriter *writer, bool withBeams, int maxEvents) const
{
    // A voice whose tuplets are complete is its music string; events follow
    // only for what the string cannot hold. A voice over the bounds is
    // written event by event, up to them.
    const bool tupletsComplete = hasCompleteTuplets();
    const bool bounded = count() <= maxEvents && notesWithinBound(*this);
    const QString text = tupletsComplete && bounded ? musicString() : QString();
    const bool compact = tupletsComplete && bounded
                         && text.size() <= notationMaxMusicStringLength
                         && rebuildsFrom(*this, text);
    writer->writeStartElement(voiceElement);
    if (compact && !text.isEmpty())
        writer->writeAttribute(QStringLiteral("midiplay"), text);
    if (eventColour != QColor(Qt::black))
        writer->writeAttribute(QStringLiteral("event-color"), eventColour.name());
    writer->writeBoolAttribute(QStringLiteral("percussive"), percussive, false);
    if (stemDirection != 0)
        writer->writeAttribute(QStringLiteral("stem-dir"),
                               notationName(static_cast<TNotationStemDirection>(stemDirection)));
    bool withEvents = withBeams || !compact;
    for (int i = 0; i < count() && !withEvents; ++i)
        withEvents = !event(i)->isDefaultForWriting();
    if (withEvents) {
        for (int i = 0; i < qMin(count(), maxEvents); ++i)
            event(i)->write(writer, withBeams, !compact);
    }
    writer->writeEndElement(true);
}

QString TNotationVoice::read(INotationReader *reader)
{
    QString midiplay;
    for (int i = 0; i < reader->attributeCount(); ++i) {
        QString name;
        QString value;
        reader->attribute(i, name, value);
        const QString error = readAttribute(name, value);
        if (!error.isEmpty())
            return error;
        if (name == QLatin1String("midiplay"))
            midiplay = value;
    }
    clearEvents();
    if (!midiplay.isEmpty()) {
        if (midiplay.size() > notationMaxMusicStringLength)
            return tr("Voice music string longer than %1 characters").arg(
                notationMaxMusicStringLength);
        setMusicString(midiplay, stemDirection);
        reader->eventCount += count();
        if (reader->eventCount > notationMaxEvents)
            return tr("More than %1 events in the notation").arg(notationMaxEvents);
        // A music string reaches octaves and lengths an event of the
        // document cannot hold; such a voice could be shown but never saved
        // and read back.
        const QString error = checkStorableEvents();
        if (!error.isEmpty())
            return error;
    }
    QString child;
    int index = 0;
    while (reader->readNextStartElement(child)) {
        if (child != eventElementName)
            return tr("Unexpected voice element name %1").arg(child);
        if (index == count()) {
            if (++reader->eventCount > notationMaxEvents)
                return tr("More than %1 events in the notation").arg(notationMaxEvents);
            addEvent(new TNotationEvent);
        }
        TNotationEvent *current = event(index);
        const QString error = current->read(reader);
        if (!error.isEmpty())
            return error;
        if (index > 0) {
            TNotationEvent *previous = event(index - 1);
            for (int level = 0; level < TNotationEvent::beamLevels; ++level) {
                if (previous->beams[TNotationEvent::RightSide][level].style
                    == TNotationEvent::FullBeam) {
                    previous->beams[TNotationEvent::RightSide][level].neighbour = current;
                    current->beams[TNotationEvent::LeftSide][level].neighbour = previous;
                }
            }
        }
        ++index;
    }
    return QString();
}

QString TNotationVoice::checkStorableEvents() const
{
    for (int e = 0; e < count(); ++e) {
        const TNotationEvent *current = event(e);
        if (!TNotationEvent::storableDuration(current->duration))
            return tr("Unexpected event duration %1").arg(current->duration);
        if (current->tupletBase != -1 && !TNotationEvent::storableDuration(current->tupletBase))
            return tr("Unexpected event tuplet-base %1").arg(current->tupletBase);
        if (current->noteCount() > notationMaxEventNotes)
            return tr("More than %1 notes in an event").arg(notationMaxEventNotes);
        for (int n = 0; n < current->noteCount(); ++n) {
            const int octave = current->note(n)->octave;
            if (current->note(n)->noteName != TNoteNameClass::nnNone
                && (octave < TNotationAccidentalState::firstOctave
                    || octave > TNotationAccidentalState::lastOctave))
                return tr("Unexpected octave %1").arg(octave);
        }
    }
    return QString();
}

QString TNotationVoice::readAttribute(const QString &name, const QString &value)
{
    if (name == QLatin1String("midiplay"))
        return QString();
    if (name == QLatin1String("event-color")) {
        if (!parseColour(value, eventColour))
            return tr("Unrecognised voice event-color %1").arg(value);
    } else if (name == QLatin1String("percussive")) {
        percussive = isYes(value);
    } else if (name == QLatin1String("stem-dir")) {
        TNotationStemDirection direction = TNotationStemDirection::Either;
        if (!parseNotationName(value, direction))
            return tr("Unrecognised voice stem-dir %1").arg(value);
        stemDirection = static_cast<int>(direction);
    } else {
        return tr("Unrecognised voice attribute name=%1 value=%2").arg(name, value);
    }
    return QString();
}
