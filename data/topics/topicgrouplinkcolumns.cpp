/*
 * Looks up each position by column name; every call overwrites all four, so nothing from an
 * earlier query remains.
 */
#include "data/topics/topicgrouplinkcolumns.h"

#include <QSqlRecord>

void TTopicGroupLinkColumns::resolve(const QSqlRecord &record)
{
    APP_NUM = record.indexOf(QStringLiteral("APP_NUM"));
    GROUP_NUM = record.indexOf(QStringLiteral("GROUP_NUM"));
    TOPIC_NUM = record.indexOf(QStringLiteral("TOPIC_NUM"));
    TOPIC_INDEX = record.indexOf(QStringLiteral("TOPIC_INDEX"));
}
