#include "drill/instruments/toolwindow.h"

#include "core/windowflagshelper.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>

namespace {

// The status bar of the parent's window in screen coordinates; empty when
// it has none in view.
QRect parentStatusBar(const QWidget *window)
{
    const QWidget *parent = window->parentWidget();
    if (!parent)
        return QRect();
    for (const QStatusBar *bar :
         parent->window()->findChildren<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (bar->isVisible())
            return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    }
    return QRect();
}

} // namespace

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
    int top = room.bottom() - toolWindowScreenMargin - frame.height();
    // Where the window would cover the status bar of its parent's window,
    // it stands that far above the bar instead.
    const QRect bar = parentStatusBar(window);
    const int bandHeight = frame.height() + toolWindowScreenMargin;
    if (bar.isValid() && bar.top() < top + bandHeight && bar.bottom() >= top)
        top = qMax(room.top(), bar.top() - bandHeight);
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
