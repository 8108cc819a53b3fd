/*
 * Checks the SQL text, column hints, heading texts and report parameters that a TReportParams
 * request produces, with no database opened. A case sets the choices on a fresh request, calls
 * prepareReport() and compares the results with literal text, so a changed space in a statement
 * fails a test. Two things are shared by the whole process: the catalogue of report types,
 * refilled before each test and emptied after it, and the program's application number, which a
 * test that changes it sets back to 1. The _data slots supply the rows, and QTEST reads its
 * expected column from them by name.
 */
#include "core/base/contenttranslation.h"
#include "core/base/datetimeformats.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "reports/reportparams.h"
#include "reports/reporttypelist.h"
#include "support/standinreporttypes.h"
#include "support/testregistry.h"

#include <QLocale>
#include <QTest>

// The class has no fields: what the slots share lies in the catalogue and the program settings. Qt
// Test calls init() and cleanup() around every data row, not just around every slot, so a row may
// empty or extend the catalogue without touching the next one.
class TestReportParams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void statements_data();
    void statements();
    void attemptChoices_data();
    void attemptChoices();
    void practiceStatements_data();
    void practiceStatements();
    void latestActivityStatement();
    void quotedTextsKeepTheirQuotes();
    void unknownTypeKeepsTheRequest();
    void resetRestoresTheDefaults();
    void definitionFromTheCatalogue();
    void percentageFilter_data();
    void percentageFilter();
    void testAttemptChoice_data();
    void testAttemptChoice();
    void courseAttemptChoice_data();
    void courseAttemptChoice();
    void applicationOfTheRequest_data();
    void applicationOfTheRequest();
    void headingTextsAfterReset();
    void choiceTexts();
    void nameOrderColumns_data();
    void nameOrderColumns();
    void dateRangeWithoutEnd();
    void syllabusMapsFilledOnce();
    void entryListingColumns_data();
    void entryListingColumns();
    void classAndSyllabusStatements_data();
    void classAndSyllabusStatements();
    void testAndCourseListings_data();
    void testAndCourseListings();
};

void TestReportParams::initTestCase()
{
    // A request takes its application number from this setting when it is constructed, and the
    // expected statements contain it, as in "v.APP_NUM = 1" or the first argument of
    // RES_PRAC_TOPIC. It has to be set before the first request is made.
    TProgramSettings::instance()->setApplication(1);
}

// The catalogue holds the types whose builders the tests run, each with one
// definition.
void TestReportParams::init()
{
    // prepareReport() refuses a type that is not in the catalogue, so a new test of another
    // builder needs its number here. Type 7 is left out on purpose: unknownTypeKeepsTheRequest()
    // relies on it being unknown.
    addStandInReportTypes({1, 2, 3, 4, 5, 6, 9, 10, 11, 14, 15, 16, 17, 21});
}

void TestReportParams::cleanup()
{
    // Without this the types would pile up with each data row, and the type 30 that
    // definitionFromTheCatalogue() appends would still be there for later tests.
    reportTypeList().clear();
}

// A user or number of 0 means no restriction and leaves its condition out of the statement. The
// expected texts are compared whole, so the run of spaces before "or" in the filter counts too.
void TestReportParams::statements_data()
{
    QTest::addColumn<int>("reportType");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("hideLessons");
    QTest::addColumn<QString>("expected");

    // What a listing may show: numbers outside 900000 to 999999, courses that either have no
    // country entry or have one for the request's country, not hidden, and of the request's
    // application. 'US' is the country given to the constructor in statements().
    const QString courseFilter = QStringLiteral(
        " and (v.course_num not between 900000 and 999999) and (v.course_num not in (select "
        "distinct gcc.course_num from g_course_country gcc)      or v.course_num in (select "
        "gcc.course_num from g_course_country gcc where gcc.country = 'US')) and (v.hidden = 0) "
        "and v.APP_NUM = 1");
    // Only the outer column changes. The inner selects keep gcc.course_num, because tests are
    // looked up by number in the same country table as courses.
    const QString testFilter = QString(courseFilter).replace(QStringLiteral("v.course_num"),
                                                             QStringLiteral("v.test_num"));
    // %1 is the key column of the listing, v.course_num or v.test_num; the 12 is the userNum of
    // the rows that add this condition.
    const QString user = QStringLiteral(" and (%1 in (select udc.course_num from "
                                        "VIEW_USERS_DISTINCT_COURSES udc where udc.user_num = "
                                        "12))");
    // The conditions follow in a fixed order: chosen number, list filter, user, then the sort.
    // "WHERE (1 = 1)" lets each of them begin with "and" whether or not the ones before it are
    // there.
    QTest::newRow("course entries of a user")
        << 16 << 12 << 0 << true
        << QStringLiteral("SELECT * FROM VIEW_COURSE_ENTRIES v WHERE (1 = 1)") + courseFilter
               + user.arg(QStringLiteral("v.course_num"))
               + QStringLiteral(" ORDER BY UPPER(v.course_sort_key), UPPER(v.course_name), "
                                "v.entry_num");
    // With userNum 0 the user condition disappears, and the course number adds its own condition
    // ahead of the filter.
    QTest::newRow("entries of one course")
        << 16 << 0 << 1000001 << true
        << QStringLiteral("SELECT * FROM VIEW_COURSE_ENTRIES v WHERE (1 = 1) AND (v.course_num "
                          "= 1000001)")
               + courseFilter
               + QStringLiteral(" ORDER BY UPPER(v.course_sort_key), UPPER(v.course_name), "
                                "v.entry_num");
    QTest::newRow("test entries of a user")
        << 5 << 12 << 0 << true
        << QStringLiteral("SELECT * FROM PROC_TEST_ENTRIES_VIEW v WHERE (1 = 1)") + testFilter
               + user.arg(QStringLiteral("v.test_num"))
               + QStringLiteral(" ORDER BY UPPER(v.test_sort_key), UPPER(v.test_name), "
                                "v.entry_num");
    // The results reports show the courses and tests the lists show.
    const QString listed = QStringLiteral(" where 1 = 1 and exists (select 1 from g_course gc "
                                          "where gc.course_num = %1")
                           + QString(courseFilter).replace(QStringLiteral("v."),
                                                           QStringLiteral("gc."))
                           + QLatin1Char(')');
    // The results come from a procedure, so the list filter is wrapped in an exists on g_course,
    // with "v." turned into "gc.". The result row is then kept only if its course would be listed.
    // The second argument is the course number, here 0 for every course.
    QTest::newRow("course results, every entry")
        << 17 << 12 << 0 << false
        << QStringLiteral("select * from res_course_entry( 12, 0, 0, 1, 0, 1, 0, '< First Name "
                          ">', '< Last Name >', 0 ) c")
               + listed.arg(QStringLiteral("c.course_num"));
    // hideLessons adds the ENTRY_TYPE condition here and nowhere else: the listing rows above and
    // the test results below set it too and expect no trace of it. The trailing space is part of
    // the statement.
    QTest::newRow("course results without lessons")
        << 17 << 12 << 7 << true
        << QStringLiteral("select * from res_course_entry( 12, 7, 0, 1, 0, 1, 0, '< First Name "
                          ">', '< Last Name >', 0 ) c")
               + listed.arg(QStringLiteral("c.course_num"))
               + QStringLiteral(" and ENTRY_TYPE not in (1,3) ");
    // The test number is compared with gc.course_num, as the exists looks for tests in g_course as
    // well.
    QTest::newRow("test results")
        << 11 << 12 << 5 << true
        << QStringLiteral("select * from res_test_entry( 12, 5, 0, 1, 0, 0, 1, 0, 1, 5, 0, "
                          "NULL, NULL, 0, '< First Name >', '< Last Name >', 0, 0, 1, 0, 0, '', "
                          "0, 1 ) v")
               + listed.arg(QStringLiteral("v.test_num"));
}

