#ifndef REPORTS_KIT_NCREPORTOUTPUT_H
#define REPORTS_KIT_NCREPORTOUTPUT_H

#include "reports/kit/ncreportpageoptions.h"

#include <QObject>
#include <QRectF>
#include <QString>

class QPainter;

// Where a run draws its pages. The run calls setup once, then begin, then
// for each page startPage (a painter whose unit is a hundredth of a
// millimetre, null for a page the output leaves out) and endPage, then end.
class NCReportOutput : public QObject
{
    Q_OBJECT

public:
    // Drawing units per millimetre on every output.
    static constexpr double unitsPerMm = 100.0;

    explicit NCReportOutput(QObject *parent = nullptr);
    ~NCReportOutput() override;

    // An output that deletes itself after its run.
    bool autoDelete() const { return m_autoDelete; }
    void setAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }
    const NCReportPageOptions &pageOptions() const { return m_pageOptions; }
    // Pages from and to, 1-based, that a printer prints.
    int pageFrom() const { return m_pageFrom; }
    int pageTo() const { return m_pageTo; }
    void setPageRange(int from, int to);
    bool isPageInRange(int page) const { return page >= m_pageFrom && page <= m_pageTo; }
    const QString &errorText() const { return m_errorText; }

    // Before the first page; false stops the run (errorText() empty when
    // the user chose not to go on).
    virtual bool setup(const NCReportPageOptions &options);
    virtual bool begin() = 0;
    virtual QPainter *startPage(int page) = 0;
    virtual void endPage() = 0;
    virtual bool end() = 0;
    // A text drawn on the current page, in millimetres.
    virtual void addText(const QString &text, const QRectF &rectMm);

protected:
    void setPageOptions(const NCReportPageOptions &options) { m_pageOptions = options; }
    void setErrorText(const QString &text) { m_errorText = text; }
    // Turns a painter on a device of that resolution to drawing units.
    static void scaleToUnits(QPainter &painter, double dotsPerInch);

private:
    bool m_autoDelete = true;
    NCReportPageOptions m_pageOptions;
    int m_pageFrom = 1;
    int m_pageTo = 9999;
    QString m_errorText;
};

#endif // REPORTS_KIT_NCREPORTOUTPUT_H
