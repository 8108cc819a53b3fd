/*
 * Stacks two tool bars in a band above a stack of pages and controls what is shown and enabled. A
 * new frame starts disabled; resetAfterLogin drops the stored pages first and then enables the
 * rest. The tool bar slots choose the bar in the band, and setPagesEnabled goes through them, so
 * enabling the pages also ends the showing of the activity tool bar.
 */
#include "student/mainpages.h"

#include "drill/runners/activitytoolbar.h"

#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

TMainPages::TMainPages(TAppSession *session, QWidget *parent)
    : QFrame(parent), IMessageRoutines(this), m_session(session)
{
    setObjectName(QStringLiteral("mainPages"));
    setFrameStyle(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolBarStack = new QStackedWidget(this);
    m_pageToolBar = new QToolBar(m_toolBarStack);
    // The first widget added becomes the stack's current one, so the page tool bar shows at the
    // start.
    m_toolBarStack->addWidget(m_pageToolBar);
    m_activityToolBar = new TActivityToolBar(m_toolBarStack);
    m_toolBarStack->addWidget(m_activityToolBar);
    m_pageStack = new QStackedWidget(this);
    layout->addWidget(m_toolBarStack);
    layout->addWidget(m_pageStack, 1);
    m_pageStack->setEnabled(false);
    m_pageToolBar->setEnabled(false);
}

TMainPages::~TMainPages() = default;

bool TMainPages::showPage(int adminKey)
{
    Q_UNUSED(adminKey)
    return true;
}

void TMainPages::setPagesEnabled(bool enabled)
{
    m_pageStack->setEnabled(enabled);
    m_toolBarStack->currentWidget()->setEnabled(enabled);
    if (enabled)
        showNormalToolBarEnable(true);
}

void TMainPages::resetAfterLogin()
{
    clearPages();
    setPagesEnabled(true);
}

void TMainPages::clearPages()
{
    m_currentPage.clear();
    // deleteLater lets a page whose own signal led here finish its call; the map is emptied at
    // once, so no dying page is found in it.
    for (QWidget *page : qAsConst(m_pages))
        page->deleteLater();
    m_pages.clear();
}

void TMainPages::retranslate() {}

bool TMainPages::saveBeforeLeaving()
{
    return true;
}

QString TMainPages::currentCopyright() const
{
    return QString();
}

void TMainPages::repolishPractisePage() {}

void TMainPages::showNormalToolBar()
{
    m_toolBarStack->setCurrentWidget(m_pageToolBar);
}

void TMainPages::showNormalToolBarEnable(bool enabled)
{
    showNormalToolBar();
    m_pageToolBar->setEnabled(enabled);
}

void TMainPages::showActivityToolBar()
{
    m_toolBarStack->setCurrentWidget(m_activityToolBar);
    m_activityToolBar->setEnabled(true);
}
