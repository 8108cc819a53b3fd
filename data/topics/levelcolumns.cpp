/*
 * Looks up by name where each G_LEVEL column stands in a query's result, so that TLevel::readRow
 * can fetch by position in every row. The positions fit only results with the same column order as
 * the given record.
 */
#include "data/topics/levelcolumns.h"

#include <QSqlRecord>

TLevelColumns::TLevelColumns(const QSqlRecord &record)
    : levelDefNum(record.indexOf(QStringLiteral("LEVEL_DEF_NUM"))),
      syllabusNum(record.indexOf(QStringLiteral("SYLLABUS_NUM"))),
      userNum(record.indexOf(QStringLiteral("USER_NUM"))),
      topicNum(record.indexOf(QStringLiteral("TOPIC_NUM"))),
      levelSeqNum(record.indexOf(QStringLiteral("LEVEL_SEQ_NUM"))),
      levelName(record.indexOf(QStringLiteral("LEVEL_NAME"))),
      levelDesc(record.indexOf(QStringLiteral("LEVEL_DESC"))),
      testOnly(record.indexOf(QStringLiteral("TEST_ONLY"))),
      useContentPercentage(record.indexOf(QStringLiteral("USE_CONTENT_PERCENTAGE"))),
      isDeprecated(record.indexOf(QStringLiteral("IS_DEPRECATED")))
{
}
