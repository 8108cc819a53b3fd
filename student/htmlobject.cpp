/*
 * Turns the object elements of a page's HTML into records and leaves a numbered marker for each
 * record. replaceElements cuts out the elements and hands the text inside each to parse, which
 * reads it as attributes parted by spaces. A marker holds its record's index in the list, so the
 * list must keep its order until the markers have been looked up.
 */
#include "student/htmlobject.h"

namespace {
const QLatin1String elementStart("<object ");
const QLatin1String elementEnd("</object>");
const QLatin1String typeName("type");
const QLatin1String dataName("data");
const QLatin1String widthName("width");
const QLatin1String heightName("height");
const QLatin1String className("class");
const QChar quote(QLatin1Char('"'));
const QChar tagClose(QLatin1Char('>'));
const QChar assignment(QLatin1Char('='));
} // namespace

HtmlObject::~HtmlObject()
{
    if (widget)
        widget->deleteLater();
}

bool HtmlObject::parse(const QString &text)
{
    QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    if (parts.last().endsWith(tagClose))
        parts.last().chop(1);
    // Runs from the last attribute to the first, so a repeated width takes the value that stands
    // first on the page.
    for (int i = parts.size() - 1; i >= 0; --i) {
        const QString &part = parts.at(i);
        const int equals = part.indexOf(assignment);
        if (equals < 0)
            continue;
        const QString name = part.left(equals);
        QString value = part.mid(equals + 1);
        // The size test keeps a lone quote from passing as both the opening and the closing one.
        if (value.size() >= 2 && value.startsWith(quote) && value.endsWith(quote))
            value = value.mid(1, value.size() - 2);
        if (name == typeName) {
            type = value;
        } else if (name == dataName) {
            data = value;
        } else if (name == widthName) {
            // Text that is no number, such as 50%, gives 0.
            width = value.toInt();
        } else if (name == heightName) {
            height = value.toInt();
        } else if (name != className) {
            names << name;
            values << value;
        }
    }
    return true;
}

QString HtmlObject::markerText(int index)
{
    return QStringLiteral("[[object%1]]").arg(index);
}

QString HtmlObject::replaceElements(const QString &html, HtmlObjectList &records)
{
    QString text = html;
    int from = 0;
    for (;;) {
        const int start = text.indexOf(elementStart, from);
        if (start < 0)
            break;
        const int inner = start + elementStart.size();
        const int end = text.indexOf(elementEnd, inner);
        if (end < 0)
            break;
        auto record = std::make_unique<HtmlObject>();
        QString replacement;
        if (record->parse(text.mid(inner, end - inner).simplified())) {
            // The size is read before push_back, so the first record is 0 and its marker
            // [[object0]].
            replacement = markerText(int(records.size()));
            records.push_back(std::move(record));
        }
        text.replace(start, end + elementEnd.size() - start, replacement);
        from = start + replacement.size();
    }
    return text;
}
