#include "drill/instruments/toolwindow.h"

#include "core/windowflagshelper.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr int kToolWindowScreenBottomMargin = 20;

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

void TToolWindow::placeAtBottomOfScreen()
{
    const QWidget *reference = parentWidget() ? parentWidget() : this;
    const QScreen *screen = reference->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize frame = frameGeometry().size();
    move(available.left() + (available.width() - frame.width()) / 2,
         available.bottom() - kToolWindowScreenBottomMargin - frame.height());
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
