#ifndef TESTS_SUPPORT_TABLERIGHTSWALK_H
#define TESTS_SUPPORT_TABLERIGHTSWALK_H

#include <QDomElement>
#include <QString>
#include <QStringList>

class RoleSchool;

// The rights walk: every table and view of a school's database, read and
// written through the service by the school's student, teacher and
// administrator, against what the relation's class in G_TABLE_CLASS lets
// the role do (28_table_classes.sql). Each statement changes no row.
class TableRightsWalk
{
public:
    explicit TableRightsWalk(const RoleSchool &school);

    // "role operation relation: answer" for each right that is not as the
    // class says; empty when all hold. With the error text, when the
    // relations cannot be read.
    QStringList differences();
    // The relations of the last walk.
    int relationCount() const { return m_relationCount; }
    const QString &errorText() const { return m_errorText; }

    // The service's answer to a request; its records, each row's values
    // joined by "|"; whether it is a refusal.
    static QDomElement answerOf(const QByteArray &body);
    static QStringList answerRows(const QDomElement &answer);
    static bool isRefusal(const QDomElement &answer);

private:
    const RoleSchool &m_school;
    int m_relationCount = 0;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_TABLERIGHTSWALK_H
