#ifndef STUDENT_EDITUSERWIDGETS_H
#define STUDENT_EDITUSERWIDGETS_H

#include "data/session/user.h"

#include <Qt>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class TLineEditUpper;

// What the user editor and its rows build alike: the widgets sit in the
// editor's grid and belong to its frame, named for the tests.

// A widget of the host (or of one of its groups), named.
template <typename T, typename Parent> T *newEditUserWidget(Parent *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}
// A label in the first column of the row.
QLabel *addEditUserLabel(QFrame *host, QGridLayout *grid, int row, const char *name,
                         Qt::Alignment alignment = {});
// A field in the second column of the row, under its label in the first.
TLineEditUpper *addEditUserLineEdit(QFrame *host, QGridLayout *grid, int row, QLabel *&label,
                                    const char *name, const char *labelName);
// The column's length, or the field's own limit where the schema leaves it
// open.
void setEditUserLengthLimit(QLineEdit *edit, int length);

// Writes the value into the record's field when it differs and marks the
// record modified, so that an untouched record stays clean.
template <typename Value> void assignUserField(TUser *user, Value &field, const Value &value)
{
    if (field != value) {
        field = value;
        user->modified = true;
    }
}

#endif // STUDENT_EDITUSERWIDGETS_H
