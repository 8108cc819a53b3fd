#ifndef REPORTS_KIT_NCREPORTTEXTDATASOURCE_H
#define REPORTS_KIT_NCREPORTTEXTDATASOURCE_H

#include "reports/kit/ncreportdatasource.h"

#include <QVector>

// Rows written into the definition itself: the first line holds the column
// names, each further line a row, the fields separated by tabs. Every value
// is a text.
class NCReportTextDataSource : public NCReportDataSource
{
    Q_OBJECT

public:
    explicit NCReportTextDataSource(QObject *parent = nullptr);
    ~NCReportTextDataSource() override;

    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

    bool open() override;
    bool next() override;
    void close() override;
    QStringList columnNames() const override { return m_columnNames; }
    QString errorText() const override { return QString(); }
    using NCReportDataSource::value;
    QVariant value(int column, bool *ok = nullptr, int role = -1) const override;

private:
    QString m_text;
    QStringList m_columnNames;
    QVector<QStringList> m_rows;
    int m_row = -1;
};

#endif // REPORTS_KIT_NCREPORTTEXTDATASOURCE_H
