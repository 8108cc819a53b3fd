// The script runner of the database upgrade: runs a script file statement
// by statement on the upgrader's session.

#include "data/db/dbupgrade.h"

#include "core/base/filehelpers.h"
#include "data/db/fbdatabase.h"
#include "data/db/fbstatement.h"
#include "data/db/fbtransaction.h"
#include "data/db/sqlscriptreader.h"
#include "data/db/statementguard.h"

#include <QCoreApplication>

// Only an unreadable or empty file is reported through the return value. A failing statement
// leaves by exception, and because the text and line number are members they still describe that
// statement when the exception is caught.
QString TDBUpgrade::runScript(bool guarded)
{
    QStringList lines;
    const QString error = readUtf8File(m_scriptFile, lines, false);
    if (!error.isEmpty())
        return error;
    if (lines.isEmpty())
        return tr("Sql file %1 is empty").arg(m_scriptFile);

    // Starts afresh for each script, so the state the statement guard works with does not carry
    // over from an earlier file.
    m_insertOrUpdate = true;
    TSqlScriptReader reader(lines);
    while (!reader.atEnd()) {
        QCoreApplication::processEvents();
        // Checked once per statement, so a multiple of 500 that falls inside a longer statement
        // gives no signal.
        if (reader.nextLine() % 500 == 0)
            emit upgradeProgress(reader.nextLine(), reader.lineCount());
        if (!reader.readStatement(m_statementText, m_lineNumber))
            break;

        // A script tool's command, not SQL for the engine. The prefix is 9 characters long, so
        // "SET TERM ^ ;" has its new terminator "^" at index 9.
        if (m_statementText.startsWith(QLatin1String("SET TERM "))) {
            if (m_statementText.size() > 9)
                reader.setTerminator(m_statementText.at(9));
            commitPoint();
            continue;
        }
        if (m_statementText.startsWith(QLatin1String("COMMIT"))) {
            commitPoint();
            continue;
        }
        if (m_statementText.isEmpty())
            continue;
        // The session is connected already.
        if (m_statementText.startsWith(QLatin1String("CONNECT")))
            continue;
        // Commits and terminator changes were handled above and never reach the guard, but a
        // RECONNECT in a package must pass it.
        if (guarded && !guardStatement())
            continue;
        if (m_statementText.startsWith(QLatin1String("RECONNECT"))) {
            reconnect();
            continue;
        }

        // Firebird completes schema changes at commit, so the two kinds below are committed at
        // once for the next statements to build on.
        executeStatement();
        if (m_statementText.startsWith(QLatin1String("ALTER TRIGGER"))
            || m_statementText.startsWith(QLatin1String("DROP VIEW")))
            commitPoint();
    }
    m_lineNumber = 0;
    return QString();
}

bool TDBUpgrade::guardStatement()
{
    return guardUpgradeStatement(*m_ibStatement, m_statementText, m_insertOrUpdate);
}

void TDBUpgrade::executeStatement()
{
    m_ibStatement->executeImmediate(m_statementText);
    // A commit or rollback written for the engine ends the transaction; the
    // rest of the script runs in a new one.
    if (!m_ibTransaction->isStarted())
        m_ibTransaction->start();
}

void TDBUpgrade::commitPoint()
{
    if (!m_ibTransaction->isStarted())
        return;
    m_ibTransaction->commit();
    m_ibTransaction->start();
}

// The commit has to come first, because disconnecting rolls back open transactions. Whether one
// was running is noted before that and restored on the new connection.
void TDBUpgrade::reconnect()
{
    const bool started = m_ibTransaction->isStarted();
    if (started)
        m_ibTransaction->commit();
    m_ibDatabase->disconnect();
    m_ibDatabase->connect();
    makeTransaction();
    if (started)
        m_ibTransaction->start();
}
