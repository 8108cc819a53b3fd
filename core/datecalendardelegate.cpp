/*
 * Only the creation of the editor differs from the base delegate, which still moves the date
 * between model and editor.
 */
#include "core/datecalendardelegate.h"

#include <QDateEdit>

TDateCalendarDelegate::TDateCalendarDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *TDateCalendarDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &) const
{
    auto *editor = new QDateEdit(parent);
    editor->setCalendarPopup(true);
    return editor;
}
