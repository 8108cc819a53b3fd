#include "core/base/contenttranslation.h"
#include "core/base/datetimeformats.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "reports/reportparams.h"
#include "reports/reporttypelist.h"
#include "support/standinreporttypes.h"
#include "support/testregistry.h"

#include <QLocale>
#include <QTest>

// The statements, headings and column lists that a report request builds
// for the practice, test, course and activity results.
class TestResultReportStatements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void statements_data();
    void statements();
    void testAttemptArguments_data();
    void testAttemptArguments();
    void headingsAndColumns_data();
    void headingsAndColumns();
    void activityWithoutClassOrStudent_data();
    void activityWithoutClassOrStudent();
    void testDateFormats();

private:
    static std::unique_ptr<TReportParams> request(int reportType);
};

namespace {

// The two name arguments that the expected calls share. The quotes and the spaces inside the angle
// brackets are part of the compared text.
const QString first = QStringLiteral("'< First Name >', '< Last Name >'");

// The visibility conditions of the test and course lists for the US on
// alias and key column; an application other than 0 adds its own.
QString listFilter(const QString &alias, const QString &column, int appNum)
{
    // One arg(column) fills all three places, as QString::arg() replaces each occurrence of the
    // lowest marker. The run of spaces in front of "or" belongs to the expected text and must not
    // be tidied.
    QString filter = QStringLiteral(" and (%1 not between 900000 and 999999) and (%1 not in "
                                    "(select distinct gcc.course_num from g_course_country gcc) "
                                    "     or %1 in (select gcc.course_num from g_course_country "
                                    "gcc where gcc.country = 'US'))")
                         .arg(column);
    // With alias v and application 1 this adds " and (v.hidden = 0) and v.APP_NUM = 1"; with 0
    // hidden entries and other applications are not filtered out.
    if (appNum > 0)
        filter += QStringLiteral(" and (%1.hidden = 0) and %1.APP_NUM = %2").arg(alias).arg(appNum);
    return filter;
}

// The two numbers differ, so an expected statement shows whether the student or the class went
// into it.
const int student = 12;
const int studentClass = 3;

} // namespace

void TestResultReportStatements::initTestCase()
{
    // Set once for the whole run; statements() and testAttemptArguments() also set the application
    // number on the request itself.
    TProgramSettings::instance()->setApplication(1);
}

void TestResultReportStatements::init()
{
    // Covers the type numbers used in the data tables below and by testDateFormats(). A row for a
    // further type needs its number here too.
    addStandInReportTypes({7, 8, 9, 10, 11, 12, 13, 17, 18, 19, 20, 23, 24});
}

void TestResultReportStatements::cleanup()
{
    // The list outlives a single test, so it is emptied to let the next init() start without
    // leftovers from the row before.
    reportTypeList().clear();
}

// Makes a request with an empty syllabus list and the country US, the one that listFilter()
// expects in the statements. Apart from the report type, the fields keep their defaults until a
// test sets them.
std::unique_ptr<TReportParams> TestResultReportStatements::request(int reportType)
{
    auto params = std::make_unique<TReportParams>(QSharedPointer<TSyllabusList>::create(),
                                                  QStringLiteral("US"));
    params->reportType = reportType;
    return params;
}

