#ifndef DATA_COURSES_COURSEENTRYRESULT_H
#define DATA_COURSES_COURSEENTRYRESULT_H

#include <QDateTime>

// The student's result at one entry of one attempt at a course or test.
// The marks and the time spent are a test's only.
struct TCourseEntryResult
{
    int entryNum = 0;
    int attempted = 0;
    int correct = 0;
    int complexCorrect = 0;
    int complexTotal = 0;
    bool completed = false;
    int correctMarks = 0;
    int complexMarks = 0;
    QDateTime started;
    QDateTime finished;
    int timeSpentSecs = 0;
};

#endif // DATA_COURSES_COURSEENTRYRESULT_H
