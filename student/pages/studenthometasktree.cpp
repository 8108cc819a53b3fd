/*
 * Builds the section tree of the student's home page and keeps it filled with courses and tests.
 * build() lays down the sections first, because the other methods find their items by type through
 * m_items or a search of the tree. applyRights() then hides sections by the rights of the current
 * program, and fill() runs once for courses and once for tests, replacing the items of that kind.
 * fill() sorts a course into priority, upcoming or plain tasks by its time window, and lists it
 * among the results as well when it has attempts. defaultItem() relies on the hidden flags the
 * other methods leave behind, so it belongs after both fills.
 */
#include "student/pages/studenthometasktree.h"

#include "core/base/datetimeformats.h"
#include "core/i18nsystem.h"
#include "core/base/texthelpers.h"
#include "core/buttonimages.h"
#include "data/courses/courselist.h"
#include "data/settings/programsettings.h"
#include "student/pages/hometask.h"
#include "student/pages/mainpagestudenthome.h"
#include "widgets/treewidget.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLocale>
#include <QTreeWidgetItem>

#include <memory>

namespace {

using Home = TMainPageStudentHome;

constexpr int taskTreeIconSize = 30;
constexpr int taskTreeMinimumSection = 10;
constexpr int taskTreeIconColumnWidth = 36;
constexpr int taskTreeSectionFontPoints = 12;
// Numbers from here on are the school's own courses and tests.
constexpr int taskTreeFirstOwnNumber = 1000000;

// The limit itself counts as own: 999999 is built-in, 1000000 is own.
bool taskTreeIsOwn(int number)
{
    return number >= taskTreeFirstOwnNumber;
}

} // namespace

// m_items holds one slot per task type, indexed by the type itself, and every slot is null until
// an item of that type is added.
TStudentHomeTaskTree::TStudentHomeTaskTree(TTreeWidget *tree)
    : m_tree(tree),
      m_items(Home::TaskTypeCount, nullptr),
      m_alarmIcon(TButtonImages::instance()->icon(QStringLiteral("btnAlarmClockRed")))
{
}

// Parents must be added before their children: addItem() looks the parent up by type, and a child
// whose parent is not found would land at the top level.
void TStudentHomeTaskTree::build()
{
    m_tree->clear();
    // Clearing the tree deletes its items, so the remembered pointers go with them. This must come
    // before the first addItem(), which looks up parents in these slots.
    m_items.fill(nullptr);
    m_tree->setColumnCount(2);
    m_tree->setIconSize(QSize(taskTreeIconSize, taskTreeIconSize));
    QHeaderView *header = m_tree->header();
    // With the last section stretching, the header would ignore the fixed width of the icon
    // column. Column 0 takes whatever width is left instead.
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(taskTreeMinimumSection);
    header->setDefaultSectionSize(taskTreeMinimumSection);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->resizeSection(1, taskTreeIconColumnWidth);

    const QString priority = QStringLiteral("home_page_priority_tasks");
    const QString upcoming = QStringLiteral("home_page_upcoming_tasks");
    addItem(Home::ActivityMessagesSection, tr("Activity & Messages"), 0, 0, QString());
    addItem(Home::PrioritySection, tr("Priority Tasks"), 0, 0, priority);
    addItem(Home::PriorityCoursesSection, tr("Courses"), 0, Home::PrioritySection, priority);
    addItem(Home::PriorityTestsSection, tr("Tests"), 0, Home::PrioritySection, priority);
    addItem(Home::UpcomingSection, tr("Upcoming Tasks"), 0, 0, upcoming);
    addItem(Home::UpcomingCoursesSection, tr("Courses"), 0, Home::UpcomingSection, upcoming);
    addItem(Home::UpcomingTestsSection, tr("Tests"), 0, Home::UpcomingSection, upcoming);
    addItem(Home::TasksSection, tr("Tasks"), 0, 0, QStringLiteral("home_page_tasks"));
    addItem(Home::TasksCustomCoursesSection, tr("Custom Courses"), 0, Home::TasksSection,
            QStringLiteral("home_page_custom_courses"));
    addItem(Home::TasksCustomTestsSection, tr("Custom Tests"), 0, Home::TasksSection,
            QStringLiteral("home_page_custom_tests"));
    addItem(Home::TasksCoursesSection, tr("Courses"), 0, Home::TasksSection,
            QStringLiteral("home_page_courses"));
    addItem(Home::TasksTestsSection, tr("Tests"), 0, Home::TasksSection,
            QStringLiteral("home_page_tests"));
    addItem(Home::ResultsSection, tr("Results"), 0, 0, QStringLiteral("home_page_results"));
    addItem(Home::ResultsCustomCoursesSection, tr("Custom Courses"), 0, Home::ResultsSection,
            QStringLiteral("home_page_results_custom_courses"));
    addItem(Home::ResultsCustomTestsSection, tr("Custom Tests"), 0, Home::ResultsSection,
            QStringLiteral("home_page_results_custom_tests"));
    addItem(Home::ResultsCoursesSection, tr("Courses"), 0, Home::ResultsSection,
            QStringLiteral("home_page_results_courses"));
    addItem(Home::ResultsPractiseSection, tr("Practice"), 0, Home::ResultsSection, QString());
    addItem(Home::ResultsTestsSection, tr("Tests"), 0, Home::ResultsSection,
            QStringLiteral("home_page_results_tests"));

    // Expanding has an effect only on items already in the tree, hence after all the sections are
    // added. The built-in Courses and Tests under Tasks are left out here; fill() may open them on
    // the first reload.
    for (int type : {Home::PrioritySection, Home::UpcomingSection, Home::TasksSection,
                     Home::TasksCustomCoursesSection, Home::TasksCustomTestsSection,
                     Home::ResultsSection, Home::ResultsCustomCoursesSection,
                     Home::ResultsCustomTestsSection})
        taskItem(type)->setExpanded(true);
    // The school's own courses and tests show once the data holds some.
    for (int type : {Home::TasksCustomCoursesSection, Home::TasksCustomTestsSection,
                     Home::ResultsCustomCoursesSection, Home::ResultsCustomTestsSection})
        taskItem(type)->setHidden(true);
}

