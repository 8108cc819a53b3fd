#include "student/resultpagemobile.h"

#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"

#include <QChildEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The title's least width after a reset, so that "Correct!" and "Incorrect
// Answer" do not make the page jump.
constexpr int correctTextResetMinWidth = 400;

} // namespace

TResultPageMobile::TResultPageMobile(QWidget *parent)
    : QFrame(parent),
      m_correctText(new QLabel(this)),
      m_pages(new QStackedWidget(this)),
      m_continue(new QPushButton(this))
{
    installEventFilter(this);
    setObjectName(QStringLiteral("TResultPageMobile"));
    setProperty("mobile", false);
    m_correctText->setObjectName(QStringLiteral("correctText"));
    QFont bold = m_correctText->font();
    bold.setBold(true);
    m_correctText->setFont(bold);
    m_correctText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_continue->setObjectName(QStringLiteral("btnYesDesktop"));
    m_continue->setProperty("style", QStringLiteral("btnSubmit"));
    m_continue->setProperty("no-add-image", true);
    m_continue->setAutoDefault(true);
    m_continue->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_continue);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_correctText);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    connect(m_continue, &QPushButton::clicked, this, &TResultPageMobile::btnYes_clicked);
    retranslateUi();
    reset(nullptr);
}

bool TResultPageMobile::eventFilter(QObject *watched, QEvent *event)
{
    if (m_spaceBarInput
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true;
    return QFrame::eventFilter(watched, event);
}

bool TResultPageMobile::event(QEvent *event)
{
    // Widgets placed on the page are watched as well.
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    }
    return QFrame::event(event);
}

void TResultPageMobile::reset(TDrill *drill)
{
    m_drill = drill;
    m_playFeedbackSound = true;
    m_correctTextMinWidth = correctTextResetMinWidth;
    m_preferredDialogSize = QSize(-1, -1);
}

void TResultPageMobile::setContinueText(const QString &text)
{
    m_continue->setText(text);
}

void TResultPageMobile::present()
{
    if (!m_drill)
        return;
    const bool correct = m_drill->answerCorrect;
    const bool teacherEvaluates = m_drill->evaluateAnswerLater;
    const bool positive = correct || teacherEvaluates;
    const QVariant shown = property("correct");
    if (!shown.isValid() || shown.toBool() != positive) {
        setProperty("correct", positive);
        // The style sheet's colour follows the property.
        m_correctText->style()->unpolish(m_correctText);
        m_correctText->style()->polish(m_correctText);
    }
    if (m_playFeedbackSound && !teacherEvaluates) {
        const QByteArray sound = TProgramSettings::instance()->randomAnswerSound(correct);
        if (!sound.isEmpty())
            TAudioSystem::instance()->playSoundData(sound);
    }
    if (m_correctTextMinWidth > 0)
        m_correctText->setMinimumWidth(m_correctTextMinWidth);
    if (correct)
        m_correctText->setText(tr("Correct!"));
    else if (teacherEvaluates)
        m_correctText->setText(tr("Teacher will evaluate"));
    else
        m_correctText->setText(tr("Incorrect Answer"));
    m_continue->setFocus(Qt::OtherFocusReason);
    m_continue->setDefault(true);
    if (m_preferredDialogSize != QSize(0, 0))
        adjustSize();
    emit active();
}

void TResultPageMobile::retranslateUi()
{
    m_correctText->setText(tr("Incorrect Answer"));
    m_continue->setText(tr("&Continue"));
    m_continue->setShortcut(QKeySequence(tr("Y")));
}

void TResultPageMobile::btnYes_clicked()
{
    TAudioSystem::instance()->stopAll();
    emit finished(1);
}

// ---- Score pages ----

void TResultPageMobile::addScorePages()
{
    if (m_pageOneScore)
        return;
    m_pageOneScore = new QWidget(m_pages);
    m_pageOneScore->setObjectName(QStringLiteral("pageOneScore"));
    auto *oneLayout = new QVBoxLayout(m_pageOneScore);
    oneLayout->setSpacing(0);
    m_scoreOne = new TNotation(m_pageOneScore);
    m_scoreOne->setObjectName(QStringLiteral("scoreOne"));
    m_scoreOne->setFrameShape(QFrame::NoFrame);
    oneLayout->addWidget(m_scoreOne);
    m_pages->addWidget(m_pageOneScore);

    // The two scores scroll together, vertically only.
    m_pageTwoScore = new QWidget(m_pages);
    m_pageTwoScore->setObjectName(QStringLiteral("pageTwoScore"));
    auto *twoLayout = new QVBoxLayout(m_pageTwoScore);
    twoLayout->setSpacing(0);
    auto *scroll = new QScrollArea(m_pageTwoScore);
    scroll->setObjectName(QStringLiteral("scoreTwoScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto *frame = new QFrame(scroll);
    frame->setObjectName(QStringLiteral("pageTwoScoreFrame"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    auto *topCaption = new QLabel(tr("Correct Answer"), frame);
    topCaption->setObjectName(QStringLiteral("scoreTwoTopCaption"));
    topCaption->setWordWrap(true);
    m_scoreTwoTop = new TNotation(frame);
    m_scoreTwoTop->setObjectName(QStringLiteral("scoreTwoTop"));
    m_scoreTwoTop->setFrameShape(QFrame::NoFrame);
    auto *bottomCaption = new QLabel(tr("Your Answer"), frame);
    bottomCaption->setObjectName(QStringLiteral("scoreTwoBottomCaption"));
    bottomCaption->setWordWrap(true);
    m_scoreTwoBottom = new TNotation(frame);
    m_scoreTwoBottom->setObjectName(QStringLiteral("scoreTwoBottom"));
    m_scoreTwoBottom->setFrameShape(QFrame::NoFrame);
    for (QWidget *item : {static_cast<QWidget *>(topCaption), static_cast<QWidget *>(m_scoreTwoTop),
                          static_cast<QWidget *>(bottomCaption),
                          static_cast<QWidget *>(m_scoreTwoBottom)})
        frameLayout->addWidget(item);
    scroll->setWidget(frame);
    twoLayout->addWidget(scroll);
    m_pages->addWidget(m_pageTwoScore);
}

TNotation *TResultPageMobile::scoreOne()
{
    addScorePages();
    return m_scoreOne;
}

TNotation *TResultPageMobile::scoreTwoTop()
{
    addScorePages();
    return m_scoreTwoTop;
}

TNotation *TResultPageMobile::scoreTwoBottom()
{
    addScorePages();
    return m_scoreTwoBottom;
}

void TResultPageMobile::showOneScorePage(int timeSig, int unused, const QString &beatGrouping,
                                         const QString &beamGrouping)
{
    Q_UNUSED(unused)
    addScorePages();
    m_pages->setCurrentWidget(m_pageOneScore);
    TNotation *score = m_scoreOne;
    score->reset();
    score->justified = TNotationJustification::Single;
    score->systemsValign = TNotationVAlign::Middle;
    score->measureMinimumAbove = 0;
    score->measureMinimumBelow = 0;
    score->defaultTimeSignature = timeSig;
    score->defaultBeatGrouping = beatGrouping;
    score->defaultBeamGrouping = beamGrouping;
}

void TResultPageMobile::showTwoScorePage()
{
    addScorePages();
    m_pages->setCurrentWidget(m_pageTwoScore);
}

TDrill *TResultPageMobile::drill() const
{
    return m_drill;
}
