/*
 * Reads words, their places and the page count of a PDF by running the poppler tools pdftotext and
 * pdfinfo. runTool returns a tool's output or nothing on failure, pdfWords parses it into words
 * with boxes in millimetres, and pdfPageWords and pdfLine search that list without running a tool
 * again.
 */
#include "support/pdfwords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// A point is 1/72 inch: an A4 width of 595 points gives about 209.9 mm.
constexpr double mmPerPoint = 25.4 / 72.0;

// An empty result stands for failure. The error text may be null and is written only when
// something fails, so a caller should pass it in empty.
QByteArray runTool(const QString &tool, const QStringList &arguments, QString *errorText)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        if (errorText)
            *errorText = tool + QStringLiteral(" (poppler-utils) is needed");
        return QByteArray();
    }
    QProcess process;
    process.start(program, arguments);
    // waitForFinished is also false when the program could not start or runs past Qt's default of
    // 30 seconds.
    if (!process.waitForFinished() || process.exitCode() != 0) {
        if (errorText)
            *errorText = tool + QStringLiteral(" failed: ")
                + QString::fromUtf8(process.readAllStandardError());
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

} // namespace

QVector<PdfWord> pdfWords(const QString &fileName, QString *errorText)
{
    // The "-" sends the result to standard output, where runTool collects it. After a failure the
    // reader gets no data, stops with an error at once and the list stays empty.
    const QByteArray html = runTool(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-bbox"), fileName, QStringLiteral("-")},
                                    errorText);
    QVector<PdfWord> words;
    QXmlStreamReader reader(html);
    int page = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("page")) {
            // Pages count from 1, and each word takes the number of the page element it stands in.
            ++page;
        } else if (reader.name() == QLatin1String("word")) {
            // Taken before readElementText, which moves the reader on to the word's end tag.
            const QXmlStreamAttributes box = reader.attributes();
            const double left = box.value(QLatin1String("xMin")).toDouble() * mmPerPoint;
            const double top = box.value(QLatin1String("yMin")).toDouble() * mmPerPoint;
            const double right = box.value(QLatin1String("xMax")).toDouble() * mmPerPoint;
            const double bottom = box.value(QLatin1String("yMax")).toDouble() * mmPerPoint;
            words.append(PdfWord{page, reader.readElementText(),
                                 QRectF(QPointF(left, top), QPointF(right, bottom))});
        }
    }
    return words;
}

QStringList pdfPageWords(const QVector<PdfWord> &words, int page)
{
    QStringList texts;
    for (const PdfWord &word : words) {
        if (word.page == page)
            texts.append(word.text);
    }
    return texts;
}

// The words printed on the line of the first word that is label, left to
// right, joined by blanks; empty when no word is label.
QString pdfLine(const QVector<PdfWord> &words, const QString &label)
{
    // Words are compared in their KC form, with joined letters split, so the label must be given
    // in that form too.
    const auto found = std::find_if(words.cbegin(), words.cend(),
                                    [&label](const PdfWord &word) {
                                        return word.text.normalized(QString::NormalizationForm_KC)
                                            == label;
                                    });
    if (found == words.cend())
        return QString();
    // Words share a line when their vertical centres are less than 1 mm apart: 50.0 and 50.6 do,
    // 50.0 and 51.2 do not.
    constexpr double sameLineMm = 1.0;
    QVector<PdfWord> line;
    for (const PdfWord &word : words) {
        if (word.page == found->page
            && qAbs(word.rectMm.center().y() - found->rectMm.center().y()) < sameLineMm)
            line.append(word);
    }
    // Sorted because words arrive in the tool's order, which need not run from left to right.
    std::sort(line.begin(), line.end(), [](const PdfWord &a, const PdfWord &b) {
        return a.rectMm.left() < b.rectMm.left();
    });
    QStringList texts;
    for (const PdfWord &word : qAsConst(line))
        texts.append(word.text);
    // The font joins "ff" into one glyph, which pdftotext gives as such.
    return texts.join(QLatin1Char(' ')).normalized(QString::NormalizationForm_KC);
}

// Gives -1 when pdfinfo is absent, fails or prints no page count; the reason is not passed on.
int pdfPageCount(const QString &fileName)
{
    const QString facts = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {fileName}, nullptr));
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(facts);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}
