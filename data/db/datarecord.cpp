/*
 * Turns a record's three flags into one DELETE, INSERT or UPDATE and carries them through a
 * transaction. The save method picks the statement, has the subclass bind its values and runs it.
 * Inside an open guard it also notes the flags in the m_written fields, which transactionEnded
 * drops after a commit or puts back after a rollback.
 */
#include "data/db/datarecord.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

TDataRecord::TDataRecord(const TDataRecord &other)
    : TDbTransactionParticipant(other),
      modified(other.modified),
      isNew(other.isNew),
      deleted(other.deleted)
{
}

// The m_written flags are not copied, because they describe writes of the other object that still
// wait for a commit.
TDataRecord &TDataRecord::operator=(const TDataRecord &other)
{
    modified = other.modified;
    isNew = other.isNew;
    deleted = other.deleted;
    return *this;
}

TDataRecord::~TDataRecord() = default;

bool TDataRecord::isDirty() const
{
    return modified || isNew || deleted;
}

QStringList TDataRecord::excludedColumns() const
{
    return QStringList();
}

QString TDataRecord::keyTableName() const
{
    return tableName();
}

int TDataRecord::nextTableKey(TTaskResult &result, TSqlQuery &query) const
{
    return query.getTableKey(result, keyTableName());
}

bool TDataRecord::save(TTaskResult &result, TSqlQuery &query)
{
    const QString table = tableName();
    bool ok;
    if (deleted && isNew) {
        // The row never reached the database.
        clearFlags();
        return true;
    } else if (deleted) {
        ok = query.prepareDelete(result, table);
    } else if (isNew) {
        ok = query.prepareInsert(result, table, false, excludedColumns());
    } else if (modified) {
        ok = query.prepareUpdate(result, table, excludedColumns());
    } else {
        return true;
    }

    if (ok) {
        bindValues(query, deleted);
        ok = query.exec(result);
    }
    if (!ok) {
        result.setError(result.message() + QLatin1Char('\n') + table + QLatin1String(" key=")
                            + keyText(),
                        result.code(), result.detail());
        return false;
    }

    if (joinOpenTransaction(query.database())) {
        // The flags add up over several saves in one transaction. After an insert and then an
        // update both isNew and modified are noted; a rollback restores both, and the next save
        // inserts because isNew is tested first.
        m_writtenModified |= modified;
        m_writtenNew |= isNew;
        m_writtenDeleted |= deleted;
    }
    clearFlags();
    return true;
}

void TDataRecord::transactionEnded(bool committed)
{
    if (!committed) {
        modified |= m_writtenModified;
        isNew |= m_writtenNew;
        deleted |= m_writtenDeleted;
    }
    m_writtenModified = false;
    m_writtenNew = false;
    m_writtenDeleted = false;
}

void TDataRecord::clearFlags()
{
    modified = false;
    isNew = false;
    deleted = false;
}
