// The panels of the library question editor that change with the kind of
// question, and the rules that keep the question's media links in step:
// the playback and answer notations follow the question notation until the
// teacher picks their own, a tapping question's answer is the notation
// tapped, and the played extract gives the question its key and count-in.

#include "admin/library/admincontentquestion.h"

#include "admin/library/contentextractedwidget.h"
#include "admin/library/questionassesspanel.h"
#include "admin/library/questionchoicepanel.h"
#include "admin/library/questiongeneralpanel.h"
#include "admin/library/questionnotationpanel.h"
#include "admin/library/questionpromptpanel.h"
#include "admin/library/questiontappingpanel.h"
#include "core/base/applicationidentity.h"
#include "data/content/contentextract.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "notation/model/notationselections.h"
#include "theory/notename.h"
#include "theory/tonality.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {


// The question types whose playback and answer links are copied from the question notation.
// EnterNotation and NoteNames are not among them, so their links are left as picked.
bool isFollowingType(int type)
{
    return type == TContentQuestion::NotateOnNotation || type == TContentQuestion::Highlight
        || type == TContentQuestion::ChordSymbols;
}

// The link when it exists and is not marked deleted.
TQuestionExtract *liveExtract(const TContentQuestion *question, int usage)
{
    TQuestionExtract *link = question->questionExtract(usage, 0);
    return link && !link->deleted ? link : nullptr;
}

} // namespace

// The type buttons are coarser than QUESTION_TYPE: their EnterNotation button stands for every
// notation kind, and the exact kind is in the question. Outside busy phases the panels are stored
// before the page for the new type is brought up.
void TAdminContentQuestion::questionType_clicked()
{
    if (!busy.isSet())
        storeDetails();
    const int type = generalGroup->questionTypeButtons->checkedId();
    pageInputNotation->notationModeGroup->setEnabled(type == TContentQuestion::EnterNotation
                                                     && editable);
    switch (type) {
    case TContentQuestion::MultipleChoice:
        inputPages->setCurrentWidget(pageInputMulti);
        break;
    case TContentQuestion::Tapping:
        inputPages->setCurrentWidget(pageInputTapping);
        break;
    case TContentQuestion::EnterNotation:
        // A question that was not a notation question starts as NotateOnNotation, with the mode
        // buttons and page set to match. One that already has a notation kind keeps it.
        if (!m_question->isNotationType()) {
            m_question->QUESTION_TYPE = TContentQuestion::NotateOnNotation;
            m_question->modified = true;
            pageInputNotation->notationModeButtons->setCheckedId(
                TContentQuestion::NotateOnNotation);
            pageInputNotation->notationPages->setCurrentWidget(
                pageInputNotation->pageNotationUpdate);
        }
        inputPages->setCurrentWidget(pageInputNotation);
        // Reads QUESTION_TYPE, so it has to come after the kind is settled above.
        updateNotationPanel();
        break;
    default:
        break;
    }
    // What the prompt and choice panels show depends on type and application together, so the
    // application rules are applied again after a type change.
    applyApplication(m_question->APP_NUM);
    // tapType_clicked() runs updatePromptGroups() and updateAssessment() itself, hence the early
    // return.
    if (type == TContentQuestion::Tapping) {
        tapType_clicked();
        return;
    }
    promptGroup->drillPlayGroup->setEnabled(true);
    updatePromptGroups();
    updateAssessment();
}

// Shows or hides prompt options for the application. With the theory application the play group
// appears for tapping questions alone, and its None option for multiple choice whose answers are
// neither text nor images. Other applications show both throughout.
void TAdminContentQuestion::applyApplication(int appNum)
{
    const int type = effectiveQuestionType();
    const bool theory = appNum == TApplicationIdentity::dravenixApplication;
    promptGroup->drillPlayGroup->setVisible(type == TContentQuestion::Tapping || !theory);
    bool noneShown = !theory;
    if (theory)
        noneShown = type == TContentQuestion::MultipleChoice
            && !pageInputMulti->choiceTypeRadio->isChecked()
            && !pageInputMulti->choiceTypeImage->isChecked();
    promptGroup->playNone->setVisible(noneShown);
    // A hidden None must not stay chosen. Example: a tapping question in the theory application
    // shows the play group but not None, so a checked None moves to notation. isHidden() is used
    // because isVisible() is also false while a parent is not on screen.
    if (!promptGroup->drillPlayGroup->isHidden() && promptGroup->playNone->isHidden()
        && promptGroup->playNone->isChecked()) {
        promptGroup->playNotation->setChecked(true);
        // Called by hand, since setChecked() does not emit clicked().
        playType_clicked();
    }
    pageInputTapping->showApplication(theory);
    pageInputMulti->showApplication(theory);
}

