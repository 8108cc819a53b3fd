/*
 * Reduces the windows of a course's timeslots to the one that matters now and words it for the
 * student. Each slot reports its own window, the earliest start wins, and the course is open if
 * now lies inside that window. The sentence is chosen from the same result, so the text and the
 * availability flag agree.
 */
#include "data/courses/coursetimeslotlist.h"

#include "core/base/datetimeformats.h"

#include <QLocale>

bool TCourseTimeslotList::currentWindow(const QDateTime &now, QDateTime &start, QDateTime &end,
                                        bool &dailyWindow) const
{
    start = QDateTime();
    end = QDateTime();
    dailyWindow = false;
    if (isEmpty())
        return true;
    for (const TCourseTimeslot &timeslot : *this) {
        QDateTime windowStart;
        QDateTime windowEnd;
        bool daily = false;
        timeslot.nextWindow(now, windowStart, windowEnd, daily);
        // A slot whose dates have all passed returns null date-times and takes no part.
        if (!windowStart.isValid() || !windowEnd.isValid())
            continue;
        // The earliest start wins even if a later window ends later: at 10:30, slots of 09:00 to
        // 11:00 and 10:00 to 12:00 give the first.
        if (!start.isValid() || windowStart < start) {
            start = windowStart;
            end = windowEnd;
            dailyWindow = daily;
        }
    }
    // Enough for daily windows too, because nextWindow moves the start to the next day once the
    // day's end time has passed; now is then before start.
    return start.isValid() && now >= start && now <= end;
}

bool TCourseTimeslotList::isAvailableNow() const
{
    QDateTime start;
    QDateTime end;
    bool dailyWindow = false;
    return currentWindow(QDateTime::currentDateTime(), start, end, dailyWindow);
}

QString TCourseTimeslotList::availabilityText(const QDateTime &now, const QLocale &locale,
                                              bool *available) const
{
    if (isEmpty()) {
        if (available)
            *available = true;
        return tr("Always available.");
    }
    QDateTime start;
    QDateTime end;
    bool dailyWindow = false;
    const bool open = currentWindow(now, start, end, dailyWindow);
    if (available)
        *available = open;

    const auto dateOf = [&locale](const QDateTime &dateTime) {
        return locale.toString(dateTime.date(), dateFormatWithWeekday(locale));
    };
    // The end carries 59 seconds, which this format drops: 11:00:59 is shown as 11:00.
    const auto timeOf = [&locale](const QDateTime &dateTime) {
        return locale.toString(dateTime.time(), timeFormatWithoutSeconds(locale));
    };
    if (open) {
        if (end.date() == now.date())
            return tr("Available until %1 today.").arg(timeOf(end));
        // The first date shown is the current day, not the first day of the range, since
        // nextWindow starts the window there.
        if (dailyWindow)
            return tr("Available now between dates %1 and %2 and between times %3 and %4.")
                .arg(dateOf(start), dateOf(end), timeOf(start), timeOf(end));
        return tr("Available until %1 %2.").arg(dateOf(end), timeOf(end));
    }
    // The list has timeslots, but none of them returned a window.
    if (!start.isValid())
        return tr("No longer available.");
    if (start.date() == end.date())
        return tr("Will be available on %1 between %2 and %3.")
            .arg(dateOf(start), timeOf(start), timeOf(end));
    if (dailyWindow)
        return tr("Will be available between dates %1 and %2 and times %3 and %4.")
            .arg(dateOf(start), dateOf(end), timeOf(start), timeOf(end));
    // Also covers a window from another zone that crosses local midnight, so both ends need their
    // date.
    return tr("Will be available between %1 %2 and %3 %4.")
        .arg(dateOf(start), timeOf(start), dateOf(end), timeOf(end));
}

QString TCourseTimeslotList::availabilityText(const QLocale &locale, bool *available) const
{
    return availabilityText(QDateTime::currentDateTime(), locale, available);
}
