#ifndef DATA_COURSES_COURSETIMESLOT_H
#define DATA_COURSES_COURSETIMESLOT_H

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

class QLocale;

// One window in which a course or test may be taken (a row of
// G_COURSE_TIMESLOT): a specific date, a range of dates or a day of the
// week, each with an optional time of day, in the student's local time or in
// a time zone of the time zone list. A plain value; the course record saves
// its timeslots whole.
class TCourseTimeslot
{
    Q_DECLARE_TR_FUNCTIONS(TCourseTimeslot)

public:
    enum Type { SpecificDate = 0, DateRange = 1, DayOfWeek = 2 };

    TCourseTimeslot() = default;

    // The values a new timeslot of the editor starts with: today from 09:00
    // to 11:00 in local time. The course number stays.
    void setNewDefaults();

    bool operator==(const TCourseTimeslot &other) const;
    bool operator!=(const TCourseTimeslot &other) const { return !(*this == other); }

    // Empty when the timeslot may be stored, else what is wrong.
    QString check() const;
    // "Specific Date - ..." or "Date Range - ... to ..."; empty for a day
    // of the week. Dates and times are written in locale's conventions.
    QString typeAndDateText(const QLocale &locale) const;
    // "Any time" without a start time.
    QString startTimeText(const QLocale &locale) const;
    // Empty without a start time.
    QString endTimeText(const QLocale &locale) const;

    // The window of this timeslot that is open at now or opens next, in
    // local time, both ends included; null date-times when there is none.
    // dailyWindow says that the window is open only between the start and
    // end times of each day from start's date to end's date.
    void nextWindow(const QDateTime &now, QDateTime &start, QDateTime &end,
                    bool &dailyWindow) const;

    int COURSE_NUM = 0;
    int TIMESLOT_SEQ = 0;
    int TIMESLOT_TYPE = SpecificDate;
    // 1 Monday to 7 Sunday.
    int DAY_OF_WEEK = Qt::Monday;
    QDate START_DATE;
    // Null for any time of the day.
    QTime START_TIME_FROM;
    // The last minute of the daily window; the whole minute counts.
    QTime START_TIME_TO;
    QDate END_DATE;
    // 0 for the student's local time.
    int TIME_ZONE_NUM = 0;
    bool DAYLIGHT_SAVING = false;
};

#endif // DATA_COURSES_COURSETIMESLOT_H
