#include "widgets/treewidget.h"

#include "core/formutilities.h"
#include "core/updatesblocker.h"
#include "widgets/itemviewsupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace {

// Steps from index while it is one of the selected rows.
template <typename Step>
QModelIndex walkPastSelected(QModelIndex index, const QModelIndexList &selected, Step step)
{
    while (index.isValid() && !selected.isEmpty() && selected.contains(index))
        index = step(index);
    return index;
}

} // namespace

TTreeWidget::TTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemClicked, this, &TTreeWidget::itemClickedExpand);
    prepareItemView(this);
}

void TTreeWidget::setToolTipLength(int length)
{
    m_toolTipLength = length;
    updateToolTips(invisibleRootItem());
}

void TTreeWidget::setItemText(QTreeWidgetItem *item, int column, const QString &text)
{
    if (!item)
        return;
    item->setText(column, text);
    // Unlike the whole-tree rule, a text of exactly the length gets none.
    item->setToolTip(column, m_toolTipLength > 0 && text.length() > m_toolTipLength ? text
                                                                                    : QString());
}

void TTreeWidget::updateToolTips(QTreeWidgetItem *item)
{
    if (!item)
        return;
    applyToolTips(item);
}

void TTreeWidget::applyToolTips(QTreeWidgetItem *item)
{
    for (int column = 0; column < item->columnCount(); ++column)
        item->setToolTip(column, longTextToolTip(item->text(column), m_toolTipLength));
    for (int child = 0; child < item->childCount(); ++child)
        applyToolTips(item->child(child));
}

QTreeWidgetItem *TTreeWidget::setChildItem(QTreeWidgetItem *parent, int index, const QString &text,
                                           int value, int itemType, int column)
{
    if (!parent)
        parent = invisibleRootItem();
    QTreeWidgetItem *item = nullptr;
    if (index >= 0 && index < parent->childCount()) {
        item = parent->child(index);
    } else {
        item = new QTreeWidgetItem(itemType);
        parent->addChild(item);
    }
    setItemText(item, resolvedColumn(column), text);
    item->setData(0, Qt::UserRole, value);
    return item;
}

void TTreeWidget::setChildItems(const QList<TIntText> &items, int column, QTreeWidgetItem *parent,
                                int itemType)
{
    const TUpdatesBlocker updatesBlocker(this);
    const Key current(currentType(), valueOfItem(currentItem(), 0, 0));
    QTreeWidgetItem *candidate = nullptr;
    for (int i = 0; i < items.size(); ++i) {
        const TIntText &pair = items.at(i);
        QTreeWidgetItem *item = setChildItem(parent, i, pair.text, pair.value, itemType, column);
        if (i == 0 || (pair.value == current.second && itemType == current.first))
            candidate = item;
    }
    setCurrentItem(candidate);
    deleteChildren(parent, items.size());
}

void TTreeWidget::deleteChildren(QTreeWidgetItem *parent, int keep)
{
    if (!parent)
        parent = invisibleRootItem();
    const int first = qMax(keep, 0);
    for (int child = parent->childCount() - 1; child >= first; --child)
        delete parent->takeChild(child);
}

QList<QTreeWidgetItem *> TTreeWidget::takeSelectedItems()
{
    QModelIndexList selected = selectionModel()->selectedRows(0);
    const QPersistentModelIndex current = currentIndex().sibling(currentIndex().row(), 0);
    QModelIndex next = walkPastSelected(current, selected,
                                        [this](const QModelIndex &index) { return indexBelow(index); });
    if (!next.isValid()) {
        next = walkPastSelected(current, selected,
                                [this](const QModelIndex &index) { return indexAbove(index); });
    }
    const QPersistentModelIndex target(next);

    std::sort(selected.begin(), selected.end());
    // Resolved before anything moves: an index goes stale once a row above
    // it is taken.
    QList<QTreeWidgetItem *> items;
    for (const QModelIndex &index : qAsConst(selected))
        items.append(itemFromIndex(index));
    QList<QTreeWidgetItem *> taken;
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        QTreeWidgetItem *item = *it;
        QTreeWidgetItem *parent = item->parent();
        taken.prepend(parent ? parent->takeChild(parent->indexOfChild(item))
                             : takeTopLevelItem(indexOfTopLevelItem(item)));
    }
    setCurrentIndex(target.isValid() ? QModelIndex(target) : indexAt(QPoint(0, 0)));
    return taken;
}