// Adds one item at the end of its parent and remembers it as the latest of its type. Parent type 0
// makes it a top-level section with a bold heading. The tree owns the item; the returned pointer
// is valid until the next build(), or the fill() that deletes it.
QTreeWidgetItem *TStudentHomeTaskTree::addItem(int type, const QString &text, int value,
                                               int parentType, const QString &pageName)
{
    auto item = std::make_unique<QTreeWidgetItem>(type);
    item->setData(0, Home::valueRole, value);
    QTreeWidgetItem *parentItem = parentType > 0 ? taskItem(parentType) : nullptr;
    QString shownText;
    if (parentItem) {
        // Depth counts from 0 at a top-level section: Tasks is 0, its Courses section 1, a group
        // in it 2, and a course in that group 3.
        item->setData(0, Home::depthRole, parentItem->data(0, Home::depthRole).toInt() + 1);
        const bool group = type == Home::CourseGroup || type == Home::TestGroup
                           || type == Home::CourseResultGroup || type == Home::TestResultGroup;
        // A group opens the page of the section it stands in, so it takes over the parent's page
        // name and ignores the one passed.
        item->setData(0, Home::pageNameRole,
                      group ? parentItem->data(0, Home::pageNameRole).toString() : pageName);
        const bool markup = text.contains(QLatin1Char('<')) && text.contains(QLatin1Char('>'));
        shownText = markup ? text : toHtmlText(text);
    } else {
        item->setData(0, Home::depthRole, 0);
        item->setData(0, Home::pageNameRole, pageName);
        // The title goes in with the last arg(), so a percent sign followed by a digit in it is
        // not taken for a placeholder.
        shownText = QStringLiteral("<span style=\"font-size:%1pt\"><b>%2</b></span>")
                        .arg(taskTreeSectionFontPoints)
                        .arg(toHtmlText(text));
    }
    item->setText(0, shownText);
    // Kept before release() empties the pointer; from then on the parent item or the tree owns the
    // item.
    QTreeWidgetItem *added = item.get();
    if (parentItem)
        parentItem->addChild(item.release());
    else
        m_tree->addTopLevelItem(item.release());
    // A later item of the same type overwrites the slot. For sections there is one item per type;
    // for courses and groups the slot names the last one added.
    if (type > 0 && type < Home::TaskTypeCount)
        m_items[type] = added;
    return added;
}

