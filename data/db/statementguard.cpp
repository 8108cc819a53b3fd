#include "data/db/statementguard.h"

#include "data/db/fbstatement.h"

#include <QStringList>

#include <utility>

namespace {

// True when the catalogue query, with the names bound, delivers a row.
bool catalogueHas(TFbStatement &catalogue, const char *query, const QString &name,
                  const QString &secondName = QString())
{
    catalogue.prepare(QLatin1String(query));
    catalogue.setString(1, name);
    if (!secondName.isNull())
        catalogue.setString(2, secondName);
    catalogue.execute();
    return catalogue.fetch();
}

bool columnExists(TFbStatement &catalogue, const QString &table, const QString &column)
{
    return catalogueHas(catalogue,
                        "select 1 from RDB$RELATION_FIELDS rf where rf.RDB$RELATION_NAME = ? "
                        "and rf.RDB$FIELD_NAME = ?",
                        table, column);
}

bool isLeadingPartOf(const QString &word, const char *full)
{
    return QLatin1String(full).startsWith(word);
}

// ALTER TABLE t ADD|DROP [CONSTRAINT] name, and the renaming of a column.
bool guardAlterTable(TFbStatement &catalogue, const QStringList &words)
{
    if (words.size() < 5)
        return true;
    const QString table = words.at(2).toUpper();
    const QString action = words.at(3).toUpper();
    const QString name = words.at(4).toUpper();

    if (action == QLatin1String("ADD") || action == QLatin1String("DROP")) {
        bool exists;
        if (words.size() >= 6 && name == QLatin1String("CONSTRAINT")) {
            exists = catalogueHas(catalogue,
                                  "select 1 from RDB$RELATION_CONSTRAINTS rc where "
                                  "rc.RDB$RELATION_NAME = ? and rc.RDB$CONSTRAINT_NAME = ?",
                                  table, words.at(5).toUpper());
        } else {
            exists = columnExists(catalogue, table, name);
        }
        return action == QLatin1String("ADD") ? !exists : exists;
    }
    if (action == QLatin1String("ALTER")) {
        if (name == QLatin1String("COLUMN") && words.size() >= 8
            && words.at(6) == QLatin1String("TO"))
            return columnExists(catalogue, table, words.at(5).toUpper());
        if (words.size() >= 7 && words.at(5) == QLatin1String("TO"))
            return columnExists(catalogue, table, name)
                   && !columnExists(catalogue, table, words.at(6).toUpper());
    }
    return true;
}

// The index name of CREATE [UNIQUE] [ASC|DESC] INDEX name, DROP INDEX name
// and the like; empty when the statement names no index.
QString indexName(const QStringList &words)
{
    if (!words.contains(QLatin1String("INDEX")))
        return QString();
    int k = words.at(1) == QLatin1String("UNIQUE") ? 2 : 1;
    if (k < words.size()
        && (isLeadingPartOf(words.at(k), "ASCENDING") || isLeadingPartOf(words.at(k), "DESCENDING")))
        ++k;
    if (k + 1 < words.size() && words.at(k) == QLatin1String("INDEX"))
        return words.at(k + 1);
    return QString();
}

// CREATE, DROP or ALTER of a table, view, procedure, trigger, domain,
// generator or index: whether the object exists, or no answer when the
// statement names no object the guard knows.
bool objectExists(TFbStatement &catalogue, const QStringList &words, bool &known)
{
    const QString kind = words.at(1).toUpper();
    QString name = words.at(2).toUpper();
    const int bracket = name.indexOf(QLatin1Char('('));
    if (bracket > 0)
        name = name.left(bracket).trimmed();

    known = true;
    if (kind == QLatin1String("TABLE") || kind == QLatin1String("VIEW"))
        return relationExists(catalogue, name);
    if (kind == QLatin1String("PROCEDURE"))
        return catalogueHas(catalogue,
                            "select 1 from RDB$PROCEDURES r where r.RDB$PROCEDURE_NAME = ?", name);
    if (kind == QLatin1String("TRIGGER"))
        return catalogueHas(catalogue,
                            "select 1 from RDB$TRIGGERS r where r.RDB$TRIGGER_NAME = ?", name);
    if (kind == QLatin1String("DOMAIN"))
        return catalogueHas(catalogue, "select 1 from RDB$FIELDS r where r.RDB$FIELD_NAME = ?",
                            name);
    if (kind == QLatin1String("GENERATOR"))
        return catalogueHas(catalogue,
                            "select 1 from RDB$GENERATORS r where r.RDB$GENERATOR_NAME = ?", name);

    // The engine keeps unquoted index names in capitals, as it keeps every
    // other name: looked up as written, a lower-case name would never be
    // found and its CREATE would fail on a second run.
    const QString index = indexName(words).toUpper();
    if (!index.isEmpty())
        return catalogueHas(catalogue, "select 1 from RDB$INDICES r where r.RDB$INDEX_NAME = ?",
                            index);
    known = false;
    return false;
}

} // namespace

bool relationExists(TFbStatement &catalogue, const QString &name)
{
    return catalogueHas(catalogue, "select 1 from RDB$RELATIONS r where r.RDB$RELATION_NAME = ?",
                        name);
}

bool guardUpgradeStatement(TFbStatement &catalogue, QString &statement, bool &insertOrUpdate)
{
    if (statement.startsWith(QLatin1String("INSERT INTO")) && insertOrUpdate) {
        statement.prepend(QLatin1String("UPDATE OR "));
        return true;
    }
    // A package may run again and bring a routine's new text.
    const std::pair<const char *, const char *> routines[] = {
        {"CREATE PROCEDURE", "CREATE OR ALTER PROCEDURE"},
        {"ALTER PROCEDURE", "CREATE OR ALTER PROCEDURE"},
        {"CREATE FUNCTION", "CREATE OR ALTER FUNCTION"},
        {"ALTER FUNCTION", "CREATE OR ALTER FUNCTION"}};
    for (const auto &routine : routines) {
        if (statement.startsWith(QLatin1String(routine.first))) {
            statement.replace(0, int(qstrlen(routine.first)), QLatin1String(routine.second));
            return true;
        }
    }

    const QStringList words = statement.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (statement.startsWith(QLatin1String("ALTER TABLE")))
        return guardAlterTable(catalogue, words);

    if (statement.startsWith(QLatin1String("CREATE")) || statement.startsWith(QLatin1String("DROP"))
        || statement.startsWith(QLatin1String("ALTER"))) {
        if (words.size() < 3)
            return true;
        bool known = false;
        const bool exists = objectExists(catalogue, words, known);
        if (!known)
            return true;
        return words.at(0) == QLatin1String("CREATE") ? !exists : exists;
    }

    if (statement.startsWith(QLatin1String("SET INSERT ONLY"))) {
        insertOrUpdate = false;
        return false;
    }
    if (statement.startsWith(QLatin1String("SET INSERT UPDATE"))) {
        insertOrUpdate = true;
        return false;
    }
    return true;
}