void TestResultReportStatements::statements_data()
{
    QTest::addColumn<int>("reportType");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<int>("classNum");
    // One number that statements() stores as test, course and syllabus alike; the report type
    // decides which of them reaches the SQL.
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("appNum");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("inactiveKind");
    QTest::addColumn<QString>("expected");

    // A null date, expected as an unquoted NULL in the call. The end date is not set by any row,
    // so the argument after the start date is NULL throughout.
    const QDate none;
    const QDate november(2026, 11, 1);
    // Application 1, the start date, no end date, student 0 and class 3 appear in this order.
    QTest::newRow("practice overall of a class, no student")
        << 7 << 0 << studentClass << 0 << 1 << november << 0
        << "SELECT * FROM RES_PRAC_OVERALL( 1, '2026-11-01', NULL, 0, 3, 0, " + first
               + ", 0, 1 )";
    // The reverse of the row above: student 12 with class 0, followed by syllabus 15.
    QTest::newRow("practice by syllabus of a student alone")
        << 8 << student << 0 << 15 << 1 << none << 0
        << "SELECT * FROM RES_PRAC_SYLLABUS( 1, NULL, NULL, 12, 0, 15, 0, " + first
               + ", 0, 1 )";
    // Student 12 is set but does not appear in the call, which takes application 1, test 5 and
    // class 3. The "where 1 = 1" lets the filter begin with "and".
    QTest::newRow("test status, sorted by class, test and names")
        << 12 << student << studentClass << 5 << 1 << november << 0
        << "select * from res_test_status (1, 5, 3, '2026-11-01', NULL, 0, " + first
               + ", '') v where 1 = 1 " + listFilter("v", "v.test_num", 1)
               + " order by upper(class_name), upper(test_name), last_name, first_name, "
                 "login_name";
    // No attempt choice is made here, so the fourth argument, 1, comes from the request's
    // defaults. The rows of testAttemptArguments_data(), which do choose a kind, have 0 in that
    // place.
    QTest::newRow("overall test results, latest attempt")
        << 13 << student << studentClass << 5 << 1 << none << 0
        << "select * from res_test_overall( 12, 5, 3, 1, 0, 0, 0, 1, 0, 1, NULL, NULL, 0, "
               + first + ", 0, 0, 1, 0, 0, 1, 0, '', 0 ) v where 1 = 1 "
               + listFilter("v", "v.test_num", 1);
    // Application 2 shows up twice, as the first argument and in the filter as c.APP_NUM = 2.
    // Course 7 and class 3 follow the first one, and student 12 is absent.
    QTest::newRow("course status of application 2, the student left out")
        << 18 << student << studentClass << 7 << 2 << none << 0
        << "select * from res_course_status (2, 7, 3, 0, " + first + ") c where 1 = 1 "
               + listFilter("c", "c.course_num", 2)
               + " order by upper(class_name), upper(course_name), last_name, first_name, "
                 "login_name";
    // With application 0 the filter stops after the country conditions, so neither hidden nor
    // APP_NUM is tested.
    QTest::newRow("course status of every application")
        << 18 << 0 << 0 << 0 << 0 << none << 0
        << "select * from res_course_status (0, 0, 0, 0, " + first + ") c where 1 = 1 "
               + listFilter("c", "c.course_num", 0)
               + " order by upper(class_name), upper(course_name), last_name, first_name, "
                 "login_name";
    // Here the filter works on g_course inside an exists instead of on the procedure's rows, hence
    // the alias gc and the bracket that closes after the filter. This statement has no order by.
    QTest::newRow("overall course results")
        << 19 << student << 0 << 7 << 1 << none << 0
        << "select * from res_course_overall( 12, 7, 0, 1, 0, 1, 0, " + first
               + " ) c where 1 = 1 and exists (select 1 from g_course gc where gc.course_num = "
                 "c.course_num"
               + listFilter("gc", "gc.course_num", 1) + ")";
    // Student 12 is set but does not reach the call. The kind, 4, is the second last argument; the
    // next row has 0 there and class 3 in the fourth place.
    QTest::newRow("never logged in, every class")
        << 20 << student << 0 << 0 << 1 << november << 4
        << "SELECT * FROM REP_INACTIVE_STUDENTS( 1, '2026-11-01', NULL, 0, 0, " + first
               + ", 4, 0 )";
    QTest::newRow("inactive without a kind")
        << 20 << 0 << studentClass << 0 << 1 << none << 0
        << "SELECT * FROM REP_INACTIVE_STUDENTS( 1, NULL, NULL, 3, 0, " + first + ", 0, 0 )";
    // When both are given the class wins: the class procedure is called with 3 and student 12 is
    // dropped.
    QTest::newRow("activity summary of a class over a student")
        << 23 << student << studentClass << 0 << 1 << november << 0
        << "SELECT * FROM RES_CLASS_ACTIVITY_SUMMARY( 3, 1, '2026-11-01', NULL, 0, " + first
               + ", 0, 1 ) ORDER BY USER_REPORT_NAME, ACTIVITY_TYPE, LATEST_TIMESTAMP";
    // Without a class the student procedure is called instead, with 12 as its first argument and
    // the same sort order.
    QTest::newRow("activity summary of a student")
        << 23 << student << 0 << 0 << 1 << none << 0
        << "SELECT * FROM RES_USER_ACTIVITY_SUMMARY( 12, 1, NULL, NULL, 0, " + first
               + ", 0, 1 ) ORDER BY USER_REPORT_NAME, ACTIVITY_TYPE, LATEST_TIMESTAMP";
    // The by-date report also prefers the class to the student. Unlike the summary, its call ends
    // right after the names, and it sorts each person's dates newest first.
    QTest::newRow("activity by date of a class")
        << 24 << student << studentClass << 0 << 1 << none << 0
        << "SELECT * FROM RES_CLASS_ACTIVITY_BY_DATE( 3, 1, NULL, NULL, 0, " + first
               + " ) ORDER BY USER_REPORT_NAME ASC, STATS_DATE DESC, ACTIVITY_TYPE ASC";
    QTest::newRow("activity by date of a student")
        << 24 << student << 0 << 0 << 1 << november << 0
        << "SELECT * FROM RES_USER_ACTIVITY_BY_DATE( 12, 1, '2026-11-01', NULL, 0, " + first
               + " ) ORDER BY USER_REPORT_NAME ASC, STATS_DATE DESC, ACTIVITY_TYPE ASC";
}

