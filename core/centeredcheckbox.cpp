/*
 * Painting and input follow the same path: each completes a copy of the style option from the
 * index, asks whether the cell is check-only, and places the box with the same rectangle function,
 * so a click counts just where the box is drawn. Cells that also have text or a decoration go back
 * to the base delegate. A toggle opens no editor; the new state is written straight to the model.
 */
#include "core/centeredcheckbox.h"

#include "core/delegatestyle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

TCenteredCheckBox::TCenteredCheckBox(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

bool TCenteredCheckBox::isCheckOnly(const QStyleOptionViewItem &option)
{
    // These feature flags are set by initStyleOption() from the index data, so callers pass an
    // option that has been through it.
    return (option.features & QStyleOptionViewItem::HasCheckIndicator)
        && !(option.features & QStyleOptionViewItem::HasDisplay)
        && !(option.features & QStyleOptionViewItem::HasDecoration);
}

QRect TCenteredCheckBox::centredIndicatorRect(const QStyleOptionViewItem &option)
{
    QRect rect = delegateStyle(option)->subElementRect(QStyle::SE_ItemViewItemCheckIndicator,
                                                       &option, option.widget);
    // Only the horizontal place changes; the style's vertical place stays. A 16 pixel box in a
    // cell 60 wide at 100 starts at 100 + 44 / 2 = 122.
    rect.moveLeft(option.rect.left() + (option.rect.width() - rect.width()) / 2);
    return rect;
}

void TCenteredCheckBox::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!isCheckOnly(opt)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle *style = delegateStyle(opt);
    painter->save();
    // Keeps the box inside its cell when the column is narrower than the indicator.
    painter->setClipRect(opt.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);

    QStyleOptionViewItem check = opt;
    check.rect = centredIndicatorRect(opt);
    // The copied state may already hold a check flag, so all are cleared before one is set. Focus
    // goes too, as it is drawn around the cell's focus rectangle below and not on the box.
    check.state &= ~(QStyle::State_HasFocus | QStyle::State_On | QStyle::State_Off
                     | QStyle::State_NoChange);
    switch (opt.checkState) {
    case Qt::Unchecked:
        check.state |= QStyle::State_Off;
        break;
    case Qt::PartiallyChecked:
        check.state |= QStyle::State_NoChange;
        break;
    case Qt::Checked:
        check.state |= QStyle::State_On;
        break;
    }
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, opt.widget);

    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the common part, such as state and palette, so the focus option keeps its
        // own type.
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, opt.widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled)
            ? QPalette::Normal : QPalette::Disabled;
        focus.backgroundColor = opt.palette.color(
            group, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, opt.widget);
    }
    painter->restore();
}

bool TCenteredCheckBox::editorEvent(QEvent *event, QAbstractItemModel *model,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const Qt::ItemFlags flags = model->flags(index);
    const QVariant value = index.data(Qt::CheckStateRole);
    if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled)
        || !(option.state & QStyle::State_Enabled) || !value.isValid())
        return false;

    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!isCheckOnly(opt))
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    // A press falls to the default branch and is left to the view; the toggle waits for the
    // release.
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton
            || !centredIndicatorRect(opt).contains(mouse->localPos().toPoint()))
            return false;
        // The second click's release follows this event and toggles by itself. Consuming the
        // double click without a toggle keeps it at one change per click.
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }

    const int state = value.toInt();
    // Qt 4's tristate flag (64) is the auto-tristate flag now; take either.
    const bool tristate = flags & (Qt::ItemIsAutoTristate | Qt::ItemIsUserTristate);
    // With three states the value runs 0, 1, 2, 0. With two, checked (2) becomes 0, and 0 or a
    // partial 1 becomes 2.
    const int next = tristate ? (state + 1) % 3
                                                      : (state == Qt::Checked ? Qt::Unchecked
                                                                              : Qt::Checked);
    return model->setData(index, next, Qt::CheckStateRole);
}
