#ifndef DATA_DB_DATARECORD_H
#define DATA_DB_DATARECORD_H

#include "data/db/dbtransactionparticipant.h"

#include <QString>
#include <QStringList>

class TSqlQuery;
class TTaskResult;

// The base of every object that stands for a database row. Its flags decide
// whether a save deletes, inserts or updates the row; the statement is built
// from the table's schema and the record binds its own values.
//
// Written flags are cleared only when the write stands: at once outside a
// transaction guard, at the guard's commit inside one. A failed save, or a
// rollback of the guard, leaves them set, so saving again really writes.
class TDataRecord : public TDbTransactionParticipant
{
public:
    TDataRecord() = default;
    TDataRecord(const TDataRecord &other);
    TDataRecord &operator=(const TDataRecord &other);
    ~TDataRecord() override;

    virtual bool isDirty() const;
    virtual bool save(TTaskResult &result, TSqlQuery &query);
    // The record's key as text, for error messages.
    virtual QString keyText() const = 0;
    virtual QString tableName() const = 0;
    // The table whose key source numbers new rows: the table itself, or
    // the table behind the view a record is written through.
    virtual QString keyTableName() const;
    // Columns that the generic INSERT and UPDATE leave out.
    virtual QStringList excludedColumns() const;
    // Binds a colon and the column name for each column: the key columns
    // always, the others only when keyOnly is false.
    virtual void bindValues(TSqlQuery &query, bool keyOnly) const = 0;

    int nextTableKey(TTaskResult &result, TSqlQuery &query) const;

    // Column values changed since the record was read or last saved.
    bool modified = false;
    // The row is not in the database yet.
    bool isNew = false;
    // The row is to be deleted at the next save.
    bool deleted = false;

protected:
    void transactionEnded(bool committed) override;

private:
    void clearFlags();

    // The flags of writes that wait for their transaction's commit.
    bool m_writtenModified = false;
    bool m_writtenNew = false;
    bool m_writtenDeleted = false;
};

#endif // DATA_DB_DATARECORD_H
