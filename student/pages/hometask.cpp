#include "student/pages/hometask.h"

#include <algorithm>

bool homeTaskLessThan(const THomeTask &a, const THomeTask &b)
{
    if (a.availableNow != b.availableNow)
        return a.availableNow;
    if (a.isToDo() != b.isToDo())
        return a.isToDo();
    if (a.allAttemptsCompleted != b.allAttemptsCompleted)
        return !a.allAttemptsCompleted;
    if (a.due != b.due)
        return a.due < b.due;
    if (a.start != b.start)
        return a.start < b.start;
    const int byName = QString::compare(a.name, b.name, Qt::CaseSensitive);
    if (byName != 0)
        return byName < 0;
    return a.number < b.number;
}

void sortHomeTasks(QVector<THomeTask> &tasks)
{
    // The keys end with the course number, which no two tasks of one list
    // share, so the order is total and stability does not matter.
    std::sort(tasks.begin(), tasks.end(), homeTaskLessThan);
}
