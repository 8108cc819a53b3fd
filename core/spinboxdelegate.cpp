/*
 * Limits numeric cell editing to a range: the bounds are stored at construction, and createEditor
 * sets them on the spin box it makes.
 */
#include "core/spinboxdelegate.h"

#include <QSpinBox>

TSpinBoxDelegate::TSpinBoxDelegate(int minimum, int maximum, QObject *parent)
    : QStyledItemDelegate(parent),
      m_minimum(minimum),
      m_maximum(maximum)
{
}

QWidget *TSpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &) const
{
    auto *editor = new QSpinBox(parent);
    // Typed values are held to the same bounds as the arrows.
    editor->setRange(m_minimum, m_maximum);
    return editor;
}
