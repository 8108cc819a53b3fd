#ifndef STUDENT_PAGES_HOMETASK_H
#define STUDENT_PAGES_HOMETASK_H

#include <QDateTime>
#include <QString>
#include <QVector>

// One course or test of the student's task list with the availability
// window that places it among the priority or the upcoming tasks.
struct THomeTask
{
    // No attempt remains under the course's attempt limit.
    bool allAttemptsCompleted = false;
    // Now lies within [start, due].
    bool availableNow = false;
    bool noAttemptYet = false;
    bool lastAttemptOpen = false;
    QDateTime start;
    QDateTime due;
    int number = 0;
    QString name;

    // An attempt waits to be started or finished.
    bool isToDo() const { return noAttemptYet || lastAttemptOpen; }
};

// True when a is listed before b: open now, then to do, then attempts
// remaining, then due first, starting first, by name (upper-case initials
// before lower-case ones) and by number.
bool homeTaskLessThan(const THomeTask &a, const THomeTask &b);
// Puts the tasks in that order, in place.
void sortHomeTasks(QVector<THomeTask> &tasks);

#endif // STUDENT_PAGES_HOMETASK_H
