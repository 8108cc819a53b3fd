#ifndef ADMIN_COURSES_TREECOURSEENTRIES_H
#define ADMIN_COURSES_TREECOURSEENTRIES_H

#include "widgets/treewidget.h"

class TCourseEntriesPage;

// The entry tree of the entries page. In a test a library drill's row is
// drawn with its text across the syllabus, topic and level columns, which
// it has no values for.
class TTreeCourseEntries : public TTreeWidget
{
    Q_OBJECT

public:
    explicit TTreeCourseEntries(QWidget *parent = nullptr);

    TCourseEntriesPage *page = nullptr;

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &options,
                 const QModelIndex &index) const override;

private:
    bool spansLibraryRow(const QModelIndex &index) const;
};

#endif // ADMIN_COURSES_TREECOURSEENTRIES_H