void TestReportParams::statements()
{
    QFETCH(int, reportType);
    QFETCH(int, userNum);
    QFETCH(int, number);
    QFETCH(bool, hideLessons);
    QFETCH(QString, expected);
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    request.reportType = reportType;
    request.userNum = userNum;
    // One number fills both fields, so the table needs a single column for it; a test report takes
    // testNum and a course report courseNum into its condition.
    request.courseNum = number;
    request.testNum = number;
    request.hideLessons = hideLessons;
    TTaskResult result;
    QVERIFY2(request.prepareReport(result), qPrintable(result.fullText()));
    QCOMPARE(request.sqlText, expected);
}

// Only the opening arguments are compared, up to the attempt number. That number is the fifth
// argument of the course procedure and the sixth of the test procedure.
void TestReportParams::attemptChoices_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("courseArguments");
    QTest::addColumn<QString>("testArguments");
    // attemptChoices() sets the number 3 in both rows. Here "single" is off, so the statement must
    // still say 0: a left-over number has no effect without its flag.
    QTest::newRow("latest") << false << "( 0, 0, 0, 1, 0," << "( 0, 0, 0, 1, 0, 0,";
    QTest::newRow("single attempt 3") << true << "( 0, 0, 0, 1, 3," << "( 0, 0, 0, 1, 0, 3,";
}

void TestReportParams::attemptChoices()
{
    QFETCH(bool, single);
    QFETCH(QString, courseArguments);
    QFETCH(QString, testArguments);
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    request.courseAttempts.single = single;
    request.courseAttempts.num = 3;
    request.testAttempts.single = single;
    request.testAttempts.num = 3;
    TTaskResult result;
    // The same request is prepared twice with different types, so this also shows that the second
    // statement replaces the first and is not added to it.
    request.reportType = TReportParams::CourseEntryResultsReport;
    QVERIFY(request.prepareReport(result));
    QVERIFY2(request.sqlText.contains(courseArguments), qPrintable(request.sqlText));
    request.reportType = TReportParams::TestEntryResultsReport;
    QVERIFY(request.prepareReport(result));
    QVERIFY2(request.sqlText.contains(testArguments), qPrintable(request.sqlText));
}

// An invalid date stands for an open end and becomes NULL. The last two arguments of the expected
// statements are the percentage and the detailed flag, which is 1 because the request keeps its
// default.
void TestReportParams::practiceStatements_data()
{
    QTest::addColumn<int>("reportType");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<int>("classNum");
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<int>("syllabusNum");
    QTest::addColumn<bool>("hideNoResults");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<QString>("lastName");
    QTest::addColumn<QString>("expected");

    const QDate none;
    const QString last = QStringLiteral("< Last Name >");
    // Negative topic numbers are passed on unchanged: the -2 arrives in the sixth argument,
    // between the class 3 and the syllabus 15.
    QTest::newRow("topics of a user, all dates, without results too")
        << 9 << none << none << 12 << 3 << -2 << 15 << false << 0 << last
        << QStringLiteral("SELECT * FROM RES_PRAC_TOPIC( 1, NULL, NULL, 12, 3, -2, 15, 0, 0, "
                          "'< First Name >', '< Last Name >', 0, 1 )");
    // hideNoResults shows as the 1 in the eighth argument; in the row before, the same place holds
    // 0.
    QTest::newRow("topics of a class in a date range, hidden when empty")
        << 9 << QDate(2026, 11, 1) << QDate(2026, 11, 30) << 0 << 3 << 0 << 0 << true << 0 << last
        << QStringLiteral("SELECT * FROM RES_PRAC_TOPIC( 1, '2026-11-01', '2026-11-30', 0, 3, "
                          "0, 0, 1, 0, '< First Name >', '< Last Name >', 0, 1 )");
    // A negative percentage means "below" and keeps its sign in the statement, so -40 is passed as
    // -40. The start date is open and the end date is not, which gives NULL beside a quoted date.
    QTest::newRow("topics below 40 percent")
        << 9 << none << QDate(2026, 12, 16) << 12 << 0 << 0 << 0 << true << -40 << last
        << QStringLiteral("SELECT * FROM RES_PRAC_TOPIC( 1, NULL, '2026-12-16', 12, 0, 0, 0, 1, "
                          "0, '< First Name >', '< Last Name >', -40, 1 )");
    // The detailed procedure takes one argument fewer than the topic one, as it has no place for
    // hideNoResults, and its statement ends with a space.
    QTest::newRow("levels of every topic and syllabus")
        << 10 << none << none << 12 << 3 << 0 << 0 << false << 0 << last
        << QStringLiteral("SELECT * FROM RES_PRAC_DETAILED( 1, NULL, NULL, 12, 3, 0, 0, 0, "
                          "'< First Name >', '< Last Name >', 0, 1 ) ");
    // hideNoResults is true here and leaves no mark on the statement. The apostrophe in the
    // placeholder is doubled, so <Nom d'usage> becomes '<Nom d''usage>' and stays one SQL text.
    QTest::newRow("levels of one topic, a placeholder with an apostrophe")
        << 10 << QDate(2026, 1, 2) << none << 12 << 0 << 201 << 15 << true << 75
        << QStringLiteral("<Nom d'usage>")
        << QStringLiteral("SELECT * FROM RES_PRAC_DETAILED( 1, '2026-01-02', NULL, 12, 0, 201, "
                          "15, 0, '< First Name >', '<Nom d''usage>', 75, 1 ) ");
}

