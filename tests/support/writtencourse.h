#ifndef TESTS_SUPPORT_WRITTENCOURSE_H
#define TESTS_SUPPORT_WRITTENCOURSE_H

#include "data/courses/course.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

class TTaskResult;

// A course, test or lesson set written through the course records, as the
// courses page writes one: its row with its own drill options row (not for
// a lesson set), its class links, its timeslots and its entries. Set the
// record's fields and the entries, then write.
class WrittenCourse
{
public:
    struct Entry
    {
        // 0 level drill, 1 lesson, 2 test, 3 display text.
        int type = 3;
        int limitSecs = 0;
        int warningSecs = 60;
        int alertType = 0;
        // The test a test entry runs.
        int testNum = 0;
    };

    // A drill entry runs this seeded level of interval comparison.
    static constexpr int drillLevel = 20101;

    WrittenCourse(int number, int type, const QString &name);

    // One transaction; false with the reason in result.
    bool write(TTaskResult &result, const QSqlDatabase &database);

    TCourse course;
    QList<Entry> entries;
};

#endif // TESTS_SUPPORT_WRITTENCOURSE_H
