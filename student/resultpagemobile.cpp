#include "student/resultpagemobile.h"

#include "notation/view/notation.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

TResultPageMobile::TResultPageMobile(QWidget *parent) : QFrame(parent)
{
    installEventFilter(this);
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

// ---- Score pages ----

QStackedWidget *TResultPageMobile::scorePages()
{
    if (m_scorePages)
        return m_scorePages;
    m_scorePages = new QStackedWidget(this);
    m_scorePages->setObjectName(QStringLiteral("scorePages"));
    if (!layout())
        new QVBoxLayout(this);
    layout()->addWidget(m_scorePages);

    m_pageOneScore = new QWidget(m_scorePages);
    m_pageOneScore->setObjectName(QStringLiteral("pageOneScore"));
    auto *oneLayout = new QVBoxLayout(m_pageOneScore);
    oneLayout->setSpacing(0);
    m_scoreOne = new TNotation(m_pageOneScore);
    m_scoreOne->setObjectName(QStringLiteral("scoreOne"));
    m_scoreOne->setFrameShape(QFrame::NoFrame);
    oneLayout->addWidget(m_scoreOne);
    m_scorePages->addWidget(m_pageOneScore);

    // The two scores scroll together, vertically only.
    m_pageTwoScore = new QWidget(m_scorePages);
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
    m_scorePages->addWidget(m_pageTwoScore);
    // Built while the page may already be on screen.
    m_scorePages->show();
    return m_scorePages;
}

TNotation *TResultPageMobile::scoreOne()
{
    scorePages();
    return m_scoreOne;
}

TNotation *TResultPageMobile::scoreTwoTop()
{
    scorePages();
    return m_scoreTwoTop;
}

TNotation *TResultPageMobile::scoreTwoBottom()
{
    scorePages();
    return m_scoreTwoBottom;
}

void TResultPageMobile::showOneScorePage(int timeSig, int unused, const QString &beatGrouping,
                                         const QString &beamGrouping)
{
    Q_UNUSED(unused)
    scorePages()->setCurrentWidget(m_pageOneScore);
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
    scorePages()->setCurrentWidget(m_pageTwoScore);
}
