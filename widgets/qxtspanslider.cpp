/*
 * Runs a two-handled slider on top of QSlider, which supplies the range, orientation and pressed
 * state while its own single value plays no part in the span. Each handle has a committed value
 * and a position, and the two differ while a drag without tracking is under way. Mouse and key
 * events work out a target, apply the movement mode and set a position; commitPositions then turns
 * positions into values through setSpan, which sorts, clamps and signals. Painting and hit tests
 * both take their geometry from handleOption, so the handles are drawn where they can be grabbed.
 */
#include "widgets/qxtspanslider.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <utility>

QxtSpanSlider::QxtSpanSlider(QWidget *parent) : QSlider(parent)
{
    // A changed range must clamp the span again, and the release of the slider is what commits a
    // drag made without tracking.
    connect(this, &QAbstractSlider::rangeChanged, this, &QxtSpanSlider::updateRange);
    connect(this, &QAbstractSlider::sliderReleased, this, &QxtSpanSlider::movePressedHandle);
}

// The two members can be in reverse order for a moment after exchangeHandles, so the getters sort
// them instead of returning them directly.
int QxtSpanSlider::lowerValue() const
{
    return qMin(m_lowerValue, m_upperValue);
}

int QxtSpanSlider::upperValue() const
{
    return qMax(m_lowerValue, m_upperValue);
}

// The new value may pass the other one, as setSpan sorts the pair: on a span of 20 to 60, a lower
// value of 80 gives 60 to 80.
void QxtSpanSlider::setLowerValue(int lower)
{
    setSpan(lower, m_upperValue);
}

void QxtSpanSlider::setUpperValue(int upper)
{
    setSpan(m_lowerValue, upper);
}

void QxtSpanSlider::setSpan(int lower, int upper)
{
    // The arguments may come in either order and lie out of range: with a range of 0 to 100,
    // setSpan(120, 30) gives 30 to 100.
    const int newLower = qBound(minimum(), qMin(lower, upper), maximum());
    const int newUpper = qBound(minimum(), qMax(lower, upper), maximum());
    if (newLower == m_lowerValue && newUpper == m_upperValue)
        return;
    // A position is overwritten only when its value changes. commitPositions relies on this to
    // keep a pending upper position through its first call.
    if (newLower != m_lowerValue) {
        m_lowerValue = newLower;
        m_lowerPosition = newLower;
        emit lowerValueChanged(newLower);
    }
    if (newUpper != m_upperValue) {
        m_upperValue = newUpper;
        m_upperPosition = newUpper;
        emit upperValueChanged(newUpper);
    }
    emit spanChanged(m_lowerValue, m_upperValue);
    update();
}

// Moves the lower handle without sorting or clamping. With tracking on and not blocked, the
// position becomes the value at once; otherwise it waits for a later commitPositions.
void QxtSpanSlider::setLowerPosition(int lower)
{
    if (m_lowerPosition == lower)
        return;
    m_lowerPosition = lower;
    // With tracking, the repaint comes from setSpan; without it, nothing else would redraw the
    // moved handle.
    if (!hasTracking())
        update();
    // Position signals report drags only, so a position set by code or by a key while no handle is
    // held stays silent.
    if (isSliderDown())
        emit lowerPositionChanged(lower);
    if (hasTracking() && !m_blockTracking)
        commitPositions();
}

// Mirrors setLowerPosition for the upper handle, with the same rules for signals, repainting and
// tracking.
void QxtSpanSlider::setUpperPosition(int upper)
{
    if (m_upperPosition == upper)
        return;
    m_upperPosition = upper;
    if (!hasTracking())
        update();
    if (isSliderDown())
        emit upperPositionChanged(upper);
    if (hasTracking() && !m_blockTracking)
        commitPositions();
}

// Commits the lower position first and the upper one second, each against the other handle's
// current value. With values 20 and 60 and a lower position of 35, the first call gives 35 to 60
// and the second finds nothing to change. If both have moved, spanChanged can be emitted twice.
void QxtSpanSlider::commitPositions()
{
    setSpan(m_lowerPosition, m_upperValue);
    setSpan(m_lowerValue, m_upperPosition);
}

