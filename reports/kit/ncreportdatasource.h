#ifndef REPORTS_KIT_NCREPORTDATASOURCE_H
#define REPORTS_KIT_NCREPORTDATASOURCE_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows a report reads: opened once per pass, stepped forward with next
// and read by column. Subclasses give the rows (SQL, static text); the
// settings here are those every kind of source has in a definition.
class NCReportDataSource : public QObject
{
    Q_OBJECT

public:
    // The first value of each list is what a definition means by default.
    enum DataSourceType { SqlType, TextType };
    enum OpenRole { BeginRole, ChildRole, GroupRole };
    enum LocationType { StaticLocation, FileLocation, ParameterLocation };

    explicit NCReportDataSource(QObject *parent = nullptr);
    ~NCReportDataSource() override;

    const QString &id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    DataSourceType dataSourceType() const { return m_type; }
    void setDataSourceType(DataSourceType type) { m_type = type; }
    OpenRole openRole() const { return m_openRole; }
    void setOpenRole(OpenRole role) { m_openRole = role; }
    LocationType locationType() const { return m_locationType; }
    void setLocationType(LocationType type) { m_locationType = type; }
    const QString &locationText() const { return m_locationText; }
    void setLocationText(const QString &text) { m_locationText = text; }
    bool allowEmpty() const { return m_allowEmpty; }
    void setAllowEmpty(bool allow) { m_allowEmpty = allow; }
    const QString &recordFilter() const { return m_recordFilter; }
    void setRecordFilter(const QString &filter) { m_recordFilter = filter; }

    // False with errorText() set.
    virtual bool open() = 0;
    // The next row; false after the last.
    virtual bool next() = 0;
    virtual void close() = 0;
    // The names of the columns once opened, in column order.
    virtual QStringList columnNames() const = 0;
    // Why opening failed or reading stopped; empty for none.
    virtual QString errorText() const = 0;
    // The current row's value of a column; ok tells whether it exists.
    virtual QVariant value(int column, bool *ok = nullptr, int role = -1) const = 0;
    // The value by column name, through value by index.
    virtual QVariant value(const QString &column, bool *ok = nullptr, int role = -1) const;
    int columnIndex(const QString &column) const;

private:
    QString m_id;
    DataSourceType m_type = SqlType;
    OpenRole m_openRole = BeginRole;
    LocationType m_locationType = StaticLocation;
    QString m_locationText;
    bool m_allowEmpty = true;
    QString m_recordFilter;
};

#endif // REPORTS_KIT_NCREPORTDATASOURCE_H