// The practice reports pass every choice as an argument of their procedure.
void TestReportParams::practiceStatements()
{
    QFETCH(int, reportType);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, userNum);
    QFETCH(int, classNum);
    QFETCH(int, topicNum);
    QFETCH(int, syllabusNum);
    QFETCH(bool, hideNoResults);
    QFETCH(int, percentage);
    QFETCH(QString, lastName);
    QFETCH(QString, expected);
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    request.reportType = reportType;
    request.dateFrom = from;
    request.dateTo = to;
    request.userNum = userNum;
    request.classNum = classNum;
    request.topicNum = topicNum;
    request.syllabusNum = syllabusNum;
    request.practiceQuerySwitch = hideNoResults;
    request.percentage = percentage;
    request.lastNamePlaceholder = lastName;
    TTaskResult result;
    QVERIFY2(request.prepareReport(result), qPrintable(result.fullText()));
    QCOMPARE(request.sqlText, expected);
    // Compared as a whole list: the topic report hides its topic number and nothing else, the
    // detailed report its syllabus number and nothing else.
    QCOMPARE(request.columns.hidden,
             QStringList{reportType == TReportParams::PracticeTopicReport
                             ? QStringLiteral("TOPIC_NUM")
                             : QStringLiteral("SYLLABUS_NUM")});
    QCOMPARE(request.columns.translated.value(QStringLiteral("TOPIC_NAME")), int(ccTopicName));
    QCOMPARE(request.columns.translated.value(QStringLiteral("CLASS_NAME")), int(ccClassName));
}

// The latest activity reads only the user, the application and the row
// count, and works without a report catalogue.
void TestReportParams::latestActivityStatement()
{
    // init() has just filled the catalogue, so it is emptied again to show that this report type
    // is prepared without being looked up there.
    reportTypeList().clear();
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    request.reportType = TReportParams::LatestActivityReport;
    request.userNum = 12;
    // The class, the start date and the login-name choice are set so that they could show up by
    // mistake. The expected call holds just user 12, application 1 and row count 20.
    request.classNum = 3;
    request.dateFrom = QDate(2026, 1, 1);
    request.loginNamesOnly = true;
    request.latestActivityCount = 20;
    TTaskResult result;
    QVERIFY2(request.prepareReport(result), qPrintable(result.fullText()));
    QCOMPARE(request.sqlText,
             QStringLiteral("SELECT * FROM RES_USER_LATEST_ACTIVITY( 12, 1, 20 ) ORDER BY "
                            "STATS_DATE DESC, ACTIVITY_TYPE DESC"));
    QVERIFY(request.columns.hidden.contains(QStringLiteral("TOPIC_NUM")));
    QVERIFY(request.columns.hidden.contains(QStringLiteral("COURSE_NUM")));
}

// Texts between quotes in the statement cannot end their quotes early, and
// a percent sign in them stays as it is.
void TestReportParams::quotedTextsKeepTheirQuotes()
{
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    request.reportType = TReportParams::TestEntryResultsReport;
    // Two traps in one name. The apostrophe must be doubled, and the %1 must survive: if the
    // statement were filled by one arg() after another, a later value would land in the %1 brought
    // in by this name.
    request.firstNamePlaceholder = QStringLiteral("O'Neil %1");
    // The quote after x would end the SQL text early. Doubled, it gives 'x''); delete from G_USER;
    // --', which is one text from its first quote to its last.
    request.testQueryText = QStringLiteral("x'); delete from G_USER; --");
    TTaskResult result;
    QVERIFY(request.prepareReport(result));
    QVERIFY2(request.sqlText.contains(QStringLiteral("'O''Neil %1'")), qPrintable(request.sqlText));
    QVERIFY2(request.sqlText.contains(QStringLiteral("'x''); delete from G_USER; --'")),
             qPrintable(request.sqlText));
}

// A refused request must leave the earlier statement and definition alone, so a caller still holds
// the last good ones. The result then carries GeneralError and a message with the type's number.
void TestReportParams::unknownTypeKeepsTheRequest()
{
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    request.sqlText = QStringLiteral("select 1 from rdb$database");
    request.definitionXml = QStringLiteral("<earlier/>");
    request.reportType = 7;
    TTaskResult result;
    QVERIFY(!request.prepareReport(result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), QStringLiteral("Unknown report type 7"));
    QCOMPARE(request.sqlText, QStringLiteral("select 1 from rdb$database"));
    QCOMPARE(request.definitionXml, QStringLiteral("<earlier/>"));
    // Type 5 has a builder, yet it fails as well once the catalogue is empty: for this type the
    // catalogue decides what is known, not the builder.
    reportTypeList().clear();
    request.reportType = TReportParams::TestEntriesReport;
    QVERIFY(!request.prepareReport(result));
    QCOMPARE(result.message(), QStringLiteral("Unknown report type 5"));
}

