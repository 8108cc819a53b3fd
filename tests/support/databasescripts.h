#ifndef TESTS_SUPPORT_DATABASESCRIPTS_H
#define TESTS_SUPPORT_DATABASESCRIPTS_H

#include <QByteArray>
#include <QMap>
#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class FirebirdTestDatabase;

// The files of a resource bundle by their path inside it.
using BundleFiles = QMap<QString, QByteArray>;
Q_DECLARE_METATYPE(BundleFiles)

// Writes the text to a new script file in folder and runs it with the
// program's script runner; the connection is open again afterwards. Empty
// on success, else the runner's report.
QString runScriptText(FirebirdTestDatabase &database, const QString &folder, const QString &text);

// Every row of the query, its values joined by "|"; a failure as one row.
QStringList queryRows(const QSqlDatabase &database, const QString &sql);

// The first value of every row, without the blanks that pad CHAR columns;
// a failure as one row holding the engine's text.
QStringList queryColumn(const QSqlDatabase &database, const QString &sql);

// What the upgrader reports for the engine's refusal of the statement: the
// error's text and its engine code, the statement run by hand on the
// database (whose connection is closed first); empty when it ran.
QString engineReportOf(FirebirdTestDatabase &database, const QString &statement);

// Packs the files into a bundle in a new subfolder of folder and makes it
// the bundle that "database:database.rcc" names.
void installDatabaseBundle(const QString &folder, const BundleFiles &files);

// The files under a folder, by their path relative to it.
BundleFiles filesUnder(const QString &folder);

#endif // TESTS_SUPPORT_DATABASESCRIPTS_H
