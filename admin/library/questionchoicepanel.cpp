#include "admin/library/questionchoicepanel.h"

#include "admin/library/librarynamedwidget.h"
#include "admin/library/questioneditortext.h"
#include "data/content/mediausage.h"
#include "widgets/buttongroup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TQuestionChoicePanel::TQuestionChoicePanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pageInputMulti"));
    choiceTypeGroup = newNamedWidget<QWidget>(this, "choiceTypeGroup");
    auto *choiceRow = new QHBoxLayout(choiceTypeGroup);
    choiceRow->setContentsMargins(0, 0, 0, 0);
    choiceTypeButtons = new TButtonGroup(this);
    choiceTypeRadio = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons, "choiceTypeRadio",
                                 TMediaUsage::AnyKind);
    choiceTypeImage = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons, "choiceTypeImage",
                                 TMediaUsage::Image);
    choiceTypeNotation = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons,
                                    "choiceTypeNotation", TMediaUsage::Notation);
    choiceTypeAudio = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons, "choiceTypeAudio",
                                 TMediaUsage::Audio);
    choiceTypeMidi = newGroupRadio(choiceTypeGroup, choiceRow, choiceTypeButtons, "choiceTypeMidi",
                                TMediaUsage::Midi);
    choiceRow->addStretch();
    choiceCounts = newNamedWidget<QLabel>(this, "choiceCounts");
    choiceCounts->setStyleSheet(QStringLiteral("font-style: italic"));
    choiceCounts->setWordWrap(true);
    btnChoices = newNamedWidget<QPushButton>(this, "btnChoices");
    auto *countsRow = new QHBoxLayout;
    countsRow->addWidget(choiceCounts, 1);
    countsRow->addWidget(btnChoices);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(choiceTypeGroup);
    layout->addLayout(countsRow);
    layout->addStretch();
}

void TQuestionChoicePanel::retranslate()
{
    choiceTypeRadio->setText(questionEditorText("Text"));
    choiceTypeImage->setText(questionEditorText("Image"));
    choiceTypeNotation->setText(questionEditorText("Notation"));
    choiceTypeAudio->setText(questionEditorText("Audio"));
    choiceTypeMidi->setText(questionEditorText("MIDI"));
}