void TestReportParams::resetRestoresTheDefaults()
{
    // Application 3 gives a request the number 0, as applicationOfTheRequest() shows for each
    // application.
    TProgramSettings::instance()->setApplication(3);
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("DE"));
    QCOMPARE(request.appNum, 0);
    // reset() must return to the 'DE' given to the constructor and not to the country set here, so
    // the request has to remember its first country.
    request.countryCode = QStringLiteral("FR");
    request.userNum = 4;
    request.sqlText = QStringLiteral("x");
    request.dateFrom = QDate(2026, 12, 1);
    request.topicNum = TReportParams::allTopicsWithoutResults;
    request.syllabusNum = 15;
    request.practiceQuerySwitch = true;
    request.latestActivityCount = 20;
    request.detailed = false;
    request.percentage = -30;
    request.percentageWarning = QStringLiteral("w");
    request.userAccess = 1;
    request.inactiveKind = TReportParams::NeverLoggedIn;
    request.listSyllabusLevels = true;
    request.texts.user = QStringLiteral("O'Neil, Zoë");
    request.texts.schoolClass = request.texts.topic = request.texts.syllabus = request.texts.test =
        request.texts.course = request.texts.user;
    // Preparing a report fills the hidden columns. Without this step the later check that reset()
    // empties them would pass on a list that had been empty from the start.
    request.reportType = TReportParams::PracticeTopicReport;
    TTaskResult result;
    QVERIFY(request.prepareReport(result));
    QCOMPARE(request.dateFromSql(), QStringLiteral("'2026-12-01'"));
    // Not every default is zero or empty: the columns go back to "*", detailed to true, userAccess
    // to 3 and the six heading texts to "All". A new field with such a default has to be restored
    // by reset() too.
    request.reset();
    QCOMPARE(request.countryCode, QStringLiteral("DE"));
    QCOMPARE(request.userNum, 0);
    QVERIFY(request.sqlText.isEmpty());
    QCOMPARE(request.dateFromSql(), QStringLiteral("NULL"));
    QCOMPARE(request.selectColumns, QStringLiteral("*"));
    QCOMPARE(request.topicNum, 0);
    QCOMPARE(request.syllabusNum, 0);
    QVERIFY(!request.practiceQuerySwitch);
    QCOMPARE(request.latestActivityCount, 0);
    QVERIFY(request.columns.hidden.isEmpty());
    QVERIFY(request.detailed);
    QCOMPARE(request.percentage, 0);
    QVERIFY(request.percentageWarning.isEmpty());
    QCOMPARE(request.userAccess, 3);
    QCOMPARE(request.inactiveKind, 0);
    QVERIFY(!request.listSyllabusLevels);
    for (const QString *text : {&request.texts.user, &request.texts.schoolClass, &request.texts.topic,
                                &request.texts.syllabus, &request.texts.test, &request.texts.course})
        QCOMPARE(*text, QStringLiteral("All"));
    // Set back for the slots that follow, since initTestCase() runs just once and their expected
    // statements need application 1.
    TProgramSettings::instance()->setApplication(1);
}

// The definition of the request's index whose XML is not empty; none for
// an index the type lacks, which still prepares. A type without a builder
// keeps the statement it had. Numbers the caller gave
// are kept, and a reset empties every output.
void TestReportParams::definitionFromTheCatalogue()
{
    // A type that is in the catalogue but has no builder: it prepares successfully, delivers its
    // definition and leaves sqlText untouched.
    const int typeWithoutBuilder = 30;
    auto *type = new TReportType;
    type->number = typeWithoutBuilder;
    // Two definitions share index 0 and the first has no XML, so a lookup that stopped at the
    // first match would deliver an empty definition. Index 0 must give "<report/>", index 1
    // "<other/>" and index 2, which the type does not have, an empty text.
    type->definitions = {TReportXml{30, 0, QStringLiteral("en_US"), QString()},
                         TReportXml{30, 0, QStringLiteral("en_US"), QStringLiteral("<report/>")},
                         TReportXml{30, 1, QStringLiteral("en_US"), QStringLiteral("<other/>")}};
    reportTypeList().append(type);
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    TTaskResult result;
    for (const auto &[index, xml] : {std::make_pair(0, QStringLiteral("<report/>")),
                                     std::make_pair(1, QStringLiteral("<other/>")),
                                     std::make_pair(2, QString())}) {
        // Has to come before the fields are set, because reset() would put the index back to 0 and
        // empty the syllabus numbers and the statement. It also removes the definition of the
        // round before, so index 2 cannot pass or fail on old XML.
        request.reset();
        request.reportType = typeWithoutBuilder;
        request.reportIndex = index;
        // prepareReport() fills the syllabus numbers only when the list is empty; the 42 given
        // here must come through unchanged.
        request.translations.syllabusNums = {42};
        request.sqlText = QStringLiteral("kept");
        QVERIFY(request.prepareReport(result));
        QCOMPARE(request.definitionXml, xml);
        QCOMPARE(request.translations.syllabusNums, QList<int>{42});
        QCOMPARE(request.sqlText, QStringLiteral("kept"));
    }
    // Type 30 has no builder to fill these outputs, so they are filled by hand. Otherwise the
    // checks after reset() would find them empty without reset() having done anything.
    request.reportParameters.insert(QStringLiteral("dateRange"), QStringLiteral("All"));
    request.columns.formats.insert(QStringLiteral("WHEN"), QStringLiteral("yyyy"));
    request.columns.yesNo.append(QStringLiteral("USE_MIDI"));
    request.csvIncludeParameters = true;
    request.translations.rhythmNames.insert(3, 1);
    request.translations.contentNums.append(5);
    request.reportIndex = 1;
    request.reset();
    QVERIFY(request.definitionXml.isEmpty());
    QVERIFY(request.reportParameters.isEmpty());
    QVERIFY(request.columns.formats.isEmpty());
    QVERIFY(request.columns.yesNo.isEmpty());
    QVERIFY(!request.csvIncludeParameters);
    QVERIFY(request.translations.rhythmNames.isEmpty());
    QVERIFY(request.translations.contentNums.isEmpty());
    QVERIFY(request.translations.syllabusNums.isEmpty());
    QCOMPARE(request.reportIndex, 0);
}

// The sign of the cutoff gives the direction and its size the percentage: -30 reads "Detailed
// below 30%" and is passed as ", -30, 1 )". The flag chooses the word "Detailed" or "Questions"
// and the last argument, 1 or 0. With a cutoff of 0 the heading is "All" either way, while the
// last argument still follows the flag.
void TestReportParams::percentageFilter_data()
{
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<int>("cutoff");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("arguments");
    QTest::newRow("detailed above") << true << 80 << "Detailed above 80%" << ", 80, 1 )";
    QTest::newRow("detailed below") << true << -30 << "Detailed below 30%" << ", -30, 1 )";
    QTest::newRow("questions above") << false << 1 << "Questions above 1%" << ", 1, 0 )";
    QTest::newRow("questions below") << false << -100 << "Questions below 100%"
                                     << ", -100, 0 )";
    QTest::newRow("all, detailed") << true << 0 << "All" << ", 0, 1 )";
    QTest::newRow("all, questions") << false << 0 << "All" << ", 0, 0 )";
}

