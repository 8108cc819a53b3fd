#ifndef METREROWS_H
#define METREROWS_H

// The time-signature catalogue for the build tools that run before there
// is a seed: read from the rows of its tables in the seed's reference
// script (resources/database/41_c_rows.sql) through an SQLite database in
// memory.

#include "core/base/taskresult.h"
#include "theory/timesigdata.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTextStream>

// Fills the time-signature catalogue, with the tonalities it reads last,
// from the INSERT lines of their tables in the script; empty on success,
// else the problem.
inline QString loadMetreRows(const QString &script)
{
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("Cannot read %1").arg(script);
    static const QRegularExpression insert(QStringLiteral(
        "^INSERT INTO (C_METER_TYPE|C_TIME_SIG|C_TIME_SIG_GROUPING|C_TEMPO_RANGE|C_TONALITY) \\(([^)]*)\\)"));
    const QString connection = QStringLiteral("tool-metres");
    QString error;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(QStringLiteral(":memory:"));
        if (!database.open())
            return database.lastError().text();
        QSqlQuery query(database);
        QStringList tables;
        QTextStream in(&file);
        in.setCodec("UTF-8");
        while (error.isEmpty() && !in.atEnd()) {
            const QString line = in.readLine().trimmed();
            const QRegularExpressionMatch match = insert.match(line);
            if (!match.hasMatch())
                continue;
            // SQLite takes the values as they come, whatever the columns' types.
            if (!tables.contains(match.captured(1))) {
                tables.append(match.captured(1));
                if (!query.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                                    .arg(match.captured(1), match.captured(2))))
                    error = query.lastError().text();
            }
            if (error.isEmpty() && !query.exec(QString(line).remove(QRegularExpression(";$"))))
                error = query.lastError().text() + QLatin1Char(' ') + line;
        }
        TTaskResult result;
        if (error.isEmpty() && !TTimeSigData::load(result, database))
            error = result.fullText();
    }
    QSqlDatabase::removeDatabase(connection);
    return error;
}

#endif // METREROWS_H
