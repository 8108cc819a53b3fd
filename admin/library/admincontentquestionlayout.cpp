// The controls of the library question editor: built once, named as the
// slots connected by name expect, and worded by retranslate.

#include "admin/library/admincontentquestion.h"

#include "admin/admincaptionrow.h"
#include "admin/library/contentextractedwidget.h"
#include "admin/library/librarynamedwidget.h"
#include "admin/library/librarytoolbutton.h"
#include "admin/library/questionassesspanel.h"
#include "admin/library/questionchoicepanel.h"
#include "admin/library/questiongeneralpanel.h"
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
    generalGroup = new TQuestionGeneralPanel(this);
    leftColumn->addWidget(generalGroup);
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

    generalGroup->retranslate();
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
