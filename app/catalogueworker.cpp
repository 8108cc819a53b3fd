/*
 * Runs a list of catalogue reads on one pooled thread, over a clone of the caller's connection,
 * and hands back a timed outcome for each step. start() launches them; takeOutcomes() waits, runs
 * on the caller's thread what the pooled one could not, and clears the state. The members have no
 * lock, so start(), takeOutcomes() and discard() belong on one thread.
 */
#include "app/catalogueworker.h"

#include "core/base/childsignal.h"
#include "data/db/databaseconstants.h"

#include <QElapsedTimer>
#include <QtConcurrent>

namespace {
const char threadConnectionSuffix[] = "-catalogues";
} // namespace

TCatalogueWorker::TCatalogueWorker()
{
    m_thread.setMaxThreadCount(1);
}

TCatalogueWorker::~TCatalogueWorker()
{
    wait();
}

bool TCatalogueWorker::canRead(const QSqlDatabase &database)
{
    return database.isOpen() && database.driverName() == firebirdDriverName;
}

void TCatalogueWorker::start(const QSqlDatabase &database, const QList<Step> &steps)
{
    // An earlier run must end first: with the same source it uses the same clone name, and cloning
    // under a name in use replaces that connection.
    wait();
    m_sourceName = database.connectionName();
    m_steps = steps;
    m_future = QtConcurrent::run(&m_thread, [name = m_sourceName, steps] {
        return run(name, steps);
    });
}

void TCatalogueWorker::wait()
{
    m_future.waitForFinished();
}

QList<TCatalogueWorker::Outcome> TCatalogueWorker::takeOutcomes()
{
    // Without steps there is nothing to return, and a default future has no result to ask for.
    if (m_steps.isEmpty())
        return {};
    wait();
    QList<Outcome> outcomes = m_future.result();
    // A thread that could not attach leaves its steps to the source's thread.
    const QSqlDatabase source = QSqlDatabase::database(m_sourceName, false);
    // Of three steps, a failed attachment gives 0 outcomes and all three run here; an open one
    // gives 3 and the loop is skipped.
    for (int i = outcomes.size(); i < m_steps.size(); ++i)
        outcomes.append(runStep(m_steps.at(i), source));
    discard();
    return outcomes;
}

void TCatalogueWorker::discard()
{
    wait();
    m_future = QFuture<QList<Outcome>>();
    m_steps.clear();
    m_sourceName.clear();
}

QList<TCatalogueWorker::Outcome> TCatalogueWorker::run(const QString &sourceName,
                                                       const QList<Step> &steps)
{
    QList<Outcome> outcomes;
    const QString name = sourceName + QLatin1String(threadConnectionSuffix);
    // The engine starts its threads from the thread that attaches.
    moveChildSignalOffThisThread();
    {
        // The source may have been closed and its name given to another
        // kind of connection since the start.
        QSqlDatabase database = QSqlDatabase::cloneDatabase(sourceName, name);
        if (database.driverName() == firebirdDriverName && database.open()) {
            for (const Step &step : steps)
                outcomes.append(runStep(step, database));
        }
        database.close();
    }
    // Qt wants the connection's copies gone before its name is removed, hence the block above.
    QSqlDatabase::removeDatabase(name);
    return outcomes;
}

TCatalogueWorker::Outcome TCatalogueWorker::runStep(const Step &step, const QSqlDatabase &database)
{
    Outcome outcome;
    outcome.text = step.text;
    QElapsedTimer clock;
    clock.start();
    outcome.loaded = step.load(outcome.result, database, outcome.count);
    outcome.milliseconds = clock.elapsed();
    return outcome;
}
