#ifndef WIDGETS_TREEWIDGET_H
#define WIDGETS_TREEWIDGET_H

#include "core/base/inttext.h"

#include <QPair>
#include <QSet>
#include <QTreeWidget>
#include <QVector>

// The tree of the pages: items carry int values (under Qt::UserRole) next
// to their texts and are told apart by their item type, so that they are
// found, refilled and remembered by key, (type, value in column 0). A
// missing item reads as (0, `defaultValue`). A single click expands an
// item, and a receiver of scrapeCurrentItem may veto a change of the
// current item by mouse, keys or keyboard search.
class TTreeWidget : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(int defaultValue READ defaultValue WRITE setDefaultValue)
    Q_PROPERTY(int toolTipLength READ toolTipLength WRITE setToolTipLength)

public:
    using Key = QPair<int, int>;

    explicit TTreeWidget(QWidget *parent = nullptr);

    int defaultValue() const { return m_defaultValue; }
    void setDefaultValue(int value) { m_defaultValue = value; }
    int toolTipLength() const { return m_toolTipLength; }
    // Stores the length and re-applies the tooltips of the whole tree.
    void setToolTipLength(int length);

    // A text longer than `toolTipLength` becomes its own tooltip.
    void setItemText(QTreeWidgetItem *item, int column, const QString &text);
    // A text of at least `toolTipLength` characters becomes its own tooltip,
    // in every column of item and its descendants.
    void updateToolTips(QTreeWidgetItem *item);
    // A null parent is the top level, a negative column the tree column.
    QTreeWidgetItem *setChildItem(QTreeWidgetItem *parent, int index, const QString &text,
                                  int value, int itemType, int column = -1);
    // Refills the children of parent in place, keeping the current item by
    // key when it is among the new pairs (the last matching one wins, else
    // the first child becomes current).
    void setChildItems(const QList<TIntText> &items, int column = 0,
                       QTreeWidgetItem *parent = nullptr, int itemType = QTreeWidgetItem::Type);
    // Deletes the children of parent beyond the first keep.
    void deleteChildren(QTreeWidgetItem *parent, int keep = 0);
    // Takes the selected rows out; the caller owns them.
    QList<QTreeWidgetItem *> takeSelectedItems();
    void expandParents(QTreeWidgetItem *item);
    // Stores each row's size hint of column 0 under role, for item (null:
    // the whole tree) and its descendants, and lays the tree out again
    // when one changed, so that delegates reading the role see new heights.
    void refreshRowHeights(int role, QTreeWidgetItem *item = nullptr);
    void fitColumnToHeader(int column);
    void clearHover();
    void updateViewport();

    int itemValue(QTreeWidgetItem *item, int column = 0) const;
    Key itemKey(QTreeWidgetItem *item, int column = 0) const;
    int currentType() const;
    int currentValue(int column = 0) const;
    Key currentKey(int column = 0) const;
    QString currentText(int column = 0) const;
    QTreeWidgetItem *findItem(int value, int itemType, QTreeWidgetItem *start = nullptr) const;
    QTreeWidgetItem *findItemByKey(Key key, QTreeWidgetItem *start = nullptr) const;
    void setCurrentKey(Key key, int column = 0);
    static int valueOfItem(QTreeWidgetItem *item, int column, int defaultValue);
    static Key keyOfItem(QTreeWidgetItem *item, int column, int defaultValue);
    QSet<Key> expandedKeys(int column = -1) const;
    QList<int> selectedValues(int column = 0) const;
    QVector<Key> selectedKeys(int column = 0) const;
    // Makes item current, or, when it already is, tells the listeners again.
    void setCurrentItemOrNotify(QTreeWidgetItem *item);
    // The item to make current once the selected rows are deleted.
    QTreeWidgetItem *unselectedNeighbour() const;
    Key keyAfterRemoval(int column = -1) const;
    int valueAfterRemoval(int column = 0) const;

    QSize sizeHint() const override;
    void keyboardSearch(const QString &search) override;

signals:
    // Emitted with allow true before the current item would change by the
    // mouse, the keys or keyboard search; set allow false to keep it. Connect
    // directly.
    void scrapeCurrentItem(bool &allow);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int sizeHintForColumn(int column) const override;

private slots:
    void itemClickedExpand(QTreeWidgetItem *item, int column);

private:
    bool currentChangeAllowed();
    int resolvedColumn(int column) const;
    QString headerText(int column) const;
    void applyToolTips(QTreeWidgetItem *item);
    void collectExpandedKeys(QTreeWidgetItem *item, int column, QSet<Key> &keys) const;

    int m_defaultValue = 0;
    int m_toolTipLength = 20;
};

#endif // WIDGETS_TREEWIDGET_H
