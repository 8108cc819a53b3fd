/*
 * Holds a measure's settings and voices and copies, fills, merges and rebuilds those voices.
 * voice() creates missing voices with the measure's stem directions and colours, while voiceAt()
 * only looks one up and gives null outside the range. Lengths and groupings come from the time
 * signature unless the measure has its own, and filling with rests and placing events build on
 * them. Events are matched between voices by their offsets, which have to be computed first.
 */
#include "notation/model/notationmeasure.h"

#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationassessment.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationeditrequest.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationhighlightcompare.h"
#include "theory/timesigdata.h"

namespace {

// Check bar length, fill with rests, mixed tuplets.
constexpr int insertOptions = TNotationEditRequest::CheckBarLength
    | TNotationEditRequest::FillWithRests | TNotationEditRequest::MixedTuplets;
// Dotted and mixed tuplets.
constexpr int rebuildOptions =
    TNotationEditRequest::DottedTuplets | TNotationEditRequest::MixedTuplets;

// The top and bottom lines of a five-line and a one-line staff.
constexpr int fiveLineTop = -20;
constexpr int oneLineTop = -10;
// The bottoms lie one unit past the mirrored top: a five-line staff at position 100 runs from 80
// to 121.
constexpr int fiveLineBottom = 21;
constexpr int oneLineBottom = 11;

// Without a time signature, lengths and beats are worked out as in 4/4.
int lengthTimeSig(int type) { return type == TTimeSigClass::tsNone ? TTimeSigClass::ts44 : type; }

} // namespace

// A label group starts out as Below, so the upper one has to be switched here.
TNotationMeasure::TNotationMeasure() { labelsAbove.position = TNotationLabel::Above; }

int TNotationMeasure::staffTop() const
{
    return position.y + (isSingleLine() ? oneLineTop : fiveLineTop);
}

int TNotationMeasure::staffBottom() const
{
    return position.y + (isSingleLine() ? oneLineBottom : fiveLineBottom);
}

// Voices are left out; clone and duplicate add them separately. A new setting has to be added
// here, or both lose it. The label groups are deep copies.
void TNotationMeasure::copySettingsFrom(const TNotationMeasure &source)
{
    barLineColour = source.barLineColour;
    wrong = source.wrong;
    wrongColour = source.wrongColour;
    beamGrouping = source.beamGrouping;
    beatGrouping = source.beatGrouping;
    clefCopyPrev = source.clefCopyPrev;
    clefShift = source.clefShift;
    clefType = source.clefType;
    divisionColour = source.divisionColour;
    eventColours = source.eventColours;
    irregularLength = source.irregularLength;
    keyCopyPrev = source.keyCopyPrev;
    keyCount = source.keyCount;
    keyType = source.keyType;
    labelsAbove = source.labelsAbove;
    labelsBelow = source.labelsBelow;
    extraBottomMargin = source.extraBottomMargin;
    extraTopMargin = source.extraTopMargin;
    minimumAbove = source.minimumAbove;
    minimumBelow = source.minimumBelow;
    partGroup = source.partGroup;
    repeatLeft = source.repeatLeft;
    repeatRight = source.repeatRight;
    staffLines = source.staffLines;
    timeSigCopyBar = source.timeSigCopyBar;
    timeSigType = source.timeSigType;
    for (int i = 0; i < stemDirectionCount; ++i)
        stemDirections[i] = source.stemDirections[i];
    // In normal mode the count and type copied above describe the key, and the target keeps its
    // own keySig; otherwise the accidentals themselves carry the content and have to be copied.
    if (source.keySig.editMode != static_cast<int>(TNotationEditMode::Normal))
        keySig.copyFrom(source.keySig);
}

// The caller owns the result. Without copyVoices it has the settings and no voices.
TNotationMeasure *TNotationMeasure::clone(bool copyVoices, bool tupletAuto, bool beamAuto) const
{
    auto *copy = new TNotationMeasure;
    copy->copySettingsFrom(*this);
    if (!copyVoices)
        return copy;
    for (int v = 0; v < voiceCount(); ++v) {
        std::unique_ptr<TNotationVoice> voiceCopy =
            TNotationVoice::createCopy(*voiceAt(v), true, tupletAuto, beamAuto);
        copy->addVoice(voiceCopy.release());
    }
    return copy;
}

TNotationMeasure *TNotationMeasure::duplicate(bool option, bool tupletAuto) const
{
    auto *copy = new TNotationMeasure;
    copy->copySettingsFrom(*this);
    // Set after the settings are copied, which would otherwise overwrite both flags with the
    // source's values.
    copy->clefCopyPrev = true;
    copy->keyCopyPrev = true;
    for (int v = 0; v < voiceCount(); ++v) {
        std::unique_ptr<TNotationVoice> voiceCopy =
            TNotationVoice::createCopy(*voiceAt(v), true, option, tupletAuto);
        copy->addVoice(voiceCopy.release());
    }
    return copy;
}

