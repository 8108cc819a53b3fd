#ifndef APP_CATALOGUEWORKER_H
#define APP_CATALOGUEWORKER_H

#include "core/base/taskresult.h"

#include <QFuture>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QThreadPool>

#include <functional>

// Reads catalogues on a thread of its own, over its own attachment to the
// engine's database, while the GUI thread goes on with other steps. What
// the steps fill is read by nobody until wait() has returned, unless it
// guards itself (as the schema cache does with its lock).
class TCatalogueWorker
{
    Q_DISABLE_COPY(TCatalogueWorker)

public:
    // One catalogue's read: fills it from the connection and sets the count
    // of its "Time:" line; false with the result set.
    using Load = std::function<bool(TTaskResult &result, const QSqlDatabase &db, int &count)>;
    struct Step
    {
        QString text;
        Load load;
    };
    // A step as it ran.
    struct Outcome
    {
        QString text;
        qint64 milliseconds = 0;
        int count = -1;
        bool loaded = false;
        TTaskResult result;
    };

    TCatalogueWorker();
    ~TCatalogueWorker();

    // Only a connection to a file of the embedded engine or a server can
    // be attached again on another thread.
    static bool canRead(const QSqlDatabase &database);
    // Starts the steps, in their order, on a connection made like the
    // database's; the outcomes of an earlier start not taken are dropped.
    void start(const QSqlDatabase &database, const QList<Step> &steps);
    // Blocks until the steps have ended.
    void wait();
    // The outcomes of the last start, after its steps have ended; steps the
    // thread could not attach for run here, on the database given, if it
    // is still there. None the second time.
    QList<Outcome> takeOutcomes();
    // Waits for the steps and forgets them.
    void discard();

private:
    // The outcomes of the steps on the thread's connection; none when it
    // could not be opened.
    static QList<Outcome> run(const QString &sourceName, const QList<Step> &steps);
    static Outcome runStep(const Step &step, const QSqlDatabase &database);

    QThreadPool m_thread;
    QFuture<QList<Outcome>> m_future;
    // The connection on which steps the thread could not run run; only
    // its name, so that nothing keeps it from being closed and removed.
    QString m_sourceName;
    QList<Step> m_steps;
};

#endif // APP_CATALOGUEWORKER_H
