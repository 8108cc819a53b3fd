#ifndef DATA_COURSES_COURSEATTEMPT_H
#define DATA_COURSES_COURSEATTEMPT_H

#include "data/courses/courseentryresult.h"

#include <QList>

// One attempt of the student at a course or test with its entries' results
// in entry order. The completion value of a course is 0 or 1; a test's is
// the result its report gives the attempt.
struct TCourseAttempt
{
    int attemptNum = 0;
    int completion = 0;
    QList<TCourseEntryResult> entryResults;
};

#endif // DATA_COURSES_COURSEATTEMPT_H
