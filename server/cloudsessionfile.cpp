/*
 * Keeps session rows and failed password checks in two Firebird tables, in an embedded file or in
 * a database on a server. open attaches the database and makes the tables; after it, the reads and
 * writes hand a lambda to run, which holds the mutex, checks that a database is attached and gives
 * the work a transaction through runOnce. Engine errors travel as exceptions up to open or run,
 * which turn them into false and a text in the result. Times are stored as whole seconds since the
 * epoch, so they are also compared in seconds.
 */
#include "server/cloudsessionfile.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/db/fbstatement.h"
#include "data/db/fbtransaction.h"
#include "server/runningservice.h"
#include "server/servicelog.h"
#include "server/servicepaths.h"

#include <QFile>

namespace {

// The page size and the character set count only when the file is created; an existing file keeps
// its own.
constexpr int sessionFilePageSize = 4096;
const QString sessionFileCharacterSet = QStringLiteral("UTF8");
const QString notOpenMessage = QStringLiteral("The sessions' file is not open.");
const QString sessionTable = QStringLiteral("CLOUD_SESSION");
// RDB$RELATIONS is Firebird's list of tables. It holds names written without quotes in upper case,
// so the names bound here must be in upper case too.
const QString tableCountSql =
    QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?");
// The digests are hexadecimal SHA-256; the school is a school code.
const QString createTableSql =
    QStringLiteral("CREATE TABLE CLOUD_SESSION ("
                   "ID_DIGEST VARCHAR(64) CHARACTER SET ASCII NOT NULL PRIMARY KEY, "
                   "MEDIA_KEY_DIGEST VARCHAR(64) CHARACTER SET ASCII NOT NULL UNIQUE, "
                   "USER_NUM INTEGER NOT NULL, "
                   "SCHOOL VARCHAR(32) CHARACTER SET ASCII NOT NULL, "
                   "PROGRAM_ID INTEGER NOT NULL, "
                   "LAUNCHED_LINK VARCHAR(1024), "
                   "LAST_USED BIGINT NOT NULL)");
// The failed password checks, by the digest of the login name.
const QString failureTable = QStringLiteral("CLOUD_LOGIN_FAILURE");
// There is no key on purpose of counting: two failures of one login in the same second are two
// rows and count as two.
const QString createFailureTableSql =
    QStringLiteral("CREATE TABLE CLOUD_LOGIN_FAILURE ("
                   "SCHOOL VARCHAR(32) CHARACTER SET ASCII NOT NULL, "
                   "LOGIN_DIGEST VARCHAR(64) CHARACTER SET ASCII NOT NULL, "
                   "FAILED_AT BIGINT NOT NULL)");
const QString countFailuresSql = QStringLiteral(
    "SELECT COUNT(*) FROM CLOUD_LOGIN_FAILURE WHERE SCHOOL = ? AND LOGIN_DIGEST = ? "
    "AND FAILED_AT >= ?");
const QString insertFailureSql = QStringLiteral(
    "INSERT INTO CLOUD_LOGIN_FAILURE (SCHOOL, LOGIN_DIGEST, FAILED_AT) VALUES (?, ?, ?)");
// Bound to a time alone, this forgets the old failures of every school and login in the table.
const QString forgetFailuresSql =
    QStringLiteral("DELETE FROM CLOUD_LOGIN_FAILURE WHERE FAILED_AT < ?");
// fetchedRow reads these columns by position, 1 to 7, so a change of their order has to be made in
// both places.
const QString selectSql =
    QStringLiteral("SELECT ID_DIGEST, MEDIA_KEY_DIGEST, USER_NUM, SCHOOL, PROGRAM_ID, "
                   "LAUNCHED_LINK, LAST_USED FROM CLOUD_SESSION");
// Built while the program's static objects are initialised, which follows the order within the
// file: selectSql has to stay above.
const QString selectByIdSql = selectSql + QStringLiteral(" WHERE ID_DIGEST = ?");
const QString selectByMediaKeySql = selectSql + QStringLiteral(" WHERE MEDIA_KEY_DIGEST = ?");
const QString insertSql =
    QStringLiteral("INSERT INTO CLOUD_SESSION (ID_DIGEST, MEDIA_KEY_DIGEST, USER_NUM, SCHOOL, "
                   "PROGRAM_ID, LAUNCHED_LINK, LAST_USED) VALUES (?, ?, ?, ?, ?, ?, ?)");
const QString updateSql =
    QStringLiteral("UPDATE CLOUD_SESSION SET LAST_USED = ? WHERE ID_DIGEST = ?");
const QString deleteSql = QStringLiteral("DELETE FROM CLOUD_SESSION WHERE ID_DIGEST = ?");
const QString deleteIdleSql = QStringLiteral("DELETE FROM CLOUD_SESSION WHERE LAST_USED < ?");
const QString deleteSchoolSql = QStringLiteral("DELETE FROM CLOUD_SESSION WHERE SCHOOL = ?");

// Returns what setDatabaseError returns, so that callers can pass it on as their own failure.
bool fail(TTaskResult &result, const TFbError &error)
{
    return result.setDatabaseError(TServiceLog::withoutFilePaths(error.text()), QString());
}

// Reads the row the statement stands on, so a successful fetch must come first. Columns are
// numbered from 1.
TCloudSessionFile::Row fetchedRow(const TFbStatement &statement)
{
    TCloudSessionFile::Row row;
    row.idDigest = statement.valueString(1).toLatin1();
    row.mediaKeyDigest = statement.valueString(2).toLatin1();
    row.userNum = statement.valueInt(3);
    row.school = statement.valueString(4);
    row.programId = statement.valueInt(5);
    row.launchedLink = statement.valueString(6);
    // The fraction of a second is lost in the table: a use at 12:00:00.900 comes back as 12:00:00.
    row.lastUsed = QDateTime::fromSecsSinceEpoch(statement.value(7).toLongLong(), Qt::UTC);
    return row;
}

} // namespace

