/*
 * Loads tables from folders of files, in part by deleting rows and inserting them anew: instrument
 * waves, modulations and song forms are rebuilt, while cadences and reports update the rows they
 * have. Most of these loaders open a TLoaderRun, prepare their statement once, bind each file
 * through bindFileBlob and end with finish(). The content file loader works without a run, so that
 * each file stands for itself. File names are either built from row values and counters or read
 * from the folder and taken apart to get the key.
 */
#include "exchange/contentbuildloaders.h"

#include "exchange/loaderrun.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>

#include <array>

namespace {

// Both the length of the folder table and the bound that storeInstrumentWaves checks a group
// against; a new group needs this number and a folder entry changed together.
constexpr int loaderGroupCount = 10;
constexpr int loaderModulations = 9;
// With 9 modulations this makes 216 files that storeModulationMidi looks for, each missing one
// giving a line.
constexpr int loaderModulationFiles = 24;
const QString loaderMidiExtension = QStringLiteral(".mid");

// The sub-folder of each instrument group's samples; group 0 keeps them in
// the folder itself.
const std::array<QString, loaderGroupCount> &loaderGroupFolders()
{
    // Indexed by group number, so the order matters. Each name ends with a slash because the file
    // name is appended directly.
    static const std::array<QString, loaderGroupCount> folders{
        QString(),
        QStringLiteral("woodwind/"),
        QStringLiteral("brass/"),
        QStringLiteral("perc/"),
        QStringLiteral("pitched_perc/"),
        QStringLiteral("guitars/"),
        QStringLiteral("voices/"),
        QStringLiteral("keyboards/"),
        QStringLiteral("string/"),
        QStringLiteral("others/")};
    return folders;
}

// The form number and time signature a song form's file name gives, or
// form -1 when the name is none of its kind's.
QPair<int, int> loaderSongForm(const QString &base, bool isJazz)
{
    if (isJazz) {
        static const QString jazzForms = QStringLiteral("abcdefghijkl");
        // The length is tested first, which keeps at(7) in range. It counts the 7 characters of
        // the prefix, the form letter and 4 more: jazfor_c0012 gives form 2, with 0 for the time
        // signature.
        if (base.size() != 12 || !base.startsWith(QLatin1String("jazfor_"), Qt::CaseInsensitive))
            return {-1, 0};
        // indexOf gives -1 for a letter outside a to l, which is the "no form" answer the caller
        // tests for.
        return {jazzForms.indexOf(base.at(7).toLower()), 0};
    }
    static const QString classicalForms = QStringLiteral("btrav");
    // Eight characters are the prefix, the time signature, the form letter and 3 more, the last
    // ones counting only towards the length. for3t012 gives form 1, the place of t in the list,
    // and time signature 3.
    if (base.size() != 8 || !base.startsWith(QLatin1String("for"), Qt::CaseInsensitive))
        return {-1, 0};
    const QChar timeSig = base.at(3);
    // A time signature that is no digit becomes 0 and the name is still accepted; a letter not in
    // the list gives form -1.
    return {classicalForms.indexOf(base.at(4).toLower()), timeSig.isDigit() ? timeSig.digitValue() : 0};
}

} // namespace