void TAdminContentQuestion::updatePromptGroups()
{
    const int tapType = pageInputTapping->tapTypeButtons->checkedId();
    if (!promptGroup->showForQuestionType(generalGroup->questionTypeButtons->checkedId(), tapType))
        return;
    // Tapping without playback depends on the displayed notation, so that panel is bound anew
    // here. The play panel follows below in either case.
    if (tapType == TContentQuestion::TapWithoutPlayback) {
        if (!busy.isSet())
            storeDetails();
        bindPanel(promptGroup->extractDrillShow, promptGroup->showTypeButtons->checkedId());
    }
    playType_clicked();
}

// Hides the choice of assessment, because the question type decides it: multiple choice is set
// here, notation in updateNotationPanel() and tapping in tapType_clicked().
void TAdminContentQuestion::updateAssessment()
{
    assessFeedbackGroup->assessTypeGroup->hide();
    if (generalGroup->questionTypeButtons->checkedId() == TContentQuestion::MultipleChoice) {
        assessFeedbackGroup->assessButtons->setCheckedId(TContentQuestion::ProgramAssessed);
        assessFeedbackGroup->showAssessText(TContentQuestion::MultipleChoice);
    }
    if (!busy.isSet())
        assessType_clicked();
}

// The correct-notation panel is of use when answers are compared with notation. In other cases it
// is hidden and bound to usage None, so it no longer shows the answer link.
void TAdminContentQuestion::assessType_clicked()
{
    const bool compares =
        assessFeedbackGroup->assessButtons->checkedId() == TContentQuestion::CompareWithNotation;
    assessFeedbackGroup->extractCorrectNotation->setVisible(compares);
    assessFeedbackGroup->notationAssessOptions->setVisible(compares);
    bindPanel(assessFeedbackGroup->extractCorrectNotation,
              compares ? TMediaUsage::CompareNotation : TMediaUsage::None);
}

// Points a panel at the question's link for one usage. Callers pass checkedId() straight in, which
// is -1 for a Qt button group with nothing checked; qMax raises any value below None to None.
void TAdminContentQuestion::bindPanel(TContentExtractedWidget *panel, int usage)
{
    panel->setQuestionExtract(session(), m_question, qMax(usage, int(TMediaUsage::None)), 0);
}

void TAdminContentQuestion::playType_clicked()
{
    if (!busy.isSet())
        storeDetails();
    bindPanel(promptGroup->extractDrillPlay, promptGroup->playTypeButtons->checkedId());
    // A starting pitch needs something to be played, and tapping questions do not offer one.
    promptGroup->btnStartingPitch->setEnabled(
        promptGroup->playTypeButtons->checkedId() != TMediaUsage::None
        && m_question->QUESTION_TYPE != TContentQuestion::Tapping);
}

void TAdminContentQuestion::showType_clicked()
{
    if (!busy.isSet())
        storeDetails();
    bindPanel(promptGroup->extractDrillShow, promptGroup->showTypeButtons->checkedId());
}

