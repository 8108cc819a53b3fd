#ifndef REPORTS_KIT_NCREPORTPRINTEROUTPUT_H
#define REPORTS_KIT_NCREPORTPRINTEROUTPUT_H

#include "reports/kit/ncreportoutput.h"

#include <QPointer>
#include <QPrinter>

#include <memory>

class QWidget;

// A run's pages sent to a printer, in the page range the print dialog gave.
// The printer takes the report's paper, orientation, full-page mode, no
// margins and the copy count; with a print dialog asked for, the user
// chooses the printer, range and copies once per output.
class NCReportPrinterOutput : public NCReportOutput
{
    Q_OBJECT

public:
    explicit NCReportPrinterOutput(QWidget *dialogParent = nullptr, QObject *parent = nullptr);
    ~NCReportPrinterOutput() override;

    QPrinter *printer() { return &m_printer; }
    int copies() const { return m_copies; }
    void setCopies(int copies) { m_copies = copies; }
    bool showPrintDialog() const { return m_showPrintDialog; }
    void setShowPrintDialog(bool show) { m_showPrintDialog = show; }
    bool dialogShown() const { return m_dialogShown; }
    // Dots per inch of the drawing, the printer's resolution.
    double resolution() const { return m_resolution; }

    bool setup(const NCReportPageOptions &options) override;
    bool begin() override;
    QPainter *startPage(int page) override;
    void endPage() override;
    bool end() override;

private:
    bool askForPrinter();

    QPrinter m_printer{QPrinter::HighResolution};
    QPointer<QWidget> m_dialogParent;
    int m_copies = 1;
    bool m_showPrintDialog = false;
    bool m_dialogShown = false;
    double m_resolution = 0.0;
    std::unique_ptr<QPainter> m_painter;
    bool m_pagePrinted = false;
};

#endif // REPORTS_KIT_NCREPORTPRINTEROUTPUT_H
