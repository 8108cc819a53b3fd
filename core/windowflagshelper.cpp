/*
 * Translates window flags into a mask of native style bits and ties dialogs and tool windows to
 * the window they belong to. The constructor makes the object an event filter on its target, which
 * is also its parent; each Show then passes through eventFilter to applyStyle. With empty flags no
 * filter is installed, so the mask stays at -1.
 */
#include "core/windowflagshelper.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

TWindowFlagsHelper::TWindowFlagsHelper(QObject *target, Qt::WindowFlags windowFlags)
    : QObject(target),
      m_windowFlags(windowFlags)
{
    if (windowFlags != Qt::WindowFlags() && target)
        target->installEventFilter(this);
}

int TWindowFlagsHelper::styleMaskFor(Qt::WindowFlags flags)
{
    int hintMask = styleBorderless;
    if (flags & Qt::WindowTitleHint)
        hintMask |= styleTitled;
    if (flags & Qt::WindowCloseButtonHint)
        hintMask |= styleClosable;
    if (flags & Qt::WindowMinimizeButtonHint)
        hintMask |= styleMiniaturizable;
    if (flags & Qt::WindowMaximizeButtonHint)
        hintMask |= styleResizable;
    const bool customized = flags & Qt::CustomizeWindowHint;
    const Qt::WindowType type = static_cast<Qt::WindowType>(int(flags & Qt::WindowType_Mask));

    // Frameless overrides every hint collected above.
    if (flags & Qt::FramelessWindowHint)
        return styleBorderless;
    // Popup, Tool, ToolTip and SplashScreen all carry the Window and Popup bits.
    if ((type & Qt::Window) && (type & 0x8)) {
        if (type == Qt::Tool)
            return customized ? hintMask | styleUtility
                              : styleTitled | styleClosable | styleMiniaturizable
                                    | styleResizable | styleUtility;
        return styleBorderless;
    }
    // Without the customize hint the type alone decides: a plain Dialog gives 1 + 2 + 8 = 11 and a
    // plain Window 15. With it the hints count, so title and close button give 3.
    if (type == Qt::Dialog && !customized)
        return styleTitled | styleClosable | styleResizable;
    if (type == Qt::Window && !customized)
        return styleTitled | styleClosable | styleMiniaturizable | styleResizable;
    return hintMask;
}

bool TWindowFlagsHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Show && watched->isWidgetType())
        applyStyle(static_cast<QWidget *>(watched));
    // The event is only observed; returning true would keep it from the widget.
    return false;
}

void TWindowFlagsHelper::applyStyle(QWidget *widget)
{
    if (!widget->isWindow())
        return;
    const int wanted = styleMaskFor(m_windowFlags);
    if (m_styleMask != wanted) {
        m_styleMask = wanted;
        ++m_styleMaskChanges;
    }

    const Qt::WindowType type = static_cast<Qt::WindowType>(int(m_windowFlags & Qt::WindowType_Mask));
    if (type != Qt::Dialog && type != Qt::Tool)
        return;
    QWidget *ancestor = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
    // A transient parent is set between native windows, so both handles must already exist.
    if (!ancestor || !ancestor->windowHandle() || !widget->windowHandle())
        return;
    widget->windowHandle()->setTransientParent(ancestor->windowHandle());
}
