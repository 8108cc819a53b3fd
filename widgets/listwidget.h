#ifndef WIDGETS_LISTWIDGET_H
#define WIDGETS_LISTWIDGET_H

#include "core/base/busyflag.h"
#include "core/base/inttext.h"

#include <QListWidget>

// The list of choices of every screen: each item carries an int value
// (under Qt::UserRole) next to its text, the list is filled from
// value-text pairs and queried by value rather than by row.
class TListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit TListWidget(QWidget *parent = nullptr);

    // Refills the list in place, keeping check marks by value, and makes the
    // last row carrying selectValue current (row 0 when none does). When
    // selectValue is not above noValue the value current before stays
    // current. Emits nothing; returns the current row.
    int setItems(const QList<TIntText> &items, int selectValue, int noValue,
                 bool checkable = false);
    QListWidgetItem *addItem(const QString &text, int value, bool checked = false,
                             bool checkable = false);
    void appendItem(QListWidgetItem *item);
    void setItemText(QListWidgetItem *item, const QString &text);
    void setValueText(int value, const QString &text);
    void setToolTipLength(int length);
    int toolTipLength() const { return m_toolTipLength; }
    void moveItem(int from, int to);
    void clear();

    int valueAt(int row, int defaultValue) const;
    int currentValue(int defaultValue) const;
    QString currentText() const;
    QString valueText(int value) const;
    int rowOfValue(int value) const;
    int rowOfValueOrFirst(int value) const;
    int rowOfText(const QString &text) const;
    int rowOfTextOrFirst(const QString &text) const;
    int rowOfItem(QListWidgetItem *item) const;
    QList<int> selectedValues(int defaultValue) const;
    bool isMultiRowSelection() const;
    // The value to select once the item carrying value is deleted.
    int neighbourValue(int value, int noValue) const;

    bool isRowChecked(int row) const;
    bool isCurrentChecked() const;
    bool isValueChecked(int value) const;
    int firstCheckedRow() const;
    QList<int> checkedValues() const;
    void setRowChecked(int row, bool checked);
    void setValueChecked(int value, bool checked);
    void setCheckedValues(const QList<int> &values);
    void checkValues(const QList<int> &values) { setCheckedValues(values); }

    void selectRow(int row);
    int selectValue(int value);
    int selectFirstChecked();
    void clearHover();
    void updateViewport();

    static int itemValue(const QListWidgetItem *item, int defaultValue);
    static void setItemValue(QListWidgetItem *item, int value);
    static bool isItemChecked(const QListWidgetItem *item);
    static void setItemChecked(QListWidgetItem *item, bool checked);
    static void setItemFlag(QListWidgetItem *item, Qt::ItemFlag flag, bool on);
    static bool hasFlag(const QListWidgetItem *item, Qt::ItemFlag flag);

    QSize sizeHint() const override;

public slots:
    void checkAll();
    void uncheckAll();
    void hideAll();
    void showAll();

signals:
    // Emitted by the check-box list for every change of an item made
    // outside the list's own updates.
    void itemToggled(int row, bool checked);

protected:
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    // Raised while the list changes its items itself.
    bool isUpdating() const { return m_updating.isSet(); }
    TBusyFlag *updatingFlag() { return &m_updating; }

private:
    void setCheckStates(bool checked);
    void setItemsHidden(bool hidden);

    TBusyFlag m_updating;
    int m_toolTipLength = 20;
};

#endif // WIDGETS_LISTWIDGET_H