void TTreeWidget::expandParents(QTreeWidgetItem *item)
{
    if (!item)
        return;
    for (QTreeWidgetItem *parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
}

void TTreeWidget::refreshRowHeights(int role, QTreeWidgetItem *item)
{
    if (!item) {
        item = invisibleRootItem();
    } else {
        const int height = indexRowSizeHint(indexFromItem(item, 0));
        if (height != item->data(0, role).toInt()) {
            item->setData(0, role, height);
            executeDelayedItemsLayout();
        }
    }
    for (int child = 0; child < item->childCount(); ++child)
        refreshRowHeights(role, item->child(child));
}

void TTreeWidget::fitColumnToHeader(int column)
{
    QHeaderView *view = header();
    if (!view)
        return;
    // The header draws in its own font unless the header item sets one.
    const QTreeWidgetItem *headings = headerItem();
    const QVariant itemFont = headings ? headings->data(column, Qt::FontRole) : QVariant();
    const QFont font = itemFont.isValid() ? itemFont.value<QFont>() : view->font();
    const int width = headerTextWidth(font, headerText(column));
    view->resizeSection(column, qMax(view->sectionSize(column), width));
}

void TTreeWidget::clearHover()
{
    clearViewHover(this);
}

void TTreeWidget::updateViewport()
{
    updateViewViewport(this);
}

int TTreeWidget::itemValue(QTreeWidgetItem *item, int column) const
{
    return valueOfItem(item, column, m_defaultValue);
}

TTreeWidget::Key TTreeWidget::itemKey(QTreeWidgetItem *item, int column) const
{
    return keyOfItem(item, resolvedColumn(column), m_defaultValue);
}

int TTreeWidget::currentType() const
{
    const QTreeWidgetItem *item = currentItem();
    return item ? item->type() : 0;
}

int TTreeWidget::currentValue(int column) const
{
    return itemValue(currentItem(), column);
}

TTreeWidget::Key TTreeWidget::currentKey(int column) const
{
    return Key(currentType(), currentValue(column));
}

QString TTreeWidget::currentText(int column) const
{
    const QTreeWidgetItem *item = currentItem();
    return item ? item->text(column) : QString();
}

QTreeWidgetItem *TTreeWidget::findItem(int value, int itemType, QTreeWidgetItem *start) const
{
    return findItemByKey(Key(itemType, value), start);
}

QTreeWidgetItem *TTreeWidget::findItemByKey(Key key, QTreeWidgetItem *start) const
{
    if (start && start->type() == key.first && valueOfItem(start, 0, 0) == key.second)
        return start;
    const QTreeWidgetItem *parent = start ? start : invisibleRootItem();
    for (int child = 0; child < parent->childCount(); ++child) {
        if (QTreeWidgetItem *found = findItemByKey(key, parent->child(child)))
            return found;
    }
    return nullptr;
}

void TTreeWidget::setCurrentKey(Key key, int column)
{
    if (currentKey(column) == key)
        emit itemSelectionChanged();
    else
        setCurrentItem(findItemByKey(key));
}

int TTreeWidget::valueOfItem(QTreeWidgetItem *item, int column, int defaultValue)
{
    return item ? item->data(column, Qt::UserRole).toInt() : defaultValue;
}

TTreeWidget::Key TTreeWidget::keyOfItem(QTreeWidgetItem *item, int column, int defaultValue)
{
    return item ? Key(item->type(), valueOfItem(item, column, defaultValue)) : Key(0, defaultValue);
}

QSet<TTreeWidget::Key> TTreeWidget::expandedKeys(int column) const
{
    QSet<Key> keys;
    collectExpandedKeys(invisibleRootItem(), resolvedColumn(column), keys);
    return keys;
}

void TTreeWidget::collectExpandedKeys(QTreeWidgetItem *item, int column, QSet<Key> &keys) const
{
    for (int child = 0; child < item->childCount(); ++child) {
        QTreeWidgetItem *node = item->child(child);
        if (node->isExpanded())
            keys.insert(itemKey(node, column));
        collectExpandedKeys(node, column, keys);
    }
}

QList<int> TTreeWidget::selectedValues(int column) const
{
    QList<int> values;
    int last = -1;
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        const int value = itemValue(itemFromIndex(index), column);
        if (value != last) {
            values.append(value);
            last = value;
        }
    }
    return values;
}

