#include "drill/instruments/toolwindow.h"

#include "core/windowflagshelper.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

TToolWindow::TToolWindow(QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    // A child of the window: it gives the window its native style on show.
    new TWindowFlagsHelper(this, flags);
    setFrameShape(QFrame::NoFrame);
}

void TToolWindow::setShown(bool shown)
{
    m_shown = shown;
    setVisible(shown);
}

int placeAtScreenBottom(QWidget *window)
{
    const QWidget *reference = window->parentWidget() ? window->parentWidget() : window;
    const QScreen *screen = reference->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return window->y();
    const QRect room = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    const int top = room.bottom() - toolWindowScreenMargin - frame.height();
    window->move(room.left() + (room.width() - frame.width()) / 2, top);
    return top;
}

void followMainWindowState(const QWidget *mainWindow)
{
    const bool minimised = mainWindow && mainWindow->isMinimized();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *toolWindow = qobject_cast<TToolWindow *>(window))
            toolWindow->setVisible(!minimised && toolWindow->isShown());
    }
}
