#ifndef CORE_DATECALENDARDELEGATE_H
#define CORE_DATECALENDARDELEGATE_H

#include <QStyledItemDelegate>

// Edits a date cell with a date edit that opens a calendar.
class TDateCalendarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TDateCalendarDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
};

#endif // CORE_DATECALENDARDELEGATE_H
