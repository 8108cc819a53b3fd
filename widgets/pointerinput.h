#ifndef WIDGETS_POINTERINPUT_H
#define WIDGETS_POINTERINPUT_H

#include <QEvent>

// Mouse, wheel, context-menu, tablet and touch events: the input that a
// disabled clickable widget swallows so that it reaches nothing beneath.
inline bool isPointerInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletMove:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

#endif // WIDGETS_POINTERINPUT_H