// Replaces the waves instrument by instrument: the old rows go first, then one row is inserted for
// each wave file found. Rows of an instrument number that C_INSTRUMENT doesn't list are not
// touched.
QStringList storeInstrumentWaves(const QSqlDatabase &database, bool skipFiles,
                                 const QString &folder)
{
    TLoaderRun run(database);
    QSqlQuery rows(database);
    rows.exec(QStringLiteral("select * from C_INSTRUMENT order by instrument_group, wave_file_prefix"));
    const QSqlRecord record = rows.record();
    // Columns are looked up by name because "select *" returns them in the table's own order.
    const int numberColumn = record.indexOf(QStringLiteral("instrument_num"));
    const int groupColumn = record.indexOf(QStringLiteral("instrument_group"));
    const int prefixColumn = record.indexOf(QStringLiteral("wave_file_prefix"));
    const int countColumn = record.indexOf(QStringLiteral("number_wave_files"));
    QSqlQuery remove(database);
    if (!remove.prepare(QStringLiteral("DELETE FROM c_instrument_wave WHERE instrument_num = :instrument_num")))
        run.problem(QStringLiteral("Problem preparing DELETE - ") + remove.executedQuery());
    QSqlQuery insert(database);
    if (!insert.prepare(QStringLiteral("INSERT INTO c_instrument_wave( instrument_num, wave_num, "
                                       "wave_blob ) VALUES( :instrument_num, :wave_num, :wave_blob )")))
        run.problem(QStringLiteral("Problem preparing INSERT - ") + insert.executedQuery());

    while (rows.next()) {
        const int number = rows.value(numberColumn).toInt();
        const int group = rows.value(groupColumn).toInt();
        const QString prefix = rows.value(prefixColumn).toString();
        const int waves = rows.value(countColumn).toInt();
        // The delete comes before the checks below, so an instrument with no waves, no prefix or a
        // refused one, and any instrument under skipFiles, ends up with no wave rows.
        remove.bindValue(QStringLiteral(":instrument_num"), number, QSql::In);
        if (!remove.exec())
            run.problem(QStringLiteral("Problem executing DELETE - ") + remove.executedQuery());
        // The name check stands last, so a prefix is judged only for an instrument whose files
        // would be read.
        if (skipFiles || waves <= 0 || prefix.isEmpty() || !run.acceptsFileName(prefix))
            continue;
        // Must precede the array access below. Group 10 is already out of range, as the folders
        // run from 0 to 9.
        if (group < 0 || group >= loaderGroupCount) {
            run.problem(QStringLiteral("No folder for instrument group %1 - instrument # %2")
                            .arg(group)
                            .arg(number));
            continue;
        }
        // Group 2 with prefix "tpt" reads brass/tpt1.wav, brass/tpt2.wav and so on below the
        // folder.
        const QString groupFolder = folder + loaderGroupFolders()[std::size_t(group)];
        // The number in the file name is also wave_num. A missing file leaves a gap, and the waves
        // after it keep their own numbers.
        for (int wave = 1; wave <= waves; ++wave) {
            const QString path = groupFolder + prefix + QString::number(wave) + QStringLiteral(".wav");
            if (!QFile::exists(path)) {
                run.problem(QStringLiteral("No wave for instrument # %1 wave num - %2").arg(number).arg(wave));
                continue;
            }
            // Skips the insert, which would otherwise store the bytes still bound from an earlier
            // wave.
            if (!bindFileBlob(path, insert, QStringLiteral(":wave_blob"), run.problemList()))
                continue;
            insert.bindValue(QStringLiteral(":instrument_num"), number, QSql::In);
            insert.bindValue(QStringLiteral(":wave_num"), wave, QSql::In);
            if (!insert.exec())
                run.problem(QStringLiteral("Problem executing INSERT - %1 - instrument num - %2 wave "
                                           "num - %3 %4")
                                .arg(insert.executedQuery(), QString::number(number),
                                     QString::number(wave), insert.lastError().text()));
        }
    }
    return run.finish(QStringLiteral("Problem committing instruments "));
}

