#ifndef TESTS_SUPPORT_PERSONINPUT_H
#define TESTS_SUPPORT_PERSONINPUT_H

#include <functional>

class QAbstractButton;
class QLineEdit;
class QListWidget;
class QString;
class QTableWidget;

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

#endif // TESTS_SUPPORT_PERSONINPUT_H
