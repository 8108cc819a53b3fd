#ifndef ADMIN_LIBRARY_LIBRARYNAMEDWIDGET_H
#define ADMIN_LIBRARY_LIBRARYNAMEDWIDGET_H

#include <QString>

class QLayout;
class QRadioButton;
class QWidget;
class TButtonGroup;

// A new widget of the library's forms built in code, named for the slots
// connected by name, the tests and the style sheet.
template <class T>
T *newNamedWidget(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A new named radio button in the group under the id, added to the layout.
QRadioButton *newGroupRadio(QWidget *parent, QLayout *layout, TButtonGroup *group,
                            const char *name, int id);

#endif // ADMIN_LIBRARY_LIBRARYNAMEDWIDGET_H
