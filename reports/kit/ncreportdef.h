#ifndef REPORTS_KIT_NCREPORTDEF_H
#define REPORTS_KIT_NCREPORTDEF_H

#include "reports/kit/ncreportband.h"
#include "reports/kit/ncreportgroup.h"
#include "reports/kit/ncreportpageoptions.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class NCReportDataSource;

// A report definition as NCReportDefReader reads it: paper, declared
// parameters, data sources by id (children of the definition), the page
// header and footer, the groups from the outermost in, the detail band
// with the id of the data source whose rows it shows, the band shown in
// place of the rows when there are none, and the band after the last row
// that totals them all.
class NCReportDef : public QObject
{
    Q_OBJECT

public:
    explicit NCReportDef(QObject *parent = nullptr);
    ~NCReportDef() override;

    QString name;
    NCReportPageOptions pageOptions;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 9.0;
    QStringList parameterNames;
    NCReportBand pageHeader;
    NCReportBand pageFooter;
    QVector<NCReportGroup> groups;
    NCReportBand detail;
    NCReportBand noRows;
    NCReportBand reportFooter;
    QString detailDataSource;

    // The data-source table by id. A source taken out of it stays a child
    // of its parent.
    QMap<QString, NCReportDataSource *> dataSources() const { return m_dataSources; }
    void setDataSources(const QMap<QString, NCReportDataSource *> &sources);
    NCReportDataSource *dataSource(const QString &id) const { return m_dataSources.value(id); }

    // Every band, the page header first and the page footer last.
    QVector<NCReportBand *> bands();
    // Every field item of every band, for the run to adjust.
    QVector<NCReportItem *> fieldItems();

private:
    QMap<QString, NCReportDataSource *> m_dataSources;
};

#endif // REPORTS_KIT_NCREPORTDEF_H