void TestResultReportStatements::statements()
{
    QFETCH(int, reportType);
    QFETCH(int, userNum);
    QFETCH(int, classNum);
    QFETCH(int, number);
    QFETCH(int, appNum);
    QFETCH(QDate, from);
    QFETCH(int, inactiveKind);
    const auto params = request(reportType);
    params->userNum = userNum;
    params->classNum = classNum;
    // All three numbers get the same value, so one data column serves the test, course and
    // syllabus reports.
    params->testNum = number;
    params->courseNum = number;
    params->syllabusNum = number;
    params->appNum = appNum;
    params->dateFrom = from;
    params->inactiveKind = inactiveKind;
    TTaskResult result;
    QVERIFY2(params->prepareReport(result), qPrintable(result.fullText()));
    // Compares the whole statement with the row's "expected" column, which is why that column is
    // not fetched above.
    QTEST(params->sqlText, "expected");
    QCOMPARE(params->definitionXml, QStringLiteral("<report type=\"%1\"/>").arg(reportType));
}

void TestResultReportStatements::testAttemptArguments_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("attemptNum");
    QTest::addColumn<bool>("completedOnly");
    QTest::addColumn<bool>("notAttempted");
    QTest::addColumn<int>("incompleteUse");
    // From the user to the last argument of res_test_entry and of
    // res_test_overall, with test 5 and no class.
    QTest::addColumn<QString>("entryArguments");
    QTest::addColumn<QString>("overallArguments");

    // Kind 9 sets none of the attempt flags in either call, and attempt number 3 is dropped as
    // well. The third value after the names is 0 here and for kind 4, and 1 in the other rows.
    QTest::newRow("every flag cleared")
        << 9 << 3 << false << false << 1
        << "( 12, 5, 0, 0, 0, 0, 1, 0, 1, 0, 0, NULL, NULL, 0, " + first
               + ", 0, 0, 0, 0, 0, '', 0, 1 )"
        << "( 12, 5, 0, 0, 0, 0, 0, 1, 0, 1, NULL, NULL, 0, " + first
               + ", 0, 0, 0, 0, 0, 1, 0, '', 0 )";
    // The attempt number 3 is the sixth argument of the entry call but the seventh of the overall
    // call. Completed only turns the first value after the names to 1 in both.
    QTest::newRow("single attempt 3, completed only")
        << 3 << 3 << true << false << 1
        << "( 12, 5, 0, 0, 0, 3, 1, 0, 1, 0, 0, NULL, NULL, 0, " + first
               + ", 1, 0, 1, 0, 0, '', 0, 1 )"
        << "( 12, 5, 0, 0, 0, 0, 3, 1, 0, 1, NULL, NULL, 0, " + first
               + ", 1, 0, 1, 0, 0, 1, 0, '', 0 )";
    // Attempt number 3 is given but 0 is expected in its place. The overall call marks this kind
    // with 1 as its fifth argument and the not attempted choice with 1 just before the empty
    // string; the entry call shows neither.
    QTest::newRow("all attempts keep no number")
        << 1 << 3 << false << true << 0
        << "( 12, 5, 0, 0, 0, 0, 1, 0, 1, 0, 0, NULL, NULL, 0, " + first
               + ", 0, 0, 1, 0, 0, '', 0, 0 )"
        << "( 12, 5, 0, 0, 1, 0, 0, 1, 0, 1, NULL, NULL, 0, " + first
               + ", 0, 0, 1, 0, 0, 0, 1, '', 0 )";
    // This kind sets the second value after the names. Incomplete use 2 gives the same 0 as
    // incomplete use 0 in the row above; just 1 yields a 1, last in the entry call and sixth after
    // the names in the overall call.
    QTest::newRow("best by questions, incomplete use 2")
        << 4 << 0 << false << false << 2
        << "( 12, 5, 0, 0, 0, 0, 1, 0, 1, 0, 0, NULL, NULL, 0, " + first
               + ", 0, 1, 0, 0, 0, '', 0, 0 )"
        << "( 12, 5, 0, 0, 0, 0, 0, 1, 0, 1, NULL, NULL, 0, " + first
               + ", 0, 1, 0, 0, 0, 0, 0, '', 0 )";
    // The fifth value after the names marks this kind, while the places that the next row fills
    // for combined stay 0.
    QTest::newRow("worst detailed, combined dropped")
        << 5 << 0 << false << false << 1
        << "( 12, 5, 0, 0, 0, 0, 1, 0, 1, 0, 0, NULL, NULL, 0, " + first
               + ", 0, 0, 1, 0, 1, '', 0, 1 )"
        << "( 12, 5, 0, 0, 0, 0, 0, 1, 0, 1, NULL, NULL, 0, " + first
               + ", 0, 0, 1, 0, 1, 1, 0, '', 0 )";
    // Combined is the fifth argument of the entry call but the sixth of the overall call, whose
    // fifth stands for all attempts.
    QTest::newRow("combined")
        << 2 << 0 << false << false << 1
        << "( 12, 5, 0, 0, 1, 0, 1, 0, 1, 0, 0, NULL, NULL, 0, " + first
               + ", 0, 0, 1, 0, 0, '', 0, 1 )"
        << "( 12, 5, 0, 0, 0, 1, 0, 1, 0, 1, NULL, NULL, 0, " + first
               + ", 0, 0, 1, 0, 0, 1, 0, '', 0 )";
}

