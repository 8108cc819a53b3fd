#ifndef REPORTS_KIT_NCREPORTPDFOUTPUT_H
#define REPORTS_KIT_NCREPORTPDFOUTPUT_H

#include "reports/kit/ncreportoutput.h"

#include <QString>

#include <memory>

class QPdfWriter;

// A run's pages written into a PDF file, every page on the report's paper.
class NCReportPdfOutput : public NCReportOutput
{
    Q_OBJECT

public:
    explicit NCReportPdfOutput(const QString &fileName, QObject *parent = nullptr);
    ~NCReportPdfOutput() override;

    const QString &fileName() const { return m_fileName; }

    bool begin() override;
    QPainter *startPage(int page) override;
    void endPage() override;
    bool end() override;

private:
    QString m_fileName;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    bool m_pageWritten = false;
};

#endif // REPORTS_KIT_NCREPORTPDFOUTPUT_H