// m_server stays empty, which marks the embedded file: open may then create it, and run does not
// attach again after an error.
TCloudSessionFile::TCloudSessionFile(const QString &path)
    : m_path(path)
    , m_user(firebirdAdminUser)
    , m_password(TDatabase::firebirdAdminPassword())
{
}

TCloudSessionFile::TCloudSessionFile(const QString &server, const QString &database,
                                     const QString &user, const QString &password,
                                     const QString &role)
    : m_server(server)
    , m_path(database)
    , m_user(user)
    , m_password(password)
    , m_role(role)
{
}

// Defined here, where TFbDatabase is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
TCloudSessionFile::~TCloudSessionFile() = default;

QStringList TCloudSessionFile::tableNames()
{
    return {sessionTable, failureTable};
}

// Takes no lock itself, because run calls it with the mutex held and a std::mutex cannot be locked
// twice by one thread. The first call must therefore be over before other threads use the object.
bool TCloudSessionFile::open(TTaskResult &result)
{
    try {
        m_database = std::make_unique<TFbDatabase>(m_server, m_path, m_user, m_password, m_role);
        // A server's path means nothing on this machine, so only the embedded file is looked for
        // and created.
        if (m_server.isEmpty() && !QFile::exists(m_path)) {
            m_database->create(sessionFilePageSize, sessionFileCharacterSet);
            if (!QFile::setPermissions(m_path, TServicePaths::filePermissions)) {
                m_database.reset();
                return result.setDatabaseError(
                    QStringLiteral("Cannot close the sessions' file to others."), QString());
            }
        }
        m_database->connect();
        makeTables();
        return true;
    } catch (const TFbError &error) {
        // Left null, so that run reports the file as not open instead of working on a half-made
        // attachment.
        m_database.reset();
        if (error.isDatabaseInUse())
            return TRunningService::setAlreadyRunning(result);
        return fail(result, error);
    }
}

