#ifndef DATA_TOPICS_TOPICCOLUMNS_H
#define DATA_TOPICS_TOPICCOLUMNS_H

class QSqlRecord;

// Where each G_TOPICS column stands in a query's rows, found once per query
// so that rows are read by position; -1 for a column the query lacks.
class TTopicColumns
{
public:
    void resolve(const QSqlRecord &record);

    int TOPIC_NUM = -1;
    int TOPIC_NAME = -1;
    int TOPIC_NAME_FORMATTED = -1;
    int DRUM_NEEDED = -1;
    int METRONOME_NEEDED = -1;
    int DEFAULT_TEMPO_COMP = -1;
    int DEFAULT_TEMPO_SIMP = -1;
    int DATABASE_NAME = -1;
    int REPLAYS = -1;
    int REPLAYS_2 = -1;
    int EXPAND_DRILL_FORM = -1;
    int EXPAND_RESULT_FORM = -1;
    int USES_COMPLEX_SCORING = -1;
    int CUSTOM_TOPIC = -1;
    int SINGING = -1;
    int DEFAULT_MARKS = -1;
    int DEFAULT_RANGE_TYPE = -1;
    int DEFAULT_RANGE_START = -1;
    int DEFAULT_RANGE_FINISH = -1;
};

#endif // DATA_TOPICS_TOPICCOLUMNS_H
