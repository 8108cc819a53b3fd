/*
 * Compares the rights the service grants with those a relation's class promises. The walk reads
 * the relations and their classes as the administrator, then sends one statement for each role,
 * relation and operation and takes an error answer as a refusal. A predicate works out the
 * expected right from the same relation record that the statement is built from, and each mismatch
 * becomes one line of the result.
 */
#include "support/tablerightswalk.h"

#include "support/firebirdserver.h"
#include "support/roleschool.h"

#include <QDomDocument>
#include <QList>

namespace {

using Session = RoleSchool::Session;

// One relation of the school's database with what its class says.
struct Relation
{
    QString name;
    bool isView = false;
    QString firstColumn;
    QString tableClass;
    QString studentWrites;
    bool adminDeletes = false;
    // The table whose own-row view this is; empty for any other relation.
    QString viewOf;
};

// The values index the two arrays below, so the enum and the arrays must keep the same order.
enum Operation { Select, Insert, Update, Delete };
const char *const operationNames[] = {"select", "insert", "update", "delete"};
const char operationLetters[] = {'S', 'I', 'U', 'D'};
const QStringList roles{QStringLiteral("student"), QStringLiteral("teacher"),
                        QStringLiteral("admin")};

// What the class of the relation lets the role do, as 28_table_classes.sql
// describes the classes.
bool allowed(const Relation &relation, const QString &role, Operation operation)
{
    const bool student = role == QLatin1String("student");
    const bool admin = role == QLatin1String("admin");
    const bool personal = relation.viewOf == QLatin1String("G_USER_PERSONAL")
                          || relation.name == QLatin1String("G_USER_PERSONAL");
    // The class row lists the student's writes as letters: "IU" lets a student insert and update
    // but not delete.
    const bool studentWrites =
        relation.studentWrites.contains(QLatin1Char(operationLetters[operation]));
    const QString &cls = relation.tableClass;
    // Own-row views are judged before the other views, because they can be written through: a
    // student may do there what the letters say.
    if (!relation.viewOf.isEmpty()) {
        if (operation == Select)
            return true;
        if (student)
            return studentWrites;
        // Staff may do everything through the own-row view of a PEOPLE table, but
        // G_USER_PERSONAL's view takes only reads and updates.
        if (cls == QLatin1String("PEOPLE"))
            return !personal || operation == Update;
        // In the other classes staff delete through the view only where students may delete too.
        return operation != Delete || relation.studentWrites.contains(QLatin1Char('D'));
    }
    // Any other view is read-only at most. A view without a class counts as readable, since only
    // PRIVATE, and PEOPLE for students, are shut.
    if (relation.isView)
        return operation == Select && (cls != QLatin1String("PEOPLE") || !student)
               && cls != QLatin1String("PRIVATE");
    if (cls == QLatin1String("CATALOGUE"))
        return operation == Select;
    if (cls == QLatin1String("SETTINGS"))
        return operation == Select || admin;
    // Students only read content; a teacher may also insert and update, and may delete unless
    // ADMIN_DELETES keeps that for the administrator.
    if (cls == QLatin1String("CONTENT"))
        return operation == Select
               || (!student && (operation != Delete || admin || !relation.adminDeletes));
    if (cls == QLatin1String("PEOPLE"))
        return !student && (!personal || operation == Select || operation == Update);
    if (cls == QLatin1String("RESULTS"))
        return operation == Select && !student;
    // A table of any other class, or of none, is expected to refuse everything, reads included.
    return false;
}

// A statement of the operation that changes no row: the engine checks the
// rights as it prepares it.
QString attempt(const Relation &relation, Operation operation)
{
    switch (operation) {
    case Select:
        return QStringLiteral("SELECT COUNT(*) FROM %1").arg(relation.name);
    case Insert:
        // RDB$DATABASE holds a single row and the false condition drops it, so there is nothing to
        // insert. Naming the first column is enough to make a valid statement for any relation.
        return QStringLiteral("INSERT INTO %1 (%2) SELECT NULL FROM RDB$DATABASE WHERE 1 = 0")
            .arg(relation.name, relation.firstColumn);
    case Update:
        return QStringLiteral("UPDATE %1 SET %2 = NULL WHERE 1 = 0")
            .arg(relation.name, relation.firstColumn);
    case Delete:
        return QStringLiteral("DELETE FROM %1 WHERE 1 = 0").arg(relation.name);
    }
    return QString();
}


// The left join keeps relations without a class row, so that they can be reported. A class row
// with an owner also matches the view named after its table with the first two characters
// replaced: G_USER_PERSONAL gives V_USER_PERSONAL. The walk reads the columns by position, so
// their order must not change on its own.
const QString relationsQuery = QStringLiteral(
    "SELECT TRIM(r.RDB$RELATION_NAME), IIF(r.RDB$VIEW_BLR IS NULL, 0, 1), "
    "(SELECT TRIM(f.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS f WHERE "
    "f.RDB$RELATION_NAME = r.RDB$RELATION_NAME AND f.RDB$FIELD_POSITION = 0), "
    "TRIM(c.TABLE_NAME), c.TABLE_CLASS, TRIM(c.STUDENT_WRITES), "
    "c.ADMIN_DELETES FROM RDB$RELATIONS r LEFT JOIN G_TABLE_CLASS c ON "
    "c.TABLE_NAME = r.RDB$RELATION_NAME OR (c.OWNER IS NOT NULL AND "
    "r.RDB$RELATION_NAME = 'V_' || SUBSTRING(c.TABLE_NAME FROM 3)) WHERE "
    "COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");

} // namespace

