// Builds the seed database at build time: creates an empty database file
// and runs the schema scripts on it, in the order given, through the
// program's own script runner, then binds the pictures drawn at build time
// into the blob columns of the rows the scripts made. The file appears
// under the output name only when every step succeeded.
//
// Usage: makedatabase <output file> [--symbol-pictures <folder>] <script>...
//
// With a picture folder every row of C_SYMBOL takes the file
// symbol_<SYMBOL_NUM>.png of the folder into its QUESTION column.

#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/settings/programsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString symbolPicturesOption = QStringLiteral("--symbol-pictures");

// Binds every symbol's picture file into its row; empty on success.
QString bindSymbolPictures(QSqlDatabase database, const QString &folder)
{
    if (!database.open())
        return database.lastError().text();
    QList<int> numbers;
    QSqlQuery select(database);
    if (!select.exec(QStringLiteral("SELECT cs.symbol_num FROM C_SYMBOL cs")))
        return select.lastError().text();
    while (select.next())
        numbers.append(select.value(0).toInt());
    select.finish();

    QSqlQuery update(database);
    if (!update.prepare(QStringLiteral("UPDATE c_symbol cs SET cs.question = :questionData WHERE "
                                       "cs.symbol_num = :symbol_num")))
        return update.lastError().text();
    for (int number : qAsConst(numbers)) {
        QFile picture(QDir(folder).filePath(QStringLiteral("symbol_%1.png").arg(number)));
        if (!picture.open(QIODevice::ReadOnly))
            return QStringLiteral("No image for symbol # %1").arg(number);
        update.bindValue(QStringLiteral(":questionData"), picture.readAll());
        update.bindValue(QStringLiteral(":symbol_num"), number);
        if (!update.exec())
            return QStringLiteral("Problem executing UPDATE - symbol num - %1 %2")
                .arg(number)
                .arg(update.lastError().text());
    }
    database.close();
    return QString();
}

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

QString buildDatabase(const QString &file, const QStringList &scripts, const QString &pictures)
{
    const QString connectionName = QStringLiteral("seed");
    QString error;
    {
        QSqlDatabase database;
        TDatabase::addLocalConnection(database, connectionName, QString(), file,
                                      firebirdAdminUser, TDatabase::firebirdAdminPassword());
        error = runScripts(database, file, scripts);
        if (error.isEmpty() && !pictures.isEmpty())
            error = bindSymbolPictures(database, pictures);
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
        std::fputs("Usage: makedatabase <output file> [--symbol-pictures <folder>] <script>...\n",
                   stderr);
        return 2;
    }
    const QString output = arguments.takeFirst();
    QString pictures;
    if (arguments.size() > 2 && arguments.first() == symbolPicturesOption) {
        arguments.removeFirst();
        pictures = arguments.takeFirst();
    }

    // The engine's lock and temporary files stay in a folder of this run.
    QTemporaryDir engineFolder;
    qputenv(firebirdTmpVariable, QFile::encodeName(engineFolder.path()));
    qputenv(firebirdLockVariable, QFile::encodeName(engineFolder.path()));

    const QString partial = output + QStringLiteral(".part");
    QFile::remove(partial);
    const QString error = buildDatabase(partial, arguments, pictures);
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
