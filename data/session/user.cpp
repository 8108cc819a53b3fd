#include "data/session/user.h"

#include "data/db/sqlquery.h"

#include <algorithm>

void TUser::setClasses(const QList<int> &classes, int mainClass)
{
    QList<int> sorted = classes;
    std::sort(sorted.begin(), sorted.end());
    if (sorted != this->classes) {
        this->classes = sorted;
        classesChanged = true;
    }
    if (mainClass != CLASS_NUM) {
        CLASS_NUM = mainClass;
        modified = true;
    }
}

QString TUser::keyText() const
{
    return QString::number(USER_NUM);
}

QString TUser::tableName() const
{
    return QStringLiteral("G_USER");
}

// A save leaves alone the columns the record does not hold: the login name,
// the names and the rights, and the password hash that only the password
// functions write. Written as NULL they would lock the user out.
QStringList TUser::excludedColumns() const
{
    return {QStringLiteral("LOGIN_NAME"),  QStringLiteral("USER_ACCESS"),
            QStringLiteral("FIRST_NAME"),  QStringLiteral("LAST_NAME"),
            QStringLiteral("PASS_WORD"),   QStringLiteral("MUST_CHANGE_PASSWORD")};
}

void TUser::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("USER_NUM"), USER_NUM);
    if (keyOnly)
        return;
    query.bindInt(QStringLiteral("CLASS_NUM"), CLASS_NUM);
}
