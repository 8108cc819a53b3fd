#include "core/base/csvline.h"

namespace {

const QLatin1Char textMark('\'');
const QLatin1String formulaStarts("=+-@");

bool needsTextMark(const QString &value)
{
    int i = 0;
    while (i < value.size() && value.at(i) == textMark)
        ++i;
    return i < value.size() && formulaStarts.contains(value.at(i));
}

} // namespace

QString joinCsvLine(const QStringList &fields)
{
    QString line;
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.append(QLatin1Char(','));
        const QString &field = fields.at(i);
        if (field.isEmpty() || field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))) {
            QString quoted = field;
            quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
            line.append(QLatin1Char('"') + quoted + QLatin1Char('"'));
        } else {
            line.append(field);
        }
    }
    return line;
}

QStringList splitCsvLine(const QString &line)
{
    enum State { BetweenFields, AfterComma, Unquoted, Quoted, QuoteSeen };

    QStringList fields;
    QString field;
    State state = BetweenFields;
    int start = 0;

    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        switch (state) {
        case BetweenFields:
        case AfterComma:
            if (c == QLatin1Char(',')) {
                fields.append(field);
                field.clear();
                state = AfterComma;
            } else if (c == QLatin1Char('"')) {
                start = i + 1;
                state = Quoted;
            } else if (!c.isSpace()) {
                start = i;
                state = Unquoted;
            }
            break;
        case Unquoted:
            if (c == QLatin1Char(',')) {
                field = line.mid(start, i - start).trimmed();
                fields.append(field);
                field.clear();
                state = AfterComma;
            }
            break;
        case Quoted:
            if (c == QLatin1Char('"')) {
                field.append(line.midRef(start, i - start));
                state = QuoteSeen;
            }
            break;
        case QuoteSeen:
            if (c == QLatin1Char('"')) {
                field.append(QLatin1Char('"'));
                start = i + 1;
                state = Quoted;
            } else {
                fields.append(field);
                field.clear();
                // Only a comma directly after the closing quote separates;
                // any other character ends the field and is consumed.
                state = c == QLatin1Char(',') ? AfterComma : BetweenFields;
            }
            break;
        }
    }

    if (state == Quoted)
        field.append(line.midRef(start));
    else if (state == Unquoted)
        field = line.mid(start).trimmed();

    if (state == AfterComma || state == QuoteSeen || !field.isEmpty())
        fields.append(field);
    return fields;
}

QString spreadsheetCell(const QString &value)
{
    return needsTextMark(value) ? QString(textMark) + value : value;
}

QString valueOfSpreadsheetCell(const QString &cell)
{
    return cell.startsWith(textMark) && needsTextMark(cell.mid(1)) ? cell.mid(1) : cell;
}
