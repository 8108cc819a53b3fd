// The score's bar structure: new bar settings applied, extracts cut from a
// piece and the list of its beats.

#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationeditrequest.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvoice.h"

namespace {

constexpr int voiceSlots = TNotationPart::stemDirectionCount;

// Beats of a bar: its irregular length in beats rounded up, else the time
// signature's count.
int beatsOf(const TNotationBar *bar)
{
    const int perBeat = bar->beatTicks();
    // An irregular length of 3600 ticks with beats of 2400 gives (3600 + 2399) / 2400 = 2: the
    // part beat counts as a whole one.
    if (bar->irregularLength > 0 && perBeat > 0)
        return (bar->irregularLength + perBeat - 1) / perBeat;
    return bar->beats();
}

void clearMeasureVoices(TNotationScore &score, int index)
{
    for (int p = 0; p < score.partCount(); ++p) {
        if (TNotationMeasure *m = score.part(p)->measureAt(index))
            m->clearVoices();
    }
}

// Removes the bar's chords before cut and moves the others cut earlier; the
// last removed chord of each kind goes to the bar's start unless one of its
// kind and row is there.
void cutChordsFromStart(TNotationBar *bar, int cut)
{
    TNotationBarChord *keptJazz = nullptr;
    TNotationBarChord *keptFigured = nullptr;
    for (int i = 0; i < bar->chordCount();) {
        if (bar->chord(i)->offset >= cut) {
            ++i;
            continue;
        }
        TNotationBarChord *taken = bar->takeChord(i);
        TNotationBarChord *&kept = taken->isJazz ? keptJazz : keptFigured;
        // takeChord gives the chord over to this function, so the one it replaces is deleted here;
        // on the first take of a kind that is a null pointer, and deleting it does nothing.
        delete kept;
        kept = taken;
    }
    // Shifted before the kept chords return, so their offset of 0 is not moved. With cut 2400,
    // chords of one kind and row at 0, 1200 and 4800 end as the 1200 one at 0 and the last at
    // 2400.
    for (int i = 0; i < bar->chordCount(); ++i)
        bar->chord(i)->offset -= cut;
    for (TNotationBarChord *kept : {keptFigured, keptJazz}) {
        if (!kept)
            continue;
        if (bar->findChord(0, kept->isJazz, kept->row)) {
            delete kept;
            continue;
        }
        kept->offset = 0;
        bar->insertChord(kept);
    }
}

} // namespace

