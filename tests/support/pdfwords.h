#ifndef TESTS_SUPPORT_PDFWORDS_H
#define TESTS_SUPPORT_PDFWORDS_H

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// The words of a PDF file as pdftotext -bbox (poppler-utils) finds them,
// with their boxes in millimetres from the page's top-left corner.
struct PdfWord
{
    int page = 0; // 1-based
    QString text;
    QRectF rectMm;
};

// Empty with errorText set when the tool fails or is missing.
QVector<PdfWord> pdfWords(const QString &fileName, QString *errorText = nullptr);
// The words of one page, in reading order.
QStringList pdfPageWords(const QVector<PdfWord> &words, int page);
// The words printed on the line of the first word that is label, left to
// right, joined by blanks; empty when no word is label.
QString pdfLine(const QVector<PdfWord> &words, const QString &label);
// The page count pdfinfo gives; -1 when it fails.
int pdfPageCount(const QString &fileName);

#endif // TESTS_SUPPORT_PDFWORDS_H
