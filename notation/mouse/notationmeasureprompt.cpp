/*
 * Turns a hover over one measure into an event index, a tick and a spelt note name, and hands
 * these to the voice of the prompt as an edit request. insert runs target first and places a value
 * only if target accepts the spot, so the preview and the click agree on pitch and time. The
 * caller's prompt carries state both ways: target reads its voice index, value and time limit, and
 * writes its stem direction and delete marker. Beam editing is passed on to the same voice in
 * coordinates local to the measure.
 */
#include "notation/mouse/notationmeasureprompt.h"

#include "notation/geometry/notationnames.h"
#include "notation/geometry/staffarithmetic.h"
#include "notation/model/notationeditrequest.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationhover.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationprompt.h"
#include "notation/model/notationscore.h"
#include "notation/mouse/notationbeamedit.h"

namespace {

constexpr int editingChords = static_cast<int>(TNotationMouseMode::EditingChords);

} // namespace

TNotationMeasurePrompt::TNotationMeasurePrompt(TNotationMeasure &measure)
    : m_measure(measure)
{
}

bool TNotationMeasurePrompt::target(const TNotationHover &hover, TNotationPrompt &prompt,
                                    int editOptions, int &promptX, int &eventIndex, int &time,
                                    TNoteName &noteName, bool showAllAccidentals) const
{
    // Cleared ahead of the early returns, so a refused place does not keep the marker of an
    // earlier hover.
    prompt.deleteMarker = false;
    // The hover reads the staff as the plain clef does; the note is the
    // one this measure's clef makes of that place.
    const int octave = hover.octave + m_measure.clefShift;
    // The octave later indexes state.cells, so one outside its range has to be refused here.
    if (!TNotationAccidentalState::holdsOctave(octave)
        || prompt.voiceIndex >= m_measure.voiceCount() || prompt.voiceIndex < 0)
        return false;
    TNotationVoice *voice = m_measure.voiceAt(prompt.voiceIndex);
    prompt.voiceStemDirection = voice->stemDirection;

    const auto *column = static_cast<const TNotationDivision *>(hover.column);
    const int eventKind = static_cast<int>(TNotationDivisionKind::Event);
    time = 0;
    eventIndex = 0;
    if (column && column->kind == eventKind) {
        time = column->offset;
        // Starts one past the last event; if no event contains the tick, this value remains and
        // stands for "no existing event" below.
        eventIndex = voice->eventCount();
        for (int i = 0; i < voice->eventCount(); ++i) {
            if (voice->event(i)->containsTick(time)) {
                eventIndex = i;
                break;
            }
        }
    } else if (column && column->kind > eventKind && voice->eventCount() > 0) {
        // A column of a kind after the events targets the last event. With no column, an earlier
        // kind or an empty voice, index and time both stay 0.
        eventIndex = voice->eventCount() - 1;
        time = voice->event(eventIndex)->offset;
    }
    // A limit of 0 means none; with a limit of 32, a time of 48 becomes 32.
    if (time > 0 && prompt.timeLimit > 0)
        time = qMin(time, prompt.timeLimit);

    if (prompt.insertAccidental != 0) {
        noteName = noteNameWithAccidental(hover.noteName, prompt.insertAccidental - 1);
    } else {
        // Without a chosen accidental the note takes the one in force: the key's, then whatever
        // the earlier events of this voice changed. For event index 2, events 0 and 1 are
        // replayed.
        TNotationAccidentalState state;
        initAccidentalState(state, m_measure.keyType, m_measure.keyCount);
        for (int i = 0; i < eventIndex && i < voice->eventCount(); ++i)
            voice->event(i)->notes.resolveAllInBar(state, showAllAccidentals);
        noteName = noteNameWithAccidental(hover.noteName,
                                          state.cells[octave][letterIndex(hover.noteName)]);
    }

    TNotationEvent *existing =
        eventIndex < voice->eventCount() ? voice->event(eventIndex) : nullptr;
    const bool chordMode = hover.mouseMode == editingChords;
    const bool baseNotes = (editOptions & TNotationEditRequest::ChordBaseNotes) != 0;
    TNotationNote *same = nullptr;
    if (existing) {
        for (int n = 0; n < existing->noteCount() && !same; ++n) {
            TNotationNote *candidate = existing->note(n);
            // Chord editing by base notes compares letter and octave only, so C sharp finds a C
            // natural in the same octave. Otherwise the accidental must match too.
            const bool match = chordMode && baseNotes
                ? letterIndex(candidate->noteName) == letterIndex(noteName)
                      && candidate->octave == octave
                : candidate->noteName == noteName && candidate->octave == octave;
            if (match)
                same = candidate;
        }
        if ((same && !same->editable) || !existing->editable)
            return false;
    }
    // True only after the looser match above: the place is taken by the same letter with another
    // accidental, so the click changes the spelling and must not be marked as a deletion.
    const bool respelt = same && baseNotes && same->noteName != noteName;
    if (editOptions & TNotationEditRequest::AllowDelete) {
        if (chordMode && respelt)
            return true;
    } else if (!existing || !chordMode || respelt || existing->noteCount() <= 1) {
        // Without AllowDelete, only a chord of two or more notes in chord mode gets past this
        // point, so a lone note is not marked for deletion.
        return true;
    }
    // The marker needs an event of exactly the prompt's duration and dots, outside any tuplet; any
    // other value is a replacement.
    if (!existing || existing->duration != prompt.duration || existing->dotCount != prompt.dotCount
        || existing->hasTuplet())
        return true;
    if (existing->rest) {
        if (prompt.rest)
            prompt.deleteMarker = true;
    } else if (same && !prompt.rest) {
        prompt.deleteMarker = true;
    }
    // promptX comes in as the column's place and is moved by the head's own offset, so the marker
    // lies over a displaced head.
    if (prompt.deleteMarker && same)
        promptX += same->head.x;
    return true;
}