// Types 11 and 13 pass the same attempt choice, each in its own order.
void TestResultReportStatements::testAttemptArguments()
{
    QFETCH(int, kind);
    QFETCH(int, attemptNum);
    QFETCH(bool, completedOnly);
    QFETCH(bool, notAttempted);
    QFETCH(int, incompleteUse);
    QFETCH(QString, entryArguments);
    QFETCH(QString, overallArguments);
    // Passed to setTestAttempt() as its last argument, so the rows need no data column of their
    // own for it.
    const bool detailedScore = kind != TReportParams::BestAttempt && kind != 9;
    // Each row runs through both reports, with a new request for each, so nothing prepared for the
    // first can leak into the second.
    for (const int type : {TReportParams::TestEntryResultsReport, TReportParams::TestOverallReport}) {
        const auto params = request(type);
        params->userNum = student;
        params->testNum = 5;
        params->appNum = 1;
        params->setTestAttempt(kind, attemptNum, detailedScore);
        params->completedOnly = completedOnly;
        params->includeNotAttempted = notAttempted;
        params->incompleteUse = incompleteUse;
        TTaskResult result;
        QVERIFY(params->prepareReport(result));
        const QString &expected =
            type == TReportParams::TestEntryResultsReport ? entryArguments : overallArguments;
        // Looks for the arguments alone and leaves the rest of the statement to statements(). As
        // the expected text runs from the opening to the closing bracket, a missing or additional
        // argument still fails.
        QVERIFY2(params->sqlText.contains(expected),
                 qPrintable(params->sqlText + QLatin1String("\nlacks\n") + expected));
    }
}

