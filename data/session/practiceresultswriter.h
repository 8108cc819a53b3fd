#ifndef DATA_SESSION_PRACTICERESULTSWRITER_H
#define DATA_SESSION_PRACTICERESULTSWRITER_H

#include "cloud/sessionshare.h"
#include "core/base/taskresult.h"
#include "data/session/practicejournal.h"
#include "data/session/user.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QSemaphore>
#include <QSharedPointer>
#include <QString>
#include <QThreadPool>

#include <functional>

class QSqlDatabase;

// Writes the practice journal of a level that ended into the database
// without the student waiting on the disk or the cloud service. Each answer
// is in the synced journal already, so the commit need not be waited for:
// the journal is moved aside, and a thread with a connection of its own (a
// Firebird attachment, or a cloud connection in the session's own cloud
// session) stores it and removes it. One store runs at a time; the session waits
// for it before the database is read or closed and before the user
// changes, so nothing reads the statistics without the level's answers. A
// program ended during the store leaves the journal moved aside, which the
// next login stores. A Firebird attachment stays open on the thread from
// one store to the next (attaching costs more than a level's statements)
// until the session's connections close or change.
class TPracticeResultsWriter : public QObject
{
    Q_OBJECT

public:
    explicit TPracticeResultsWriter(QObject *parent = nullptr);
    ~TPracticeResultsWriter() override;

    // Stores the journal with what an earlier program or store left. On a
    // Firebird or cloud connection it returns once the journal is moved
    // aside; on another, or while answers of a failed store wait, it stores
    // them here as TPracticeJournalStore::storeKept does. False
    // with the reason in the result for a failure here.
    bool store(TTaskResult &result, const QSqlDatabase &database,
               const QSharedPointer<TUser> &user, const TPracticeJournal &journal);
    // Waits for the store on the thread, if one runs, and gives the user
    // the progress and first result time it wrote.
    void finish();
    bool isStoring() const { return m_storing; }
    // Waits for the store and closes the attachment the thread keeps.
    void release();

    // Called on the store's thread before it attaches; a test holds a
    // store back with it.
    void setThreadHook(const std::function<void()> &hook) { m_threadHook = hook; }

signals:
    // A store on the thread failed: its answers stay in the journal for the
    // next store. Told from the event loop, not from inside finish.
    void storeFailed(const TTaskResult &result);

private:
    // How the thread's connection reaches the database: the session's
    // connection's settings, or its cloud session, taken on the session's
    // thread.
    struct Connection
    {
        THttpIBase::SessionShare cloudSession;
        QString name;
        QString driverName;
        QString databaseName;
        QString hostName;
        QString userName;
        QString password;
        int port = -1;
        QString connectOptions;

        bool sameAttachment(const QSqlDatabase &database) const;
    };

    // What a store on the thread ends with: the user as it wrote it.
    struct Outcome
    {
        bool stored = false;
        TTaskResult result;
        TUser user;
    };

    static Outcome storeOnThread(const Connection &connection, const TUser &user, const TPracticeJournal &journal,
                                 const std::function<void()> &hook);
    void applyOutcome(const Outcome &outcome);
    static void closeConnection(const QString &name);

    QThreadPool m_thread;
    QFuture<Outcome> m_future;
    QFutureWatcher<Outcome> m_watcher;
    bool m_storing = false;
    const int m_writerNumber;
    // Released by each task as it starts on the thread.
    QSemaphore m_started;
    // The name of the Firebird connection the thread keeps open, if any.
    QString m_keptConnection;
    QSharedPointer<TUser> m_user;
    // The user's record as the store on the thread began with it.
    TUser m_userBefore;
    std::function<void()> m_threadHook;
};

#endif // DATA_SESSION_PRACTICERESULTSWRITER_H
