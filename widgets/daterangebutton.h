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
class TDateRangeButton : public QPushButton
{
    Q_OBJECT

public:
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
