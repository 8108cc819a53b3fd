/*
 * Shows the kind of a multiple-choice question's choices and a sentence that counts them, and
 * writes the kind back. The radios carry TMediaUsage values as their ids, so the column
 * CHOICE_EXTRACT_TYPE goes in and out without conversion. showQuestion() sets the radios and the
 * button and ends in showChoiceCounts(), which can also be called alone once the choices have
 * changed.
 */
#include "admin/library/questionchoicepanel.h"

#include "admin/library/librarynamedwidget.h"
#include "admin/library/questioneditortext.h"
#include "admin/storechangedvalue.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "widgets/buttongroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TQuestionChoicePanel::TQuestionChoicePanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageInputMulti"));
    choiceTypeGroup = newNamedWidget<QWidget>(this, "choiceTypeGroup");
    auto *choiceRow = new QHBoxLayout(choiceTypeGroup);
    choiceRow->setContentsMargins(0, 0, 0, 0);
    choiceTypeButtons = new TButtonGroup(this);
    // AnyKind is the value behind the radio that retranslate() labels Text.
    choiceTypeRadio = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons,
                                    "choiceTypeRadio", TMediaUsage::AnyKind);
    choiceTypeImage = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons,
                                    "choiceTypeImage", TMediaUsage::Image);
    choiceTypeNotation = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons,
                                       "choiceTypeNotation", TMediaUsage::Notation);
    choiceTypeAudio = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons,
                                    "choiceTypeAudio", TMediaUsage::Audio);
    choiceTypeMidi = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons, "choiceTypeMidi",
                                   TMediaUsage::Midi);
    choiceRow->addStretch();
    choiceCounts = newNamedWidget<QLabel>(this, "choiceCounts");
    choiceCounts->setStyleSheet(QStringLiteral("font-style: italic"));
    choiceCounts->setWordWrap(true);
    btnChoices = newNamedWidget<QPushButton>(this, "btnChoices");
    auto *countsRow = new QHBoxLayout;
    // The stretch gives the sentence the width of the row and leaves the button its own size.
    countsRow->addWidget(choiceCounts, 1);
    countsRow->addWidget(btnChoices);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(choiceTypeGroup);
    layout->addLayout(countsRow);
    layout->addStretch();
}

// The button and the count sentence depend on the question, so after a change of language they
// keep their old texts until showQuestion() runs again.
void TQuestionChoicePanel::retranslate()
{
    choiceTypeRadio->setText(TQuestionEditorText::tr("Text"));
    choiceTypeImage->setText(TQuestionEditorText::tr("Image"));
    choiceTypeNotation->setText(TQuestionEditorText::tr("Notation"));
    choiceTypeAudio->setText(TQuestionEditorText::tr("Audio"));
    choiceTypeMidi->setText(TQuestionEditorText::tr("MIDI"));
}

// Three choices of which one is deleted and one of the others is correct give count 2 and correct
// 1: "2 choices, with one correct entry."
void TQuestionChoicePanel::showChoiceCounts(const TContentQuestion &question)
{
    int count = 0;
    int correct = 0;
    for (const TQuestionChoice *choice : question.choices) {
        // Deleted choices are still in the list and must not be counted.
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
        text =
            correct == 0 ? tr("1 choice, no correct entry.") : tr("1 choice, one correct entry.");
    else if (correct == 0)
        text = tr("%1 choices, no correct entry.").arg(count);
    else if (correct == 1)
        text = tr("%1 choices, with one correct entry.").arg(count);
    else
        text = tr("%1 choices, with %2 correct entries.").arg(count).arg(correct);
    // With fewer than two choices there is no order to mix, so the remark is left out.
    if (count > 1 && question.CHOICE_POSITION_RANDOM)
        text += QStringLiteral("  ") + tr("Answers will be randomly positioned.");
    choiceCounts->setText(text);
}

// The button is relabelled and not disabled, so the choices of a locked question can still be
// viewed.
void TQuestionChoicePanel::showQuestion(const TContentQuestion &question, bool editable)
{
    choiceTypeGroup->setEnabled(editable);
    choiceTypeButtons->setCheckedId(question.CHOICE_EXTRACT_TYPE);
    btnChoices->setText(editable ? tr("Edit Choices") : tr("View Choices"));
    showChoiceCounts(question);
}

void TQuestionChoicePanel::storeQuestion(TContentQuestion &question) const
{
    storeChangedValue(question.CHOICE_EXTRACT_TYPE, choiceTypeButtons->checkedId(),
                      question.modified);
}

// Hiding a radio does not uncheck it: a question that already has audio or MIDI choices keeps that
// kind when it is stored.
void TQuestionChoicePanel::showApplication(bool theory)
{
    choiceTypeAudio->setVisible(!theory);
    choiceTypeMidi->setVisible(!theory);
}
