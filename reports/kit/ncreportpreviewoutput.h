#ifndef REPORTS_KIT_NCREPORTPREVIEWOUTPUT_H
#define REPORTS_KIT_NCREPORTPREVIEWOUTPUT_H

#include "reports/kit/ncreportoutput.h"

#include <QByteArray>
#include <QList>
#include <QPicture>
#include <QVector>

#include <memory>

// The pages of a run kept for the screen: each page a QPicture in drawing
// units, stored as its serialized bytes, with the texts drawn on it.
class NCReportPreviewOutput : public NCReportOutput
{
    Q_OBJECT

public:
    // A text of a page and where it stands, in millimetres from the page's
    // top-left corner.
    struct PageText
    {
        QString text;
        QRectF rectMm;
    };

    explicit NCReportPreviewOutput(QObject *parent = nullptr);
    ~NCReportPreviewOutput() override;

    const QList<QByteArray> &pages() const { return m_pages; }
    int pageCount() const { return m_pages.size(); }
    // The page's texts in the order drawn; empty outside 0 to count - 1.
    QVector<PageText> pageTexts(int pageIndex) const;

    bool begin() override;
    QPainter *startPage(int page) override;
    void endPage() override;
    bool end() override;
    void addText(const QString &text, const QRectF &rectMm) override;

private:
    QList<QByteArray> m_pages;
    QVector<QVector<PageText>> m_texts;
    QPicture m_picture;
    std::unique_ptr<QPainter> m_painter;
};

#endif // REPORTS_KIT_NCREPORTPREVIEWOUTPUT_H
