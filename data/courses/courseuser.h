#ifndef DATA_COURSES_COURSEUSER_H
#define DATA_COURSES_COURSEUSER_H

#include <QCoreApplication>
#include <QDateTime>

class TSqlQuery;
class TTaskResult;

// A user's place in a course or a test, a row of G_COURSE_USER: what it
// belongs to (a course; a test taken on its own; or a test placed in an
// entry of a course, filed under that course and entry) and the attempt,
// entry and entry attempt the user reached last, with the time spent in
// each attempt (G_COURSE_ATTEMPT_TIME). A number it does not belong to is
// 0, written as NULL. The messages of its reads and writes are the course
// runner's.
class TCourseUser
{
    Q_DECLARE_TR_FUNCTIONS(TCourseUser)

public:
    // The attempt number that times the row's last attempt.
    static constexpr int lastAttempt = -1;

    // Reads the user's row of what it belongs to (USER_NUM, COURSE_NUM,
    // COURSE_ENTRY_NUM and TEST_NUM set; a test in a course has both
    // numbers) with the time spent in the timed attempt; found is false
    // without a row.
    bool read(TTaskResult &result, TSqlQuery &query, int timedAttemptNum, bool &found);
    // Updates the last place of the row; a row without a number is
    // inserted under a new one.
    bool write(TTaskResult &result, TSqlQuery &query);
    // Records the start, the latest moment and the time spent of an
    // attempt; an attempt recorded before is updated.
    bool writeAttemptTime(TTaskResult &result, TSqlQuery &query, int attemptNum,
                          const QDateTime &started, const QDateTime &latest,
                          int timeSpentMsecs) const;

    int COURSE_USER_NUM = 0;
    int USER_NUM = 0;
    int COURSE_NUM = 0;
    int COURSE_ENTRY_NUM = 0;
    int TEST_NUM = 0;
    int LAST_ATTEMPT_NUM = 0;
    int LAST_ENTRY_NUM = 0;
    int LAST_ENTRY_ATTEMPT_NUM = 0;
    // Read with the row: the milliseconds spent in the timed attempt.
    int attemptTimeMs = 0;
};

#endif // DATA_COURSES_COURSEUSER_H
