#ifndef DATA_SESSION_PRACTICEJOURNALSTORE_H
#define DATA_SESSION_PRACTICEJOURNALSTORE_H

#include <QCoreApplication>

class QSqlDatabase;
class TPracticeJournal;
class TTaskResult;
class TUser;

// Writes the answers a practice journal keeps into the database, in one
// transaction with one commit, and then removes the journal: each level and
// day's counts, time and library questions added to its statistics row, the
// progress of each topic set to the last level practised, and the user's
// first result time when it has none. Just before the commit the journal
// keeps the rows as the commit leaves them; a store that finds them so adds
// those entries no second time, though the journal outlived the commit.
class TPracticeJournalStore
{
    Q_DECLARE_TR_FUNCTIONS(TPracticeJournalStore)

public:
    // True at once without a journal. Entries of another user and damaged
    // lines are dropped with the journal. On a failure everything written
    // is rolled back and the journal's entries and the user in memory stay
    // as they were, for the next store.
    static bool store(TTaskResult &result, const QSqlDatabase &database, TUser &user,
                      const TPracticeJournal &journal);
    // Stores what an ended program or a failed store left: the answers
    // handed to a store first, then the journal's, each as store does. The
    // journal waits while the answers before it are not stored.
    static bool storeKept(TTaskResult &result, const QSqlDatabase &database, TUser &user,
                          const TPracticeJournal &journal);
};

#endif // DATA_SESSION_PRACTICEJOURNALSTORE_H
