#ifndef ADMIN_COURSES_ENTRYPARAMWIDGETS_H
#define ADMIN_COURSES_ENTRYPARAMWIDGETS_H

#include <QString>

class QColor;
class QFrame;
class QSpinBox;
class QWidget;
class TComboBox;

// The widgets the entries page and its parameter panels build alike.

// What the entry lookups answer for no current row.
constexpr int noLookupValue = -1;

// The widget named for the page's slots and tests.
template <typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A lookup of eight visible rows whose long names shorten in the box and
// show whole in its list; a wide one is never narrower than 150 pixels.
TComboBox *entryLookup(QWidget *parent, const char *name, bool wide);
QSpinBox *entrySpinBox(QWidget *parent, const char *name, int minimum, int maximum, int value);
QFrame *entryHorizontalLine(QWidget *parent, const char *name);
// The widget's text in the colour, and in the other colour while disabled.
void setEntryTextColours(QWidget *widget, const QColor &colour, const QColor &disabled);

#endif // ADMIN_COURSES_ENTRYPARAMWIDGETS_H
