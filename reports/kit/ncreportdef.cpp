/*
 * Works out the paper's size and gives one ordered walk over the bands, on which the search for
 * field items builds.
 */
#include "reports/kit/ncreportdef.h"

#include "reports/kit/ncreportdatasource.h"

QSizeF NCReportPageOptions::pageSizeMm() const
{
    const QSizeF size = QPageSize::size(pageSize, QPageSize::Millimeter);
    // A4 turned to landscape comes out as 297 by 210 mm.
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}

NCReportDef::NCReportDef(QObject *parent) : QObject(parent) {}

NCReportDef::~NCReportDef() = default;

void NCReportDef::setDataSources(const QMap<QString, NCReportDataSource *> &sources)
{
    m_dataSources = sources;
}

QVector<NCReportBand *> NCReportDef::bands()
{
    // The pointers lead into the definition's own members and its groups vector, so they hold only
    // until a group is added.
    QVector<NCReportBand *> all{&pageHeader};
    for (NCReportGroup &group : groups) {
        all.append(&group.header);
        all.append(&group.footer);
    }
    all << &detail << &noRows << &reportFooter << &pageFooter;
    return all;
}

QVector<NCReportItem *> NCReportDef::fieldItems()
{
    QVector<NCReportItem *> fields;
    for (NCReportBand *band : bands()) {
        for (NCReportItem &item : band->items) {
            if (item.kind == NCReportItem::Field)
                fields.append(&item);
        }
    }
    return fields;
}
