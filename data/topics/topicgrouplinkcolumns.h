#ifndef DATA_TOPICS_TOPICGROUPLINKCOLUMNS_H
#define DATA_TOPICS_TOPICGROUPLINKCOLUMNS_H

class QSqlRecord;

// Where the columns of a group member stand in a query's rows, found once
// per query; -1 for a column the query lacks.
class TTopicGroupLinkColumns
{
public:
    void resolve(const QSqlRecord &record);

    int APP_NUM = -1;
    int GROUP_NUM = -1;
    int TOPIC_NUM = -1;
    int TOPIC_INDEX = -1;
};

#endif // DATA_TOPICS_TOPICGROUPLINKCOLUMNS_H
