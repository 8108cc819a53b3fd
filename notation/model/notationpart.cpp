/*
 * Holds the settings of one staff and passes them on to its measures. The part's own fields are
 * the defaults that insertMeasure() copies into new measures, while many setters also update
 * existing ones. The clefCopyPrev and keyCopyPrev flags say whether a measure takes its clef or
 * key from the one before, so the setters keep them in step with the values. The rest prepares
 * layout, builds a rhythm template, and compares this part with another measure by measure.
 */
#include "notation/model/notationpart.h"

#include "notation/geometry/notationnames.h"
#include "notation/layout/notationmeasurelayout.h"
#include "notation/model/notationassessment.h"
#include "notation/model/notationcompare.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationhighlightcompare.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationvalues.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/notes/midiplaypart.h"
#include "theory/timesigdata.h"

namespace {

// The drum every note of a percussion part sounds as.
constexpr int percussionProgram = 38;
constexpr int nameLabelX = -6;
constexpr int keySharps = 0;
constexpr int keyFlats = 1;
// Set by setKeySignatureNumber() for 0; setKeySignature() instead stores sharps or flats even with
// no accidentals.
constexpr int keyNone = 2;
constexpr int templateOctave = 5;

} // namespace

TNotationPart::~TNotationPart()
{
    // A button may already have been deleted elsewhere, in which case its QPointer is null. It is
    // hidden at once because deleteLater() waits for the event loop, and it would stay visible
    // until then.
    for (QPointer<QWidget> &button : labelButtons) {
        if (button) {
            button->hide();
            button->deleteLater();
        }
        button.clear();
    }
}

void TNotationPart::layout(bool)
{
    bounds = TNotationRect();
    if (partName.isEmpty() || !nameDrawn) {
        // Replaced by an empty text, so an earlier name does not linger after it is cleared or
        // switched off.
        nameLabel = TNotationText();
        return;
    }
    nameLabel.x = nameLabelX;
    nameLabel.y = 0;
    nameLabel.text = partName;
    nameLabel.textStyle = nameTextStyle;
    setTextItemBounds(nameLabel, true);
}

// Copies the settings and, if asked, replaces the measures; without copyMeasures the present
// measures stay as they are. The source must be another part, since the list is cleared before the
// source's measures are read.
void TNotationPart::assign(const TNotationPart &source, bool copyMeasures, bool copyEditable,
                           bool copyVoices)
{
    clefDraw = source.clefDraw;
    hasBrace = source.hasBrace;
    instrumentNumber = source.instrumentNumber;
    instrumentKeyRange = source.instrumentKeyRange;
    keySigDraw = source.keySigDraw;
    playChannel = source.playChannel;
    channelVolume = source.channelVolume;
    playProgram = source.playProgram;
    partGroup = source.partGroup;
    partName = source.partName;
    nameColour = source.nameColour;
    nameDrawn = source.nameDrawn;
    nameTextStyle = source.nameTextStyle;
    playable = source.playable;
    solfege = source.solfege;
    taps = source.taps;
    timeSigDraw = source.timeSigDraw;
    beamAuto = source.beamAuto;
    clefShift = source.clefShift;
    clefType = source.clefType;
    eventColours = source.eventColours;
    keyCount = source.keyCount;
    keyType = source.keyType;
    staffLines = source.staffLines;
    for (int i = 0; i < stemDirectionCount; ++i)
        stemDirections[i] = source.stemDirections[i];
    tupletAuto = source.tupletAuto;
    // Without copyEditable the part becomes read-only; it does not keep its earlier value.
    editable = copyEditable && source.editable;
    if (!copyMeasures)
        return;
    clear();
    // tupletAuto and beamAuto already hold the source's values here, because the settings were
    // copied first.
    for (int i = 0; i < source.measureCount(); ++i)
        addMeasure(source.measureAt(i)->clone(copyVoices, tupletAuto, beamAuto));
}

TNotationPart *TNotationPart::clone(bool copyMeasures, bool copyEditable, bool copyVoices) const
{
    auto *copy = new TNotationPart;
    copy->assign(*this, copyMeasures, copyEditable, copyVoices);
    return copy;
}

// Gives null outside the range, which lets callers ask for measure m - 1 without testing for the
// first one.
TNotationMeasure *TNotationPart::measureAt(int i) const
{
    return i >= 0 && i < count() ? static_cast<TNotationMeasure *>(at(i)) : nullptr;
}