// Empties the whole table and fills it by counting through the file names, so the folder is never
// listed and a file outside the numbering goes unnoticed.
QStringList storeModulationMidi(const QSqlDatabase &database, bool skipFiles, const QString &folder)
{
    TLoaderRun run(database);
    QSqlQuery remove(database);
    if (!remove.exec(QStringLiteral("DELETE FROM c_modulation_midi")))
        run.problem(QStringLiteral("Problem executing DELETE - ") + remove.executedQuery());
    QSqlQuery insert(database);
    if (!insert.prepare(QStringLiteral("INSERT INTO c_modulation_midi( modulation_id, file_id, "
                                       "midifile_blob ) VALUES( :modulation_id, :file_id, "
                                       ":midifile_blob )")))
        run.problem(QStringLiteral("Problem preparing INSERT - ") + insert.executedQuery());
    // skipFiles is tested in the loop condition, after the DELETE, so it leaves the table empty.
    for (int modulation = 1; !skipFiles && modulation <= loaderModulations; ++modulation) {
        for (int file = 1; file <= loaderModulationFiles; ++file) {
            // The file number is padded to three digits and the modulation is not: modulation 3,
            // file 7 is mod3007.mid.
            const QString path = folder
                                 + QStringLiteral("mod%1%2").arg(modulation).arg(file, 3, 10, QLatin1Char('0'))
                                 + loaderMidiExtension;
            if (!QFile::exists(path)) {
                run.problem(QStringLiteral("No midi file for mod_id %1 file_id - %2 %3")
                                .arg(QString::number(modulation), QString::number(file), path));
                continue;
            }
            if (!bindFileBlob(path, insert, QStringLiteral(":midifile_blob"), run.problemList()))
                continue;
            insert.bindValue(QStringLiteral(":modulation_id"), modulation, QSql::In);
            insert.bindValue(QStringLiteral(":file_id"), file, QSql::In);
            if (!insert.exec())
                run.problem(QStringLiteral("Problem executing INSERT - %1 - mod_id - %2 file_id - %3 %4")
                                .arg(insert.executedQuery(), QString::number(modulation),
                                     QString::number(file), insert.lastError().text()));
        }
    }
    return run.finish(QStringLiteral("Problem committing modulations "));
}

// Goes from the folder to the table: the files present decide the rows, and each name supplies its
// form and time signature. Classical and jazz rows share the table and are rebuilt by separate
// calls.
QStringList storeSongFormMidi(const QSqlDatabase &database, bool skipFiles, const QString &folder,
                              bool isJazz)
{
    // A folder that is missing or has no matching name gives an empty list; the old rows of the
    // kind are then removed and none are inserted. Sorting by name gives the problem lines a
    // steady order.
    const QStringList entries = QDir(folder).entryList({QStringLiteral("*.mid")},
                                                       QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                       QDir::Name | QDir::IgnoreCase);
    TLoaderRun run(database);
    QSqlQuery remove(database);
    // Limited to the kind being loaded, so the rows of the other kind survive.
    if (!remove.exec(QStringLiteral("DELETE FROM c_song_form_midi where is_jazz = %1").arg(isJazz ? 1 : 0))) {
        run.problem(QStringLiteral("Problem executing DELETE - ") + remove.executedQuery());
        // Returns without finish(), the step that commits, because inserting next to rows that
        // were not removed would mix old and new ones.
        return run.problems();
    }
    QSqlQuery insert(database);
    if (!insert.prepare(QStringLiteral("INSERT INTO c_song_form_midi( is_jazz, midi_name, form_num, "
                                       "time_sig, midi_blob ) VALUES( :is_jazz, :midi_name, "
                                       ":form_num, :time_sig, :midi_blob )"))) {
        run.problem(QStringLiteral("Problem preparing INSERT - ") + insert.executedQuery());
        return run.problems();
    }
    for (const QString &entry : entries) {
        // The extension goes in any letter case, as loaderSongForm compares the length of the bare
        // name.
        const QString base = QString(entry).remove(loaderMidiExtension, Qt::CaseInsensitive);
        const QPair<int, int> form = loaderSongForm(base, isJazz);
        // Checked before skipFiles, so a run that reads no files still reports the names that give
        // no form.
        if (form.first < 0) {
            run.problem(QStringLiteral("No form_num from filename - ") + base);
            continue;
        }
        if (skipFiles)
            continue;
        const QString midiName = base + loaderMidiExtension;
        if (!bindFileBlob(folder + midiName, insert, QStringLiteral(":midi_blob"), run.problemList()))
            continue;
        insert.bindValue(QStringLiteral(":is_jazz"), isJazz, QSql::In);
        insert.bindValue(QStringLiteral(":form_num"), form.first, QSql::In);
        insert.bindValue(QStringLiteral(":time_sig"), form.second, QSql::In);
        // Stored without the folder, so the rows don't depend on where the files lay.
        insert.bindValue(QStringLiteral(":midi_name"), midiName, QSql::In);
        if (!insert.exec())
            run.problem(QStringLiteral("Problem executing INSERT - %1 - filename - %2 %3")
                            .arg(insert.executedQuery(), midiName, insert.lastError().text()));
    }
    return run.finish(QStringLiteral("Problem committing song forms "));
}

