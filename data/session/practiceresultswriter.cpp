#include "data/session/practiceresultswriter.h"

#include "cloud/httpibase.h"
#include "core/base/childsignal.h"
#include "data/db/databaseconstants.h"
#include "data/db/schemacache.h"
#include "data/session/practicejournalstore.h"

#include <QSqlDatabase>
#include <QAtomicInt>
#include <QSqlError>
#include <QtConcurrent>

namespace {
const char threadConnectionSuffix[] = "-practice-";
// Each writer's thread keeps a connection of its own name.
QAtomicInt writerCount;
} // namespace

TPracticeResultsWriter::TPracticeResultsWriter(QObject *parent)
    : QObject(parent), m_writerNumber(writerCount.fetchAndAddRelaxed(1))
{
    // One attachment at a time: the stores keep their order.
    m_thread.setMaxThreadCount(1);
    // The thread lives as long as the attachment it keeps.
    m_thread.setExpiryTimeout(-1);
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this,
            &TPracticeResultsWriter::finish);
}

TPracticeResultsWriter::~TPracticeResultsWriter()
{
    release();
}

void TPracticeResultsWriter::release()
{
    finish();
    if (m_keptConnection.isEmpty())
        return;
    const QString name = m_keptConnection;
    QFuture<void> closed = QtConcurrent::run(&m_thread, [this, name] {
        m_started.release();
        closeConnection(name);
    });
    m_started.acquire();
    closed.waitForFinished();
    m_keptConnection.clear();
}

void TPracticeResultsWriter::closeConnection(const QString &name)
{
    {
        QSqlDatabase database = QSqlDatabase::database(name, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
}

bool TPracticeResultsWriter::Connection::sameAttachment(const QSqlDatabase &database) const
{
    return database.isOpen() && database.driverName() == driverName
        && database.databaseName() == databaseName && database.hostName() == hostName
        && database.userName() == userName && database.password() == password
        && database.port() == port && database.connectOptions() == connectOptions;
}

bool TPracticeResultsWriter::store(TTaskResult &result, const QSqlDatabase &database,
                                   const QSharedPointer<TUser> &user,
                                   const TPracticeJournal &journal)
{
    finish();
    const TPracticeJournal storing = journal.storing();
    const auto *cloud = qobject_cast<const THttpIBase::Driver *>(database.driver());
    const THttpIBase::SessionShare cloudSession =
        cloud ? cloud->shareSession() : THttpIBase::SessionShare();
    // Another SQL driver may hold more than its settings say: it stores
    // here, as answers a failed store left do, before the new ones.
    const bool threadConnects = database.driverName() == firebirdDriverName
                                || cloudSession.isValid();
    if (!threadConnects || storing.exists() || !journal.exists())
        return TPracticeJournalStore::storeKept(result, database, *user, journal);
    if (!journal.moveTo(result, storing))
        return false;

    Connection connection;
    connection.name = database.connectionName() + QLatin1String(threadConnectionSuffix)
                      + QString::number(m_writerNumber);
    connection.cloudSession = cloudSession;
    // A cloud connection's settings are its login's: the session is all
    // the thread's connection needs.
    if (!cloudSession.isValid()) {
        connection.driverName = database.driverName();
        connection.databaseName = database.databaseName();
        connection.hostName = database.hostName();
        connection.userName = database.userName();
        connection.password = database.password();
        connection.port = database.port();
        connection.connectOptions = database.connectOptions();
    }
    // The thread's connection shares the schema the session's has read.
    TSchemaCache *schemas = TSchemaCache::instance();
    if (TDbSchema *schema = schemas->schemaFor(database))
        schemas->addName(connection.name, schema);

    m_keptConnection = cloudSession.isValid() ? QString() : connection.name;
    m_user = user;
    m_userBefore = *user;
    m_storing = true;
    m_future = QtConcurrent::run(&m_thread, [this, connection, copy = *user, storing,
                                             hook = m_threadHook] {
        m_started.release();
        return storeOnThread(connection, copy, storing, hook);
    });
    m_watcher.setFuture(m_future);
    return true;
}

TPracticeResultsWriter::Outcome
TPracticeResultsWriter::storeOnThread(const Connection &connection, const TUser &user,
                                      const TPracticeJournal &journal,
                                      const std::function<void()> &hook)
{
    if (hook)
        hook();
    Outcome outcome;
    outcome.user = user;
    // The engine starts its threads from the thread that attaches.
    moveChildSignalOffThisThread();
    const bool cloud = connection.cloudSession.isValid();
    {
        // The connection owns the cloud driver, which opens in the session
        // without a login, and never ends it. A Firebird attachment the
        // thread kept is used again while the session's settings are its.
        QSqlDatabase database;
        if (cloud) {
            database = QSqlDatabase::addDatabase(new THttpIBase::Driver(connection.cloudSession),
                                                 connection.name);
        } else {
            database = QSqlDatabase::database(connection.name, false);
            if (!connection.sameAttachment(database)) {
                database = QSqlDatabase();
                closeConnection(connection.name);
                database = QSqlDatabase::addDatabase(connection.driverName, connection.name);
                database.setDatabaseName(connection.databaseName);
                database.setHostName(connection.hostName);
                database.setUserName(connection.userName);
                database.setPassword(connection.password);
                database.setPort(connection.port);
                database.setConnectOptions(connection.connectOptions);
                database.open();
            }
        }
        if (!database.isOpen())
            outcome.result.setDatabaseError(database.lastError().text(), QString());
        else
            outcome.stored =
                TPracticeJournalStore::store(outcome.result, database, outcome.user, journal);
    }
    // A failed attachment is made afresh for the next store.
    if (cloud || !outcome.stored)
        closeConnection(connection.name);
    return outcome;
}

void TPracticeResultsWriter::finish()
{
    if (!m_storing)
        return;
    m_storing = false;
    // Once started: a wait for a task still queued runs it here, and the
    // kept attachment belongs to the thread.
    m_started.acquire();
    m_future.waitForFinished();
    const Outcome outcome = m_future.result();
    m_future = QFuture<Outcome>();
    applyOutcome(outcome);
    m_user.reset();
}

void TPracticeResultsWriter::applyOutcome(const Outcome &outcome)
{
    if (!outcome.stored) {
        const TTaskResult failure = outcome.result;
        QMetaObject::invokeMethod(
            this, [this, failure] { emit storeFailed(failure); }, Qt::QueuedConnection);
        return;
    }
    // Only what the store changed: the rest of the record may have moved on.
    TUser &user = *m_user;
    if (user.USER_NUM != outcome.user.USER_NUM)
        return;
    if (outcome.user.FIRST_RESULT_TIME != m_userBefore.FIRST_RESULT_TIME)
        user.FIRST_RESULT_TIME = outcome.user.FIRST_RESULT_TIME;
    for (auto syllabus = outcome.user.progress.cbegin(); syllabus != outcome.user.progress.cend();
         ++syllabus) {
        for (auto topic = syllabus->cbegin(); topic != syllabus->cend(); ++topic) {
            if (m_userBefore.progressLevel(syllabus.key(), topic.key()) != topic.value())
                user.progress[syllabus.key()][topic.key()] = topic.value();
        }
    }
}