// Asking for the index just past the end adds a measure: with 3 measures, index 3 creates one,
// while index 4 gives null.
TNotationMeasure *TNotationPart::measure(int i)
{
    if (i == count())
        insertMeasure(-1);
    return measureAt(i);
}

// A negative index or one at or past the end appends. The new measure starts from the part's
// present settings, so these should be set first.
TNotationMeasure *TNotationPart::insertMeasure(int index)
{
    auto *added = new TNotationMeasure;
    added->clefShift = clefShift;
    added->clefType = clefType;
    added->eventColours = eventColours;
    added->keyCount = keyCount;
    added->keyType = keyType;
    for (int i = 0; i < stemDirectionCount; ++i)
        added->stemDirections[i] = stemDirections[i];
    added->partGroup = partGroup;
    added->staffLines = staffLines;
    if (index < 0 || index >= count())
        append(added);
    else
        insert(index, added);
    return added;
}

// Unlike insertMeasure(), copies nothing from the part; the measure keeps the settings it came
// with.
void TNotationPart::addMeasure(TNotationMeasure *added) { append(added); }

TNotationMeasure *TNotationPart::takeMeasure(int i)
{
    return static_cast<TNotationMeasure *>(takeAt(i));
}

void TNotationPart::duplicateMeasure(int i, bool option)
{
    if (const TNotationMeasure *source = measureAt(i))
        insert(i + 1, source->duplicate(option, tupletAuto));
}

void TNotationPart::joinMeasureWithPrevious(int i)
{
    // The first measure has nothing before it to join.
    if (i <= 0 || i >= count())
        return;
    // The events are moved out before the emptied measure is deleted.
    measureAt(i)->moveEventsTo(*measureAt(i - 1), tupletAuto);
    deleteMeasure(i);
}

// Changes the part alone, not its measures. A percussion clef means one line and the percussion
// channel, no clef means no lines, and other clefs mean five.
void TNotationPart::setClefType(TClefTypeClass::Type type)
{
    clefType = type;
    if (type == TClefTypeClass::ctPercussion) {
        staffLines = 1;
        playChannel = TMidiPlayPart::PercussionChannel;
        return;
    }
    staffLines = type == TClefTypeClass::ctNone ? 0 : 5;
    // Only a channel left over from percussion is reset, so one chosen for another instrument
    // survives a change of clef.
    if (playChannel == TMidiPlayPart::PercussionChannel)
        playChannel = 1;
}

// The part's clef changes even if measure m does not exist.
void TNotationPart::setClef(TClefTypeClass::Type type, int shift, int m)
{
    setClefType(type);
    clefShift = shift;
    TNotationMeasure *target = measureAt(m);
    if (!target)
        return;
    target->clefType = type;
    target->clefShift = shift;
    target->staffLines = staffLines;
    const TNotationMeasure *previous = measureAt(m - 1);
    // The measure needs its own clef if it is the first or differs from the one before. Otherwise
    // the flag is left as it was.
    if (m == 0 || (previous && (previous->clefType != type || previous->clefShift != shift)))
        target->clefCopyPrev = false;
}

void TNotationPart::makePercussion()
{
    clefType = TClefTypeClass::ctPercussion;
    staffLines = 1;
    playChannel = TMidiPlayPart::PercussionChannel;
    clefShift = 0;
    keyCount = 0;
    keyType = keySharps;
    playProgram = percussionProgram;
    // The first measure carries the clef and key itself; the loop below makes the later ones copy
    // from it.
    if (TNotationMeasure *first = measureAt(0)) {
        first->clefType = TClefTypeClass::ctPercussion;
        first->clefShift = 0;
        first->staffLines = 1;
        first->clefCopyPrev = false;
        first->keyCount = 0;
        first->keyType = keySharps;
        first->keyCopyPrev = false;
    }
    for (int i = 0; i < measureCount(); ++i) {
        TNotationMeasure *item = measureAt(i);
        if (i > 0) {
            item->clefCopyPrev = true;
            item->keyCopyPrev = true;
        }
        item->makePercussive();
    }
}

TKeySignature TNotationPart::keySignature() const
{
    return TKeySignature(keyCount, keyType == keySharps);
}

void TNotationPart::setKeySignature(const TKeySignature &key)
{
    keyCount = key.accidentals;
    keyType = key.sharps ? keySharps : keyFlats;
}

