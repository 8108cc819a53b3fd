#ifndef EXCHANGE_CONTENTBUILDLOADERS_H
#define EXCHANGE_CONTENTBUILDLOADERS_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// The content-build loaders fill the media columns of the reference tables
// from folders of prepared files: each takes the rows of its table (or the
// files of its folder), reads each row's file whole and binds its bytes
// into the row's blob column. The folder is a path prefix that the file
// names are appended to, so it ends with a separator.
//
// Each returns one line per problem, in the order they occurred, and goes
// on with the next row; an empty list means every row was stored. A name
// that a row gives its file must name a file of the folder: one holding a
// path separator or ".." is refused with a line. All but the content file
// loader write in one transaction, committed after the last row.
//
// skipFiles: the cadence loader looks its files up under the stored name
// as it is (no ".xml" added); the others leave the rows whose files they
// would read as they are, and the rebuilding ones still empty their rows.

// Reads the file at path into the statement's parameter; false, with its
// line, when there is no file or it cannot be opened.
bool bindFileBlob(const QString &path, QSqlQuery &query, const QString &parameter,
                  QStringList &problems);

// symbol_<symbol_num>.png into C_SYMBOL.QUESTION.
QStringList storeSymbolImages(const QSqlDatabase &database, bool skipFiles, const QString &folder);
// solfege_<scale_degree>_1.png into C_SOLFEGE.PIC_1.
QStringList storeSolfegeImages(const QSqlDatabase &database, bool skipFiles, const QString &folder);
// orn_q_<n>.png, orn_a_<n>.png and the optional accidental pair
// (orn_q_<n>_acc.png, orn_a_<n>_acc.png) and turn (orn_a_<n>_turn.png) into
// the five picture columns of C_ORNAMENT; a missing optional file stores
// NULL.
QStringList storeOrnamentImages(const QSqlDatabase &database, bool skipFiles, const QString &folder);
// <midifile_name>.mid into C_RHYTHMSTYLE.MIDIFILE_BLOB.
QStringList storeRhythmStyleMidi(const QSqlDatabase &database, bool skipFiles,
                                 const QString &folder);
// <midifile_name>.mid into C_JAZCHOPRO_MIDI.MIDIFILE_BLOB.
QStringList storeJazzProgressionMidi(const QSqlDatabase &database, bool skipFiles,
                                     const QString &folder);
// Rebuilds C_INSTRUMENT_WAVE: for each instrument, its group's sub-folder,
// <wave_file_prefix><n>.wav for n from 1 to number_wave_files.
QStringList storeInstrumentWaves(const QSqlDatabase &database, bool skipFiles,
                                 const QString &folder);
// Rebuilds C_MODULATION_MIDI from mod<m><fff>.mid, modulations 1 to 9 with
// files 1 to 24 each.
QStringList storeModulationMidi(const QSqlDatabase &database, bool skipFiles,
                                const QString &folder);
// <midifile>.mid into C_DRUMMING.MIDIFILE_BLOB.
QStringList storeDrumStyleMidi(const QSqlDatabase &database, bool skipFiles, const QString &folder);
// <drum_number>.wav, -6.wav and -12.wav into the three waves of G_MIDIDRUM;
// a drum without the first stores NULL in all three.
QStringList storeDrumWaves(const QSqlDatabase &database, bool skipFiles, const QString &folder);
// Rebuilds the classical (for<time signature><form letter>nnn.mid) or jazz
// (jazfor_<form letter>nnnn.mid) rows of C_SONG_FORM_MIDI from the folder's
// MIDI files.
QStringList storeSongFormMidi(const QSqlDatabase &database, bool skipFiles, const QString &folder,
                              bool isJazz);
// <filename>.xml (with skipFiles the filename alone) into
// C_CADENCE_MIDI_FILES.XML_BLOB; a failing row query or statement ends the
// load with nothing stored.
QStringList storeCadenceXml(const QSqlDatabase &database, bool skipFiles, const QString &folder);
// <report_filename>.xml into G_REPORT_XML.REPORT_XML for the definitions of
// one language.
QStringList storeReportXml(const QSqlDatabase &database, const QString &folder,
                           const QString &languageCode);
// The en_US definitions from the folder itself, then each language from
// its sub-folder named by its code (de_DE), stopping at the first language
// that has problems.
QStringList storeReportXmlAllLanguages(const QSqlDatabase &database, bool skipFiles,
                                       const QString &folder);
// <pattern_num + 1000>.xml into C_POLRHY_PATTERN.NOTATION_XML.
QStringList storePolyrhythmXml(const QSqlDatabase &database, bool skipFiles, const QString &folder);
// Every file of the folder whose name holds a key in braces into
// C_CONTENT_FILE_DATA under that key, braces included, each row written on
// its own; a missing folder stores nothing.
QStringList storeContentFileData(const QSqlDatabase &database, bool skipFiles,
                                 const QString &folder);

#endif // EXCHANGE_CONTENTBUILDLOADERS_H
