#ifndef STUDENT_PAGES_HOMEACTIVITY_H
#define STUDENT_PAGES_HOMEACTIVITY_H

#include <QDateTime>
#include <QString>

// One recent activity of the student as the Home page lists it: a practice
// of a topic, or work on a test or course attempt.
struct THomeActivity
{
    enum Kind { Practice = 1, Test = 2, Course = 3 };

    QDateTime date;
    int kind = 0;
    // Time spent, rounded up to whole minutes.
    int minutes = 0;
    int topicNumber = 0;
    QString topicName;
    // A course or test number.
    int courseNumber = 0;
    QString courseName;
    int attemptNumber = 0;
    // The lowest and highest entry number worked on.
    int firstEntry = 0;
    int lastEntry = 0;
    bool completed = false;
};

#endif // STUDENT_PAGES_HOMEACTIVITY_H
