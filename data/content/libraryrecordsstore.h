#ifndef DATA_CONTENT_LIBRARYRECORDSSTORE_H
#define DATA_CONTENT_LIBRARYRECORDSSTORE_H

#include <QSqlDatabase>

class TContentFile;
class TContentFileList;
class TTaskResult;

// The database writes of the library's records: the changed files and
// extracts of a whole list, or one file with its extracts, each in a
// transaction of its own.
class TLibraryRecordsStore
{
public:
    // How a write ended; a failure names its step, so that the caller can
    // say which one went wrong.
    enum Outcome { Written, WriteFailed, CommitFailed };

    explicit TLibraryRecordsStore(const QSqlDatabase &database);

    Outcome save(TTaskResult &result, TContentFileList &files) const;
    Outcome save(TTaskResult &result, TContentFile &file) const;

private:
    QSqlDatabase m_database;
};

#endif // DATA_CONTENT_LIBRARYRECORDSSTORE_H
