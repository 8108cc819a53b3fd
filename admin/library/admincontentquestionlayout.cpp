// The controls of the library question editor: built once, named as the
// slots connected by name expect, and worded by retranslate.

#include "admin/library/admincontentquestion.h"

#include "admin/admincaptionrow.h"
#include "admin/library/contentextractedwidget.h"
#include "admin/library/librarynamedwidget.h"
#include "admin/library/librarytoolbutton.h"
#include "admin/library/questionassesspanel.h"
#include "admin/library/questionchoicepanel.h"
#include "admin/library/questioneditortext.h"
#include "admin/library/questionnotationpanel.h"
#include "admin/library/questionpromptpanel.h"
#include "admin/library/questiontappingpanel.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "editors/selectors/selectrhythmaccuracy.h"
#include "widgets/buttongroup.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"
#include "widgets/lineedit.h"
#include "widgets/stackedwidget.h"
#include "widgets/textedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int applicationVisibleItems = 8;
constexpr int textBoxHeight = 60;
constexpr int ratingsWidth = 180;

} // namespace

void TAdminContentQuestion::buildControls()
{
    const TAdminCaptionRow caption(this, "captionRow");
    windowCaption = caption.caption();
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    btnHelp = caption.helpButton();
    btnRunDrill = newLibraryToolButton(this, "btnRunDrill");
    caption.layout()->insertWidget(caption.layout()->indexOf(btnHelp), btnRunDrill);
    labelLocked = newNamedWidget<QLabel>(this, "labelLocked");
    labelLocked->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    labelLocked->setWordWrap(true);

    ratingsGroup = newNamedWidget<QGroupBox>(this, "ratingsGroup");
    ratings = newNamedWidget<TCheckBoxList>(ratingsGroup, "ratings");
    auto *ratingsLayout = new QVBoxLayout(ratingsGroup);
    ratingsLayout->addWidget(ratings);
    ratingsGroup->setFixedWidth(ratingsWidth);

    auto *leftColumn = new QVBoxLayout;
    leftColumn->addWidget(buildGeneralGroup());
    leftColumn->addWidget(buildAnswerGroup(), 1);
    auto *middleColumn = new QVBoxLayout;
    promptGroup = new TQuestionPromptPanel(this);
    assessFeedbackGroup = new TQuestionAssessPanel(this);
    middleColumn->addWidget(promptGroup);
    middleColumn->addWidget(assessFeedbackGroup, 1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(leftColumn, 1);
    columns->addLayout(middleColumn, 1);
    columns->addWidget(ratingsGroup);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(caption.layout());
    layout->addWidget(labelLocked);
    layout->addLayout(columns, 1);
}

QWidget *TAdminContentQuestion::buildGeneralGroup()
{
    generalGroup = newNamedWidget<QGroupBox>(this, "generalGroup");
    labelName = newNamedWidget<QLabel>(generalGroup, "labelName");
    edtQuestionName = newNamedWidget<TLineEdit>(generalGroup, "edtQuestionName");
    labelInstructions = newNamedWidget<QLabel>(generalGroup, "labelInstructions");
    instructions = newNamedWidget<TTextEdit>(generalGroup, "instructions");
    instructions->setTabChangesFocus(true);
    instructions->setFixedHeight(textBoxHeight);
    labelTags = newNamedWidget<QLabel>(generalGroup, "labelTags");
    tags = newNamedWidget<TTextEdit>(generalGroup, "tags");
    tags->setTabChangesFocus(true);
    tags->setFixedHeight(textBoxHeight);
    labelApplication = newNamedWidget<QLabel>(generalGroup, "labelApplication");
    comboApplication = newNamedWidget<TComboBox>(generalGroup, "comboApplication");
    comboApplication->setMaxVisibleItems(applicationVisibleItems);

    labelType = newNamedWidget<QLabel>(generalGroup, "labelType");
    questionTypeGroup = newNamedWidget<QWidget>(generalGroup, "questionTypeGroup");
    auto *typeRow = new QHBoxLayout(questionTypeGroup);
    typeRow->setContentsMargins(0, 0, 0, 0);
    questionTypeButtons = new TButtonGroup(this);
    questionTypeMultipleChoice = newGroupRadio(questionTypeGroup, typeRow, questionTypeButtons,
                                            "questionTypeMultipleChoice",
                                            TContentQuestion::MultipleChoice);
    questionTypeText = newNamedWidget<QRadioButton>(questionTypeGroup, "questionTypeText");
    typeRow->addWidget(questionTypeText);
    questionTypeText->hide();
    questionTypeTapping = newGroupRadio(questionTypeGroup, typeRow, questionTypeButtons,
                                     "questionTypeTapping", TContentQuestion::Tapping);
    questionTypeNotation = newGroupRadio(questionTypeGroup, typeRow, questionTypeButtons,
                                      "questionTypeNotation", TContentQuestion::EnterNotation);
    typeRow->addStretch();
    questionNumber = newNamedWidget<QLabel>(generalGroup, "questionNumber");
    questionNumber->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *grid = new QGridLayout(generalGroup);
    grid->addWidget(labelName, 0, 0);
    grid->addWidget(edtQuestionName, 0, 1);
    grid->addWidget(labelInstructions, 1, 0, Qt::AlignTop);
    grid->addWidget(instructions, 1, 1);
    grid->addWidget(labelTags, 2, 0, Qt::AlignTop);
    grid->addWidget(tags, 2, 1);
    grid->addWidget(labelApplication, 3, 0);
    grid->addWidget(comboApplication, 3, 1);
    grid->addWidget(labelType, 4, 0);
    auto *typeLine = new QHBoxLayout;
    typeLine->addWidget(questionTypeGroup, 1);
    typeLine->addWidget(questionNumber);
    grid->addLayout(typeLine, 4, 1);
    grid->setColumnStretch(1, 1);
    return generalGroup;
}

QWidget *TAdminContentQuestion::buildAnswerGroup()
{
    answerGroup = newNamedWidget<QGroupBox>(this, "answerGroup");
    // As wide as the page of the question's type, not as the widest page:
    // the editor fits a 1280-pixel screen.
    auto *pages = newNamedWidget<TStackedWidget>(answerGroup, "inputPages");
    pages->setAdjustSizeToCurrent(true);
    inputPages = pages;
    pageInputMulti = new TQuestionChoicePanel(this);
    pageInputTapping = new TQuestionTappingPanel(this);
    pageInputNotation = new TQuestionNotationPanel(this);
    inputPages->addWidget(pageInputMulti);
    inputPages->addWidget(pageInputTapping);
    inputPages->addWidget(pageInputNotation);
    auto *layout = new QVBoxLayout(answerGroup);
    layout->addWidget(inputPages);
    return answerGroup;
}

void TAdminContentQuestion::retranslate()
{
    windowCaption->setText(questionEditorText("Question Setup"));
    btnRunDrill->setToolTip(questionEditorText("Run Drill"));
    btnHelp->setToolTip(questionEditorText("Help"));
    ratingsGroup->setTitle(questionEditorText("Level"));
    generalGroup->setTitle(questionEditorText("General"));
    labelName->setText(questionEditorText("Name:"));
    edtQuestionName->setPlaceholderText(
        questionEditorText("Enter the question name, this is not displayed in the drill"));
    labelInstructions->setText(questionEditorText("Instructions:"));
    instructions->setPlaceholderText(
        questionEditorText("Enter the question instructions, to be displayed in the drill"));
    labelTags->setText(questionEditorText("Tags:"));
    tags->setPlaceholderText(questionEditorText("Comma separated items used when searching"));
    labelApplication->setText(questionEditorText("Application:"));
    labelType->setText(questionEditorText("Type:"));
    questionTypeMultipleChoice->setText(questionEditorText("Multiple choice"));
    questionTypeText->setText(questionEditorText("Text entry"));
    questionTypeTapping->setText(questionEditorText("Tapping"));
    questionTypeNotation->setText(questionEditorText("Notation"));

    answerGroup->setTitle(questionEditorText("Question"));

    pageInputMulti->retranslate();
    pageInputTapping->retranslate();
    pageInputNotation->retranslate();
    promptGroup->retranslate();
    assessFeedbackGroup->retranslate();

    // The texts that follow the question are worded from the record, which
    // first takes what the controls show.
    if (m_question) {
        storeDetails();
        loadQuestion();
    }
}