// Sharps count up and flats down: three sharps give 3, two flats -2. A count outside the range
// also gives 0, so 0 does not prove an empty key.
int TNotationPart::keySignatureNumber() const
{
    if (keyCount < 1 || keyCount > notationMaxKeyCount)
        return 0;
    if (keyType == keySharps)
        return keyCount;
    return keyType == keyFlats ? -keyCount : 0;
}

// An out-of-range number is refused before anything changes. Measures are not touched;
// setMeasureKeySignature() does that.
bool TNotationPart::setKeySignatureNumber(int n)
{
    if (n < -notationMaxKeyCount || n > notationMaxKeyCount)
        return false;
    keyCount = qAbs(n);
    keyType = n == 0 ? keyNone : (n > 0 ? keySharps : keyFlats);
    return true;
}

// A negative m sets the key throughout and makes the measures after the first copy it. Otherwise
// just measure m changes, along with the part's own key.
void TNotationPart::setMeasureKeySignature(const TKeySignature &key, int m)
{
    setKeySignature(key);
    if (m < 0) {
        for (int i = 0; i < measureCount(); ++i) {
            measureAt(i)->setKeySignature(key);
            if (i > 0)
                measureAt(i)->keyCopyPrev = true;
        }
        return;
    }
    TNotationMeasure *target = measureAt(m);
    if (!target)
        return;
    target->setKeySignature(key);
    const TNotationMeasure *previous = measureAt(m - 1);
    // With no accidentals the type makes no difference, so it is compared only for a count above
    // 0. The first measure has no previous one and thus always ends up with its own key.
    const bool sameAsPrevious = previous && previous->keyCount == key.accidentals
        && (key.accidentals == 0
            || (previous->keyType == TNotationKeySig::Sharps) == key.sharps);
    if (!sameAsPrevious)
        target->keyCopyPrev = false;
}

void TNotationPart::setStaffLines(int lines, int m)
{
    // The part takes the new value even when a single measure is meant, so measures inserted later
    // get it too.
    staffLines = lines;
    for (int i = 0; i < measureCount(); ++i) {
        if (m < 0 || i == m)
            measureAt(i)->staffLines = lines;
    }
}

void TNotationPart::setVoiceStemDirection(int v, int direction)
{
    if (v < 0 || v >= stemDirectionCount)
        return;
    stemDirections[v] = direction;
    for (int i = 0; i < measureCount(); ++i)
        measureAt(i)->setVoiceStemDirection(v, direction);
}

QColor TNotationPart::voiceColour(int i) const
{
    // Colours repeat when there are more voices than entries: with three colours, voice 4 uses
    // entry 1. An empty list means black.
    return eventColours.isEmpty() ? QColor(Qt::black) : eventColours.at(i % eventColours.size());
}

void TNotationPart::setVoiceColour(int i, const QColor &colour)
{
    // Fills the gap with black so that index i can be appended: with one colour and i = 3, entries
    // 1 and 2 become black.
    while (eventColours.size() < i)
        eventColours.append(Qt::black);
    if (i == eventColours.size())
        eventColours.append(colour);
    else
        eventColours[i] = colour;
    for (int m = 0; m < measureCount(); ++m)
        measureAt(m)->setEventColour(i, colour);
}

void TNotationPart::clearRestOnlyVoices()
{
    for (int i = 0; i < measureCount(); ++i)
        measureAt(i)->clearRestOnlyVoices();
}

// The index is left unchanged if no measure is highlighted.
bool TNotationPart::firstHighlightedMeasure(int &index) const
{
    for (int i = 0; i < measureCount(); ++i) {
        if (measureAt(i)->hasHighlight()) {
            index = i;
            return true;
        }
    }
    return false;
}

QString TNotationPart::displayName(int index) const
{
    return partName.isEmpty() ? QString::number(index + 1) : partName;
}

void TNotationPart::setEventsEditable(bool flag)
{
    for (int i = 0; i < measureCount(); ++i)
        measureAt(i)->setEventsEditable(flag);
}

void TNotationPart::setVoiceEditable(int v, bool flag, bool firstOnly)
{
    if (firstOnly) {
        // The measure also receives the restriction as its last argument, so it is passed on and
        // not just applied here.
        if (measureCount() > 0)
            measureAt(0)->setVoiceEditable(v, flag, true);
        return;
    }
    for (int i = 0; i < measureCount(); ++i)
        measureAt(i)->setVoiceEditable(v, flag, false);
}

