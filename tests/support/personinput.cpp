/*
 * Drives widgets with the mouse and key events of QTest, so that the widgets' own input handling
 * runs instead of their setters. The click helpers work out a point and click it at once, before
 * they return. onEveryTickUntil() only starts a timer and returns; its work happens later, when an
 * event loop runs. onModalWindow() builds on it, so it has to be called before the code that opens
 * the window and blocks.
 */
#include "support/personinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int personInputTickMs = 20;

} // namespace

void onEveryTickUntil(const std::function<bool()> &check, int timeoutMs)
{
    // Both objects outlive this function, which returns before the first tick. The lambda holds
    // the pointers and frees them at the end.
    auto *timer = new QTimer;
    timer->setInterval(personInputTickMs);
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, check, timeoutMs] {
        // The check comes before the time test, so it runs at least once even with a timeout of 0.
        // The timer is inside its own signal here, hence deleteLater() for it and a plain delete
        // for the clock.
        if (check() || clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
        }
    });
    timer->start();
}

void typeIntoLineEdit(QLineEdit *edit, const QString &text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void clickIndicator(QAbstractButton *button)
{
    // Two pixels in from the left at half height: a button 20 pixels high is clicked at (2, 10).
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(2, button->height() / 2));
}

void clickListRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    if (!item)
        return;
    list->scrollToItem(item);
    // The item's rectangle is in viewport coordinates and changes with scrolling, so it is read
    // after scrollToItem() and the click goes to the viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void clickTableRow(QTableWidget *table, int row)
{
    // The row is reached through its item in column 0; a row without one gets no click.
    QTableWidgetItem *item = table->item(row, 0);
    if (!item)
        return;
    table->scrollToItem(item);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
}

void clickListRowCheckMark(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    if (!item)
        return;
    list->scrollToItem(item);
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(item);
    // The style places the check mark by these features, so they have to match a row with a mark
    // and a text.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box =
        list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

void clickTreeItem(QTreeWidget *tree, QTreeWidgetItem *item, Qt::KeyboardModifiers modifiers)
{
    if (!item)
        return;
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers,
                      tree->visualItemRect(item).center());
}

bool chooseComboValue(QComboBox *combo, int value)
{
    // The limit of two keys per item ends the loop when the selection never settles: 5 items allow
    // 10 keys.
    combo->setFocus(Qt::OtherFocusReason);
    // Each key moves one item; a combo that refills itself as it changes
    // may move the wanted item, so its index is looked up again.
    for (int step = 0; step < combo->count() * 2; ++step) {
        const int index = combo->findData(value);
        if (index < 0 || index == combo->currentIndex())
            return index >= 0;
        QTest::keyClick(combo, index > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    }
    // The last key of the loop may have reached the value, which no further pass has looked at.
    return combo->currentData().toInt() == value;
}

void onModalWindow(const QString &objectName, const std::function<void(QWidget *)> &act,
                   int timeoutMs)
{
    // A tick that finds no modal window, or another one on top, returns false and the wait goes
    // on.
    onEveryTickUntil(
        [objectName, act] {
            QWidget *window = QApplication::activeModalWidget();
            if (!window || !window->isVisible() || window->objectName() != objectName)
                return false;
            act(window);
            window->close();
            return true;
        },
        timeoutMs);
}

void clickTreeItemCheckMark(QTreeWidget *tree, int row, int column)
{
    QStyleOptionViewItem option;
    option.initFrom(tree);
    // The index has no parent, so row counts top-level items. Nothing is scrolled here: the row
    // has to be in sight already.
    option.rect = tree->visualRect(tree->model()->index(row, column));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box =
        tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
}
