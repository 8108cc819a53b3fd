#ifndef WIDGETS_HTMLDELEGATE_H
#define WIDGETS_HTMLDELEGATE_H

#include <QStyledItemDelegate>

// Draws an item's text as rich text. Optionally greys items flagged under
// `greyedRole` and narrows the wrapping width by the item's level.
class THtmlDelegate : public QStyledItemDelegate
{
public:
    THtmlDelegate(int documentMargin, QWidget *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    int documentMargin;
    // The width at which the size hint wraps the text; -1: no wrapping.
    int textWidth = -1;
    // With both positive, the wrapping width shrinks by level x indentation.
    int levelRole = 0;
    int indentation = 0;
    // When positive, an item whose data under this role is true is greyed.
    int greyedRole = 0;
    QWidget *view;
};

#endif // WIDGETS_HTMLDELEGATE_H
