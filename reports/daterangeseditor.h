#ifndef REPORTS_DATERANGESEDITOR_H
#define REPORTS_DATERANGESEDITOR_H

#include "core/korvelform.h"

#include <QSqlDatabase>

#include <memory>

namespace Ui {
class DateRangesEditor;
}

class QTableWidgetItem;
class TDateRange;

// Edits the school's stored date ranges (the process-wide date range list)
// in a table of name, From and To. Every opening starts with a new range;
// a row is written to the database as soon as the user leaves it, and a
// row whose dates are in the wrong order cannot be left.
class TDateRangesEditor : public TKorvelForm
{
    Q_OBJECT

public:
    TDateRangesEditor(const QSqlDatabase &database, QWidget *parent);
    ~TDateRangesEditor() override;

    int currentRangeNumber() const;

protected:
    void retranslate() override;

private slots:
    void on_btnAddRange_clicked();
    void on_btnDeleteRange_clicked();
    void on_buttonBox_accepted();
    void on_ranges_currentItemChanged(QTableWidgetItem *current, QTableWidgetItem *previous);

private:
    enum Column { NameColumn = 0, FromColumn = 1, ToColumn = 2 };

    void addRangeRow(int row, const TDateRange *range);
    bool validateCurrentRow();
    bool saveChanges();
    void updateDeleteButton();
    void setColumnHeaders();

    std::unique_ptr<Ui::DateRangesEditor> ui;
    QSqlDatabase m_database;
    int m_currentRangeRow = -1;
    bool m_suppressValidation = false;
};

// Runs the editor modally on the connection and returns the number of the
// range in the current row, or -1 when no row is current.
int editDateRanges(QSqlDatabase &database, QWidget *parent);

#endif // REPORTS_DATERANGESEDITOR_H
