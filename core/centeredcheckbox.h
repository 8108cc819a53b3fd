#ifndef CORE_CENTEREDCHECKBOX_H
#define CORE_CENTEREDCHECKBOX_H

#include <QStyledItemDelegate>

// Shows the check box of a check-only cell (no text, no decoration) in the
// middle of the cell and toggles it only by a click on the box itself or by
// Space. Every other cell is painted and handled as by the base delegate.
class TCenteredCheckBox : public QStyledItemDelegate
{
public:
    explicit TCenteredCheckBox(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    static bool isCheckOnly(const QStyleOptionViewItem &option);
    static QRect centredIndicatorRect(const QStyleOptionViewItem &option);
};

#endif // CORE_CENTEREDCHECKBOX_H
