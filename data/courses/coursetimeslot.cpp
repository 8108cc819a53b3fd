/*
 * Checks a timeslot, puts it into words and works out its open or next window. The window search
 * reads the current date and time on the clock of the slot's zone, picks a start and end date
 * there by slot type, and only then adds the times of day and converts the result to local time.
 * Whether today's end time has passed decides in each type if today still counts. The texts and
 * the check treat a null start time as any time of day.
 */
#include "data/courses/coursetimeslot.h"

#include "core/base/datetimeformats.h"
#include "data/session/timezonelist.h"

#include <QLocale>

namespace {

constexpr int slotSecondsPerMinute = 60;
// The end time names a minute, and the whole of it counts.
constexpr int endMinuteSeconds = 59;
constexpr int daysPerWeek = 7;

const QTime newDefaultStartTime(9, 0);
const QTime newDefaultEndTime(11, 0);
const QTime endOfDay(23, 59, 59);

int utcOffsetMinutes(const QDateTime &dateTime)
{
    return dateTime.offsetFromUtc() / slotSecondsPerMinute;
}

// For an end time of 11:00 the last moment accepted is 11:00:59.000, the same moment that
// nextWindow returns as the end of the window.
bool isWithinEndMinute(const QTime &time, const QTime &endTime)
{
    return time.msecsSinceStartOfDay()
           <= endTime.msecsSinceStartOfDay() + endMinuteSeconds * 1000;
}

} // namespace

void TCourseTimeslot::setNewDefaults()
{
    TIMESLOT_SEQ = 1;
    TIMESLOT_TYPE = SpecificDate;
    START_DATE = QDate::currentDate();
    DAY_OF_WEEK = Qt::Monday;
    START_TIME_FROM = newDefaultStartTime;
    START_TIME_TO = newDefaultEndTime;
    // Equal to the start date, so that switching the new slot to a date range gives a valid range
    // of one day.
    END_DATE = START_DATE;
    TIME_ZONE_NUM = 0;
    DAYLIGHT_SAVING = false;
}

// Course number and sequence count too, so the same window at another place in the list is a
// different timeslot.
bool TCourseTimeslot::operator==(const TCourseTimeslot &other) const
{
    return COURSE_NUM == other.COURSE_NUM && TIMESLOT_SEQ == other.TIMESLOT_SEQ
           && TIMESLOT_TYPE == other.TIMESLOT_TYPE && DAY_OF_WEEK == other.DAY_OF_WEEK
           && START_DATE == other.START_DATE && START_TIME_FROM == other.START_TIME_FROM
           && START_TIME_TO == other.START_TIME_TO && END_DATE == other.END_DATE
           && TIME_ZONE_NUM == other.TIME_ZONE_NUM && DAYLIGHT_SAVING == other.DAYLIGHT_SAVING;
}

QString TCourseTimeslot::check() const
{
    switch (TIMESLOT_TYPE) {
    case SpecificDate:
        if (!START_DATE.isValid())
            return tr("You have not selected a specific date.");
        break;
    case DateRange:
        if (!START_DATE.isValid())
            return tr("You have not selected a start date.");
        if (!END_DATE.isValid())
            return tr("You have not selected an end date.");
        // Equal dates pass: a range may be a single day.
        if (END_DATE < START_DATE)
            return tr("End date must be after start date.");
        break;
    case DayOfWeek:
        if (DAY_OF_WEEK < Qt::Monday || DAY_OF_WEEK > Qt::Sunday)
            return tr("You have not selected a day of the week.");
        break;
    default:
        break;
    }
    // Without a start time the slot has no daily limits to check, so the end time is not looked
    // at.
    if (START_TIME_FROM.isNull())
        return QString();
    if (!START_TIME_FROM.isValid())
        return tr("You have not selected a start time.");
    if (!START_TIME_TO.isValid())
        return tr("You have not selected an end time.");
    // Equal times pass and give a window of one minute, as 09:00 to 09:00 runs until 09:00:59.
    if (START_TIME_TO < START_TIME_FROM)
        return tr("End time must be after start time.");
    return QString();
}

QString TCourseTimeslot::typeAndDateText(const QLocale &locale) const
{
    switch (TIMESLOT_TYPE) {
    case SpecificDate:
        return tr("Specific Date - %1")
            .arg(locale.toString(START_DATE, dateFormatWithWeekday(locale)));
    case DateRange:
        return tr("Date Range - %1 to %2")
            .arg(locale.toString(START_DATE, dateFormatWithWeekday(locale)),
                 locale.toString(END_DATE, dateFormatWithWeekday(locale)));
    default:
        return QString();
    }
}

