/*
 * Supplies the key text, table name and bound values of a class level record, whose key is the
 * class, topic and syllabus numbers together.
 */
#include "data/session/classlevel.h"

#include "data/db/sqlquery.h"

QString TClassLevel::keyText() const
{
    return QStringLiteral("%1,%2,%3").arg(CLASS_NUM).arg(TOPIC_NUM).arg(SYLLABUS_NUM);
}

QString TClassLevel::tableName() const
{
    return QStringLiteral("G_CLASSLEVELS");
}

void TClassLevel::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("CLASS_NUM"), CLASS_NUM);
    query.bindInt(QStringLiteral("TOPIC_NUM"), TOPIC_NUM);
    query.bindInt(QStringLiteral("SYLLABUS_NUM"), SYLLABUS_NUM);
    // The level is not part of the key.
    if (keyOnly)
        return;
    query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), LEVEL_DEF_NUM, true, 0);
}
