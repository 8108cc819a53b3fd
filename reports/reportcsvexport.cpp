/*
 * Runs a request's query through its own NCReportSQLDataSourceKS and writes the result to a file
 * as quoted text. exportReportCsv() first settles a CsvColumn kind for every result column while
 * writing the header, then goes through the rows, where valueText() words each value by its kind
 * and writeField() quotes it. Values come through the source's value(), so they are already
 * translated and have their durations worded. A failure at any checked step returns a translated
 * message, and an empty string means success.
 */
#include "reports/reportcsvexport.h"

#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportcolumntitles.h"
#include "reports/reportparams.h"
#include "reports/reporttimetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>
#include <QTextStream>

namespace {

// The flag columns of the instruments a syllabus may switch off.
const QSet<QString> instrumentFlagColumns{QStringLiteral("USE_KEYBOARD"),
                                          QStringLiteral("USE_MIDI_KEYBOARD"),
                                          QStringLiteral("USE_GUITAR"),
                                          QStringLiteral("USE_SOLFEGE")};

// How a column is written. Hidden columns keep their place in the list, so that positions still
// match the query's.
enum class CsvColumn { Plain, Hidden, YesNo, Instrument, Milliseconds, Seconds };

constexpr qint64 csvMsPerSecond = 1000;

// Times spent are written as the printed report shows them, whole seconds
// as "h:mm:ss"; the minutes rounded up that the results carry beside the
// milliseconds have no printed counterpart and stay out.
const QString minutesColumn = QStringLiteral("TIME_SPENT_MINUTES");

// Judges by the end of the name: a column ending in _MSECS holds milliseconds, one ending in
// _SECONDS seconds.
CsvColumn timeKind(const QString &name)
{
    if (name.endsWith(QLatin1String("_MSECS")))
        return CsvColumn::Milliseconds;
    if (name.endsWith(QLatin1String("_SECONDS")))
        return CsvColumn::Seconds;
    return CsvColumn::Plain;
}

// Looks texts up under "TReportRun"; the QT_TRANSLATE_NOOP marks at the calls must name the same
// context, or the translation is not found.
QString csvTr(const char *text)
{
    return QCoreApplication::translate("TReportRun", text);
}

// A spreadsheet runs a cell beginning with one of these as a formula.
bool startsLikeFormula(const QString &text)
{
    return !text.isEmpty()
        && (text.at(0) == QLatin1Char('=') || text.at(0) == QLatin1Char('+')
            || text.at(0) == QLatin1Char('-') || text.at(0) == QLatin1Char('@'));
}

// A text with an apostrophe before a formula sign, judged as the field is
// written, so that no blank or line feed hides the sign.
QString guardedText(const QString &text)
{
    // Repeats the line feed and trimming steps of writeField(), so the two must change together. A
    // line feed followed by =1+1 is trimmed to =1+1 and comes back as '=1+1, while a text without
    // such a sign is returned unchanged.
    const QString written = QString(text).replace(QLatin1Char('\n'), QStringLiteral("  ")).trimmed();
    return startsLikeFormula(written) ? QLatin1Char('\'') + written : text;
}

// Writes one field, with a comma before it unless it is the first of its line. Inner quotes are
// doubled, so say "hi" is written as "say ""hi""", and line feeds become two blanks to keep a row
// on one line.
void writeField(QTextStream &stream, const QString &text, bool first)
{
    QString field = text;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    field.replace(QLatin1Char('\n'), QStringLiteral("  "));
    if (!first)
        stream << ',';
    stream << '"' << field.trimmed() << '"';
}

QString valueText(const QVariant &value, CsvColumn kind)
{
    // Only a value that reads "1" counts as set; null, 0 and anything else give the "No" or
    // "Disabled" word.
    const bool set = value.toString() == QLatin1String("1");
    switch (kind) {
    case CsvColumn::YesNo:
        return set ? csvTr(QT_TRANSLATE_NOOP("TReportRun",
                "Yes")) : csvTr(QT_TRANSLATE_NOOP("TReportRun", "No"));
    case CsvColumn::Instrument:
        return set ? csvTr(QT_TRANSLATE_NOOP("TReportRun",
                "Syllabus")) : csvTr(QT_TRANSLATE_NOOP("TReportRun", "Disabled"));
    case CsvColumn::Milliseconds:
        // Whole-number division drops the rest: 61500 milliseconds count as 61 seconds.
        return reportTimeText(value.toLongLong() / csvMsPerSecond);
    case CsvColumn::Seconds:
        return reportTimeText(value.toLongLong());
    case CsvColumn::Plain:
    case CsvColumn::Hidden:
        break;
    }
    const int type = value.userType();
    // The text form of a date-time has a T between date and time, replaced here by a blank.
    if (type == QMetaType::QDateTime)
        return value.toString().replace(QLatin1Char('T'), QLatin1Char(' '));
    const QString text = value.toString();
    // Numbers are returned without the formula check, so -5 stays -5 and gets no apostrophe.
    if (type != QMetaType::QString && type != QMetaType::QByteArray)
        return text;
    return guardedText(text);
}

} // namespace

