// The panels of the library question editor that change with the kind of
// question, and the rules that keep the question's media links in step:
// the playback and answer notations follow the question notation until the
// teacher picks their own, a tapping question's answer is the notation
// tapped, and the played extract gives the question its key and count-in.

#include "admin/library/admincontentquestion.h"

#include "admin/library/contentextractedwidget.h"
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
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {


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

struct NotationTypeTexts
{
    int type;
    const char *assessText;
};

const NotationTypeTexts notationTypeTexts[] = {
    {TContentQuestion::MultipleChoice,
     QT_TRANSLATE_NOOP("AdminContentQuestion",
                       "Multiple choice is assessed according to the student's selection.")},
    {TContentQuestion::EnterNotation,
     QT_TRANSLATE_NOOP("AdminContentQuestion",
                       "The notation entered is compared to the following extract.")},
    {TContentQuestion::NotateOnNotation,
     QT_TRANSLATE_NOOP("AdminContentQuestion",
                       "The updated notation is compared to the following extract.")},
    {TContentQuestion::Highlight,
     QT_TRANSLATE_NOOP("AdminContentQuestion",
                       "The highlights are compared to those in the question extract.")},
    {TContentQuestion::NoteNames, QT_TRANSLATE_NOOP("AdminContentQuestion",
                          "The note names entered are assessed by the program.")},
    {TContentQuestion::ChordSymbols,
     QT_TRANSLATE_NOOP("AdminContentQuestion",
                       "The chord symbols are compared to the symbols in the following "
                       "extract.")},
    {TContentQuestion::TextOnNotation,
     QT_TRANSLATE_NOOP("AdminContentQuestion",
                       "The text entered is compared to the text in the following extract.")},
};

QString assessTextOf(int type)
{
    for (const NotationTypeTexts &entry : notationTypeTexts) {
        if (entry.type == type)
            return QCoreApplication::translate("AdminContentQuestion", entry.assessText);
    }
    return QString();
}

} // namespace

void TAdminContentQuestion::questionType_clicked()
{
    if (!busy.isSet())
        storeDetails();
    const int type = questionTypeButtons->checkedId();
    notationModeGroup->setEnabled(type == TContentQuestion::EnterNotation && editable);
    switch (type) {
    case TContentQuestion::MultipleChoice:
        inputPages->setCurrentWidget(pageInputMulti);
        break;
    case TContentQuestion::Tapping:
        inputPages->setCurrentWidget(pageInputTapping);
        break;
    case TContentQuestion::EnterNotation:
        if (!m_question->isNotationType()) {
            m_question->QUESTION_TYPE = TContentQuestion::NotateOnNotation;
            m_question->modified = true;
            notationModeButtons->setCheckedId(TContentQuestion::NotateOnNotation);
            notationPages->setCurrentWidget(pageNotationUpdate);
        }
        inputPages->setCurrentWidget(pageInputNotation);
        updateNotationPanel();
        break;
    default:
        break;
    }
    applyApplication(m_question->APP_NUM);
    if (type == TContentQuestion::Tapping) {
        tapType_clicked();
        return;
    }
    drillPlayGroup->setEnabled(true);
    updatePromptGroups();
    updateAssessment();
}

void TAdminContentQuestion::applyApplication(int appNum)
{
    const int type = effectiveQuestionType();
    const bool theory = appNum == TApplicationIdentity::dravenixApplication;
    drillPlayGroup->setVisible(type == TContentQuestion::Tapping || !theory);
    bool noneShown = !theory;
    if (theory)
        noneShown = type == TContentQuestion::MultipleChoice && !choiceTypeRadio->isChecked()
            && !choiceTypeImage->isChecked();
    playNone->setVisible(noneShown);
    if (!drillPlayGroup->isHidden() && playNone->isHidden() && playNone->isChecked()) {
        playNotation->setChecked(true);
        playType_clicked();
    }
    tapTypeNoPlay->setVisible(theory);
    tapTypeDuringPlay->setVisible(theory);
    tapTypeAfterPlay->setVisible(!theory);
    choiceTypeAudio->setVisible(!theory);
    choiceTypeMidi->setVisible(!theory);
}

