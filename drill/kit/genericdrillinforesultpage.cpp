/*
 * Turns a finished library question into a result form with one page on it. The entry method picks
 * a builder by question type; each builder fills the page's correct section and, where the answer
 * was wrong and is shown apart, the incorrect one. Meanwhile heights are summed and the largest
 * width is kept on the page, and the form is sized from those totals at the end, so whatever adds
 * to the page has to run before that. What a click or the play button sounds is set up by the same
 * builders, from the prompt, a notation or a tapping file.
 */
#include "drill/kit/genericdrillinforesultpage.h"

#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "core/messageroutines.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "data/content/questionchoice.h"
#include "data/topics/drill.h"
#include "drill/kit/drilltapping.h"
#include "drill/kit/genericdrillinfo.h"
#include "drill/kit/genericdrillresult.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/generictopicresultgroup.h"
#include "student/resultform.h"

#include <QLabel>

namespace {

// What a click on a result notation may play: the whole score or a part;
// choices also a bar or a measure; notation answers also one event.
constexpr int resultPlayScoreOrPart = 3;
// Each play mode contains the bits of the one before: 15 is 3 plus 4 and 8, and 47 is 15 plus 32.
constexpr int resultPlayChoice = 15;
constexpr int resultPlayAnswer = 47;

// The correct-answer button plays the whole notation; a click on it still
// plays what the answer's play mode allows.
void resultBindCorrectAnswer(TResultForm *form, TNotation *notation)
{
    // Binding a notation to the button overwrites its play mode, so the mode is saved first and
    // put back afterwards.
    const int playMode = notation->playMode;
    form->setCorrectAnswerNotation(notation, -1);
    notation->playMode = playMode;
}

// A missing item, or an item without a choice, counts as not correct, so callers can pass the
// selection unchecked.
bool resultIsCorrectChoice(const TGenericChoiceItem *item)
{
    return item && item->choice && item->choice->IS_CORRECT_ANSWER;
}

} // namespace

// Only a reference is kept, so the info has to outlive this object.
TGenericDrillInfoResultPage::TGenericDrillInfoResultPage(TGenericDrillInfo &info) : m_info(info)
{
}

TResultForm *TGenericDrillInfoResultPage::create(QWidget *parent) const
{
    // Nothing was asked: there is no result to show.
    if (!m_info.question)
        return nullptr;
    TResultForm *form = TResultForm::instance(m_info.drill, parent);
    auto *page = new TGenericDrillResult(form);
    // Without a drill the answer counts as wrong, which also gives the page its 50 of extra width.
    const bool right = m_info.drill && m_info.drill->answerCorrect;
    page->extraWidth = right ? 0 : TGenericDrillResult::wrongAnswerExtraWidth;
    page->message()->hide();
    // The result's notations show where the music they play has got to.
    TAudioSystem::instance()->midiPlay.followPosition = true;

    // The answer's type decides which section stays visible. A builder that has no separate wrong
    // answer to show hides the incorrect section, and the heading step below depends on that.
    switch (m_info.question->QUESTION_TYPE) {
    case TContentQuestion::MultipleChoice:
        showChoiceResult(page, form);
        break;
    case TContentQuestion::TextEntry:
        // Text answers use the correct section alone, whether the answer was right or wrong. The
        // text goes in before the group is asked for its height.
        page->correct()->setText(m_info.textAnswer);
        page->heightRequest += page->correct()->stretchTotal();
        page->hideIncorrect();
        break;
    case TContentQuestion::EnterNotation:
    case TContentQuestion::NotateOnNotation:
        showNotationResult(page, form);
        break;
    case TContentQuestion::Highlight:
        showHighlightResult(page, form);
        break;
    case TContentQuestion::ChordSymbols:
        showChordSymbolResult(page, form);
        break;
    case TContentQuestion::Tapping:
        showTappingResult(page, form);
        break;
    default:
        break;
    }

    // This has to follow the builders, which decide whether the incorrect section stays, and
    // precede the sizing, because applying the stretches adds 160 for the headings to the height
    // request.
    if (page->incorrectShown())
        page->applyStretches();
    else
        page->hideCorrectHeading();
    activateLayoutsRecursively(page);
    form->addPage(page, QString());
    // Never narrower than the form's own row of buttons, as they now show.
    activateLayoutsRecursively(form);
    // The width request stays 0 when no notation was shown, and then the form's own hint decides.
    // With a request of 730 and a hint of 800 the dialog becomes 800 wide.
    const int width = qMax(page->widthRequest, form->sizeHint().width());
    form->setPreferredDialogSize(
        QSize(width, TResultForm::frameExtraHeight() + page->heightRequest));
    return form;
}

