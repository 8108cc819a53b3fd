#ifndef DATA_DB_SQLQUERY_H
#define DATA_DB_SQLQUERY_H

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

class TTaskResult;

// Statements are never logged; the category exists for the logging rules.
Q_DECLARE_LOGGING_CATEGORY(lcDatabaseSql)

// The query every statement of the program runs through. It keeps the
// connection it was made on, turns failures into database errors (code 15,
// the statement text as detail), binds named parameters with uniform NULL
// rules, reads columns with uniform conversions and builds the generic
// INSERT, UPDATE and DELETE statements from the connection's schema.
//
// Readers by name expect the column to be there: a name the result lacks is
// a programming error and ends the program with a fatal message naming it.
class TSqlQuery : public QSqlQuery
{
    Q_DECLARE_TR_FUNCTIONS(TSqlQuery)

public:
    TSqlQuery();
    explicit TSqlQuery(const QSqlDatabase &database);
    explicit TSqlQuery(QSqlResult *result);

    // The connection the query was made on; invalid for the other forms.
    const QSqlDatabase &database() const { return m_database; }

    using QSqlQuery::exec;
    using QSqlQuery::prepare;
    bool prepare(TTaskResult &result, const QString &sql);
    bool exec(TTaskResult &result);
    bool exec(TTaskResult &result, const QString &sql);

    // A name without a leading colon gets one. NULL is a variant without type.
    using QSqlQuery::bindValue;
    void bindValue(const QString &name, const QVariant &value,
                   QSql::ParamType direction = QSql::In);
    void bindBool(const QString &name, bool value, bool nullIfEqual = false,
                  bool nullValue = false);
    void bindInt(const QString &name, int value, bool nullIfEqual = false, int nullValue = 0);
    void bindString(const QString &name, const QString &text, bool nullIfEmpty = false);
    void bindDate(const QString &name, const QDate &date, bool forceNull = false);
    void bindDateTime(const QString &name, const QDateTime &value, bool forceNull = false);

    bool valueBoolAt(int index) const;
    int valueIntAt(int index) const;
    QString valueStringAt(int index) const;
    QDate valueDateAt(int index) const;
    QDateTime valueDateTimeAt(int index) const;
    // The stored clock value marked as UTC, not shifted.
    QDateTime valueUtcDateTimeAt(int index) const;

    bool valueBool(const QString &name) const;
    int valueInt(const QString &name) const;
    QString valueString(const QString &name) const;
    QDate valueDate(const QString &name) const;
    QDateTime valueDateTime(const QString &name) const;
    QVariant valueVariant(const QString &name) const;

    // Deletes the rows of table whose column equals value; none is success.
    bool deleteWhere(TTaskResult &result, const QString &table, const QString &column,
                     const QVariant &value);
    // Makes the link table hold exactly one row (key, value) per element of
    // values for this key.
    bool replaceLinkRows(TTaskResult &result, const QString &table, const QString &keyColumn,
                         const QVariant &key, const QString &valueColumn,
                         const QList<int> &values);

    // Generic statements built from the schema of the query's connection;
    // the placeholders are a colon and the column name.
    bool prepareDelete(TTaskResult &result, const QString &table);
    bool prepareInsert(TTaskResult &result, const QString &table, bool upsert = false,
                       const QStringList &excluded = QStringList());
    bool prepareUpdate(TTaskResult &result, const QString &table,
                       const QStringList &excluded = QStringList());
    // A fresh key for a new row of the table, reserved by the look-up, or
    // -1 with the result filled.
    int getTableKey(TTaskResult &result, const QString &table);

private:
    QVariant columnValue(const char *reader, const QString &name) const;
    bool prepareGenerated(TTaskResult &result, const char *operation, const QString &table,
                          const QString &sql);
    int reserveSqliteKey(TTaskResult &result, const QString &table);

    QSqlDatabase m_database;
};

#endif // DATA_DB_SQLQUERY_H
