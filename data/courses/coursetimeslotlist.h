#ifndef DATA_COURSES_COURSETIMESLOTLIST_H
#define DATA_COURSES_COURSETIMESLOTLIST_H

#include "data/courses/coursetimeslot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

// The timeslots of one course in sequence order, and whether they let the
// course be taken. A course without timeslots is always available.
class TCourseTimeslotList : public QList<TCourseTimeslot>
{
    Q_DECLARE_TR_FUNCTIONS(TCourseTimeslotList)

public:
    using QList<TCourseTimeslot>::QList;

    // Whether the course is available at now (a local date-time), with the
    // window that decides it: the one open now or the earliest to open, the
    // first in the list among windows that open together. Null date-times
    // when no timeslot has a window left.
    bool currentWindow(const QDateTime &now, QDateTime &start, QDateTime &end,
                       bool &dailyWindow) const;
    bool isAvailableNow() const;

    // The sentence that tells the student when the course may be taken,
    // its dates and times in locale's conventions.
    QString availabilityText(const QDateTime &now, const QLocale &locale,
                             bool *available = nullptr) const;
    QString availabilityText(const QLocale &locale, bool *available = nullptr) const;
};

#endif // DATA_COURSES_COURSETIMESLOTLIST_H
