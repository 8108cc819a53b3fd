/*
 * Checks how a TCourseList stores what the report queries return: entry summaries and attempts on
 * a course or test. One seeded database and one report catalogue are built before the tests and
 * shared by them, so no test inserts rows of its own. A test typically fills a list for the
 * student, prepares a TReportParams, passes it to one of the list's read methods and then looks
 * the course up by its number. Where the stored results cannot produce a case, the test replaces
 * the prepared SQL text, either with selects that make up rows or with a statement that must fail.
 */
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courselist.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "reports/reportparams.h"
#include "support/loadedreportcatalogue.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

// Reads the course and test reports of the student pages through the
// reports' SQL data source on a seed copy with results.
class TestCourseResults : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function and runs none of them if it fails, so
    // the tests can rely on the seeded rows.
    void initTestCase();
    void cleanupTestCase();
    void courseEntrySummaries();
    void testSummariesCarryTotalMarks();
    void courseAttemptsGrowToTheirNumber();
    void missingTestLoadedByTheHandler();
    void missingTestWithoutHandlerIsSkipped();
    void handlerFailureStopsTheReading();
    void rowsOutsideTheListsAreSkippedOrGrowThem();
    void summaryRowsOutsideTheList();
    void failingQueries_data();
    void failingQueries();

private:
    // Dereferences m_seed, so it may only be called between initTestCase() and cleanupTestCase().
    // The returned QSqlDatabase is a handle to the shared connection, not a second connection.
    QSqlDatabase database() const { return m_seed->database(); }
    std::unique_ptr<TReportParams> params(int reportType) const;
    // The student's courses (0) or tests (1).
    void readStudentList(TCourseList &list, int courseType) const;

    // Declared before the catalogue that is built on its database: members are destroyed in
    // reverse order, so the catalogue goes first here too.
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
};

namespace {

// The numbers tie the seeded rows to the lookups in the tests. 501 is lower than 1000002, yet the
// sorted list is expected to hold it after the latter, so the order is not simply by number.
const int course = 1000001;
const int test = 1000002;
const int emptyCourse = 1000005;
const int builtInTest = 501;
const int student = 1000010;

// Loads what is missing into its list as the home page does, or fails.
class TestMissingCourseHandler : public TCourseList::IMissingCourseHandler
{
public:
    // Keeps a reference to the list, so the list has to outlive the handler.
    TestMissingCourseHandler(TCourseList &list, const QSqlDatabase &database, bool fail)
        : m_list(list), m_database(database), m_fail(fail)
    {
    }

    // Returns true only once the course has been added to the list, so that the caller can go on
    // with the row it was reading. On false the reason is in the result.
    bool handleMissingCourse(TTaskResult &result, int number, int kind) override
    {
        // Noted before the refusal below, so that a refused request is counted as well.
        asked.append(qMakePair(number, kind));
        // What setError returns is passed on as the handler's own answer, and its text is what
        // handlerFailureStopsTheReading() expects to find in the result.
        if (m_fail)
            return result.setError(QStringLiteral("refused"), TTaskResult::GeneralError,
                                   QString());
        // A null pointer means that loading failed; nothing is appended then, and the result
        // passed in goes back to the caller.
        TCourse *loaded =
            TCourseList::loadCourse(result, m_database, number, QStringLiteral("US"));
        if (!loaded)
            return false;
        m_list.append(loaded);
        // Sorting can move courses that were in the list before, so an index taken before this
        // call need not hold after it. The tests look courses up by number for that reason.
        m_list.sort();
        return true;
    }

    // One pair of number and kind for each call, in the order of the calls, read directly by the
    // tests.
    QList<QPair<int, int>> asked;

private:
    TCourseList &m_list;
    QSqlDatabase m_database;
    bool m_fail;
};

} // namespace

