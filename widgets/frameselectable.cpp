/*
 * Shows its selected state through the frame's shadow and line width and reports mouse releases as
 * clicked(). It does not select itself on a click: the state changes only through setSelected().
 */
#include "widgets/frameselectable.h"

#include "widgets/pointerinput.h"

#include <QMouseEvent>
#include <QStyle>

TFrameSelectable::TFrameSelectable(QWidget *parent) : QFrame(parent)
{
    setAutoFillBackground(true);
    setSelected(false);
}

void TFrameSelectable::setSelected(bool selected)
{
    setFrameShape(QFrame::Box);
    setFrameShadow(selected ? QFrame::Plain : QFrame::Sunken);
    setLineWidth(selected ? 2 : 1);
    m_selected = selected;
    // Style sheets draw the border from the shadow: apply them again.
    style()->unpolish(this);
    // Comes after the frame properties are set, so the style sheet rules are matched against the
    // new values.
    style()->polish(this);
}

bool TFrameSelectable::event(QEvent *event)
{
    // A disabled widget would let mouse input pass to its parent; accepting it here stops a click
    // from acting on what lies around the frame.
    if (!isEnabled() && isPointerInput(event->type())) {
        event->accept();
        return true;
    }
    return QFrame::event(event);
}

void TFrameSelectable::mouseReleaseEvent(QMouseEvent *event)
{
    emit clicked();
    event->accept();
}
