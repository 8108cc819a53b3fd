#ifndef WIDGETS_INTTEXTDELEGATE_H
#define WIDGETS_INTTEXTDELEGATE_H

#include "core/base/inttextlist.h"

#include <QStyledItemDelegate>

// Edits a cell's value (under Qt::UserRole) through a combo box filled from
// the delegate's value-text pairs; the cell shows the chosen text.
class TIntTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TIntTextDelegate(QObject *parent);

    const TIntTextList &items() const { return m_items; }
    void setItems(const QList<TIntText> &items) { m_items = items; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    TIntTextList m_items;
};

#endif // WIDGETS_INTTEXTDELEGATE_H
