/*
 * Passes the notation work of a marked answer to the installed hooks and builds no notation
 * itself. Each method looks the hooks up anew, so a later installation takes effect on the next
 * call. Filling hands over the shared pointer, clearing the score it points to.
 */
#include "data/topics/drillfeedback.h"

#include "data/topics/drillfeedbacknotationhooks.h"

void TDrillFeedback::setNotationNotes(bool question, const QList<TMidiPlayNote> &notes, int clef,
                                      const TKeySignature &key)
{
    // The metre is fixed at 4/4 here; setNotationsNotes takes it from the caller.
    const TDrillFeedbackNotationHooks &hooks = TDrillFeedbackNotationHooks::installed();
    if (hooks.fill)
        hooks.fill(question ? questionNotation : answerNotation, notes, clef, key,
                   TTimeSigClass::ts44);
}

void TDrillFeedback::setNotationsNotes(const QList<TMidiPlayNote> &questionNotes,
                                       const QList<TMidiPlayNote> &answerNotes,
                                       const TKeySignature &key, int timeSig, int clef)
{
    const TDrillFeedbackNotationHooks &hooks = TDrillFeedbackNotationHooks::installed();
    if (!hooks.fill)
        return;
    hooks.fill(questionNotation, questionNotes, clef, key, timeSig);
    hooks.fill(answerNotation, answerNotes, clef, key, timeSig);
}

void TDrillFeedback::clearNotations()
{
    const TDrillFeedbackNotationHooks &hooks = TDrillFeedbackNotationHooks::installed();
    if (!hooks.clear)
        return;
    // The hook is given the dereferenced score, so a null notation must be skipped.
    if (questionNotation)
        hooks.clear(*questionNotation);
    if (answerNotation)
        hooks.clear(*answerNotation);
}
