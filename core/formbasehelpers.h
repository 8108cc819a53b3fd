#ifndef CORE_FORMBASEHELPERS_H
#define CORE_FORMBASEHELPERS_H

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// What the dialog base and the shown-form base do alike.

// On Polish: button images by object name, then a fitting size unless the
// form has the property "no-adjust-size".
void polishForm(QWidget *form);

// The size hint raised to the preferred size; a (0, 0) preferred size
// turns the floor off.
QSize flooredSizeHint(const QSize &hint, const QSize &preferredSize);

// The title bar and borders a window manager adds around a window: those
// of the window itself once it has a frame, else those of a visible
// top-level window, else a title bar of 40 and borders of 10 pixels.
QMargins windowFrameMargins(const QWidget *window);

// The work area of the screen the window belongs to: that of its own
// window, else of its parent's window, else the primary screen's; empty
// without a screen.
QRect windowScreenArea(const QWidget *window);

// Keeps a top-level window whole on its screen's work area: shrinks it
// (no further than its minimum size) until its frame fits, then moves it
// the least distance that puts its frame inside. Nothing for a widget
// inside another.
void keepWindowOnScreen(QWidget *window);

// A window whose title is blank takes the text of its caption label
// ("windowCaption", shown in the window instead of the title) as its
// title, so that the title bar and the task bar name it.
void titleFromCaption(QWidget *window);

#endif // CORE_FORMBASEHELPERS_H