// The selector's choice reaches the practice queries and the heading.
void TestReportParams::percentageFilter()
{
    QFETCH(bool, detailed);
    QFETCH(int, cutoff);
    QFETCH(QString, arguments);
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    request.detailed = detailed;
    request.percentage = cutoff;
    QTEST(request.percentageText(), "heading");
    request.reportType = TReportParams::PracticeTopicReport;
    TTaskResult result;
    QVERIFY(request.prepareReport(result));
    // Only the end of the statement matters here, since the percentage and the flag are the
    // procedure's last two arguments.
    QVERIFY2(request.sqlText.endsWith(arguments), qPrintable(request.sqlText));
}

namespace {

// The attempt flags as letters, in the order latest, all, combined,
// single, best, worst; '-' for a cleared flag.
QString testAttemptFlags(const TReportParams &request)
{
    QString flags;
    // The order must match the letters below, as the loop pairs them by position. With only "best"
    // set the result is "----B-"; two flags left on would show as two letters, which is how a
    // choice that fails to clear the others is caught.
    const bool set[] = {request.testAttempts.latest, request.testAttempts.all,
                        request.testAttempts.combined, request.testAttempts.single,
                        request.testAttempts.best, request.testAttempts.worst};
    const QString letters = QStringLiteral("LACSBW");
    for (int i = 0; i < letters.size(); ++i)
        flags += set[i] ? letters.at(i) : QLatin1Char('-');
    return flags;
}

} // namespace

// The attempt number is kept for kind 3 alone; for the other kinds it must become 0, even where a
// row passes 5. The detailed flag alters the heading of the best and worst kinds only.
void TestReportParams::testAttemptChoice_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("attempt");
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("attemptNum");
    QTest::addColumn<QString>("text");
    QTest::newRow("latest") << 0 << 5 << true << false << "L-----" << 0 << "Latest";
    QTest::newRow("latest completed") << 0 << 0 << true << true << "L-----" << 0
                                      << "Latest Completed";
    QTest::newRow("all") << 1 << 0 << true << false << "-A----" << 0 << "All";
    QTest::newRow("all completed") << 1 << 0 << true << true << "-A----" << 0
                                   << "All Completed";
    QTest::newRow("combined completed") << 2 << 0 << false << true << "--C---" << 0
                                        << "Combined Completed";
    // For a single attempt the heading is just its number: neither the detailed flag here nor the
    // completed one in the next row adds a word.
    QTest::newRow("single 5") << 3 << 5 << true << false << "---S--" << 5 << "#5";
    QTest::newRow("single 2 completed") << 3 << 2 << false << true << "---S--" << 2 << "#2";
    QTest::newRow("best keeps no number") << 4 << 5 << false << false << "----B-" << 0
                                          << "Best Score";
    // With both flags the words come in the order Completed, Detailed, between "Best" and "Score".
    QTest::newRow("best completed detailed") << 4 << 0 << true << true << "----B-" << 0
                                             << "Best Completed Detailed Score";
    QTest::newRow("best detailed") << 4 << 0 << true << false << "----B-" << 0
                                   << "Best Detailed Score";
    QTest::newRow("worst completed") << 5 << 0 << false << true << "-----W" << 0
                                     << "Worst Completed Score";
    QTest::newRow("worst detailed") << 5 << 0 << true << false << "-----W" << 0
                                    << "Worst Detailed Score";
    // A kind outside 0 to 5 clears every flag, including the "latest" that a new request starts
    // with, and is headed "Unknown".
    QTest::newRow("kind 6") << 6 << 5 << true << false << "------" << 0 << "Unknown";
    QTest::newRow("kind -1") << -1 << 5 << false << false << "------" << 0 << "Unknown";
}

// Each choice sets its flag alone; the heading names it.
void TestReportParams::testAttemptChoice()
{
    QFETCH(int, kind);
    QFETCH(int, attempt);
    QFETCH(bool, detailed);
    QFETCH(bool, completed);
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    // Starts as the opposite of the wanted value, and the number as a stale 9, so the checks pass
    // only if setTestAttempt() writes both. completedOnly is set on the request itself, as it is
    // not an argument of the call.
    request.detailed = !detailed;
    request.testAttempts.num = 9;
    request.completedOnly = completed;
    request.setTestAttempt(kind, attempt, detailed);
    QTEST(testAttemptFlags(request), "flags");
    QTEST(request.testAttempts.num, "attemptNum");
    QCOMPARE(request.detailed, detailed);
    QTEST(request.testAttemptText(), "text");
}

// Courses have four kinds, 0 to 3. Kind 4 is the best score for tests but no choice for courses,
// so it ends like any unknown kind, with every flag cleared.
void TestReportParams::courseAttemptChoice_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("attempt");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("attemptNum");
    QTest::addColumn<QString>("text");
    QTest::newRow("latest") << 0 << 4 << "L---" << 0 << "Latest";
    // The -1 that comes along as the attempt must not be kept: every kind but the single attempt
    // stores 0.
    QTest::newRow("all, as the home page asks") << 1 << -1 << "-A--" << 0 << "All";
    QTest::newRow("combined") << 2 << 0 << "--C-" << 0 << "Combined";
    QTest::newRow("single 4") << 3 << 4 << "---S" << 4 << "#4";
    QTest::newRow("best is no course choice") << 4 << 4 << "----" << 0 << "Unknown";
    QTest::newRow("kind -1") << -1 << 4 << "----" << 0 << "Unknown";
}

void TestReportParams::courseAttemptChoice()
{
    QFETCH(int, kind);
    QFETCH(int, attempt);
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    // An old number, to show that the call replaces it: by 4 for the single attempt and by 0 for
    // the other rows.
    request.courseAttempts.num = 9;
    request.setCourseAttempt(kind, attempt);
    QString flags;
    const bool set[] = {request.courseAttempts.latest, request.courseAttempts.all,
                        request.courseAttempts.combined, request.courseAttempts.single};
    const QString letters = QStringLiteral("LACS");
    for (int i = 0; i < letters.size(); ++i)
        flags += set[i] ? letters.at(i) : QLatin1Char('-');
    QTEST(flags, "flags");
    QTEST(request.courseAttempts.num, "attemptNum");
    QTEST(request.courseAttemptText(), "text");
}

// Applications 1 and 2 keep their own number, while 3 and 4 give 0.
void TestReportParams::applicationOfTheRequest_data()
{
    QTest::addColumn<int>("application");
    QTest::addColumn<int>("appNum");
    QTest::newRow("aural product") << 1 << 1;
    QTest::newRow("sibling product") << 2 << 2;
    QTest::newRow("all topics") << 3 << 0;
    QTest::newRow("web app") << 4 << 0;
}