TNotationVoice *TNotationMeasure::voiceAt(int v) const
{
    return v >= 0 && v < voiceCount() ? static_cast<TNotationVoice *>(voices.at(v)) : nullptr;
}

// Creates each missing voice up to v, so asking an empty measure for voice 2 adds voices 0, 1 and
// 2. Directions and colours repeat when there are more voices than entries. A negative v adds
// nothing and returns null.
TNotationVoice *TNotationMeasure::voice(int v)
{
    while (voiceCount() <= v) {
        const int i = voiceCount();
        auto *added = new TNotationVoice;
        added->stemDirection = stemDirections[i % stemDirectionCount];
        if (!eventColours.isEmpty())
            added->eventColour = eventColours.at(i % eventColours.size());
        addVoice(added);
    }
    return voiceAt(v);
}

void TNotationMeasure::setVoiceStemDirection(int v, int direction)
{
    if (v < 0 || v >= stemDirectionCount)
        return;
    stemDirections[v] = direction;
    // Stored directions reach a voice only when voice() creates it, so an existing one is updated
    // here.
    if (TNotationVoice *existing = voiceAt(v))
        existing->stemDirection = direction;
}

QColor TNotationMeasure::eventColour(int i) const
{
    return eventColours.isEmpty() ? QColor(Qt::black) : eventColours.at(i % eventColours.size());
}

// Fills the places before i with black: setting colour 2 in an empty list gives black, black and
// the colour. The index must not be negative.
void TNotationMeasure::setEventColour(int i, const QColor &colour)
{
    while (eventColours.size() < i)
        eventColours.append(Qt::black);
    if (i == eventColours.size())
        eventColours.append(colour);
    else
        eventColours[i] = colour;
    if (TNotationVoice *existing = voiceAt(i))
        existing->eventColour = colour;
}

int TNotationMeasure::usedLength() const
{
    int used = 0;
    for (int v = 0; v < voiceCount(); ++v)
        used = qMax(used, voiceAt(v)->endTick());
    return used;
}

int TNotationMeasure::shortestEventLength() const
{
    int shortest = 0;
    for (int v = 0; v < voiceCount(); ++v) {
        const int s = voiceAt(v)->shortestEventTicks();
        // A 0 from a voice counts as no value, so the result is 0 only when no voice reports a
        // positive length.
        if (s > 0 && (shortest == 0 || s < shortest))
            shortest = s;
    }
    return shortest;
}

// A negative v asks whether any voice has events.
bool TNotationMeasure::hasEvents(int v) const
{
    if (v >= 0)
        return voiceAt(v) && voiceAt(v)->eventCount() > 0;
    for (int i = 0; i < voiceCount(); ++i) {
        if (voiceAt(i)->eventCount() > 0)
            return true;
    }
    return false;
}

void TNotationMeasure::clearRestOnlyVoices()
{
    const int length = measureLength();
    for (int v = 0; v < voiceCount(); ++v) {
        TNotationVoice *item = voiceAt(v);
        // Rests adding up to the whole measure are taken to leave no room for notes. Only the
        // events go; the voice and its index stay.
        if (item->eventCount() > 0 && item->restTicks() == length)
            item->clearEvents();
    }
}

// All or nothing: a single voice with a note or with two or more events keeps every voice. Empty
// voices do not stand in the way.
void TNotationMeasure::clearIfOnlyBarRests()
{
    for (int v = 0; v < voiceCount(); ++v) {
        const TNotationVoice *item = voiceAt(v);
        if (item->eventCount() > 1 || (item->eventCount() == 1 && !item->event(0)->rest))
            return;
    }
    clearVoices();
}

bool TNotationMeasure::mergeSharedRests()
{
    if (voiceCount() < 2)
        return false;
    // Rests are shared by position in the bar: voices of other rhythms put
    // their events at other indexes.
    for (int v = 0; v < voiceCount(); ++v)
        voiceAt(v)->computeOffsets();
    const auto eventAt = [](const TNotationVoice *voice, int offset) -> TNotationEvent * {
        for (int i = 0; i < voice->eventCount(); ++i) {
            if (voice->event(i)->offset == offset)
                return voice->event(i);
        }
        return nullptr;
    };
    bool merged = false;
    const TNotationVoice *first = voiceAt(0);
    for (int i = 0; i < first->eventCount(); ++i) {
        TNotationEvent *rest = first->event(i);
        if (!rest->rest)
            continue;
        QList<TNotationEvent *> others;
        for (int v = 1; v < voiceCount(); ++v) {
            TNotationEvent *other = eventAt(voiceAt(v), rest->offset);
            // An event already emptied by an earlier merge still matches, so repeating the call is
            // harmless and returns true again.
            if (!other || !other->isEmptyOrRest() || other->duration != rest->duration
                || other->dotCount != rest->dotCount)
                break;
            others.append(other);
        }
        // A voice that failed to match ended the search early, so the list is short and the rest
        // stays in all voices; nothing is merged for just some of them.
        if (others.count() != voiceCount() - 1)
            continue;
        // The rest now stands for all voices, so it must no longer take its direction from the
        // first one.
        rest->stemDirection = 0;
        rest->directionFollowsVoice = false;
        // The events stay in place with their lengths and merely stop being rests, so later
        // offsets in those voices do not shift.
        for (TNotationEvent *other : others)
            other->rest = false;
        merged = true;
    }
    return merged;
}

