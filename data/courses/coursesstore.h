#ifndef DATA_COURSES_COURSESSTORE_H
#define DATA_COURSES_COURSESSTORE_H

#include <QSqlDatabase>
#include <QVector>

class TCourse;
class TCourseList;
class TLtiTaskList;
class TTaskResult;

// The database work of the courses page on whole courses: saving every
// changed course and learning-platform task together, and fitting a test
// to the browser version. Each write runs in a transaction of its own and
// is rolled back whole when a step fails.
class TCoursesStore
{
public:
    // How a write ended; a failure names its step, so that the caller can
    // say which one went wrong.
    enum Outcome {
        // Only a save: nothing had changed, nothing was written.
        Unchanged,
        Written,
        CoursesFailed,
        TasksFailed,
        EntriesFailed,
        TimeLimitsFailed,
        CourseFailed,
        CommitFailed
    };

    explicit TCoursesStore(const QSqlDatabase &database);

    Outcome saveChanged(TTaskResult &result, TCourseList &courses, TLtiTaskList &tasks) const;
    // Deletes the entries the browser cannot run, with timeLimits every
    // entry's time limit too, and marks the test for the browser without a
    // time limit of its own. A failed conversion leaves the record as it was.
    Outcome convertToBrowser(TTaskResult &result, TCourse &test, const QVector<int> &entryNums,
                             bool timeLimits) const;

private:
    Outcome convertInTransaction(TTaskResult &result, TCourse &test,
                                 const QVector<int> &entryNums, bool timeLimits) const;

    QSqlDatabase m_database;
};

#endif // DATA_COURSES_COURSESSTORE_H
