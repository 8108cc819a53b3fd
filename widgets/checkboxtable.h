#ifndef WIDGETS_CHECKBOXTABLE_H
#define WIDGETS_CHECKBOXTABLE_H

#include "widgets/checkonclick.h"
#include "widgets/tablewidget.h"

// A table whose column 0 holds check boxes that a click checks and a click
// on the current cell toggles. Its users follow the table's own cellChanged
// and currentCellChanged signals.
class TCheckBoxTable : public TTableWidget
{
    Q_OBJECT

public:
    explicit TCheckBoxTable(QWidget *parent = nullptr);

    // A cell of the row; in column 0 with a check box, elsewhere plain and
    // not editable.
    QTableWidgetItem *setCheckItem(int row, int column, const QString &text, int value,
                                   bool checked);
    bool isChecked(int row, int column = 0) const { return isCellChecked(row, column); }
    int firstCheckedRow(int column = 0) const;
    bool isValueChecked(int value, int column = 0) const;
    void setRowChecked(int row, bool checked, int column = 0);
    void setValueChecked(int value, bool checked, int column = 0);
    void setCheckedValues(const QList<int> &values, int column = 0);
    void scrollToFirstChecked(QAbstractItemView::ScrollHint hint, int column = 0);
    // Makes the row current in the current column; when it already is, the
    // table still announces it, so that listeners refresh.
    void selectRow(int row);
    void selectFirstChecked(int column = 0);
    void setCellEnabled(int row, int column, bool enabled);

    bool clickToggles() const { return m_checkOnClick.isEnabled(); }
    void setClickToggles(bool on) { m_checkOnClick.setEnabled(on); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    QSize sizeHint() const override;

public slots:
    void checkAll(int column);
    void checkAll() { checkAll(0); }
    void uncheckAll(int column);
    void uncheckAll() { uncheckAll(0); }

signals:
    void itemToggled(int row, int column, bool checked);
    void itemSelected(int row, int column);

private:
    void setColumnChecked(int column, bool checked);

    TCheckOnClick m_checkOnClick;
};

#endif // WIDGETS_CHECKBOXTABLE_H
