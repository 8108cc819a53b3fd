/*
 * Builds the two groups that set what a drill plays and what it shows, each with a row of type
 * radios and an extract. showQuestion() checks the radios stored in the record, and
 * showForQuestionType() then limits the choices to what the question type permits, which can check
 * a different radio. storeQuestion() reads the result, so it has to come after both. The extracts
 * and the starting pitch button are left to the owner.
 */
#include "admin/library/questionpromptpanel.h"

#include "admin/library/contentextractedwidget.h"
#include "admin/library/librarynamedwidget.h"
#include "admin/library/questioneditortext.h"
#include "admin/storechangedvalue.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "widgets/buttongroup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TQuestionPromptPanel::TQuestionPromptPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("promptGroup"));
    drillPlayGroup = newNamedWidget<QGroupBox>(this, "drillPlayGroup");
    playTypeGroup = newNamedWidget<QWidget>(drillPlayGroup, "playTypeGroup");
    auto *playRow = new QHBoxLayout(playTypeGroup);
    playRow->setContentsMargins(0, 0, 0, 0);
    // The ids in both rows are TMediaUsage values, the same ones that PROMPT_PLAY_TYPE and
    // PROMPT_SHOW_TYPE hold.
    playTypeButtons = new TButtonGroup(this);
    playNone =
        newGroupRadio(playTypeGroup, playRow, playTypeButtons, "playNone", TMediaUsage::None);
    playNotation = newGroupRadio(playTypeGroup, playRow, playTypeButtons, "playNotation",
                                 TMediaUsage::PlaybackNotation);
    playAudio = newGroupRadio(playTypeGroup, playRow, playTypeButtons, "playAudio",
                              TMediaUsage::PromptAudio);
    playMidi =
        newGroupRadio(playTypeGroup, playRow, playTypeButtons, "playMidi", TMediaUsage::PromptMidi);
    playRow->addStretch();
    btnStartingPitch = newNamedWidget<QPushButton>(drillPlayGroup, "btnStartingPitch");
    extractDrillPlay = newNamedWidget<TContentExtractedWidget>(drillPlayGroup, "extractDrillPlay");
    // Set for the playback extract only; the display extract below keeps its default.
    extractDrillPlay->setShowPlayPianoInstead(true);
    auto *playLayout = new QVBoxLayout(drillPlayGroup);
    auto *playTop = new QHBoxLayout;
    playTop->addWidget(playTypeGroup, 1);
    playTop->addWidget(btnStartingPitch);
    playLayout->addLayout(playTop);
    playLayout->addWidget(extractDrillPlay);

    drillShowGroup = newNamedWidget<QGroupBox>(this, "drillShowGroup");
    showTypeGroup = newNamedWidget<QWidget>(drillShowGroup, "showTypeGroup");
    auto *showRow = new QHBoxLayout(showTypeGroup);
    showRow->setContentsMargins(0, 0, 0, 0);
    showTypeButtons = new TButtonGroup(this);
    showNone =
        newGroupRadio(showTypeGroup, showRow, showTypeButtons, "showNone", TMediaUsage::None);
    showNotation = newGroupRadio(showTypeGroup, showRow, showTypeButtons, "showNotation",
                                 TMediaUsage::DisplayNotation);
    showImage = newGroupRadio(showTypeGroup, showRow, showTypeButtons, "showImage",
                              TMediaUsage::PromptImage);
    showRow->addStretch();
    extractDrillShow = newNamedWidget<TContentExtractedWidget>(drillShowGroup, "extractDrillShow");
    auto *showLayout = new QVBoxLayout(drillShowGroup);
    showLayout->addWidget(showTypeGroup);
    showLayout->addWidget(extractDrillShow);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(drillPlayGroup);
    layout->addWidget(drillShowGroup);
}

// Leaves out the titles of the two group boxes, as they depend on the question type.
// showForQuestionType() sets them and has to run again after a language change.
void TQuestionPromptPanel::retranslate()
{
    // Qt shows the doubled ampersand as one; a single one would mark a keyboard shortcut.
    btnStartingPitch->setText(TQuestionEditorText::tr("Starting pitch && count-in"));
    playNone->setText(TQuestionEditorText::tr("None"));
    playNotation->setText(TQuestionEditorText::tr("Notation"));
    playAudio->setText(TQuestionEditorText::tr("Audio"));
    playMidi->setText(TQuestionEditorText::tr("MIDI"));
    showNone->setText(TQuestionEditorText::tr("None"));
    showNotation->setText(TQuestionEditorText::tr("Notation"));
    showImage->setText(TQuestionEditorText::tr("Image"));
}

