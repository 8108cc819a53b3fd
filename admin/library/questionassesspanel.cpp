/*
 * Builds the assessment side of the question editor and moves its settings between the widgets and
 * a TContentQuestion. The constructor creates and lays out the widgets without texts,
 * retranslate() supplies those that do not depend on the question, and showQuestion() and
 * storeQuestion() are each other's reverse. The sentence in assessLabel is set apart from these,
 * by showAssessText() for a question type or by showTappingText() for tapping.
 */
#include "admin/library/questionassesspanel.h"

#include "admin/library/contentextractedwidget.h"
#include "admin/library/librarynamedwidget.h"
#include "admin/library/questioneditortext.h"
#include "admin/storechangedvalue.h"
#include "data/content/contentquestion.h"
#include "widgets/buttongroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Holds the source text rather than a translation: QT_TRANSLATE_NOOP just marks it for the
// translators, and the lookup happens when showAssessText() shows it, in the language of that
// moment.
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

} // namespace

TQuestionAssessPanel::TQuestionAssessPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("assessFeedbackGroup"));
    assessGroup = newNamedWidget<QGroupBox>(this, "assessGroup");
    assessLabel = newNamedWidget<QLabel>(assessGroup, "assessLabel");
    assessLabel->setWordWrap(true);
    assessTypeGroup = newNamedWidget<QWidget>(assessGroup, "assessTypeGroup");
    auto *assessColumn = new QVBoxLayout(assessTypeGroup);
    assessColumn->setContentsMargins(0, 0, 0, 0);
    // The id given with each radio is the value kept in ASSESS_TYPE, which is why showQuestion()
    // and storeQuestion() can pass the column and the checked id across without a mapping.
    assessButtons = new TButtonGroup(this);
    assessTypeAuto = newGroupRadio(assessTypeGroup, assessColumn, assessButtons, "assessTypeAuto",
                                   TContentQuestion::ProgramAssessed);
    assessTypeTeacher = newGroupRadio(assessTypeGroup, assessColumn, assessButtons,
                                      "assessTypeTeacher", TContentQuestion::TeacherAssessed);
    assessTypeCompareNotation =
        newGroupRadio(assessTypeGroup, assessColumn, assessButtons, "assessTypeCompareNotation",
                      TContentQuestion::CompareWithNotation);
    notationAssessOptions = newNamedWidget<QWidget>(assessGroup, "notationAssessOptions");
    allowEnharmonicNotes = newNamedWidget<QCheckBox>(notationAssessOptions, "allowEnharmonicNotes");
    allowDifferentOctaves =
        newNamedWidget<QCheckBox>(notationAssessOptions, "allowDifferentOctaves");
    auto *optionsColumn = new QVBoxLayout(notationAssessOptions);
    optionsColumn->setContentsMargins(0, 0, 0, 0);
    optionsColumn->addWidget(allowEnharmonicNotes);
    optionsColumn->addWidget(allowDifferentOctaves);
    extractCorrectNotation =
        newNamedWidget<TContentExtractedWidget>(assessGroup, "extractCorrectNotation");
    // The order of these calls is the order on screen: the notation to compare with stands above
    // its two options, although it is created after them.
    auto *assessLayout = new QVBoxLayout(assessGroup);
    assessLayout->addWidget(assessLabel);
    assessLayout->addWidget(assessTypeGroup);
    assessLayout->addWidget(extractCorrectNotation);
    assessLayout->addWidget(notationAssessOptions);

    // Stays an empty box here; its content is put in from outside the panel.
    feedbackGroup = newNamedWidget<QGroupBox>(this, "feedbackGroup");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(assessGroup);
    layout->addWidget(feedbackGroup);
    // Takes up the spare height, so that both boxes stay at the top.
    layout->addStretch();
}

// The constructor sets no texts, so this has to run once before the panel is first shown and again
// after a change of language. It leaves assessLabel alone, whose sentence depends on the question.
void TQuestionAssessPanel::retranslate()
{
    assessGroup->setTitle(TQuestionEditorText::tr("Assessment"));
    assessTypeAuto->setText(TQuestionEditorText::tr("Assessed by the program"));
    assessTypeTeacher->setText(TQuestionEditorText::tr("The teacher assesses the answer later"));
    assessTypeCompareNotation->setText(TQuestionEditorText::tr("Compare the answer notation"));
    allowEnharmonicNotes->setText(TQuestionEditorText::tr("Allow enharmonic notes"));
    allowDifferentOctaves->setText(TQuestionEditorText::tr("Allow notes in different octaves"));
    feedbackGroup->setTitle(TQuestionEditorText::tr("Feedback"));
}

// A question that is not editable locks the three radios through their common parent; the enabled
// state of the two check boxes is left as it is.
void TQuestionAssessPanel::showQuestion(const TContentQuestion &question, bool editable)
{
    assessTypeGroup->setEnabled(editable);
    assessButtons->setCheckedId(question.ASSESS_TYPE);
    allowEnharmonicNotes->setChecked(question.ALLOW_ENHARMONIC_NOTES);
    allowDifferentOctaves->setChecked(question.ALLOW_DIFFERENT_OCTAVES);
}

void TQuestionAssessPanel::storeQuestion(TContentQuestion &question) const
{
    // One reference to the question's own flag goes into all three calls, so a change in any of
    // the values marks the same question.
    bool &modified = question.modified;
    storeChangedValue(question.ASSESS_TYPE, assessButtons->checkedId(), modified);
    storeChangedValue(question.ALLOW_ENHARMONIC_NOTES, allowEnharmonicNotes->isChecked(),
                      modified);
    storeChangedValue(question.ALLOW_DIFFERENT_OCTAVES, allowDifferentOctaves->isChecked(),
                      modified);
}

// A type that is not in the table, such as Tapping, clears the label, so the sentence of the
// question shown before cannot linger.
void TQuestionAssessPanel::showAssessText(int questionType)
{
    QString text;
    for (const NotationTypeTexts &entry : notationTypeTexts) {
        if (entry.type == questionType)
            text = TQuestionEditorText::tr(entry.assessText);
    }
    assessLabel->setText(text);
}

// Unlike the other texts, these two are looked up under the panel's own translation context,
// because tr() here is the one that Q_OBJECT gives the class.
void TQuestionAssessPanel::showTappingText(bool afterPlay)
{
    assessLabel->setText(afterPlay ? tr("Tapping is assessed against the Playback notation.")
                                   : tr("Tapping is assessed against the Display notation."));
}
