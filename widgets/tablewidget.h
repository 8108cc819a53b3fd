#ifndef WIDGETS_TABLEWIDGET_H
#define WIDGETS_TABLEWIDGET_H

#include "core/base/inttext.h"

#include <QPersistentModelIndex>
#include <QTableWidget>
#include <QTimer>

// The table of the selectors, pages and dialogs: each cell carries an int
// value (under Qt::UserRole) next to its text, a column is filled from
// value-text pairs and queried by value. A value query on a missing cell
// answers `defaultValue`.
class TTableWidget : public QTableWidget
{
    Q_OBJECT
    Q_PROPERTY(bool adjustDefaultRowSize READ adjustDefaultRowSize WRITE setAdjustDefaultRowSize)
    Q_PROPERTY(int toolTipLength READ toolTipLength WRITE setToolTipLength)
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue)

public:
    explicit TTableWidget(QWidget *parent = nullptr);

    bool adjustDefaultRowSize() const { return m_adjustDefaultRowSize; }
    void setAdjustDefaultRowSize(bool adjust) { m_adjustDefaultRowSize = adjust; }
    int toolTipLength() const { return m_toolTipLength; }
    void setToolTipLength(int length);
    int defaultValue() const { return m_defaultValue; }
    void setDefaultValue(int value) { m_defaultValue = value; }

    // One row per pair in the column, check marks kept by value; makes the
    // last row carrying selectValue current (row 0 when none does), or,
    // when selectValue is not above noValue, the row of the value current
    // before. Only the final change of the current cell is signalled.
    int setItems(const QList<TIntText> &items, int selectValue, int noValue,
                 bool checkable = false, int column = 0);
    QTableWidgetItem *setCell(int row, int column, const QString &text, int value,
                              bool checkable = false, bool checked = false);
    QTableWidgetItem *fillCell(int row, int column, const QString &text, int value,
                               bool checkable = false, bool checked = false);
    QTableWidgetItem *setValueText(int value, const QString &text, int column = 0);
    void setCellValue(int row, int column, int value, int role = Qt::UserRole);
    void setRowBold(int row, bool bold);
    void swapRows(int rowA, int rowB);
    // Empties the table, its header items too, and repaints.
    void clearAndUpdate();
    void clearContents();

    int cellValue(int row, int column, int role = Qt::UserRole) const;
    int currentValue() const;
    int currentRowValue(int column = 0) const;
    QString cellText(int row, int column) const;
    QString currentText() const;
    QString textOfValue(int value, int column = 0) const;
    int rowOfValue(int value, int column = 0) const;
    int rowOfValueOrFirst(int value, int column = 0) const;
    QList<int> selectedValues(int column = 0) const;
    // The value to select once the selected rows are deleted.
    int valueAfterDelete(int column = 0) const;
    static int itemValue(const QTableWidgetItem *item, int role, int defaultValue);
    static void setItemData(QTableWidgetItem *item, int value, int role = Qt::UserRole);

    bool isCellChecked(int row, int column) const;
    bool isCurrentChecked() const;
    void setCellChecked(int row, int column, bool checked);
    int cellCheckState(int row, int column) const;
    int currentCheckState() const;
    void setCellCheckState(int row, int column, int state);
    bool isCellCheckable(int row, int column) const;
    void setCellCheckable(int row, int column, bool checkable);
    QList<int> checkedValues(int column = 0) const;
    bool cellHasFlag(int row, int column, Qt::ItemFlag flag) const;
    void setCellFlag(int row, int column, Qt::ItemFlag flag, bool on);
    static bool isItemChecked(const QTableWidgetItem *item);
    static void setItemChecked(QTableWidgetItem *item, bool checked);
    static int itemCheckState(const QTableWidgetItem *item);
    static void setItemCheckState(QTableWidgetItem *item, int state);
    static bool isItemCheckable(const QTableWidgetItem *item);
    static bool hasFlag(const QTableWidgetItem *item, Qt::ItemFlag flag);
    static void setItemFlag(QTableWidgetItem *item, Qt::ItemFlag flag, bool on);

    void selectValue(int value, int column = 0);
    void scrollToCurrent();
    // Makes the item current, without signals, 10 ms later; a null item
    // cancels a pending reselection. The item is followed by its model
    // position, so rows moving meanwhile are allowed and a removed item is
    // simply not reselected.
    void reselectItemLater(QTableWidgetItem *item);
    // Width 0 or less stretches the column; otherwise it is fixed.
    void setColumnWidth(int column, int width);
    // Widens the column, never narrows it, to fit its header text.
    void fitColumnToHeader(int column);
    void setSizeHint(const QSize &size);
    void clearHover();
    void updateViewport();

    QSize sizeHint() const override;

signals:
    void resized();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    int sizeHintForColumn(int column) const override;

private slots:
    void reselectItem();

private:
    QString headerText(int column) const;

    bool m_adjustDefaultRowSize = true;
    int m_toolTipLength = 20;
    int m_defaultValue = 0;
    QPersistentModelIndex m_reselectIndex;
    QSize m_sizeHint{-1, -1};
    // Fits the rows to wrapped text once the columns have their widths.
    QTimer m_rowFitTimer;
};

#endif // WIDGETS_TABLEWIDGET_H