void TestResultReportStatements::headingsAndColumns_data()
{
    QTest::addColumn<int>("reportType");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("yesNo");
    // Entries are written as column=value and must stand in ascending column order, because
    // headingsAndColumns() does not sort them.
    QTest::addColumn<QStringList>("translated");

    const QStringList practice{"className", "dateRange", "loginName", "percentageCutoff",
                               "percentageWarning"};
    QTest::newRow("7") << 7 << practice << QStringList() << QStringList()
                       << QStringList{"CLASS_NAME=45"};
    // The shared list is copied first, so appending the extra heading leaves it unchanged for the
    // rows that follow.
    QTest::newRow("8") << 8 << (QStringList(practice) << "syllabusName") << QStringList()
                       << QStringList()
                       << QStringList{"CLASS_NAME=45", "SYLLABUS_COPYRIGHT=68",
                                      "SYLLABUS_NAME=66"};
    QTest::newRow("9") << 9 << (QStringList(practice) << "syllabusName" << "topicName")
                       << QStringList{"TOPIC_NUM"} << QStringList()
                       << QStringList{"CLASS_NAME=45", "TOPIC_NAME=70"};
    QTest::newRow("10") << 10 << (QStringList(practice) << "syllabusName" << "topicName")
                        << QStringList{"SYLLABUS_NUM"} << QStringList()
                        << QStringList{"CLASS_NAME=45", "LEVEL_NAME=59",
                                       "SYLLABUS_COPYRIGHT=68", "SYLLABUS_NAME=66",
                                       "TOPIC_NAME=70"};
    const QStringList tests{"className",        "dateRange",         "loginName",
                            "percentageCutoff", "percentageWarning", "testAttempt",
                            "testName",         "testResults"};
    // The added courseName lands at the end, out of alphabetical order; the test sorts the
    // headings before comparing, so that does no harm.
    QTest::newRow("11") << 11 << (QStringList(tests) << "courseName")
                        << QStringList{"TEST_NUM", "COURSE_NUM", "COURSE_ENTRY_NUM",
                                       "COURSE_USER_NUM", "APP_NUM"}
                        << QStringList()
                        << QStringList{"CLASS_NAME=45", "LEVEL_NAME=59", "SYLLABUS_NAME=66",
                                       "TEST_COPYRIGHT=50", "TEST_NAME=48", "TOPIC_NAME=70"};
    // HIDDEN stands in both the hidden and the yes/no list, as it does for types 13 and 18; being
    // in one does not take a column out of the other.
    QTest::newRow("12") << 12 << QStringList{"className", "dateRange", "testName"}
                        << QStringList{"TEST_NUM", "USER_NUM", "CLASS_NUM", "HIDDEN", "APP_NUM"}
                        << QStringList{"ATTEMPTED", "HIDDEN"}
                        << QStringList{"CLASS_NAME=45", "TEST_COPYRIGHT=50", "TEST_NAME=48"};
    QTest::newRow("13") << 13 << tests
                        << QStringList{"TEST_NUM", "USER_NUM", "CLASS_NUM", "COURSE_NUM",
                                       "COURSE_ENTRY_NUM", "COURSE_USER_NUM", "HIDDEN",
                                       "APP_NUM"}
                        << QStringList{"HIDDEN"}
                        << QStringList{"CLASS_NAME=45", "COURSE_NAME=48", "TEST_COPYRIGHT=50",
                                       "TEST_NAME=48"};
    const QStringList courses{"className", "courseAttempt", "courseName", "loginName"};
    const QStringList courseNames{"CLASS_NAME=45", "COURSE_COPYRIGHT=50", "COURSE_NAME=48"};
    QTest::newRow("17") << 17 << courses
                        << QStringList{"COURSE_NUM", "ENTRY_TYPE", "USER_NUM", "CLASS_NUM"}
                        << QStringList()
                        << (QStringList(courseNames)
                            << "ENTRY_TITLE=52" << "ENTRY_TYPE_DESC=53" << "LEVEL_NAME=59"
                            << "SYLLABUS_NAME=66" << "TEST_NAME=48");
    QTest::newRow("18") << 18 << QStringList{"className", "courseName"}
                        << QStringList{"COURSE_NUM", "USER_NUM", "CLASS_NUM", "HIDDEN"}
                        << QStringList{"ATTEMPTED", "HIDDEN"} << courseNames;
    QTest::newRow("19") << 19 << courses << QStringList{"COURSE_NUM", "USER_NUM", "CLASS_NUM"}
                        << QStringList{"COMPLETED"} << courseNames;
    QTest::newRow("20") << 20 << QStringList{"className", "dateRange", "reportName"}
                        << QStringList{"USER_NUM", "CLASS_NUM"} << QStringList()
                        << QStringList{"CLASS_NAME=45", "VOICE_NAME=72"};
    const QStringList activityKeys{"CLASS_NUM", "USER_NUM", "SYLLABUS_NUM", "TOPIC_NUM",
                                   "LEVEL_DEF_NUM", "COURSE_NUM"};
    // The summary's heading also names the attempts it counts.
    QTest::newRow("23") << 23 << QStringList{"attempts", "className", "dateRange"} << activityKeys
                        << QStringList() << QStringList();
    // The by-date report hides no columns, where the summary hides the six keys. Neither lists
    // loginName for a request made for a class.
    QTest::newRow("24") << 24 << QStringList{"className", "dateRange"} << QStringList()
                        << QStringList() << QStringList();
}