// Throws the engine's error, which open catches. Tables that exist are left alone, so it can run
// at each open, also after a lost connection.
void TCloudSessionFile::makeTables()
{
    const QList<QPair<QString, QString>> tables{{sessionTable, createTableSql},
                                               {failureTable, createFailureTableSql}};
    for (const auto &table : tables) {
        // Each table has a transaction of its own: the first one made stays even when the second
        // fails.
        TFbTransaction transaction(*m_database);
        transaction.start();
        bool exists = false;
        {
            // The counting statement lives only in this block and is gone before the table is
            // created and the transaction committed.
            TFbStatement count(*m_database, transaction);
            count.prepare(tableCountSql);
            count.setString(1, table.first);
            count.execute();
            exists = count.fetch() && count.valueInt(1) > 0;
        }
        if (!exists) {
            TFbStatement create(*m_database, transaction);
            create.executeImmediate(table.second);
        }
        // Firebird lets a new table be used only after the transaction that made it is committed.
        transaction.commit();
    }
}

bool TCloudSessionFile::readLive(TTaskResult &result, const QDateTime &idleBefore,
                                 QVector<Row> &rows)
{
    rows.clear();
    // The removal is a transaction of its own, ahead of the read. When it fails, the caller gets
    // an empty list.
    if (!removeIdle(result, idleBefore))
        return false;
    return run(result, [&rows](TFbStatement &statement) {
        // Cleared again because run may call the work a second time after a lost connection; rows
        // fetched by the first try would otherwise be listed twice.
        rows.clear();
        statement.prepare(selectSql);
        statement.execute();
        while (statement.fetch())
            rows.append(fetchedRow(statement));
    });
}

bool TCloudSessionFile::readById(TTaskResult &result, const QByteArray &idDigest, Row &row,
                                 bool &found)
{
    return readOne(result, selectByIdSql, idDigest, row, found);
}

bool TCloudSessionFile::readByMediaKey(TTaskResult &result, const QByteArray &mediaKeyDigest,
                                       Row &row, bool &found)
{
    return readOne(result, selectByMediaKeySql, mediaKeyDigest, row, found);
}

bool TCloudSessionFile::readOne(TTaskResult &result, const QString &sql,
                                const QByteArray &digest, Row &row, bool &found)
{
    found = false;
    return run(result, [&](TFbStatement &statement) {
        statement.prepare(sql);
        statement.setString(1, QString::fromLatin1(digest));
        statement.execute();
        // Both digest columns are unique, so at most one row matches and a single fetch is enough.
        if (statement.fetch()) {
            row = fetchedRow(statement);
            found = true;
        }
    });
}

// The table's unique digests make a second row with the same identifier or media key an error; it
// does not replace the first.
bool TCloudSessionFile::insert(TTaskResult &result, const Row &row)
{
    return run(result, [&row](TFbStatement &statement) {
        statement.prepare(insertSql);
        statement.setString(1, QString::fromLatin1(row.idDigest));
        statement.setString(2, QString::fromLatin1(row.mediaKeyDigest));
        statement.setInt(3, row.userNum);
        statement.setString(4, row.school);
        statement.setInt(5, row.programId);
        statement.setString(6, row.launchedLink);
        statement.setInt(7, row.lastUsed.toSecsSinceEpoch());
        statement.execute();
    });
}

// An UPDATE that finds no row adds none, so a session whose row is gone is not brought back by a
// late use.
bool TCloudSessionFile::setLastUsed(TTaskResult &result, const QByteArray &idDigest,
                                    const QDateTime &lastUsed)
{
    return run(result, [&idDigest, &lastUsed](TFbStatement &statement) {
        statement.prepare(updateSql);
        statement.setInt(1, lastUsed.toSecsSinceEpoch());
        statement.setString(2, QString::fromLatin1(idDigest));
        statement.execute();
    });
}