// A course of a display and a drill entry with results of attempt 3 only, a
// course without entries and a test of two drill entries (5 questions of 2
// marks, 3 of 1) with one attempt, all linked to the student's class.
void TestCourseResults::initTestCase()
{
    // The same number as APP_NUM in the course rows below.
    TProgramSettings::instance()->setApplication(1);
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Needs the open seed database, hence the check of the seed before it.
    m_catalogue = std::make_unique<LoadedReportCatalogue>(m_seed->database());
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
    // A row comes after the rows whose numbers it uses: courses, entries, drill options, user,
    // links, results. COURSE_TYPE is 0 for a course and 1 for a test. A result does not name the
    // student but the link, COURSE_USER_NUM 1 for the course and 2 for the test. RETAKE 3 is the
    // number of attempts that courseAttemptsGrowToTheirNumber() finds used up.
    QStringList rows{
        QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, "
                       "RETAKE) values (%1, 0, 1, 'Ears', 3)")
            .arg(course),
        QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "values (%1, 0, 1, 'Nothing yet')")
            .arg(emptyCourse),
        QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "values (%1, 1, 1, 'Quiz')")
            .arg(test),
        QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "values (%1, 1, 1, 'Stock test')")
            .arg(builtInTest),
        QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                       "ENTRY_TITLE) values (%1, 1, 3, 'Welcome')")
            .arg(course),
        QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                       "ENTRY_TITLE) values (%1, 2, 0, 'Intervals')")
            .arg(course),
        QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) "
                       "values (%1, 2, 10)")
            .arg(course),
        QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                       "ENTRY_TITLE, TIME_LIMIT_SECS) values (%1, 1, 0, 'Chords', 120)")
            .arg(test),
        QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, "
                       "MARKS_PER_QUESTION, PLAYS, PLAYS_2) values (%1, 1, 5, 2, 3, 1)")
            .arg(test),
        QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                       "ENTRY_TITLE) values (%1, 2, 0, 'Scales')")
            .arg(test),
        QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, "
                       "MARKS_PER_QUESTION) values (%1, 2, 3, 1)")
            .arg(test),
        QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) values (%1, "
                       "'pat', 1)")
            .arg(student),
        QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) "
                       "values (1, %1, %2)")
            .arg(student)
            .arg(course),
        QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) values "
                       "(2, %1, %2)")
            .arg(student)
            .arg(test),
        QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                       "ENTRY_NUM, ENTRY_ATTEMPT_NUM) values (1, 3, 1, 1)"),
        QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                       "ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, DRILL_CORRECT) values "
                       "(1, 3, 2, 1, 10, 6)"),
        QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                       "ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, DRILL_CORRECT, "
                       "TIME_SPENT_MSECS) values (2, 1, 1, 1, 5, 4, 95000)")};
    // The course without entries is linked like the rest, so that its absence from the student's
    // list in courseEntrySummaries() cannot come from a missing link.
    for (int linked : {course, emptyCourse, test, builtInTest})
        rows << QStringLiteral("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (%1, "
                               "1)")
                    .arg(linked);
    // exec() gives an empty text on success. The first row that fails ends the set-up and is
    // printed as the message.
    for (const QString &row : rows)
        QVERIFY2(m_seed->exec(row).isEmpty(), qPrintable(row));
}

void TestCourseResults::cleanupTestCase()
{
    // The catalogue was built on the seed's database and therefore goes before it.
    m_catalogue.reset();
    m_seed.reset();
}

// Prepared as the home page asks: the student, all attempts, every entry.
std::unique_ptr<TReportParams> TestCourseResults::params(int reportType) const
{
    auto request = std::make_unique<TReportParams>(QSharedPointer<TSyllabusList>::create(),
                                                   QStringLiteral("US"));
    request->reportType = reportType;
    request->userNum = student;
    request->testAttempts.latest = false;
    request->testAttempts.all = true;
    request->courseAttempts.latest = false;
    request->courseAttempts.all = true;
    request->hideLessons = false;
    request->testQuerySwitch = true;
    TTaskResult result;
    // A function that returns a value cannot use QVERIFY, so a failure is only logged and the
    // request is returned all the same. Tests with SQL of their own set sqlText after this call.
    if (!request->prepareReport(result))
        qWarning("%s", qPrintable(result.fullText()));
    return request;
}

