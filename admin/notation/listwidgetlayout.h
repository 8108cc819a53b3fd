#ifndef ADMIN_NOTATION_LISTWIDGETLAYOUT_H
#define ADMIN_NOTATION_LISTWIDGETLAYOUT_H

#include "widgets/listwidget.h"

// A list whose items can be laid out again on request, after their texts
// changed size.
class TListWidgetLayout : public TListWidget
{
    Q_OBJECT

public:
    explicit TListWidgetLayout(QWidget *parent = nullptr);

public slots:
    // Schedules a delayed layout of the items.
    void forceLayout();
};

#endif // ADMIN_NOTATION_LISTWIDGETLAYOUT_H