void TestReportParams::applicationOfTheRequest()
{
    QFETCH(int, application);
    TProgramSettings::instance()->setApplication(application);
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    // Set back before the check, for two reasons: a failed check leaves the slot at once and would
    // skip a later line, and the check then proves that the request took its number when it was
    // constructed and does not read the setting again.
    TProgramSettings::instance()->setApplication(1);
    QTEST(request.appNum, "appNum");
}

void TestReportParams::headingTextsAfterReset()
{
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    // Every heading is first moved away from its default, so that the texts after reset() cannot
    // be right by chance.
    request.setTestAttempt(TReportParams::BestAttempt, 0, false);
    request.setCourseAttempt(TReportParams::SingleAttempt, 2);
    request.includeCourse = true;
    request.inactiveKind = TReportParams::NoTestResults;
    request.percentage = 10;
    request.dateFrom = QDate(2026, 1, 2);
    request.reset();
    QCOMPARE(request.dateFromSql(), QStringLiteral("NULL"));
    QCOMPARE(request.dateToSql(), QStringLiteral("NULL"));
    QCOMPARE(request.dateRangeText(), QStringLiteral("All"));
    QCOMPARE(request.percentageText(), QStringLiteral("All"));
    QCOMPARE(request.testAttemptText(), QStringLiteral("Latest"));
    QCOMPARE(request.courseAttemptText(), QStringLiteral("Latest"));
    // Shows that regular results are included by default: with neither kind included the text
    // would be "Unknown", as choiceTexts() checks.
    QCOMPARE(request.testResultsText(), QStringLiteral("Regular only"));
    QCOMPARE(request.inactiveText(), QString());
}

// The result kinds and the inactive students as the headings name them.
void TestReportParams::choiceTexts()
{
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    const QStringList results = {QStringLiteral("Unknown"), QStringLiteral("Regular only"),
                                 QStringLiteral("Course only"),
                                 QStringLiteral("Regular and Course")};
    // The index serves as two bits, the lower for regular and the upper for course results. So 0
    // is neither, 1 regular, 2 course and 3 both, in the order of the list above.
    for (int i = 0; i < results.size(); ++i) {
        request.includeRegular = i & 1;
        request.includeCourse = i & 2;
        QCOMPARE(request.testResultsText(), results.at(i));
    }
    const QStringList inactive = {QString(), QStringLiteral("Students with no practice results"),
                                  QStringLiteral("Students with no test results"),
                                  QStringLiteral("Students with no course results"),
                                  QStringLiteral("Students that have not logged in"), QString()};
    // Kinds 1 to 4 have a text. Both 0, no choice, and 5, past the last named kind, give an empty
    // one.
    for (int kind = 0; kind < inactive.size(); ++kind) {
        request.inactiveKind = kind;
        QCOMPARE(request.inactiveText(), inactive.at(kind));
    }
}

// The prefix includes its dot and is put before every column, not just the first. The login name
// comes last in the long form, where it decides between students of the same name.
void TestReportParams::nameOrderColumns_data()
{
    QTest::addColumn<bool>("loginNamesOnly");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("columns");
    QTest::newRow("names") << false << "" << "last_name, first_name, login_name";
    QTest::newRow("login names") << true << "" << "login_name";
    QTest::newRow("names of u") << false << "u." << "u.last_name, u.first_name, u.login_name";
    QTest::newRow("login names of u") << true << "u." << "u.login_name";
}

void TestReportParams::nameOrderColumns()
{
    QFETCH(bool, loginNamesOnly);
    QFETCH(QString, prefix);
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    request.loginNamesOnly = loginNamesOnly;
    QTEST(request.nameOrderColumns(prefix), "columns");
}

void TestReportParams::dateRangeWithoutEnd()
{
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    request.dateFrom = QDate(2026, 3, 4);
    // An open end leaves the heading ending in " to " with its space. The heading uses the
    // locale's short date, so the expected text is built with QLocale, while the SQL form is
    // year-month-day on every system.
    QCOMPARE(request.dateRangeText(),
             QLocale().toString(request.dateFrom, QLocale::ShortFormat) + QStringLiteral(" to "));
    QCOMPARE(request.dateFromSql(), QStringLiteral("'2026-03-04'"));
    QCOMPARE(request.dateToSql(), QStringLiteral("NULL"));
}

// The rhythm-name styles only for a report with duration texts, and
// neither map refilled once it holds numbers.
void TestReportParams::syllabusMapsFilledOnce()
{
    auto syllabi = QSharedPointer<TSyllabusList>::create();
    for (const int number : {1, 5}) {
        auto *syllabus = new TSyllabus;
        syllabus->syllabusNum = number;
        syllabi->append(syllabus);
    }
    // The expected numbers are asked from the list itself, and checked not to be empty so that the
    // comparison further down proves something.
    QList<int> translated;
    syllabi->translatedSyllabusNumbers(translated);
    QVERIFY(!translated.isEmpty());
    TReportParams request(syllabi, QStringLiteral("US"));
    request.reportType = TReportParams::PracticeTopicReport;
    TTaskResult result;
    QVERIFY(request.prepareReport(result));
    // The topic report has no duration texts, so its rhythm names stay empty although the syllabi
    // are there; the syllabus numbers are filled all the same.
    QVERIFY(request.translations.rhythmNames.isEmpty());
    QCOMPARE(request.translations.syllabusNums, translated);

    // Empties the numbers filled by the first report, so the course report starts afresh. It has
    // duration texts and must therefore get the rhythm names too, with syllabus numbers 1 and 5 as
    // keys.
    request.reset();
    request.reportType = TReportParams::CourseEntriesReport;
    QVERIFY(request.prepareReport(result));
    QCOMPARE(request.translations.rhythmNames.keys(), (QList<int>{1, 5}));
    // No syllabus in the list has the number 7. If the next call refilled either one, 7 would be
    // gone or would have 1 and 5 beside it.
    request.translations.rhythmNames = {{7, 1}};
    request.translations.syllabusNums = {7};
    QVERIFY(request.prepareReport(result));
    QCOMPARE(request.translations.rhythmNames, (QMap<int, int>{{7, 1}}));
    QCOMPARE(request.translations.syllabusNums, QList<int>{7});
}

