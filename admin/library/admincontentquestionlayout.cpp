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
#include "core/formbasehelpers.h"
#include "core/formutilities.h"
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
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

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

    // The question's details in two columns: what it is on the left (its
    // levels under its texts), what it plays, shows and assesses on the
    // right. A screen too low for them scrolls them.
    columnsPanel = newNamedWidget<QWidget>(this, "columnsPanel");
    auto *columns = new QHBoxLayout(columnsPanel);
    columns->setContentsMargins(0, 0, 0, 0);
    ratingsGroup = newNamedWidget<QGroupBox>(columnsPanel, "ratingsGroup");
    ratings = newNamedWidget<TCheckBoxList>(ratingsGroup, "ratings");
    auto *ratingsLayout = new QVBoxLayout(ratingsGroup);
    ratingsLayout->addWidget(ratings);

    auto *leftColumn = new QVBoxLayout;
    generalGroup = new TQuestionGeneralPanel(columnsPanel);
    leftColumn->addWidget(generalGroup);
    leftColumn->addWidget(ratingsGroup);
    leftColumn->addWidget(buildAnswerGroup(columnsPanel), 1);
    auto *rightColumn = new QVBoxLayout;
    promptGroup = new TQuestionPromptPanel(columnsPanel);
    assessFeedbackGroup = new TQuestionAssessPanel(columnsPanel);
    rightColumn->addWidget(promptGroup);
    rightColumn->addWidget(assessFeedbackGroup, 1);
    columns->addLayout(leftColumn, 1);
    columns->addLayout(rightColumn, 1);

    columnsScroll = newNamedWidget<QScrollArea>(this, "columnsScroll");
    columnsScroll->setFrameShape(QFrame::NoFrame);
    columnsScroll->setWidgetResizable(true);
    columnsScroll->setWidget(columnsPanel);
    columnsScroll->viewport()->setAutoFillBackground(false);
    columnsPanel->setAutoFillBackground(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(caption.layout());
    layout->addWidget(labelLocked);
    layout->addWidget(columnsScroll, 1);
}

void TAdminContentQuestion::fitColumnsToScreen()
{
    // Without a least size of its own the scroll area asks for little; the
    // window then asks for the rest around it.
    columnsScroll->setMinimumSize(0, 0);
    // Every level shows without a scroll bar of its own.
    if (ratings->count() > 0)
        ratings->setMinimumHeight(ratings->sizeHintForRow(0) * ratings->count()
                                  + 2 * ratings->frameWidth());
    // The panels' sizes as the style sheet and the texts give them now.
    activateLayoutsRecursively(columnsPanel);
    const QRect area = windowScreenArea(this);
    const QMargins frame = windowFrameMargins(this);
    const QMargins margins = layout()->contentsMargins();
    const QSize room(area.width() - frame.left() - frame.right() - margins.left() - margins.right(),
                     area.height() - frame.top() - frame.bottom()
                         - (minimumSizeHint().height() - columnsScroll->minimumSizeHint().height()));
    QSize wanted = columnsPanel->sizeHint();
    // A column cut in height gets a scroll bar beside it.
    if (wanted.height() > room.height())
        wanted.rwidth() += columnsScroll->verticalScrollBar()->sizeHint().width();
    columnsScroll->setMinimumSize(wanted.boundedTo(room));
}

QWidget *TAdminContentQuestion::buildAnswerGroup(QWidget *parent)
{
    answerGroup = newNamedWidget<QGroupBox>(parent, "answerGroup");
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
    windowCaption->setText(TQuestionEditorText::tr("Question Setup"));
    btnRunDrill->setToolTip(TQuestionEditorText::tr("Run Drill"));
    btnHelp->setToolTip(TQuestionEditorText::tr("Help"));
    ratingsGroup->setTitle(TQuestionEditorText::tr("Level"));

    generalGroup->retranslate();
    answerGroup->setTitle(TQuestionEditorText::tr("Question"));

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