void TNotationScore::applyBarSettings(int newBarCount, int previousAnacrusis)
{
    const int pickup = anacrusisLength;
    // A pickup is a bar of its own: a new one is inserted, a dropped one deleted, and one that
    // only changes length loses its notes, which were written for the old length.
    if (previousAnacrusis != pickup) {
        if (previousAnacrusis == 0)
            insertBar(0);
        else if (pickup == 0 && barCount() > 0)
            deleteBar(0);
        else
            clearMeasureVoices(*this, 0);
    }
    // newBarCount leaves the pickup out: 8 bars with a pickup make 9.
    const int wanted = qMax(0, pickup > 0 ? newBarCount + 1 : newBarCount);
    while (barCount() < wanted)
        insertBar(-1);
    while (barCount() > wanted)
        deleteBar(barCount() - 1);

    if (barCount() > 0) {
        const int last = barCount() - 1;
        TNotationBar *first = barAt(0);
        // The first bar holds the time signature itself and must not copy; the middle bars take
        // theirs from the bar before, back to this one.
        first->timeSig = defaultTimeSignature;
        first->beatGrouping = defaultBeatGrouping;
        first->beamGrouping = defaultBeamGrouping;
        first->irregularLength = pickup;
        first->timeSigCopyPrev = false;
        for (int b = 1; b < last; ++b) {
            barAt(b)->timeSigCopyPrev = true;
            barAt(b)->irregularLength = 0;
        }
        if (last > 0) {
            TNotationBar *end = barAt(last);
            if (anacrusisCompensating) {
                const int full = barTicks(defaultTimeSignature);
                // Compared before the new length is stored, so a last bar that already has it
                // keeps its notes.
                if (end->irregularLength != full - pickup)
                    clearMeasureVoices(*this, last);
                end->timeSigCopyPrev = false;
                end->timeSig = defaultTimeSignature;
                end->beatGrouping = defaultBeatGrouping;
                end->beamGrouping = defaultBeamGrouping;
                end->irregularLength = full - pickup;
            } else {
                if (end->irregularLength > 0)
                    clearMeasureVoices(*this, last);
                end->timeSigCopyPrev = true;
                end->irregularLength = 0;
            }
        }
    }

    for (int p = 0; p < partCount(); ++p) {
        TNotationPart *owner = part(p);
        if (owner->clefType == TClefTypeClass::ctPercussion) {
            owner->keyCount = 0;
            owner->keyType = TNotationKeyCount::sharps;
        } else {
            owner->keyCount = defaultKeySignature.count;
            owner->keyType = defaultKeySignature.type;
        }
        for (int j = 0; j < owner->measureCount(); ++j) {
            TNotationMeasure *m = owner->measureAt(j);
            m->clefCopyPrev = j > 0;
            m->clefType = owner->clefType;
            m->keyCopyPrev = j > 0;
            m->keyCount = owner->keyCount;
            m->keyType = owner->keyType;
            m->staffLines = owner->staffLines;
            for (int v = 0; v < voiceSlots; ++v)
                m->setVoiceStemDirection(v, owner->stemDirections[v]);
        }
    }
    relayout();
}

void TNotationScore::extractBars(int first, int last, int firstBeat, int lastBeat)
{
    extractStartOffset = 0;
    if (first <= 0 && last <= 0 && firstBeat <= 1 && lastBeat <= 0)
        return;
    relayout();
    // The end is trimmed first, while the bars still have their original numbers.
    if (last > 0 || lastBeat > 0) {
        // An extract keeps at least one bar whatever its numbers.
        const int keep = qMax(1, anacrusisLength > 0 ? last + 1 : last);
        while (barCount() > keep)
            deleteBar(barCount() - 1);
        if (last > 0 && lastBeat > 0)
            cutBar(lastBeat, false);
    }
    if (first > 0) {
        // first does not count the pickup, so that bar goes separately. The pickup state is
        // cleared with it, because cutBar would otherwise take the next bar for a pickup.
        if (anacrusisLength > 0 && barCount() > 1) {
            extractStartOffset += barAt(0)->length;
            deleteBar(0);
            anacrusisLength = 0;
            anacrusisCompensating = false;
        }
        // Bars count from 1: first = 3 deletes two bars, and at 9600 ticks each they add 19200 to
        // the start offset.
        for (int k = 1; k < first && barCount() > 1; ++k) {
            extractStartOffset += barAt(0)->length;
            deleteBar(0);
        }
        if (firstBeat > 1)
            cutBar(firstBeat, true);
    }
    relayout();
}

