/*
 * Compares and stores a user's class list and main class, raising a separate change flag for each,
 * and binds the row's columns for SQL.
 */
#include "data/user.h"

#include "data/sqlquery.h"

#include <algorithm>

void TUser::setClasses(const QList<int> &classes, int mainClass)
{
    // Sorted copies make the comparison ignore order: {3, 1} against a stored {1, 3} is no change.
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

void TUser::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("USER_NUM"), USER_NUM);
    if (keyOnly)
        return;
    query.bindInt(QStringLiteral("CLASS_NUM"), CLASS_NUM);
}
