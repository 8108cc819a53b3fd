// Where a drill form stands: inside its anchor with margins, beside the
// side controller window (the solfege ladder) and above the bottom one (the
// piano or the guitar), never above or left of the anchor's screen.

#include "drill/form/drillform.h"

#include "core/formutilities.h"
#include "data/topics/drill.h"
#include "data/topics/registeredtopic.h"
#include "drill/instruments/toolwindow.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

namespace {

// The topic whose side window is centred against the form.
constexpr int centredSideTopicNum = 113;

QScreen *placementScreenOf(const QWidget *widget)
{
    QScreen *screen = widget ? widget->screen() : nullptr;
    // A null widget, or one without a screen, falls back to the primary screen.
    return screen ? screen : QGuiApplication::primaryScreen();
}

QRect placementScreenGeometry(const QWidget *widget)
{
    const QScreen *screen = placementScreenOf(widget);
    return screen ? screen->geometry() : QRect();
}

QRect placementGlobalRect(const QWidget *widget)
{
    // The area inside the frame, in global coordinates.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

void activatePlacementLayout(QWidget *widget)
{
    // Applies pending layout changes now, so that the sizes read next are up to date.
    if (QLayout *layout = widget->layout())
        layout->activate();
}

QSize placementFrameExtra(const QWidget *widget)
{
    // What the frame adds to width and height; zero while the window has no frame.
    return widget->frameGeometry().size() - widget->geometry().size();
}

} // namespace

void TDrillForm::positionForm()
{
    const QSize preferred = preferredSize();
    if (preferred.width() >= 0 && preferred.height() >= 0) {
        placeForm(preferred.width(), preferred.height());
        return;
    }
    activatePlacementLayout(this);
    // The window's own size: placeForm sets it and makes room for the
    // frame itself, so the frame's size would grow the form at every
    // placement.
    QSize size = this->size();
    // Each dimension grows on its own: 900 by 850 becomes 1120 by 850.
    if (drill->expandDrillForm)
        size = size.expandedTo(QSize(expandedWidth, expandedHeight));
    placeForm(size.width(), size.height());
}

void TDrillForm::placeForm(int width, int height)
{
    // Without an anchor the form keeps its place and size.
    if (!anchor)
        return;
    activatePlacementLayout(this);
    const QRect a = placementGlobalRect(anchor);
    const QRect s = placementScreenGeometry(anchor);
    const QSize extra = placementFrameExtra(this);
    const int leftFrameMargin = geometry().left() - frameGeometry().left();

    // QRect::bottom() is the last row inside, one less than top plus height. An anchor with top
    // 100 and height 800 gives 899, so the limit is 879.
    int bottomLimit = a.bottom() - placementMargin;
    int bottomTop = 0;
    QWidget *bottom = bottomControllerWindow;
    const bool bottomPlaced = bottom && !bottom->isHidden();
    if (bottomPlaced) {
        // The bottom window is moved first, because its resulting top edge limits the form's
        // height.
        bottomTop = placeAtScreenBottom(bottom);
        bottomLimit = qMin(bottomLimit, bottomTop - placementMargin);
    }

    QWidget *side = sideControllerWindow;
    const bool sidePlaced = side && !side->isHidden();
    // The strip kept free at the left for the side window: a window 200 wide reserves 220.
    const int reserve = sidePlaced ? side->frameGeometry().width() + placementMargin : 0;

    const int availWidth = a.width() - 2 * placementMargin;
    // The minimum width wins over the room available, and so does the minimum height below.
    const int formWidth = qMax(qMin(width, availWidth - reserve), minimumWidth());
    // The margin less one makes up for the inclusive limit: 879 - 100 - 19 = 760, which is the
    // height 800 less two margins.
    const int availHeight = bottomLimit - a.top() - (placementMargin - 1);
    const int formHeight = qMax(qMin(height, availHeight), minimumHeight());

    // Centres the framed form in the width left. With an anchor at 0, 1200 wide, a reserve of 220,
    // a form of 800 and a frame adding 16, x is 20 + 220 + (940 - 816) / 2 = 302.
    int x = a.left() + placementMargin + reserve
        + (availWidth - reserve - formWidth - extra.width()) / 2;
    int y = a.top() + placementMargin + (availHeight - formHeight - extra.height()) / 2;
    // Lifts a form that its minimum height made too tall, so that it still ends above the bottom
    // window.
    if (bottomPlaced && bottomTop - placementMargin > 0)
        y = qMin(y, bottomTop - placementMargin - formHeight - extra.height());
    // Applied last, so the screen's left and top edges win over the rules above.
    x = qMax(x, s.left());
    y = qMax(y, s.top());
    setGeometry(x, y, formWidth, formHeight);

    if (!sidePlaced)
        return;
    const int sideHeight = side->frameGeometry().height();
    int sideY = y;
    if (drill->topic && drill->topic->topicNum == centredSideTopicNum)
        sideY = y + (formHeight - sideHeight) / 2;
    // Kept above the bottom limit first and below the screen's top second, so the top wins when
    // both cannot hold.
    sideY = qMax(qMin(sideY, bottomLimit - sideHeight), s.top());
    // Measured from the form's frame, which leaves one margin between the two windows: with x 302,
    // a left frame of 8 and a reserve of 220 the side window spans 74 to 274, and the form's frame
    // starts at 294.
    side->move(x - leftFrameMargin - reserve, sideY);
}

void TDrillForm::setLayoutMode(int mode, bool compact, int compactHeight)
{
    if (mode == layoutMode)
        return;
    if (compact) {
        // Before the first mode is set there is no earlier layout whose size is worth keeping.
        if (layoutMode >= 0)
            savedSize = size();
        drill->expandDrillForm = false;
        adjustSize();
        placeForm(this->width(), compactHeight);
    } else {
        // Set before positionForm, which reads it to choose the least size.
        drill->expandDrillForm = true;
        if (savedSize.width() > 0 && savedSize.height() > 0) {
            placeForm(savedSize.width(), savedSize.height());
        } else {
            adjustSize();
            positionForm();
        }
    }
    layoutMode = mode;
}

void TDrillForm::setBottomControllerWindow(QWidget *window, bool clearSide)
{
    bool changed = window != bottomControllerWindow;
    if (clearSide && sideControllerWindow) {
        sideControllerWindow = nullptr;
        changed = true;
    }
    bottomControllerWindow = window;
    // Before the first placement nothing moves; startQuestion positions the form with the windows
    // known by then.
    if (changed && placed)
        positionForm();
}

void TDrillForm::setSideControllerWindow(QWidget *window)
{
    bool changed = window != sideControllerWindow;
    // A side window takes the place of the bottom one, so both are not kept after this call.
    if (bottomControllerWindow) {
        bottomControllerWindow = nullptr;
        changed = true;
    }
    sideControllerWindow = window;
    if (changed && placed)
        positionForm();
}

void TDrillForm::clearControllerWindows()
{
    const bool changed = sideControllerWindow || bottomControllerWindow;
    sideControllerWindow = nullptr;
    bottomControllerWindow = nullptr;
    if (changed && placed)
        positionForm();
}

void TDrillForm::placeResultWindow(QWidget *window)
{
    if (!anchor || !drill->expandResultForm)
        return;
    activatePlacementLayout(window);
    const QSize extra = placementFrameExtra(window);
    const QRect a = placementGlobalRect(anchor);
    const QRect s = placementScreenGeometry(anchor);
    const int roomWidth = a.width() - 2 * placementMargin;
    const int roomHeight = a.height() - 2 * placementMargin;
    // The limit of 1120 by 800 includes the frame: in a room 1160 wide, with a frame adding 16,
    // the content becomes 1104 wide.
    const int width = qMin(roomWidth, expandedWidth) - extra.width();
    const int height = qMin(roomHeight, expandedHeight) - extra.height();
    window->resize(width, height);
    const int x = a.left() + placementMargin + (roomWidth - width - extra.width()) / 2;
    const int y = a.top() + placementMargin + (roomHeight - height - extra.height()) / 2;
    window->move(qMax(x, s.left()), qMax(y, s.top()));
}

void TDrillForm::fitResultWindow(QWidget *window, const QSize &maxSize)
{
    fitAndCentreOver(window, anchor, maxSize, placementMargin);
}
