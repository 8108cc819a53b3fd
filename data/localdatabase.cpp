// The embedded database file: its versions, its upgrade and the scripts
// run on it.

#include "data/database.h"

#include "cloud/httpibase.h"
#include "core/taskresult.h"
#include "data/dbupgrade.h"
#include "data/sqlquery.h"

#include <QSqlRecord>

// Returns -1 when the query fails or the table is empty. A version of 0 or less sets an error too
// but is returned as read, so callers should look at the result as well as the number.
int TDatabase::readDatabaseVersion(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("SELECT version_num FROM g_version")))
        return -1;
    if (!query.next()) {
        result.setDatabaseError(tr("Version table is empty"), QString());
        return -1;
    }
    const int version = query.valueIntAt(0);
    if (version <= 0)
        result.setDatabaseError(tr("Unexpected database version %1").arg(version), QString());
    return version;
}

// Both outputs start at -1 and are set only once their value has passed its test. When the content
// version is bad, the call fails with schemaVersion already filled in.
bool TDatabase::readVersions(TTaskResult &result, const QSqlDatabase &database,
                             int &schemaVersion, int &contentVersion)
{
    schemaVersion = -1;
    contentVersion = -1;
    TSqlQuery query(database);
    // Selects all columns because content_version_num may be absent, and naming it would make the
    // query fail on such a database.
    if (!query.exec(result, QStringLiteral("SELECT * FROM g_version")))
        return false;
    if (!query.next())
        return result.setDatabaseError(tr("Version table is empty"), QString());

    const int schema = query.valueInt(QStringLiteral("version_num"));
    if (schema <= 0)
        return result.setDatabaseError(tr("Unexpected database version %1").arg(schema),
                                       QString());
    schemaVersion = schema;

    const QString contentColumn = QStringLiteral("content_version_num");
    // A missing column is not an error: schema 100 gives content version 10000 and any other
    // schema, such as 99, gives 0. A 0 stored in an existing column is refused below.
    if (query.record().indexOf(contentColumn) < 0) {
        // Databases older than the column.
        contentVersion = schema == 100 ? 10000 : 0;
        return true;
    }
    const int content = query.valueInt(contentColumn);
    if (content <= 0)
        return result.setDatabaseError(tr("Unexpected content version %1").arg(content),
                                       QString());
    contentVersion = content;
    return true;
}

// Each call uses a new TDBUpgrade, so nothing it holds carries over to the next script. The
// outcome is the text db_execute returns, not a TTaskResult.
QString TDatabase::runSqlScript(const QSqlDatabase &database, const QString &script)
{
    TDBUpgrade upgrade;
    return upgrade.db_execute(database, script);
}

bool TDatabase::returnLtiResult(TTaskResult &result, const QSqlDatabase &database,
                                const QString &xml)
{
    // qobject_cast gives null for any other driver, so a connection to a local database file ends
    // in the error below.
    if (auto *driver = qobject_cast<THttpIBase::Driver *>(database.driver()))
        return driver->sendLtiResult(result, xml);
    return result.setDatabaseError(QStringLiteral("Cannot return LTI results with this driver"),
                                   QString());
}
