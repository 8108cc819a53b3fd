/*
 * Turns the check boxes and menu actions of the courses page into a filter and fills the course
 * tree by it. The kinds are read from their boxes at each fill, but the origin is kept in
 * m_origin, which takeOrigin sets from the actions. That gives restoreOrigin the earlier state to
 * return to while takeOrigin has not yet run for a change.
 */
#include "admin/courses/courselistfilter.h"

#include "core/base/numberhelpers.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"
#include "widgets/buttongroup.h"

#include "ui_admincoursespage.h"

TCourseListFilter::TCourseListFilter(Ui::TAdminCoursesPage &ui, TAppSession *session,
                                     QObject *parent)
    : QObject(parent), m_ui(ui), m_session(session), m_kindBoxes(new TButtonGroup(this))
{
    // Each box has its course type as its id in the group. The group is not exclusive, so several
    // kinds can be listed together.
    m_kindBoxes->addButton(ui.cbFilterCourse, TCourse::CourseType);
    m_kindBoxes->addButton(ui.cbFilterTest, TCourse::TestType);
    m_kindBoxes->addButton(ui.cbFilterLessons, TCourse::LessonsType);
    m_kindBoxes->setExclusive(false);
}

void TCourseListFilter::reset(bool courses, bool tests, bool lessons)
{
    m_ui.cbFilterCourse->setChecked(courses);
    m_ui.cbFilterTest->setChecked(tests);
    m_ui.cbFilterLessons->setChecked(lessons);
    // Only the actions are set here; takeOrigin carries their state into m_origin.
    m_ui.actionShowKorvelCourses->setChecked(true);
    m_ui.actionShowCustomCourses->setChecked(true);
    m_ui.actionShowAllCountries->setChecked(false);
}

void TCourseListFilter::takeOrigin()
{
    // Unchecking both origins is impossible: with own courses off, the built-in ones are switched
    // on. If only own courses were listed and that action is unchecked, the result is BuiltInOnly.
    if (!m_ui.actionShowCustomCourses->isChecked()) {
        m_ui.actionShowKorvelCourses->setChecked(true);
        m_origin = TCourseFilter::BuiltInOnly;
    } else if (m_ui.actionShowKorvelCourses->isChecked()) {
        m_origin = TCourseFilter::AnyOrigin;
    } else {
        m_origin = TCourseFilter::OwnOnly;
    }
    m_ui.actionShowAllCountries->setEnabled(m_origin != TCourseFilter::OwnOnly);
}

void TCourseListFilter::restoreOrigin()
{
    m_ui.actionShowKorvelCourses->setChecked(m_origin != TCourseFilter::OwnOnly);
    m_ui.actionShowCustomCourses->setChecked(m_origin != TCourseFilter::BuiltInOnly);
    m_ui.actionShowAllCountries->setEnabled(m_origin != TCourseFilter::OwnOnly);
}

QTreeWidgetItem *TCourseListFilter::fill(int reselectNum, int attachedNum,
                                         const QString &attachedSuffix) const
{
    TCourseFilter filter(m_session->countryCode());
    filter.includeCourses = m_ui.cbFilterCourse->isChecked();
    filter.includeTests = m_ui.cbFilterTest->isChecked();
    filter.includeLessons = m_ui.cbFilterLessons->isChecked();
    filter.origin = m_origin;
    // The country action keeps its check mark while disabled, so the mark counts only when the
    // action is enabled.
    filter.ignoreCountries =
        m_ui.actionShowAllCountries->isEnabled() && m_ui.actionShowAllCountries->isChecked();
    filter.hideHiddenForApp();

    TTreeWidget *tree = m_ui.courseList;
    tree->deleteChildren(nullptr, 0);
    QTreeWidgetItem *groupItem = nullptr;
    QString groupName;
    bool groupOwn = false;
    QTreeWidgetItem *select = nullptr;
    for (const TCourse *course : *m_session->courses()) {
        if (!course->matchesFilter(filter) || course->missingTranslation)
            continue;
        const bool own = !isBuiltInNumber(course->COURSE_NUM);
        QTreeWidgetItem *item = nullptr;
        // A group row is reused only for the group last opened, so the list's order decides the
        // grouping: a group name that returns after another group gets a second row. Courses
        // without a group don't end the open one.
        if (!course->GROUP_NAME.isEmpty()) {
            // Built-in and own courses of one group name stand apart.
            if (!groupItem || course->GROUP_NAME != groupName || own != groupOwn) {
                // Group rows carry 0 where course rows carry their number.
                groupItem = tree->setChildItem(nullptr, -1, course->GROUP_NAME, 0, 0);
                groupName = course->GROUP_NAME;
                groupOwn = own;
            }
            item = tree->setChildItem(groupItem, -1, course->nameWithoutGroup(), course->COURSE_NUM,
                                      0);
        } else {
            item = tree->setChildItem(nullptr, -1, course->COURSE_NAME, course->COURSE_NUM, 0);
        }
        if (course->COURSE_NUM == attachedNum) {
            tree->setItemText(item, 0, item->text(0) + attachedSuffix);
            item->setData(0, Qt::ForegroundRole, QColor(Qt::red));
        }
        // The first listed item is taken at once and a match replaces it. With courses 12, 15 and
        // 20 and reselectNum 15, item 12 gives way to 15, and 20 changes nothing. If nothing
        // passes the filter, the result is null.
        if (!select || course->COURSE_NUM == reselectNum)
            select = item;
    }
    if (select && select->parent())
        select->parent()->setExpanded(true);
    return select;
}
