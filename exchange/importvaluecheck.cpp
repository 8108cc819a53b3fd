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
// A course, a test, a topic's lessons.
constexpr int lastCourseType = 2;
// The score layouts of courses and tests: questions only, with the
// detailed score, the count with the detailed score, none.
constexpr int lastScoreDisplay = 3;
// Desktop only, desktop and browser.
constexpr int lastTargetPlatform = 1;
// The last of the attempts a learning platform may be sent the result of.
constexpr int worstAttempt = 5;
// A play count of -1 sets no limit.
constexpr int noPlayLimit = -1;

const TImportValueCheck::NarrowedColumn *narrowedColumn(const QSqlField &field)
{
    for (const TImportValueCheck::NarrowedColumn &range : TImportValueCheck::narrowedColumns()) {
        if (field.name() == range.column && field.tableName() == range.table)
            return &range;
    }
    return nullptr;
}

void typeRange(const QSqlField &field, qint64 &minimum, qint64 &maximum)
{
    if (field.type() == QVariant::LongLong) {
        minimum = bigintMinimum;
        maximum = bigintMaximum;
    } else if (field.typeID() == smallintType) {
        const bool flag = TImportValueCheck::flagTables().contains(field.tableName());
        minimum = flag ? 0 : smallintMinimum;
        maximum = flag ? 1 : smallintMaximum;
    } else {
        minimum = integerMinimum;
        maximum = integerMaximum;
    }
    if (const TImportValueCheck::NarrowedColumn *range = narrowedColumn(field)) {
        minimum = range->minimum;
        maximum = range->maximum;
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

const QVector<TImportValueCheck::NarrowedColumn> &TImportValueCheck::narrowedColumns()
{
    static const QVector<NarrowedColumn> columns{
        {"G_COURSE_ENTRY_DRILL", "QUESTIONS", 0, integerMaximum, {}},
        // A question is worth a mark at least: the reports divide by the marks.
        {"G_COURSE_ENTRY_DRILL", "MARKS_PER_QUESTION", 1, integerMaximum, {}},
        {"G_COURSE_ENTRY_DRILL", "PLAYS", noPlayLimit, integerMaximum, {}},
        {"G_COURSE_ENTRY_DRILL", "PLAYS_2", noPlayLimit, integerMaximum, {}},
        {"G_COURSE_ENTRY_DRILL", "PERC_FORWARD", 0, percentMaximum, {}},
        {"G_COURSE_ENTRY_DRILL", "PERC_BACKWARD", 0, percentMaximum, {}},
        {"G_COURSE_ENTRY", "ENTRY_TYPE", 0, lastEntryType, {}},
        {"G_COURSE_ENTRY", "TIME_LIMIT_SECS", 0, integerMaximum, {}},
        {"G_COURSE_ENTRY", "WARNING_TIME_SECS", 0, integerMaximum, {}},
        {"G_COURSE_ENTRY", "TEST_PASS_PERCENTAGE", 0, percentMaximum, {}},
        {"G_COURSE_ENTRY", "TEST_MAX_ATTEMPTS", 0, integerMaximum, {}},
        {"G_COURSE_ENTRY", "TIMER_ALERT_TYPE", 0, lastAlertType, {}},
        {"G_COURSE", "COURSE_TYPE", 0, lastCourseType, {}},
        {"G_COURSE", "SCORE_DISPLAY", 0, lastScoreDisplay, {}},
        {"G_COURSE", "TIMER_ALERT_TYPE", 0, lastAlertType, {}},
        // The attempt whose result a learning platform is sent: the last,
        // the combined, the best or the worst completed one.
        {"G_COURSE", "LTI_RESULT_ATTEMPT_TYPE", 0, worstAttempt, {0, 2, 4, worstAttempt}},
        {"G_COURSE", "TARGET_PLATFORM", 0, lastTargetPlatform, {}},
        {"G_COURSE", "TIME_LIMIT", 0, integerMaximum, {}},
        {"G_COURSE", "WARNING_TIME_SECS", 0, integerMaximum, {}},
        {"G_COURSE_TIMESLOT", "TIMESLOT_TYPE", 0, lastTimeslotType, {}},
        {"G_COURSE_TIMESLOT", "DAY_OF_WEEK", 1, daysInWeek, {}},
    };
    return columns;
}

const QStringList &TImportValueCheck::flagTables()
{
    static const QStringList tables{
        QStringLiteral("G_CLASS"),           QStringLiteral("G_COURSE"),
        QStringLiteral("G_COURSE_ENTRY"),    QStringLiteral("G_COURSE_ENTRY_DRILL"),
        QStringLiteral("G_COURSE_TIMESLOT"), QStringLiteral("G_LEVEL"),
        QStringLiteral("G_SYLLABUS"),        QStringLiteral("G_USER"),
    };
    return tables;
}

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
        const NarrowedColumn *range = narrowedColumn(field);
        if (range && !range->choices.isEmpty() && !range->choices.contains(value)) {
            QStringList choices;
            for (const qint64 choice : range->choices)
                choices << QString::number(choice);
            return tr("one of %1").arg(choices.join(QStringLiteral(", ")));
        }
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
