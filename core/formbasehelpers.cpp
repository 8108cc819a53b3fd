/*
 * Steps a form goes through around being shown: polishing, sizing, placing and titling. Placing
 * joins two lookups, the work area and the frame margins, each with fallbacks for a window that
 * has no native window or frame yet. Sizes here are those of the client area, while positions are
 * those of the frame, so the margins convert between them.
 */
#include "core/formbasehelpers.h"

#include "core/formutilities.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

// Taken where no window shows what the window manager adds.
constexpr int estimatedTitleBarHeight = 40;
constexpr int estimatedBorderWidth = 10;

QMargins measuredFrameMargins(const QWidget *window)
{
    // The two rectangles are equal while the window has no frame, which gives null margins;
    // callers take that as not known.
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

} // namespace

void polishForm(QWidget *form)
{
    // Images come first because an icon changes a button's size hint, which adjustSize() then
    // takes into account.
    addButtonImages(form);
    if (!form->property("no-adjust-size").toBool())
        form->adjustSize();
}

QSize flooredSizeHint(const QSize &hint, const QSize &preferredSize)
{
    // Each dimension is raised separately: a hint of 400 x 200 with a preferred 300 x 250 gives
    // 400 x 250.
    return preferredSize.isNull() ? hint : hint.expandedTo(preferredSize);
}

QMargins windowFrameMargins(const QWidget *window)
{
    const QMargins own = measuredFrameMargins(window);
    if (!own.isNull())
        return own;
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        if (top == window || !top->isVisible())
            continue;
        const QMargins measured = measuredFrameMargins(top);
        if (!measured.isNull())
            return measured;
    }
    return QMargins(estimatedBorderWidth, estimatedTitleBarHeight, estimatedBorderWidth,
                    estimatedBorderWidth);
}

QRect windowScreenArea(const QWidget *window)
{
    // There is no window handle until the native window is created, hence the parent's screen as
    // the next choice.
    QScreen *screen = window->windowHandle() ? window->windowHandle()->screen() : nullptr;
    const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!screen && parent && parent->windowHandle())
        screen = parent->windowHandle()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void keepWindowOnScreen(QWidget *window)
{
    if (!window->isWindow())
        return;
    const QRect area = windowScreenArea(window);
    if (area.isEmpty())
        return;
    const QMargins frame = windowFrameMargins(window);
    // The room left for the client area: 1920 pixels with borders of 10 leave 1900.
    const int widest = area.width() - frame.left() - frame.right();
    const int highest = area.height() - frame.top() - frame.bottom();
    // The minimum size wins over the work area, so the window can stay larger than its screen.
    if (window->width() > widest || window->height() > highest)
        window->resize(qMax(qMin(window->width(), widest), window->minimumWidth()),
                       qMax(qMin(window->height(), highest), window->minimumHeight()));

    // The frame's place: move() places the frame's top left corner.
    QRect placed(window->pos(), window->size().grownBy(frame));
    // Right and bottom are corrected before left and top. A window too large for the area thus
    // ends with its top left corner, and so its title bar, in view.
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    if (placed.topLeft() != window->pos())
        window->move(placed.topLeft());
}

void titleFromCaption(QWidget *window)
{
    if (!window->isWindow() || !window->windowTitle().trimmed().isEmpty())
        return;
    const auto *caption = window->findChild<QLabel *>(QStringLiteral("windowCaption"));
    if (!caption)
        return;
    // A title bar shows plain text, so markup in the caption is dropped first.
    const QString text = Qt::mightBeRichText(caption->text())
        ? QTextDocumentFragment::fromHtml(caption->text()).toPlainText()
        : caption->text();
    // simplified() also turns line breaks in the caption into single spaces.
    if (!text.trimmed().isEmpty())
        window->setWindowTitle(text.simplified());
}
