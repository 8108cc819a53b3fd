// Builds the seed database at build time: creates an empty database file
// and runs the schema scripts on it, in the order given, through the
// program's own script runner, then fills the media columns of the rows
// the scripts made through the content-build loaders, from the folders
// the build prepared. The file appears under the output name only when
// every step succeeded and no loader met a problem.
//
// Usage: makedatabase <output file> [--symbol-pictures <folder>]
//                     [--polyrhythm-notation <folder>]
//                     [--rhythm-styles <folder>]
//                     [--cadence-notation <folder>]
//                     [--jazz-recordings <folder>] [--modulations <folder>]
//                     [--song-forms <folder>] [--content-files <folder>]
//                     [--report-definitions <folder>] <script>...
//
// The symbol pictures are symbol_<SYMBOL_NUM>.png (C_SYMBOL.QUESTION), the
// polyrhythms <PATTERN_NUM + 1000>.xml (C_POLRHY_PATTERN.NOTATION_XML), the
// rhythm-style recordings <MIDIFILE_NAME>.mid (C_RHYTHMSTYLE.MIDIFILE_BLOB),
// the cadence pieces the files named by FILENAME as it is
// (C_CADENCE_MIDI_FILES.XML_BLOB), the jazz progression backings and jazz
// form recordings <MIDIFILE_NAME>.mid (C_JAZCHOPRO_MIDI.MIDIFILE_BLOB) and
// <MIDI_NAME>.mid (C_SONG_FORM_MIDI.MIDI_BLOB), the modulations
// modulation_<MODULATION_ID>_<FILE_ID>.mid (C_MODULATION_MIDI.MIDIFILE_BLOB),
// the song forms the files named by MIDI_NAME (C_SONG_FORM_MIDI.MIDI_BLOB),
// the content library's items the files whose names hold their braced key
// (C_CONTENT_FILE_DATA) and the report definitions
// <REPORT_FILENAME>.xml, en_US in the folder itself and every other
// language in its sub-folder (G_REPORT_XML.REPORT_XML).

#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/settings/programsettings.h"
#include "exchange/contentbuildloaders.h"
#include "exchange/loaderrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>
#include <functional>

namespace {

// Recordings whose rows the content-build loaders do not name the way the
// build writes them: the song-form loader rebuilds its rows from file names
// of a scheme of its own (a form letter and a number) and the modulation
// loader from a fixed grid of 9 by 24, while the seed's song forms and
// modulations are rows of their own with names and numbers of their own.
// These take, for every row, the file named after its key.
struct RowFiles
{
    const char *table;
    // A column, or an expression of the row's columns.
    const char *keyColumn;
    const char *blobColumn;
    const char *fileName; // %1: the key
    const char *label;
    // The rows that take a file.
    const char *condition;
};

const RowFiles jazzForms{"C_SONG_FORM_MIDI", "MIDI_NAME", "MIDI_BLOB", "%1.mid", " - jazz form - ",
                         "IS_JAZZ = 1"};
const RowFiles songForms{"C_SONG_FORM_MIDI", "MIDI_NAME", "MIDI_BLOB", "%1", " - song form - ",
                         "IS_JAZZ = 0"};
const RowFiles modulations{"C_MODULATION_MIDI", "MODULATION_ID || '_' || FILE_ID", "MIDIFILE_BLOB",
                           "modulation_%1.mid", " - modulation - ", "1 = 1"};

QStringList storeRowFiles(const QSqlDatabase &database, const RowFiles &files, const QString &folder)
{
    TLoaderRun run(database);
    QSqlQuery rows(database);
    if (!rows.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                       .arg(QLatin1String(files.keyColumn), QLatin1String(files.table),
                            QLatin1String(files.condition)))) {
        run.problem(QStringLiteral("Problem executing SELECT - ") + rows.lastError().text());
        return run.problems();
    }
    QSqlQuery write(database);
    write.prepare(QStringLiteral("UPDATE %1 SET %2 = :blob WHERE %3 = :key")
                      .arg(QLatin1String(files.table), QLatin1String(files.blobColumn),
                           QLatin1String(files.keyColumn)));
    while (rows.next()) {
        const QString key = rows.value(0).toString().trimmed();
        if (!run.acceptsFileName(key)
            || !bindFileBlob(folder + QString::fromLatin1(files.fileName).arg(key), write,
                             QStringLiteral(":blob"), run.problemList()))
            continue;
        write.bindValue(QStringLiteral(":key"), rows.value(0));
        if (!write.exec())
            run.problem(QStringLiteral("Problem executing UPDATE - ") + write.executedQuery()
                        + QLatin1String(files.label) + key + QLatin1Char(' ') + write.lastError().text());
    }
    return run.finish(QStringLiteral("Problem committing ") + QLatin1String(files.table)
                      + QLatin1Char(' '));
}

