/*
 * Connects a model cell with a combo box editor. The number under Qt::UserRole is what gets
 * matched and stored, and the text shown for it is written along with it. Editors that are not
 * combo boxes go through the base class in both directions.
 */
#include "widgets/inttextdelegate.h"

#include "widgets/combobox.h"

TIntTextDelegate::TIntTextDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *TIntTextDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &index) const
{
    auto *editor = new TComboBox(parent);
    editor->setItems(m_items, index.data(Qt::UserRole).toInt(), 0);
    return editor;
}

void TIntTextDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // A value missing from the list makes findData return -1, which leaves the combo without a
    // current entry.
    combo->setCurrentIndex(combo->findData(index.data(Qt::UserRole).toInt(), Qt::UserRole,
                                           Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void TIntTextDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Without a current entry the value 0 is stored. The number is written before the text, so
    // both roles have to be set for the cell to stay consistent.
    const int value = combo->currentIndex() < 0 ? 0 : combo->currentData(Qt::UserRole).toInt();
    model->setData(index, value, Qt::UserRole);
    model->setData(index, combo->currentText(), Qt::DisplayRole);
}
