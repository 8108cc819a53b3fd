#ifndef CLOUD_HTTPIBASERESULT_H
#define CLOUD_HTTPIBASERESULT_H

#include <QDomElement>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>
#include <QVector>

#include <memory>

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

    // With a page size above 0 a select asks the service for that many rows
    // at a time: the first page when it runs, the next when a fetch passes
    // the last row held. Only the current page is held, so the rows are
    // read forward only and the size is unknown (-1). 0, the default, reads
    // the whole answer at once. A size above the most a page may hold
    // asks for that most.
    void setPageRows(int rows);
    int pageRows() const { return m_pageRows; }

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
    friend bool readPageRecords(TTaskResult &out, Result &result, const QDomElement &element,
                                int firstRow, int rowCount, bool &more);

    // Whether rows are read a page at a time.
    bool isPaged() const { return m_pageRows > 0 && isSelect(); }
    // Replaces the rows held by the page that begins at firstRow; false
    // with the error set.
    bool readPage(int firstRow);

    QSqlRecord m_currentRecord;
    QSqlRecord m_fieldLayout;
    QVector<QSqlRecord> m_rows;
    int m_pageRows = 0;
    // The number of the first row held, counted from 0, and whether the
    // service has rows after the last one held.
    int m_firstRow = 0;
    bool m_moreRows = false;
};

// Reads a result set written in the protocol's layout into result. With a
// filter column of 0 or more only the rows whose value there equals
// filterValue are kept, and the record count is not checked. A malformed
// element fails with code 7; the rows read before the fault stay.
bool readRecords(TTaskResult &out, Result &result, const QDomElement &element, int filterColumn,
                 const QVariant &filterValue);
// Reads a page answer: the rows of the window that begins at firstRow and
// holds at most rowCount rows, with more set to whether rows follow. The
// answer must repeat the first row and say "true" or "false" for more; a
// page that says more holds rowCount rows. Otherwise it fails with code 7.
bool readPageRecords(TTaskResult &out, Result &result, const QDomElement &element, int firstRow,
                     int rowCount, bool &more);
// A result of the database's cloud driver whose selects read pageRows rows
// at a time, for a query over it; null when the database is not a cloud
// connection, where a select is read as it is fetched anyway.
std::unique_ptr<Result> pagedResult(const QSqlDatabase &database, int pageRows);

} // namespace THttpIBase

#endif // CLOUD_HTTPIBASERESULT_H
