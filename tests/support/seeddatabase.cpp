#include "support/seeddatabase.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/sqlquery.h"
#include "support/firebirdtestdatabase.h"

#include <QFile>
#include <QSqlError>

namespace {

// The seed as the program extracts it, once a process, with forced writes
// off as in every test database: each copy is then a file copy, where an
// extraction registered the 25-MB bundle, read the seed out of it and
// dropped it again. The extracted file has a name of its own, so that a
// test looking for the copies of its process finds them alone. Empty on
// success, else the error.
QString copyOfSeed(const QString &path)
{
    static QTemporaryDir folder;
    static const QString seedFile = folder.filePath(QStringLiteral("extracted-seed.fdb"));
    static const QString extractionError = [] {
        if (!folder.isValid())
            return QStringLiteral("No temporary folder");
        TTaskResult result;
        if (!TDatabase::extractLocalDatabase(result, seedFile, localDatabaseFileName, true))
            return result.fullText();
        return FirebirdTestDatabase::switchOffForcedWrites(seedFile);
    }();
    if (!extractionError.isEmpty())
        return extractionError;
    if (!QFile::copy(seedFile, path))
        return QStringLiteral("Cannot copy %1 to %2").arg(seedFile, path);
    return QString();
}

} // namespace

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
    m_errorText = copyOfSeed(path);
    if (!m_errorText.isEmpty())
        return;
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
