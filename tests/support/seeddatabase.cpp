#include "support/seeddatabase.h"

#include "core/taskresult.h"
#include "data/database.h"
#include "data/databaseconstants.h"
#include "support/firebirdtestdatabase.h"

#include <QDir>
#include <QSqlError>

SeedDatabase::SeedDatabase()
    : m_folder(QDir::tempPath() + QStringLiteral("/korvel-seed-XXXXXX")),
      m_connectionName(FirebirdTestDatabase::uniqueConnectionName())
{
    FirebirdTestDatabase::prepareEnvironment();
    if (!m_folder.isValid()) {
        m_errorText = QStringLiteral("Cannot create a temporary folder");
        return;
    }
    const QString path = m_folder.filePath(localDatabaseFileName);
    TTaskResult result;
    if (!TDatabase::extractLocalDatabase(result, path, localDatabaseFileName, true)) {
        m_errorText = result.fullText();
        return;
    }
    QSqlDatabase db;
    TDatabase::addLocalConnection(db, m_connectionName, QString(), path, firebirdAdminUser,
                                  TDatabase::firebirdAdminPassword());
    if (!db.open())
        m_errorText = db.lastError().text();
}

SeedDatabase::~SeedDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase SeedDatabase::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}