// The first correct group takes the student's choice if it was right, else the first correct item.
// Say A and C are correct: picking C shows C, then A in an added group; picking B shows the first
// correct item, then the other, with B in the incorrect section.
void TGenericDrillInfoResultPage::showChoiceResult(TGenericDrillResult *page, TResultForm *form) const
{
    TGenericChoiceItem *shown = resultIsCorrectChoice(m_info.selectedItem) ? m_info.selectedItem
                                                                     : m_info.firstCorrectItem;
    if (shown) {
        showChoiceInGroup(page, page->correct(), shown);
        page->heightRequest += page->correct()->stretchTotal();
    }
    // The const method does not make the referenced info const, so qAsConst is what keeps the loop
    // from detaching a shared Qt container.
    for (TGenericChoiceItem *item : qAsConst(m_info.displayedItems)) {
        if (item == shown || !resultIsCorrectChoice(item))
            continue;
        TGenericTopicResultGroup *group = page->addCorrectGroup();
        showChoiceInGroup(page, group, item);
        page->heightRequest += group->stretchTotal();
    }
    // An unanswered question has no wrong choice to show, so it is treated here like a right
    // answer.
    if (!m_info.selectedItem || resultIsCorrectChoice(m_info.selectedItem)) {
        page->hideIncorrect();
    } else {
        showChoiceInGroup(page, page->incorrect(), m_info.selectedItem);
        page->heightRequest += page->incorrect()->stretchTotal();
    }
    playPromptOnResult(form);
}

// Fills one group in the order image, notation, play extract, label. The item must carry a choice,
// whose fields are read directly. Only the width is requested here; callers add the group's height
// once it is filled.
void TGenericDrillInfoResultPage::showChoiceInGroup(TGenericDrillResult *page,
                                          TGenericTopicResultGroup *group,
                                          TGenericChoiceItem *item) const
{
    TQuestionChoice *choice = item->choice;
    QByteArray image;
    // Image choices reuse the bytes already held by the item. For other kinds a result image is
    // extracted now, and if that fails the error is shown and the group gets no notation, play
    // extract or label.
    if (m_info.question->CHOICE_EXTRACT_TYPE == TMediaUsage::Image) {
        image = item->imageBytes;
    } else if (m_info.question->isChoiceExtractActive(choice, TMediaUsage::ResultImage)) {
        TTaskResult result;
        image = choice->extractData(TMediaUsage::ResultImage, result);
        if (!result.isOk()) {
            IMessageRoutines::showError(page, tr("Could not load image"),
                                        tr("The image could not be loaded."), result, false);
            return;
        }
    }
    if (!image.isEmpty())
        group->setImage(image, m_info.question->MIN_IMAGE_HEIGHT);

    TNotation *notation = group->notation();
    notation->jazzSymbolMap = m_info.chordSymbolTexts;
    bool notationShown = false;
    // Notation choices copy the score the item already holds, if there is one. Otherwise an active
    // result notation is loaded, and an error text leaves the notation out while the play extract
    // and label still follow.
    if (m_info.question->CHOICE_EXTRACT_TYPE == TMediaUsage::Notation) {
        if (item->score) {
            notation->assign(*item->score, false, false, true);
            notationShown = true;
        }
    } else if (m_info.question->isChoiceExtractActive(choice, TMediaUsage::ResultNotationShown)) {
        QString error;
        loadChoiceNotation(error, &m_info, notation, TMediaUsage::ResultNotationShown, choice);
        notationShown = error.isEmpty();
    }
    if (notationShown) {
        // Preparing lays the notation out again, so it comes before the width is measured. The
        // extra width is 50 after a wrong answer and 0 after a right one.
        TGenericDrillResult::prepareNotation(notation, resultPlayChoice,
                                             m_info.question->PLAY_PIANO_INSTEAD);
        page->fitWidthTo(notation, page->extraWidth);
        group->showNotation();
    }

    // Sound choices play their own extract again. For other kinds a result play type of 0 means
    // the group gets nothing to play.
    if (m_info.question->CHOICE_EXTRACT_TYPE == TMediaUsage::Audio
        || m_info.question->CHOICE_EXTRACT_TYPE == TMediaUsage::Midi)
        group->setExtract(item->extractToPlay);
    else if (choice->RESULT_PLAY_TYPE != 0)
        group->setExtract(choice->extract(choice->RESULT_PLAY_TYPE));

    if (m_info.question->RESULT_SHOW_LABELS)
        group->setText(item->displayText);
}

void TGenericDrillInfoResultPage::showNotationResult(TGenericDrillResult *page, TResultForm *form) const
{
    TNotation *correct = page->correct()->notation();
    showResultNotation(page, correct, m_info.assessmentNotation, resultPlayAnswer);
    page->correct()->showNotation();
    // An audio or MIDI prompt takes precedence; the correct notation is bound to the button only
    // when the question has neither.
    if (!playPromptOnResult(form))
        resultBindCorrectAnswer(form, correct);
    if (m_info.drill && m_info.drill->answerCorrect) {
        page->hideIncorrect();
        return;
    }
    TNotation *answer = page->incorrect()->notation();
    showResultNotation(page, answer, m_info.answerNotation, resultPlayAnswer);
    page->incorrect()->showNotation();
    form->setUserAnswerNotation(answer, -1);
    // Binding chose the whole score for a click; the answer plays finer.
    answer->playMode = resultPlayAnswer;
}

