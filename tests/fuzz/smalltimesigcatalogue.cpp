/*
 * Builds a small reference database in SQLite's memory and hands it to TTimeSigData::load(), which
 * fills the time-signature catalogue. One function does so with fixed rows and at most once; the
 * other works at every call, mixes in rows from its caller and returns the loader's verdict. Both
 * use a named connection of their own, so the default connection stays untouched.
 */
#include "smalltimesigcatalogue.h"

#include "core/base/taskresult.h"
#include "theory/timesigdata.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace {

const QStringList kCatalogueRows{
    "CREATE TABLE C_METER_TYPE (METER_TYPE_NUM INTEGER, METER_TYPE_NAME VARCHAR(40))",
    "CREATE TABLE C_TIME_SIG (TIME_SIG_NUM INTEGER, BEAT_COUNT INTEGER, BEAT_TYPE INTEGER, "
    "METER_TYPE_NUM INTEGER, CODE_TIME_SIG_NUM INTEGER)",
    "CREATE TABLE C_TIME_SIG_GROUPING (TIME_SIG_NUM INTEGER, GROUPING_NUM INTEGER, "
    "TIME_SIG_GROUPING VARCHAR(40), TIME_SIG_BEAMING VARCHAR(40), BEAT_STRENGTHS VARCHAR(40), "
    "DEFAULT_GROUPING INTEGER)",
    "CREATE TABLE C_TEMPO_RANGE (TEMPO_RANGE_NUM INTEGER, TEMPO_RANGE_NAME VARCHAR(40), "
    "TEMPO_RANGE_SEQUENCE INTEGER, TEMPO_RANGE_FROM INTEGER, TEMPO_RANGE_TO INTEGER)",
    "INSERT INTO C_METER_TYPE VALUES (2, 'Simple Duple'), (3, 'Simple Triple'), "
    "(4, 'Simple Quadruple'), (7, 'Compound Duple')",
    "INSERT INTO C_TIME_SIG VALUES (6, 2, 4, 2, 6), (7, 3, 4, 3, 7), (8, 4, 4, 4, 8), "
    "(20, 6, 8, 7, 20)",
    "INSERT INTO C_TEMPO_RANGE VALUES (1, 'Moderato', 1, 86, 97)"};
// Kept apart from the rows above so that loadSmallTimeSigTablesWith() can leave it out when the
// caller supplies the groupings.
const QString kGroupingRows =
    "INSERT INTO C_TIME_SIG_GROUPING VALUES (6, 1, '2', '4', '13', 1), "
    "(7, 1, '1,1,1', '2,2,2', '133', 1), (8, 1, '2,2', '4,4', '1323', 1), "
    "(20, 1, '3,3', '3,3', '144344', 1)";

} // namespace

void loadSmallTimeSigCatalogue()
{
    static bool loaded = false;
    if (loaded)
        return;
    // Set before the work, so there is one attempt a process: a failed open is not tried again.
    loaded = true;
    const QString connection = QStringLiteral("smalltimesigcatalogue");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(QStringLiteral(":memory:"));
        if (!database.open())
            return;
        QSqlQuery query(database);
        for (const QString &statement : kCatalogueRows)
            query.exec(statement);
        query.exec(kGroupingRows);
        // The time signatures are in place once their tables are read; the
        // tonalities that the load reads after them are not needed.
        TTaskResult result;
        TTimeSigData::load(result, database);
    }
    // The block above has ended, so its database and query objects are gone; Qt wants none in use
    // when a connection is removed.
    QSqlDatabase::removeDatabase(connection);
}

bool loadSmallTimeSigTablesWith(TTaskResult &result, const QString &table, const QString &create,
                                int fieldCount, const QStringList &rows)
{
    const QString connection = QStringLiteral("smalltimesigtables");
    bool loaded = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(QStringLiteral(":memory:"));
        if (!database.open())
            return false;
        QSqlQuery query(database);
        for (const QString &statement : kCatalogueRows)
            query.exec(statement);
        if (!create.isEmpty())
            query.exec(create);
        // The rows from outside stand in for the table's own.
        if (table != QLatin1String("C_TIME_SIG_GROUPING"))
            query.exec(kGroupingRows);
        // One mark per field, without the last comma: a fieldCount of 3 repeats to "?,?,?," and is
        // cut to "?,?,?".
        const QString marks = QStringLiteral("?,").repeated(fieldCount).chopped(1);
        // SQL cannot bind a table name, so it goes into the text; the fields are bound as values.
        query.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks));
        for (const QString &row : rows) {
            const QStringList fields = row.split(QLatin1Char(';'));
            // Empty parts count as fields: "1;;3" has three, the middle one empty.
            if (fields.size() != fieldCount)
                continue;
            for (const QString &field : fields)
                query.addBindValue(field);
            // The result is not looked at, so a row that SQLite refuses is passed over and the
            // next one is tried.
            query.exec();
        }
        loaded = TTimeSigData::load(result, database);
    }
    QSqlDatabase::removeDatabase(connection);
    return loaded;
}
