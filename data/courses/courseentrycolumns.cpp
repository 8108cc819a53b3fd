/*
 * Looks up the column positions of a query's record by name once, so that reading each row can go
 * by index instead of searching names again. A single call sets all positions anew, so the object
 * can be used for another query without keeping old ones.
 */
#include "data/courses/courseentrycolumns.h"

#include <QSqlRecord>

void TCourseEntryColumns::locate(const QSqlRecord &record)
{
    // QSqlRecord::indexOf ignores case and returns the first match. A query that joins the drill
    // table should thus select the entry's own ENTRY_NUM first, since an outer join may leave the
    // other one NULL.
    const auto at = [&record](const char *name) { return record.indexOf(QLatin1String(name)); };
    ENTRY_NUM = at("ENTRY_NUM");
    ENTRY_TYPE = at("ENTRY_TYPE");
    ENTRY_TITLE = at("ENTRY_TITLE");
    ENTRY_TITLE_IS_AUTO = at("ENTRY_TITLE_IS_AUTO");
    ENTRY_INDENT = at("ENTRY_INDENT");
    TIME_LIMIT_SECS = at("TIME_LIMIT_SECS");
    WARNING_TIME_SECS = at("WARNING_TIME_SECS");
    TIMER_ALERT_TYPE = at("TIMER_ALERT_TYPE");
    DISPLAY_DESC = at("DISPLAY_DESC");
    LESSON_NUM = at("LESSON_NUM");
    LESSON_PLAYBACK_AUTO = at("LESSON_PLAYBACK_AUTO");
    TEST_NUM = at("TEST_NUM");
    TEST_PASS_REQUIRED = at("TEST_PASS_REQUIRED");
    TEST_PASS_PERCENTAGE = at("TEST_PASS_PERCENTAGE");
    TEST_USE_MAX_ATTEMPTS = at("TEST_USE_MAX_ATTEMPTS");
    TEST_MAX_ATTEMPTS = at("TEST_MAX_ATTEMPTS");
    PLAYS = at("PLAYS");
    PLAYS_2 = at("PLAYS_2");
    QUESTIONS = at("QUESTIONS");
    LEVEL_DEF_NUM = at("LEVEL_DEF_NUM");
    MARKS_PER_QUESTION = at("MARKS_PER_QUESTION");
    CONTENT_QUESTIONS_RANDOM = at("CONTENT_QUESTIONS_RANDOM");
    USE_ASSESSMENT_PERCENTAGES = at("USE_ASSESSMENT_PERCENTAGES");
    PERC_FORWARD = at("PERC_FORWARD");
    PERC_BACKWARD = at("PERC_BACKWARD");
    // The rows must follow the Result values and the names in them the Action values:
    // actions[1][2] is found as PERC_S_CONTINUE.
    const char *const actionNames[TCourseEntryDrill::resultCount][TCourseEntryDrill::actionCount] = {
        {"PERC_B_REPEAT", "PERC_B_LESSONS", "PERC_B_CONTINUE"},
        {"PERC_S_REPEAT", "PERC_S_LESSONS", "PERC_S_CONTINUE"},
        {"PERC_F_REPEAT", "PERC_F_LESSONS", "PERC_F_CONTINUE"}};
    for (int result = 0; result < TCourseEntryDrill::resultCount; ++result) {
        for (int action = 0; action < TCourseEntryDrill::actionCount; ++action)
            actions[result][action] = at(actionNames[result][action]);
    }
    SYLLABUS_NUM = at("SYLLABUS_NUM");
    TOPIC_NUM = at("TOPIC_NUM");
    USE_CONTENT_PERCENTAGE = at("USE_CONTENT_PERCENTAGE");
}
