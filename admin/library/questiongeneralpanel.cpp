/*
 * Builds the group box for a question's general data and copies that data between its controls and
 * a TContentQuestion. The constructor creates and lays out the controls without captions;
 * retranslate() supplies those, so it has to run before the panel can be read. showQuestion() then
 * loads a record and storeQuestion() writes the edited values back, handing on the record's
 * modified flag. Selecting the application and the question type is left to the owner, which
 * reaches those controls through the public pointers.
 */
#include "admin/library/questiongeneralpanel.h"

#include "admin/library/librarynamedwidget.h"
#include "admin/storechangedvalue.h"
#include "admin/library/questioneditortext.h"
#include "data/content/contentquestion.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"
#include "widgets/lineedit.h"
#include "widgets/textedit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr int applicationVisibleItems = 8;
// Shared by the instructions and the tags so that both boxes keep the same height in pixels;
// longer text scrolls inside them.
constexpr int textBoxHeight = 60;

} // namespace

TQuestionGeneralPanel::TQuestionGeneralPanel(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("generalGroup"));
    labelName = newNamedWidget<QLabel>(this, "labelName");
    edtQuestionName = newNamedWidget<TLineEdit>(this, "edtQuestionName");
    labelInstructions = newNamedWidget<QLabel>(this, "labelInstructions");
    instructions = newNamedWidget<TTextEdit>(this, "instructions");
    // Tab moves on to the next field instead of typing a tab character into the text, which keeps
    // the form usable by keyboard. The tags box does the same.
    instructions->setTabChangesFocus(true);
    instructions->setFixedHeight(textBoxHeight);
    labelTags = newNamedWidget<QLabel>(this, "labelTags");
    tags = newNamedWidget<TTextEdit>(this, "tags");
    tags->setTabChangesFocus(true);
    tags->setFixedHeight(textBoxHeight);
    labelApplication = newNamedWidget<QLabel>(this, "labelApplication");
    comboApplication = newNamedWidget<TComboBox>(this, "comboApplication");
    comboApplication->setMaxVisibleItems(applicationVisibleItems);

    labelType = newNamedWidget<QLabel>(this, "labelType");
    questionTypeGroup = newNamedWidget<QWidget>(this, "questionTypeGroup");
    auto *typeRow = new QHBoxLayout(questionTypeGroup);
    typeRow->setContentsMargins(0, 0, 0, 0);
    // The ids given with the radios are TContentQuestion types, so the group's checked id can be
    // compared directly with a question type.
    questionTypeButtons = new TButtonGroup(this);
    questionTypeMultipleChoice =
        newGroupRadio(questionTypeGroup, typeRow, questionTypeButtons, "questionTypeMultipleChoice",
                      TContentQuestion::MultipleChoice);
    // Made without newGroupRadio, so unlike its neighbours it gets no type id here and is not
    // added to questionTypeButtons.
    questionTypeText = newNamedWidget<QRadioButton>(questionTypeGroup, "questionTypeText");
    typeRow->addWidget(questionTypeText);
    // An explicit hide lasts when the parent is shown later, and the row layout reserves no room
    // for a hidden widget.
    questionTypeText->hide();
    questionTypeTapping = newGroupRadio(questionTypeGroup, typeRow, questionTypeButtons,
                                        "questionTypeTapping", TContentQuestion::Tapping);
    questionTypeNotation = newGroupRadio(questionTypeGroup, typeRow, questionTypeButtons,
                                         "questionTypeNotation", TContentQuestion::EnterNotation);
    typeRow->addStretch();
    questionNumber = newNamedWidget<QLabel>(this, "questionNumber");
    // Lets the user select the number with the mouse and copy it.
    questionNumber->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *grid = new QGridLayout(this);
    grid->addWidget(labelName, 0, 0);
    grid->addWidget(edtQuestionName, 0, 1);
    // Keeps the caption level with the first text line instead of centred on the taller box.
    grid->addWidget(labelInstructions, 1, 0, Qt::AlignTop);
    grid->addWidget(instructions, 1, 1);
    grid->addWidget(labelTags, 2, 0, Qt::AlignTop);
    grid->addWidget(tags, 2, 1);
    grid->addWidget(labelApplication, 3, 0);
    grid->addWidget(comboApplication, 3, 1);
    grid->addWidget(labelType, 4, 0);
    // Has no parent yet; addLayout() below hands it to the grid. The stretch on the radios pushes
    // the number to the right edge.
    auto *typeLine = new QHBoxLayout;
    typeLine->addWidget(questionTypeGroup, 1);
    typeLine->addWidget(questionNumber);
    grid->addLayout(typeLine, 4, 1);
    grid->setColumnStretch(1, 1);
}

