/*
 * Copies picture, MIDI, XML and wave files into blob columns of rows that already exist; no row is
 * added or removed here. Loaders with one file a row describe their table in a TUpdateLoader and
 * leave the work to loaderRunUpdates, while ornaments and drum waves, with several files a row,
 * have loops of their own. In both cases a row query drives one prepared UPDATE, bindFileBlob puts
 * a file's bytes into it, and a TLoaderRun gathers the problem lines until finish() ends the run.
 * A row whose files can't all be read is not written.
 */
#include "exchange/contentbuildloaders.h"

#include "exchange/loaderrun.h"

#include <QFile>
#include <QSqlError>
#include <QVariant>

namespace {

// A loader that updates the rows of its table, one file a row: the row
// query (the row's key first), the UPDATE, how a row names its file and
// what its lines say.
struct TUpdateLoader
{
    // Column 0 must be the key, since loaderRunUpdates reads it from there; further columns serve
    // baseName alone.
    const char *rowSql;
    const char *writeSql;
    // Both parameter names keep their leading colon and must be spelled as in writeSql.
    const char *blobParameter;
    const char *keyParameter;
    // A text key is a name of the row, which may hold anything; a number
    // names nothing outside the folder.
    bool keyIsText;
    // The file name without the folder and the extension.
    QString (*baseName)(const QSqlQuery &row);
    // With its dot, as it is appended to the base name unchanged.
    const char *extension;
    // The missing-file line and the label of a failed UPDATE's line, each
    // followed by the row's key, or by the file's path where linesNamePath.
    const char *missingText;
    const char *failureLabel;
    // Set where the key alone wouldn't show which file was looked for.
    bool linesNamePath;
    const char *commitText;
};

QString loaderKeyName(const QSqlQuery &row)
{
    return row.value(0).toString();
}

// Walks the rows and runs the one prepared UPDATE again for each file found. A row that fails at
// any step leaves its line and the loop goes on, so one bad file doesn't hold up the others;
// finish() is reached in every case, also with skipFiles, when nothing has been written.
QStringList loaderRunUpdates(const QSqlDatabase &database, bool skipFiles, const QString &folder,
                             const TUpdateLoader &loader)
{
    TLoaderRun run(database);
    QSqlQuery rows(database);
    rows.exec(QLatin1String(loader.rowSql));
    QSqlQuery write(database);
    write.prepare(QLatin1String(loader.writeSql));
    while (rows.next()) {
        // Without its file a row keeps what it holds.
        if (skipFiles)
            continue;
        const QString key = rows.value(0).toString();
        const QString name = loader.baseName(rows);
        if (loader.keyIsText && !run.acceptsFileName(name))
            continue;
        // Plain joining, so the folder must bring its separator: "media/", "symbol_12" and ".png"
        // give media/symbol_12.png.
        const QString path = folder + name + QLatin1String(loader.extension);
        const QString lineEnd = loader.linesNamePath ? path : key;
        // Tested before bindFileBlob, which would otherwise report the missing file in its general
        // words instead of the loader's own.
        if (!QFile::exists(path)) {
            run.problem(QLatin1String(loader.missingText) + lineEnd);
            continue;
        }
        // The exec below must not be reached after a failure: the statement still holds the bytes
        // bound for an earlier row and would store them under this one.
        if (!bindFileBlob(path, write, QLatin1String(loader.blobParameter), run.problemList()))
            continue;
        // The key goes back in the type it has in the table, text as text and a number as an int.
        write.bindValue(QLatin1String(loader.keyParameter),
                        loader.keyIsText ? QVariant(key) : QVariant(rows.value(0).toInt()), QSql::In);
        if (!write.exec())
            run.problem(QStringLiteral("Problem executing UPDATE - ") + write.executedQuery()
                        + QLatin1String(loader.failureLabel) + lineEnd + QLatin1Char(' ')
                        + write.lastError().text());
    }
    return run.finish(QLatin1String(loader.commitText));
}

// NULL in a blob parameter: the row's optional picture or wave is gone.
void loaderBindNoFile(QSqlQuery &query, const QString &parameter)
{
    // A typed null variant, so the driver gets NULL and still knows that the parameter is binary.
    query.bindValue(parameter, QVariant(QVariant::ByteArray), QSql::In);
}

} // namespace

