/*
 * Runs scripts and statements against a test database and turns the outcome into text that a test
 * can compare, with failures given as text too. The rest packs files into a resource bundle and
 * reads a folder in the shape that packing takes. Scripts go through the program's own runner and
 * a single refused statement through its own engine classes, while the two queries use Qt's SQL
 * module.
 */
#include "support/databasescripts.h"

#include "data/db/database.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/db/fbstatement.h"
#include "data/db/fbtransaction.h"
#include "data/db/resourcesearchpaths.h"
#include "support/firebirdtestdatabase.h"
#include "support/qttool.h"
#include "support/resourcebundle.h"

#include <QDir>
#include <QDirIterator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString newName(const char *pattern)
{
    // One counter serves scripts and bundle folders for the whole process, so names in a shared
    // folder do not collide: script1.sql may be followed by installed2.
    static int count = 0;
    return QString::fromLatin1(pattern).arg(++count);
}

} // namespace

QString runScriptText(FirebirdTestDatabase &database, const QString &folder, const QString &text)
{
    const QString path = folder + QLatin1Char('/') + newName("script%1.sql");
    QString error;
    if (!writeTestFile(path, text.toUtf8(), &error))
        return error;
    error = TDatabase::runSqlScript(database.database(), path);
    // Reopened whether or not the script succeeded, so a test can query what a failed script left
    // behind.
    database.database().open();
    return error;
}

QStringList queryRows(const QSqlDatabase &database, const QString &sql)
{
    QSqlQuery query(database);
    if (!query.exec(sql))
        return {QStringLiteral("failed: ") + sql};
    QStringList rows;
    while (query.next()) {
        QStringList values;
        // A NULL turns into an empty text but keeps its place: 1, NULL, 'a' gives "1||a".
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList queryColumn(const QSqlDatabase &database, const QString &sql)
{
    QSqlQuery query(database);
    if (!query.exec(sql))
        return {query.lastError().text()};
    QStringList values;
    while (query.next())
        values << query.value(0).toString().trimmed();
    return values;
}

QString engineReportOf(FirebirdTestDatabase &database, const QString &statement)
{
    database.database().close();
    TFbDatabase session(QString(), database.filePath(), QStringLiteral("SYSDBA"), QString());
    session.connect();
    TFbTransaction transaction(session);
    transaction.start();
    TFbStatement runner(session, transaction);
    // What connecting or starting the transaction throws is outside this block and goes to the
    // caller, so a returned report is about the statement itself.
    try {
        runner.executeImmediate(statement);
    } catch (const TFbError &error) {
        return error.text() + QStringLiteral("\nEngine Code : %1.").arg(error.engineCode());
    }
    return QString();
}

void installDatabaseBundle(const QString &folder, const BundleFiles &files)
{
    const QString bundleFolder = folder + QLatin1Char('/') + newName("installed%1");
    QString error;
    if (buildResourceBundle(bundleFolder, QStringLiteral("database.rcc"), files, &error).isEmpty())
        qFatal("%s", qPrintable(error));
    initResourceSearchPaths();
    // This replaces the whole list of the prefix, so it comes after the general set-up and leaves
    // the new folder as the one place searched for "database:" files.
    QDir::setSearchPaths(QStringLiteral("database"), {bundleFolder});
}

BundleFiles filesUnder(const QString &folder)
{
    BundleFiles files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        // The key is the path below the folder, so a file sub/a.sql keeps its subfolder in the
        // bundle.
        files[QDir(folder).relativeFilePath(path)] = file.readAll();
    }
    return files;
}