// Here a failing row query or prepare ends the load before any row is written, while a problem
// with a single file only costs that cadence its update.
QStringList storeCadenceXml(const QSqlDatabase &database, bool skipFiles, const QString &folder)
{
    TLoaderRun run(database);
    QSqlQuery rows(database);
    if (!rows.exec(QStringLiteral("SELECT cr.filename FROM c_cadence_midi_files cr"))) {
        run.problem(QStringLiteral("Problem executing SELECT for cadences - ") + rows.lastError().text());
        return run.problems();
    }
    QSqlQuery write(database);
    if (!write.prepare(QStringLiteral("UPDATE c_cadence_midi_files cr SET cr.xml_blob = :xml_blob "
                                      "WHERE cr.filename = :filename"))) {
        run.problem(QStringLiteral("Problem executing PREPARE for cadences - ") + write.lastError().text());
        return run.problems();
    }
    while (rows.next()) {
        const QString fileName = rows.value(0).toString();
        // Needed in both modes, since the name from the row becomes part of a path with skipFiles
        // as well.
        if (!run.acceptsFileName(fileName))
            continue;
        const QString path = folder + fileName + (skipFiles ? QString() : QStringLiteral(".xml"));
        if (!QFile::exists(path)) {
            run.problem(QStringLiteral("No xml file for cadence filename ") + fileName);
            continue;
        }
        if (!bindFileBlob(path, write, QStringLiteral(":xml_blob"), run.problemList()))
            continue;
        // The stored name is the key, without the extension, so the row is found whichever path
        // was read.
        write.bindValue(QStringLiteral(":filename"), fileName, QSql::In);
        if (!write.exec())
            run.problem(QStringLiteral("Problem executing UPDATE - ") + write.lastError().text()
                        + QStringLiteral(" - cadence - ") + fileName);
    }
    return run.finish(QStringLiteral("Problem committing cadences "));
}

// Updates the definitions of one language in a transaction of its own. The language chooses the
// rows and stands in the problem lines; the folder passed in must already be that language's.
QStringList storeReportXml(const QSqlDatabase &database, const QString &folder,
                           const QString &languageCode)
{
    TLoaderRun run(database);
    QSqlQuery rows(database);
    rows.prepare(QStringLiteral("SELECT gr.report_filename, gr.report_type_num, report_type_index "
                                "FROM g_report_xml gr where gr.language_code = :lang_code"));
    rows.bindValue(QStringLiteral(":lang_code"), languageCode, QSql::In);
    rows.exec();
    QSqlQuery write(database);
    // All four columns are needed to meet one definition: a file name can recur under another
    // language, type or index, and each such row is selected and updated by itself.
    write.prepare(QStringLiteral("UPDATE g_report_xml gr SET gr.report_xml = :report_xml WHERE "
                                 "gr.report_filename = :filename AND gr.language_code = :lang AND "
                                 "gr.report_type_num = :report_num AND gr.report_type_index = "
                                 ":report_index"));
    while (rows.next()) {
        const QString fileName = rows.value(0).toString();
        const int number = rows.value(1).toInt();
        const int index = rows.value(2).toInt();
        // A row that names no file keeps the definition written in it.
        if (fileName.isEmpty() || !run.acceptsFileName(fileName))
            continue;
        const QString path = folder + fileName + QStringLiteral(".xml");
        if (!QFile::exists(path)) {
            run.problem(QStringLiteral("No file for report filename %1 language %2")
                            .arg(fileName, languageCode));
            continue;
        }
        if (!bindFileBlob(path, write, QStringLiteral(":report_xml"), run.problemList()))
            continue;
        // These values must be the ones just read from the row, because together they lead the
        // UPDATE back to it.
        write.bindValue(QStringLiteral(":filename"), fileName, QSql::In);
        write.bindValue(QStringLiteral(":lang"), languageCode, QSql::In);
        write.bindValue(QStringLiteral(":report_num"), number, QSql::In);
        write.bindValue(QStringLiteral(":report_index"), index, QSql::In);
        if (!write.exec())
            run.problem(QStringLiteral("Problem executing UPDATE - %1 - report - %2 language %3 num "
                                       "%4 index %5 %6")
                            .arg(write.executedQuery(), fileName, languageCode,
                                 QString::number(number), QString::number(index),
                                 write.lastError().text()));
    }
    return run.finish(QStringLiteral("Problem committing reports "));
}