// Brings the notation page and the assessment in line with QUESTION_TYPE. Callers must have
// settled that field first, as the mode buttons are not read here.
void TAdminContentQuestion::updateNotationPanel()
{
    if (generalGroup->questionTypeButtons->checkedId() != TContentQuestion::EnterNotation)
        return;
    const int type = m_question->QUESTION_TYPE;
    assessFeedbackGroup->extractCorrectNotation->setVisible(type != TContentQuestion::NoteNames);
    // Undoes the lock that tapType_clicked() puts on this panel, which matters when a tapping
    // question becomes a notation question.
    assessFeedbackGroup->extractCorrectNotation->setSelectEnabled(true);
    // EnterNotation has no notation to work on, so its panel edits the entry details; the other
    // kinds show the question notation.
    bindPanel(pageInputNotation->extractEnterNotation,
              type == TContentQuestion::EnterNotation ? TMediaUsage::EntryDetails
                                                      : TMediaUsage::QuestionNotation);
    // Highlight and NoteNames are assessed by the program, while NotateOnNotation, ChordSymbols
    // and EnterNotation are compared with the answer notation.
    const int assessment = type == TContentQuestion::Highlight || type == TContentQuestion::NoteNames
        ? TContentQuestion::ProgramAssessed
        : TContentQuestion::CompareWithNotation;
    assessFeedbackGroup->assessButtons->setCheckedId(assessment);
    // Written just when it differs, so that opening a question does not mark it as modified.
    if (m_question->ASSESS_TYPE != assessment) {
        m_question->ASSESS_TYPE = assessment;
        m_question->modified = true;
    }
    if (!busy.isSet())
        assessType_clicked();

    assessFeedbackGroup->showAssessText(type);
    // showNotationType() both adjusts the notation page and reports whether enharmonic notes can
    // be offered.
    assessFeedbackGroup->allowEnharmonicNotes->setVisible(
        pageInputNotation->showNotationType(type));
}

void TAdminContentQuestion::notationMode_clicked()
{
    if (busy.isSet()
        || generalGroup->questionTypeButtons->checkedId() != TContentQuestion::EnterNotation)
        return;
    // Must precede updateNotationPanel(), which takes the kind from the question and not from the
    // buttons.
    storeDetails();
    // The options of both links were made for the previous mode, so they are emptied while the
    // extracts stay linked. Links that are already empty are not marked as modified.
    for (const int usage : {TMediaUsage::QuestionNotation, TMediaUsage::CompareNotation}) {
        TQuestionExtract *link = m_question->questionExtract(usage, 0);
        if (link && !link->OPTIONS.isEmpty()) {
            link->OPTIONS.clear();
            link->modified = true;
        }
    }
    // Both option strings have just changed, so whether the answer still matches the question is
    // worked out again.
    checkAnswerFollows();
    updateNotationPanel();
}

void TAdminContentQuestion::enterChordType_clicked()
{
    if (busy.isSet())
        return;
    storeDetails();
    if (effectiveQuestionType() != TContentQuestion::ChordSymbols)
        return;
    if (TQuestionExtract *link = liveExtract(m_question, TMediaUsage::QuestionNotation)) {
        // Derives the chord symbol options from those already on the link; the link is marked
        // modified only if the string really changes.
        const QString options = TNotationSelections::withChordSymbolSwitches(link->OPTIONS);
        if (options != link->OPTIONS) {
            link->OPTIONS = options;
            link->modified = true;
        }
    }
}

void TAdminContentQuestion::enterHighlightType_clicked()
{
    if (busy.isSet())
        return;
    storeDetails();
    if (effectiveQuestionType() != TContentQuestion::Highlight)
        return;
    if (TQuestionExtract *link = liveExtract(m_question, TMediaUsage::QuestionNotation)) {
        // Highlights made for the former highlight type are removed from the question notation,
        // leaving the extract itself linked.
        const QString options = TNotationSelections::withoutHighlights(link->OPTIONS);
        if (options != link->OPTIONS) {
            link->OPTIONS = options;
            link->modified = true;
        }
    }
}

