// The widgets of the entries page's details panel: the entry type and title
// on top, then one parameter panel per kind of entry.
#include "admin/courses/courseentriespage.h"

#include "admin/courses/courseentrydrillparams.h"
#include "admin/courses/courseentrylessonparams.h"
#include "admin/courses/courseentrytestparams.h"
#include "admin/courses/courseentrytextparams.h"
#include "admin/courses/courseentrytypetitle.h"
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

// Has to run before orderTabs and retranslateDetails, which use the widgets made here without a
// null check. The parameter stack isn't part of the return value; it is reached through
// entryParamsStack. The Qt parents given here own the widgets and delete them.
QWidget *TCourseEntriesPage::buildDetailsPanel()
{
    entryTypeTitle = new TCourseEntryTypeTitle(entryDetailsOuterBox, entryHasResults);
    entryParamsStack = named(new QStackedWidget(entryDetailsOuterBox), "entryParamsStack");
    entryParamTest = new TCourseEntryTestParams(entryParamsStack);
    entryParamText = new TCourseEntryTextParams(entryParamsStack);
    entryParamLesson = new TCourseEntryLessonParams(entryParamsStack);
    entryParamDrill = new TCourseEntryDrillParams(entryParamsStack);
    // The list order sets the stack's indexes, 0 for the test page to 3 for the drill page.
    const QList<QWidget *> params{entryParamTest, entryParamText, entryParamLesson,
                                  entryParamDrill};
    // Being a child of the stack doesn't make a widget one of its pages; addWidget does.
    for (QWidget *page : params)
        entryParamsStack->addWidget(page);
    // Without this the stack would show the page added first, the one for tests.
    entryParamsStack->setCurrentWidget(entryParamDrill);
    return entryTypeTitle;
}

// Needs the widgets of the details and the buttons to be built and in the same window, as Qt links
// two widgets just within one window.
void TCourseEntriesPage::orderTabs()
{
    // Type and title come first, then the fields of the four parameter pages, then the buttons.
    // Fields on pages that aren't showing can stay in the chain, since Qt passes over hidden
    // widgets when Tab is pressed; one order thus serves every entry type.
    const QList<QWidget *> order = {entryTypeTitle->entryTypeDisplay,
                                    entryTypeTitle->entryTypeDrillLevel,
                                    entryTypeTitle->entryTypeDrillLibrary,
                                    entryTypeTitle->entryTypeLesson,
                                    entryTypeTitle->entryTypeTest,
                                    entryTypeTitle->entryTitle,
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
    // Each call places the second widget right after the first, so the pairs must run from front
    // to back: first and second, then second and third. Starting at 1 gives every widget a
    // predecessor.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

// The pages hidden in the stack are translated too, so a later change of entry type doesn't bring
// up texts in the former language. A new parameter page needs a line here as well as its place in
// the stack and in the tab order.
void TCourseEntriesPage::retranslateDetails()
{
    entryTypeTitle->retranslate();
    entryParamTest->retranslate();
    entryParamText->retranslate();
    entryParamLesson->retranslate();
    entryParamDrill->retranslate();
}