QString TCourseTimeslot::startTimeText(const QLocale &locale) const
{
    if (START_TIME_FROM.isNull())
        return tr("Any time");
    return locale.toString(START_TIME_FROM, timeFormatWithoutSeconds(locale));
}

QString TCourseTimeslot::endTimeText(const QLocale &locale) const
{
    if (START_TIME_FROM.isNull())
        return QString();
    return locale.toString(START_TIME_TO, timeFormatWithoutSeconds(locale));
}

// The slot's dates and times are the wall-clock of its zone: the local one,
// or a zone of the list at its fixed offset. Now is turned into that
// wall-clock, the window found there and turned back into local time.
void TCourseTimeslot::nextWindow(const QDateTime &now, QDateTime &start, QDateTime &end,
                                 bool &dailyWindow) const
{
    start = QDateTime();
    end = QDateTime();
    dailyWindow = false;

    const int localOffset = utcOffsetMinutes(now);
    const int zoneOffset = TTimeZoneList::offsetMinutes(TIME_ZONE_NUM, DAYLIGHT_SAVING,
                                                        localOffset);
    // Offsets are compared, not zone numbers, so a listed zone that currently shares the local
    // offset takes the simpler local path.
    const bool inOtherZone = localOffset != zoneOffset;
    // The shifted value is still labelled UTC, but its date and time read as the zone's clock.
    // With a zone offset of -300 minutes, 14:00 UTC becomes 09:00.
    const QDateTime zoneNow = inOtherZone
                                  ? now.toUTC().addSecs(slotSecondsPerMinute * zoneOffset)
                                  : now;
    const QDate day = zoneNow.date();
    const bool hasEndTime = START_TIME_TO.isValid();
    const bool notPastEnd = !hasEndTime || isWithinEndMinute(zoneNow.time(), START_TIME_TO);

    QDate startDate;
    QDate endDate;
    switch (TIMESLOT_TYPE) {
    case SpecificDate:
        if (day < START_DATE || (day == START_DATE && notPastEnd)) {
            startDate = START_DATE;
            endDate = START_DATE;
        }
        break;
    case DateRange:
        // For a range from 3 to 5 May, 09:00 to 11:00, noon on 3 May gives 4 May as the start
        // date, while noon on 5 May gives none, as no day is left.
        if (day > END_DATE)
            break;
        if (day < START_DATE)
            startDate = START_DATE;
        else if (notPastEnd)
            startDate = day;
        else if (day < END_DATE)
            startDate = day.addDays(1);
        if (!startDate.isValid())
            break;
        // A daily window in a listed zone at another offset may cross
        // midnight of local time, so each day is a window of its own.
        if (hasEndTime && inOtherZone) {
            endDate = startDate;
        } else {
            endDate = END_DATE;
            // The last day left is an ordinary single window, so the flag is set only when more
            // days follow. Without an end time the window runs on through the nights and is not
            // daily either.
            dailyWindow = startDate < END_DATE && hasEndTime;
        }
        break;
    default: {
        // Days until the next such weekday: from Wednesday (3) to Monday (1) is -2, which becomes
        // 5. On the day itself the result is 0, or 7 once the end time has passed, so this branch
        // always finds a date.
        int days = DAY_OF_WEEK - day.dayOfWeek();
        if (days < 0 || (days == 0 && !notPastEnd))
            days += daysPerWeek;
        startDate = day.addDays(days);
        endDate = startDate;
        break;
    }
    }
    if (!startDate.isValid())
        return;

    const QTime startTime = START_TIME_FROM.isValid() ? START_TIME_FROM : QTime(0, 0);
    if (!inOtherZone) {
        start = QDateTime(startDate, startTime);
        end = hasEndTime ? QDateTime(endDate, START_TIME_TO).addSecs(endMinuteSeconds)
                         : QDateTime(endDate, endOfDay);
        return;
    }
    // Reverses the shift made on now: at -300 minutes, 09:00 in the zone plus 18000 seconds is
    // 14:00 UTC.
    const int toUtc = -slotSecondsPerMinute * zoneOffset;
    // Built as UTC so that daylight saving changes of the local zone cannot disturb the sum;
    // toLocalTime then applies the local offset valid on that date.
    start = QDateTime(startDate, startTime, Qt::UTC).addSecs(toUtc).toLocalTime();
    end = (hasEndTime ? QDateTime(endDate, START_TIME_TO, Qt::UTC).addSecs(endMinuteSeconds)
                      : QDateTime(endDate, endOfDay, Qt::UTC))
              .addSecs(toUtc)
              .toLocalTime();
}