bool TCloudSessionFile::remove(TTaskResult &result, const QByteArray &idDigest)
{
    return run(result, [&idDigest](TFbStatement &statement) {
        statement.prepare(deleteSql);
        statement.setString(1, QString::fromLatin1(idDigest));
        statement.execute();
    });
}

bool TCloudSessionFile::removeIdle(TTaskResult &result, const QDateTime &idleBefore)
{
    return run(result, [&idleBefore](TFbStatement &statement) {
        statement.prepare(deleteIdleSql);
        // The comparison is strict: with idleBefore at second 1000, a row last used at 999 goes
        // and one at 1000 stays.
        statement.setInt(1, idleBefore.toSecsSinceEpoch());
        statement.execute();
    });
}

bool TCloudSessionFile::removeSchool(TTaskResult &result, const QString &school)
{
    return run(result, [&school](TFbStatement &statement) {
        statement.prepare(deleteSchoolSql);
        statement.setString(1, school);
        statement.execute();
    });
}

bool TCloudSessionFile::countFailures(TTaskResult &result, const QString &school,
                                      const QByteArray &loginDigest, const QDateTime &since,
                                      int &count)
{
    return run(result, [&](TFbStatement &statement) {
        statement.prepare(countFailuresSql);
        statement.setString(1, school);
        statement.setString(2, QString::fromLatin1(loginDigest));
        // The lower bound is included: with since at second 1000, failures at 1000 and 1005 count
        // and one at 999 does not.
        statement.setInt(3, since.toSecsSinceEpoch());
        statement.execute();
        count = statement.fetch() ? statement.valueInt(1) : 0;
    });
}

// Makes two calls of run, so two transactions: when forgetting the old failures fails, the new one
// is not added, and when only the insert fails, the old ones stay forgotten.
bool TCloudSessionFile::addFailure(TTaskResult &result, const QString &school,
                                   const QByteArray &loginDigest, const QDateTime &at,
                                   const QDateTime &forgetBefore)
{
    return run(result,
               [&forgetBefore](TFbStatement &statement) {
                   statement.prepare(forgetFailuresSql);
                   statement.setInt(1, forgetBefore.toSecsSinceEpoch());
                   statement.execute();
               })
           && run(result, [&](TFbStatement &statement) {
                  statement.prepare(insertFailureSql);
                  statement.setString(1, school);
                  statement.setString(2, QString::fromLatin1(loginDigest));
                  statement.setInt(3, at.toSecsSinceEpoch());
                  statement.execute();
              });
}

// The mutex is held for the whole call, a second try included. It is not recursive, so work must
// not call a method that itself goes through run.
bool TCloudSessionFile::run(TTaskResult &result,
                            const std::function<void(TFbStatement &)> &work)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_database)
        return result.setDatabaseError(notOpenMessage, QString());
    try {
        runOnce(work);
        return true;
    } catch (const TFbError &error) {
        // A server that restarted: attached anew, the work runs once more.
        if (m_server.isEmpty() || !error.isConnectionLost())
            return fail(result, error);
    }
    // Reached only for a server whose connection was lost. The exception has already destroyed the
    // transaction and statement that referred to this database, so it can be released.
    m_database.reset();
    if (!open(result))
        return false;
    // The second try is the last: a connection lost again is reported like any other error. Work
    // may thus run twice, and what it does to captured variables has to allow for that.
    try {
        runOnce(work);
        return true;
    } catch (const TFbError &error) {
        return fail(result, error);
    }
}

// Needs m_database to be set, which run checks before the first try and open ensures before the
// second.
void TCloudSessionFile::runOnce(const std::function<void(TFbStatement &)> &work)
{
    TFbTransaction transaction(*m_database);
    transaction.start();
    {
        // The inner block destroys the statement before its transaction is committed.
        TFbStatement statement(*m_database, transaction);
        work(statement);
    }
    // An exception from work leaves the method before this line, so a failed statement is never
    // committed.
    transaction.commit();
}
