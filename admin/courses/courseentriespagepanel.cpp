// The widgets of the entries page's details panel: the entry type and title
// on top, then one parameter panel per kind of entry.
#include "admin/courses/courseentriespage.h"

#include "admin/courses/courseentrydrillparams.h"
#include "admin/courses/courseentrylessonparams.h"
#include "admin/courses/courseentrytestparams.h"
#include "admin/courses/courseentrytextparams.h"
#include "admin/courses/entryparamwidgets.h"
#include "data/courses/course.h"
#include "student/contentquestionswidget.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"
#include "widgets/textedit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

QWidget *TCourseEntriesPage::buildDetailsPanel()
{
    auto *top = named(new QWidget(entryDetailsOuterBox), "entryParamTopGroup");
    entryTypeTitleGroup = named(new QWidget(top), "entryTypeTitleGroup");
    entryTypeDisplay = named(new QRadioButton(entryTypeTitleGroup), "entryTypeDisplay");
    entryTypeDrillLevel = named(new QRadioButton(entryTypeTitleGroup), "entryTypeDrillLevel");
    entryTypeDrillLibrary =
        named(new QRadioButton(entryTypeTitleGroup), "entryTypeDrillLibrary");
    entryTypeLesson = named(new QRadioButton(entryTypeTitleGroup), "entryTypeLesson");
    entryTypeTest = named(new QRadioButton(entryTypeTitleGroup), "entryTypeTest");
    auto *typeRow = new QHBoxLayout(entryTypeTitleGroup);
    typeRow->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<QRadioButton *, int>> types = {{entryTypeDisplay, DisplayEntry},
                                                     {entryTypeDrillLevel, LevelDrillEntry},
                                                     {entryTypeDrillLibrary, LibraryDrillEntry},
                                                     {entryTypeLesson, LessonEntry},
                                                     {entryTypeTest, TestEntry}};
    for (const auto &type : types) {
        typeRow->addWidget(type.first);
        entryTypeGroup->addButton(type.first, type.second);
        const QColor colour = TCourseEntry::typeColour(type.second);
        if (colour.isValid())
            setEntryTextColours(type.first, colour, colour);
    }
    typeRow->addStretch();

    entryTitleLabel = named(new QLabel(top), "entryTitleLabel");
    entryTitle = named(new QLineEdit(top), "entryTitle");
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(entryTitleLabel);
    titleRow->addWidget(entryTitle, 1);
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(entryTypeTitleGroup);
    topLayout->addWidget(entryHorizontalLine(top, "entryTypeLine"));
    topLayout->addLayout(titleRow);
    topLayout->addWidget(entryHasResults);
    topLayout->addWidget(entryHorizontalLine(top, "entryLine"));

    entryParamsStack = named(new QStackedWidget(entryDetailsOuterBox), "entryParamsStack");
    entryParamTest = new TCourseEntryTestParams(entryParamsStack);
    entryParamText = new TCourseEntryTextParams(entryParamsStack);
    entryParamLesson = new TCourseEntryLessonParams(entryParamsStack);
    entryParamDrill = new TCourseEntryDrillParams(entryParamsStack);
    const QList<QWidget *> params{entryParamTest, entryParamText, entryParamLesson,
                                  entryParamDrill};
    for (QWidget *page : params)
        entryParamsStack->addWidget(page);
    entryParamsStack->setCurrentWidget(entryParamDrill);
    return top;
}

void TCourseEntriesPage::orderTabs()
{
    const QList<QWidget *> order = {entryTypeDisplay,
                                    entryTypeDrillLevel,
                                    entryTypeDrillLibrary,
                                    entryTypeLesson,
                                    entryTypeTest,
                                    entryTitle,
                                    entryParamTest->entryTestLookup,
                                    entryParamTest->entryTestPassRequired,
                                    entryParamTest->entryTestPassPercentage,
                                    entryParamTest->entryTestUseMaxAttempts,
                                    entryParamTest->entryTestMaxAttempts,
                                    entryParamText->entryDisplayText,
                                    entryParamLesson->lessonLookup,
                                    entryParamLesson->lessonDescription,
                                    entryParamDrill->questions,
                                    entryParamDrill->marksPerQuestion,
                                    entryParamDrill->timeLimitEntry,
                                    entryParamDrill->alertTypeEntry,
                                    entryParamDrill->warningTimeEntry,
                                    entryParamDrill->syllabusLookup,
                                    entryParamDrill->cbShowAllSyllabi,
                                    entryParamDrill->topicLookup,
                                    entryParamDrill->levelLookup,
                                    entryParamDrill->levelDescription,
                                    entryParamDrill->libraryQuestions,
                                    entryParamDrill->btnSelectQuestions,
                                    entryParamDrill->contentQuestionsRandom,
                                    entryParamDrill->useAssessmentPercentagesFalse,
                                    entryParamDrill->useAssessmentPercentagesTrue,
                                    entryParamDrill->setEntryDrillPercentageParams,
                                    entryParamDrill->plays,
                                    entryParamDrill->plays2,
                                    btnInsertEntry,
                                    btnDeleteEntry,
                                    btnUpEntry,
                                    btnDownEntry,
                                    btnCopyEntry,
                                    btnRunEntry};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void TCourseEntriesPage::retranslateDetails()
{
    entryTypeDisplay->setText(tr("Display Text"));
    entryTypeDrillLevel->setText(tr("Level Drill"));
    entryTypeDrillLibrary->setText(tr("Library Drill"));
    entryTypeLesson->setText(tr("Lesson"));
    entryTypeTest->setText(tr("Test"));
    entryTitleLabel->setText(tr("Title: "));
    entryParamTest->retranslate();
    entryParamText->retranslate();
    entryParamLesson->retranslate();
    entryParamDrill->retranslate();
}