QVector<TTreeWidget::Key> TTreeWidget::selectedKeys(int column) const
{
    QModelIndexList indexes = selectionModel()->selectedIndexes();
    const QModelIndex current = currentIndex();
    if (!indexes.isEmpty() && current.isValid() && !indexes.contains(current))
        indexes = {current};
    QVector<Key> keys;
    for (const QModelIndex &index : qAsConst(indexes)) {
        if (index.column() == column)
            keys.append(keyOfItem(itemFromIndex(index), column, m_defaultValue));
    }
    return keys;
}

void TTreeWidget::setCurrentItemOrNotify(QTreeWidgetItem *item)
{
    if (item == currentItem())
        emit itemSelectionChanged();
    else
        setCurrentItem(item);
}

QTreeWidgetItem *TTreeWidget::unselectedNeighbour() const
{
    const QModelIndexList selected = selectionModel()->selectedRows(0);
    const QModelIndex current = currentIndex().sibling(currentIndex().row(), 0);
    QModelIndex found = walkPastSelected(current, selected, [](const QModelIndex &index) {
        return index.sibling(index.row() + 1, 0);
    });
    if (!found.isValid()) {
        found = walkPastSelected(current, selected, [](const QModelIndex &index) {
            return index.sibling(index.row() - 1, 0);
        });
    }
    if (!found.isValid())
        found = current.parent();
    return itemFromIndex(found);
}

TTreeWidget::Key TTreeWidget::keyAfterRemoval(int column) const
{
    return itemKey(unselectedNeighbour(), column);
}

int TTreeWidget::valueAfterRemoval(int column) const
{
    return itemValue(unselectedNeighbour(), column);
}

QSize TTreeWidget::sizeHint() const
{
    return QSize(20, 20);
}

void TTreeWidget::keyboardSearch(const QString &search)
{
    if (currentChangeAllowed())
        QTreeWidget::keyboardSearch(search);
}

bool TTreeWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        setFont(actualFont(QApplication::font()));
    return QTreeWidget::event(event);
}

void TTreeWidget::mousePressEvent(QMouseEvent *event)
{
    if (currentChangeAllowed())
        QTreeWidget::mousePressEvent(event);
    else
        event->accept();
}

QModelIndex TTreeWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    return currentChangeAllowed() ? QTreeWidget::moveCursor(action, modifiers) : QModelIndex();
}

int TTreeWidget::sizeHintForColumn(int column) const
{
    return qMax(QTreeWidget::sizeHintForColumn(column), headerTextWidth(font(), headerText(column)));
}

void TTreeWidget::itemClickedExpand(QTreeWidgetItem *item, int column)
{
    if (!itemsExpandable() || !item)
        return;
    if (column != treePosition() && selectionBehavior() != SelectRows)
        return;
    if ((item->flags() & Qt::ItemIsEnabled) && !item->isExpanded() && item->childCount() > 0)
        item->setExpanded(true);
}

bool TTreeWidget::currentChangeAllowed()
{
    bool allow = true;
    emit scrapeCurrentItem(allow);
    return allow;
}

int TTreeWidget::resolvedColumn(int column) const
{
    return column < 0 ? treePosition() : column;
}

QString TTreeWidget::headerText(int column) const
{
    const QTreeWidgetItem *header = headerItem();
    return header ? header->text(column) : QString();
}