bool TNotationMeasurePrompt::insert(TNotationHover &hover, TNotationPrompt &prompt,
                                    int editOptions, bool showAllAccidentals,
                                    QWidget *messageParent)
{
    // Counted before the voice is fetched, so that the refusal below can tell whether the measure
    // began without voices.
    const int voicesBefore = m_measure.voiceCount();
    TNotationVoice *voice = m_measure.voice(qMax(0, prompt.voiceIndex));
    if (voice->eventCount() == 0 && (editOptions & TNotationEditRequest::FillWithRests)) {
        m_measure.fillWithBarRests(*voice);
        // The hovered column was found before the rests were put in. Without it target falls back
        // to event 0 at tick 0.
        hover.column = nullptr;
    }
    int promptX = 0;
    int eventIndex = 0;
    int time = 0;
    TNoteName name = TNoteNameClass::nnNone;
    bool result = target(hover, prompt, editOptions, promptX, eventIndex, time, name,
                         showAllAccidentals);
    if (result) {
        TNotationEditRequest request;
        request.parent = messageParent;
        request.index = eventIndex;
        request.stemDirection = voice->stemDirection;
        request.duration = prompt.duration;
        request.dots = prompt.dotCount;
        request.rest = prompt.rest;
        // The same shift as in target, so the octave belongs to the name that target worked out.
        request.octave = hover.octave + m_measure.clefShift;
        request.noteName = name;
        request.chordEdit = hover.mouseMode == editingChords;
        request.beatUnit = m_measure.beatType();
        request.barLength = m_measure.measureLength();
        request.offset = time;
        request.options = editOptions;
        request.tie = prompt.tieHint;
        request.tupletBase = prompt.tupletBase;
        request.tupletLeft = prompt.tupletLeft;
        request.tupletRight = prompt.tupletRight;
        result = voice->placeValue(request);
    }
    // A refused value must not leave a voice behind in a measure that had none.
    if (voicesBefore == 0 && !result)
        m_measure.clearVoices();
    return result;
}

bool TNotationMeasurePrompt::moveBeam(int x, int y, const TNotationScore &score,
                                      TNotationPrompt &prompt)
{
    if (prompt.voiceIndex < 0 || prompt.voiceIndex >= m_measure.voiceCount()) {
        prompt.clearBeamNeighbours();
        return false;
    }
    // Takes off the measure's own position: x 120 in a measure at 20 becomes 100 for the voice.
    return TNotationBeamEdit(*m_measure.voiceAt(prompt.voiceIndex))
        .hover(x - m_measure.position.x, y - m_measure.position.y, score, prompt);
}

bool TNotationMeasurePrompt::applyBeam(const TNotationScore &score, TNotationPrompt &prompt)
{
    if (prompt.voiceIndex >= 0 && prompt.voiceIndex < m_measure.voiceCount())
        return TNotationBeamEdit(*m_measure.voiceAt(prompt.voiceIndex)).apply(score, prompt);
    // Reached only without a voice at the prompt's index; the hard mode can still commit from the
    // prompt, while the other modes drop the preview.
    if (score.mouseMode == TNotationMouseMode::EditingBeamingHard)
        return TNotationBeamEdit::apply(prompt);
    prompt.clearBeamNeighbours();
    return false;
}