// Runs storeReportXml once for en_US and once for each language folder. As every call commits for
// itself, the languages stored before a failing one remain stored, and the lines returned are
// those of the failing one alone.
QStringList storeReportXmlAllLanguages(const QSqlDatabase &database, bool, const QString &folder)
{
    QStringList problems = storeReportXml(database, folder, QStringLiteral("en_US"));
    // Problems in the base language end the load before any sub-folder is opened.
    if (!problems.isEmpty())
        return problems;
    // The pattern asks for two characters, an underscore and two characters, so de_DE fits and
    // "images" does not. An en_US sub-folder would fit too and be loaded after the files of the
    // folder itself.
    const QStringList languages = QDir(folder).entryList({QStringLiteral("??_??")}, QDir::Dirs,
                                                         QDir::Name | QDir::IgnoreCase);
    for (const QString &language : languages) {
        // The slash makes the sub-folder the path prefix that storeReportXml appends its file
        // names to.
        problems = storeReportXml(database, folder + language + QLatin1Char('/'), language);
        if (!problems.isEmpty())
            break;
    }
    return problems;
}

// Takes the key from the file name instead of from a row, so files can bring in new rows. Rows
// whose file is no longer in the folder are left in the table.
QStringList storeContentFileData(const QSqlDatabase &database, bool, const QString &folder)
{
    QStringList problems;
    const QDir dir(folder);
    if (!dir.exists())
        return problems;
    // Each file is stored on its own: a failure keeps the rows before it.
    QSqlQuery write(database);
    // Firebird updates the row with the same primary key if there is one and inserts otherwise, so
    // no DELETE is needed before loading again.
    if (!write.prepare(QStringLiteral("UPDATE OR INSERT INTO c_content_file_data( uuid, file_blob ) "
                                      "VALUES( :uuid, :file_blob )")))
        problems.append(QStringLiteral("Problem preparing INSERT - ") + write.executedQuery());
    // The pattern asks for a dot, so a file name without one is not listed.
    const QStringList files = dir.entryList({QStringLiteral("*.*")}, QDir::Files,
                                            QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        // The first brace of each sort counts. In "a}b{c}.dat" the closing one found is at 1 and
        // the opening one at 3, so the file is passed over although a pair follows.
        const int open = file.indexOf(QLatin1Char('{'));
        const int close = file.indexOf(QLatin1Char('}'));
        // A name without a key in braces is no content file.
        if (open < 0 || close < open)
            continue;
        // The + 1 takes in the closing brace: "pic{12ab}.png" has its braces at 3 and 8, and the 6
        // characters from 3 on are {12ab}.
        const QString uuid = file.mid(open, close - open + 1);
        write.bindValue(QStringLiteral(":uuid"), uuid, QSql::In);
        // bindFileBlob must come first: when it fails, && skips the exec, and the new key is not
        // stored with the bytes of an earlier file.
        if (bindFileBlob(folder + file, write, QStringLiteral(":file_blob"), problems) && !write.exec())
            problems.append(QStringLiteral("Problem executing INSERT - %1 - uuid - %2 %3")
                                .arg(write.executedQuery(), uuid, write.lastError().text()));
    }
    return problems;
}
