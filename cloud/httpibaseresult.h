#ifndef CLOUD_HTTPIBASERESULT_H
#define CLOUD_HTTPIBASERESULT_H

#include <QDomElement>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>
#include <QVector>

class TTaskResult;

namespace THttpIBase {

class Driver;

// The rows of one select answer of the cloud protocol, held in memory and
// stepped through in both directions. Made by the cloud driver for its
// queries, or over an answer received before, as the topic-level batch does
// for each table and level with the driver of its own connection: the
// toolkit's query asks the driver it is given for its features, so a query
// over a result without one must not ask for its size or be cleared.
class Result : public QSqlResult
{
public:
    // The driver may be null.
    explicit Result(const QSqlDriver *driver);

    // No rows, no fields, inactive, before the first row.
    void clear();
    // The fields of the answer; also the current record until a fetch.
    void setLayout(const QSqlRecord &layout);
    void appendRow(const QSqlRecord &row);

    using QSqlResult::setActive;
    using QSqlResult::setSelect;

    // The cloud driver that sends this result's statements, null for a
    // result over an answer received before.
    Driver *cloudDriver() const;

protected:
    // Also the driver's error, so that its code follows the error's kind.
    void setLastError(const QSqlError &error) override;
    // Marks the result as a select exactly for a select statement.
    void setQuery(const QString &query) override;
    bool prepare(const QString &query) override;
    bool exec() override;
    bool reset(const QString &query) override;
    QVariant data(int field) override;
    bool isNull(int field) override;
    bool fetch(int index) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;

private:
    // The driver writes the bound values into its requests.
    friend class Driver;

    QSqlRecord m_currentRecord;
    QSqlRecord m_fieldLayout;
    QVector<QSqlRecord> m_rows;
};

// Reads a result set written in the protocol's layout into result. With a
// filter column of 0 or more only the rows whose value there equals
// filterValue are kept, and the record count is not checked. A malformed
// element fails with code 7; the rows read before the fault stay.
bool readRecords(TTaskResult &out, Result &result, const QDomElement &element, int filterColumn,
                 const QVariant &filterValue);

} // namespace THttpIBase

#endif // CLOUD_HTTPIBASERESULT_H
