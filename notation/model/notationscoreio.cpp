/*
 * Completes a score once its bars and parts are in place: evens out the bar and measure counts,
 * takes the defaults from the first bar and the top part, then lays out and names the chords. An
 * error text comes back before anything is filled if the measures would exceed the limit; an empty
 * string means success.
 */
#include "notation/model/notationscore.h"

#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvalues.h"

QString TNotationScore::finishLoad()
{
    // The longest of the bars and parts decides: 120 bars with parts of 100 and 130 measures give
    // 130, so 260 measures in all.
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
        // Asking for the index just past the end must add a measure, or this loop would not
        // finish.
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
            // With a bar length of 96 and a pickup of 24, the last bar compensates if it is 72
            // long.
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
    // Must be settled before updateBarChordTexts, which names the figured chords by it.
    if (keyTonality == TTonalityClass::tonNone)
        keyTonality = TTonalityClass::tonMajor;

    relayout();
    updateBarChordTexts();
    createBarChordWidgets();
    return QString();
}
