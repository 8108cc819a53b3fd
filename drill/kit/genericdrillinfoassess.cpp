// Marking a library question's answer and the correct answer's text.

#include "data/content/contentquestion.h"
#include "data/content/questionchoice.h"
#include "data/topics/drill.h"
#include "drill/kit/drilltapping.h"
#include "drill/kit/genericdrillinfo.h"
#include "drill/kit/genericdrillinfoassessment.h"

// Returns an empty string for a right answer and a text otherwise, so the text serves both as
// verdict and as error message. A teacher-marked question also returns a text although nothing was
// judged wrong; the drill's evaluateAnswerLater flag tells that case apart.
QString TGenericDrillInfo::isAnswerCorrect()
{
    // The marking methods called below dereference question without testing it, so this test has
    // to come before the dispatch.
    if (!question)
        return tr("No question has been generated to assess.");
    switch (question->QUESTION_TYPE) {
    case TContentQuestion::MultipleChoice:
        // selectedIndex starts at -1 and counts displayed items, not entries of the choice table:
        // with four items displayed, 0 to 3 pass and 4 is refused.
        if (selectedIndex < 0 || selectedIndex >= displayedItems.count())
            return tr("isAnswerCorrect: No answer selected, or invalid index.");
        selectedItem = displayedItems.at(selectedIndex);
        return selectedItem->choice && selectedItem->choice->IS_CORRECT_ANSWER
            ? QString()
            : TGenericDrillInfoAssessment::incorrectText();
    case TContentQuestion::TextEntry:
        return m_assessment->teacherAssessesLater();
    case TContentQuestion::EnterNotation:
    case TContentQuestion::NotateOnNotation:
        if (question->ASSESS_TYPE == TContentQuestion::TeacherAssessed)
            return m_assessment->teacherAssessesLater();
        return m_assessment->assessNotation();
    case TContentQuestion::Highlight:
        if (question->ENTER_HIGHLIGHT_TYPE == 0)
            return m_assessment->assessNoteHighlights();
        if (question->ENTER_HIGHLIGHT_TYPE == 1)
            return m_assessment->assessBarHighlights();
        return tr("Unhandled assessment for highlight type %1").arg(question->ENTER_HIGHLIGHT_TYPE);
    case TContentQuestion::ChordSymbols:
        return m_assessment->assessChordSymbols();
    case TContentQuestion::Tapping:
        return assessTapping();
    default:
        return tr("Unhandled assessment for question type %1").arg(question->QUESTION_TYPE);
    }
}

QString TGenericDrillInfo::answerText()
{
    if (!question || question->QUESTION_TYPE != TContentQuestion::MultipleChoice)
        return QString();
    if (!firstCorrectItem || firstCorrectItem->displayText.isEmpty())
        return tr("Invalid correctIndex, or no text?");
    return tr("First correct answer is %1.").arg(firstCorrectItem->displayText);
}

// The tapping object is made together with the engine, so it is used here without a null test.
QString TGenericDrillInfo::assessTapping()
{
    return tapping->assess(drill);
}
