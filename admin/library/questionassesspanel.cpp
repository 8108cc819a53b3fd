#include "admin/library/questionassesspanel.h"

#include "admin/library/contentextractedwidget.h"
#include "admin/library/librarynamedwidget.h"
#include "admin/library/questioneditortext.h"
#include "data/content/contentquestion.h"
#include "widgets/buttongroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TQuestionAssessPanel::TQuestionAssessPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("assessFeedbackGroup"));
    assessGroup = newNamedWidget<QGroupBox>(this, "assessGroup");
    assessLabel = newNamedWidget<QLabel>(assessGroup, "assessLabel");
    assessLabel->setWordWrap(true);
    assessTypeGroup = newNamedWidget<QWidget>(assessGroup, "assessTypeGroup");
    auto *assessColumn = new QVBoxLayout(assessTypeGroup);
    assessColumn->setContentsMargins(0, 0, 0, 0);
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
    auto *assessLayout = new QVBoxLayout(assessGroup);
    assessLayout->addWidget(assessLabel);
    assessLayout->addWidget(assessTypeGroup);
    assessLayout->addWidget(extractCorrectNotation);
    assessLayout->addWidget(notationAssessOptions);

    feedbackGroup = newNamedWidget<QGroupBox>(this, "feedbackGroup");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(assessGroup);
    layout->addWidget(feedbackGroup);
    layout->addStretch();
}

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