// Shows the student's own marked notation in the correct section, with the tally in the label, for
// right and wrong answers alike.
void TGenericDrillInfoResultPage::showHighlightResult(TGenericDrillResult *page, TResultForm *form) const
{
    TGenericTopicResultGroup *group = page->correct();
    page->hideIncorrect();
    TNotation *notation = group->notation();
    notation->assign(m_info.answerNotation, false, false, true);
    // Marks are copied bar by bar, up to the smaller part and measure counts, so no index runs
    // past either score. Unmarked bars are left as they are.
    if (m_info.question->ENTER_HIGHLIGHT_TYPE == 1) {
        // The bars the student marked, in the colours the marking gave them.
        const int parts = qMin(notation->partCount(), m_info.answerNotation.partCount());
        for (int p = 0; p < parts; ++p) {
            const TNotationPart *given = m_info.answerNotation.part(p);
            TNotationPart *shown = notation->part(p);
            const int measures = qMin(given->measureCount(), shown->measureCount());
            for (int m = 0; m < measures; ++m) {
                const TNotationMeasure *source = given->measureAt(m);
                if (source->highlighted)
                    shown->measureAt(m)->setHighlighted(true, false, source->backgroundColour,
                                                        nullptr);
            }
        }
    }
    notation->setTapCountLabel(group->tapCountLabel(), m_info.highlightTally);
    group->tapCountLabel()->show();
    // Passing the notation as its own score skips the second assign, so the bars highlighted above
    // are not replaced.
    showResultNotation(page, notation, *notation, resultPlayAnswer);
    group->showNotation();
    if (!playPromptOnResult(form))
        resultBindCorrectAnswer(form, notation);
}

void TGenericDrillInfoResultPage::showChordSymbolResult(TGenericDrillResult *page, TResultForm *form) const
{
    TGenericTopicResultGroup *group = page->correct();
    page->hideIncorrect();
    TNotation *notation = group->notation();
    showResultNotation(page, notation, m_info.resultNotation, resultPlayAnswer);
    group->showNotation();
    if (!playPromptOnResult(form))
        resultBindCorrectAnswer(form, notation);
}

// The tapping data must be present, as it is read without a check. The score is assigned before
// the taps are set on it, and the notation is then passed as its own score so that it is not
// assigned again.
void TGenericDrillInfoResultPage::showTappingResult(TGenericDrillResult *page, TResultForm *form) const
{
    TGenericTopicResultGroup *group = page->correct();
    page->hideIncorrect();
    TNotation *notation = group->notation();
    notation->assign(m_info.assessmentNotation, false, false, true);
    notation->setTapCountLabel(group->tapCountLabel(), m_info.tapping->tally);
    group->tapCountLabel()->show();
    // The analysed list holds the student's taps with their verdicts and
    // the notes that were missed, as the part draws them.
    notation->setPartTaps(m_info.tappedPart, m_info.tapping->analysedTaps);
    showResultNotation(page, notation, *notation, resultPlayScoreOrPart);
    group->showNotation();
    // The form is given the address of the info's own MIDI file. Neither the prompt nor the
    // correct-answer binding is used for tapping.
    form->setPlaySmfs(nullptr, &m_info.tappingMidiFile, nullptr, true);
}

// A false return leaves the form untouched, which lets callers bind a notation instead.
bool TGenericDrillInfoResultPage::playPromptOnResult(TResultForm *form) const
{
    if (m_info.question->PROMPT_PLAY_TYPE != TMediaUsage::PromptAudio
        && m_info.question->PROMPT_PLAY_TYPE != TMediaUsage::PromptMidi)
        return false;
    form->setPlayExtract(m_info.promptExtract);
    form->enableQuestionPlay();
    return true;
}

void TGenericDrillInfoResultPage::showResultNotation(TGenericDrillResult *page, TNotation *notation,
                                           const TNotationScore &score, int playMode) const
{
    // A notation is itself a score, so comparing addresses tells whether the caller has already
    // filled it.
    if (&score != notation)
        notation->assign(score, false, false, true);
    TGenericDrillResult::prepareNotation(notation, playMode, m_info.question->PLAY_PIANO_INSTEAD);
    // Heights add up while the width keeps the maximum. Notations 200 and 250 high and 500 and 640
    // wide request 450 by 720, the margin of 80 included; the headings later raise 450 to 610.
    page->heightRequest += notation->contentHeightHint(false);
    page->fitWidthTo(notation, 0);
}
