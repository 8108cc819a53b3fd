#include "reports/kit/ncreportdef.h"

#include "reports/kit/ncreportdatasource.h"

namespace {

void collectFields(NCReportBand &band, QVector<NCReportItem *> &fields)
{
    for (NCReportItem &item : band.items) {
        if (item.kind == NCReportItem::Field)
            fields.append(&item);
    }
}

} // namespace

QSizeF NCReportPageOptions::pageSizeMm() const
{
    const QSizeF size = QPageSize::size(pageSize, QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}

NCReportDef::NCReportDef(QObject *parent) : QObject(parent) {}

NCReportDef::~NCReportDef() = default;

void NCReportDef::setDataSources(const QMap<QString, NCReportDataSource *> &sources)
{
    m_dataSources = sources;
}

QVector<NCReportItem *> NCReportDef::fieldItems()
{
    QVector<NCReportItem *> fields;
    collectFields(pageHeader, fields);
    for (NCReportGroup &group : groups) {
        collectFields(group.header, fields);
        collectFields(group.footer, fields);
    }
    collectFields(detail, fields);
    collectFields(noRows, fields);
    collectFields(reportFooter, fields);
    collectFields(pageFooter, fields);
    return fields;
}
