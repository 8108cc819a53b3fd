/*
 * Saves library records, a whole list or a single file, inside a transaction opened for that one
 * call. Both overloads go through one template, which relies on the records' own save.
 */
#include "data/content/libraryrecordsstore.h"

#include "data/content/contentfilelist.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"

namespace {

template <class Records>
TLibraryRecordsStore::Outcome saveInTransaction(TTaskResult &result,
                                                const QSqlDatabase &database, Records &records)
{
    // Declared before the query, so the query is destroyed first. Commit is reached only after a
    // successful save; a failed one returns with the transaction uncommitted.
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    if (!records.save(result, query))
        return TLibraryRecordsStore::WriteFailed;
    if (!transaction.commit(result))
        return TLibraryRecordsStore::CommitFailed;
    return TLibraryRecordsStore::Written;
}

} // namespace

TLibraryRecordsStore::TLibraryRecordsStore(const QSqlDatabase &database)
    : m_database(database)
{
}

TLibraryRecordsStore::Outcome TLibraryRecordsStore::save(TTaskResult &result,
                                                         TContentFileList &files) const
{
    return saveInTransaction(result, m_database, files);
}

TLibraryRecordsStore::Outcome TLibraryRecordsStore::save(TTaskResult &result,
                                                         TContentFile &file) const
{
    return saveInTransaction(result, m_database, file);
}
