/*
 * Keeps one painter open on a QPdfWriter from begin to end, and startPage moves both on to the
 * next page.
 */
#include "reports/kit/ncreportpdfoutput.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>

NCReportPdfOutput::NCReportPdfOutput(const QString &fileName, QObject *parent)
    : NCReportOutput(parent), m_fileName(fileName)
{
}

NCReportPdfOutput::~NCReportPdfOutput() = default;

bool NCReportPdfOutput::begin()
{
    m_pageWritten = false;
    m_writer = std::make_unique<QPdfWriter>(m_fileName);
    m_writer->setPageLayout(QPageLayout(QPageSize(pageOptions().pageSize),
                                        pageOptions().orientation, QMarginsF(0, 0, 0, 0)));
    m_writer->setCreator(QCoreApplication::applicationName());
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_writer.get())) {
        m_painter.reset();
        m_writer.reset();
        setErrorText(tr("Unable to write the PDF file %1").arg(m_fileName));
        return false;
    }
    return true;
}

QPainter *NCReportPdfOutput::startPage(int)
{
    if (!m_painter)
        return nullptr;
    // The writer already stands on its first page once the painter has begun, so only later pages
    // need a break; a break here on the first call would leave a blank page in front.
    if (m_pageWritten)
        m_writer->newPage();
    m_pageWritten = true;
    // Scaling multiplies into the current transform, so without the reset it would build up from
    // page to page.
    m_painter->resetTransform();
    scaleToUnits(*m_painter, m_writer->resolution());
    return m_painter.get();
}

void NCReportPdfOutput::endPage() {}

bool NCReportPdfOutput::end()
{
    if (!m_painter)
        return false;
    const bool ended = m_painter->end();
    m_painter.reset();
    m_writer.reset();
    return ended;
}
