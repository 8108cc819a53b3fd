#ifndef TESTS_SUPPORT_PERSONINPUT_H
#define TESTS_SUPPORT_PERSONINPUT_H

#include <Qt>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListWidget;
class QString;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// What a person does while the program waits in one of its own event loops
// (a modal dialog, a running practice), done from a timer of that loop.

// Runs check on every tick of the event loop, every 20 ms, until it
// returns true or timeoutMs have passed.
void onEveryTickUntil(const std::function<bool()> &check, int timeoutMs);

// Replaces a field's text as a person does: a click into it, Ctrl+A, Delete,
// the new text typed.
void typeIntoLineEdit(QLineEdit *edit, const QString &text);

// A click on the check mark of a check box or radio button, which a wide
// button has at its left.
void clickIndicator(QAbstractButton *button);

// A click on the middle of a list's row, scrolled into sight first.
void clickListRow(QListWidget *list, int row);
// A click on the middle of a table's row, scrolled into sight first.
void clickTableRow(QTableWidget *table, int row);
// A click on the check mark of a list's row, where the style draws it,
// scrolled into sight first.
void clickListRowCheckMark(QListWidget *list, int row);
// A click, with the keys held, on the middle of a tree's item, scrolled
// into sight first.
void clickTreeItem(QTreeWidget *tree, QTreeWidgetItem *item,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A click on the check box of a tree row's column, where the style draws
// it.
void clickTreeItemCheckMark(QTreeWidget *tree, int row, int column);
// Runs act on the application's modal window of that object name once it
// shows, then closes the window as its close button does; gives up after
// timeoutMs.
void onModalWindow(const QString &objectName, const std::function<void(QWidget *)> &act,
                   int timeoutMs);
// Chooses the first item of a closed combo box whose user-role value is
// value with the arrow keys, as a person does, one item at a time from the
// current one. False when no item has the value.
bool chooseComboValue(QComboBox *combo, int value);

#endif // TESTS_SUPPORT_PERSONINPUT_H