// The hidden columns are compared as whole lists, so their order counts as well as their names.
void TestReportParams::entryListingColumns_data()
{
    QTest::addColumn<int>("reportType");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("parameter");
    QTest::newRow("test entries")
        << 5 << QStringList{"TEST_NUM", "APP_NUM", "LEVEL_DEF_NUM", "TEST_SORT_KEY", "HIDDEN"}
        << "testName";
    QTest::newRow("course entries")
        << 16
        << QStringList{"COURSE_NUM",      "APP_NUM", "ENTRY_TYPE",  "TEST_NUM",
                       "COURSE_SORT_KEY", "HIDDEN",  "SYLLABUS_NUM"}
        << "courseName";
}

// The entry listings hide their keys, word the test's options and head the
// report with the chosen test or course.
void TestReportParams::entryListingColumns()
{
    QFETCH(int, reportType);
    QFETCH(QString, parameter);
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    request.reportType = reportType;
    // The same text serves as test and as course, so one comparison fits both report types
    // whichever of the two they use. Its apostrophe must stay single: heading texts are not part
    // of the SQL and are not quoted.
    request.texts.test = QStringLiteral("Quiz d'été");
    request.texts.course = request.texts.test;
    TTaskResult result;
    QVERIFY(request.prepareReport(result));
    QTEST(request.columns.hidden, "hidden");
    // Both listings use the same list. HIDDEN is in it and among the hidden columns too, so the
    // one does not rule out the other.
    QCOMPARE(request.columns.yesNo,
             (QStringList{"RESUME", "TELLANSWER", "TEMPO_CHANGE", "RESULTS_USER_VIEW",
                          "RESULTS_SHOW_END", "HIDDEN"}));
    // The whole map is compared, so a test listing must not carry a courseName as well, nor a
    // course listing a testName.
    QCOMPARE(request.reportParameters, (QMap<QString, QString>{{parameter, request.texts.test}}));
}

// The expected texts include double and trailing spaces, which are part of the statements. A
// number of 0 means every class or every syllabus.
void TestReportParams::classAndSyllabusStatements_data()
{
    QTest::addColumn<int>("reportType");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("loginNamesOnly");
    QTest::addColumn<QString>("expected");
    // %1 is the first argument of format_name and follows the login-name choice: 0 for full names,
    // 1 for login names only. PASS_WORD is a constant text of asterisks, so no stored value is
    // selected for it.
    const QString users = QStringLiteral(
        "SELECT v.USER_NUM, v.LOGIN_NAME, v.FIRST_NAME, v.LAST_NAME, v.EMAIL, v.USER_ACCESS, "
        "v.CLASS_NAME, v.ACCESS_NAME, v.VOICE_NAME, v.EXTERNAL_ID, (select full_name from "
        "format_name( '%1', v.first_name, v.last_name, v.login_name, '< First Name >', '< Last "
        "Name >' )) as user_report_name,   trim('*****') as PASS_WORD  FROM VIEW_USERS_CLASSES "
        "v");
    QTest::newRow("users of every class")
        << 1 << 0 << false
        << users.arg(0)
               + " ORDER BY UPPER(class_name), v.access_name, last_name, first_name, login_name";
    // The login-name choice changes two places at once: the argument of format_name and the end of
    // the sort, where login_name replaces the three name columns.
    QTest::newRow("users of a class by login name")
        << 1 << 4 << true
        << users.arg(1) + " WHERE v.class_num = 4 ORDER BY UPPER(class_name), v.access_name, "
                          "login_name";
    QTest::newRow("syllabi of class 12")
        << 2 << 12 << false
        << "select * from view_class_syllabi v  where (v.class_num = 12)  ORDER BY "
           "UPPER(class_name), UPPER(SYLLABUS_NAME_LIST) ";
    QTest::newRow("syllabi of every class")
        << 2 << 0 << false
        << "select * from view_class_syllabi v  ORDER BY UPPER(class_name), "
           "UPPER(SYLLABUS_NAME_LIST) ";
    // A class number below 1 counts as no choice, so -1 gives the same statement as 0 and not a
    // condition that matches nothing.
    QTest::newRow("syllabi, class below 1")
        << 2 << -1 << false
        << "select * from view_class_syllabi v  ORDER BY UPPER(class_name), "
           "UPPER(SYLLABUS_NAME_LIST) ";
    QTest::newRow("levels of every class")
        << 3 << 0 << false
        << "select * from view_class_levels v  ORDER BY UPPER(class_name), UPPER(topic_name) ";
    QTest::newRow("topics of class 5")
        << 14 << 5 << false
        << "select * from view_class_topics v  where (v.class_num = 5)  ORDER BY "
           "UPPER(class_name), UPPER(topic_name) ";
    // Syllabus 3 is left out of the full list in the next row, yet it can still be shown when it
    // is asked for by number. The condition that excludes it must therefore stay out of this
    // statement.
    QTest::newRow("syllabus 3 when chosen")
        << 6 << 3 << false
        << "SELECT * FROM VIEW_SYLLABUS s WHERE s.SYLLABUS_NUM = 3 and s.hidden = 0  ORDER BY "
           "UPPER(s.syllabus_name) ";
    QTest::newRow("every syllabus but 3")
        << 6 << 0 << false
        << "SELECT * from VIEW_SYLLABUS s where (1 = 1)  and (s.SYLLABUS_NUM <> 3)  and "
           "s.hidden = 0  ORDER BY UPPER(s.syllabus_name) ";
    // Every syllabus and a single one use different procedures. The first takes just the
    // application number; the second, in the next row, takes the syllabus and then the
    // application, and so needs no condition on the number.
    QTest::newRow("levels of every syllabus")
        << 21 << 0 << false
        << "SELECT * from LIST_SYLLABUSLEVELS_ALL( 1) s where (1 = 1)  and (s.SYLLABUS_NUM <> "
           "3)  and s.hidden = 0  ORDER BY UPPER(s.syllabus_name), UPPER(s.topic_name), "
           "s.level_seq_num";
    QTest::newRow("levels of syllabus 7")
        << 21 << 7 << false
        << "SELECT * FROM LIST_SYLLABUSLEVELS( 7, 1) s where (1 = 1) and s.hidden = 0  ORDER BY "
           "UPPER(s.syllabus_name), UPPER(s.topic_name), s.level_seq_num";
}

