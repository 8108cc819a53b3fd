#ifndef NOTATION_MODEL_NOTATIONASSESSMENT_H
#define NOTATION_MODEL_NOTATIONASSESSMENT_H

class TNotationEvent;
class TNotationVoice;
struct TNotationCompare;
struct TNotationHighlightCompare;

// An answer's voices and events assessed against the expected ones: each
// comparison tallies into the record and, when the record asks, marks what
// is wrong in the answer.
class TNotationAssessment
{
public:
    TNotationAssessment() = delete;

    // Events matched by start time, runs of rests as one unless rests are
    // exact; expected may be null.
    static bool compareVoices(TNotationVoice &answer, const TNotationVoice *expected,
                              TNotationCompare &compare);
    // Event by event; a different event count (or no expected voice) is a
    // structure mismatch.
    static bool compareVoiceHighlights(TNotationVoice &answer, const TNotationVoice *expected,
                                       TNotationHighlightCompare &compare);
    // Same event count and beam styles on every side and level; each
    // differing event is a wrong event of the record.
    static bool compareBeams(const TNotationVoice &answer, const TNotationVoice &expected,
                             TNotationCompare &compare);
    static bool compareEvents(TNotationEvent &answer, const TNotationEvent &expected,
                              TNotationCompare &compare);
    // The events' highlights, or their notes' with compareNotes; the event's
    // own count only with countEvents.
    static bool compareEventHighlights(TNotationEvent &answer, const TNotationEvent &expected,
                                       TNotationHighlightCompare &compare, bool countEvents);
};

#endif // NOTATION_MODEL_NOTATIONASSESSMENT_H
