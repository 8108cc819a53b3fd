#ifndef CORE_SPINBOXDELEGATE_H
#define CORE_SPINBOXDELEGATE_H

#include <QStyledItemDelegate>

// Edits a number cell with a spin box limited to a range.
class TSpinBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TSpinBoxDelegate(int minimum, int maximum, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    int m_minimum;
    int m_maximum;
};

#endif // CORE_SPINBOXDELEGATE_H
