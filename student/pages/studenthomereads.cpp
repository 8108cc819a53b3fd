/*
 * Reads the courses, tests, their entries and results, and the recent activity of the session's
 * user into lists kept by this object. Small builders prepare each report request, and the same
 * builders serve both the load methods and reloadStatements, which only collects the SQL text and
 * runs nothing. Order matters: results attach to courses or tests already in the lists, and the
 * activity takes its course and test names from them. Failures are passed up through TTaskResult,
 * with a message added at each step.
 */
#include "student/pages/studenthomereads.h"

#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/schoolmessagelist.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topicmanager.h"
#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportparams.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The latest activity lists this many rows.
constexpr int homeReadsActivityRows = 20;
constexpr int homeReadsMsecsPerMinute = 60000;
// Added before the whole-number division by 60000, this rounds up once a full second of a new
// minute is used: 1000 ms gives 1 and 61000 ms gives 2, but 999 ms gives 0.
constexpr int homeReadsMsecsRoundUp = 59000;

} // namespace

// Recent activity shows course, test and topic names beside its own rows, so a change in those
// parts makes it stale too. Messages have no part in it.
bool TStudentHomeReads::StaleParts::activityRead() const
{
    return activity || courses || courseResults || practise || tests || testResults;
}

void TStudentHomeReads::StaleParts::setAll()
{
    *this = StaleParts();
}

TStudentHomeReads::TStudentHomeReads(TAppSession *session) : m_session(session) {}

TStudentHomeReads::~TStudentHomeReads() = default;

// Numbers of the courses or tests that loadEntries added one at a time, as opposed to those that
// came with the user's full list.
const QSet<int> &TStudentHomeReads::resultOnly(bool tests) const
{
    return tests ? m_resultOnlyTests : m_resultOnlyCourses;
}

// Common start of the requests built here. It also works without a session or user: the syllabi
// are then a null pointer, the country is empty and userNum keeps its reset value.
std::unique_ptr<TReportParams> TStudentHomeReads::newReportParams(int reportType) const
{
    auto params = std::make_unique<TReportParams>(
        m_session ? m_session->syllabi() : QSharedPointer<TSyllabusList>(),
        m_session ? m_session->countryCode() : QString());
    // The reset has to come before the assignments below, or it could undo them.
    params->reset();
    params->reportType = reportType;
    if (m_session && m_session->currentUser())
        params->userNum = m_session->currentUser()->USER_NUM;
    return params;
}

// Fetches a single course or test that is absent from the lists. The number must be 1 or more,
// because loadEntries takes anything lower as a request to reload the whole list. Any other kind
// is accepted and nothing is loaded.
bool TStudentHomeReads::handleMissingCourse(TTaskResult &result, int number, int kind)
{
    if (kind == MissingCourse)
        return loadEntries(result, number, false);
    if (kind == MissingTest)
        return loadEntries(result, number, true);
    return true;
}