// Sets only fixed texts, so it can be repeated after a language change without touching what the
// user entered. The number's caption is composed in showQuestion() and keeps its old wording until
// that runs again.
void TQuestionGeneralPanel::retranslate()
{
    setTitle(TQuestionEditorText::tr("General"));
    labelName->setText(TQuestionEditorText::tr("Name:"));
    edtQuestionName->setPlaceholderText(
        TQuestionEditorText::tr("Enter the question name, this is not displayed in the drill"));
    labelInstructions->setText(TQuestionEditorText::tr("Instructions:"));
    instructions->setPlaceholderText(
        TQuestionEditorText::tr("Enter the question instructions, to be displayed in the drill"));
    labelTags->setText(TQuestionEditorText::tr("Tags:"));
    tags->setPlaceholderText(TQuestionEditorText::tr("Comma separated items used when searching"));
    labelApplication->setText(TQuestionEditorText::tr("Application:"));
    labelType->setText(TQuestionEditorText::tr("Type:"));
    questionTypeMultipleChoice->setText(TQuestionEditorText::tr("Multiple choice"));
    questionTypeText->setText(TQuestionEditorText::tr("Text entry"));
    questionTypeTapping->setText(TQuestionEditorText::tr("Tapping"));
    questionTypeNotation->setText(TQuestionEditorText::tr("Notation"));
}

// Enabling the panel comes first because Qt ignores setFocus() on a disabled widget. The
// application combo and the checked type radio are not changed here, so the owner has to set them
// for each question.
void TQuestionGeneralPanel::showQuestion(const TContentQuestion &question, bool editable)
{
    // Name, tags, application and levels are stored only for an editable
    // question, so they follow that too, not EDITABLE alone.
    setEnabled(editable);
    edtQuestionName->setText(question.questionName);
    if (editable) {
        edtQuestionName->selectAll();
        edtQuestionName->setFocus();
    }
    // Children of a disabled panel are disabled anyway. With a flag of their own, the instructions
    // and the type row stay locked even if the panel alone is enabled later.
    instructions->setEnabled(editable);
    instructions->setPlainText(question.instructions);
    tags->setPlainText(question.tags);
    questionTypeGroup->setEnabled(editable);
    questionNumber->setText(tr("ID: %1").arg(question.QUESTION_NUM));
}

// Does not check whether the question may be edited, so the caller has to decide that first. The
// question type is not written here.
void TQuestionGeneralPanel::storeQuestion(TContentQuestion &question) const
{
    // A reference, so each call below works on the record's own flag and not on a copy.
    bool &modified = question.modified;
    // Only the name loses its outer blanks: "  Scales 1 " is stored as "Scales 1", and a name of
    // blanks alone becomes empty. Instructions and tags are stored exactly as typed.
    storeChangedValue(question.questionName, edtQuestionName->text().trimmed(), modified);
    storeChangedValue(question.instructions, instructions->toPlainText(), modified);
    storeChangedValue(question.tags, tags->toPlainText(), modified);
    storeChangedValue(question.APP_NUM, comboApplication->currentValue(0), modified);
}