void TNotationPart::setHighlightMode(bool whole, int mode)
{
    for (int i = 0; i < measureCount(); ++i)
        measureAt(i)->setHighlightMode(whole, mode);
}

void TNotationPart::normaliseMeasureVoices()
{
    for (int i = 0; i < measureCount(); ++i)
        measureAt(i)->normaliseVoices(false, true);
}

void TNotationPart::buildDivisions(bool addBeatDivisions, bool accidentalOption, bool thirdFlag)
{
    // Done once before the loop, as the measures read their syllables from this object. It is
    // passed even when labels are hidden, because the measure tests labelsShown itself.
    if (solfege.labelsShown)
        solfege.computeNotes();
    for (int i = 0; i < measureCount(); ++i)
        TNotationMeasureLayout(*measureAt(i)).buildDivisions(
            addBeatDivisions, accidentalOption, beamAuto, tupletAuto, thirdFlag, &solfege);
}

int TNotationPart::maxVoiceCount() const
{
    int most = 0;
    for (int i = 0; i < measureCount(); ++i)
        most = qMax(most, measureAt(i)->voiceCount());
    return most;
}

QString TNotationPart::labelText(int index) const
{
    return partName.isEmpty() ? QString::number(index + 1) : partName;
}

int TNotationPart::labelButtonsWidth() const
{
    int widest = 0;
    for (const QPointer<QWidget> &button : labelButtons) {
        // QRect::right() is left + width - 1, hence the + 1: a button from 20 to 119 is 100 wide.
        // Deleted buttons are skipped.
        if (button)
            widest = qMax(widest, button->geometry().right() - button->geometry().left() + 1);
    }
    return widest;
}

// Fills in whichever of instrument, channel and program is still 0 from the others. The lookup by
// program runs before the channel gets its default, so it sees the channel as stored.
void TNotationPart::completeInstrument()
{
    const TInstrumentData &data = instrumentData();
    if (playProgram > 0 && instrumentNumber == 0) {
        // Local results keep the part's fields unchanged if the lookup fails.
        int instrument = 0;
        int range = 0;
        if (data.instrumentForMidi(playChannel, playProgram, instrument, range)) {
            instrumentNumber = instrument;
            instrumentKeyRange = range;
        }
    }
    if (playChannel == 0)
        playChannel = isSingleLine() ? TMidiPlayPart::PercussionChannel : 1;
    // The reverse of the first step. They cannot both run, since that one needs a program above 0
    // and this one a program of 0.
    if (instrumentNumber > 0 && playProgram == 0) {
        if (const TInstrument *instrument = data.instruments.findInstrument(instrumentNumber))
            playProgram = instrument->MIDI_NUMBER;
    }
    // On staves of more than one line, a known key range has the last word and may replace the
    // instrument number.
    if (staffLines > 1 && instrumentKeyRange > 0) {
        const TInstrumentKeyRange *range = data.keyRange(instrumentKeyRange);
        if (range->INSTRUMENT_KEY_RANGE_NUM > 0 && range->INSTRUMENT_NUM > 0)
            instrumentNumber = range->INSTRUMENT_NUM;
    }
}

// Replaces the measures with a single bar of equal notes on one line, beamed by the given
// grouping. beamGroupingFromBeams() can turn such beams back into text.
void TNotationPart::setRhythmTemplate(int timeSig, const QString &beamGroupingText)
{
    clear();
    beamAuto = true;
    editable = true;
    staffLines = 1;
    TNotationMeasure *only = insertMeasure(-1);
    only->timeSigType = timeSig;
    only->timeSigCopyBar = false;
    only->beamGrouping = beamGroupingText;
    TNotationVoice *first = only->voice(0);
    first->stemDirection = static_cast<int>(TNotationStemDirection::Down);
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    // Counts the notes needed to fill the bar: 4/4 and 2/2 both give 8 eighths, 6/8 gives 6
    // eighths and 3/16 gives 3 sixteenths.
    const int pulses = item.beatType == 4 ? item.beats * 2
                     : (item.beatType == 2 ? item.beats * 4 : item.beats);
    const int code = item.beatType == 16 ? 16 : 8;
    for (int i = 0; i < pulses; ++i) {
        auto *item = new TNotationEvent;
        item->duration = code;
        item->addNote(TNoteNameClass::nnC, templateOctave);
        first->addEvent(item);
    }
    // The notes need their offsets before buildDivisions() sorts columns by them.
    first->computeOffsets();
    TNotationMeasureLayout(*only).buildDivisions(false, false, true, tupletAuto, false, nullptr);
    // Beams were set automatically for this one pass; later passes through the part's
    // buildDivisions() will not regroup them.
    beamAuto = false;
}