TableRightsWalk::TableRightsWalk(const RoleSchool &school)
    : m_school(school)
{
}

QDomElement TableRightsWalk::answerOf(const QByteArray &body)
{
    QDomDocument parsed;
    parsed.setContent(body);
    return parsed.documentElement();
}

bool TableRightsWalk::isRefusal(const QDomElement &answer)
{
    return answer.tagName() == QLatin1String("error");
}

QStringList TableRightsWalk::answerRows(const QDomElement &answer)
{
    QStringList rows;
    for (QDomElement record = answer.firstChildElement(QStringLiteral("record"));
         !record.isNull(); record = record.nextSiblingElement(QStringLiteral("record"))) {
        QStringList values;
        for (QDomElement value = record.firstChildElement(); !value.isNull();
             value = value.nextSiblingElement())
            values.append(value.hasAttribute(QStringLiteral("v"))
                              ? value.attribute(QStringLiteral("v"))
                              : value.text());
        // Empty values keep their place between the bars, so a row split again still has each
        // column at its index.
        rows.append(values.join(QLatin1Char('|')));
    }
    return rows;
}

QStringList TableRightsWalk::differences()
{
    // Clearing the last walk's results first leaves a count of 0 when the relations can't be read.
    m_relationCount = 0;
    m_errorText.clear();
    const QDomElement classes = m_school.sql(m_school.admin, relationsQuery);
    if (isRefusal(classes)) {
        m_errorText = classes.text();
        // The error is also returned as a difference, so a caller that only checks for an empty
        // list still notices the failure.
        return {m_errorText};
    }
    QList<Relation> relations;
    QStringList differences;
    for (const QString &row : answerRows(classes)) {
        const QStringList values = row.split(QLatin1Char('|'));
        Relation relation;
        relation.name = values.value(0);
        relation.isView = values.value(1) == QLatin1String("1");
        relation.firstColumn = values.value(2);
        // The query doesn't trim this column, so padding is taken off here before the class names
        // are compared.
        relation.tableClass = values.value(4).trimmed();
        relation.studentWrites = values.value(5);
        relation.adminDeletes = values.value(6) == QLatin1String("1");
        // A class row with another table's name was joined by the view rule. Without a class row
        // the value is empty, and so is viewOf.
        if (values.value(3) != relation.name)
            relation.viewOf = values.value(3);
        // On a server the service keeps its sessions and the failed
        // password checks beside the school, in tables of its own that no
        // session's role has any right on.
        const bool serviceSessions =
            FirebirdServer::isWantedForSchools()
            && (relation.name == QLatin1String("CLOUD_SESSION")
                || relation.name == QLatin1String("CLOUD_LOGIN_FAILURE"));
        // A relation without a class is reported but still walked. For the two session tables that
        // walk checks that each role is refused.
        if (relation.tableClass.isEmpty() && !serviceSessions)
            differences.append(QStringLiteral("%1: no class").arg(relation.name));
        relations.append(relation);
    }
    m_relationCount = relations.size();

    for (const QString &role : roles) {
        const Session &session = m_school.sessionOf(role);
        for (const Relation &relation : qAsConst(relations)) {
            for (const Operation operation : {Select, Insert, Update, Delete}) {
                const QDomElement answer = m_school.sql(session, attempt(relation, operation));
                const bool granted = !isRefusal(answer);
                // Both directions count: a right granted beyond the class and a right that is
                // missing.
                if (granted != allowed(relation, role, operation))
                    differences.append(QStringLiteral("%1 %2 %3: %4")
                                           .arg(role, QLatin1String(operationNames[operation]),
                                                relation.name,
                                                granted ? QStringLiteral("answered")
                                                        : answer.text()));
            }
        }
    }
    return differences;
}