// Each report names its headings, hides its keys, words its flags and
// translates its database texts.
void TestResultReportStatements::headingsAndColumns()
{
    QFETCH(int, reportType);
    QFETCH(QStringList, parameters);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, yesNo);
    QFETCH(QStringList, translated);
    const auto params = request(reportType);
    // className is checked for each row, so a class is set, and its wording comes from texts and
    // not from the number.
    params->classNum = studentClass;
    params->texts.schoolClass = QStringLiteral("Year 9");
    TTaskResult result;
    QVERIFY(params->prepareReport(result));
    // Only the headings are sorted. The hidden and yes/no lists are compared in the order the
    // request built them, so a changed order there fails the test.
    parameters.sort();
    // Comparing the complete key list catches a surplus heading as well as a missing one.
    QCOMPARE(params->reportParameters.keys(), parameters);
    QCOMPARE(params->reportParameters.value(QStringLiteral("className")),
             QStringLiteral("Year 9"));
    QCOMPARE(params->columns.hidden, hidden);
    QCOMPARE(params->columns.yesNo, yesNo);
    QStringList shownTranslated;
    // Turns the map into the column=value form of the data rows, so that a failure prints readable
    // text.
    for (auto it = params->columns.translated.cbegin(); it != params->columns.translated.cend();
         ++it)
        shownTranslated << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    QCOMPARE(shownTranslated, translated);
}

void TestResultReportStatements::activityWithoutClassOrStudent_data()
{
    QTest::addColumn<int>("reportType");
    QTest::newRow("summary") << 23;
    QTest::newRow("by date") << 24;
}

// With neither a class nor a student the activity reports build no
// statement, and the database then refuses the empty one.
void TestResultReportStatements::activityWithoutClassOrStudent()
{
    QFETCH(int, reportType);
    const auto params = request(reportType);
    // The dates give the dateRange heading something to show although no statement is built.
    params->dateFrom = QDate(2026, 11, 1);
    params->dateTo = QDate(2026, 11, 30);
    TTaskResult result;
    // Preparing still counts as successful; the missing statement shows only in the empty sqlText.
    QVERIFY(params->prepareReport(result));
    QVERIFY(params->sqlText.isEmpty());
    // The headings are filled in even without a statement, except for loginName, which is left out
    // altogether instead of being blank.
    QCOMPARE(params->reportParameters.value(QStringLiteral("dateRange")),
             params->dateRangeText());
    QVERIFY(!params->reportParameters.contains(QStringLiteral("loginName")));
}

// The test results show their dates in the locale's short form, the entry
// report with the time of day as well.
void TestResultReportStatements::testDateFormats()
{
    // Taken from the default locale at run time, so the test does not depend on the regional
    // settings of the machine.
    const QString shortDate = QLocale().dateFormat(QLocale::ShortFormat);
    const auto entries = request(TReportParams::TestEntryResultsReport);
    const auto overall = request(TReportParams::TestOverallReport);
    TTaskResult result;
    QVERIFY(entries->prepareReport(result));
    QVERIFY(overall->prepareReport(result));
    // The expected format is the short date, one space and the time format without seconds.
    QCOMPARE(entries->columns.formats.value(QStringLiteral("STATS_DATE")),
             shortDate + QLatin1Char(' ') + timeFormatWithoutSeconds(QLocale()));
    QCOMPARE(overall->columns.formats.value(QStringLiteral("STATS_DATE")), shortDate);
    // The overall report formats a second date column, which must follow the same form.
    QCOMPARE(overall->columns.formats.value(QStringLiteral("STATS_DATE_START")), shortDate);
}

KORVEL_TEST_GUILESS_MAIN(TestResultReportStatements)
#include "tst_resultreportstatements.moc"
