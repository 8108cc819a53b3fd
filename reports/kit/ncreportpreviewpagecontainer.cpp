/*
 * Shows one recorded page, scaled from drawing units to screen pixels. setOutput and showPage both
 * go through loadPicture, which reads the page's bytes back into a picture, and paintEvent replays
 * that picture over a sheet and its shadow. The sheet is painted from the same sizeHint that sizes
 * the widget, so a change of page or zoom resizes first and then repaints.
 */
#include "reports/kit/ncreportpreviewpagecontainer.h"

#include "reports/kit/ncreportpreviewoutput.h"

#include <QBuffer>
#include <QPainter>
#include <QtMath>

namespace {

constexpr double reportScreenMmPerInch = 25.4;
constexpr int pageShadowPixels = 3;

} // namespace

NCReportPreviewPageContainer::NCReportPreviewPageContainer(QWidget *parent) : QWidget(parent) {}

NCReportPreviewPageContainer::~NCReportPreviewPageContainer() = default;

void NCReportPreviewPageContainer::setOutput(NCReportPreviewOutput *output)
{
    m_output = output;
    // Page 0 is out of range, so the widget stays blank until showPage picks a page.
    m_page = 0;
    loadPicture();
}

void NCReportPreviewPageContainer::showPage(int page)
{
    m_page = page;
    loadPicture();
}

void NCReportPreviewPageContainer::setZoomFactor(double zoom)
{
    m_zoom = zoom;
    resize(sizeHint());
    updateGeometry();
    update();
}

QSize NCReportPreviewPageContainer::sizeHint() const
{
    if (!m_output)
        return QSize(0, 0);
    QSizeF mm = m_output->pageOptions().pageSizeMm();
    // An endless page reaches down to the lowest point drawn plus the bottom margin, but is never
    // shorter than the paper: a picture ending at 50000 units is 500 mm, 510 mm with a margin of
    // 10.
    if (m_output->pageOptions().endless && m_havePicture)
        mm.setHeight(qMax(mm.height(), m_picture.boundingRect().bottom()
                                           / NCReportOutput::unitsPerMm
                                           + m_output->pageOptions().bottomMargin));
    return QSize(qCeil(mm.width() * pixelsPerMm()) + pageShadowPixels,
                 qCeil(mm.height() * pixelsPerMm()) + pageShadowPixels);
}

double NCReportPreviewPageContainer::zoomForWidth(int pixels) const
{
    if (!m_output)
        return 0.0;
    const double sheet = m_output->pageOptions().pageSizeMm().width() * logicalDpiX()
        / reportScreenMmPerInch;
    // Undoes sizeHint's width: at 96 dots per inch a 210 mm sheet is about 793.7 pixels at zoom 1,
    // so 400 pixels give 397 / 793.7, about 0.5.
    return sheet > 0.0 ? (pixels - pageShadowPixels) / sheet : 0.0;
}

void NCReportPreviewPageContainer::paintEvent(QPaintEvent *)
{
    if (!m_output || !m_havePicture)
        return;
    QPainter painter(this);
    const QRect sheet(QPoint(0, 0), sizeHint() - QSize(pageShadowPixels, pageShadowPixels));
    painter.fillRect(sheet.translated(pageShadowPixels, pageShadowPixels), Qt::darkGray);
    painter.fillRect(sheet, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = pixelsPerMm() / NCReportOutput::unitsPerMm;
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, m_picture);
}

void NCReportPreviewPageContainer::loadPicture()
{
    m_havePicture = false;
    if (m_output && m_page >= 1 && m_page <= m_output->pageCount()) {
        QByteArray bytes = m_output->pages().at(m_page - 1);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        m_havePicture = m_picture.load(&buffer);
    }
    resize(sizeHint());
    updateGeometry();
    update();
}

double NCReportPreviewPageContainer::pixelsPerMm() const
{
    return m_zoom * logicalDpiX() / reportScreenMmPerInch;
}
