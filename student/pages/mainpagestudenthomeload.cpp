// The reads of the student's Home page: courses and tests with their entries
// and attempts, the task items built from them, the practice results and
// the latest activity, and the selects of a reload read ahead.

#include "student/pages/mainpagestudenthome.h"

#include "core/base/datetimeformats.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/schoolmessagelist.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "editors/selectors/selectallsingle.h"
#include "editors/selectors/selectdaterange.h"
#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportparams.h"
#include "student/pages/studenthomegrid.h"
#include "widgets/combobox.h"

#include "ui_mainpagestudenthome.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidgetItem>

namespace {

// Numbers from here on are the school's own courses and tests.
constexpr int homeLoadFirstOwnNumber = 1000000;
// The latest activity lists this many rows.
constexpr int homeLoadActivityRows = 20;
constexpr int homeLoadMsecsPerMinute = 60000;
constexpr int homeLoadMsecsRoundUp = 59000;

bool homeLoadIsOwn(int number)
{
    return number >= homeLoadFirstOwnNumber;
}

} // namespace

std::unique_ptr<TReportParams> TMainPageStudentHome::newReportParams(int reportType) const
{
    const TAppSession *appSession = session();
    auto params = std::make_unique<TReportParams>(
        appSession ? appSession->syllabi() : QSharedPointer<TSyllabusList>(),
        appSession ? appSession->countryCode() : QString());
    params->reset();
    params->reportType = reportType;
    if (appSession && appSession->currentUser())
        params->userNum = appSession->currentUser()->USER_NUM;
    return params;
}

bool TMainPageStudentHome::handleMissingCourse(TTaskResult &result, int number, int kind)
{
    if (kind == MissingCourse)
        return loadCourseEntries(result, number);
    if (kind == MissingTest)
        return loadTestEntries(result, number);
    return true;
}

bool TMainPageStudentHome::loadCourseEntries(TTaskResult &result, int courseNum)
{
    return loadEntries(result, courseNum, false);
}

bool TMainPageStudentHome::loadTestEntries(TTaskResult &result, int testNum)
{
    return loadEntries(result, testNum, true);
}

bool TMainPageStudentHome::loadEntries(TTaskResult &result, int number, bool tests)
{
    TAppSession *appSession = session();
    if (!appSession)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    TCourseList &list = tests ? m_tests : m_courses;
    QSet<int> &resultOnly = tests ? m_resultOnlyTests : m_resultOnlyCourses;
    const QSqlDatabase &database = appSession->database();
    const int appNum = TProgramSettings::instance()->appNum();
    const int userNum = appSession->currentUser() ? appSession->currentUser()->USER_NUM : 0;
    TCourse *single = nullptr;
    if (number < 1) {
        resultOnly.clear();
        if (!list.reloadForUser(result, database, appNum, appSession->countryCode(), userNum,
                                tests ? TCourse::TestType : TCourse::CourseType))
            return result.wrap(tests ? tr("Unable to read tests.")
                                     : tr("Unable to read all courses."));
    } else {
        single = TCourseList::loadCourse(result, database, number, appSession->countryCode());
        if (!single)
            return result.isOk();
        list.append(single);
        list.sort();
        resultOnly.insert(number);
    }

    std::unique_ptr<TReportParams> params = entriesParams(tests);
    if (single) {
        params->userNum = 0;
        if (tests)
            params->testNum = single->COURSE_NUM;
        else
            params->courseNum = single->COURSE_NUM;
    }
    if (!params->prepareReport(result))
        return result.wrap(tests ? tr("Unable to setup test entries.")
                                 : tr("Unable to setup course entries."));
    const bool read = tests ? list.readTestEntries(result, database, params.get())
                            : list.readCourseEntries(result, database, params.get());
    if (!read)
        return result.wrap(tests ? tr("Unable to fetch test entries.")
                                 : tr("Unable to fetch course entries."));
    return true;
}

