/*
 * Runs a fixed list of CREATE TABLE statements and then the caller's rows through exec(), each in
 * a transaction of its own. The first failure stays in m_errorText, which holds back every later
 * statement and is what isValid() looks at.
 */
#include "support/release35database.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const char *const release35Tables[] = {
    "CREATE TABLE G_SYLLABUS (SYLLABUS_NUM INTEGER NOT NULL PRIMARY KEY, SYLLABUS_NAME "
    "VARCHAR(100))",
    "CREATE TABLE G_LEVEL (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, SYLLABUS_NUM INTEGER, "
    "TOPIC_NUM INTEGER, LEVEL_NAME VARCHAR(100))",
    "CREATE TABLE G_TEST (TEST_NUM INTEGER NOT NULL PRIMARY KEY, TEST_NAME VARCHAR(100))",
    "CREATE TABLE G_TESTRESULT (TEST_NUM INTEGER NOT NULL, USER_NUM INTEGER NOT NULL, "
    "ATTEMPT_NUM INTEGER NOT NULL, ENTRY_NUM INTEGER NOT NULL, RESULT_DATE TIMESTAMP, CORRECT "
    "INTEGER, ATTEMPTED INTEGER, PRIMARY KEY (TEST_NUM, USER_NUM, ATTEMPT_NUM, ENTRY_NUM))",
    "CREATE TABLE G_PROGRESS (USER_NUM INTEGER NOT NULL, TOPIC_NUM INTEGER NOT NULL, "
    "SYLLABUS_NUM INTEGER NOT NULL, LEVEL_DEF_NUM INTEGER, PRIMARY KEY (USER_NUM, "
    "SYLLABUS_NUM, TOPIC_NUM))",
    "CREATE TABLE G_STATS (LEVEL_DEF_NUM INTEGER NOT NULL, USER_NUM INTEGER NOT NULL, STATS_DATE "
    "DATE NOT NULL, PRAC_ATTEMPTED INTEGER, PRAC_CORRECT INTEGER, TIME_SPENT INTEGER, PRIMARY "
    "KEY (LEVEL_DEF_NUM, USER_NUM, STATS_DATE))",
};

} // namespace

Release35Database::Release35Database(const QStringList &rows)
{
    // An error the file already reports is taken over first, so the loops below then run nothing.
    m_errorText = m_file.errorText();
    for (const char *table : release35Tables) {
        if (!m_errorText.isEmpty())
            return;
        m_errorText = exec(QString::fromLatin1(table));
    }
    for (const QString &row : rows) {
        if (!m_errorText.isEmpty())
            return;
        m_errorText = exec(row);
    }
}

QString Release35Database::exec(const QString &sql) const
{
    QSqlDatabase database = m_file.database();
    // Firebird lets other statements use a new table only after its creation is committed, so the
    // tables cannot share one transaction with the rows.
    database.transaction();
    QSqlQuery query(database);
    if (!query.exec(sql)) {
        // With the statement appended the text is never empty, so a failure cannot pass for
        // success even if the driver gives no message.
        const QString error = query.lastError().text() + QStringLiteral(": ") + sql;
        database.rollback();
        return error;
    }
    database.commit();
    return QString();
}
