// The Home page's practice results, and the task items it builds from the
// courses and tests read.

#include "student/pages/mainpagestudenthome.h"

#include "core/base/datetimeformats.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "editors/selectors/selectallsingle.h"
#include "editors/selectors/selectdaterange.h"
#include "reports/reportparams.h"
#include "student/pages/hometask.h"
#include "student/pages/studenthomegrid.h"
#include "widgets/combobox.h"

#include "ui_mainpagestudenthome.h"

#include <QDateTime>
#include <QLocale>
#include <QTreeWidgetItem>

namespace {

// Numbers from here on are the school's own courses and tests.
constexpr int homeLoadFirstOwnNumber = 1000000;

bool homeLoadIsOwn(int number)
{
    return number >= homeLoadFirstOwnNumber;
}

} // namespace

void TMainPageStudentHome::setPractiseParams(TReportParams &params) const
{
    const TAppSession *appSession = session();
    if (appSession && appSession->currentUser())
        params.classNum = appSession->currentUser()->CLASS_NUM;
    const TSelectDateRange *dates = ui->selectDateRangePractise;
    if (!dates->isAll()) {
        params.dateFrom = dates->startDate();
        params.dateTo = dates->finishDate();
    }
    const TSelectAllSingle *syllabi = ui->selectSyllabusPractise;
    if (syllabi->checkedRadio() == TSelectAllSingle::SingleChoice)
        params.syllabusNum = syllabi->selectedValue();
}

std::unique_ptr<TReportParams> TMainPageStudentHome::practiseTopicsParams() const
{
    std::unique_ptr<TReportParams> params = m_reads.newReportParams(TReportParams::PracticeTopicReport);
    setPractiseParams(*params);
    params->practiceQuerySwitch = ui->actionHideTopicsNoResultsPractise->isChecked();
    if (!params->practiceQuerySwitch)
        params->topicNum = TReportParams::allTopicsWithoutResults;
    return params;
}

bool TMainPageStudentHome::loadPractiseTopics(TTaskResult &result)
{
    TAppSession *appSession = session();
    if (!appSession)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    std::unique_ptr<TReportParams> params = practiseTopicsParams();
    if (!ui->pracTopics->openReport(*params, result, appSession->database()))
        return result.wrap(tr("Error running practice topics"));
    {
        TBusyGuard busy(&m_busyFlag);
        ui->pracTopics->showPracticeTopics();
    }
    return loadPractiseLevels(result);
}

bool TMainPageStudentHome::loadPractiseLevels(TTaskResult &result)
{
    TAppSession *appSession = session();
    if (!appSession)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    std::unique_ptr<TReportParams> params =
        m_reads.newReportParams(TReportParams::PracticeDetailedReport);
    setPractiseParams(*params);
    params->topicNum = ui->pracTopics->currentRowValue(0);
    if (!ui->pracLevels->openReport(*params, result, appSession->database()))
        return result.wrap(tr("Error running practice levels"));
    ui->pracLevels->showPracticeLevels();
    return true;
}

void TMainPageStudentHome::setupPractisePage()
{
    TAppSession *appSession = session();
    if (!appSession || !appSession->syllabi())
        return;
    const TSyllabusList &syllabi = *appSession->syllabi();
    QList<int> translated;
    for (const TSyllabus *syllabus : syllabi) {
        if (syllabus->translatesTexts())
            translated.append(syllabus->syllabusNum);
    }
    ui->pracLevels->translatedSyllabi = translated;
    ui->selectSyllabusPractise->comboBox1()->setItems(
        syllabi.availableSyllabi(appSession->countryCode(), TSyllabusList::AllSyllabi, 0, false),
        appSession->practiseSyllabus(), 0);
    ui->selectDateRangePractise->showPresets();

    connect(ui->selectSyllabusPractise, &TSelectAllSingle::radioClicked, this,
            &TMainPageStudentHome::practisePageChanged);
    connect(ui->selectSyllabusPractise->comboBox1(),
            QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TMainPageStudentHome::practisePageChanged);
    connect(ui->selectDateRangePractise, &TSelectDateRange::dateRangeChanged, this,
            &TMainPageStudentHome::practisePageChanged);
    connect(ui->actionHideTopicsNoResultsPractise, &QAction::changed, this,
            &TMainPageStudentHome::practisePageChanged);
}

