#ifndef ADMIN_COURSES_ENTRYPARAMWIDGETS_H
#define ADMIN_COURSES_ENTRYPARAMWIDGETS_H

#include "widgets/combobox.h"

#include <QString>

class QColor;
class QFrame;
class QSpinBox;
class QWidget;

// The widgets the entries page and its parameter panels build alike.

// What the entry lookups answer for no current row.
constexpr int noLookupValue = -1;

// The widget named for the page's slots and tests.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Brings a lookup to the row of value (row 0 when it is not offered); when
// that row is current already, or there is none, the lookup's slot runs
// directly, so that what depends on the lookup is shown either way.
template <class Slot> void bringLookupTo(TComboBox *box, int value, Slot slot)
{
    const int row = box->indexOfValueOrFirst(value);
    if (row >= 0 && row != box->currentIndex())
        box->setCurrentIndex(row);
    else
        slot(row);
}

// A lookup of eight visible rows whose long names shorten in the box and
// show whole in its list; a wide one is never narrower than 150 pixels.
TComboBox *entryLookup(QWidget *parent, const char *name, bool wide);
QSpinBox *entrySpinBox(QWidget *parent, const char *name, int minimum, int maximum, int value);
QFrame *entryHorizontalLine(QWidget *parent, const char *name);
// The widget's text in the colour, and in the other colour while disabled.
void setEntryTextColours(QWidget *widget, const QColor &colour, const QColor &disabled);

#endif // ADMIN_COURSES_ENTRYPARAMWIDGETS_H
