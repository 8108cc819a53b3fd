#include "topics/melody/vscaresultscores.h"

#include "notation/view/notation.h"
#include "student/resultpagemobile.h"
#include "theory/cleftype.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"
#include "theory/notes/staffplacement.h"

namespace {

// The scale is shown in whole notes and played in quarter notes.
constexpr int scaleQuartersPerShownNote = Music::QuarterNote / Music::WholeNote;

QList<TMidiPlayNote> scaleWholeNotes(const QList<TMidiPlayNote> &notes)
{
    QList<TMidiPlayNote> shown = notes;
    setNoteDurations(shown, Music::WholeNote);
    return shown;
}

} // namespace

void showScaleScores(TResultPageMobile &page, const QList<TMidiPlayNote> &question,
                     const TKeySignature &questionKey, const QList<TMidiPlayNote> &answer,
                     const TKeySignature &answerKey)
{
    page.showTwoScorePage();
    // Both on the question's staff and moved alike, so an answer an octave
    // off still shows so.
    QList<TMidiPlayNote> shownQuestion = scaleWholeNotes(question);
    QList<TMidiPlayNote> shownAnswer = scaleWholeNotes(answer);
    const TStaffPlacement placement = TStaffPlacement::forNotes(shownQuestion);
    placement.apply(shownQuestion);
    placement.apply(shownAnswer);
    page.setTwoScoreNotes(true, shownQuestion, placement.clef, questionKey);
    page.setTwoScoreNotes(false, shownAnswer, placement.clef, answerKey);
    for (TNotation *score : {page.scoreTwoTop(), page.scoreTwoBottom()})
        score->playPositionScale = scaleQuartersPerShownNote;
    page.setQuestionNotation(page.scoreTwoTop(), -1);
}