QString exportReportCsv(TReportParams *params, const QString &fileName)
{
    NCReportSQLDataSourceKS source;
    source.setId(QStringLiteral("CsvExport"));
    source.setReportParams(params, QString());
    // The query runs before the file is opened, because opening for writing empties an existing
    // file; a query that fails leaves the old file as it was.
    if (!source.open())
        return csvTr(QT_TRANSLATE_NOOP("TReportRun",
                "Unable to execute csv query.  %1")).arg(source.errorText());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return csvTr(QT_TRANSLATE_NOOP("TReportRun",
                "Unable to open output file %1")).arg(fileName);
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    // The mark goes out ahead of the first text, so this must be set before anything is written.
    stream.setGenerateByteOrderMark(true);
    if (params->csvIncludeParameters) {
        for (auto it = params->reportParameters.constBegin();
             it != params->reportParameters.constEnd(); ++it) {
            writeField(stream, it.key(), true);
            writeField(stream, guardedText(it.value()), false);
            stream << '\n';
        }
    }
    // query() can be used here because open() succeeds only when there is one.
    const QSqlRecord record = source.query()->record();
    // The report's own headings; a report without a definition keeps the
    // query's names.
    const QMap<QString, QString> titles = reportColumnTitles(params->definitionXml);
    const bool readable = !params->definitionXml.isEmpty();
    QVector<CsvColumn> kinds;
    bool first = true;
    static const QRegularExpression complex(QStringLiteral("complex"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Each pass must add exactly one entry to kinds, since the row loop uses its index as the
    // column number.
    for (int i = 0; i < record.count(); ++i) {
        const QString name = record.fieldName(i);
        if (params->columns.hidden.contains(name) || name == minutesColumn) {
            kinds.append(CsvColumn::Hidden);
            continue;
        }
        // The layout's title is looked up by the original name; the changed one is only the
        // fallback. COMPLEX_NUM without a title becomes DETAILED_NUM, then "Detailed Num" if the
        // report has a definition.
        const QString plain = QString(name).replace(complex, QStringLiteral("DETAILED"));
        writeField(stream, titles.value(name, readable ? readableColumnName(plain) : plain), first);
        first = false;
        // The yes/no list goes before the name's ending, so a listed flag column is never taken
        // for a time.
        if (!params->columns.yesNo.contains(name))
            kinds.append(timeKind(name));
        else
            kinds.append(instrumentFlagColumns.contains(name) ? CsvColumn::Instrument
                                                              : CsvColumn::YesNo);
    }
    stream << '\n';
    while (source.next()) {
        // Tracked apart from the index, because column 0 may be hidden and the line must not start
        // with a comma.
        first = true;
        for (int i = 0; i < kinds.size(); ++i) {
            if (kinds.at(i) == CsvColumn::Hidden)
                continue;
            writeField(stream, valueText(source.value(i), kinds.at(i)), first);
            first = false;
        }
        stream << '\n';
    }
    // next() returns false both at the end and when fetching fails, so the error has to be asked
    // for. Rows written up to then remain in the file.
    if (source.query()->lastError().isValid())
        return csvTr(QT_TRANSLATE_NOOP("TReportRun",
                "Unable to fetch on csv query.  %1")).arg(source.query()->lastError().text());
    return QString();
}