std::unique_ptr<TReportParams> TMainPageStudentHome::entriesParams(bool tests) const
{
    std::unique_ptr<TReportParams> params =
        newReportParams(tests ? TReportParams::TestEntriesReport
                              : TReportParams::CourseEntriesReport);
    if (tests) {
        params->includeRegular = true;
        params->includeCourse = false;
    }
    return params;
}

QStringList TMainPageStudentHome::reloadStatements(const QDateTime &messagesAtUtc) const
{
    const TAppSession *appSession = session();
    const int userNum = appSession && appSession->currentUser()
                            ? appSession->currentUser()->USER_NUM
                            : 0;
    QStringList statements;
    if (userNum == 0)
        return statements;
    const int appNum = TProgramSettings::instance()->appNum();
    // A report that cannot be set up is left out: its step says why.
    const auto add = [&statements](const std::unique_ptr<TReportParams> &params) {
        TTaskResult ignored;
        if (params->prepareReport(ignored))
            statements << params->sqlText;
    };
    if (m_coursesDirty) {
        statements << TCourseList::reloadForUserStatements(appNum, appSession->countryCode(),
                                                           userNum, TCourse::CourseType);
        add(entriesParams(false));
    }
    if (m_coursesDirty || m_courseResultsDirty)
        add(courseResultsParams());
    if (m_testsDirty) {
        statements << TCourseList::reloadForUserStatements(appNum, appSession->countryCode(),
                                                           userNum, TCourse::TestType);
        add(entriesParams(true));
    }
    if (m_testsDirty || m_testResultsDirty)
        add(testResultsParams());
    if (m_practiseDirty)
        add(practiseTopicsParams());
    if (m_activityDirty || m_coursesDirty || m_courseResultsDirty || m_practiseDirty
        || m_testsDirty || m_testResultsDirty)
        add(activityParams());
    if (m_messagesDirty)
        statements << TSchoolMessageList::forUserStatement(userNum, appNum, messagesAtUtc);
    return statements;
}

std::unique_ptr<TReportParams> TMainPageStudentHome::courseResultsParams() const
{
    std::unique_ptr<TReportParams> params =
        newReportParams(TReportParams::CourseEntryResultsReport);
    params->courseAttempts.latest = false;
    params->courseAttempts.all = true;
    params->hideLessons = false;
    params->testQuerySwitch = true;
    return params;
}

std::unique_ptr<TReportParams> TMainPageStudentHome::testResultsParams() const
{
    std::unique_ptr<TReportParams> params =
        newReportParams(TReportParams::TestEntryResultsReport);
    params->includeRegular = true;
    params->includeCourse = false;
    // Incomplete attempts are graded by what was attempted.
    params->incompleteUse = 0;
    params->testAttempts.latest = false;
    params->testAttempts.all = true;
    params->testQuerySwitch = true;
    return params;
}

bool TMainPageStudentHome::loadCourseResults(TTaskResult &result)
{
    TAppSession *appSession = session();
    if (!appSession)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    m_courses.clearAttempts();
    std::unique_ptr<TReportParams> params = courseResultsParams();
    if (!params->prepareReport(result))
        return result.wrap(tr("Unable to setup course results."));
    if (!m_courses.readCourseResults(result, appSession->database(), params.get(), this))
        return result.wrap(tr("Unable to fetch course results."));
    return true;
}

bool TMainPageStudentHome::loadTestResults(TTaskResult &result)
{
    TAppSession *appSession = session();
    if (!appSession)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    m_tests.clearAttempts();
    std::unique_ptr<TReportParams> params = testResultsParams();
    if (!params->prepareReport(result))
        return result.wrap(tr("Unable to setup test results."));
    if (!m_tests.readTestResults(result, appSession->database(), params.get(), this))
        return result.wrap(tr("Unable to fetch test results."));
    return true;
}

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
    std::unique_ptr<TReportParams> params = newReportParams(TReportParams::PracticeTopicReport);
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
        newReportParams(TReportParams::PracticeDetailedReport);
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

