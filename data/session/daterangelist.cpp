/*
 * Holds the stored date ranges and offers them together with the standard ones. Names and dates
 * are resolved by number: isStoredRange decides between a search of this list and the calculations
 * of TDateRange. fillMenu puts the same numbers on menu actions as a property, and actionType
 * reads them back when an action is triggered.
 */
#include "data/session/daterangelist.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <QAction>
#include <QMenu>
#include <QSqlRecord>

// Shared by the whole program; it holds no ranges until read has run.
TDateRangeList dateRangeList;

namespace {

const char actionTypeProperty[] = "KorvelActionType";

QAction *addRangeAction(QMenu *menu, const QString &text, int number, const QObject *receiver,
                        const char *member)
{
    QAction *action = menu->addAction(text);
    action->setProperty(actionTypeProperty, number);
    // The connection is made by text, so member must come from the SLOT or SIGNAL macro, and a
    // wrong name shows only as a warning at run time. The signal passes no arguments, so the
    // receiver has to get the action itself, for instance from sender(), and hand it to
    // actionType.
    QObject::connect(action, SIGNAL(triggered()), receiver, member);
    return action;
}

} // namespace

QString TDateRangeList::readStatement()
{
    return QStringLiteral("select * from G_DATE_RANGE order by upper(DATE_RANGE_NAME)");
}

bool TDateRangeList::read(TTaskResult &result, const QSqlDatabase &database)
{
    // A failed select leaves the list empty.
    clear();
    TSqlQuery query(database);
    if (!query.exec(result, readStatement()))
        return false;
    const QSqlRecord record = query.record();
    const int numColumn = record.indexOf(QStringLiteral("DATE_RANGE_NUM"));
    const int nameColumn = record.indexOf(QStringLiteral("DATE_RANGE_NAME"));
    const int fromColumn = record.indexOf(QStringLiteral("DATE_FROM"));
    const int toColumn = record.indexOf(QStringLiteral("DATE_TO"));
    while (query.next()) {
        auto *range = new TDateRange;
        range->DATE_RANGE_NUM = query.valueIntAt(numColumn);
        range->DATE_RANGE_NAME = query.valueStringAt(nameColumn);
        range->DATE_FROM = query.valueDateAt(fromColumn);
        range->DATE_TO = query.valueDateAt(toColumn);
        append(range);
    }
    return true;
}

TDateRange *TDateRangeList::findDateRange(int number) const
{
    for (TDateRange *range : *this) {
        if (range->DATE_RANGE_NUM == number)
            return range;
    }
    return nullptr;
}

QString TDateRangeList::rangeName(int number) const
{
    if (!isStoredRange(number))
        return TDateRange::standardName(number);
    const TDateRange *range = findDateRange(number);
    // A stored number that is no longer in the list gives an empty name.
    return range ? range->DATE_RANGE_NAME : QString();
}

void TDateRangeList::datesOf(int number, const QDate &today, QDate &from, QDate &to) const
{
    if (!isStoredRange(number)) {
        TDateRange::presetDates(number, today, from, to);
        return;
    }
    // If the number is not found, both dates stay as the caller set them, so they need sensible
    // values beforehand.
    if (const TDateRange *range = findDateRange(number)) {
        from = range->DATE_FROM;
        to = range->DATE_TO;
    }
}

void TDateRangeList::datesOf(int number, QDate &from, QDate &to) const
{
    datesOf(number, QDate::currentDate(), from, to);
}

int TDateRangeList::sameNameIndex(int index) const
{
    // An index outside the list gives the same -1 as a name without a double.
    if (index < 0 || index >= count())
        return -1;
    const QString &name = at(index)->DATE_RANGE_NAME;
    for (int i = 0; i < count(); ++i) {
        // The range itself and deleted ones do not count, so "Term 1" clashes with a live "TERM 1"
        // but not with one marked deleted.
        if (i != index && !at(i)->deleted
            && at(i)->DATE_RANGE_NAME.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TDateRangeList::fillMenu(QMenu *menu, const QObject *receiver, const char *member) const
{
    // The menu is often refilled from the slot of one of its own actions,
    // so the old actions are deleted once that slot has returned.
    const QList<QAction *> oldActions = menu->actions();
    for (QAction *action : oldActions) {
        menu->removeAction(action);
        // Only actions that belong to the menu are deleted; one owned elsewhere is just taken out
        // of it.
        if (action->parent() == menu)
            action->deleteLater();
    }
    // Relies on the enum having no gaps from Today to PriorYear. All is not offered, and the two
    // choices that are not fixed periods follow at the end.
    for (int number = TDateRange::Today; number <= TDateRange::PriorYear; ++number)
        addRangeAction(menu, TDateRange::standardName(number), number, receiver, member);
    menu->addSeparator();
    for (const TDateRange *range : *this)
        addRangeAction(menu, range->DATE_RANGE_NAME, range->DATE_RANGE_NUM, receiver, member);
    menu->addSeparator();
    addRangeAction(menu, TDateRange::standardName(TDateRange::AddDateRange),
                   TDateRange::AddDateRange, receiver, member);
    addRangeAction(menu, TDateRange::standardName(TDateRange::Custom), TDateRange::Custom,
                   receiver, member);
}

int TDateRangeList::actionType(QAction *action)
{
    // Without an action the choice counts as Custom. An action that lacks the property gives 0,
    // which is All.
    if (!action)
        return TDateRange::Custom;
    return action->property(actionTypeProperty).toInt();
}

TIntTextList TDateRangeList::presetItems()
{
    TIntTextList list;
    // Gives the 13 numbers from 0 to 12, so unlike the menu it includes All but leaves out
    // AddDateRange and the stored ranges.
    for (int number = TDateRange::All; number <= TDateRange::Custom; ++number)
        list.append(TIntText(number, TDateRange::standardName(number)));
    return list;
}