// Works in two modes. A number below 1 replaces the user's whole list and forgets the result-only
// numbers; a number from 1 up adds that one course or test to the list already there. Both then
// read the entries, for the whole list or for the added item alone.
bool TStudentHomeReads::loadEntries(TTaskResult &result, int number, bool tests)
{
    if (!m_session)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    TCourseList &list = tests ? m_tests : m_courses;
    QSet<int> &resultOnly = tests ? m_resultOnlyTests : m_resultOnlyCourses;
    const QSqlDatabase &database = m_session->database();
    const int appNum = TProgramSettings::instance()->appNum();
    const int userNum = m_session->currentUser() ? m_session->currentUser()->USER_NUM : 0;
    TCourse *single = nullptr;
    if (number < 1) {
        resultOnly.clear();
        if (!list.reloadForUser(result, database, appNum, m_session->countryCode(), userNum,
                                tests ? TCourse::TestType : TCourse::CourseType))
            return result.wrap(tests ? tr("Unable to read tests.")
                                     : tr("Unable to read all courses."));
    } else {
        single = TCourseList::loadCourse(result, database, number, m_session->countryCode());
        // Null without an error means there is no such course, which counts as success and leaves
        // the list unchanged; null with an error returns false.
        if (!single)
            return result.isOk();
        // The pointer is still used after the append and the sort, so the list must keep the
        // object itself, not a copy.
        list.append(single);
        list.sort();
        resultOnly.insert(number);
    }

    std::unique_ptr<TReportParams> params = entriesParams(tests);
    if (single) {
        // The request is narrowed by course or test number instead of by user, so the user number
        // set by newReportParams is cleared.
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

std::unique_ptr<TReportParams> TStudentHomeReads::entriesParams(bool tests) const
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

// Lists the SQL for the stale parts in the order the loads need: a list, its entries, its results,
// and the activity after both. Without a user the list is empty. practiseTopics must not be null
// when stale.practise is set, since it is dereferenced then.
QStringList TStudentHomeReads::reloadStatements(
    const StaleParts &stale, const QDateTime &messagesAtUtc,
    std::unique_ptr<TReportParams> practiseTopics) const
{
    const int userNum = m_session && m_session->currentUser()
                            ? m_session->currentUser()->USER_NUM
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
    if (stale.courses) {
        statements << TCourseList::reloadForUserStatements(appNum, m_session->countryCode(),
                                                           userNum, TCourse::CourseType);
        add(entriesParams(false));
    }
    // Reloading the courses calls for their results again, so either flag adds this request, and
    // only once. Tests follow the same rule below.
    if (stale.courses || stale.courseResults)
        add(courseResultsParams());
    if (stale.tests) {
        statements << TCourseList::reloadForUserStatements(appNum, m_session->countryCode(),
                                                           userNum, TCourse::TestType);
        add(entriesParams(true));
    }
    if (stale.tests || stale.testResults)
        add(testResultsParams());
    if (stale.practise)
        add(practiseTopics);
    if (stale.activityRead())
        add(activityParams());
    if (stale.messages)
        statements << TSchoolMessageList::forUserStatement(userNum, appNum, messagesAtUtc);
    return statements;
}

// Asks for all attempts, not just the latest, because the page can show any attempt by its number.
std::unique_ptr<TReportParams> TStudentHomeReads::courseResultsParams() const
{
    std::unique_ptr<TReportParams> params =
        newReportParams(TReportParams::CourseEntryResultsReport);
    params->courseAttempts.latest = false;
    params->courseAttempts.all = true;
    params->hideLessons = false;
    params->testQuerySwitch = true;
    return params;
}

std::unique_ptr<TReportParams> TStudentHomeReads::testResultsParams() const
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

// Needs the courses loaded first. The old attempts are dropped before anything is read, so a
// repeated call does not add them twice, and after a failure they are gone.
bool TStudentHomeReads::loadCourseResults(TTaskResult &result)
{
    if (!m_session)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    m_courses.clearAttempts();
    std::unique_ptr<TReportParams> params = courseResultsParams();
    if (!params->prepareReport(result))
        return result.wrap(tr("Unable to setup course results."));
    // Passing this object gives the reader access to handleMissingCourse, which may append to
    // m_courses and sort it while the results are being read.
    if (!m_courses.readCourseResults(result, m_session->database(), params.get(), this))
        return result.wrap(tr("Unable to fetch course results."));
    return true;
}

bool TStudentHomeReads::loadTestResults(TTaskResult &result)
{
    if (!m_session)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    // Only the attempts go; the tests and their entries stay for the new results to attach to.
    m_tests.clearAttempts();
    std::unique_ptr<TReportParams> params = testResultsParams();
    if (!params->prepareReport(result))
        return result.wrap(tr("Unable to setup test results."));
    if (!m_tests.readTestResults(result, m_session->database(), params.get(), this))
        return result.wrap(tr("Unable to fetch test results."));
    return true;
}

std::unique_ptr<TReportParams> TStudentHomeReads::activityParams() const
{
    std::unique_ptr<TReportParams> params =
        newReportParams(TReportParams::LatestActivityReport);
    params->latestActivityCount = homeReadsActivityRows;
    return params;
}

// Load the courses and tests first, as their names are looked up here. The list is emptied before
// the first check, so an early failure leaves it empty, while an error during fetching keeps the
// rows read so far.
bool TStudentHomeReads::loadRecentActivity(TTaskResult &result)
{
    m_recentActivity.clear();
    if (!m_session)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    std::unique_ptr<TReportParams> params = activityParams();
    if (!params->prepareReport(result))
        return result.wrap(tr("Unable to setup activity entries."));

    NCReportSQLDataSourceKS source;
    source.setId(QStringLiteral("StudentHome"));
    // The source gets a bare pointer, so params has to live as long as the source is in use.
    source.setReportParams(params.get(), m_session->database().connectionName());
    if (!source.open()) {
        result.setError(source.errorText(), TTaskResult::GeneralError, QString());
        return result.wrap(tr("Unable to execute activity entries."));
    }
    QSqlQuery *query = source.query();
    const QSqlRecord record = query->record();
    // Column positions are looked up once, before the loop; indexOf gives -1 for a name the query
    // does not return.
    const int dateColumn = record.indexOf(QStringLiteral("STATS_DATE"));
    const int kindColumn = record.indexOf(QStringLiteral("ACTIVITY_TYPE"));
    const int timeColumn = record.indexOf(QStringLiteral("TIME_SPENT_MSECS"));
    const int topicColumn = record.indexOf(QStringLiteral("TOPIC_NUM"));
    const int courseColumn = record.indexOf(QStringLiteral("COURSE_NUM"));
    const int attemptColumn = record.indexOf(QStringLiteral("COURSE_ATTEMPT_NUM"));
    const int firstColumn = record.indexOf(QStringLiteral("ENTRY_NUM_MIN"));
    const int lastColumn = record.indexOf(QStringLiteral("ENTRY_NUM_MAX"));
    const int completedColumn = record.indexOf(QStringLiteral("ATTEMPT_COMPLETED"));
    const QSharedPointer<TTopicManager> topics = m_session->topicManager();
    while (query->next()) {
        auto activity = std::make_unique<THomeActivity>();
        activity->date = source.value(dateColumn).toDateTime();
        activity->kind = source.value(kindColumn).toInt();
        activity->minutes = static_cast<int>(
            (source.value(timeColumn).toLongLong() + homeReadsMsecsRoundUp)
            / homeReadsMsecsPerMinute);
        activity->topicNumber = source.value(topicColumn).toInt();
        activity->courseNumber = source.value(courseColumn).toInt();
        activity->attemptNumber = source.value(attemptColumn).toInt();
        activity->firstEntry = source.value(firstColumn).toInt();
        activity->lastEntry = source.value(lastColumn).toInt();
        activity->completed = source.value(completedColumn).toInt() != 0;
        // The row carries only numbers, so the name comes from the topic manager, the tests or the
        // courses, depending on the kind. When nothing is found the name is left unset and the row
        // is still kept.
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
        // Until this point the unique_ptr owns the activity; release hands it over to the list.
        m_recentActivity.append(activity.release());
    }
    // next() returns false both at the end of the rows and on an error, so only lastError tells a
    // complete list from one cut short.
    if (query->lastError().isValid()) {
        result.setError(query->lastError().text(), TTaskResult::GeneralError, QString());
        return result.wrap(tr("Unable to fetch on activity entries."));
    }
    source.close();
    return true;
}

