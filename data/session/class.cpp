#include "data/session/class.h"

#include "data/db/sqlquery.h"

#include <algorithm>

void TClass::setSyllabi(const QList<int> &numbers, int defaultSyllabus)
{
    QList<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    if (sorted == syllabi && defaultSyllabus == SYLLABUS_NUM)
        return;
    syllabi = sorted;
    SYLLABUS_NUM = defaultSyllabus;
    modified = true;
}

QString TClass::keyText() const
{
    return QString::number(CLASS_NUM);
}

QString TClass::tableName() const
{
    return QStringLiteral("G_CLASS");
}

void TClass::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("CLASS_NUM"), CLASS_NUM);
    if (keyOnly)
        return;
    query.bindInt(QStringLiteral("SYLLABUS_NUM"), SYLLABUS_NUM, true, 0);
}
