// Builds the seed database at build time: creates an empty database file
// and runs the schema scripts on it, in the order given, through the
// program's own script runner, then binds the pictures drawn at build time
// into the blob columns of the rows the scripts made. The file appears
// under the output name only when every step succeeded.
//
// Usage: makedatabase <output file> [--symbol-pictures <folder>]
//                     [--polyrhythm-notation <folder>]
//                     [--rhythm-styles <folder>]
//                     [--cadence-notation <folder>]
//                     [--jazz-recordings <folder>]
//                     [--modulations <folder>] [--song-forms <folder>]
//                     <script>...
//
// With a picture folder every row of C_SYMBOL takes the file
// symbol_<SYMBOL_NUM>.png of the folder into its QUESTION column; with a
// notation folder every row of C_POLRHY_PATTERN takes the file
// polyrhythm_<PATTERN_NUM>.musicxml into its NOTATION_XML column; with a
// rhythm-style folder every row of C_RHYTHMSTYLE takes the MIDI file
// named by its MIDIFILE_NAME into its MIDIFILE_BLOB column; with a cadence
// folder every row of C_CADENCE_MIDI_FILES takes the MusicXML file named by
// its FILENAME into its XML_BLOB column; with a jazz folder every row of
// C_JAZCHOPRO_MIDI takes the MIDI file named by its MIDIFILE_NAME into its
// MIDIFILE_BLOB column and every jazz row of C_SONG_FORM_MIDI the one named
// by its MIDI_NAME into its MIDI_BLOB column; with a modulation folder every
// row of C_MODULATION_MIDI takes the MIDI file
// modulation_<MODULATION_ID>_<FILE_ID>.mid into its MIDIFILE_BLOB column;
// with a song-form folder every plain row of C_SONG_FORM_MIDI takes the MIDI
// file named by its MIDI_NAME into its MIDI_BLOB column.

#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/settings/programsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdio>

