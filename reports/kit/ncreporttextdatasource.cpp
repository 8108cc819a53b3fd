/*
 * Splits a tab-separated text into a header and rows on open, then steps a cursor through them
 * that starts before the first row.
 */
#include "reports/kit/ncreporttextdatasource.h"

NCReportTextDataSource::NCReportTextDataSource(QObject *parent) : NCReportDataSource(parent)
{
    setDataSourceType(TextType);
}

NCReportTextDataSource::~NCReportTextDataSource() = default;

bool NCReportTextDataSource::open()
{
    close();
    // Empty lines are dropped before counting, so blank lines above the header do not become the
    // header.
    const QStringList lines = m_text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
        if (i == 0)
            m_columnNames = fields;
        else
            m_rows.append(fields);
    }
    return true;
}

bool NCReportTextDataSource::next()
{
    // At the end the cursor stays on the last row, which remains readable.
    if (m_row + 1 >= m_rows.size())
        return false;
    ++m_row;
    return true;
}

void NCReportTextDataSource::close()
{
    m_columnNames.clear();
    m_rows.clear();
    m_row = -1;
}

QVariant NCReportTextDataSource::value(int column, bool *ok, int role) const
{
    const bool exists = m_row >= 0 && m_row < m_rows.size() && column >= 0
        && column < m_columnNames.size();
    if (ok)
        *ok = exists;
    if (!exists)
        return QVariant();
    const QStringList &row = m_rows.at(m_row);
    // A row shorter than the header gives an empty text, still reported as existing.
    return column < row.size() ? QVariant(row.at(column)) : QVariant(QString());
}
