/*
 * Turns Page Up and Page Down into page changes when the vertical bar is at its end, and leaves
 * other keys to QScrollArea.
 */
#include "reports/ncreportpreviewscrollareaks.h"

#include "reports/ncreportpreviewwindowks.h"

#include <QKeyEvent>
#include <QScrollBar>

NCReportPreviewScrollAreaKS::NCReportPreviewScrollAreaKS(NCReportPreviewWindowKS *window)
    : QScrollArea(window), m_window(window)
{
}

NCReportPreviewScrollAreaKS::~NCReportPreviewScrollAreaKS() = default;

void NCReportPreviewScrollAreaKS::keyPressEvent(QKeyEvent *event)
{
    const QScrollBar *bar = verticalScrollBar();
    // A page that fits the view has equal minimum and maximum, so either key turns at once.
    if (event->key() == Qt::Key_PageDown && bar->value() == bar->maximum()) {
        if (m_window->pageCount() > 0 && m_window->currentPage() < m_window->pageCount())
            m_window->nextPage(NCReportPreviewWindowKS::PageTop);
        // Accepted even on the last page, so the key is not passed to the parent.
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_PageUp && bar->value() == bar->minimum()) {
        if (m_window->currentPage() >= 2)
            m_window->loadPage(m_window->currentPage() - 1, NCReportPreviewWindowKS::PageBottom);
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}