// Following is not stored but recognised: playback follows while its link is just what copying
// from the question would give. Example: question and playback both use extract 40 with matching
// options, so it follows; once the teacher picks 41 for playback it does not, and later question
// changes leave 41 alone.
void TAdminContentQuestion::checkPlaybackFollows()
{
    const int type = effectiveQuestionType();
    if (generalGroup->comboApplication->currentValue(0) == TApplicationIdentity::dravenixApplication
        || !isFollowingType(type)) {
        playbackFollowsQuestion = false;
        return;
    }
    TQuestionExtract *question = m_question->questionExtract(TMediaUsage::QuestionNotation, 0);
    // Nothing is picked yet, so the first question notation chosen will also become the playback.
    if (!question) {
        playbackFollowsQuestion = true;
        return;
    }
    TQuestionExtract *playback = m_question->questionExtract(TMediaUsage::PlaybackNotation, 0);
    playbackFollowsQuestion = playback
        && promptGroup->playTypeButtons->checkedId() == TMediaUsage::PlaybackNotation
        && !playback->deleted && !question->deleted
        && playback->EXTRACT_NUM == question->EXTRACT_NUM
        && (type == TContentQuestion::ChordSymbols
            || playback->OPTIONS == TNotationSelections::playbackOptions(question->OPTIONS));
}

void TAdminContentQuestion::checkAnswerFollows()
{
    if (!isFollowingType(effectiveQuestionType())) {
        answerFollowsQuestion = false;
        return;
    }
    TQuestionExtract *question = m_question->questionExtract(TMediaUsage::QuestionNotation, 0);
    TQuestionExtract *answer = m_question->questionExtract(TMediaUsage::CompareNotation, 0);
    // A missing answer counts as following, so the next pick of a question notation creates it.
    // Playback differs here: with a question link present, a missing playback counts as the
    // teacher's choice.
    if (!question || !answer) {
        answerFollowsQuestion = true;
        return;
    }
    answerFollowsQuestion = !question->deleted && !answer->deleted
        && question->EXTRACT_NUM == answer->EXTRACT_NUM
        && answer->OPTIONS == TNotationSelections::answerOptions(question->OPTIONS);
}

// Fills the question's key and count-in from the extract being played. It leaves the question
// alone if a starting pitch type is set, or if the prompt is not audio, notation or MIDI.
void TAdminContentQuestion::adoptExtractMusic()
{
    const int usage = promptGroup->playTypeButtons->checkedId();
    if (m_question->STARTING_TYPE != TContentQuestion::NoStartingPitch
        || (usage != TMediaUsage::PromptAudio && usage != TMediaUsage::PlaybackNotation
            && usage != TMediaUsage::PromptMidi))
        return;
    TQuestionExtract *link = m_question->questionExtract(usage, 0);
    TContentExtract *extract = link ? contentFiles().findExtract(link->EXTRACT_NUM)
                                    : nullptr;
    if (!extract)
        return;
    TContentQuestion *q = m_question;
    // Marks the question as modified on a real change only. Example: tempo 60 with an extract at
    // 90 becomes 90 and is marked; a tempo already at 90 is left as it is.
    const auto adopt = [q](int &field, int value) {
        if (field != value) {
            field = value;
            q->modified = true;
        }
    };
    // Just major and harmonic minor are taken over; with another tonality the question keeps its
    // own. The tonic is handled separately and skipped when the extract has none.
    if (extract->START_TONALITY == TTonalityClass::tonMajor
        || extract->START_TONALITY == TTonalityClass::tonHarmonicMinor)
        adopt(q->STARTING_TONALITY, extract->START_TONALITY);
    if (extract->START_TONIC_NOTE != TNoteNameClass::nnNone)
        adopt(q->STARTING_TONIC, extract->START_TONIC_NOTE);
    adopt(q->COUNTIN_TIME_SIG, extract->timeSig);
    adopt(q->COUNTIN_TEMPO, extract->START_TEMPO);
    if (!busy.isSet())
        saveQuestion();
}

