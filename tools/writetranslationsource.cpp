// Writes the database texts that translators must cover as a source file
// for the translation update, from a copy of a database file (the engine
// writes to a file it opens, and the seed must stay as the build made it).
//
// Usage: writetranslationsource <database file> <output file>
//                               [--notation <folder>]
//                               [--extra-syllabus <name>]...
//                               [--extra-level-syllabus <name>]...
//                               [--extra-course <name>]...
//                               [--excluded-course <name>]...
//                               [--exchange-file <file>]...
//
// The names add syllabi, the levels of syllabi and courses to those marked
// to be translated, or leave courses out; an exchange file adds the texts of
// its courses marked to be translated.

#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/settings/programsettings.h"
#include "exchange/translationsource.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct SourceOptions
{
    QString notationFolder;
    QStringList extraSyllabi;
    QStringList extraLevelSyllabi;
    QStringList extraCourses;
    QStringList excludedCourses;
    QStringList exchangeFiles;
};

QString writeFromCopy(const QString &databaseFile, const QString &output,
                      const SourceOptions &options)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("texts.fdb"));
    if (!folder.isValid() || !QFile::copy(databaseFile, copy))
        return QStringLiteral("Cannot copy %1").arg(databaseFile);
    const QString connectionName = QStringLiteral("texts");
    QString error;
    {
        QSqlDatabase database;
        TDatabase::addLocalConnection(database, connectionName, QString(), copy, firebirdAdminUser,
                                      TDatabase::firebirdAdminPassword());
        if (!database.open())
            error = database.lastError().text();
        else
            error = writeTranslationSource(database, output, options.notationFolder,
                                           options.extraSyllabi, options.extraLevelSyllabi,
                                           options.extraCourses, options.excludedCourses,
                                           options.exchangeFiles);
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    return error;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    SourceOptions options;
    QMap<QString, QStringList *> lists{{QStringLiteral("--extra-syllabus"), &options.extraSyllabi},
                                       {QStringLiteral("--extra-level-syllabus"),
                                        &options.extraLevelSyllabi},
                                       {QStringLiteral("--extra-course"), &options.extraCourses},
                                       {QStringLiteral("--excluded-course"),
                                        &options.excludedCourses},
                                       {QStringLiteral("--exchange-file"), &options.exchangeFiles}};
    QStringList files;
    bool understood = true;
    while (!arguments.isEmpty() && understood) {
        const QString argument = arguments.takeFirst();
        if (!argument.startsWith(QLatin1String("--")))
            files.append(argument);
        else if (arguments.isEmpty())
            understood = false;
        else if (argument == QLatin1String("--notation"))
            options.notationFolder = arguments.takeFirst();
        else if (lists.contains(argument))
            lists.value(argument)->append(arguments.takeFirst());
        else
            understood = false;
    }
    if (!understood || files.size() != 2) {
        std::fputs("Usage: writetranslationsource <database file> <output file> "
                   "[--notation <folder>] [--extra-syllabus <name>]... "
                   "[--extra-level-syllabus <name>]... [--extra-course <name>]... "
                   "[--excluded-course <name>]... [--exchange-file <file>]...\n",
                   stderr);
        return 2;
    }

    // The engine's lock and temporary files stay in a folder of this run.
    QTemporaryDir engineFolder;
    qputenv(firebirdTmpVariable, QFile::encodeName(engineFolder.path()));
    qputenv(firebirdLockVariable, QFile::encodeName(engineFolder.path()));
    const QString error = writeFromCopy(files.at(0), files.at(1), options);
    TProgramSettings::destroyInstances();
    if (!error.isNull()) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
