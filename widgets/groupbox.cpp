/*
 * The title's left and right padding is copied from the layout's margins through a style sheet,
 * and the minimum width is raised so that the title fits.
 */
#include "widgets/groupbox.h"

#include <QEvent>
#include <QLayout>

TGroupBox::TGroupBox(QWidget *parent) : QGroupBox(parent) {}

bool TGroupBox::event(QEvent *event)
{
    // The margins are read when the widget is polished, so a layout must be in place by then;
    // without one the style sheet is not set.
    if (event->type() == QEvent::Polish && layout()) {
        const QMargins margins = layout()->contentsMargins();
        setStyleSheet(
            QStringLiteral("TGroupBox::title { padding-left: %1px;  padding-right: %2px }")
                .arg(margins.left())
                .arg(margins.right()));
    }
    return QGroupBox::event(event);
}

QSize TGroupBox::minimumSizeHint() const
{
    QSize hint = QGroupBox::minimumSizeHint();
    const QFontMetrics metrics(font());
    // One space and 2 pixels are added as slack. A title 80 wide, a space of 4 and margins of 9
    // each give 80 + 4 + 2 + 18 = 104.
    int titleWidth = metrics.horizontalAdvance(title()) + metrics.horizontalAdvance(QLatin1Char(' '))
        + 2;
    if (layout()) {
        const QMargins margins = layout()->contentsMargins();
        titleWidth += margins.left() + margins.right();
    }
    hint.setWidth(qMax(hint.width(), titleWidth));
    return hint;
}