void TMainPageStudentHome::practisePageChanged()
{
    if (m_busyFlag.isSet())
        return;
    TTaskResult result;
    if (!loadPractiseTopics(result))
        showError(tr("Unable to reload topic information."), result);
}

void TMainPageStudentHome::on_pracTopics_itemSelectionChanged()
{
    if (m_busyFlag.isSet())
        return;
    TTaskResult result;
    if (!loadPractiseLevels(result))
        showError(tr("Unable to reload level information."), result);
}

void TMainPageStudentHome::fillCourseTasks()
{
    fillTasks(false);
}

void TMainPageStudentHome::fillTestTasks()
{
    fillTasks(true);
}

void TMainPageStudentHome::fillTasks(bool tests)
{
    TBusyGuard busy(&m_busyFlag);
    const TCourseList &list = tests ? m_reads.tests() : m_reads.courses();
    const QSet<int> &resultOnly = m_reads.resultOnly(tests);
    const TCloudProgramEntry &rights = TProgramSettings::instance()->currentCloudProgram;
    TTreeWidget *tree = ui->homeTasks;
    // The items below the sections are about to be deleted: only the
    // section items stay remembered by type.
    for (int type : {PriorityCourse, PriorityTest, UpcomingCourse, UpcomingTest, CourseGroup,
                     CourseToDo, TestGroup, TestToDo, CourseResultGroup, CourseWithResults,
                     TestResultGroup, TestWithResults})
        m_taskItems[type] = nullptr;

    // 1-2: a record for every course with an availability window.
    const QDateTime now = QDateTime::currentDateTime();
    QVector<THomeTask> priority;
    QVector<THomeTask> upcoming;
    QSet<int> priorityNumbers;
    QSet<int> upcomingNumbers;
    for (const TCourse *course : list) {
        if (resultOnly.contains(course->COURSE_NUM) || course->timeslots.isEmpty()
            || course->missingTranslation)
            continue;
        QDateTime start;
        QDateTime end;
        bool open = false;
        bool dailyWindow = false;
        open = course->timeslots.currentWindow(now, start, end, dailyWindow);
        if (!start.isValid())
            continue;
        THomeTask task;
        task.allAttemptsCompleted = !course->attemptAvailable();
        task.availableNow = open;
        task.noAttemptYet = course->attempts.isEmpty();
        task.lastAttemptOpen =
            !course->attempts.isEmpty() && course->attempts.last().completion == 0;
        task.start = start;
        task.due = end;
        task.number = course->COURSE_NUM;
        task.name = course->COURSE_NAME;
        if (now < start) {
            upcoming.append(task);
            upcomingNumbers.insert(task.number);
        } else {
            priority.append(task);
            priorityNumbers.insert(task.number);
        }
    }

    const QLocale locale;
    const auto dateText = [&locale](const QDateTime &dateTime) {
        return locale.toString(dateTime.date(), dateFormatWithWeekday());
    };
    const auto timeText = [&locale](const QDateTime &dateTime) {
        return locale.toString(dateTime.time(), timeFormatWithoutSeconds());
    };

    // 3-4: the priority tasks.
    const int prioritySection = tests ? PriorityTestsSection : PriorityCoursesSection;
    sortHomeTasks(priority);
    tree->deleteChildren(taskItem(prioritySection));
    setTaskItemHidden(prioritySection, priority.isEmpty());
    for (const THomeTask &task : qAsConst(priority)) {
        QString text = task.name + QLatin1Char('\n')
                       + tr("Due: %1 %2").arg(dateText(task.due), timeText(task.due));
        if (task.allAttemptsCompleted)
            text += QLatin1Char('\n') + tr("All attempts completed.");
        QTreeWidgetItem *item = addTaskItem(tests ? PriorityTest : PriorityCourse, text,
                                            task.number, prioritySection, QString());
        if (task.noAttemptYet || task.lastAttemptOpen)
            item->setIcon(1, m_alarmIcon);
        else
            item->setData(0, dimmedRole, task.allAttemptsCompleted);
    }
    setTaskItemHidden(PrioritySection, !isTaskItemShown(PriorityCoursesSection)
                                           && !isTaskItemShown(PriorityTestsSection));

    // 5: the upcoming tasks.
    const int upcomingSection = tests ? UpcomingTestsSection : UpcomingCoursesSection;
    sortHomeTasks(upcoming);
    tree->deleteChildren(taskItem(upcomingSection));
    setTaskItemHidden(upcomingSection, upcoming.isEmpty());
    for (const THomeTask &task : qAsConst(upcoming)) {
        const QString text = task.name + QLatin1Char('\n')
                             + tr("Starts: %1 %2").arg(dateText(task.start), timeText(task.start));
        QTreeWidgetItem *item = addTaskItem(tests ? UpcomingTest : UpcomingCourse, text,
                                            task.number, upcomingSection, QString());
        item->setData(0, dimmedRole, true);
    }
    setTaskItemHidden(UpcomingSection, !isTaskItemShown(UpcomingCoursesSection)
                                           && !isTaskItemShown(UpcomingTestsSection));

    // Places a course under its own or built-in section, under a group
    // item when it has a group name; consecutive courses of one origin with
    // the same group name share the group item.
    struct Placement
    {
        QString groupName;
        bool own = false;
        QTreeWidgetItem *group = nullptr;
    };
    const auto place = [this](const TCourse *course, int ownSection, int builtInSection,
                              int groupType, int itemType, Placement &last) {
        const bool own = homeLoadIsOwn(course->COURSE_NUM);
        const int section = own ? ownSection : builtInSection;
        const bool sameOrigin = last.own == own;
        last.own = own;
        if (course->GROUP_NAME.isEmpty()) {
            addTaskItem(itemType, course->COURSE_NAME, course->COURSE_NUM, section, QString());
            return;
        }
        if (!last.group || last.groupName != course->GROUP_NAME || !sameOrigin) {
            last.group = addTaskItem(groupType, course->GROUP_NAME, course->COURSE_NUM, section,
                                     QString());
            last.groupName = course->GROUP_NAME;
        }
        m_taskItems[groupType] = last.group;
        addTaskItem(itemType, course->nameWithoutGroup(), course->COURSE_NUM, groupType,
                    QString());
    };

    // 6: the tasks without a window.
    const int customTasks = tests ? TasksCustomTestsSection : TasksCustomCoursesSection;
    const int builtInTasks = tests ? TasksTestsSection : TasksCoursesSection;
    setTaskItemHidden(customTasks, true);
    tree->deleteChildren(taskItem(customTasks));
    tree->deleteChildren(taskItem(builtInTasks));
    const bool mayStart = tests ? rights.show_tests && rights.user_start_test
                                : rights.show_courses && rights.user_start_course;
    Placement taskPlacement;
    for (const TCourse *course : list) {
        const int number = course->COURSE_NUM;
        if (resultOnly.contains(number) || priorityNumbers.contains(number)
            || upcomingNumbers.contains(number) || course->missingTranslation)
            continue;
        if (homeLoadIsOwn(number))
            setTaskItemHidden(customTasks, !mayStart);
        place(course, customTasks, builtInTasks, tests ? TestGroup : CourseGroup,
              tests ? TestToDo : CourseToDo, taskPlacement);
    }

    // 7: the results.
    const int customResults = tests ? ResultsCustomTestsSection : ResultsCustomCoursesSection;
    const int builtInResults = tests ? ResultsTestsSection : ResultsCoursesSection;
    setTaskItemHidden(customResults, true);
    tree->deleteChildren(taskItem(customResults));
    tree->deleteChildren(taskItem(builtInResults));
    const bool mayCheck = tests ? rights.show_tests && rights.checkres_test
                                : rights.show_courses && rights.checkres_course;
    Placement resultPlacement;
    for (const TCourse *course : list) {
        if (course->attempts.isEmpty())
            continue;
        if (homeLoadIsOwn(course->COURSE_NUM))
            setTaskItemHidden(customResults, !mayCheck);
        place(course, customResults, builtInResults, tests ? TestResultGroup : CourseResultGroup,
              tests ? TestWithResults : CourseWithResults, resultPlacement);
    }

    // 8: on the first reload, open the built-in tasks when there are no own ones.
    if (m_reloadCount == 1 && !isTaskItemShown(customTasks)) {
        if (QTreeWidgetItem *item = taskItem(builtInTasks))
            item->setExpanded(true);
    }
}
