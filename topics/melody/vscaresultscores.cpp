#include "topics/melody/vscaresultscores.h"

#include "notation/view/notation.h"
#include "student/resultpagemobile.h"
#include "theory/cleftype.h"
#include "theory/musicconstants.h"
#include "theory/notes/notelist.h"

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
    page.setTwoScoreNotes(true, scaleWholeNotes(question), TClefTypeClass::ctNone, questionKey);
    page.setTwoScoreNotes(false, scaleWholeNotes(answer), TClefTypeClass::ctNone, answerKey);
    for (TNotation *score : {page.scoreTwoTop(), page.scoreTwoBottom()})
        score->playPositionScale = scaleQuartersPerShownNote;
    page.setQuestionNotation(page.scoreTwoTop(), -1);
}