void TAdminContentQuestion::updatePromptGroups()
{
    const auto tappingEnd = [this] {
        playAudio->setEnabled(false);
        playType_clicked();
    };
    if (questionTypeButtons->checkedId() != TContentQuestion::Tapping) {
        drillShowGroup->setTitle(tr("Display (optional)"));
        showNone->setEnabled(true);
        showImage->setEnabled(true);
        drillPlayGroup->setEnabled(true);
        drillPlayGroup->setTitle(playNone->isHidden() ? tr("Playback") : tr("Playback (optional)"));
        playNone->setEnabled(true);
        playAudio->setEnabled(true);
        return;
    }
    switch (tapTypeButtons->checkedId()) {
    case TContentQuestion::TapAfterPlayback:
        drillShowGroup->setTitle(tr("Display (optional)"));
        showNone->setEnabled(true);
        showImage->setEnabled(true);
        drillPlayGroup->setEnabled(true);
        drillPlayGroup->setTitle(tr("Playback"));
        playNone->setEnabled(false);
        playNotation->setChecked(true);
        tappingEnd();
        break;
    case TContentQuestion::TapWithoutPlayback:
        drillShowGroup->setTitle(tr("Display"));
        showNone->setEnabled(false);
        showImage->setEnabled(false);
        showNotation->setChecked(true);
        if (!busy.isSet())
            storeDetails();
        bindPanel(extractDrillShow, showTypeButtons->checkedId());
        drillPlayGroup->setEnabled(false);
        drillPlayGroup->setTitle(tr("Playback"));
        playNone->setEnabled(true);
        playNone->setChecked(true);
        tappingEnd();
        break;
    case TContentQuestion::TapDuringPlayback: {
        drillShowGroup->setTitle(tr("Display"));
        showNone->setEnabled(false);
        showImage->setEnabled(false);
        showNotation->setChecked(true);
        drillPlayGroup->setEnabled(true);
        drillPlayGroup->setTitle(tr("Playback"));
        const bool wasNone = playNone->isChecked();
        playNone->setEnabled(false);
        if (wasNone)
            playNotation->setChecked(true);
        tappingEnd();
        break;
    }
    default:
        break;
    }
}

void TAdminContentQuestion::updateAssessment()
{
    assessTypeGroup->hide();
    if (questionTypeButtons->checkedId() == TContentQuestion::MultipleChoice) {
        assessButtons->setCheckedId(TContentQuestion::ProgramAssessed);
        assessLabel->setText(assessTextOf(TContentQuestion::MultipleChoice));
    }
    if (!busy.isSet())
        assessType_clicked();
}

void TAdminContentQuestion::assessType_clicked()
{
    const bool compares = assessButtons->checkedId() == TContentQuestion::CompareWithNotation;
    extractCorrectNotation->setVisible(compares);
    notationAssessOptions->setVisible(compares);
    bindPanel(extractCorrectNotation, compares ? TMediaUsage::CompareNotation : TMediaUsage::None);
}

void TAdminContentQuestion::bindPanel(TContentExtractedWidget *panel, int usage)
{
    panel->setQuestionExtract(session(), m_question, qMax(usage, int(TMediaUsage::None)), 0);
}

void TAdminContentQuestion::playType_clicked()
{
    if (!busy.isSet())
        storeDetails();
    bindPanel(extractDrillPlay, playTypeButtons->checkedId());
    btnStartingPitch->setEnabled(playTypeButtons->checkedId() != TMediaUsage::None
                                 && m_question->QUESTION_TYPE != TContentQuestion::Tapping);
}

void TAdminContentQuestion::showType_clicked()
{
    if (!busy.isSet())
        storeDetails();
    bindPanel(extractDrillShow, showTypeButtons->checkedId());
}

void TAdminContentQuestion::updateNotationPanel()
{
    if (questionTypeButtons->checkedId() != TContentQuestion::EnterNotation)
        return;
    const int type = m_question->QUESTION_TYPE;
    extractCorrectNotation->setVisible(type != TContentQuestion::NoteNames);
    extractCorrectNotation->setSelectEnabled(true);
    bindPanel(extractEnterNotation, type == TContentQuestion::EnterNotation
                                        ? TMediaUsage::EntryDetails
                                        : TMediaUsage::QuestionNotation);
    const int assessment = type == TContentQuestion::Highlight || type == TContentQuestion::NoteNames
        ? TContentQuestion::ProgramAssessed
        : TContentQuestion::CompareWithNotation;
    assessButtons->setCheckedId(assessment);
    if (m_question->ASSESS_TYPE != assessment) {
        m_question->ASSESS_TYPE = assessment;
        m_question->modified = true;
    }
    if (!busy.isSet())
        assessType_clicked();

    assessLabel->setText(assessTextOf(type));
    switch (type) {
    case TContentQuestion::EnterNotation:
    case TContentQuestion::NotateOnNotation:
        notationPages->setCurrentWidget(type == TContentQuestion::EnterNotation
                                            ? pageNotationEnter
                                            : pageNotationUpdate);
        displayFirstNote->hide();
        showPlayAnswer->show();
        allowEnharmonicNotes->show();
        break;
    case TContentQuestion::Highlight:
    case TContentQuestion::NoteNames:
    case TContentQuestion::TextOnNotation:
        notationPages->setCurrentWidget(type == TContentQuestion::Highlight ? pageNotationHighlight
                                        : type == TContentQuestion::NoteNames
                                            ? pageNotationEnterNotenames
                                            : pageNotationText);
        displayFirstNote->hide();
        showPlayAnswer->hide();
        allowEnharmonicNotes->hide();
        break;
    case TContentQuestion::ChordSymbols:
        notationPages->setCurrentWidget(pageNotationChordSymbols);
        displayFirstNote->show();
        displayFirstNote->setText(tr("Display first chord symbol"));
        showPlayAnswer->hide();
        allowEnharmonicNotes->hide();
        break;
    default:
        break;
    }
}