namespace {

const QString symbolPicturesOption = QStringLiteral("--symbol-pictures");
const QString polyrhythmNotationOption = QStringLiteral("--polyrhythm-notation");
const QString rhythmStylesOption = QStringLiteral("--rhythm-styles");
const QString cadenceNotationOption = QStringLiteral("--cadence-notation");
const QString jazzRecordingsOption = QStringLiteral("--jazz-recordings");
const QString modulationsOption = QStringLiteral("--modulations");
const QString songFormsOption = QStringLiteral("--song-forms");

// A blob column that takes, for every row, the file of a folder named after
// the row's key.
struct BlobFiles
{
    QString table;
    // A column, or an expression of the row's columns.
    QString keyColumn;
    QString blobColumn;
    QString fileName; // %1: the key
    QString missingFile; // %1: the key
    // The rows that take a file; empty for every row.
    QString condition = QString();
};

const BlobFiles symbolPictures{QStringLiteral("C_SYMBOL"), QStringLiteral("SYMBOL_NUM"),
                               QStringLiteral("QUESTION"), QStringLiteral("symbol_%1.png"),
                               QStringLiteral("No image for symbol # %1")};
const BlobFiles polyrhythmNotation{QStringLiteral("C_POLRHY_PATTERN"), QStringLiteral("PATTERN_NUM"),
                                   QStringLiteral("NOTATION_XML"),
                                   QStringLiteral("polyrhythm_%1.musicxml"),
                                   QStringLiteral("No notation for polyrhythm # %1")};
const BlobFiles rhythmStyleFiles{QStringLiteral("C_RHYTHMSTYLE"), QStringLiteral("MIDIFILE_NAME"),
                                 QStringLiteral("MIDIFILE_BLOB"), QStringLiteral("%1"),
                                 QStringLiteral("No recording for rhythm style %1")};
const BlobFiles cadenceNotation{QStringLiteral("C_CADENCE_MIDI_FILES"), QStringLiteral("FILENAME"),
                                QStringLiteral("XML_BLOB"), QStringLiteral("%1"),
                                QStringLiteral("No notation for cadence %1")};
const BlobFiles jazzBackings{QStringLiteral("C_JAZCHOPRO_MIDI"), QStringLiteral("MIDIFILE_NAME"),
                             QStringLiteral("MIDIFILE_BLOB"), QStringLiteral("%1"),
                             QStringLiteral("No backing for jazz progression %1")};
const BlobFiles jazzForms{QStringLiteral("C_SONG_FORM_MIDI"), QStringLiteral("MIDI_NAME"),
                          QStringLiteral("MIDI_BLOB"), QStringLiteral("%1"),
                          QStringLiteral("No recording for jazz form %1"),
                          QStringLiteral(" WHERE IS_JAZZ = 1")};
const BlobFiles modulationFiles{QStringLiteral("C_MODULATION_MIDI"),
                                QStringLiteral("MODULATION_ID || '_' || FILE_ID"),
                                QStringLiteral("MIDIFILE_BLOB"), QStringLiteral("modulation_%1.mid"),
                                QStringLiteral("No recording for modulation %1")};
const BlobFiles songFormFiles{QStringLiteral("C_SONG_FORM_MIDI"), QStringLiteral("MIDI_NAME"),
                              QStringLiteral("MIDI_BLOB"), QStringLiteral("%1"),
                              QStringLiteral("No recording for song form %1"),
                              QStringLiteral(" WHERE IS_JAZZ = 0")};

// The folder given for each blob option; empty for an option not given.
struct BlobFolders
{
    QString pictures;
    QString polyrhythms;
    QString rhythmStyles;
    QString cadences;
    QString jazz;
    QString modulations;
    QString songForms;
};

// Binds every row's file into its blob column; empty on success.
QString bindFiles(QSqlDatabase database, const BlobFiles &files, const QString &folder)
{
    if (!database.open())
        return database.lastError().text();
    QList<QVariant> keys;
    QSqlQuery select(database);
    if (!select.exec(QStringLiteral("SELECT %1 FROM %2%3").arg(files.keyColumn, files.table, files.condition)))
        return select.lastError().text();
    while (select.next())
        keys.append(select.value(0));
    select.finish();

    QSqlQuery update(database);
    if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 = :blobData WHERE %3 = :keyValue")
                            .arg(files.table, files.blobColumn, files.keyColumn)))
        return update.lastError().text();
    for (const QVariant &key : qAsConst(keys)) {
        const QString keyText = key.toString().trimmed();
        QFile file(QDir(folder).filePath(files.fileName.arg(keyText)));
        if (!file.open(QIODevice::ReadOnly))
            return files.missingFile.arg(keyText);
        update.bindValue(QStringLiteral(":blobData"), file.readAll());
        update.bindValue(QStringLiteral(":keyValue"), key);
        if (!update.exec())
            return QStringLiteral("Problem executing UPDATE - %1 - %2 %3")
                .arg(files.table, keyText, update.lastError().text());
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

QString buildDatabase(const QString &file, const QStringList &scripts, const BlobFolders &folders)
{
    const QString connectionName = QStringLiteral("seed");
    QString error;
    {
        QSqlDatabase database;
        TDatabase::addLocalConnection(database, connectionName, QString(), file,
                                      firebirdAdminUser, TDatabase::firebirdAdminPassword());
        error = runScripts(database, file, scripts);
        if (error.isEmpty() && !folders.pictures.isEmpty())
            error = bindFiles(database, symbolPictures, folders.pictures);
        if (error.isEmpty() && !folders.polyrhythms.isEmpty())
            error = bindFiles(database, polyrhythmNotation, folders.polyrhythms);
        if (error.isEmpty() && !folders.rhythmStyles.isEmpty())
            error = bindFiles(database, rhythmStyleFiles, folders.rhythmStyles);
        if (error.isEmpty() && !folders.cadences.isEmpty())
            error = bindFiles(database, cadenceNotation, folders.cadences);
        if (error.isEmpty() && !folders.jazz.isEmpty())
            error = bindFiles(database, jazzBackings, folders.jazz);
        if (error.isEmpty() && !folders.jazz.isEmpty())
            error = bindFiles(database, jazzForms, folders.jazz);
        if (error.isEmpty() && !folders.modulations.isEmpty())
            error = bindFiles(database, modulationFiles, folders.modulations);
        if (error.isEmpty() && !folders.songForms.isEmpty())
            error = bindFiles(database, songFormFiles, folders.songForms);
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
                   "[--modulations <folder>] [--song-forms <folder>] <script>...\n",
                   stderr);
        return 2;
    }
    const QString output = arguments.takeFirst();
    BlobFolders folders;
    const QList<QPair<QString, QString *>> options{{symbolPicturesOption, &folders.pictures},
                                                   {polyrhythmNotationOption, &folders.polyrhythms},
                                                   {rhythmStylesOption, &folders.rhythmStyles},
                                                   {cadenceNotationOption, &folders.cadences},
                                                   {jazzRecordingsOption, &folders.jazz},
                                                   {modulationsOption, &folders.modulations},
                                                   {songFormsOption, &folders.songForms}};
    for (bool found = true; found && arguments.size() > 2;) {
        found = false;
        for (const auto &option : options) {
            if (arguments.first() == option.first) {
                arguments.removeFirst();
                *option.second = arguments.takeFirst();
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
    const QString error = buildDatabase(partial, arguments, folders);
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
