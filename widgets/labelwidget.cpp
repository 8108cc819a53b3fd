#include "widgets/labelwidget.h"

TLabelWidget::TLabelWidget(QWidget *parent)
    : QLabel(parent)
{
}

void TLabelWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    emit clicked();
    emit clickedValue(m_intValue);
}