// A failed check leaves only this helper. The test is marked as failed, but its function carries
// on with whatever the list holds.
void TestCourseResults::readStudentList(TCourseList &list, int courseType) const
{
    TTaskResult result;
    // The 0 before the student stands where a course number could be given; here the user and the
    // type choose the courses.
    QVERIFY2(list.read(result, database(), 1, QStringLiteral("US"), 0, student, courseType),
             qPrintable(result.fullText()));
}

void TestCourseResults::courseEntrySummaries()
{
    TCourseList list;
    readStudentList(list, 0);
    // The course without entries is not listed for the student.
    QCOMPARE(list.size(), 1);
    // A course that is not in the list is reported as a null pointer.
    QCOMPARE(list.findCourse(emptyCourse), nullptr);
    TTaskResult result;
    const auto request = params(TReportParams::CourseEntriesReport);
    QVERIFY2(list.readCourseEntries(result, database(), request.get()),
             qPrintable(result.fullText()));
    // Refers to data inside the course held by the list, so the list must stay alive and unchanged
    // while it is used.
    const QList<TCourseEntrySummary> &summaries = list.findCourse(course)->entrySummaries;
    // The summary of entry n is kept at index n - 1.
    QCOMPARE(summaries.size(), 2);
    QCOMPARE(summaries.at(0).entryNum, 1);
    QCOMPARE(summaries.at(0).title, QStringLiteral("Welcome"));
    QCOMPARE(summaries.at(0).entryType, 3);
    QCOMPARE(summaries.at(1).title, QStringLiteral("Intervals"));
    QCOMPARE(summaries.at(1).questions, 10);
    // The seeded row holds only ENTRY_TYPE 0; the description is not among the inserted values.
    QCOMPARE(summaries.at(1).entryTypeDesc, QStringLiteral("Drill"));
}

void TestCourseResults::testSummariesCarryTotalMarks()
{
    TCourseList list;
    readStudentList(list, 1);
    TTaskResult result;
    const auto request = params(TReportParams::TestEntriesReport);
    QVERIFY2(list.readTestEntries(result, database(), request.get()),
             qPrintable(result.fullText()));
    const QList<TCourseEntrySummary> &summaries = list.findCourse(test)->entrySummaries;
    QCOMPARE(summaries.size(), 2);
    // Questions times marks per question: 5 * 2 = 10 here, and 3 * 1 = 3 for the second entry.
    QCOMPARE(summaries.at(0).totalMarks, 10);
    QCOMPARE(summaries.at(0).plays, 3);
    QCOMPARE(summaries.at(0).secondaryPlays, 1);
    QCOMPARE(summaries.at(0).timeLimitSecs, 120);
    QCOMPARE(summaries.at(1).totalMarks, 3);
}

void TestCourseResults::courseAttemptsGrowToTheirNumber()
{
    TCourseList list;
    readStudentList(list, 0);
    TTaskResult result;
    const auto request = params(TReportParams::CourseEntryResultsReport);
    QVERIFY2(list.readCourseResults(result, database(), request.get(), nullptr),
             qPrintable(result.fullText()));
    const QList<TCourseAttempt> &attempts = list.findCourse(course)->attempts;
    // Attempt n is kept at index n - 1. The only results belong to attempt 3, so the list grows to
    // three and the two places in front are fillers.
    QCOMPARE(attempts.size(), 3);
    for (int i = 0; i < 2; ++i) {
        // Attempt number 0 marks a filler, since real attempts count from 1.
        QCOMPARE(attempts.at(i).attemptNum, 0);
        QCOMPARE(attempts.at(i).completion, 0);
        QVERIFY(attempts.at(i).entryResults.isEmpty());
    }
    QCOMPARE(attempts.at(2).attemptNum, 3);
    // Both entries of the course have a result in attempt 3, which makes it complete.
    QCOMPARE(attempts.at(2).completion, 1);
    QCOMPARE(attempts.at(2).entryResults.size(), 2);
    QCOMPARE(attempts.at(2).entryResults.at(1).correct, 6);
    // Three attempts of three, the last completed.
    QVERIFY(!list.findCourse(course)->attemptAvailable());
}

