/*
 * Keeps a chosen range number together with a pair of dates, and takes names, menu entries and
 * date computation from dateRangeList. A menu choice arrives in menu_triggered(), which may first
 * run one of two installed dialog functions, and ends in setRange(). The dialog functions are
 * shared by all buttons and may be null. The stored dates are the answer only for the custom
 * range; for others they preset the custom dialog.
 */
#include "widgets/daterangebutton.h"

#include "data/session/daterangelist.h"

#include <QAction>
#include <QMenu>

namespace {

TDateRangeButton::RangesEditor g_rangesEditor = nullptr;
TDateRangeButton::CustomRangeDialog g_customRangeDialog = nullptr;

} // namespace

TDateRangeButton::RangesEditor TDateRangeButton::installRangesEditor(RangesEditor editor)
{
    const RangesEditor replaced = g_rangesEditor;
    g_rangesEditor = editor;
    return replaced;
}

TDateRangeButton::CustomRangeDialog
TDateRangeButton::installCustomRangeDialog(CustomRangeDialog dialog)
{
    const CustomRangeDialog replaced = g_customRangeDialog;
    g_customRangeDialog = dialog;
    return replaced;
}

TDateRangeButton::TDateRangeButton(QWidget *parent) : QPushButton(parent)
{
    // Otherwise Enter in a dialog could open this menu.
    setAutoDefault(false);
    m_menu = new QMenu(this);
    setMenu(m_menu);
    setRange(TDateRange::ThisWeek);
}

void TDateRangeButton::setDatabase(const QSqlDatabase &database)
{
    m_database = database;
    fillMenu();
}

void TDateRangeButton::fillMenu()
{
    // The slot is connected by its name as text, so a renamed slot fails only at run time.
    dateRangeList.fillMenu(m_menu, this, SLOT(menu_triggered()));
    // The chosen stored range may have gone since it was chosen.
    if (!rangeExists(m_range))
        setRange(TDateRange::Today);
}

bool TDateRangeButton::rangeExists(int range) const
{
    return !dateRangeList.rangeName(range).isEmpty();
}

void TDateRangeButton::menu_triggered()
{
    int range = TDateRangeList::actionType(qobject_cast<QAction *>(sender()));
    if (range == TDateRange::AddDateRange) {
        range = g_rangesEditor ? g_rangesEditor(m_database, this) : -1;
        // The editor may have added or deleted ranges, so the menu is rebuilt before the result is
        // chosen.
        fillMenu();
        if (range < 0)
            range = TDateRange::Today;
    } else if (range == TDateRange::Custom) {
        // The dialog works on copies, so cancelling leaves both the range and its dates as they
        // were.
        QDate from = m_from;
        QDate to = m_to;
        if (!g_customRangeDialog || !g_customRangeDialog(from, to, this))
            return;
        m_from = from;
        m_to = to;
        m_customChosen = true;
    }
    setRange(range);
}

void TDateRangeButton::setRange(int range)
{
    // A stored range that was deleted (or a number no range carries) would
    // leave an empty label and stale dates: Today stands in for it.
    if (!rangeExists(range))
        range = TDateRange::Today;
    m_range = range;
    setText(dateRangeList.rangeName(range));
    // Until custom dates are given, the pair follows the chosen range, so choosing Custom after
    // This Week opens the dialog with that week. Afterwards the user's own dates are kept as the
    // preset.
    if (!m_customChosen && range != TDateRange::Custom)
        dateRangeList.datesOf(range, m_from, m_to);
}

void TDateRangeButton::dateRange(QDate &from, QDate &to)
{
    if (m_range == TDateRange::Custom) {
        from = m_from;
        to = m_to;
        return;
    }
    // The stored range may have been deleted since it was chosen; falling back changes the label
    // too, which is why this method is not const.
    if (!rangeExists(m_range))
        setRange(TDateRange::Today);
    // Computed at each call, so a relative range such as Today stays right when the window is open
    // past midnight.
    dateRangeList.datesOf(m_range, from, to);
}
