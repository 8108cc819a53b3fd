/*
 * Builds the date range table in a new Firebird database and gives tests direct SQL access to its
 * rows, past the program's own list. The constructor creates the schema and keeps the first error
 * as text, so a test checks that text before it uses the rest. The list shared by the process is
 * cleared at both ends, which keeps ranges of one test out of the next.
 */
#include "support/daterangetable.h"

#include "data/session/daterangelist.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

DateRangeTable::DateRangeTable()
{
    dateRangeList.clear();
    if (!m_firebird.isValid()) {
        m_errorText = m_firebird.errorText();
        return;
    }
    // The statements run in order: the view reads the sequence, so it comes last. The restart at
    // 999999 makes the first key 1000000, and selecting from the view uses up a key.
    const QStringList schema = {
        QStringLiteral("CREATE TABLE G_DATE_RANGE (DATE_RANGE_NUM INTEGER NOT NULL PRIMARY KEY, "
                       "DATE_RANGE_NAME VARCHAR(40) NOT NULL, DATE_FROM DATE, DATE_TO DATE)"),
        QStringLiteral("CREATE SEQUENCE GEN_G_DATE_RANGE"),
        QStringLiteral("ALTER SEQUENCE GEN_G_DATE_RANGE RESTART WITH 999999"),
        QStringLiteral("CREATE VIEW ID_G_DATE_RANGE (ID) AS "
                       "SELECT NEXT VALUE FOR GEN_G_DATE_RANGE FROM RDB$DATABASE"),
    };
    QSqlQuery ddl(m_firebird.database());
    for (const QString &statement : schema) {
        if (!ddl.exec(statement)) {
            m_errorText = ddl.lastError().text();
            return;
        }
    }
}

DateRangeTable::~DateRangeTable()
{
    dateRangeList.clear();
}

QString DateRangeTable::insert(int number, const QString &name, const QDate &from,
                               const QDate &to)
{
    QSqlQuery query(m_firebird.database());
    query.prepare(QStringLiteral("INSERT INTO G_DATE_RANGE (DATE_RANGE_NUM, DATE_RANGE_NAME, "
                                 "DATE_FROM, DATE_TO) VALUES (?, ?, ?, ?)"));
    query.addBindValue(number);
    query.addBindValue(name);
    query.addBindValue(from);
    query.addBindValue(to);
    return query.exec() ? QString() : query.lastError().text();
}

int DateRangeTable::rowCount() const
{
    QSqlQuery query(m_firebird.database());
    // A failed count gives -1, which tells it apart from an empty table's 0.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM G_DATE_RANGE")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QString DateRangeTable::storedName(int number) const
{
    QSqlQuery query(m_firebird.database());
    query.prepare(QStringLiteral("SELECT DATE_RANGE_NAME FROM G_DATE_RANGE "
                                 "WHERE DATE_RANGE_NUM = ?"));
    query.addBindValue(number);
    // A failed query gives the same null text as a missing row.
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}
