/*
 * Paints the item panel through the style and, on top of it, the icon inside the cell less the
 * margins. Text is never drawn, and the size hint is the plain icon size, without margins.
 */
#include "widgets/icondelegate.h"

#include "core/delegatestyle.h"

#include <QPainter>
#include <QStyle>

TIconDelegate::TIconDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void TIconDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QStyle *style = delegateStyle(opt);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
    if (opt.icon.isNull())
        return;

    const QRect area = opt.rect.marginsRemoved(margins);
    // Each side is limited on its own: 20x20 in an area of 16x30 asks for 16x20.
    const QSize size = iconSize.boundedTo(area.size());
    const bool selected = opt.state & QStyle::State_Selected;
    QIcon::Mode mode = QIcon::Normal;
    // Disabled wins over selected for the mode, while the On or Off state still follows the
    // selection.
    if (!(opt.state & QStyle::State_Enabled))
        mode = QIcon::Disabled;
    else if (selected)
        mode = QIcon::Selected;
    const QPixmap pixmap = opt.icon.pixmap(size, mode, selected ? QIcon::On : QIcon::Off);
    style->drawItemPixmap(painter, area, alignment, pixmap);
}

QSize TIconDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return iconSize;
}
