#ifndef DATA_DB_DATARECORDLIST_H
#define DATA_DB_DATARECORDLIST_H

#include "data/db/datarecord.h"
#include "data/db/dbtransactionparticipant.h"
#include "data/db/ownedpointerlist.h"
#include "data/db/sqlquery.h"

#include <type_traits>

class TTaskResult;

// A list of records whose save writes the deletions first (walking
// backwards) and then the rest in order, stopping at the first failure.
// A deleted record leaves the list when its deletion stands: at once outside
// a transaction guard, at the guard's commit inside one, so that after a
// rollback it is still there to be deleted again.
template <class T>
class TDataRecordList : public TOwnedPointerList<T>, public TDbTransactionParticipant
{
    static_assert(std::is_base_of<TDataRecord, T>::value, "items must be records");

public:
    explicit TDataRecordList(bool owns = true) : TOwnedPointerList<T>(owns) {}

    void clear() override
    {
        m_deletedAwaitingCommit.clear();
        TOwnedPointerList<T>::clear();
    }

    bool save(TTaskResult &result, TSqlQuery &query)
    {
        for (int i = this->count() - 1; i >= 0; --i) {
            T *record = this->at(i);
            if (!record->deleted)
                continue;
            if (!record->save(result, query))
                return false;
            if (record->isWaitingForCommit()) {
                if (!m_deletedAwaitingCommit.contains(record))
                    m_deletedAwaitingCommit.append(record);
                joinOpenTransaction(query.database());
            } else {
                this->removeAt(i);
            }
        }
        // A deletion waiting for its commit is done: the record is not
        // saved again (a record with child lists would write them).
        for (int i = 0; i < this->count(); ++i) {
            T *record = this->at(i);
            if (!m_deletedAwaitingCommit.contains(record) && !record->save(result, query))
                return false;
        }
        return true;
    }

protected:
    void transactionEnded(bool committed) override
    {
        const QList<T *> deletedRecords = m_deletedAwaitingCommit;
        m_deletedAwaitingCommit.clear();
        if (!committed)
            return;
        for (T *record : deletedRecords) {
            const int index = this->indexOf(record);
            if (index >= 0)
                this->removeAt(index);
        }
    }

private:
    QList<T *> m_deletedAwaitingCommit;
};

#endif // DATA_DB_DATARECORDLIST_H