void TestCourseResults::missingTestLoadedByTheHandler()
{
    // Starts without the test that the report returns, so that its rows have to go through the
    // handler. The stock test is there to make the sorting visible.
    TCourseList tests;
    TTaskResult result;
    TCourse *stock = TCourseList::loadCourse(result, database(), builtInTest, QStringLiteral("US"));
    QVERIFY2(stock, qPrintable(result.fullText()));
    tests.append(stock);
    TestMissingCourseHandler handler(tests, database(), false);
    const auto request = params(TReportParams::TestEntryResultsReport);
    QVERIFY2(tests.readTestResults(result, database(), request.get(), &handler),
             qPrintable(result.fullText()));
    // Asked once only, although two entry results are stored: after the first request the test is
    // found in the list. The kind 1 matches the COURSE_TYPE of the test.
    QCOMPARE(handler.asked, (QList<QPair<int, int>>{qMakePair(test, 1)}));
    // The school's own test sorts before the built-in one.
    QCOMPARE(tests.indexOfCourse(test), 0);
    const QList<TCourseAttempt> &attempts = tests.findCourse(test)->attempts;
    QCOMPARE(attempts.size(), 1);
    // The second entry has no result yet: the attempt is unfinished,
    // whatever the marks of the first.
    QCOMPARE(attempts.at(0).completion, 0);
    // The entry without a result still gets its place, so the entries keep their positions.
    QCOMPARE(attempts.at(0).entryResults.size(), 2);
    // 4 correct answers at 2 marks each.
    QCOMPARE(attempts.at(0).entryResults.at(0).correctMarks, 8);
    // The row stores 95000 milliseconds, the record whole seconds.
    QCOMPARE(attempts.at(0).entryResults.at(0).timeSpentSecs, 95);
    QVERIFY(!attempts.at(0).entryResults.at(1).completed);
}

void TestCourseResults::missingTestWithoutHandlerIsSkipped()
{
    TCourseList tests;
    TTaskResult result;
    const auto request = params(TReportParams::TestEntryResultsReport);
    // Without a handler an unknown test is no error: its rows are dropped and the reading
    // succeeds.
    QVERIFY2(tests.readTestResults(result, database(), request.get(), nullptr),
             qPrintable(result.fullText()));
    QVERIFY(tests.isEmpty());
}

void TestCourseResults::handlerFailureStopsTheReading()
{
    // Left empty, so that the very first row has to ask the handler.
    TCourseList courses;
    TestMissingCourseHandler handler(courses, database(), true);
    TTaskResult result;
    const auto request = params(TReportParams::CourseEntryResultsReport);
    // The refusal makes the whole reading fail. The handler's message must arrive unchanged, and
    // no further row may ask again.
    QVERIFY(!courses.readCourseResults(result, database(), request.get(), &handler));
    QCOMPARE(result.message(), QStringLiteral("refused"));
    QCOMPARE(handler.asked.size(), 1);
}

// Rows that the report queries never deliver: an attempt or entry below 1
// is skipped, one beyond the list grows it.
void TestCourseResults::rowsOutsideTheListsAreSkippedOrGrowThem()
{
    TCourseList list;
    readStudentList(list, 0);
    const auto request = params(TReportParams::CourseEntryResultsReport);
    // The reader finds its values by these column names and has to manage without the report's
    // other columns. In Firebird rdb$database holds exactly one row, so each select yields one.
    const QString row = QStringLiteral("select %1 as COURSE_NUM, %2 as COURSE_ATTEMPT_NUM, 1 as "
                                       "ATTEMPT_COMPLETED, %3 as COURSE_ENTRY_NUM, %4 as CORRECT "
                                       "from rdb$database");
    // Only the second row counts: attempt 2, entry 3, 12 correct. The first and last have attempts
    // 0 and -4, the third has entry -1. The different CORRECT values show which row was stored.
    request->sqlText = QStringList{row.arg(course).arg(0).arg(1).arg(11),
                                   row.arg(course).arg(2).arg(3).arg(12),
                                   row.arg(course).arg(2).arg(-1).arg(13),
                                   row.arg(course).arg(-4).arg(1).arg(14)}
                           .join(QStringLiteral(" union all "));
    TTaskResult result;
    QVERIFY2(list.readCourseResults(result, database(), request.get(), nullptr),
             qPrintable(result.fullText()));
    const QList<TCourseAttempt> &attempts = list.findCourse(course)->attempts;
    QCOMPARE(attempts.size(), 2);
    QCOMPARE(attempts.at(1).attemptNum, 2);
    QCOMPARE(attempts.at(1).entryResults.size(), 3);
    QCOMPARE(attempts.at(1).entryResults.at(2).correct, 12);
    // Entries 1 and 2 are fillers made when entry 3 arrived, so they hold no correct answers.
    QCOMPARE(attempts.at(1).entryResults.at(0).correct, 0);
}

