#include "support/seeddatabase.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/sqlquery.h"
#include "support/firebirdtestdatabase.h"

#include <QSqlError>

SeedDatabase::SeedDatabase(const QString &connectionName)
    : m_connectionName(connectionName.isEmpty() ? FirebirdTestDatabase::uniqueConnectionName()
                                                : connectionName)
{
    FirebirdTestDatabase::prepareEnvironment();
    if (!m_folder.isValid()) {
        m_errorText = QStringLiteral("No temporary folder");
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
    database().close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase SeedDatabase::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QString SeedDatabase::exec(const QString &sql) const
{
    QSqlDatabase db = database();
    TTaskResult result;
    db.transaction();
    TSqlQuery query(db);
    if (!query.exec(result, sql)) {
        db.rollback();
        return result.fullText();
    }
    return db.commit() ? QString() : db.lastError().text();
}

QString SeedDatabase::addLevel(int levelNum) const
{
    return exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM) VALUES (%1, 201)")
                    .arg(levelNum));
}

QString SeedDatabase::clearStarterLibrary() const
{
    // Choices, media links, categories, ratings and extracts go with their
    // rows.
    for (const char *sql :
         {"DELETE FROM C_CONTENT_QUESTION WHERE QUESTION_NUM < 1000000",
          "DELETE FROM C_CONTENT_FILE_DATA WHERE UUID IN (SELECT UUID FROM C_CONTENT_FILE WHERE "
          "FILE_NUM < 1000000)",
          "DELETE FROM C_CONTENT_FILE WHERE FILE_NUM < 1000000"}) {
        const QString error = exec(QLatin1String(sql));
        if (!error.isEmpty())
            return error;
    }
    return QString();
}
