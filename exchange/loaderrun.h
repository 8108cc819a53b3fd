#ifndef EXCHANGE_LOADERRUN_H
#define EXCHANGE_LOADERRUN_H

#include "data/db/dbtransaction.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// One call of a content-build loader: the problems it meets, in order, and
// the transaction its writes share, rolled back unless finish commits it.
class TLoaderRun
{
    Q_DISABLE_COPY(TLoaderRun)

public:
    explicit TLoaderRun(const QSqlDatabase &database);

    void problem(const QString &line) { m_problems.append(line); }
    // Whether a name a row gives its file names a file of the folder: one
    // holding a path separator or ".." is refused with a line.
    bool acceptsFileName(const QString &name);
    // Commits; a failure adds the commit text followed by the reason.
    QStringList finish(const QString &commitText);
    // Ends without committing.
    QStringList problems() const { return m_problems; }
    QStringList &problemList() { return m_problems; }

private:
    TDbTransaction m_transaction;
    QStringList m_problems;
};

#endif // EXCHANGE_LOADERRUN_H