void TAdminContentQuestion::tapType_clicked()
{
    if (generalGroup->questionTypeButtons->checkedId() != TContentQuestion::Tapping)
        return;
    // Settled first, because updatePromptGroups() reads the tap type from the same buttons.
    const int tapType = pageInputTapping->settleTapType();
    updatePromptGroups();
    assessFeedbackGroup->assessButtons->setCheckedId(TContentQuestion::CompareWithNotation);

    // The notation the student taps is the played one when tapping follows playback, and the
    // displayed one otherwise.
    const bool afterPlay = pageInputTapping->tapTypeAfterPlay->isChecked();
    const int tappedUsage = afterPlay ? TMediaUsage::PlaybackNotation
                                      : TMediaUsage::DisplayNotation;
    assessFeedbackGroup->showTappingText(afterPlay);
    // Without playback there is nothing to choose here, so the play types are disabled, as they
    // are in a question that is not editable.
    promptGroup->playTypeGroup->setEnabled(
        editable && (afterPlay || tapType == TContentQuestion::TapDuringPlayback));

    TQuestionExtract *tapped = m_question->questionExtract(tappedUsage, 0);
    TQuestionExtract *answer = m_question->questionExtract(TMediaUsage::CompareNotation, 0);
    // An existing answer is moved to the tapped extract, with its options merged with the tapped
    // ones. A missing answer is not created here; syncTappingExtracts() does that.
    if (tapped && answer) {
        const QString options = TNotationSelections::merged(tapped->OPTIONS, answer->OPTIONS);
        if (answer->EXTRACT_NUM != tapped->EXTRACT_NUM || answer->OPTIONS != options) {
            answer->EXTRACT_NUM = tapped->EXTRACT_NUM;
            answer->OPTIONS = options;
            answer->modified = true;
        }
    }
    assessFeedbackGroup->allowEnharmonicNotes->hide();
    // A tapping question's answer is the notation tapped, never picked.
    assessFeedbackGroup->extractCorrectNotation->setSelectEnabled(false);
    // Comes last: it binds the correct-notation panel, which should show the answer link as
    // changed above.
    updateAssessment();
}

// Keeps the answer link of a tapping question on the notation being tapped, after the played or
// displayed extract was picked.
void TAdminContentQuestion::syncTappingExtracts()
{
    if (effectiveQuestionType() != TContentQuestion::Tapping)
        return;
    const int tapType = pageInputTapping->tapTypeButtons->checkedId();
    TQuestionExtract *answer = m_question->questionExtract(TMediaUsage::CompareNotation, 0);
    TQuestionExtract *playback = m_question->questionExtract(TMediaUsage::PlaybackNotation, 0);
    // With no answer yet, tapping along with playback uses the played notation for both display
    // and answer, so one pick sets up all three links.
    if (!answer && playback && tapType == TContentQuestion::TapDuringPlayback) {
        const QString options = TNotationSelections::merged(playback->OPTIONS, QString());
        m_question->setExtract(TMediaUsage::DisplayNotation, playback->EXTRACT_NUM, 0, options);
        m_question->setExtract(TMediaUsage::CompareNotation, playback->EXTRACT_NUM, 0, options);
        bindPanel(promptGroup->extractDrillShow, TMediaUsage::DisplayNotation);
        bindPanel(assessFeedbackGroup->extractCorrectNotation, TMediaUsage::CompareNotation);
        return;
    }
    TQuestionExtract *source = tapType == TContentQuestion::TapAfterPlayback
        ? playback
        : m_question->questionExtract(TMediaUsage::DisplayNotation, 0);
    // An answer already on the same extract keeps its options. Example: display 12 with answer 12
    // changes nothing, while answer 9 is replaced by 12 and its options are merged in.
    if (!source || (answer && answer->EXTRACT_NUM == source->EXTRACT_NUM))
        return;
    m_question->setExtract(TMediaUsage::CompareNotation, source->EXTRACT_NUM, 0,
                           TNotationSelections::merged(source->OPTIONS,
                                                       answer ? answer->OPTIONS : QString()));
    bindPanel(assessFeedbackGroup->extractCorrectNotation, TMediaUsage::CompareNotation);
}

