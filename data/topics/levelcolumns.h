#ifndef DATA_TOPICS_LEVELCOLUMNS_H
#define DATA_TOPICS_LEVELCOLUMNS_H

class QSqlRecord;

// The positions of the G_LEVEL columns in a query's result, looked up once
// per query so that every row is read by position; -1 for a column the
// result lacks.
struct TLevelColumns
{
    explicit TLevelColumns(const QSqlRecord &record);

    int levelDefNum = -1;
    int syllabusNum = -1;
    int userNum = -1;
    int topicNum = -1;
    int levelSeqNum = -1;
    int levelName = -1;
    int levelDesc = -1;
    int testOnly = -1;
    int useContentPercentage = -1;
    int isDeprecated = -1;
};

#endif // DATA_TOPICS_LEVELCOLUMNS_H
