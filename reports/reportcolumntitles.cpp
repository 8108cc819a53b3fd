#include "reports/reportcolumntitles.h"

#include "reports/kit/ncreportdef.h"
#include "reports/kit/ncreportdefreader.h"
#include "reports/reportlabels.h"

#include <QStringList>

namespace {

// How far the two items share the page's width, in millimetres.
double sharedWidth(const NCReportItem &label, const NCReportItem &field)
{
    return qMin(label.rect.right(), field.rect.right()) - qMax(label.rect.left(), field.rect.left());
}

// The label of the page header above the field: of those sharing some of
// its width, the lowest (the row of column headings, below the report's
// title), then the one sharing most; empty when none shares any.
QString headingAbove(const NCReportBand &header, const NCReportItem &field)
{
    const NCReportItem *best = nullptr;
    for (const NCReportItem &item : header.items) {
        if (item.kind != NCReportItem::Label || item.text.trimmed().isEmpty()
            || sharedWidth(item, field) <= 0.0)
            continue;
        if (!best || item.rect.top() > best->rect.top()
            || (item.rect.top() == best->rect.top()
                && sharedWidth(item, field) > sharedWidth(*best, field)))
            best = &item;
    }
    return best ? best->text.trimmed() : QString();
}

bool isColumnField(const NCReportItem &item)
{
    return item.kind == NCReportItem::Field && item.source == NCReportItem::ColumnSource
        && !item.text.isEmpty();
}

} // namespace

QMap<QString, QString> reportColumnTitles(const QString &definitionXml)
{
    QMap<QString, QString> titles;
    NCReportDef definition;
    QString errorText;
    if (definitionXml.isEmpty() || !NCReportDefReader::read(definitionXml, &definition, errorText))
        return titles;
    // The headings the preview draws, in the user's language.
    translateReportLabels(&definition);
    for (const NCReportItem &item : qAsConst(definition.detail.items)) {
        if (!isColumnField(item) || titles.contains(item.text))
            continue;
        const QString heading = headingAbove(definition.pageHeader, item);
        if (!heading.isEmpty())
            titles.insert(item.text, heading);
    }
    for (const NCReportGroup &group : qAsConst(definition.groups)) {
        bool first = true;
        for (const NCReportItem &item : group.header.items) {
            if (!isColumnField(item))
                continue;
            if (first && !titles.contains(item.text) && !group.id.trimmed().isEmpty())
                titles.insert(item.text, group.id.trimmed());
            first = false;
        }
    }
    return titles;
}

QString readableColumnName(const QString &column)
{
    QStringList words = column.toLower().split(QLatin1Char('_'), Qt::SkipEmptyParts);
    for (QString &word : words)
        word[0] = word.at(0).toUpper();
    return words.join(QLatin1Char(' '));
}
