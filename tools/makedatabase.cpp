// Builds the seed database at build time: creates an empty database file
// and runs the schema scripts on it, in the order given, through the
// program's own script runner. The file appears under the output name only
// when every script ran.
//
// Usage: makedatabase <output file> <script>...

#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/settings/programsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Creates the file and runs the scripts on it; empty on success.
QString runScripts(const QSqlDatabase &database, const QString &file, const QStringList &scripts)
{
    QString error = TDatabase::runSqlScript(database, QStringLiteral("create"));
    if (!error.isEmpty())
        return error;
    // Each script runs in a session of its own; an attachment held open
    // meanwhile spares the engine starting up again for every one.
    TFbDatabase keepOpen(QString(), file, firebirdAdminUser, TDatabase::firebirdAdminPassword());
    try {
        keepOpen.connect();
    } catch (const TFbError &failure) {
        return failure.text();
    }
    for (const QString &script : scripts) {
        error = TDatabase::runSqlScript(database, script);
        if (!error.isEmpty())
            break;
    }
    return error;
}

QString buildDatabase(const QString &file, const QStringList &scripts)
{
    const QString connectionName = QStringLiteral("seed");
    QString error;
    {
        QSqlDatabase database;
        TDatabase::addLocalConnection(database, connectionName, QString(), file,
                                      firebirdAdminUser, TDatabase::firebirdAdminPassword());
        error = runScripts(database, file, scripts);
    }
    QSqlDatabase::removeDatabase(connectionName);
    return error;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        std::fputs("Usage: makedatabase <output file> <script>...\n", stderr);
        return 2;
    }
    const QString output = arguments.takeFirst();

    // The engine's lock and temporary files stay in a folder of this run.
    QTemporaryDir engineFolder;
    qputenv(firebirdTmpVariable, QFile::encodeName(engineFolder.path()));
    qputenv(firebirdLockVariable, QFile::encodeName(engineFolder.path()));

    const QString partial = output + QStringLiteral(".part");
    QFile::remove(partial);
    const QString error = buildDatabase(partial, arguments);
    TProgramSettings::destroyInstances();
    if (!error.isEmpty()) {
        QFile::remove(partial);
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        std::fprintf(stderr, "Cannot rename %s to %s\n", partial.toLocal8Bit().constData(),
                     output.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
