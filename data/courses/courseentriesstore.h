#ifndef DATA_COURSES_COURSEENTRIESSTORE_H
#define DATA_COURSES_COURSEENTRIESSTORE_H

#include <QSqlDatabase>

class TCourse;
class TCourseEntryList;
class TTaskResult;

// The database work of the entries editor of one course or test: reading
// the entries, saving the changed ones, deleting and moving one. Delete
// and the moves go through the database procedures, which keep the entry
// numbers 1 to n; the caller reads the list again afterwards. Every write
// runs in a transaction of its own.
class TCourseEntriesStore
{
public:
    // How a write ended; a failure names its step, so that the caller can
    // say which one went wrong.
    enum Outcome {
        // Only a save: no entry had changed, nothing was written.
        Unchanged,
        Written,
        WriteFailed,
        CommitFailed
    };

    TCourseEntriesStore(const QSqlDatabase &database, int courseNum);

    // The entries with their drills and library questions; with translate
    // the titles are shown translated.
    bool readEntries(TTaskResult &result, TCourseEntryList &entries, bool translate) const;
    // Marks the entries that have stored results.
    bool readResults(TTaskResult &result, TCourseEntryList &entries, int courseType) const;

    Outcome save(TTaskResult &result, TCourseEntryList &entries) const;
    Outcome deleteEntry(TTaskResult &result, int entryNum) const;
    Outcome moveEntry(TTaskResult &result, int entryNum, bool down) const;

    // Whether the stored entries ask library questions, whose media the
    // students download first; false when that cannot be read.
    bool asksLibraryQuestions(const TCourse &course) const;

private:
    QSqlDatabase m_database;
    const int m_courseNum;
};

#endif // DATA_COURSES_COURSEENTRIESSTORE_H
