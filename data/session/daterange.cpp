/*
 * Stores named date ranges as records and computes the standard periods. The numbers of
 * StandardRange tie the parts together: standardName uses them to index the name table and
 * presetDates to choose a calculation from a given day. The stored side reads, checks and binds a
 * row of G_DATE_RANGE.
 */
#include "data/session/daterange.h"

#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"

namespace {

// The position of each name is its StandardRange number, so the table and the enum must change
// together. The macro only marks the texts for translation; tr in standardName looks them up under
// the same context.
const char *const standardNames[] = {
    QT_TRANSLATE_NOOP("TDateRange", "All"),
    QT_TRANSLATE_NOOP("TDateRange", "Today"),
    QT_TRANSLATE_NOOP("TDateRange", "Yesterday"),
    QT_TRANSLATE_NOOP("TDateRange", "This Week"),
    QT_TRANSLATE_NOOP("TDateRange", "Prior Week"),
    QT_TRANSLATE_NOOP("TDateRange", "Prior Two Weeks"),
    QT_TRANSLATE_NOOP("TDateRange", "Last 7 days"),
    QT_TRANSLATE_NOOP("TDateRange", "Last 14 days"),
    QT_TRANSLATE_NOOP("TDateRange", "This Month"),
    QT_TRANSLATE_NOOP("TDateRange", "Prior Month"),
    QT_TRANSLATE_NOOP("TDateRange", "This Year"),
    QT_TRANSLATE_NOOP("TDateRange", "Prior Year"),
    QT_TRANSLATE_NOOP("TDateRange", "Custom"),
    QT_TRANSLATE_NOOP("TDateRange", "Add date range"),
};

const QString tableNameText = QStringLiteral("G_DATE_RANGE");

} // namespace

QString TDateRange::keyText() const
{
    return QStringLiteral("%1").arg(DATE_RANGE_NUM);
}

QString TDateRange::tableName() const
{
    return tableNameText;
}

void TDateRange::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("DATE_RANGE_NUM"), DATE_RANGE_NUM);
    if (keyOnly)
        return;
    query.bindString(QStringLiteral("DATE_RANGE_NAME"), DATE_RANGE_NAME, true);
    query.bindDate(QStringLiteral("DATE_FROM"), DATE_FROM);
    query.bindDate(QStringLiteral("DATE_TO"), DATE_TO);
}

QString TDateRange::check() const
{
    if (DATE_RANGE_NAME.trimmed().isEmpty())
        return tr("Each date range must have a name!");
    return QString();
}

void TDateRange::readRow(const TSqlQuery &query)
{
    DATE_RANGE_NUM = query.valueInt(QStringLiteral("DATE_RANGE_NUM"));
    DATE_RANGE_NAME = query.valueString(QStringLiteral("DATE_RANGE_NAME"));
    DATE_FROM = query.valueDate(QStringLiteral("DATE_FROM"));
    DATE_TO = query.valueDate(QStringLiteral("DATE_TO"));
}

int TDateRange::nameMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, tableNameText, QStringLiteral("DATE_RANGE_NAME"));
}

bool TDateRange::isStandardRange(int number)
{
    // Wider than the enum: negative numbers and 14 to 999 count as standard too, though
    // standardName gives them an empty text.
    return number < 1000;
}

QString TDateRange::standardName(int number)
{
    if (number < 0 || number > AddDateRange)
        return QString();
    return tr(standardNames[number]);
}

void TDateRange::presetDates(int number, const QDate &today, QDate &from, QDate &to)
{
    // Qt counts Monday as 1 and Sunday as 7, so weeks here run from Monday to Sunday. As from is
    // written before to is computed, today must not refer to the same object as from.
    const int weekday = today.dayOfWeek();
    switch (number) {
    case Yesterday:
        from = to = today.addDays(-1);
        break;
    case ThisWeek:
        // On Wednesday the 12th weekday is 3, so this goes back 2 days to Monday the 10th.
        from = today.addDays(1 - weekday);
        to = today;
        break;
    case PriorWeek:
        // From that Wednesday, 9 days back is Monday the 3rd and 3 days back is Sunday the 9th;
        // the prior two weeks end on the same Sunday but start a week earlier.
        from = today.addDays(-weekday - 6);
        to = today.addDays(-weekday);
        break;
    case PriorTwoWeeks:
        from = today.addDays(-weekday - 13);
        to = today.addDays(-weekday);
        break;
    case Last7Days:
        from = today.addDays(-7);
        to = today;
        break;
    case Last14Days:
        from = today.addDays(-14);
        to = today;
        break;
    case ThisMonth:
        from = QDate(today.year(), today.month(), 1);
        to = today;
        break;
    case PriorMonth: {
        // Stepping back from the first of the month gives a valid first day, and January leads to
        // December of the year before. A month of 29 days then adds 28 to reach its last day.
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
        from = first;
        to = first.addDays(first.daysInMonth() - 1);
        break;
    }
    case ThisYear:
        from = QDate(today.year(), 1, 1);
        // Runs to the end of the year, past today, unlike the current week and month.
        to = QDate(today.year(), 12, 31);
        break;
    case PriorYear:
        from = QDate(today.year() - 1, 1, 1);
        to = QDate(today.year() - 1, 12, 31);
        break;
    case All:
    case Today:
    case Custom:
    case AddDateRange:
    case AddDateRange + 1:
        // These choices have no calculation of their own, so both dates become today.
        from = to = today;
        break;
    default:
        break;
    }
}

void TDateRange::presetDates(int number, QDate &from, QDate &to)
{
    // Reads the clock once per call; callers that need several periods to agree across midnight
    // should pass one day to the other overload.
    presetDates(number, QDate::currentDate(), from, to);
}
