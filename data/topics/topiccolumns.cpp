/*
 * Looks up the position of each G_TOPICS column by name in a query's record, so that
 * TTopic::readRow can fetch values by number for row after row. It has to run once for each new
 * select, before the first row is read, because positions depend on the order of the selected
 * columns.
 */
#include "data/topics/topiccolumns.h"

#include <QSqlRecord>

void TTopicColumns::resolve(const QSqlRecord &record)
{
    // indexOf gives -1 for a name the record lacks. As every member is assigned, an object used
    // for a second query keeps no position from the first.
    TOPIC_NUM = record.indexOf(QStringLiteral("TOPIC_NUM"));
    TOPIC_NAME = record.indexOf(QStringLiteral("TOPIC_NAME"));
    TOPIC_NAME_FORMATTED = record.indexOf(QStringLiteral("TOPIC_NAME_FORMATTED"));
    DRUM_NEEDED = record.indexOf(QStringLiteral("DRUM_NEEDED"));
    METRONOME_NEEDED = record.indexOf(QStringLiteral("METRONOME_NEEDED"));
    DEFAULT_TEMPO_COMP = record.indexOf(QStringLiteral("DEFAULT_TEMPO_COMP"));
    DEFAULT_TEMPO_SIMP = record.indexOf(QStringLiteral("DEFAULT_TEMPO_SIMP"));
    DATABASE_NAME = record.indexOf(QStringLiteral("DATABASE_NAME"));
    REPLAYS = record.indexOf(QStringLiteral("REPLAYS"));
    REPLAYS_2 = record.indexOf(QStringLiteral("REPLAYS_2"));
    EXPAND_DRILL_FORM = record.indexOf(QStringLiteral("EXPAND_DRILL_FORM"));
    EXPAND_RESULT_FORM = record.indexOf(QStringLiteral("EXPAND_RESULT_FORM"));
    USES_COMPLEX_SCORING = record.indexOf(QStringLiteral("USES_COMPLEX_SCORING"));
    CUSTOM_TOPIC = record.indexOf(QStringLiteral("CUSTOM_TOPIC"));
    SINGING = record.indexOf(QStringLiteral("SINGING"));
    DEFAULT_MARKS = record.indexOf(QStringLiteral("DEFAULT_MARKS"));
    DEFAULT_RANGE_TYPE = record.indexOf(QStringLiteral("DEFAULT_RANGE_TYPE"));
    DEFAULT_RANGE_START = record.indexOf(QStringLiteral("DEFAULT_RANGE_START"));
    DEFAULT_RANGE_FINISH = record.indexOf(QStringLiteral("DEFAULT_RANGE_FINISH"));
}
