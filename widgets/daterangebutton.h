#ifndef WIDGETS_DATERANGEBUTTON_H
#define WIDGETS_DATERANGEBUTTON_H

#include <QDate>
#include <QPushButton>
#include <QSqlDatabase>

class QMenu;

// A push button with a menu of date ranges: the standard ranges, the
// school's stored ranges, "Add date range" (the date ranges editor) and
// "Custom" (a dialog for two dates). It shows the chosen range's name and
// gives its dates.
//
// Both dialogs belong to the screens above the widgets, which install them
// when the application starts: the editor (reports/daterangeseditor.cpp)
// and the custom dialog (student/inputdaterange.cpp). Without the editor
// "Add date range" chooses Today; without the custom dialog "Custom"
// changes nothing.
class TDateRangeButton : public QPushButton
{
    Q_OBJECT

public:
    // Edits the stored ranges modally; the range to choose, -1 for none.
    using RangesEditor = int (*)(QSqlDatabase &database, QWidget *parent);
    // Asks for two dates, preset with from and to; false when cancelled.
    using CustomRangeDialog = bool (*)(QDate &from, QDate &to, QWidget *parent);

    // Each returns the hook it replaces.
    static RangesEditor installRangesEditor(RangesEditor editor);
    static CustomRangeDialog installCustomRangeDialog(CustomRangeDialog dialog);

    explicit TDateRangeButton(QWidget *parent = nullptr);

    // The connection on which the date ranges editor works; fills the menu.
    void setDatabase(const QSqlDatabase &database);
    void setRange(int range);
    int range() const { return m_range; }
    // The dates of the chosen range, computed now; for "Custom" the dates
    // the custom dialog gave.
    void dateRange(QDate &from, QDate &to);

    QMenu *rangeMenu() const { return m_menu; }

private slots:
    void menu_triggered();

private:
    void fillMenu();
    bool rangeExists(int range) const;

    QMenu *m_menu = nullptr;
    QDate m_from;
    QDate m_to;
    bool m_customChosen = false;
    QSqlDatabase m_database;
    int m_range = 3;
};

#endif // WIDGETS_DATERANGEBUTTON_H
