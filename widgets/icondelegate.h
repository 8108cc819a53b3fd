#ifndef WIDGETS_ICONDELEGATE_H
#define WIDGETS_ICONDELEGATE_H

#include <QMargins>
#include <QSize>
#include <QStyledItemDelegate>

// Draws nothing but an item's icon, scaled down into the cell less its
// margins and placed by the alignment.
class TIconDelegate : public QStyledItemDelegate
{
public:
    explicit TIconDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    int alignment = Qt::AlignCenter;
    QMargins margins;
    QSize iconSize{20, 20};
};

#endif // WIDGETS_ICONDELEGATE_H
