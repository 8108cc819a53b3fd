#ifndef CORE_CLOSEBUTTONBOX_H
#define CORE_CLOSEBUTTONBOX_H

#include <QDialogButtonBox>

class QBoxLayout;
class QWidget;

// Puts a button box with Close, or Cancel where a choice is abandoned
// (object name "closeButtonBox"), at the end of the row given, else at the
// foot of the form's layout, across all its columns. The button closes the
// form as its window's close button does, through the form's own close
// handling, so a form that stores or checks on closing does so for the
// button too.
QDialogButtonBox *addCloseButtonBox(QWidget *form, QBoxLayout *row = nullptr,
                                    QDialogButtonBox::StandardButton button
                                    = QDialogButtonBox::Close);

#endif // CORE_CLOSEBUTTONBOX_H