void TestCourseResults::summaryRowsOutsideTheList()
{
    TCourseList list;
    readStudentList(list, 0);
    const auto request = params(TReportParams::CourseEntriesReport);
    // The cast gives the titles one varchar type across the union, so that a short title is not
    // padded with blanks to the length of a longer one.
    const QString row = QStringLiteral("select %1 as COURSE_NUM, %2 as ENTRY_NUM, cast('%3' "
                                       "as varchar(20)) as ENTRY_TITLE from rdb$database");
    // Entry 4 grows the summaries to four, entry -2 is dropped, and so is the row of course 42,
    // which is not in the list.
    request->sqlText = QStringList{row.arg(course).arg(4).arg(QStringLiteral("fourth")),
                                   row.arg(course).arg(-2).arg(QStringLiteral("below")),
                                   row.arg(42).arg(1).arg(QStringLiteral("elsewhere"))}
                           .join(QStringLiteral(" union all "));
    TTaskResult result;
    QVERIFY2(list.readCourseEntries(result, database(), request.get()),
             qPrintable(result.fullText()));
    const QList<TCourseEntrySummary> &summaries = list.findCourse(course)->entrySummaries;
    QCOMPARE(summaries.size(), 4);
    QCOMPARE(summaries.at(3).title, QStringLiteral("fourth"));
    // The three places before entry 4 are fillers with empty titles.
    QVERIFY(summaries.at(0).title.isEmpty());
}

void TestCourseResults::failingQueries_data()
{
    QTest::addColumn<int>("reportType");
    // Empty where the database's error text is itself the message. Otherwise this is the expected
    // message, and the database text is looked for in the detail.
    QTest::addColumn<QString>("message");
    QTest::newRow("course entries") << int(TReportParams::CourseEntriesReport) << QString();
    QTest::newRow("course results") << int(TReportParams::CourseEntryResultsReport) << QString();
    QTest::newRow("test results") << int(TReportParams::TestEntryResultsReport)
                                  << QStringLiteral("Unable to execute test results.");
}

void TestCourseResults::failingQueries()
{
    QFETCH(int, reportType);
    QFETCH(QString, message);
    TCourseList list;
    // Courses are read even for the test results, as the statement fails before any row could be
    // matched to the list.
    readStudentList(list, 0);
    const auto request = params(reportType);
    // Set after params() has prepared the request, so that the broken statement is the one that
    // runs.
    request->sqlText = QStringLiteral("select * from NO_SUCH_VIEW");
    TTaskResult result;
    bool read = false;
    if (reportType == TReportParams::CourseEntriesReport)
        read = list.readCourseEntries(result, database(), request.get());
    else if (reportType == TReportParams::CourseEntryResultsReport)
        read = list.readCourseResults(result, database(), request.get(), nullptr);
    else
        read = list.readTestResults(result, database(), request.get(), nullptr);
    QVERIFY(!read);
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    const QString databaseText = message.isEmpty() ? result.message() : result.detail();
    // The unknown view's name must appear in the error, which shows that the database's own text
    // is kept.
    QVERIFY2(databaseText.contains(QStringLiteral("NO_SUCH_VIEW")), qPrintable(databaseText));
    if (!message.isEmpty())
        QCOMPARE(result.message(), message);
}

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it has to
// be included after it.
KORVEL_TEST_GUILESS_MAIN(TestCourseResults)
#include "tst_courseresults.moc"