void TAdminContentQuestion::notationMode_clicked()
{
    if (busy.isSet() || questionTypeButtons->checkedId() != TContentQuestion::EnterNotation)
        return;
    storeDetails();
    for (const int usage : {TMediaUsage::QuestionNotation, TMediaUsage::CompareNotation}) {
        TQuestionExtract *link = m_question->questionExtract(usage, 0);
        if (link && !link->OPTIONS.isEmpty()) {
            link->OPTIONS.clear();
            link->modified = true;
        }
    }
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
        const QString options = TNotationSelections::withoutHighlights(link->OPTIONS);
        if (options != link->OPTIONS) {
            link->OPTIONS = options;
            link->modified = true;
        }
    }
}

void TAdminContentQuestion::checkPlaybackFollows()
{
    const int type = effectiveQuestionType();
    if (comboApplication->currentValue(0) == TApplicationIdentity::dravenixApplication || !isFollowingType(type)) {
        playbackFollowsQuestion = false;
        return;
    }
    TQuestionExtract *question = m_question->questionExtract(TMediaUsage::QuestionNotation, 0);
    if (!question) {
        playbackFollowsQuestion = true;
        return;
    }
    TQuestionExtract *playback = m_question->questionExtract(TMediaUsage::PlaybackNotation, 0);
    playbackFollowsQuestion = playback
        && playTypeButtons->checkedId() == TMediaUsage::PlaybackNotation && !playback->deleted
        && !question->deleted && playback->EXTRACT_NUM == question->EXTRACT_NUM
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
    if (!question || !answer) {
        answerFollowsQuestion = true;
        return;
    }
    answerFollowsQuestion = !question->deleted && !answer->deleted
        && question->EXTRACT_NUM == answer->EXTRACT_NUM
        && answer->OPTIONS == TNotationSelections::answerOptions(question->OPTIONS);
}

void TAdminContentQuestion::adoptExtractMusic()
{
    const int usage = playTypeButtons->checkedId();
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
    const auto adopt = [q](int &field, int value) {
        if (field != value) {
            field = value;
            q->modified = true;
        }
    };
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
    if (questionTypeButtons->checkedId() != TContentQuestion::Tapping)
        return;
    int tapType = tapTypeButtons->checkedId();
    if (tapType == TContentQuestion::TapAfterPlayback && tapTypeAfterPlay->isHidden()) {
        tapTypeNoPlay->setChecked(true);
        tapType = TContentQuestion::TapWithoutPlayback;
    } else if ((tapType == TContentQuestion::TapWithoutPlayback
                || tapType == TContentQuestion::TapDuringPlayback)
               && tapTypeNoPlay->isHidden()) {
        tapTypeAfterPlay->setChecked(true);
        tapType = TContentQuestion::TapAfterPlayback;
    }
    tapCountinBars->setEnabled(tapType != TContentQuestion::TapWithoutPlayback);
    updatePromptGroups();
    assessButtons->setCheckedId(TContentQuestion::CompareWithNotation);

    const bool afterPlay = tapTypeAfterPlay->isChecked();
    const int tappedUsage = afterPlay ? TMediaUsage::PlaybackNotation
                                      : TMediaUsage::DisplayNotation;
    assessLabel->setText(afterPlay ? tr("Tapping is assessed against the Playback notation.")
                                   : tr("Tapping is assessed against the Display notation."));
    playTypeGroup->setEnabled(editable
                              && (afterPlay || tapType == TContentQuestion::TapDuringPlayback));

    TQuestionExtract *tapped = m_question->questionExtract(tappedUsage, 0);
    TQuestionExtract *answer = m_question->questionExtract(TMediaUsage::CompareNotation, 0);
    if (tapped && answer) {
        const QString options = TNotationSelections::merged(tapped->OPTIONS, answer->OPTIONS);
        if (answer->EXTRACT_NUM != tapped->EXTRACT_NUM || answer->OPTIONS != options) {
            answer->EXTRACT_NUM = tapped->EXTRACT_NUM;
            answer->OPTIONS = options;
            answer->modified = true;
        }
    }
    allowEnharmonicNotes->hide();
    // A tapping question's answer is the notation tapped, never picked.
    extractCorrectNotation->setSelectEnabled(false);
    updateAssessment();
}