// The arguments are not needed, as setSpan reads the new limits itself. A span of 60 to 90
// collapses to 50 to 50 when the maximum drops to 50.
void QxtSpanSlider::updateRange(int, int)
{
    setSpan(m_lowerValue, m_upperValue);
}

// Runs on sliderReleased. With tracking, the drag has normally been committed already, position
// and value agree, and it returns early.
void QxtSpanSlider::movePressedHandle()
{
    const bool lowerMoved = m_lastPressed == LowerHandle && m_lowerPosition != m_lowerValue;
    const bool upperMoved = m_lastPressed == UpperHandle && m_upperPosition != m_upperValue;
    if (!lowerMoved && !upperMoved)
        return;
    m_blockTracking = false;
    commitPositions();
}

// Swaps the roles of the handles when one passes the other. The pressed flags, m_lastPressed and
// m_mainHandle swap too, so the handle being dragged or moved by keys stays the active one under
// its new name. The positions are not swapped; callers that cross then set the position of the new
// role.
void QxtSpanSlider::exchangeHandles()
{
    std::swap(m_lowerValue, m_upperValue);
    std::swap(m_lowerPressed, m_upperPressed);
    m_lastPressed = m_lastPressed == LowerHandle ? UpperHandle : LowerHandle;
    m_mainHandle = m_mainHandle == LowerHandle ? UpperHandle : LowerHandle;
    update();
}

int QxtSpanSlider::pick(const QPoint &point) const
{
    return orientation() == Qt::Horizontal ? point.x() : point.y();
}