// A folder option and the loader that binds the folder's files.
struct LoaderOption
{
    QString option;
    std::function<QStringList(const QSqlDatabase &, const QString &)> load;
};

const QList<LoaderOption> &loaderOptions()
{
    static const QList<LoaderOption> options{
        {QStringLiteral("--symbol-pictures"),
         [](const QSqlDatabase &db, const QString &folder) { return storeSymbolImages(db, false, folder); }},
        {QStringLiteral("--polyrhythm-notation"),
         [](const QSqlDatabase &db, const QString &folder) { return storePolyrhythmXml(db, false, folder); }},
        {QStringLiteral("--rhythm-styles"),
         [](const QSqlDatabase &db, const QString &folder) {
             return storeRhythmStyleMidi(db, false, folder);
         }},
        // The cadence rows name their files with the extension.
        {QStringLiteral("--cadence-notation"),
         [](const QSqlDatabase &db, const QString &folder) { return storeCadenceXml(db, true, folder); }},
        {QStringLiteral("--jazz-recordings"),
         [](const QSqlDatabase &db, const QString &folder) {
             return storeJazzProgressionMidi(db, false, folder) + storeRowFiles(db, jazzForms, folder);
         }},
        {QStringLiteral("--modulations"),
         [](const QSqlDatabase &db, const QString &folder) { return storeRowFiles(db, modulations, folder); }},
        {QStringLiteral("--song-forms"),
         [](const QSqlDatabase &db, const QString &folder) { return storeRowFiles(db, songForms, folder); }},
        {QStringLiteral("--content-files"),
         [](const QSqlDatabase &db, const QString &folder) {
             return storeContentFileData(db, false, folder);
         }},
        {QStringLiteral("--report-definitions"),
         [](const QSqlDatabase &db, const QString &folder) {
             return storeReportXmlAllLanguages(db, false, folder);
         }}};
    return options;
}

// A loader to run and the folder given for it.
struct LoaderRun
{
    const LoaderOption *loader;
    QString folder;
};

// Runs the loaders in the order given; empty on success, else their
// problem lines.
QString runLoaders(QSqlDatabase database, const QList<LoaderRun> &runs)
{
    if (runs.isEmpty())
        return QString();
    if (!database.open())
        return database.lastError().text();
    QStringList problems;
    for (const LoaderRun &run : runs) {
        // The loaders append file names to the folder as it is.
        problems << run.loader->load(database, QDir(run.folder).path() + QLatin1Char('/'));
        if (!problems.isEmpty())
            break;
    }
    database.close();
    return problems.join(QLatin1Char('\n'));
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

QString buildDatabase(const QString &file, const QStringList &scripts, const QList<LoaderRun> &runs)
{
    const QString connectionName = QStringLiteral("seed");
    QString error;
    {
        QSqlDatabase database;
        TDatabase::addLocalConnection(database, connectionName, QString(), file,
                                      firebirdAdminUser, TDatabase::firebirdAdminPassword());
        error = runScripts(database, file, scripts);
        if (error.isEmpty())
            error = runLoaders(database, runs);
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
        std::fputs("Usage: makedatabase <output file> [--symbol-pictures <folder>] "
                   "[--polyrhythm-notation <folder>] [--rhythm-styles <folder>] "
                   "[--cadence-notation <folder>] [--jazz-recordings <folder>] "
                   "[--modulations <folder>] [--song-forms <folder>] [--content-files <folder>] "
                   "[--report-definitions <folder>] <script>...\n",
                   stderr);
        return 2;
    }
    const QString output = arguments.takeFirst();
    QList<LoaderRun> runs;
    for (bool found = true; found && arguments.size() > 2;) {
        found = false;
        for (const LoaderOption &option : loaderOptions()) {
            if (arguments.first() == option.option) {
                arguments.removeFirst();
                runs.append({&option, arguments.takeFirst()});
                found = true;
                break;
            }
        }
    }

    // The engine's lock and temporary files stay in a folder of this run.
    QTemporaryDir engineFolder;
    qputenv(firebirdTmpVariable, QFile::encodeName(engineFolder.path()));
    qputenv(firebirdLockVariable, QFile::encodeName(engineFolder.path()));

    const QString partial = output + QStringLiteral(".part");
    QFile::remove(partial);
    const QString error = buildDatabase(partial, arguments, runs);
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