void TAdminContentQuestion::syncTappingExtracts()
{
    if (effectiveQuestionType() != TContentQuestion::Tapping)
        return;
    const int tapType = tapTypeButtons->checkedId();
    TQuestionExtract *answer = m_question->questionExtract(TMediaUsage::CompareNotation, 0);
    TQuestionExtract *playback = m_question->questionExtract(TMediaUsage::PlaybackNotation, 0);
    if (!answer && playback && tapType == TContentQuestion::TapDuringPlayback) {
        const QString options = TNotationSelections::merged(playback->OPTIONS, QString());
        m_question->setExtract(TMediaUsage::DisplayNotation, playback->EXTRACT_NUM, 0, options);
        m_question->setExtract(TMediaUsage::CompareNotation, playback->EXTRACT_NUM, 0, options);
        bindPanel(extractDrillShow, TMediaUsage::DisplayNotation);
        bindPanel(extractCorrectNotation, TMediaUsage::CompareNotation);
        return;
    }
    TQuestionExtract *source = tapType == TContentQuestion::TapAfterPlayback
        ? playback
        : m_question->questionExtract(TMediaUsage::DisplayNotation, 0);
    if (!source || (answer && answer->EXTRACT_NUM == source->EXTRACT_NUM))
        return;
    m_question->setExtract(TMediaUsage::CompareNotation, source->EXTRACT_NUM, 0,
                           TNotationSelections::merged(source->OPTIONS,
                                                       answer ? answer->OPTIONS : QString()));
    bindPanel(extractCorrectNotation, TMediaUsage::CompareNotation);
}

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
        playTypeButtons->setCheckedId(TMediaUsage::PlaybackNotation);
        bindPanel(extractDrillPlay, TMediaUsage::PlaybackNotation);
        btnStartingPitch->setEnabled(m_question->QUESTION_TYPE != TContentQuestion::Tapping);
    } else {
        checkPlaybackFollows();
    }
    if (answerFollowsQuestion) {
        m_question->setExtract(TMediaUsage::CompareNotation, question->EXTRACT_NUM, 0,
                               TNotationSelections::answerOptions(question->OPTIONS));
        bindPanel(extractCorrectNotation, TMediaUsage::CompareNotation);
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
    checkAnswerFollows();
}

void TAdminContentQuestion::on_extractDrillPlay_extractSelected()
{
    if (!busy.isSet())
        storeDetails();
    checkPlaybackFollows();
    adoptExtractMusic();
    syncTappingExtracts();
}

void TAdminContentQuestion::on_extractDrillShow_extractSelected()
{
    if (!busy.isSet())
        storeDetails();
    syncTappingExtracts();
}

void TAdminContentQuestion::choiceType_clicked()
{
    const int columns = choiceTypeButtons->checkedId() == TMediaUsage::Notation ? 1 : 2;
    if (m_question->CHOICE_COLUMNS != columns) {
        m_question->CHOICE_COLUMNS = columns;
        m_question->modified = true;
    }
    if (busy.isSet())
        return;
    if (!m_question->choices.isEmpty()) {
        if (!question(tr("Change choice type"),
                      tr("Please note that by changing your multiple choice question type, all "
                         "answer options you have created for the current selection will be "
                         "lost.  Continue?"),
                      QMessageBox::No)) {
            const TBusyGuard guard(&busy);
            choiceTypeButtons->setCheckedId(m_question->CHOICE_EXTRACT_TYPE);
            return;
        }
        for (TQuestionChoice *choice : m_question->choices)
            choice->deleted = true;
    }
    saveQuestion();
    applyApplication(m_question->APP_NUM);
    updateChoiceCounts();
}

void TAdminContentQuestion::updateChoiceCounts()
{
    int count = 0;
    int correct = 0;
    for (const TQuestionChoice *choice : m_question->choices) {
        if (choice->deleted)
            continue;
        ++count;
        if (choice->IS_CORRECT_ANSWER)
            ++correct;
    }
    QString text;
    if (count == 0)
        text = tr("No choices.");
    else if (count == 1)
        text = correct == 0 ? tr("1 choice, no correct entry.") : tr("1 choice, one correct entry.");
    else if (correct == 0)
        text = tr("%1 choices, no correct entry.").arg(count);
    else if (correct == 1)
        text = tr("%1 choices, with one correct entry.").arg(count);
    else
        text = tr("%1 choices, with %2 correct entries.").arg(count).arg(correct);
    if (count > 1 && m_question->CHOICE_POSITION_RANDOM)
        text += QStringLiteral("  ") + tr("Answers will be randomly positioned.");
    choiceCounts->setText(text);
}
