#include "data/session/practiceresultswriter.h"

#include "cloud/httpibase.h"
#include "core/base/childsignal.h"
#include "data/db/databaseconstants.h"
#include "data/db/schemacache.h"
#include "data/session/practicejournalstore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QtConcurrent>

namespace {
const char threadConnectionSuffix[] = "-practice";
} // namespace

TPracticeResultsWriter::TPracticeResultsWriter(QObject *parent) : QObject(parent)
{
    // One attachment at a time: the stores keep their order.
    m_thread.setMaxThreadCount(1);
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this,
            &TPracticeResultsWriter::finish);
}

TPracticeResultsWriter::~TPracticeResultsWriter()
{
    finish();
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
    connection.name = database.connectionName() + QLatin1String(threadConnectionSuffix);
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

    m_user = user;
    m_userBefore = *user;
    m_storing = true;
    m_future = QtConcurrent::run(&m_thread, [connection, copy = *user, storing,
                                             hook = m_threadHook] {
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
    {
        // The connection owns the cloud driver, which opens in the session
        // without a login, and never ends it.
        QSqlDatabase database;
        if (connection.cloudSession.isValid()) {
            database = QSqlDatabase::addDatabase(new THttpIBase::Driver(connection.cloudSession),
                                                 connection.name);
        } else {
            database = QSqlDatabase::addDatabase(connection.driverName, connection.name);
            database.setDatabaseName(connection.databaseName);
            database.setHostName(connection.hostName);
            database.setUserName(connection.userName);
            database.setPassword(connection.password);
            database.setPort(connection.port);
            database.setConnectOptions(connection.connectOptions);
            database.open();
        }
        if (!database.isOpen())
            outcome.result.setDatabaseError(database.lastError().text(), QString());
        else
            outcome.stored =
                TPracticeJournalStore::store(outcome.result, database, outcome.user, journal);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection.name);
    return outcome;
}

void TPracticeResultsWriter::finish()
{
    if (!m_storing)
        return;
    m_storing = false;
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
