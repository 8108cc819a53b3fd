/*
 * Seeds a database copy with known practice and course results, runs reports against it and
 * compares the rows with literal expectations. Parameters from request() go into run(), which
 * prepares them, opens the data source on a named connection and turns the result into strings
 * with the fields joined by '|'. The tests share the seed and catalogue that initTestCase builds,
 * and none of them inserts into that seed afterwards, so they do not depend on each other's order.
 * generatedClass is the exception: it fills a second database under its own connection name and
 * checks the report against a direct SQL grouping.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "reports/ncreportsqldatasourceks.h"
#include "reports/reportparams.h"
#include "support/generatedschool.h"
#include "support/loadedreportcatalogue.h"
#include "support/queryrows.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QSet>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <memory>

// Runs the practice and latest-activity reports, prepared as the Home page
// prepares them, on a seed copy holding the practice results of two
// students and a course attempt of one.
class TestPracticeReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void topics_data();
    void topics();
    void topicsWithoutResults();
    void levels_data();
    void levels();
    void reportNameWithApostrophePlaceholder();
    void generatedClass_data();
    void generatedClass();
    void latestActivity_data();
    void latestActivity();
    void sourceWithoutStatementFails();

private:
    std::unique_ptr<TReportParams> request(int reportType) const;
    // The rows of the prepared request through the reports' data source,
    // sorted when asked (the order of rows with equal sort keys is open).
    QStringList run(TReportParams &params, bool sorted,
                    const QString &connectionName = QStringLiteral("practiceReports"));

    // Declared before the catalogue, which is built on this database: members are destroyed in
    // reverse order, so the catalogue goes first.
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
};

namespace {

// The expected rows spell these numbers out, as in "1000010|201|15|10", so a changed constant
// needs the strings in the data functions changed as well.
const int ann = 1000010;
const int bob = 1000011;
const int choir = 1000020;
const int intervals = 201;
const int otherTopic = 202;
// Topics 201 and 202 and this syllabus are not inserted here, so the seed has to supply them.
// topicsWithoutResults also needs the syllabus to hold further topics that have no results.
const int syllabus = 15;
const int levelOne = 9000001;
const int levelTwo = 9000002;
const int otherLevel = 9000003;
const int course = 1000001;

} // namespace

// Ann (class 1): level one on 2 Nov (8 of 10, detailed 15 of 20, 59 s),
// level two on 5 Nov (2 of 5, 61 s), the other topic's level on 5 Nov
// (4 of 4, 2 min) and a course attempt on 5 Nov of its two entries. Bob
// (class "Choir", no last name): level one on 3 Nov (1 of 10, 30 s).
void TestPracticeReports::initTestCase()
{
    // The course inserted below carries the same number in APP_NUM.
    TProgramSettings::instance()->setApplication(1);
    // run() uses this connection name as its default argument, and sourceWithoutStatementFails
    // repeats it, so the literals have to agree.
    m_seed = std::make_unique<SeedDatabase>(QStringLiteral("practiceReports"));
    // A failed check in initTestCase makes Qt Test skip the test functions, so none of them meets
    // a half-filled seed.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_catalogue = std::make_unique<LoadedReportCatalogue>(m_seed->database());
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
    const QString level = QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, "
                                         "TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) values (%1, %2, "
                                         "%3, %4, '%5')");
    // Chained arg() calls fill the lowest remaining marker, so the values must follow the column
    // order: level, user, date, attempted, correct, detailed expected, detailed correct,
    // milliseconds. The reports return COMPLEX_EXPECTED under the name COMPLEX_TOTAL.
    const QString stats = QStringLiteral(
        "insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, "
        "PRAC_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, TIME_SPENT_MSECS) values (%1, %2, "
        "'%3', %4, %5, %6, %7, %8)");
    // The statements run from top to bottom, with parents before the rows that refer to them:
    // class, users, levels, results, then the course with its entries, its user and its attempt.
    // Ann's class 1 is not inserted, so it comes from the seed. Bob's insert leaves out LAST_NAME,
    // and the null is what the placeholder test relies on. The two course results of 1000 and 2000
    // ms belong to one attempt and show up in latestActivity as a single row of 3000.
    const QStringList rows{
        QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME) values (%1, 'Choir')")
            .arg(choir),
        QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, FIRST_NAME, LAST_NAME, "
                       "CLASS_NUM) values (%1, 'ann', 'Ann', 'Lee', 1)")
            .arg(ann),
        QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, FIRST_NAME, CLASS_NUM) values "
                       "(%1, 'bob', 'Bob', %2)")
            .arg(bob)
            .arg(choir),
        level.arg(levelOne).arg(syllabus).arg(intervals).arg(1).arg(QStringLiteral("Level One")),
        level.arg(levelTwo).arg(syllabus).arg(intervals).arg(2).arg(QStringLiteral("Level Two")),
        level.arg(otherLevel).arg(syllabus).arg(otherTopic).arg(1).arg(QStringLiteral("Other")),
        stats.arg(levelOne).arg(ann).arg(QStringLiteral("2026-11-02")).arg(10).arg(8).arg(20).arg(15).arg(59000),
        stats.arg(levelTwo).arg(ann).arg(QStringLiteral("2026-11-05")).arg(5).arg(2).arg(0).arg(0).arg(61000),
        stats.arg(otherLevel).arg(ann).arg(QStringLiteral("2026-11-05")).arg(4).arg(4).arg(0).arg(0).arg(120000),
        stats.arg(levelOne).arg(bob).arg(QStringLiteral("2026-11-03")).arg(10).arg(1).arg(0).arg(0).arg(30000),
        QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "values (%1, 0, 1, 'Ears')")
            .arg(course),
        QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                       "ENTRY_TITLE) values (%1, 1, 3, 'Welcome')")
            .arg(course),
        QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                       "ENTRY_TITLE) values (%1, 2, 0, 'Intervals')")
            .arg(course),
        QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) "
                       "values (1, %1, %2)")
            .arg(ann)
            .arg(course),
        QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                       "ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, TIME_SPENT_MSECS) values (1, "
                       "1, 1, 1, '2026-11-05 10:00:00', 1000)"),
        QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                       "ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, TIME_SPENT_MSECS) values (1, "
                       "1, 2, 1, '2026-11-05 10:05:00', 2000)")};
    for (const QString &row : rows) {
        const QString error = m_seed->exec(row);
        // An empty string means success. The statement is put before the database's message so
        // that a failure names the row, and the rows after it are not tried.
        QVERIFY2(error.isEmpty(), qPrintable(row + QLatin1Char('\n') + error));
    }
}

void TestPracticeReports::cleanupTestCase()
{
    // The catalogue was made from the seed's database, so it is released while that database still
    // exists.
    m_catalogue.reset();
    m_seed.reset();
}

// Sets nothing but the report type, so a filter that a test does not mention keeps the value the
// constructor gave it.
std::unique_ptr<TReportParams> TestPracticeReports::request(int reportType) const
{
    auto params = std::make_unique<TReportParams>(QSharedPointer<TSyllabusList>::create(),
                                                  QStringLiteral("US"));
    params->reportType = reportType;
    return params;
}

// Prepares, opens, reads and closes, in that order. A failure to prepare or open is recorded with
// QTest::qFail, because the QFAIL macro holds a bare return that a function with a return value
// cannot contain. The calling test goes on with an empty list, but it stays failed even where an
// empty list is the expected result.
QStringList TestPracticeReports::run(TReportParams &params, bool sorted,
                                     const QString &connectionName)
{
    TTaskResult result;
    if (!params.prepareReport(result)) {
        QTest::qFail(qPrintable(result.fullText()), __FILE__, __LINE__);
        return {};
    }
    // The source is never deleted by hand. This parent on the stack frees it on each way out,
    // including the early return after a failed open.
    QObject owner;
    auto *source = new NCReportSQLDataSourceKS(&owner);
    source->setId(QStringLiteral("StudentHome"));
    // The source is handed a pointer, so the parameters must outlive it; they belong to the
    // caller, while the source ends with this function. The connection name decides which database
    // is read.
    source->setReportParams(&params, connectionName);
    if (!source->open()) {
        QTest::qFail(qPrintable(source->errorText()), __FILE__, __LINE__);
        return {};
    }
    // query() may be dereferenced here because open() succeeded; after a failed open it is null.
    // The rows are copied into strings before close() ends the query.
    QStringList rows = rowsOf(*source->query());
    source->close();
    // This is a plain string sort, so expected lists must be in string order too, not in numeric
    // order.
    if (sorted)
        rows.sort();
    return rows;
}

void TestPracticeReports::topics_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<int>("classNum");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<QStringList>("expected");

    // A null date leaves that end of the range open, and 0 for the user, class or percentage
    // leaves that filter off. In the first case both of Ann's levels of topic 201 add up: 10 + 5
    // attempted, 8 + 2 correct.
    const QDate open;
    // User, topic, attempted, correct, detailed total, detailed correct,
    // minutes (61 s + 59 s round up to 2).
    QTest::newRow("one student, every date")
        << open << open << ann << 1 << 0 << true
        << QStringList{"1000010|201|15|10|20|15|2", "1000010|202|4|4|0|0|2"};
    // The upper bound is inclusive, since the remaining results are dated the 5th itself. Level
    // one of 2 Nov drops out, which leaves topic 201 with level two alone: 5 attempted, 2 correct,
    // and 61 s rounded up to 2 minutes.
    QTest::newRow("date range keeps the 5th only")
        << QDate(2026, 11, 4) << QDate(2026, 11, 5) << ann << 0 << 0 << true
        << QStringList{"1000010|201|5|2|0|0|2", "1000010|202|4|4|0|0|2"};
    // With neither a user nor a class given, both students appear. Their 59 s and 30 s each round
    // up to 1 minute.
    QTest::newRow("open start up to the 3rd")
        << open << QDate(2026, 11, 3) << 0 << 0 << 0 << true
        << QStringList{"1000010|201|10|8|20|15|1", "1000011|201|10|1|0|0|1"};
    QTest::newRow("a further class by its number")
        << open << open << 0 << choir << 0 << true << QStringList{"1000011|201|10|1|0|0|1"};
    // A negative percentage asks for results below its absolute value, here measured on the plain
    // questions. Ann has 10 of 15 and 4 of 4, Bob 1 of 10, so Bob alone is under 40.
    QTest::newRow("below 40 percent of the questions")
        << open << open << 0 << 0 << -40 << false << QStringList{"1000011|201|10|1|0|0|1"};
    // A positive percentage is a lower bound, and detailed moves the measure to the detailed
    // questions: 15 of 20 is 75 percent. Topic 202 has no detailed questions and is dropped in
    // spite of its 4 of 4. The filter works on the topic's sums, as level two's 5 questions still
    // count in the 15.
    QTest::newRow("at least 70 percent in detail")
        << open << open << 0 << 0 << 70 << true << QStringList{"1000010|201|15|10|20|15|2"};
}

void TestPracticeReports::topics()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, userNum);
    QFETCH(int, classNum);
    QFETCH(int, percentage);
    QFETCH(bool, detailed);
    QFETCH(QStringList, expected);
    const auto params = request(TReportParams::PracticeTopicReport);
    // The order of the names here is the order of the fields in the joined rows, so the expected
    // strings have to follow it.
    params->selectColumns = QStringLiteral("USER_NUM, TOPIC_NUM, PRAC_ATTEMPTED, PRAC_CORRECT, "
                                           "COMPLEX_TOTAL, COMPLEX_CORRECT, TIME_SPENT_MINUTES");
    params->dateFrom = from;
    params->dateTo = to;
    params->userNum = userNum;
    params->classNum = classNum;
    params->percentage = percentage;
    params->detailed = detailed;
    params->practiceQuerySwitch = true;
    QCOMPARE(run(*params, true), expected);
}

// Topic -2 lists the syllabus's topics without results with zero counts
// after those with results; the switch leaves them out again.
void TestPracticeReports::topicsWithoutResults()
{
    const auto params = request(TReportParams::PracticeTopicReport);
    params->selectColumns = QStringLiteral("TOPIC_NUM, PRAC_ATTEMPTED, TIME_SPENT_MINUTES");
    params->userNum = ann;
    params->classNum = 1;
    params->syllabusNum = syllabus;
    params->topicNum = TReportParams::allTopicsWithoutResults;
    // Left unsorted, because the place of the topics without results, after the others, is part of
    // what is tested.
    const QStringList all = run(*params, false);
    // Proves that topics without results were listed at all, and also protects the next check,
    // whose begin() + 2 needs at least two rows.
    QVERIFY2(all.size() > 2, qPrintable(all.join(QLatin1Char('\n'))));
    // Compared as a set because the order between the two topics with results is open.
    QCOMPARE(QSet<QString>(all.begin(), all.begin() + 2),
             (QSet<QString>{QStringLiteral("201|15|2"), QStringLiteral("202|4|2")}));
    // The last two columns are the attempted questions and the minutes, so both have to be zero
    // from the third row on.
    for (int i = 2; i < all.size(); ++i)
        QVERIFY2(all.at(i).endsWith(QLatin1String("|0|0")), qPrintable(all.at(i)));

    // reset() clears the earlier request, so the type, columns and filters are all set again. The
    // topic number stays the same as before, which leaves the switch to account for the shorter
    // list.
    params->reset();
    params->reportType = TReportParams::PracticeTopicReport;
    params->selectColumns = QStringLiteral("TOPIC_NUM");
    params->userNum = ann;
    params->syllabusNum = syllabus;
    params->topicNum = TReportParams::allTopicsWithoutResults;
    params->practiceQuerySwitch = true;
    QCOMPARE(run(*params, true), (QStringList{"201", "202"}));
}

void TestPracticeReports::levels_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<int>("syllabusNum");
    QTest::addColumn<QStringList>("expected");
    // Level order follows LEVEL_SEQ_NUM, 1 for "Level One" and 2 for "Level Two". The minutes are
    // rounded for each level: 59 s gives 1 and 61 s gives 2.
    QTest::newRow("one topic in level order")
        << intervals << syllabus
        << QStringList{"15|201|Level One|10|8|20|15|1", "15|201|Level Two|5|2|0|0|2"};
    // Zero switches off the topic and the syllabus filter. The 120 s of "Other" stay at 2 minutes,
    // as rounding up affects only a started minute.
    QTest::newRow("no topic and no syllabus: all levels")
        << 0 << 0
        << QStringList{"15|201|Level One|10|8|20|15|1", "15|201|Level Two|5|2|0|0|2",
                       "15|202|Other|4|4|0|0|2"};
    // Ann's results all lie in syllabus 15. An empty list here means a query that ran and found
    // nothing, since run() marks a failed one itself.
    QTest::newRow("another syllabus") << 0 << 3 << QStringList{};
}

void TestPracticeReports::levels()
{
    QFETCH(int, topicNum);
    QFETCH(int, syllabusNum);
    QFETCH(QStringList, expected);
    const auto params = request(TReportParams::PracticeDetailedReport);
    params->selectColumns = QStringLiteral("SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME, PRAC_ATTEMPTED, "
                                           "PRAC_CORRECT, COMPLEX_TOTAL, COMPLEX_CORRECT, "
                                           "TIME_SPENT_MINUTES");
    params->userNum = ann;
    params->classNum = 1;
    params->topicNum = topicNum;
    params->syllabusNum = syllabusNum;
    QStringList rows = run(*params, false);
    // With a topic given, the report's own row order is under test and must not be hidden by
    // sorting. Across topics the order is left open.
    if (topicNum == 0)
        rows.sort();
    QCOMPARE(rows, expected);
}

// A placeholder holding a quote reaches the procedure whole and stands for
// the missing last name.
void TestPracticeReports::reportNameWithApostrophePlaceholder()
{
    const auto params = request(TReportParams::PracticeDetailedReport);
    params->selectColumns = QStringLiteral("USER_REPORT_NAME");
    params->userNum = bob;
    // Pasted unescaped into an SQL literal, the quote in this name would end the literal early.
    params->lastNamePlaceholder = QStringLiteral("O'Neil");
    QCOMPARE(run(*params, false), QStringList{"O'Neil, Bob"});
    // Clears the placeholder before the second request, which asks for login names.
    params->reset();
    params->reportType = TReportParams::PracticeDetailedReport;
    params->selectColumns = QStringLiteral("USER_REPORT_NAME");
    params->userNum = bob;
    params->loginNamesOnly = true;
    // The lower-case "bob" is the login name; the first name would read "Bob".
    QCOMPARE(run(*params, false), QStringList{"bob"});
}

void TestPracticeReports::generatedClass_data()
{
    QTest::addColumn<int>("reportType");
    // The key is used in two forms: with its table alias in the comparison query, and without it
    // as a column of the report.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QDate>("from");
    QTest::newRow("topics") << int(TReportParams::PracticeTopicReport)
                            << QStringLiteral("l.TOPIC_NUM") << QDate();
    QTest::newRow("levels") << int(TReportParams::PracticeDetailedReport)
                            << QStringLiteral("l.LEVEL_DEF_NUM") << QDate();
    QTest::newRow("levels from a date on") << int(TReportParams::PracticeDetailedReport)
                                           << QStringLiteral("l.LEVEL_DEF_NUM")
                                           << QDate(2026, 10, 1);
}

// A class of generated students gives, student by student in the order of
// their numbers, the sums of a plain grouping of the class's results, and
// nothing of the students outside the class.
void TestPracticeReports::generatedClass()
{
    QFETCH(int, reportType);
    QFETCH(QString, key);
    QFETCH(QDate, from);
    // A name of its own keeps this database apart from the shared seed, whose connection is still
    // open.
    const QString connection = QStringLiteral("generatedClass");
    // Lives for one data row, so each row of the table fills a new copy.
    const SeedDatabase seed(connection);
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    const GeneratedSchool school(7, 40);
    const QString made = seed.exec(school.statement());
    QVERIFY2(made.isEmpty(), qPrintable(made));

    const auto params = request(reportType);
    // section() takes what follows the dot, turning "l.TOPIC_NUM" into "TOPIC_NUM". Time is read
    // in milliseconds, so the sums can be compared without rounding.
    params->selectColumns = QStringLiteral("USER_NUM, %1, PRAC_ATTEMPTED, PRAC_CORRECT, "
                                           "COMPLEX_TOTAL, TIME_SPENT_MSECS")
                                .arg(key.section(QLatin1Char('.'), 1));
    params->classNum = GeneratedSchool::classNum;
    params->dateFrom = from;
    params->practiceQuerySwitch = true;
    // Not sorted, since the order of the students is checked first.
    const QStringList rows = run(*params, false, connection);

    QStringList users;
    for (const QString &row : rows)
        users << row.section(QLatin1Char('|'), 0, 0);
    QStringList ordered = users;
    // Compares by number because as text "10" would sort before "9". Rows of one student hold
    // equal strings here, so their order among themselves cannot affect the comparison.
    std::sort(ordered.begin(), ordered.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    QCOMPARE(users, ordered);
    // A student missing from the report is caught here, before the sums are compared.
    QCOMPARE(QSet<QString>(users.begin(), users.end()).size(), school.students());

    // Declared after the seed, so the query is destroyed before the connection it reads from.
    QSqlQuery plain(seed.database());
    // GROUP BY 1, 2 refers to the first two selected columns, the student and the key. An open
    // start becomes 2000-01-01, which matches the report as long as no generated result is older.
    QVERIFY(plain.exec(
        QStringLiteral("SELECT s.USER_NUM, %1, SUM(s.PRAC_ATTEMPTED), SUM(s.PRAC_CORRECT), "
                       "SUM(s.COMPLEX_EXPECTED), SUM(s.TIME_SPENT_MSECS) FROM G_STATS s "
                       "JOIN G_LEVEL l ON l.LEVEL_DEF_NUM = s.LEVEL_DEF_NUM "
                       "JOIN G_USER u ON u.USER_NUM = s.USER_NUM "
                       "WHERE u.CLASS_NUM = %2 AND s.STATS_DATE >= '%3' GROUP BY 1, 2")
            .arg(key)
            .arg(GeneratedSchool::classNum)
            .arg((from.isValid() ? from : QDate(2000, 1, 1)).toString(Qt::ISODate))));
    QStringList expected = rowsOf(plain);
    plain.finish();
    // Two empty lists would compare as equal, so the reference must have rows.
    QVERIFY(!expected.isEmpty());
    QStringList sorted = rows;
    // The reference query has no ORDER BY, so both lists are brought into string order before they
    // are compared.
    sorted.sort();
    expected.sort();
    QCOMPARE(sorted, expected);
}

void TestPracticeReports::latestActivity_data()
{
    QTest::addColumn<int>("userNum");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QStringList>("expected");
    // Date, type, time, topic, course, attempt, first and last entry,
    // completed: the course before the practice of the same day.
    const QStringList annRows{"2026-11-05|3|3000|NULL|1000001|1|1|2|1",
                              "2026-11-05|1|61000|201|NULL|NULL|NULL|NULL|0",
                              "2026-11-05|1|120000|202|NULL|NULL|NULL|NULL|0",
                              "2026-11-02|1|59000|201|NULL|NULL|NULL|NULL|0"};
    // The newest day comes first. Practice is summed per topic and day, so Ann's 61000 and 59000
    // ms in topic 201 stay in separate rows. The attempt has results for entries 1 and 2, all that
    // the course has, and therefore counts as completed.
    QTest::newRow("twenty rows asked") << ann << 20 << annRows;
    // The limit applies to the finished order across both kinds of activity, leaving the course
    // and the first practice row.
    QTest::newRow("two rows asked") << ann << 2 << QStringList(annRows.mid(0, 2));
    QTest::newRow("another student") << bob << 20
                                     << QStringList{"2026-11-03|1|30000|201|NULL|NULL|NULL|NULL|0"};
    QTest::newRow("no such student") << 99 << 20 << QStringList{};
}

void TestPracticeReports::latestActivity()
{
    QFETCH(int, userNum);
    QFETCH(int, rowCount);
    QFETCH(QStringList, expected);
    const auto params = request(TReportParams::LatestActivityReport);
    params->selectColumns = QStringLiteral("STATS_DATE, ACTIVITY_TYPE, TIME_SPENT_MSECS, "
                                           "TOPIC_NUM, COURSE_NUM, COURSE_ATTEMPT_NUM, "
                                           "ENTRY_NUM_MIN, ENTRY_NUM_MAX, ATTEMPT_COMPLETED");
    params->userNum = userNum;
    params->latestActivityCount = rowCount;
    QStringList rows = run(*params, false);
    // Cuts the first field to its ten characters of yyyy-mm-dd, so the comparison holds whether or
    // not the driver adds a time to the date. The other fields are joined on again unchanged.
    for (QString &row : rows)
        row = row.section(QLatin1Char('|'), 0, 0).left(10) + QLatin1Char('|')
            + row.section(QLatin1Char('|'), 1);
    QCOMPARE(rows, expected);
}

// Opening reports the database's reason with the source still usable.
void TestPracticeReports::sourceWithoutStatementFails()
{
    // Declared before the source so that the source is destroyed first; in the other order the
    // parent would try to delete an object on the stack.
    QObject owner;
    NCReportSQLDataSourceKS source(&owner);
    source.setId(QStringLiteral("StudentHome"));
    // prepareReport() is deliberately not called, so the source has no statement to run.
    const auto params = request(TReportParams::PracticeTopicReport);
    source.setReportParams(params.get(), QStringLiteral("practiceReports"));
    QVERIFY(!source.open());
    QVERIFY(!source.errorText().isEmpty());
    // Without an open result query() is null and value() gives an invalid QVariant, so callers
    // must check open() before they use either.
    QVERIFY(!source.query());
    QVERIFY(!source.value(0).isValid());
}

KORVEL_TEST_GUILESS_MAIN(TestPracticeReports)
#include "tst_practicereports.moc"