// Describes the slider to the style as if it had just one handle. Anything other than LowerHandle,
// NoHandle included, yields the upper handle's data.
QStyleOptionSlider QxtSpanSlider::handleOption(Handle handle) const
{
    QStyleOptionSlider option;
    option.initFrom(this);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = orientation();
    option.minimum = minimum();
    option.maximum = maximum();
    option.tickPosition = tickPosition();
    option.tickInterval = tickInterval();
    option.singleStep = singleStep();
    option.pageStep = pageStep();
    // Inverted appearance and a right-to-left layout cancel each other out. A vertical slider is
    // upside down by default, which puts its minimum at the bottom.
    if (orientation() == Qt::Horizontal)
        option.upsideDown = invertedAppearance() != (layoutDirection() == Qt::RightToLeft);
    else
        option.upsideDown = !invertedAppearance();
    // The layout direction is already part of upsideDown; passing it on as well would let the
    // style mirror the slider twice.
    option.direction = Qt::LeftToRight;
    option.sliderPosition = handle == LowerHandle ? m_lowerPosition : m_upperPosition;
    option.sliderValue = handle == LowerHandle ? m_lowerValue : m_upperValue;
    if (orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

// The pixel stands for the leading edge of a handle, not its centre, so a drag first subtracts
// m_pressOffset. Pixels beyond either end of the travel give the value at that end.
int QxtSpanSlider::valueAtPixel(int pixel) const
{
    const QStyleOptionSlider option = handleOption(UpperHandle);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const bool horizontal = orientation() == Qt::Horizontal;
    const int handleLength = horizontal ? handle.width() : handle.height();
    const int first = horizontal ? groove.x() : groove.y();
    // QRect::right() is the last pixel inside, hence the + 1. A groove from 0 to 99 with a handle
    // 10 long gives a travel of 0 to 90, so on a range of 0 to 100 pixel 45 means 50.
    const int last = (horizontal ? groove.right() : groove.bottom()) - handleLength + 1;
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pixel - first, last - first,
                                           option.upsideDown);
}

void QxtSpanSlider::keyPressEvent(QKeyEvent *event)
{
    QSlider::keyPressEvent(event);

    const bool horizontal = orientation() == Qt::Horizontal;
    // Arrows along the slider's axis move the main handle and arrows across it move the other one,
    // so both can be reached from the keyboard.
    const Handle other = m_mainHandle == LowerHandle ? UpperHandle : LowerHandle;
    Handle handle = NoHandle;
    int step = 0;
    bool toEnd = false;
    switch (event->key()) {
    case Qt::Key_Home:
        handle = LowerHandle;
        toEnd = true;
        break;
    case Qt::Key_End:
        handle = UpperHandle;
        toEnd = true;
        break;
    case Qt::Key_Left:
        handle = horizontal ? m_mainHandle : other;
        // Left and Right follow the inverted appearance, while Up and Down follow the inverted
        // controls.
        step = invertedAppearance() ? 1 : -1;
        break;
    case Qt::Key_Right:
        handle = horizontal ? m_mainHandle : other;
        step = invertedAppearance() ? -1 : 1;
        break;
    case Qt::Key_Up:
        handle = horizontal ? other : m_mainHandle;
        step = invertedControls() ? -1 : 1;
        break;
    case Qt::Key_Down:
        handle = horizontal ? other : m_mainHandle;
        step = invertedControls() ? 1 : -1;
        break;
    default:
        event->ignore();
        return;
    }

    int target;
    if (toEnd)
        target = handle == LowerHandle ? minimum() : maximum();
    else
        target = (handle == LowerHandle ? m_lowerValue : m_upperValue) + step * singleStep();
    // The step starts from the committed value, and a step past an end of the range stops at that
    // end.
    moveHandleByKey(handle, qBound(minimum(), target, maximum()));
}

void QxtSpanSlider::moveHandleByKey(Handle handle, int target)
{
    // Holds back the commit inside the position setters, so the move is committed once below,
    // whether or not tracking is on.
    m_blockTracking = true;
    if (handle == UpperHandle) {
        switch (m_movementMode) {
        case FreeMovement:
            if (target < m_lowerValue) {
                exchangeHandles();
                setLowerPosition(target);
            } else {
                setUpperPosition(target);
            }
            break;
        case NoCrossing:
            setUpperPosition(qMax(target, m_lowerValue));
            break;
        // With values 40 and 41, a step down asks for 40 but qMax(40, 41) keeps the upper handle
        // at 41. NoCrossing would let it reach 40.
        case NoOverlapping:
            setUpperPosition(qMax(target, m_lowerValue + 1));
            break;
        }
    } else {
        switch (m_movementMode) {
        case FreeMovement:
            // In free movement, a target beyond the other handle makes the moved handle the upper
            // one before its position is set.
            if (target > m_upperValue) {
                exchangeHandles();
                setUpperPosition(target);
            } else {
                setLowerPosition(target);
            }
            break;
        case NoCrossing:
            setLowerPosition(qMin(target, m_upperValue));
            break;
        case NoOverlapping:
            setLowerPosition(qMin(target, m_upperValue - 1));
            break;
        }
    }
    m_blockTracking = false;
    commitPositions();
}

// Tests one handle for a hit and, if it is hit, records what the drag needs. The reference state
// writes straight into that handle's pressed member.
void QxtSpanSlider::pressHandle(const QPoint &point, Handle handle)
{
    const QStyleOptionSlider option = handleOption(handle);
    QStyle::SubControl &state = handle == LowerHandle ? m_lowerPressed : m_upperPressed;
    const QStyle::SubControl previous = state;
    const QStyle::SubControl hit =
        style()->hitTestComplexControl(QStyle::CC_Slider, &option, point, this);
    const QRect handleRect =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (hit == QStyle::SC_SliderHandle) {
        state = QStyle::SC_SliderHandle;
        // mouseMoveEvent falls back to this value when the pointer strays too far from the slider.
        m_pressValue = handle == LowerHandle ? m_lowerValue : m_upperValue;
        // The distance from the handle's leading edge to the pointer keeps the handle from
        // jumping. Pressed at 54 on a handle starting at 50, the offset is 4, and a move to 64
        // asks for the value at 60.
        m_pressOffset = pick(point - handleRect.topLeft());
        m_lastPressed = handle;
        setSliderDown(true);
    } else {
        state = QStyle::SC_None;
    }
    if (state != previous)
        update(handleRect);
}

void QxtSpanSlider::mousePressEvent(QMouseEvent *event)
{
    // An empty range has nothing to drag, and the exclusive-or is non-zero when another button is
    // already down.
    if (minimum() == maximum() || (event->buttons() ^ event->button())) {
        event->ignore();
        return;
    }
    // Where the handles overlap, the upper one takes the press.
    pressHandle(event->pos(), UpperHandle);
    // The lower handle is tried only after the upper one was missed, so a press grabs at most one
    // of them.
    if (m_upperPressed != QStyle::SC_SliderHandle)
        pressHandle(event->pos(), LowerHandle);
    m_firstMovement = true;
    event->accept();
}

void QxtSpanSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_lowerPressed != QStyle::SC_SliderHandle && m_upperPressed != QStyle::SC_SliderHandle) {
        event->ignore();
        return;
    }
    const QStyleOptionSlider option = handleOption(m_lastPressed);
    const int maxDistance =
        style()->pixelMetric(QStyle::PM_MaximumDragDistance, &option, this);
    int newPosition = valueAtPixel(pick(event->pos()) - m_pressOffset);
    // A negative distance means that the style sets no limit. Otherwise, leaving the enlarged
    // rectangle sends the handle back to its value at the press, and coming back inside resumes
    // the drag.
    if (maxDistance >= 0) {
        const QRect reach = rect().adjusted(-maxDistance, -maxDistance, maxDistance, maxDistance);
        if (!reach.contains(event->pos()))
            newPosition = m_pressValue;
    }

    // With both handles on one value, the first move decides which of them
    // is dragged: downwards it is the lower one.
    if (m_firstMovement) {
        // The upper handle took the press, so an upward move needs no change. Until the values
        // differ the flag stays set, and a later downward move can still swap the roles.
        if (m_lowerValue == m_upperValue) {
            if (newPosition < lowerValue()) {
                exchangeHandles();
                m_firstMovement = false;
            }
        } else {
            m_firstMovement = false;
        }
    }

    if (m_lowerPressed == QStyle::SC_SliderHandle) {
        switch (m_movementMode) {
        case FreeMovement:
            // After the exchange the held handle counts as the upper one, so the next move event
            // takes the other branch.
            if (newPosition > upperValue()) {
                exchangeHandles();
                setUpperPosition(newPosition);
            } else {
                setLowerPosition(newPosition);
            }
            break;
        case NoCrossing:
            // With the upper value at 60, a pointer at 75 stops the lower handle at 60 here and at
            // 59 under NoOverlapping.
            setLowerPosition(qMin(newPosition, upperValue()));
            break;
        case NoOverlapping:
            setLowerPosition(qMin(newPosition, upperValue() - 1));
            break;
        }
    } else {
        switch (m_movementMode) {
        case FreeMovement:
            if (newPosition < lowerValue()) {
                exchangeHandles();
                setLowerPosition(newPosition);
            } else {
                setUpperPosition(newPosition);
            }
            break;
        case NoCrossing:
            setUpperPosition(qMax(newPosition, lowerValue()));
            break;
        case NoOverlapping:
            setUpperPosition(qMax(newPosition, lowerValue() + 1));
            break;
        }
    }
    event->accept();
}

void QxtSpanSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    // Emits sliderReleased, which runs movePressedHandle and commits the drag before the pressed
    // flags are cleared.
    setSliderDown(false);
    m_lowerPressed = QStyle::SC_None;
    m_upperPressed = QStyle::SC_None;
    update();
}

void QxtSpanSlider::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);

    QStyleOptionSlider option = handleOption(UpperHandle);
    // The groove and ticks are drawn without the upper handle's value or position, as some styles
    // colour the groove up to the handle.
    option.sliderValue = 0;
    option.sliderPosition = 0;
    option.subControls = QStyle::SC_None;
    if (m_drawGroove)
        option.subControls |= QStyle::SC_SliderGroove;
    if (m_drawTickMarks)
        option.subControls |= QStyle::SC_SliderTickmarks;
    painter.drawComplexControl(QStyle::CC_Slider, option);

    // The bar goes over the groove and under the handles, which cover its ends.
    drawSpan(painter);

    // The handle pressed last lies on top.
    if (m_lastPressed == LowerHandle) {
        drawHandle(painter, UpperHandle);
        drawHandle(painter, LowerHandle);
    } else {
        drawHandle(painter, LowerHandle);
        drawHandle(painter, UpperHandle);
    }
}

// Draws the bar between the centres of the handles. The rectangles follow the positions, so the
// bar keeps up with a drag that is not yet committed.
void QxtSpanSlider::drawSpan(QStylePainter &painter) const
{
    const QStyleOptionSlider lowerOption = handleOption(LowerHandle);
    const QStyleOptionSlider upperOption = handleOption(UpperHandle);
    const QRect lowerRect = style()->subControlRect(QStyle::CC_Slider, &lowerOption,
                                                    QStyle::SC_SliderHandle, this);
    const QRect upperRect = style()->subControlRect(QStyle::CC_Slider, &upperOption,
                                                    QStyle::SC_SliderHandle, this);
    QRect groove = style()->subControlRect(QStyle::CC_Slider, &lowerOption,
                                           QStyle::SC_SliderGroove, this);

    const bool horizontal = orientation() == Qt::Horizontal;
    QRect span;
    QLinearGradient gradient;
    if (horizontal) {
        const int lowerCentre = lowerRect.center().x();
        const int upperCentre = upperRect.center().x();
        const int across = (lowerRect.center().y() + upperRect.center().y()) / 2;
        // The lower handle lies on the right when the slider is reversed, so the ends are sorted.
        // Both corners are inclusive: with across at 10, the bar covers rows 8 to 11, four pixels.
        span = QRect(QPoint(qMin(lowerCentre, upperCentre), across - 2),
                     QPoint(qMax(lowerCentre, upperCentre), across + 1));
        // An outlined drawRect reaches one pixel past its rectangle, so the groove is shortened by
        // one along its length before the bar is clipped to it.
        groove.adjust(0, 0, -1, 0);
        gradient.setStart(groove.center().x(), groove.top());
        gradient.setFinalStop(groove.center().x(), groove.bottom());
    } else {
        const int lowerCentre = lowerRect.center().y();
        const int upperCentre = upperRect.center().y();
        const int across = (lowerRect.center().x() + upperRect.center().x()) / 2;
        span = QRect(QPoint(across - 2, qMin(lowerCentre, upperCentre)),
                     QPoint(across + 1, qMax(lowerCentre, upperCentre)));
        groove.adjust(0, 0, 0, -1);
        gradient.setStart(groove.left(), groove.center().y());
        gradient.setFinalStop(groove.right(), groove.center().y());
    }

    const QColor highlight = palette().color(QPalette::Highlight);
    gradient.setColorAt(0, highlight.darker(120));
    gradient.setColorAt(1, highlight.lighter(108));
    painter.save();
    painter.setPen(QPen(highlight.darker(horizontal ? 130 : 150), 0, Qt::SolidLine,
                        Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(gradient);
    painter.drawRect(span.intersected(groove));
    painter.restore();
}

// Draws just the handle, so the groove and the bar beneath stay as painted; a held handle is shown
// sunken.
void QxtSpanSlider::drawHandle(QStylePainter &painter, Handle handle) const
{
    QStyleOptionSlider option = handleOption(handle);
    option.subControls = QStyle::SC_SliderHandle;
    const QStyle::SubControl pressed = handle == LowerHandle ? m_lowerPressed : m_upperPressed;
    if (pressed == QStyle::SC_SliderHandle) {
        option.activeSubControls = pressed;
        option.state |= QStyle::State_Sunken;
    }
    painter.drawComplexControl(QStyle::CC_Slider, option);
}
