/*
 * Prints through one painter that stays open on the printer from begin to end. setup must come
 * first: it puts the paper on the printer, may ask the user, and fixes the resolution that
 * startPage scales by. The range and copies chosen in the dialog stay in the output, so a later
 * setup does not ask again.
 */
#include "reports/kit/ncreportprinteroutput.h"

#include "student/printdialog.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QPainter>

namespace {

constexpr int reportAllPagesLast = 9999;

} // namespace

NCReportPrinterOutput::NCReportPrinterOutput(QWidget *dialogParent, QObject *parent)
    : NCReportOutput(parent), m_dialogParent(dialogParent)
{
}

NCReportPrinterOutput::~NCReportPrinterOutput() = default;

bool NCReportPrinterOutput::setup(const NCReportPageOptions &options)
{
    NCReportOutput::setup(options);
    m_printer.setPageSize(QPageSize(options.pageSize));
    m_printer.setPageOrientation(options.orientation);
    m_printer.setFullPage(true);
    m_printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    m_printer.setCopyCount(m_copies);
    if (m_showPrintDialog && !m_dialogShown && !askForPrinter())
        return false;
    // Read after the dialog, since the user may have switched to a printer with another
    // resolution.
    m_resolution = m_printer.resolution();
    return true;
}

// The program's print dialog for the printer; its choices become the
// output's range and copies and the report's paper.
bool NCReportPrinterOutput::askForPrinter()
{
    QApplication::restoreOverrideCursor();
    TPrintDialog dialog(&m_printer, m_dialogParent);
    QCoreApplication::processEvents();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_copies = m_printer.copyCount();
    // Any other choice, such as a selection, leaves the output's range as it was.
    if (dialog.printRange() == QAbstractPrintDialog::AllPages)
        setPageRange(1, reportAllPagesLast);
    else if (dialog.printRange() == QAbstractPrintDialog::PageRange)
        setPageRange(m_printer.fromPage(), m_printer.toPage());
    // Starts from the report's own options, so that its margins and endless setting outlast the
    // dialog.
    NCReportPageOptions options = pageOptions();
    options.pageSize = m_printer.pageLayout().pageSize().id();
    options.orientation = m_printer.pageLayout().orientation();
    setPageOptions(options);
    m_dialogShown = true;
    return true;
}

bool NCReportPrinterOutput::begin()
{
    m_pagePrinted = false;
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(&m_printer)) {
        m_painter.reset();
        setErrorText(tr("The printer %1 cannot be opened.").arg(m_printer.printerName()));
        return false;
    }
    return true;
}

QPainter *NCReportPrinterOutput::startPage(int page)
{
    // A page out of range causes no page break either: with the range 3 to 5, page 3 goes on the
    // first sheet and newPage is called only for 4 and 5.
    if (!m_painter || !isPageInRange(page))
        return nullptr;
    if (m_pagePrinted)
        m_printer.newPage();
    m_pagePrinted = true;
    m_painter->resetTransform();
    scaleToUnits(*m_painter, m_resolution);
    return m_painter.get();
}

void NCReportPrinterOutput::endPage() {}

bool NCReportPrinterOutput::end()
{
    if (!m_painter)
        return false;
    const bool ended = m_painter->end();
    m_painter.reset();
    return ended;
}
