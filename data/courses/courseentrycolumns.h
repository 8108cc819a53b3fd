#ifndef DATA_COURSES_COURSEENTRYCOLUMNS_H
#define DATA_COURSES_COURSEENTRYCOLUMNS_H

#include "data/courses/courseentrydrill.h"

class QSqlRecord;

// Where the columns of an entry with its drill part and its level's
// syllabus, topic and content percentage stand in a query's rows, found
// once per query; -1 for a column the query lacks. Where joined tables
// share a name, the first occurrence counts.
class TCourseEntryColumns
{
public:
    void locate(const QSqlRecord &record);

    int ENTRY_NUM = -1;
    int ENTRY_TYPE = -1;
    int ENTRY_TITLE = -1;
    int ENTRY_TITLE_IS_AUTO = -1;
    int ENTRY_INDENT = -1;
    int TIME_LIMIT_SECS = -1;
    int WARNING_TIME_SECS = -1;
    int TIMER_ALERT_TYPE = -1;
    int DISPLAY_DESC = -1;
    int LESSON_NUM = -1;
    int LESSON_PLAYBACK_AUTO = -1;
    int TEST_NUM = -1;
    int TEST_PASS_REQUIRED = -1;
    int TEST_PASS_PERCENTAGE = -1;
    int TEST_USE_MAX_ATTEMPTS = -1;
    int TEST_MAX_ATTEMPTS = -1;
    int PLAYS = -1;
    int PLAYS_2 = -1;
    int QUESTIONS = -1;
    int LEVEL_DEF_NUM = -1;
    int MARKS_PER_QUESTION = -1;
    int CONTENT_QUESTIONS_RANDOM = -1;
    int USE_ASSESSMENT_PERCENTAGES = -1;
    int PERC_FORWARD = -1;
    int PERC_BACKWARD = -1;
    // By result and action, as the drill part holds its actions.
    int actions[TCourseEntryDrill::resultCount][TCourseEntryDrill::actionCount] = {
        {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}};
    int SYLLABUS_NUM = -1;
    int TOPIC_NUM = -1;
    int USE_CONTENT_PERCENTAGE = -1;
};

#endif // DATA_COURSES_COURSEENTRYCOLUMNS_H
