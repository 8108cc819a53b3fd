#ifndef ADMIN_COURSES_COURSELISTFILTER_H
#define ADMIN_COURSES_COURSELISTFILTER_H

#include "data/courses/coursefilter.h"

#include <QObject>
#include <QString>

class QTreeWidgetItem;
class TAppSession;
class TButtonGroup;

namespace Ui {
class TAdminCoursesPage;
}

// The course tree of the courses page and its filters: the kind boxes of
// the full editor and the origin and country actions of the course menu.
// The tree holds only course numbers. The page's widgets stay the page's.
class TCourseListFilter : public QObject
{
    Q_OBJECT

public:
    TCourseListFilter(Ui::TAdminCoursesPage &ui, TAppSession *session, QObject *parent);

    TButtonGroup *kindBoxes() const { return m_kindBoxes; }
    // The kinds listed, with courses of every origin from the page's own
    // country.
    void reset(bool courses, bool tests, bool lessons);
    // The origin the actions ask for, one of them always checked; with
    // only own courses no other country's are offered.
    void takeOrigin();
    // The actions as they were before the refused change.
    void restoreOrigin();

    // Fills the tree with the listed courses; the item to select is the
    // course numbered reselectNum, else the first. The course numbered
    // attachedNum shows with attachedSuffix, in red.
    QTreeWidgetItem *fill(int reselectNum, int attachedNum, const QString &attachedSuffix) const;

private:
    Ui::TAdminCoursesPage &m_ui;
    TAppSession *const m_session;
    TButtonGroup *const m_kindBoxes;
    int m_origin = TCourseFilter::AnyOrigin;
};

#endif // ADMIN_COURSES_COURSELISTFILTER_H