// Locks only the type rows. The groups around them are switched by showForQuestionType(), and a
// radio can be used only when it, its row and its group are all enabled.
void TQuestionPromptPanel::showQuestion(const TContentQuestion &question, bool editable)
{
    playTypeGroup->setEnabled(editable);
    playTypeButtons->setCheckedId(question.PROMPT_PLAY_TYPE);
    showTypeGroup->setEnabled(editable);
    showTypeButtons->setCheckedId(question.PROMPT_SHOW_TYPE);
}

void TQuestionPromptPanel::storeQuestion(TContentQuestion &question) const
{
    // The display type is stored as checked, with no regard to whether its row is enabled.
    storeChangedValue(question.PROMPT_SHOW_TYPE, showTypeButtons->checkedId(), question.modified);
    // A play type the theory product hides with its whole group stays.
    const bool playShown = playTypeGroup->isEnabled() && !playTypeGroup->isHidden();
    // isEnabled() also takes in the parents, so a disabled drillPlayGroup stores 0. isHidden()
    // looks at the row alone, so hiding the whole group keeps the checked type. A locked question
    // has its row disabled and would get 0 too, so the caller must not store one.
    storeChangedValue(question.PROMPT_PLAY_TYPE, playShown ? playTypeButtons->checkedId() : 0,
                      question.modified);
}

// Works in two parts: other types lift the limits that tapping sets, while tapping applies those
// of its tap type and then the ones common to all three.
bool TQuestionPromptPanel::showForQuestionType(int questionType, int tapType)
{
    // Makes the choices available again but leaves the checked radios alone, so a choice forced by
    // an earlier tap type stays until it is changed.
    if (questionType != TContentQuestion::Tapping) {
        drillShowGroup->setTitle(tr("Display (optional)"));
        showNone->setEnabled(true);
        showImage->setEnabled(true);
        drillPlayGroup->setEnabled(true);
        // When the owner has hidden the None radio, playback cannot be left out, so the title
        // drops "(optional)".
        drillPlayGroup->setTitle(playNone->isHidden() ? tr("Playback") : tr("Playback (optional)"));
        playNone->setEnabled(true);
        playAudio->setEnabled(true);
        return false;
    }
    switch (tapType) {
    case TContentQuestion::TapAfterPlayback:
        drillShowGroup->setTitle(tr("Display (optional)"));
        showNone->setEnabled(true);
        showImage->setEnabled(true);
        drillPlayGroup->setEnabled(true);
        playNone->setEnabled(false);
        // Something has to be heard before the tapping starts. Notation is checked whatever was
        // chosen before, so a MIDI choice is replaced as well.
        playNotation->setChecked(true);
        break;
    case TContentQuestion::TapWithoutPlayback:
        drillShowGroup->setTitle(tr("Display"));
        showNone->setEnabled(false);
        showImage->setEnabled(false);
        showNotation->setChecked(true);
        // Disabling the group also makes storeQuestion() write 0 as the play type.
        drillPlayGroup->setEnabled(false);
        // Lifts the lock that the other two tap types put on this radio.
        playNone->setEnabled(true);
        playNone->setChecked(true);
        break;
    case TContentQuestion::TapDuringPlayback: {
        drillShowGroup->setTitle(tr("Display"));
        showNone->setEnabled(false);
        showImage->setEnabled(false);
        showNotation->setChecked(true);
        drillPlayGroup->setEnabled(true);
        // Only a None choice is replaced, because None is not available here: None becomes
        // Notation, while MIDI stays MIDI.
        const bool wasNone = playNone->isChecked();
        playNone->setEnabled(false);
        if (wasNone)
            playNotation->setChecked(true);
        break;
    }
    // An unknown tap type changes nothing and skips the common steps below.
    default:
        return false;
    }
    // Common to the three tap types: the title never says "(optional)" and audio cannot be picked.
    drillPlayGroup->setTitle(tr("Playback"));
    playAudio->setEnabled(false);
    return true;
}