// Carries a newly picked question notation over to playback and answer where these follow it. The
// flags must date from before the pick: checked now, the old links would no longer match the new
// extract, and following would stop.
void TAdminContentQuestion::on_extractEnterNotation_extractSelected()
{
    const int type = effectiveQuestionType();
    const TQuestionExtract *question = liveExtract(m_question, TMediaUsage::QuestionNotation);
    if (busy.isSet() || !isFollowingType(type) || !question)
        return;
    if (playbackFollowsQuestion) {
        m_question->setExtract(TMediaUsage::PlaybackNotation, question->EXTRACT_NUM, 0,
                               type == TContentQuestion::ChordSymbols
                                   ? QString()
                                   : TNotationSelections::playbackOptions(question->OPTIONS));
        // Setting the button from code does not emit clicked(), so the binding and the starting
        // pitch button are handled here.
        promptGroup->playTypeButtons->setCheckedId(TMediaUsage::PlaybackNotation);
        bindPanel(promptGroup->extractDrillPlay, TMediaUsage::PlaybackNotation);
        promptGroup->btnStartingPitch->setEnabled(m_question->QUESTION_TYPE
                                                  != TContentQuestion::Tapping);
    } else {
        // The new pick may happen to match the teacher's own playback. Example: playback is 41 and
        // the question now becomes 41 too; from then on playback follows again, and the block at
        // the end runs.
        checkPlaybackFollows();
    }
    if (answerFollowsQuestion) {
        m_question->setExtract(TMediaUsage::CompareNotation, question->EXTRACT_NUM, 0,
                               TNotationSelections::answerOptions(question->OPTIONS));
        bindPanel(assessFeedbackGroup->extractCorrectNotation, TMediaUsage::CompareNotation);
    } else {
        checkAnswerFollows();
    }
    // The question, with both links and the playback now checked, takes its
    // key and count-in from the played extract and is saved.
    if (playbackFollowsQuestion) {
        storeDetails();
        adoptExtractMusic();
    }
}

void TAdminContentQuestion::on_extractCorrectNotation_extractSelected()
{
    if (!busy.isSet())
        storeDetails();
    // Picking a different answer notation ends the following, and picking the question's own
    // extract with matching options resumes it.
    checkAnswerFollows();
}

void TAdminContentQuestion::on_extractDrillPlay_extractSelected()
{
    if (!busy.isSet())
        storeDetails();
    // The played extract matters in three ways: whether it still follows the question, the key and
    // count-in it brings, and for tapping questions the answer taken from it.
    checkPlaybackFollows();
    adoptExtractMusic();
    syncTappingExtracts();
}

void TAdminContentQuestion::on_extractDrillShow_extractSelected()
{
    if (!busy.isSet())
        storeDetails();
    // The displayed notation is the one tapped unless tapping comes after playback, so the answer
    // may have to change with it.
    syncTappingExtracts();
}

void TAdminContentQuestion::choiceType_clicked()
{
    // Notation choices take one column, the other kinds two.
    const int columns =
        pageInputMulti->choiceTypeButtons->checkedId() == TMediaUsage::Notation ? 1 : 2;
    if (m_question->CHOICE_COLUMNS != columns) {
        m_question->CHOICE_COLUMNS = columns;
        m_question->modified = true;
    }
    if (busy.isSet())
        return;
    if (!m_question->choices.isEmpty()) {
        // storeDetails() is not called before this question, so CHOICE_EXTRACT_TYPE still holds
        // the former type and the buttons can go back to it on No. The busy guard keeps that step
        // from being handled as a change by the teacher.
        if (!question(tr("Change choice type"),
                      tr("Please note that by changing your multiple choice question type, all "
                         "answer options you have created for the current selection will be "
                         "lost.  Continue?"),
                      QMessageBox::No)) {
            const TBusyGuard guard(&busy);
            pageInputMulti->choiceTypeButtons->setCheckedId(m_question->CHOICE_EXTRACT_TYPE);
            return;
        }
        // The choices are marked rather than removed, so that saveQuestion() still has them to
        // process.
        for (TQuestionChoice *choice : m_question->choices)
            choice->deleted = true;
    }
    saveQuestion();
    // Whether None is offered for playback depends on the choice type, so the application rules
    // are applied once more.
    applyApplication(m_question->APP_NUM);
    updateChoiceCounts();
}

void TAdminContentQuestion::updateChoiceCounts()
{
    pageInputMulti->showChoiceCounts(*m_question);
}