void TNotationMeasure::fillWithBarRests(TNotationVoice &target) const
{
    // An irregular length is filled by its ticks, because beat count and grouping describe the
    // full bar of the time signature.
    if (irregularLength != 0)
        target.fillWithRests(irregularLength, beatType());
    else
        target.fillWithGroupRests(beatCount(), beatGroupingText(), beatType());
}

// The rests go in first, so that the source's events are then placed into a complete bar.
void TNotationMeasure::fillVoiceWithBarRests(int v, const TNotationVoice *source)
{
    fillWithBarRests(*voice(v));
    if (source)
        insertVoiceEvents(*source, v, false);
}

// Places the source's events one by one at the same indexes in the target, which is created if
// missing. The source must be a different voice, since the target changes while the source is
// being read.
void TNotationMeasure::insertVoiceEvents(const TNotationVoice &source, int v, bool option)
{
    TNotationVoice *target = voice(v);
    for (int i = 0; i < source.eventCount(); ++i) {
        const TNotationEvent *item = source.event(i);
        // Needed on each pass, because the previous placement may have changed the target's events
        // and the offset below is read from them.
        target->computeOffsets();
        TNotationEditRequest request;
        request.index = i;
        request.stemDirection = target->stemDirection;
        request.duration = item->duration;
        request.dots = item->dotCount;
        request.rest = item->isEmptyOrRest();
        if (!request.rest) {
            request.noteName = item->firstNoteName();
            request.octave = item->firstNoteOctave();
        }
        request.chordEdit = option;
        request.tupletBase = item->tupletBase;
        request.tupletLeft = item->tupletLeft;
        request.tupletRight = item->tupletRight;
        // Past the target's last event, the new one goes at the end tick.
        request.offset = i < target->eventCount() ? target->event(i)->offset : target->endTick();
        request.options = insertOptions;
        request.beatUnit = beatType();
        request.barLength = measureLength();
        target->placeValue(request);
        if (request.rest || i >= target->eventCount())
            continue;
        TNotationEvent *placed = target->event(i);
        // The request carries only the first note, so the rest of a chord is added here: for C, E
        // and G, the loop adds E and G.
        for (int n = 1; n < item->noteCount(); ++n)
            placed->addNote(item->note(n)->noteName, item->note(n)->octave);
    }
}

void TNotationMeasure::mergeVoiceInto(int from, int to, bool option)
{
    if (from == to || !voiceAt(from) || !voiceAt(to))
        return;
    insertVoiceEvents(*voiceAt(from), to, option);
    // Removed only after its events were copied. Later voices move down one index: after merging 0
    // into 2, the merged voice is number 1.
    voices.removeAt(from);
}

void TNotationMeasure::moveEventsTo(TNotationMeasure &other, bool regroup)
{
    // voice() on the other measure creates the voices it lacks; this measure keeps its own voice
    // objects.
    for (int v = 0; v < voiceCount(); ++v)
        voiceAt(v)->moveEventsTo(*other.voice(v), 0, regroup);
}

void TNotationMeasure::makePercussive()
{
    if (voiceCount() == 0)
        return;
    voiceAt(0)->makePercussive();
    // Only the first voice is converted and kept; events in the others are lost unless merged
    // beforehand.
    while (voiceCount() > 1)
        voices.removeAt(voiceCount() - 1);
}

void TNotationMeasure::linkTiesToNext(TNotationMeasure &next, int systemBreakX)
{
    for (int v = 0; v < voiceCount(); ++v) {
        TNotationVoice *item = voiceAt(v);
        // Looked up with voiceAt, so no voice is created in the next measure just to receive a
        // tie.
        TNotationVoice *following = next.voiceAt(v);
        if (!item->tiedOut || !following || item->eventCount() == 0
            || following->eventCount() == 0)
            continue;
        item->tieToNextVoice(following, systemBreakX);
    }
}

void TNotationMeasure::setEventsEditable(bool flag)
{
    for (int v = 0; v < voiceCount(); ++v)
        voiceAt(v)->setAllEditable(flag);
}

