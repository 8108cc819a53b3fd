#include "shownresultpage.h"

#include "student/resultdesktopform.h"
#include "student/resultpagemobile.h"

#include <QLayout>
#include <QTest>

ShownResultPage::ShownResultPage(TResultPageMobile *page) : m_page(page)
{
    m_page->setPlayFeedbackSound(false);
    m_page->present();
    m_dialog = std::make_unique<TResultDesktopForm>(m_page, false, nullptr);
}

ShownResultPage::~ShownResultPage()
{
    m_dialog->layout()->removeWidget(m_page);
    m_page->hide();
    m_page->setParent(nullptr);
}

bool ShownResultPage::show()
{
    m_dialog->show();
    return QTest::qWaitForWindowExposed(m_dialog.get());
}