// Null for a type outside 1 to TaskTypeCount - 1. An empty slot falls back to a search of the
// tree: after fill() for tests, the slots of the course items are empty too, although those items
// are still there.
QTreeWidgetItem *TStudentHomeTaskTree::taskItem(int type) const
{
    if (type <= 0 || type >= Home::TaskTypeCount)
        return nullptr;
    if (QTreeWidgetItem *item = m_items.at(type))
        return item;
    return m_tree->findItem(0, type);
}

void TStudentHomeTaskTree::setHidden(int type, bool hidden)
{
    if (QTreeWidgetItem *item = taskItem(type))
        item->setHidden(hidden);
}

// Tells the item's own flag, not whether it can be seen: a child under a hidden section still
// counts as shown. fill() needs this when it works out a heading from its two child sections.
bool TStudentHomeTaskTree::isShown(int type) const
{
    const QTreeWidgetItem *item = taskItem(type);
    return item && !item->isHidden();
}

// Shows or hides by rights alone, so it can show a custom section that has no entries. A fill()
// afterwards hides it again, which is why the rights come first.
void TStudentHomeTaskTree::applyRights()
{
    const TCloudProgramEntry &rights = TProgramSettings::instance()->currentCloudProgram;
    setHidden(Home::ResultsCustomCoursesSection, !rights.checkres_course);
    setHidden(Home::ResultsCoursesSection, !rights.checkres_course);
    setHidden(Home::ResultsCustomTestsSection, !rights.checkres_test);
    setHidden(Home::ResultsTestsSection, !rights.checkres_test);
    setHidden(Home::ResultsPractiseSection, !rights.checkres_practise);
    // The Results heading goes only when none of the three kinds may be checked; one right is
    // enough to keep it.
    setHidden(Home::ResultsSection,
              !rights.checkres_course && !rights.checkres_test && !rights.checkres_practise);
    const bool courses = rights.show_courses && rights.user_start_course;
    setHidden(Home::TasksCoursesSection, !courses);
    setHidden(Home::TasksCustomCoursesSection, !courses);
    const bool tests = rights.show_tests && rights.user_start_test;
    setHidden(Home::TasksTestsSection, !tests);
    setHidden(Home::TasksCustomTestsSection, !tests);
}