std::unique_ptr<TReportParams> TMainPageStudentHome::activityParams() const
{
    std::unique_ptr<TReportParams> params =
        newReportParams(TReportParams::LatestActivityReport);
    params->latestActivityCount = homeLoadActivityRows;
    return params;
}

bool TMainPageStudentHome::loadRecentActivity(TTaskResult &result)
{
    m_recentActivity.clear();
    TAppSession *appSession = session();
    if (!appSession)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    std::unique_ptr<TReportParams> params = activityParams();
    if (!params->prepareReport(result))
        return result.wrap(tr("Unable to setup activity entries."));

    NCReportSQLDataSourceKS source;
    source.setId(QStringLiteral("StudentHome"));
    source.setReportParams(params.get(), appSession->database().connectionName());
    if (!source.open()) {
        result.setError(source.errorText(), TTaskResult::GeneralError, QString());
        return result.wrap(tr("Unable to execute activity entries."));
    }
    QSqlQuery *query = source.query();
    const QSqlRecord record = query->record();
    const int dateColumn = record.indexOf(QStringLiteral("STATS_DATE"));
    const int kindColumn = record.indexOf(QStringLiteral("ACTIVITY_TYPE"));
    const int timeColumn = record.indexOf(QStringLiteral("TIME_SPENT_MSECS"));
    const int topicColumn = record.indexOf(QStringLiteral("TOPIC_NUM"));
    const int courseColumn = record.indexOf(QStringLiteral("COURSE_NUM"));
    const int attemptColumn = record.indexOf(QStringLiteral("COURSE_ATTEMPT_NUM"));
    const int firstColumn = record.indexOf(QStringLiteral("ENTRY_NUM_MIN"));
    const int lastColumn = record.indexOf(QStringLiteral("ENTRY_NUM_MAX"));
    const int completedColumn = record.indexOf(QStringLiteral("ATTEMPT_COMPLETED"));
    const QSharedPointer<TTopicManager> topics = appSession->topicManager();
    while (query->next()) {
        auto activity = std::make_unique<THomeActivity>();
        activity->date = source.value(dateColumn).toDateTime();
        activity->kind = source.value(kindColumn).toInt();
        activity->minutes = static_cast<int>(
            (source.value(timeColumn).toLongLong() + homeLoadMsecsRoundUp)
            / homeLoadMsecsPerMinute);
        activity->topicNumber = source.value(topicColumn).toInt();
        activity->courseNumber = source.value(courseColumn).toInt();
        activity->attemptNumber = source.value(attemptColumn).toInt();
        activity->firstEntry = source.value(firstColumn).toInt();
        activity->lastEntry = source.value(lastColumn).toInt();
        activity->completed = source.value(completedColumn).toInt() != 0;
        if (activity->kind == THomeActivity::Practice) {
            const QSharedPointer<TRegisteredTopic> topic =
                topics ? topics->registeredTopic(activity->topicNumber)
                       : QSharedPointer<TRegisteredTopic>();
            if (topic)
                activity->topicName = topic->topicName.trimmed();
        } else if (activity->kind == THomeActivity::Test) {
            if (const TCourse *test = m_tests.findCourse(activity->courseNumber))
                activity->courseName = test->COURSE_NAME;
        } else if (activity->kind == THomeActivity::Course) {
            if (const TCourse *course = m_courses.findCourse(activity->courseNumber))
                activity->courseName = course->COURSE_NAME;
        }
        m_recentActivity.append(activity.release());
    }
    if (query->lastError().isValid()) {
        result.setError(query->lastError().text(), TTaskResult::GeneralError, QString());
        return result.wrap(tr("Unable to fetch on activity entries."));
    }
    source.close();
    return true;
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
    const TCourseList &list = tests ? m_tests : m_courses;
    const QSet<int> &resultOnly = tests ? m_resultOnlyTests : m_resultOnlyCourses;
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