void TNotationMeasure::setVoiceEditable(int v, bool flag, bool firstOnly)
{
    if (TNotationVoice *item = voiceAt(v))
        item->setEditable(flag, firstOnly);
}

// Replaces voices by ones filled with bar rests into which the fixed events are copied. Unless all
// is set, only voices with mixed editable events are rebuilt. Pointers to a replaced voice must
// not be used afterwards.
bool TNotationMeasure::normaliseVoices(bool all, bool withEditable)
{
    bool ok = true;
    for (int v = 0; v < voiceCount(); ++v) {
        TNotationVoice *old = voiceAt(v);
        if (!all && !old->hasMixedEditable())
            continue;
        std::unique_ptr<TNotationVoice> rebuilt = TNotationVoice::createCopy(*old, false, false, false);
        fillWithBarRests(*rebuilt);
        TNotationEditRequest request;
        request.options = rebuildOptions;
        request.beatUnit = beatType();
        request.barLength = measureLength();
        // The call stands left of &&, so the remaining voices are still copied after one has
        // failed. A failure changes only the result; the voice is replaced all the same.
        ok = old->copyFixedEvents(request, *rebuilt, withEditable) && ok;
        voices.removeAt(v);
        // Goes back in at the same index, so the loop and the voice numbering stay valid.
        voices.insert(v, rebuilt.release());
    }
    return ok;
}

void TNotationMeasure::copyTimeSignature(const TNotationBar &bar)
{
    beamGrouping = bar.beamGrouping;
    beatGrouping = bar.beatGrouping;
    irregularLength = bar.irregularLength;
    timeSigType = bar.timeSig;
}

int TNotationMeasure::measureLength() const
{
    // A nonzero irregular length wins over the time signature; beat count, type and ticks below
    // still follow the signature.
    return irregularLength != 0 ? irregularLength : barTicks(lengthTimeSig(timeSigType));
}

int TNotationMeasure::beatCount() const { return ::beatCount(lengthTimeSig(timeSigType)); }
int TNotationMeasure::beatType() const { return ::beatType(lengthTimeSig(timeSigType)); }
int TNotationMeasure::beatTicks() const { return ::beatTicks(lengthTimeSig(timeSigType)); }

// Unlike the length methods, this leaves the choice for a missing time signature to the caller.
int TNotationMeasure::effectiveTimeSig(int fallback) const
{
    return timeSigType == TTimeSigClass::tsNone ? fallback : timeSigType;
}

QString TNotationMeasure::beamGroupingText() const
{
    // Both an empty text and "S" select the default beaming of the time signature;
    // beatGroupingText treats its text the same way.
    if (beamGrouping.isEmpty() || beamGrouping == QLatin1String("S"))
        return TTimeSigData::timeSigItem(lengthTimeSig(timeSigType)).defaultBeaming();
    return beamGrouping;
}

QString TNotationMeasure::beatGroupingText() const
{
    if (beatGrouping.isEmpty() || beatGrouping == QLatin1String("S"))
        return TTimeSigData::timeSigItem(lengthTimeSig(timeSigType)).defaultGrouping();
    return beatGrouping;
}

TKeySignature TNotationMeasure::keySignature() const { return toKeySignature(keyCount, keyType); }

// Sets only the measure's own count and type; the accidentals in keySig are not touched.
void TNotationMeasure::setKeySignature(const TKeySignature &key)
{
    keyCount = key.accidentals;
    keyType = key.sharps ? TNotationKeySig::Sharps : TNotationKeySig::Flats;
}

// A group value other than Above adds to the lower labels. The group owns the returned label, and
// adding more labels does not invalidate the pointer.
TNotationLabel *TNotationMeasure::addLabel(const QString &text, int group)
{
    TNotationLabel *label = (group == TNotationLabel::Above ? labelsAbove : labelsBelow).addLabel();
    label->content = text;
    return label;
}

bool TNotationMeasure::compareDivisionHighlights(const TNotationMeasure &other,
                                                 TNotationHighlightCompare &compare) const
{
    // Events are paired by index, so differing counts make a comparison meaningless and end it at
    // once, here and within a division.
    if (eventDivisions.count() != other.eventDivisions.count())
        return compare.setStructureMismatch();
    bool result = true;
    for (int d = 0; d < eventDivisions.count(); ++d) {
        const TNotationEventDivision *mine = eventDivisions.division(d);
        const TNotationEventDivision *theirs = other.eventDivisions.division(d);
        if (mine->count() != theirs->count())
            return compare.setStructureMismatch();
        // The comparison stands left of &&, so each pair is still passed to compare after a
        // mismatch. The last argument is true only for a division's first event.
        for (int e = 0; e < mine->count(); ++e)
            result = TNotationAssessment::compareEventHighlights(*mine->event(e), *theirs->event(e),
                                                                 compare, e == 0)
                && result;
    }
    return result;
}
