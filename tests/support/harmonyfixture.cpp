/*
 * Builds a temporary database by running the schema, the rows and then any extra statements, and
 * hands its ownership to the caller.
 */
#include "support/harmonyfixture.h"

#include "data/db/database.h"
#include "support/databasescripts.h"

std::unique_ptr<FirebirdTestDatabase>
HarmonyFixture::create(const QString &schemaPath, const QString &rowsPath,
                       const QStringList &statements)
{
    auto database = std::make_unique<FirebirdTestDatabase>();
    if (!database->isValid()) {
        qWarning("%s", qPrintable(database->errorText()));
        return nullptr;
    }
    const QString schema = TDatabase::runSqlScript(database->database(), schemaPath);
    const QString rows = TDatabase::runSqlScript(database->database(), rowsPath);
    database->database().open();
    // Holds the extra script while it runs and is removed when the function returns.
    QTemporaryDir scripts;
    const QString extra = statements.isEmpty()
                              ? QString()
                              : runScriptText(*database, scripts.path(), statements.join('\n'));
    // The errors are looked at only after all scripts have run, so one warning carries every
    // failure.
    if (!schema.isEmpty() || !rows.isEmpty() || !extra.isEmpty()) {
        qWarning("%s", qPrintable(schema + rows + extra));
        return nullptr;
    }
    return database;
}
