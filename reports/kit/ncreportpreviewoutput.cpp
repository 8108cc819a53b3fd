/*
 * Records each page into a QPicture and stores its bytes at endPage, while addText files texts
 * under the page started last.
 */
#include "reports/kit/ncreportpreviewoutput.h"

#include <QBuffer>
#include <QPainter>

NCReportPreviewOutput::NCReportPreviewOutput(QObject *parent) : NCReportOutput(parent) {}

NCReportPreviewOutput::~NCReportPreviewOutput() = default;

QVector<NCReportPreviewOutput::PageText> NCReportPreviewOutput::pageTexts(int pageIndex) const
{
    return m_texts.value(pageIndex);
}

bool NCReportPreviewOutput::begin()
{
    m_pages.clear();
    m_texts.clear();
    return true;
}

QPainter *NCReportPreviewOutput::startPage(int)
{
    m_picture = QPicture();
    m_painter = std::make_unique<QPainter>(&m_picture);
    // Added at the start so that addText has a list to fill; it gets the index that endPage gives
    // the page's bytes.
    m_texts.append(QVector<PageText>());
    return m_painter.get();
}

void NCReportPreviewOutput::endPage()
{
    if (!m_painter)
        return;
    m_painter->end();
    m_painter.reset();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    m_picture.save(&buffer);
    m_pages.append(bytes);
}

bool NCReportPreviewOutput::end()
{
    // Stores a page that is still open; after an endPage the painter is null, so nothing is stored
    // twice.
    endPage();
    return true;
}

void NCReportPreviewOutput::addText(const QString &text, const QRectF &rectMm)
{
    if (!m_texts.isEmpty())
        m_texts.last().append(PageText{text, rectMm});
}