// Leaves the parameter as it was when it fails, so a caller must not execute the statement after
// false unless it binds something else there.
bool bindFileBlob(const QString &path, QSqlQuery &query, const QString &parameter,
                  QStringList &problems)
{
    if (!QFile::exists(path)) {
        problems.append(QStringLiteral("Couldn't find file ") + path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problems.append(QStringLiteral("Couldn't open file (it does exist)") + path);
        return false;
    }
    // The whole file is held in memory until the parameter is bound anew.
    query.bindValue(parameter, file.readAll(), QSql::In);
    return true;
}

QStringList storeSymbolImages(const QSqlDatabase &database, bool skipFiles, const QString &folder)
{
    // Filled by position, so the values must keep the order of the fields in TUpdateLoader. Being
    // static, it is built on the first call and shared by later ones.
    static const TUpdateLoader loader{
        "SELECT cs.symbol_num FROM C_SYMBOL cs",
        "UPDATE c_symbol cs SET cs.question = :questionData WHERE cs.symbol_num = :symbol_num",
        ":questionData", ":symbol_num", false,
        [](const QSqlQuery &row) { return QStringLiteral("symbol_") + row.value(0).toString(); },
        ".png", "No image for symbol # ", " - symbol num - ", false, "Problem committing symbols "};
    return loaderRunUpdates(database, skipFiles, folder, loader);
}

// A row with solfege number 5 and scale degree 3 reads solfege_3_1.png, yet its problem lines say
// 5. Rows of the same scale degree get the same picture.
QStringList storeSolfegeImages(const QSqlDatabase &database, bool skipFiles, const QString &folder)
{
    // The file takes the scale degree, the lines the solfege number.
    static const TUpdateLoader loader{
        "SELECT cs.solfege_num, cs.scale_degree FROM C_SOLFEGE cs",
        "UPDATE c_solfege cs SET cs.pic_1 = :questionData WHERE cs.solfege_num = :solfege_num",
        ":questionData", ":solfege_num", false,
        [](const QSqlQuery &row) { return QStringLiteral("solfege_%1_1").arg(row.value(1).toString()); },
        ".png", "No image for solfege # ", " - solfege num - ", false, "Problem committing solfege "};
    return loaderRunUpdates(database, skipFiles, folder, loader);
}

QStringList storeRhythmStyleMidi(const QSqlDatabase &database, bool skipFiles,
                                 const QString &folder)
{
    // The file name is also the key of the UPDATE, so rows that share a name are all filled by one
    // execution.
    static const TUpdateLoader loader{
        "SELECT cr.midifile_name, cr.style_type FROM C_RHYTHMSTYLE cr",
        "UPDATE c_rhythmstyle cr SET cr.midifile_blob = :midifile_blob WHERE cr.midifile_name = "
        ":midifile_name",
        ":midifile_blob", ":midifile_name", true, loaderKeyName, ".mid", "No file for rhythmstyle # ",
        " - rhythm style - ", false, "Problem committing rhythm styles "};
    return loaderRunUpdates(database, skipFiles, folder, loader);
}

QStringList storeJazzProgressionMidi(const QSqlDatabase &database, bool skipFiles,
                                     const QString &folder)
{
    static const TUpdateLoader loader{
        "SELECT cj.midifile_name FROM c_jazchopro_midi cj",
        "UPDATE c_jazchopro_midi cj SET cj.midifile_blob = :midifile_blob WHERE cj.midifile_name = "
        ":midifile_name",
        ":midifile_blob", ":midifile_name", true, loaderKeyName, ".mid", "No file for jazchopro # ",
        " - jazchopro - ", false, "Problem committing jazz progressions "};
    return loaderRunUpdates(database, skipFiles, folder, loader);
}

QStringList storeDrumStyleMidi(const QSqlDatabase &database, bool skipFiles, const QString &folder)
{
    static const TUpdateLoader loader{
        "SELECT cr.midifile, cr.style FROM C_DRUMMING cr",
        "UPDATE C_DRUMMING cr SET cr.midifile_blob = :midifile_blob WHERE cr.midifile = :midifile",
        ":midifile_blob", ":midifile", true, loaderKeyName, ".mid", "No file for drum style # ",
        " - drum style - ", false, "Problem committing drum styles "};
    return loaderRunUpdates(database, skipFiles, folder, loader);
}

// Pattern 7 reads 1007.xml. Its problem lines give the path, as the number in the file name
// differs from the key.
QStringList storePolyrhythmXml(const QSqlDatabase &database, bool skipFiles, const QString &folder)
{
    // A pattern's file is numbered 1000 above it.
    static const TUpdateLoader loader{
        "SELECT pattern_num FROM c_polrhy_pattern",
        "UPDATE c_polrhy_pattern SET notation_xml = :notation_xml WHERE pattern_num = :pattern_num",
        ":notation_xml", ":pattern_num", false,
        [](const QSqlQuery &row) { return QString::number(row.value(0).toInt() + 1000); },
        ".xml", "No file for polyrhythm ", " - ", true, "Problem committing polyrhythms "};
    return loaderRunUpdates(database, skipFiles, folder, loader);
}

// Fills five columns with one UPDATE, which is why it doesn't go through loaderRunUpdates. The row
// is written only when all the files it tried were read; otherwise it keeps all five old values.
QStringList storeOrnamentImages(const QSqlDatabase &database, bool skipFiles, const QString &folder)
{
    TLoaderRun run(database);
    QSqlQuery rows(database);
    rows.exec(QStringLiteral("SELECT co.ornament_num FROM c_ornament co"));
    QSqlQuery write(database);
    write.prepare(QStringLiteral("UPDATE c_ornament co SET co.question = :questionData, co.answer = "
                                 ":answerData, co.question_acc = :questionAccData, co.answer_acc = "
                                 ":answerAccData, co.answer_turn = :answerTurnData WHERE "
                                 "co.ornament_num = :ornament_num"));
    while (rows.next()) {
        if (skipFiles)
            continue;
        const int number = rows.value(0).toInt();
        // Only the pattern goes through arg(), so a percent sign in the folder is left alone:
        // "orn_q_%1_acc" with 3 gives orn_q_3_acc.png behind the folder.
        const auto path = [&folder, number](const char *pattern) {
            return folder + QString::fromLatin1(pattern).arg(number) + QStringLiteral(".png");
        };
        write.bindValue(QStringLiteral(":ornament_num"), number, QSql::In);
        QStringList &problems = run.problemList();
        bool read = bindFileBlob(path("orn_q_%1"), write, QStringLiteral(":questionData"), problems);
        // The call stands left of "&& read" so that it runs even after a failure and each missing
        // file gets its line in the same pass.
        read = bindFileBlob(path("orn_a_%1"), write, QStringLiteral(":answerData"), problems) && read;
        // The accidentals come as a pair, led by the question's.
        if (QFile::exists(path("orn_q_%1_acc"))) {
            // Once the question's file exists the answer's is required: without it the row is not
            // written. An answer's file alone is passed over and both columns become NULL.
            read = bindFileBlob(path("orn_q_%1_acc"), write, QStringLiteral(":questionAccData"), problems)
                   && read;
            read = bindFileBlob(path("orn_a_%1_acc"), write, QStringLiteral(":answerAccData"), problems)
                   && read;
        } else {
            // Binding NULL also replaces the bytes that an earlier ornament may have left in these
            // parameters.
            loaderBindNoFile(write, QStringLiteral(":questionAccData"));
            loaderBindNoFile(write, QStringLiteral(":answerAccData"));
        }
        if (QFile::exists(path("orn_a_%1_turn")))
            read = bindFileBlob(path("orn_a_%1_turn"), write, QStringLiteral(":answerTurnData"), problems)
                   && read;
        else
            loaderBindNoFile(write, QStringLiteral(":answerTurnData"));
        if (read && !write.exec())
            run.problem(QStringLiteral("Problem executing UPDATE - %1 - ornament num - %2 %3")
                            .arg(write.executedQuery(), QString::number(number),
                                 write.lastError().text()));
    }
    return run.finish(QStringLiteral("Problem committing ornaments "));
}

// Drum 36 takes 36.wav, 36-6.wav and 36-12.wav. With the first present the other two are required,
// and a missing one keeps the row from being written; without the first, the row is still updated,
// with NULL in all three columns and no problem line.
QStringList storeDrumWaves(const QSqlDatabase &database, bool skipFiles, const QString &folder)
{
    TLoaderRun run(database);
    QSqlQuery rows(database);
    rows.exec(QStringLiteral("SELECT d.drum_number FROM g_mididrum d"));
    QSqlQuery write(database);
    write.prepare(QStringLiteral("UPDATE g_mididrum d SET d.drum_wave = :drum_wave, d.drum_wave_6 = "
                                 ":drum_wave_6, d.drum_wave_12 = :drum_wave_12 WHERE d.drum_number = "
                                 ":drum_number"));
    while (rows.next()) {
        if (skipFiles)
            continue;
        const QString drum = rows.value(0).toString();
        const QStringList paths{folder + drum + QStringLiteral(".wav"),
                                folder + drum + QStringLiteral("-6.wav"),
                                folder + drum + QStringLiteral("-12.wav")};
        // Paired with paths by index, so both lists must keep the same order and length.
        const QStringList parameters{QStringLiteral(":drum_wave"), QStringLiteral(":drum_wave_6"),
                                     QStringLiteral(":drum_wave_12")};
        write.bindValue(QStringLiteral(":drum_number"), drum, QSql::In);
        // A drum without its plain wave has none of the three.
        const bool hasWaves = QFile::exists(paths.first());
        // Stays true when the drum has no waves, so that the UPDATE with the NULLs is executed.
        bool read = true;
        for (int i = 0; i < paths.size(); ++i) {
            if (hasWaves)
                read = bindFileBlob(paths.at(i), write, parameters.at(i), run.problemList()) && read;
            else
                loaderBindNoFile(write, parameters.at(i));
        }
        if (read && !write.exec()) {
            run.problem(QStringLiteral("Problem executing UPDATE - %1 - drum wave - %2 %3")
                            .arg(write.executedQuery(), drum, write.lastError().text()));
            run.problem(paths.join(QLatin1Char(' ')));
        }
    }
    return run.finish(QStringLiteral("Problem committing drum waves "));
}
