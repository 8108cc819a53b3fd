#ifndef CORE_FORMBASEHELPERS_H
#define CORE_FORMBASEHELPERS_H

#include <QSize>

class QWidget;

// What the dialog base and the shown-form base do alike.

// On Polish: button images by object name, then a fitting size unless the
// form has the property "no-adjust-size".
void polishForm(QWidget *form);

// The size hint raised to the preferred size; a (0, 0) preferred size
// turns the floor off.
QSize flooredSizeHint(const QSize &hint, const QSize &preferredSize);

#endif // CORE_FORMBASEHELPERS_H
