#include "exchange/importvaluecheck.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <limits>

namespace {

// Firebird's type code of its small whole-number columns; the others read
// as 64-bit values are bigints, the rest integers.
constexpr int smallintType = 7;
constexpr qint64 smallintMinimum = std::numeric_limits<qint16>::min();
constexpr qint64 smallintMaximum = std::numeric_limits<qint16>::max();
constexpr qint64 integerMinimum = std::numeric_limits<qint32>::min();
constexpr qint64 integerMaximum = std::numeric_limits<qint32>::max();
constexpr qint64 bigintMinimum = std::numeric_limits<qint64>::min();
constexpr qint64 bigintMaximum = std::numeric_limits<qint64>::max();
constexpr int percentMaximum = 100;
constexpr int daysInWeek = 7;
constexpr int lastTimeslotType = 2;
constexpr int lastEntryType = 4;
// TCourse::alertTypes: none, highlight, popup, both.
constexpr int lastAlertType = 3;
// A play count of -1 sets no limit.
constexpr int noPlayLimit = -1;

// The columns whose meaning narrows their type's range.
struct TColumnRange
{
    const char *table;
    const char *column;
    qint64 minimum;
    qint64 maximum;
};

const TColumnRange columnRanges[] = {
    {"G_COURSE_ENTRY_DRILL", "QUESTIONS", 0, integerMaximum},
    // A question is worth a mark at least: the reports divide by the marks.
    {"G_COURSE_ENTRY_DRILL", "MARKS_PER_QUESTION", 1, integerMaximum},
    {"G_COURSE_ENTRY_DRILL", "PLAYS", noPlayLimit, integerMaximum},
    {"G_COURSE_ENTRY_DRILL", "PLAYS_2", noPlayLimit, integerMaximum},
    {"G_COURSE_ENTRY_DRILL", "PERC_FORWARD", 0, percentMaximum},
    {"G_COURSE_ENTRY_DRILL", "PERC_BACKWARD", 0, percentMaximum},
    {"G_COURSE_ENTRY", "ENTRY_TYPE", 0, lastEntryType},
    {"G_COURSE_ENTRY", "TIME_LIMIT_SECS", 0, integerMaximum},
    {"G_COURSE_ENTRY", "WARNING_TIME_SECS", 0, integerMaximum},
    {"G_COURSE_ENTRY", "TEST_PASS_PERCENTAGE", 0, percentMaximum},
    {"G_COURSE_ENTRY", "TEST_MAX_ATTEMPTS", 0, integerMaximum},
    {"G_COURSE_ENTRY", "TIMER_ALERT_TYPE", 0, lastAlertType},
    {"G_COURSE", "TIMER_ALERT_TYPE", 0, lastAlertType},
    {"G_COURSE", "TIME_LIMIT", 0, integerMaximum},
    {"G_COURSE", "WARNING_TIME_SECS", 0, integerMaximum},
    {"G_COURSE_TIMESLOT", "TIMESLOT_TYPE", 0, lastTimeslotType},
    {"G_COURSE_TIMESLOT", "DAY_OF_WEEK", 1, daysInWeek},
};

void typeRange(const QSqlField &field, qint64 &minimum, qint64 &maximum)
{
    if (field.type() == QVariant::LongLong) {
        minimum = bigintMinimum;
        maximum = bigintMaximum;
    } else if (field.typeID() == smallintType) {
        minimum = smallintMinimum;
        maximum = smallintMaximum;
    } else {
        minimum = integerMinimum;
        maximum = integerMaximum;
    }
    for (const TColumnRange &range : columnRanges) {
        if (field.name() == QLatin1String(range.column)
            && field.tableName() == QLatin1String(range.table)) {
            minimum = range.minimum;
            maximum = range.maximum;
        }
    }
}

QDateTime dateTimeOf(const QString &text)
{
    const QDateTime withMilliseconds = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (withMilliseconds.isValid())
        return withMilliseconds;
    // Firebird's own form puts a blank between the date and the time.
    QString isoText = text;
    if (isoText.size() > 10 && isoText.at(10) == QLatin1Char(' '))
        isoText[10] = QLatin1Char('T');
    return QDateTime::fromString(isoText, Qt::ISODateWithMs);
}

} // namespace

QString TImportValueCheck::problem(const QSqlField &field, int maxCharacters,
                                   const QString &text)
{
    if (text.isEmpty())
        return QString();
    switch (field.type()) {
    case QVariant::Int:
    case QVariant::LongLong: {
        bool isNumber = false;
        const qint64 value = text.toLongLong(&isNumber);
        qint64 minimum = 0;
        qint64 maximum = 0;
        typeRange(field, minimum, maximum);
        if (!isNumber || value < minimum || value > maximum)
            return tr("a whole number from %1 to %2").arg(minimum).arg(maximum);
        return QString();
    }
    case QVariant::Double: {
        bool isNumber = false;
        text.toDouble(&isNumber);
        return isNumber ? QString() : tr("a number");
    }
    case QVariant::Date:
        return QDate::fromString(text, Qt::ISODate).isValid() ? QString()
                                                              : tr("a date (YYYY-MM-DD)");
    case QVariant::Time:
        return QTime::fromString(text, Qt::ISODateWithMs).isValid()
                   ? QString()
                   : tr("a time of day (HH:MM:SS)");
    case QVariant::DateTime:
        return dateTimeOf(text).isValid() ? QString() : tr("a date and time (YYYY-MM-DDTHH:MM:SS)");
    case QVariant::String:
        if (maxCharacters > 0 && text.toUcs4().size() > maxCharacters)
            return tr("a text of at most %n characters", nullptr, maxCharacters);
        return QString();
    default:
        return QString();
    }
}