// The number chosen is the class for types 1, 2, 3 and 14 and the
// syllabus for 6 and 21.
void TestReportParams::classAndSyllabusStatements()
{
    QFETCH(int, reportType);
    QFETCH(int, number);
    QFETCH(bool, loginNamesOnly);
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    request.reportType = reportType;
    request.listSyllabusLevels = reportType == TReportParams::SyllabusLevelsReport;
    // The number goes into both fields and the report type decides which one its statement reads,
    // so a builder that took the other field would not be noticed here.
    request.classNum = number;
    request.syllabusNum = number;
    request.loginNamesOnly = loginNamesOnly;
    request.texts.schoolClass = QStringLiteral("Chœur d'été");
    request.texts.syllabus = request.texts.schoolClass;
    TTaskResult result;
    QVERIFY(request.prepareReport(result));
    QTEST(request.sqlText, "expected");
    const bool syllabi = reportType == TReportParams::SyllabiReport
                         || reportType == TReportParams::SyllabusLevelsReport;
    QCOMPARE(request.reportParameters.value(syllabi ? QStringLiteral("syllabusName")
                                                    : QStringLiteral("className")),
             request.texts.schoolClass);
    // Checked for each type: the syllabus levels mark LEVEL_DESC as a duration text, and the class
    // levels of type 3 must not.
    QCOMPARE(request.columns.durationTexts.contains(QStringLiteral("LEVEL_DESC")),
             reportType == TReportParams::SyllabusLevelsReport);
    if (reportType == TReportParams::ClassUsersReport) {
        QCOMPARE(request.reportParameters.value(QStringLiteral("LOGIN_ACCESS")),
                 QStringLiteral("3"));
        // CLASS_NUM is hidden although the statement does not select it, so the list may name
        // columns that a result does not have.
        QCOMPARE(request.columns.hidden,
                 (QStringList{"USER_NUM", "USER_ACCESS", "CLASS_NUM"}));
        QCOMPARE(request.columns.translated.value(QStringLiteral("VOICE_NAME")), 72);
    }
    if (syllabi) {
        QCOMPARE(request.columns.yesNo,
                 (QStringList{"RHYTHM_US", "RHYTHM_UK", "RANDOM_INSTRUMENT", "HIDDEN"}));
        QCOMPARE(request.columns.translated.value(QStringLiteral("SYLLABUS_COUNTRY")), 47);
    }
}

void TestReportParams::testAndCourseListings_data()
{
    QTest::addColumn<int>("reportType");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("parameter");
    // %1 becomes "test" or "course" in all its places with one arg(). The inner gcc.course_num is
    // written out, since tests use the same country table: for tests the filter reads "v.test_num
    // in (select gcc.course_num ...".
    const QString filter = QStringLiteral(
        " and (v.%1_num not between 900000 and 999999) and (v.%1_num not in (select distinct "
        "gcc.course_num from g_course_country gcc)      or v.%1_num in (select gcc.course_num "
        "from g_course_country gcc where gcc.country = 'US')) and (v.hidden = 0) and v.APP_NUM "
        "= 1");
    const QString sort = QStringLiteral(" ORDER BY UPPER(v.%1_sort_key), UPPER(v.%1_name), "
                                        "v.sub_record_type, UPPER(v.class_name), "
                                        "v.timeslot_seq");
    QTest::newRow("every test")
        << 4 << 0
        << "SELECT * FROM PROC_TEST_VIEW(1) v WHERE (1 = 1)" + filter.arg("test")
               + sort.arg("test")
        << "testName";
    // Asking for a number does not switch the filter off. For 900001 the statement demands that
    // number and at the same time excludes 900000 to 999999, so it can return no row.
    QTest::newRow("a reserved test, still filtered")
        << 4 << 900001
        << "SELECT * FROM PROC_TEST_VIEW(1) v WHERE (1 = 1) AND (v.test_num = 900001)"
               + filter.arg("test") + sort.arg("test")
        << "testName";
    QTest::newRow("one course")
        << 15 << 8
        << "SELECT * FROM PROC_COURSE_VIEW(1) v WHERE (1 = 1) AND (v.course_num = 8)"
               + filter.arg("course") + sort.arg("course")
        << "courseName";
}

// The user is never part of the test and course lists.
void TestReportParams::testAndCourseListings()
{
    QFETCH(int, reportType);
    QFETCH(int, number);
    QFETCH(QString, parameter);
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    request.reportType = reportType;
    request.testNum = number;
    request.courseNum = number;
    // A user is set although none may appear in the statement; the entry listings in statements()
    // do add a condition for the same user 12.
    request.userNum = 12;
    request.texts.test = QStringLiteral("Quiz d'été");
    request.texts.course = request.texts.test;
    TTaskResult result;
    QVERIFY(request.prepareReport(result));
    QTEST(request.sqlText, "expected");
    QCOMPARE(request.reportParameters.value(parameter), request.texts.test);
    // The expected formats come from the same helper functions and the current locale, so the test
    // does not depend on the regional settings of the machine.
    QCOMPARE(request.columns.formats.value(QStringLiteral("START_DATE")), dateFormatWithWeekday(QLocale()));
    QCOMPARE(request.columns.formats.value(QStringLiteral("START_TIME_TO")),
             timeFormatWithoutSeconds(QLocale()));
    QVERIFY(request.columns.hidden.contains(QStringLiteral("SUB_RECORD_TYPE")));
    QVERIFY(request.columns.hidden.contains(QStringLiteral("TIMESLOT_SEQ")));
    // TELLANSWER is an option of tests: the test list words it as yes or no, and the course list
    // must not name it.
    QCOMPARE(request.columns.yesNo.contains(QStringLiteral("TELLANSWER")),
             reportType == TReportParams::TestsReport);
    // The name of a test is translated as a course name, with the same constant, and differs only
    // in its column.
    QCOMPARE(request.columns.translated.value(reportType == TReportParams::TestsReport
                                                 ? QStringLiteral("TEST_NAME")
                                                 : QStringLiteral("COURSE_NAME")),
             int(ccCourseName));
    QCOMPARE(request.columns.translated.value(QStringLiteral("COPYRIGHT_MESSAGE")),
             int(ccCourseCopyright));
}

// The requests only build texts and lists, so a main without a GUI application is enough. The
// class is declared in a source file, which is why the moc output is included after it.
KORVEL_TEST_GUILESS_MAIN(TestReportParams)
#include "tst_reportparams.moc"