QString TNotationPart::beamGroupingFromBeams() const
{
    const TNotationMeasure *first = measureAt(0);
    const TNotationVoice *voice = first ? first->voiceAt(0) : nullptr;
    if (!voice || voice->eventCount() == 0)
        return QString();
    QStringList runs;
    int run = 0;
    for (int i = 0; i < voice->eventCount(); ++i) {
        ++run;
        // A run ends at the first event not joined to the next by a full beam. Groups of 3, 3 and
        // 2 give "3,3,2", and an unbeamed note counts as a run of 1.
        if (voice->event(i)->beams[TNotationEvent::RightSide][0].style != TNotationEvent::FullBeam) {
            runs.append(QString::number(run));
            run = 0;
        }
    }
    return runs.join(QLatin1Char(','));
}

bool TNotationPart::compareVoice(TNotationPart *expected, int v, TNotationCompare &compare)
{
    // A different number of measures already means failure, but the loop still runs so that totals
    // and marks are filled in. A null expected part counts as having no measures.
    bool result = measureCount() == (expected ? expected->measureCount() : 0);
    for (int i = 0; i < measureCount(); ++i) {
        TNotationMeasure *mine = measureAt(i);
        const TNotationMeasure *theirs = expected ? expected->measureAt(i) : nullptr;
        const TNotationVoice *expectedVoice = theirs ? theirs->voiceAt(v) : nullptr;
        if (mine->voiceCount() > v) {
            if (!TNotationAssessment::compareVoices(*mine->voiceAt(v), expectedVoice, compare))
                result = false;
            continue;
        }
        // Neither side has this voice, so there is nothing to count.
        if (!expectedVoice)
            continue;
        // The voice is missing here, so its events count both as compared and as wrong: 4 expected
        // events add 4 to each total.
        compare.comparedTotal += expectedVoice->eventCount();
        compare.rhythmErrors += expectedVoice->eventCount();
        if (compare.countNotes && !compare.rhythmOnly) {
            compare.noteTotal += expectedVoice->editableNoteCount();
            compare.wrongNotes += expectedVoice->editableNoteCount();
        }
        // An entirely empty measure has no notes to mark, so the measure itself is flagged and
        // barRestColour() shows its rest in the wrong colour.
        if (mine->voiceCount() == 0) {
            mine->wrong = true;
            mine->wrongColour = compare.wrongColour;
        }
        result = false;
    }
    return result;
}

bool TNotationPart::compareVoiceHighlights(const TNotationPart &other, int v,
                                           TNotationHighlightCompare &compare) const
{
    if (measureCount() != other.measureCount())
        return compare.setStructureMismatch();
    bool result = true;
    for (int i = 0; i < measureCount(); ++i) {
        const TNotationVoice *mine = measureAt(i)->voiceAt(v);
        const TNotationVoice *theirs = other.measureAt(i)->voiceAt(v);
        if (!mine || !theirs)
            return i + 1 < measureCount() ? compare.setStructureMismatch() : result;
        if (mine->eventCount() != theirs->eventCount())
            return compare.setStructureMismatch();
        for (int e = 0; e < mine->eventCount(); ++e)
            result = TNotationAssessment::compareEventHighlights(*mine->event(e), *theirs->event(e),
                                                                 compare, true)
                && result;
    }
    return result;
}

bool TNotationPart::compareDivisionHighlights(const TNotationPart &other,
                                              TNotationHighlightCompare &compare) const
{
    if (measureCount() != other.measureCount())
        return compare.setStructureMismatch();
    bool result = true;
    // The counts are equal by now, so other.measureAt(i) is not null. As above, the call comes
    // first so no measure is skipped.
    for (int i = 0; i < measureCount(); ++i)
        result = measureAt(i)->compareDivisionHighlights(*other.measureAt(i), compare) && result;
    return result;
}