// Works on the sections of one kind and leaves the items of the other kind in place. The order of
// the list matters: plain tasks and results are added in it, and groups form from neighbours.
void TStudentHomeTaskTree::fill(const TCourseList &list, const QSet<int> &resultOnly, bool tests,
                                bool firstReload)
{
    const TCloudProgramEntry &rights = TProgramSettings::instance()->currentCloudProgram;
    // The items below the sections are about to be deleted: only the
    // section items stay remembered by type.
    for (int type : {Home::PriorityCourse, Home::PriorityTest, Home::UpcomingCourse,
                     Home::UpcomingTest, Home::CourseGroup, Home::CourseToDo, Home::TestGroup,
                     Home::TestToDo, Home::CourseResultGroup, Home::CourseWithResults,
                     Home::TestResultGroup, Home::TestWithResults})
        m_items[type] = nullptr;

    // 1-2: a record for every course with an availability window.
    const QDateTime now = QDateTime::currentDateTime();
    QVector<THomeTask> priority;
    QVector<THomeTask> upcoming;
    // Courses placed by their window are noted by number, so that step 6 does not list them a
    // second time.
    QSet<int> priorityNumbers;
    QSet<int> upcomingNumbers;
    for (const TCourse *course : list) {
        // Skipping here decides only about the windows. A course without time slots goes on to the
        // plain tasks, while one that is results-only or lacks its translation can appear only
        // among the results.
        if (resultOnly.contains(course->COURSE_NUM) || course->timeslots.isEmpty()
            || course->missingTranslation)
            continue;
        QDateTime start;
        QDateTime end;
        bool open = false;
        bool dailyWindow = false;
        open = course->timeslots.currentWindow(now, start, end, dailyWindow);
        // Without a valid start the course enters neither list, and step 6 treats it as a plain
        // task.
        if (!start.isValid())
            continue;
        THomeTask task;
        task.allAttemptsCompleted = !course->attemptAvailable();
        task.availableNow = open;
        task.noAttemptYet = course->attempts.isEmpty();
        // The test for an empty list comes first because last() needs at least one attempt. A
        // completion of 0 counts as still open.
        task.lastAttemptOpen =
            !course->attempts.isEmpty() && course->attempts.last().completion == 0;
        task.start = start;
        task.due = end;
        task.number = course->COURSE_NUM;
        task.name = course->COURSE_NAME;
        // The start itself belongs to the window: with a start at 09:00, the course is upcoming at
        // 08:59 and a priority task from 09:00 on.
        if (now < start) {
            upcoming.append(task);
            upcomingNumbers.insert(task.number);
        } else {
            priority.append(task);
            priorityNumbers.insert(task.number);
        }
    }

    const QLocale locale = Ti18nSystem::instance()->locale();
    const auto dateText = [&locale](const QDateTime &dateTime) {
        return locale.toString(dateTime.date(), dateFormatWithWeekday(locale));
    };
    const auto timeText = [&locale](const QDateTime &dateTime) {
        return locale.toString(dateTime.time(), timeFormatWithoutSeconds(locale));
    };

    // 3-4: the priority tasks.
    const int prioritySection = tests ? Home::PriorityTestsSection : Home::PriorityCoursesSection;
    // Sorted before any item is made, since addItem() appends and the order of the vector becomes
    // the order in the tree.
    sortHomeTasks(priority);
    m_tree->deleteChildren(taskItem(prioritySection));
    setHidden(prioritySection, priority.isEmpty());
    for (const THomeTask &task : qAsConst(priority)) {
        QString text = task.name + QLatin1Char('\n')
                       + tr("Due: %1 %2").arg(dateText(task.due), timeText(task.due));
        if (task.allAttemptsCompleted)
            text += QLatin1Char('\n') + tr("All attempts completed.");
        QTreeWidgetItem *item = addItem(tests ? Home::PriorityTest : Home::PriorityCourse, text,
                                        task.number, prioritySection, QString());
        // The alarm marks work not begun or left open. Otherwise the item is dimmed once no
        // attempt remains: after one finished attempt of two it has neither mark, after the second
        // it is dimmed.
        if (task.noAttemptYet || task.lastAttemptOpen)
            item->setIcon(1, m_alarmIcon);
        else
            item->setData(0, Home::dimmedRole, task.allAttemptsCompleted);
    }
    // Both child sections are asked, because this run filled only one of them: a run for tests
    // without priority tasks must not hide the heading over priority courses.
    setHidden(Home::PrioritySection, !isShown(Home::PriorityCoursesSection)
                                         && !isShown(Home::PriorityTestsSection));

    // 5: the upcoming tasks.
    const int upcomingSection =
        tests ? Home::UpcomingTestsSection : Home::UpcomingCoursesSection;
    sortHomeTasks(upcoming);
    m_tree->deleteChildren(taskItem(upcomingSection));
    setHidden(upcomingSection, upcoming.isEmpty());
    for (const THomeTask &task : qAsConst(upcoming)) {
        const QString text = task.name + QLatin1Char('\n')
                             + tr("Starts: %1 %2").arg(dateText(task.start), timeText(task.start));
        QTreeWidgetItem *item = addItem(tests ? Home::UpcomingTest : Home::UpcomingCourse, text,
                                        task.number, upcomingSection, QString());
        item->setData(0, Home::dimmedRole, true);
    }
    setHidden(Home::UpcomingSection, !isShown(Home::UpcomingCoursesSection)
                                         && !isShown(Home::UpcomingTestsSection));

    // Places a course under its own or built-in section, under a group
    // item when it has a group name; consecutive courses of one origin with
    // the same group name share the group item.
    struct Placement
    {
        QString groupName;
        bool own = false;
        QTreeWidgetItem *group = nullptr;
    };
    // The caller keeps one Placement per pass over the list, and last carries the open group from
    // one course to the next.
    const auto place = [this](const TCourse *course, int ownSection, int builtInSection,
                              int groupType, int itemType, Placement &last) {
        const bool own = taskTreeIsOwn(course->COURSE_NUM);
        const int section = own ? ownSection : builtInSection;
        // Compared before last.own is overwritten on the next line; afterwards the two would
        // always be equal.
        const bool sameOrigin = last.own == own;
        last.own = own;
        // A course without a group leaves last.group as it is. With X, none, X of one origin, the
        // third course joins the first one's group item; if the middle course is of the other
        // origin, a new X is begun.
        if (course->GROUP_NAME.isEmpty()) {
            addItem(itemType, course->COURSE_NAME, course->COURSE_NUM, section, QString());
            return;
        }
        // Only the latest group is remembered, so the names X, Y, X give three group items. The
        // list has to bring the courses of a group together.
        if (!last.group || last.groupName != course->GROUP_NAME || !sameOrigin) {
            // The group item's value is the number of the first course placed in it.
            last.group =
                addItem(groupType, course->GROUP_NAME, course->COURSE_NUM, section, QString());
            last.groupName = course->GROUP_NAME;
        }
        // The next addItem() finds its parent by group type, so this slot must name the current
        // group at that moment.
        m_items[groupType] = last.group;
        addItem(itemType, course->nameWithoutGroup(), course->COURSE_NUM, groupType, QString());
    };

    // 6: the tasks without a window.
    const int customTasks =
        tests ? Home::TasksCustomTestsSection : Home::TasksCustomCoursesSection;
    const int builtInTasks = tests ? Home::TasksTestsSection : Home::TasksCoursesSection;
    // Starts hidden and is shown again by the first own course below, if the rights allow starting
    // it. The visibility of the built-in section is left to applyRights().
    setHidden(customTasks, true);
    m_tree->deleteChildren(taskItem(customTasks));
    m_tree->deleteChildren(taskItem(builtInTasks));
    const bool mayStart = tests ? rights.show_tests && rights.user_start_test
                                : rights.show_courses && rights.user_start_course;
    Placement taskPlacement;
    for (const TCourse *course : list) {
        const int number = course->COURSE_NUM;
        if (resultOnly.contains(number) || priorityNumbers.contains(number)
            || upcomingNumbers.contains(number) || course->missingTranslation)
            continue;
        if (taskTreeIsOwn(number))
            setHidden(customTasks, !mayStart);
        place(course, customTasks, builtInTasks, tests ? Home::TestGroup : Home::CourseGroup,
              tests ? Home::TestToDo : Home::CourseToDo, taskPlacement);
    }

    // 7: the results.
    const int customResults =
        tests ? Home::ResultsCustomTestsSection : Home::ResultsCustomCoursesSection;
    const int builtInResults = tests ? Home::ResultsTestsSection : Home::ResultsCoursesSection;
    setHidden(customResults, true);
    m_tree->deleteChildren(taskItem(customResults));
    m_tree->deleteChildren(taskItem(builtInResults));
    const bool mayCheck = tests ? rights.show_tests && rights.checkres_test
                                : rights.show_courses && rights.checkres_course;
    // A fresh Placement, so that the first grouped result opens a group in the results and does
    // not join one among the tasks.
    Placement resultPlacement;
    for (const TCourse *course : list) {
        // Having attempts is the only condition here, so a course can stand under both tasks and
        // results, and results-only courses come in.
        if (course->attempts.isEmpty())
            continue;
        if (taskTreeIsOwn(course->COURSE_NUM))
            setHidden(customResults, !mayCheck);
        place(course, customResults, builtInResults,
              tests ? Home::TestResultGroup : Home::CourseResultGroup,
              tests ? Home::TestWithResults : Home::CourseWithResults, resultPlacement);
    }

    // 8: on the first reload, open the built-in tasks when there are no own ones.
    if (firstReload && !isShown(customTasks)) {
        if (QTreeWidgetItem *item = taskItem(builtInTasks))
            item->setExpanded(true);
    }
}

// Can return null: before both fills have run, a section may be shown but still empty.
QTreeWidgetItem *TStudentHomeTaskTree::defaultItem() const
{
    // The section itself when neither its tests nor its courses are shown.
    const auto firstTask = [this](int section, int tests, int courses) -> QTreeWidgetItem * {
        // The first shown section decides, tests first; if it has no items, the courses are not
        // tried.
        for (int type : {tests, courses}) {
            if (isShown(type)) {
                QTreeWidgetItem *sectionItem = taskItem(type);
                return sectionItem->childCount() > 0 ? sectionItem->child(0) : nullptr;
            }
        }
        return taskItem(section);
    };
    if (isShown(Home::PrioritySection))
        return firstTask(Home::PrioritySection, Home::PriorityTestsSection,
                         Home::PriorityCoursesSection);
    if (isShown(Home::UpcomingSection))
        return firstTask(Home::UpcomingSection, Home::UpcomingTestsSection,
                         Home::UpcomingCoursesSection);
    return taskItem(Home::ActivityMessagesSection);
}