bool TNotationScore::cutBar(int beats, bool fromStart)
{
    if (barCount() == 0)
        return false;
    TNotationBar *target = fromStart ? barAt(0) : lastBar();
    const int perBeat = target->beatTicks();
    if (beats < 1 || beats > beatsOf(target) || perBeat <= 0)
        return false;
    // beats is the first beat kept when cutting from the start and the last one kept when cutting
    // from the end. For beat 3 at 2400 ticks the cut falls at 4800 or at 7200.
    const int cut = fromStart ? perBeat * (beats - 1) : perBeat * beats;
    if (fromStart) {
        cutChordsFromStart(target, cut);
    } else {
        for (int i = target->chordCount() - 1; i >= 0; --i) {
            if (target->chord(i)->offset >= cut)
                delete target->takeChord(i);
        }
    }
    const int toCut = beats - 1;
    const int index = fromStart ? 0 : barCount() - 1;

    for (int p = 0; p < partCount(); ++p) {
        TNotationMeasure *m = part(p)->measureAt(index);
        if (!m)
            continue;
        for (int v = 0; v < m->voiceCount(); ++v) {
            TNotationVoice *voice = m->voiceAt(v);
            voice->computeOffsets();
            if (!fromStart) {
                for (int e = voice->eventCount() - 1; e >= 0; --e) {
                    if (voice->event(e)->offset >= cut)
                        voice->removeAt(e);
                }
                continue;
            }
            // One-beat rests are placed over the beats to be cut, rest k at index k behind those
            // before it, so that the front of the voice falls on beat boundaries and can be taken
            // off below as toCut single events.
            for (int k = 0; k < toCut && k <= voice->eventCount(); ++k) {
                TNotationEditRequest rest;
                rest.index = k;
                rest.duration = target->beatType();
                rest.rest = true;
                rest.offset = k * perBeat;
                rest.beatUnit = target->beatType();
                rest.barLength = target->nominalLength();
                rest.options = TNotationEditRequest::SplitSubsequent;
                if (!voice->placeValue(rest))
                    return false;
            }
            for (int k = 0; k < toCut && voice->eventCount() > 0; ++k)
                voice->removeAt(0);
            voice->computeOffsets();
        }
    }

    if (fromStart) {
        if (toCut > 0) {
            extractStartOffset += perBeat * toCut;
            // What is left of the first bar becomes the pickup: a bar of four 2400-tick beats cut
            // at beat 3 leaves 2400 x (4 - 2) = 4800. An existing pickup is shortened instead.
            anacrusisLength = anacrusisLength > 0 ? anacrusisLength - perBeat * toCut
                                                  : perBeat * (target->beats() - toCut);
            target->irregularLength = anacrusisLength;
            anacrusisCompensating = lastBar()->irregularLength > 0;
        }
    } else {
        // A cut last bar counts as compensating only beside a pickup; a later cut at the start
        // works the flag out again.
        anacrusisCompensating = anacrusisLength > 0;
        target->irregularLength = cut;
    }
    return true;
}

void TNotationScore::beatList(QVector<TNotationBeat> &beats) const
{
    beats.clear();
    int start = 0;
    if (anacrusisLength > 0 && barCount() > 0) {
        const TNotationBar *pickup = barAt(0);
        const int count = pickup->beats();
        // A one-beat pickup in 4/4 gives bar 0, count 4 and beat 4 - 1 + 1 = 4.
        beats.append({0, count, count - beatsOf(pickup) + 1});
        start = 1;
    }
    for (int b = start; b < barCount(); ++b) {
        const int count = beatsOf(barAt(b));
        // The first full bar is number 1 with or without a pickup.
        const int number = start == 1 ? b : b + 1;
        for (int j = 1; j <= count; ++j)
            beats.append({number, count, j});
    }
}

void TNotationScore::syncBarsAndMeasures()
{
    int longest = 0;
    for (int p = 0; p < partCount(); ++p)
        longest = qMax(longest, part(p)->measureCount());
    // Bars first, parts second: with parts of 3 and 5 measures and 4 bars, a bar is added, then
    // the shorter part is filled up to match. Nothing is removed.
    while (barCount() < longest)
        insertBar(-1);
    for (int p = 0; p < partCount(); ++p) {
        while (part(p)->measureCount() < barCount())
            part(p)->insertMeasure(-1);
    }
    linkMeasuresToBars();
}

void TNotationScore::linkMeasuresToBars()
{
    for (int b = 0; b < barCount(); ++b) {
        TNotationBar *item = barAt(b);
        // The old entries go first so that a repeated call does not list a measure twice; the
        // refill follows part order.
        while (item->count() > 0)
            item->takeAt(item->count() - 1);
        for (int p = 0; p < partCount(); ++p) {
            if (TNotationMeasure *m = part(p)->measureAt(b))
                item->append(m);
        }
    }
}
