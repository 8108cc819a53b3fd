/*
 * Checks the SQL that TReportParams::prepareReport writes for the setup listings against
 * hand-written queries run on the same seeded database. listings_data supplies the request fields,
 * an optional select list and the plain SQL for each case, the latter partly built by the helpers
 * in the unnamed namespace. listings turns a case into a request, runs both statements through
 * rows and compares the results as text, one string per row. Both sides need the database that
 * initTestCase fills, so nothing can run before it succeeds. The class user listing is also read
 * column by column, by name, in a test of its own.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "reports/reportparams.h"
#include "support/loadedreportcatalogue.h"
#include "support/queryrows.h"
#include "support/reportseedschool.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <memory>

// Runs the listings of how the school is set up, prepared as the reports
// page prepares them, on a seed copy holding the report seed school, and
// compares each with a plain query of the tables written here.
class TestListingReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listings_data();
    void listings();
    void classUsersNeverShowAPassword();

private:
    QStringList rows(const QString &sql, QString *errorText) const;

    // Declared before the catalogue, which is built on this database, so that default destruction
    // also drops the catalogue first.
    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
};

namespace {

using School = ReportSeedSchool;

// The number the request chooses for a listing: a class, syllabus, test or
// course by the report type.
void choose(TReportParams &params, int number)
{
    // The report type decides which field receives the number, so reportType must be set before
    // this is called. Zero stands for no particular choice.
    switch (params.reportType) {
    case TReportParams::SyllabiReport:
    case TReportParams::SyllabusLevelsReport:
        params.syllabusNum = number;
        // Both syllabus reports take the same number; the flag is set from the type so that it
        // agrees with it for either one.
        params.listSyllabusLevels = params.reportType == TReportParams::SyllabusLevelsReport;
        break;
    case TReportParams::TestsReport:
    case TReportParams::TestEntriesReport:
        params.testNum = number;
        break;
    case TReportParams::CoursesReport:
    case TReportParams::CourseEntriesReport:
        params.courseNum = number;
        break;
    // The class user, class syllabus, class level and class topic listings all end up here.
    default:
        params.classNum = number;
        break;
    }
}

// The first keyColumns values of each row, the sort keys.
QStringList keysOf(const QStringList &rows, int keyColumns)
{
    // With keyColumns 2, a row "Brass|Scales|1|50" is cut to "Brass|Scales". Rows keep their order
    // and duplicates stay, so comparing two key lists also compares the sort order.
    QStringList keys;
    for (const QString &row : rows)
        keys << row.section(QLatin1Char('|'), 0, keyColumns - 1);
    return keys;
}

// The class-user listing's columns, straight from the tables: a user's
// main class and further classes, the placeholders "<F>" and "<L>".
QString classUsersSql(const QString &condition, const QString &name, const QString &order)
{
    // The condition must be empty or start with "and", which is what "1 = 1" is there for. The
    // class join tests each class once per user: a user with main class A and further class B
    // gives two rows, while a further class equal to the main one adds none. Left joins keep users
    // who have no access, voice or personal row. The last column is a constant, so no stored
    // password is read.
    return QStringLiteral(
               "select u.USER_NUM, u.LOGIN_NAME, u.FIRST_NAME, u.LAST_NAME, p.EMAIL, "
               "u.USER_ACCESS, c.CLASS_NAME, a.ACCESS_NAME, vo.VOICE_NAME, p.EXTERNAL_ID, %2, "
               "cast('*****' as varchar(5)) from G_USER u join G_CLASS c on c.CLASS_NUM = u.CLASS_NUM or exists "
               "(select 1 from G_USER_CLASS uc where uc.USER_NUM = u.USER_NUM and uc.CLASS_NUM "
               "= c.CLASS_NUM) left join G_ACCESS a on a.ACCESS_CODE = u.USER_ACCESS left join "
               "G_VOICE vo on vo.VOICE_CODE = u.VOICETYPE left join G_USER_PERSONAL p on "
               "p.USER_NUM = u.USER_NUM where (1 = 1) %1 order by upper(c.CLASS_NAME), "
               "a.ACCESS_NAME, %3")
        .arg(condition, name, order);
}

// A test's or course's own row, its class rows and its timeslot rows,
// straight from the tables; kind is 1 for tests, else courses.
QString assignmentsSql(int kind, const QString &condition)
{
    // The two conditions exclude each other, so a row shown as a test is never expected among the
    // courses. A null COURSE_TYPE would satisfy neither.
    const QString type = kind == 1 ? QStringLiteral("c.COURSE_TYPE = 1")
                                   : QStringLiteral("c.COURSE_TYPE <> 1");
    // SUB keeps the three kinds of row apart and in order under each course: 0 for its own row, 1
    // for classes, 2 for timeslots. A course with two classes and one timeslot gives 1 + 2 + 1 = 4
    // rows. The casts in the first select give the null columns their types for the whole union.
    // Type and condition are put into all three branches, so a course left out of one is left out
    // of all.
    return QStringLiteral(
               "select * from (select c.SORT_KEY as K, c.COURSE_NAME as N, 0 as SUB, cast(null "
               "as varchar(60)) as CLASS_NAME, cast(null as integer) as SEQ, cast(null as date) "
               "as START_DATE, c.HIDDEN from G_COURSE c where %1 %2 union all select c.SORT_KEY, "
               "c.COURSE_NAME, 1, cl.CLASS_NAME, null, null, c.HIDDEN from G_COURSE c join "
               "G_COURSE_CLASS cc on cc.COURSE_NUM = c.COURSE_NUM join G_CLASS cl on "
               "cl.CLASS_NUM = cc.CLASS_NUM where %1 %2 union all select c.SORT_KEY, "
               "c.COURSE_NAME, 2, null, ts.TIMESLOT_SEQ, ts.START_DATE, c.HIDDEN from G_COURSE c "
               "join G_COURSE_TIMESLOT ts on ts.COURSE_NUM = c.COURSE_NUM where %1 %2) "
               "order by upper(K), upper(N), SUB, upper(CLASS_NAME), SEQ")
        .arg(type, condition);
}

// Leaves out the reserved numbers and, for a request from the United
// States, courses meant for other countries only.
QString visibleCourses(const QString &more = QString())
{
    // A course without country rows passes, as does one that lists US among others; one that lists
    // only other countries fails. Both ends of the reserved range are excluded. The text starts
    // with "and" to follow the type condition, and whatever is passed in more must do the same.
    return QStringLiteral("and c.COURSE_NUM not between 900000 and 999999 and (not exists "
                          "(select 1 from G_COURSE_COUNTRY k where k.COURSE_NUM = c.COURSE_NUM) "
                          "or exists (select 1 from G_COURSE_COUNTRY k where k.COURSE_NUM = "
                          "c.COURSE_NUM and k.COUNTRY = 'US')) ")
        + more;
}

// Sorting uses the stored names, not the placeholders, so a user with a blank last name is placed
// by the blank and not by "<L>".
const QString nameOrder = QStringLiteral("u.LAST_NAME, u.FIRST_NAME, u.LOGIN_NAME");
// Trimming and nullif turn a blank name into null, so null, empty and all-space names get the
// placeholder alike. A blank last name with first name Ann gives "<L>, Ann". The placeholders must
// match those that listings sets on the request.
const QString plainName = QStringLiteral(
    "coalesce(nullif(trim(u.LAST_NAME), ''), '<L>') || ', ' || coalesce(nullif(trim(u.FIRST_NAME), "
    "''), '<F>')");

} // namespace

// A failed check returns at once, and Qt Test then skips the test functions but still calls
// cleanupTestCase.
void TestListingReports::initTestCase()
{
    TProgramSettings::instance()->setApplication(1);
    m_seed = std::make_unique<SeedDatabase>(QStringLiteral("listingReports"));
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // Statements run one by one in the given order and stop at the first error, whose message
    // includes the statement that caused it.
    for (const QString &statement : ReportSeedSchool::statements()) {
        const QString error = m_seed->exec(statement);
        QVERIFY2(error.isEmpty(), qPrintable(statement + QLatin1Char('\n') + error));
    }
    // Takes the seed's database, so it can only be made once the seed is open.
    m_catalogue = std::make_unique<LoadedReportCatalogue>(m_seed->database());
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
}

void TestListingReports::cleanupTestCase()
{
    // The catalogue goes first because it was built on the seed's database. Resetting an empty
    // pointer does nothing, so this also works after a setup that stopped halfway.
    m_catalogue.reset();
    m_seed.reset();
}

// Runs one statement on the seed database and returns its rows as text. An empty list can mean
// either no rows or a failed statement, so callers have to look at errorText. It is written only
// on failure and never cleared, so it must be empty beforehand.
QStringList TestListingReports::rows(const QString &sql, QString *errorText) const
{
    QSqlQuery query(m_seed->database());
    if (!query.exec(sql)) {
        *errorText = query.lastError().text() + QLatin1Char('\n') + sql;
        return {};
    }
    return rowsOf(query);
}

// Qt Test calls this before listings and runs that once per row. The values streamed into each row
// must follow the order and types of the columns added here, and the names must match those
// fetched in listings.
void TestListingReports::listings_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("appNum");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<bool>("loginNamesOnly");
    // When empty, the request keeps its own select list, and the plain query then has to yield the
    // same columns in the same order.
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("plainSql");
    // The leading columns that the listing sorts by; 0: every column.
    QTest::addColumn<int>("keyColumns");

    QTest::newRow("class users of every class")
        << int(TReportParams::ClassUsersReport) << 0 << 0 << 0 << false << QString()
        << classUsersSql(QString(), plainName, nameOrder) << 0;
    // With login names only, the login name takes the place of the full name in the name column
    // and is also the last sort key.
    QTest::newRow("class users of one class by login name")
        << int(TReportParams::ClassUsersReport) << School::choirClass << 0 << 0 << true
        << QString()
        << classUsersSql(QStringLiteral("and c.CLASS_NUM = %1").arg(School::choirClass),
                         QStringLiteral("u.LOGIN_NAME"), QStringLiteral("u.LOGIN_NAME"))
        << 0;

    // The placeholder takes a whole where clause or nothing, unlike the queries further down that
    // already have a where and take an "and".
    const QString classSyllabi = QStringLiteral(
        "select c.CLASS_NAME, s.SYLLABUS_NAME, (select count(*) from G_CLASS_SYLLABUS cs where "
        "cs.CLASS_NUM = c.CLASS_NUM), c.RETRYWRONG, c.USE_GUITAR, c.USE_SOLFEGE from G_CLASS c "
        "left join G_SYLLABUS s on s.SYLLABUS_NUM = c.SYLLABUS_NUM %1 order by "
        "upper(c.CLASS_NAME)");
    // The listing holds the syllabus numbers as one comma-separated text, so they are counted by
    // their commas: "3,7,12" has 6 characters, 4 without commas, and 6 - 4 + 1 = 3. An empty text
    // would still count as 1 where the plain query counts 0, so the comparison relies on classes
    // having at least one syllabus.
    const QString classSyllabiColumns = QStringLiteral(
        "CLASS_NAME, SYLLABUS_NAME, (char_length(SYLLABUS_NUM_LIST) - char_length(replace("
        "SYLLABUS_NUM_LIST, ',', '')) + 1), RETRYWRONG, USE_GUITAR, USE_SOLFEGE");
    QTest::newRow("class syllabi of every class")
        << int(TReportParams::ClassSyllabiReport) << 0 << 0 << 0 << false << classSyllabiColumns
        << classSyllabi.arg(QString()) << 0;
    QTest::newRow("class syllabi of one class")
        << int(TReportParams::ClassSyllabiReport) << School::brassClass << 0 << 0 << false
        << classSyllabiColumns
        << classSyllabi.arg(QStringLiteral("where c.CLASS_NUM = %1").arg(School::brassClass)) << 0;

    // Only class and topic are sorted by, hence two key columns: rows that differ just in syllabus
    // or level may come in either order.
    QTest::newRow("class levels of every class")
        << int(TReportParams::ClassLevelsReport) << 0 << 0 << 0 << false
        << QStringLiteral("CLASS_NAME, TOPIC_NAME, SYLLABUS_NAME, LEVEL_NAME")
        << QStringLiteral("select c.CLASS_NAME, t.TOPIC_NAME, s.SYLLABUS_NAME, l.LEVEL_NAME from "
                          "G_CLASSLEVELS cl join G_CLASS c on c.CLASS_NUM = cl.CLASS_NUM join "
                          "G_TOPICS t on t.TOPIC_NUM = cl.TOPIC_NUM left join G_SYLLABUS s on "
                          "s.SYLLABUS_NUM = cl.SYLLABUS_NUM left join G_LEVEL l on "
                          "l.LEVEL_DEF_NUM = cl.LEVEL_DEF_NUM order by upper(c.CLASS_NAME), "
                          "upper(t.TOPIC_NAME)")
        << 2;
    const QString classTopics = QStringLiteral(
        "select c.CLASS_NAME, t.TOPIC_NAME, ct.TOPIC_ACTIVE, ct.PERC_UP from G_CLASSTOPIC ct join "
        "G_CLASS c on c.CLASS_NUM = ct.CLASS_NUM join G_TOPICS t on t.TOPIC_NUM = ct.TOPIC_NUM "
        "%1 order by upper(c.CLASS_NAME), upper(t.TOPIC_NAME)");
    const QString classTopicsColumns = QStringLiteral("CLASS_NAME, TOPIC_NAME, TOPIC_ACTIVE, PERC_UP");
    QTest::newRow("class topics of every class")
        << int(TReportParams::ClassTopicsReport) << 0 << 0 << 0 << false << classTopicsColumns
        << classTopics.arg(QString()) << 2;
    QTest::newRow("class topics of one class")
        << int(TReportParams::ClassTopicsReport) << School::brassClass << 0 << 0 << false
        << classTopicsColumns
        << classTopics.arg(QStringLiteral("where ct.CLASS_NUM = %1").arg(School::brassClass)) << 2;

    // HIDDEN = 0 applies even when a syllabus is chosen by number, so choosing a hidden one yields
    // no rows. Left joins keep syllabi without drill options or an instrument.
    const QString syllabi = QStringLiteral(
        "select s.SYLLABUS_NAME, s.SYLLABUS_NUM, o.RHYTHM_US, o.RHYTHM_UK, m.MIDI_NAME from "
        "G_SYLLABUS s left join G_DRILL_OPTIONS o on o.DRILL_OPTIONS_NUM = s.DRILL_OPTIONS_NUM "
        "left join G_MIDI m on m.MIDI_NUMBER = o.INSTRUMENT_NUMBER where s.HIDDEN = 0 %1 order "
        "by upper(s.SYLLABUS_NAME)");
    const QString syllabiColumns =
        QStringLiteral("SYLLABUS_NAME, SYLLABUS_NUM, RHYTHM_US, RHYTHM_UK, INSTRUMENT_NAME");
    // The exception for syllabus 3 belongs to the request without a choice; the cases that choose
    // a number leave it out of their plain query.
    QTest::newRow("every visible syllabus but syllabus 3")
        << int(TReportParams::SyllabiReport) << 0 << 0 << 0 << false << syllabiColumns
        << syllabi.arg(QStringLiteral("and s.SYLLABUS_NUM <> 3")) << 0;
    // No country condition appears in the plain query, so the chosen syllabus has to be listed
    // although the request comes from the US.
    QTest::newRow("one syllabus of another country")
        << int(TReportParams::SyllabiReport) << School::brassSyllabus << 0 << 0 << false
        << syllabiColumns
        << syllabi.arg(QStringLiteral("and s.SYLLABUS_NUM = %1").arg(School::brassSyllabus)) << 0;
    QTest::newRow("a hidden syllabus chosen")
        << int(TReportParams::SyllabiReport) << School::hiddenSyllabus << 0 << 0 << false
        << syllabiColumns
        << syllabi.arg(QStringLiteral("and s.SYLLABUS_NUM = %1").arg(School::hiddenSyllabus)) << 0;

    // Inner joins mean that a syllabus without levels does not appear at all. The sequence number
    // makes the order within a topic definite.
    const QString levels = QStringLiteral(
        "select s.SYLLABUS_NAME, t.TOPIC_NAME, l.LEVEL_SEQ_NUM, l.LEVEL_NAME, l.LEVEL_DESC from "
        "G_LEVEL l join G_SYLLABUS s on s.SYLLABUS_NUM = l.SYLLABUS_NUM join G_TOPICS t on "
        "t.TOPIC_NUM = l.TOPIC_NUM where s.HIDDEN = 0 %1 order by upper(s.SYLLABUS_NAME), "
        "upper(t.TOPIC_NAME), l.LEVEL_SEQ_NUM");
    const QString levelColumns =
        QStringLiteral("SYLLABUS_NAME, TOPIC_NAME, LEVEL_SEQ_NUM, LEVEL_NAME, LEVEL_DESC");
    QTest::newRow("levels of one syllabus")
        << int(TReportParams::SyllabusLevelsReport) << School::brassSyllabus << 0 << 0 << false
        << levelColumns
        << levels.arg(QStringLiteral("and s.SYLLABUS_NUM = %1").arg(School::brassSyllabus)) << 0;
    // Uses exists instead of a join, so a topic found in several groups of the application does
    // not repeat its levels.
    QTest::newRow("levels of every syllabus for application 1")
        << int(TReportParams::SyllabusLevelsReport) << 0 << 1 << 0 << false << levelColumns
        << levels.arg(QStringLiteral("and s.SYLLABUS_NUM <> 3 and exists (select 1 from "
                                     "G_TOPIC_GROUPS tg where tg.APP_NUM = 1 and tg.TOPIC_NUM = "
                                     "t.TOPIC_NUM)"))
        << 0;
    QTest::newRow("levels of a hidden syllabus")
        << int(TReportParams::SyllabusLevelsReport) << School::hiddenSyllabus << 0 << 0 << false
        << levelColumns
        << levels.arg(QStringLiteral("and s.SYLLABUS_NUM = %1").arg(School::hiddenSyllabus)) << 0;

    // The placeholder becomes TEST or COURSE, giving for example TEST_SORT_KEY and TEST_NAME. The
    // order matches the columns of assignmentsSql, since rows are compared by position.
    const QString assignmentColumns = QStringLiteral(
        "%1_SORT_KEY, %1_NAME, SUB_RECORD_TYPE, CLASS_NAME, TIMESLOT_SEQ, START_DATE, HIDDEN");
    // Without an application there is no condition on HIDDEN, so hidden tests are expected too,
    // marked by the last column.
    QTest::newRow("every test of every application")
        << int(TReportParams::TestsReport) << 0 << 0 << 0 << false
        << assignmentColumns.arg(QStringLiteral("TEST")) << assignmentsSql(1, visibleCourses())
        << 0;
    // The plain query is the same as in the case before: a user number must not narrow this
    // listing, although it does narrow the test entries below.
    QTest::newRow("tests ignore the student")
        << int(TReportParams::TestsReport) << 0 << 0 << School::firstStudent << false
        << assignmentColumns.arg(QStringLiteral("TEST")) << assignmentsSql(1, visibleCourses())
        << 0;
    // Choosing an application also drops hidden tests, so both conditions are added together.
    QTest::newRow("tests of application 1")
        << int(TReportParams::TestsReport) << 0 << 1 << 0 << false
        << assignmentColumns.arg(QStringLiteral("TEST"))
        << assignmentsSql(1, visibleCourses(QStringLiteral("and c.HIDDEN = 0 and c.APP_NUM = 1")))
        << 0;
    // The plain query asks for this number while excluding the reserved range, so it can return
    // nothing.
    QTest::newRow("the reserved test chosen")
        << int(TReportParams::TestsReport) << School::reservedTest << 0 << 0 << false
        << assignmentColumns.arg(QStringLiteral("TEST"))
        << assignmentsSql(1, visibleCourses(QStringLiteral("and c.COURSE_NUM = %1")
                                                .arg(School::reservedTest)))
        << 0;
    QTest::newRow("every course of every application")
        << int(TReportParams::CoursesReport) << 0 << 0 << 0 << false
        << assignmentColumns.arg(QStringLiteral("COURSE")) << assignmentsSql(0, visibleCourses())
        << 0;
    QTest::newRow("one course of application 1")
        << int(TReportParams::CoursesReport) << School::summerCourse << 1 << 0 << false
        << assignmentColumns.arg(QStringLiteral("COURSE"))
        << assignmentsSql(0, visibleCourses(QStringLiteral("and c.COURSE_NUM = %1 and c.HIDDEN "
                                                           "= 0 and c.APP_NUM = 1")
                                                .arg(School::summerCourse)))
        << 0;

    // Left joins keep a course without entries as a single row with entry number 0 and 0
    // questions. The 3 in the sort refers to the third selected column, the entry number after
    // coalesce.
    const QString entries = QStringLiteral(
        "select c.SORT_KEY, c.COURSE_NAME, coalesce(e.ENTRY_NUM, 0), e.ENTRY_TITLE, coalesce(d.QUESTIONS, 0), "
        "l.LEVEL_NAME from G_COURSE c left join G_COURSE_ENTRY e on e.COURSE_NUM = c.COURSE_NUM "
        "left join G_COURSE_ENTRY_DRILL d on d.COURSE_NUM = e.COURSE_NUM and d.ENTRY_NUM = "
        "e.ENTRY_NUM left join G_LEVEL l on l.LEVEL_DEF_NUM = d.LEVEL_DEF_NUM where %1 %2 order "
        "by upper(c.SORT_KEY), upper(c.COURSE_NAME), 3");
    const QString testEntryColumns =
        QStringLiteral("TEST_SORT_KEY, TEST_NAME, ENTRY_NUM, ENTRY_TITLE, QUESTIONS, LEVEL_NAME");
    QTest::newRow("entries of every test")
        << int(TReportParams::TestEntriesReport) << 0 << 0 << 0 << false << testEntryColumns
        << entries.arg(QStringLiteral("c.COURSE_TYPE = 1"), visibleCourses()) << 0;
    // Follows only the student's main class, from G_USER, and not the further classes. The "in"
    // subquery keeps a test from being repeated.
    QTest::newRow("entries of a student's tests")
        << int(TReportParams::TestEntriesReport) << 0 << 0 << School::firstStudent << false
        << testEntryColumns
        << entries.arg(QStringLiteral("c.COURSE_TYPE = 1"),
                       visibleCourses(QStringLiteral(
                           "and c.COURSE_NUM in (select cc.COURSE_NUM from G_COURSE_CLASS cc "
                           "join G_USER u on u.CLASS_NUM = cc.CLASS_NUM where u.USER_NUM = %1)")
                                          .arg(School::firstStudent)))
        << 0;
    // The question count is called ENTRY_QUESTIONS in the course listing but QUESTIONS in the test
    // listing, so testEntryColumns cannot be reused.
    QTest::newRow("entries of one course")
        << int(TReportParams::CourseEntriesReport) << School::summerCourse << 0 << 0 << false
        << QStringLiteral("COURSE_SORT_KEY, COURSE_NAME, ENTRY_NUM, ENTRY_TITLE, ENTRY_QUESTIONS, "
                          "LEVEL_NAME")
        << entries.arg(QStringLiteral("c.COURSE_TYPE <> 1"),
                       visibleCourses(
                           QStringLiteral("and c.COURSE_NUM = %1").arg(School::summerCourse)))
        << 0;
}

// Each listing gives the rows of the plain query, in its sort order; rows
// with equal sort keys may come in any order.
void TestListingReports::listings()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(int, appNum);
    QFETCH(int, userNum);
    QFETCH(bool, loginNamesOnly);
    QFETCH(QString, columns);
    QFETCH(QString, plainSql);
    QFETCH(int, keyColumns);
    // A hidden syllabus or a reserved test chosen lists nothing.
    const QByteArray tag(QTest::currentDataTag());
    // The expectation hangs on the wording of the row name: renaming such a case, or using these
    // words in another, changes what is checked.
    const bool listsNothing = tag.contains("hidden syllabus") || tag.contains("reserved");
    // The country has to agree with the 'US' in visibleCourses, or the two sides would select
    // different courses.
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    params.reportType = type;
    choose(params, number);
    params.appNum = appNum;
    params.userNum = userNum;
    params.loginNamesOnly = loginNamesOnly;
    params.firstNamePlaceholder = QStringLiteral("<F>");
    params.lastNamePlaceholder = QStringLiteral("<L>");
    // Set before prepareReport, which writes the SQL that is run below.
    if (!columns.isEmpty())
        params.selectColumns = columns;
    TTaskResult result;
    QVERIFY2(params.prepareReport(result), qPrintable(result.fullText()));
    QString errorText;
    const QStringList listed = rows(params.sqlText, &errorText);
    QVERIFY2(errorText.isEmpty(), qPrintable(errorText));
    const QStringList expected = rows(plainSql, &errorText);
    QVERIFY2(errorText.isEmpty(), qPrintable(errorText));
    // Two empty lists would compare equal, so this makes sure that a case meant to list rows
    // really has some, and that the others have none.
    QCOMPARE(expected.isEmpty(), listsNothing);
    // Without ties to allow for, rows and order must match exactly.
    if (keyColumns == 0) {
        QCOMPARE(listed, expected);
        return;
    }
    // Two checks together allow ties: the keys in sequence prove the sort order, and the sorted
    // copies prove that the same rows are there, each as often. Swapping "Brass|Scales|A" and
    // "Brass|Scales|B" passes; losing one of them fails.
    QCOMPARE(keysOf(listed, keyColumns), keysOf(expected, keyColumns));
    QStringList sortedListed = listed;
    QStringList sortedExpected = expected;
    sortedListed.sort();
    sortedExpected.sort();
    QCOMPARE(sortedListed, sortedExpected);
}

// The school's users all appear, every row with five asterisks for the
// password and the teacher's e-mail address beside her name.
void TestListingReports::classUsersNeverShowAPassword()
{
    // No select list is set, so the request's own columns are read, by name.
    TReportParams params(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    params.reportType = TReportParams::ClassUsersReport;
    TTaskResult result;
    QVERIFY2(params.prepareReport(result), qPrintable(result.fullText()));
    QSqlQuery query(m_seed->database());
    QVERIFY2(query.exec(params.sqlText), qPrintable(query.lastError().text()));
    int schoolRows = 0;
    while (query.next()) {
        // Applies to every row, including users who were in the database before the school was
        // added, and ends the test at the first mismatch.
        QCOMPARE(query.value(QStringLiteral("PASS_WORD")).toString(), QStringLiteral("*****"));
        const int user = query.value(QStringLiteral("USER_NUM")).toInt();
        // The apostrophe in the teacher's name also shows that it passes through the listing
        // unchanged.
        if (user == School::teacher) {
            QCOMPARE(query.value(QStringLiteral("EMAIL")).toString(),
                     QStringLiteral("obrien@school.test"));
            QCOMPARE(query.value(QStringLiteral("USER_REPORT_NAME")).toString(),
                     QStringLiteral("O'Brien, Tess"));
        }
        // Students are numbered without gaps from firstStudent, the end being exclusive: eight of
        // them take firstStudent to firstStudent + 7. Other users are not counted. Rows are
        // counted, not users, so the student in two classes counts twice and the total is 1 + 8 +
        // 1 = 10.
        if (user == School::teacher
            || (user >= School::firstStudent && user < School::firstStudent + School::students))
            ++schoolRows;
    }
    // The teacher, eight students and the second class of one of them.
    QCOMPARE(schoolRows, 1 + School::students + 1);
}

KORVEL_TEST_GUILESS_MAIN(TestListingReports)
#include "tst_listingreports.moc"
