/*
 * Looks values up by column name for every kind of source, by turning the name into the index that
 * a subclass's own lookup takes.
 */
#include "reports/kit/ncreportdatasource.h"

NCReportDataSource::NCReportDataSource(QObject *parent) : QObject(parent) {}

NCReportDataSource::~NCReportDataSource() = default;

QVariant NCReportDataSource::value(const QString &column, bool *ok, int role) const
{
    const int index = columnIndex(column);
    if (index < 0) {
        if (ok)
            *ok = false;
        return QVariant();
    }
    return value(index, ok, role);
}

int NCReportDataSource::columnIndex(const QString &column) const
{
    const QStringList names = columnNames();
    for (int i = 0; i < names.size(); ++i) {
        // Case is ignored, and of two columns with the same name the first wins.
        if (names.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
