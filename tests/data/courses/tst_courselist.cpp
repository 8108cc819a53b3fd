/*
 * Checks the course list against one seeded database: display order, loading by number, student
 * lists, class links, finished courses and the text of the SQL filters. The database is built
 * once, before the first test, and dropped after the last, so the tests share its rows. A test
 * that adds rows or changes the program settings therefore puts them back itself. Tables of data
 * feed the ordering, filter and country code tests; the others follow single courses from the seed
 * rows to the loaded fields.
 */
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courselist.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

class TestCourseList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readsInDisplayOrder_data();
    void readsInDisplayOrder();
    void loadsAnyCourseByNumber();
    void missingCourseIsNotOnFile();
    void entryTotalsAndDetails();
    void studentListHasTimeslotsOnly();
    void studentReadTakesOnlyItsCoursesTimeslots();
    void classLinks();
    void coursesAndTestsWithResults();
    void filterClauses_data();
    void filterClauses();
    void countryCodeOfClauses_data();
    void countryCodeOfClauses();

private:
    QSqlDatabase database() const { return m_seed->database(); }
    static QList<int> numbers(const TCourseList &list);

    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// The number tells where a course belongs: 1000000 and up are the school's own, 900000 to 999999
// is the reserved band that the filters leave out, and the low numbers are built in. The expected
// lists depend on these ranges, so a changed constant must stay in its range.
const int ownCourse = 1000001;
const int ownTest = 1000002;
const int sameNameLow = 1000003;
const int sameNameHigh = 1000004;
const int builtInCourse = 500;
const int builtInTest = 501;
const int otherAppCourse = 502;
const int reservedCourse = 950000;
const int studentNum = 1000010;

} // namespace

// Own courses and tests of application 1, built-in ones of applications 1
// and 2 and one in the reserved band; a student of the default class, to
// which the own course and the built-in course are linked.
void TestCourseList::initTestCase()
{
    TProgramSettings::instance()->setApplication(1);
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    // The courses below stand alone, without the seed's lessons courses.
    const QStringList rows{
        QStringLiteral("delete from G_COURSE"),
        QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "values (%1, 0, 1, 'Zed')")
            .arg(ownCourse),
        QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "values (%1, 1, 1, 'Quiz')")
            .arg(ownTest),
        QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "values (%1, 0, 1, 'Same')")
            .arg(sameNameHigh),
        QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "values (%1, 0, 1, 'same')")
            .arg(sameNameLow),
        QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "values (%1, 0, 1, 'Alpha')")
            .arg(builtInCourse),
        QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, "
                       "GROUP_NAME) values (%1, 1, 1, 'Aaa', 'Tests')")
            .arg(builtInTest),
        QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, "
                       "HIDDEN) values (%1, 0, 2, 'Beta', 1)")
            .arg(otherAppCourse),
        QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "values (%1, 0, 1, 'Reserved')")
            .arg(reservedCourse),
        QStringLiteral("insert into G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) values (%1, 'DE')")
            .arg(builtInTest),
        QStringLiteral("insert into G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) values (%1, 'de')")
            .arg(builtInTest),
        QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, TIME_LIMIT_SECS) "
                       "values (%1, 1, 60)")
            .arg(ownCourse),
        QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, TIME_LIMIT_SECS) "
                       "values (%1, 2, 30)")
            .arg(ownCourse),
        QStringLiteral("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (%1, 1)")
            .arg(ownCourse),
        QStringLiteral("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (%1, 1)")
            .arg(builtInCourse),
        QStringLiteral("insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, TIMESLOT_TYPE, "
                       "DAY_OF_WEEK, START_TIME_FROM, START_TIME_TO, TIME_ZONE_NUM) values (%1, "
                       "1, 2, 3, '2026-12-15 09:00', '2026-12-15 10:30', 4)")
            .arg(ownCourse),
        QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) values (%1, "
                       "'pat', 1)")
            .arg(studentNum),
        QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) "
                       "values (1, %1, %2)")
            .arg(studentNum)
            .arg(ownCourse),
        QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) values "
                       "(2, %1, %2)")
            .arg(studentNum)
            .arg(ownTest)};
    // The statements run in list order, courses before the rows that refer to them. exec returns
    // the error text, which is empty on success; the first failure ends the set-up and prints its
    // statement.
    for (const QString &row : rows)
        QVERIFY2(m_seed->exec(row).isEmpty(), qPrintable(row));
}

void TestCourseList::cleanupTestCase()
{
    m_seed.reset();
}

// Keeps the order of the list, so that comparing the result checks the sorting as well as the
// selection.
QList<int> TestCourseList::numbers(const TCourseList &list)
{
    QList<int> out;
    for (const TCourse *course : list)
        out.append(course->COURSE_NUM);
    return out;
}

void TestCourseList::readsInDisplayOrder_data()
{
    // Among the school's own, names sort without regard to case: Quiz, same, Same, Zed. The two
    // equal names fall back to the number, 1000003 before 1000004, although the higher was
    // inserted first. Among the others, courses without a group come first, Alpha, Beta, Reserved,
    // and Aaa is last because its group is Tests.
    QTest::addColumn<int>("appNum");
    QTest::addColumn<QList<int>>("expected");
    // The school's own first; same names by number; then group, name.
    QTest::newRow("administration")
        << 0
        << QList<int>{ownTest, sameNameLow, sameNameHigh, ownCourse, builtInCourse,
                      otherAppCourse, reservedCourse, builtInTest};
    QTest::newRow("web application")
        << 4
        << QList<int>{ownTest, sameNameLow, sameNameHigh, ownCourse, builtInCourse,
                      otherAppCourse, reservedCourse, builtInTest};
    // Application 1 loses two courses against the lists above: 502, which is hidden and belongs to
    // application 2, and 950000 from the reserved band.
    QTest::newRow("product")
        << 1 << QList<int>{ownTest, sameNameLow, sameNameHigh, ownCourse, builtInCourse, builtInTest};
}

void TestCourseList::readsInDisplayOrder()
{
    QFETCH(int, appNum);
    QFETCH(QList<int>, expected);
    TTaskResult result;
    TCourseList list;
    // User 0 reads for no particular student, and courses and tests come back in one list. In a
    // student's read the last argument chooses between them: 0 lists courses, 1 tests.
    QVERIFY2(list.read(result, database(), appNum, QStringLiteral("US"), 0, 0, 0),
             qPrintable(result.fullText()));
    QCOMPARE(numbers(list), expected);
}

void TestCourseList::loadsAnyCourseByNumber()
{
    TTaskResult result;
    // loadCourse hands over the object, so the caller must delete it; the unique_ptr does that
    // even when a check returns early. Number 950000 loads although application 1's list leaves it
    // out.
    const std::unique_ptr<TCourse> reserved(
        TCourseList::loadCourse(result, database(), reservedCourse, QStringLiteral("US")));
    QVERIFY2(reserved, qPrintable(result.fullText()));
    QCOMPARE(reserved->COURSE_NAME, QStringLiteral("Reserved"));
    const std::unique_ptr<TCourse> hidden(
        TCourseList::loadCourse(result, database(), otherAppCourse, QStringLiteral("US")));
    QVERIFY2(hidden, qPrintable(result.fullText()));
    QVERIFY(hidden->HIDDEN);
}

void TestCourseList::missingCourseIsNotOnFile()
{
    TTaskResult result;
    // No row has number 42. The null return alone does not tell why, so code and message are
    // checked as well; the message carries the number asked for.
    QCOMPARE(TCourseList::loadCourse(result, database(), 42, QStringLiteral("US")), nullptr);
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), QStringLiteral("Course 42 is not on file."));
}

void TestCourseList::entryTotalsAndDetails()
{
    TTaskResult result;
    TCourseList list;
    QVERIFY2(list.read(result, database(), 0, QStringLiteral("US"), 0, 0, 0),
             qPrintable(result.fullText()));
    const TCourse *own = list.findCourse(ownCourse);
    QVERIFY(own);
    QCOMPARE(own->initialEntryCount, 2);
    // The two entries of this course have limits of 60 and 30 seconds, which add up to 90.
    QCOMPARE(own->totalEntryTime, 90);
    const TCourse *empty = list.findCourse(builtInCourse);
    QCOMPARE(empty->initialEntryCount, 0);
    QCOMPARE(empty->totalEntryTime, 0);
    // Two rows of one country in different case.
    QCOMPARE(list.findCourse(builtInTest)->countries.size(), 1);
    QVERIFY(own->timeslots.isEmpty());
}

void TestCourseList::studentListHasTimeslotsOnly()
{
    TTaskResult result;
    TCourseList list;
    QVERIFY2(list.read(result, database(), 1, QStringLiteral("US"), 0, studentNum, 0),
             qPrintable(result.fullText()));
    // The built-in course of the student's class has no entries yet: the
    // student does not see it.
    QCOMPARE(numbers(list), QList<int>{ownCourse});
    const TCourse *own = list.findCourse(ownCourse);
    QCOMPARE(own->timeslots.size(), 1);
    QCOMPARE(own->timeslots.first().START_TIME_FROM, QTime(9, 0));
    QCOMPARE(own->timeslots.first().START_TIME_TO, QTime(10, 30));
    // Course 1000001 is linked to class 1, but a student's read does not fill the class numbers.
    QVERIFY(own->classNums.isEmpty());

    // Nor a test without entries, until it has one.
    QVERIFY(list.read(result, database(), 1, QStringLiteral("US"), 0, studentNum, 1));
    // The list held course 1000001 from the read before, so an empty result also shows that read
    // replaces the old contents.
    QCOMPARE(numbers(list), QList<int>());
    const QString entry = QStringLiteral("G_COURSE_ENTRY where COURSE_NUM = %1").arg(ownTest);
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM) "
                                         "values (%1, 1)")
                              .arg(ownTest)),
             QString());
    // The outcome is only stored here and checked after the delete: a failing check returns at
    // once and would leave the added entry to the tests that follow.
    const bool read = list.read(result, database(), 1, QStringLiteral("US"), 0, studentNum, 1);
    QCOMPARE(m_seed->exec(QStringLiteral("delete from ") + entry), QString());
    QVERIFY2(read, qPrintable(result.fullText()));
    QCOMPARE(numbers(list), QList<int>{ownTest});
}

// The timeslots a student's read sends for are those of the courses it
// lists, not every course's of the school.
void TestCourseList::studentReadTakesOnlyItsCoursesTimeslots()
{
    // Table and condition without a verb, so that the clean-up can put 'delete from ' in front.
    // The course is not linked to the student's class, so its slot must not turn up.
    const QString otherSlot =
        QStringLiteral("G_COURSE_TIMESLOT where COURSE_NUM = %1").arg(sameNameHigh);
    QCOMPARE(m_seed->exec(QStringLiteral("insert into G_COURSE_TIMESLOT (COURSE_NUM, "
                                         "TIMESLOT_SEQ, TIMESLOT_TYPE, DAY_OF_WEEK, "
                                         "TIME_ZONE_NUM) values (%1, 1, 2, 4, 4)")
                              .arg(sameNameHigh)),
             QString());
    const QStringList statements =
        TCourseList::reloadForUserStatements(1, QStringLiteral("US"), studentNum, 0);
    QList<int> slotCourses;
    QSqlQuery query(database());
    // The second statement is the one that fetches timeslots. value(1) gives an empty string if
    // the list is shorter, so exec fails and ran reports it instead of an index going out of
    // range.
    const bool ran = query.exec(statements.value(1));
    while (query.next())
        slotCourses << query.value(QStringLiteral("COURSE_NUM")).toInt();
    query.finish();
    TTaskResult result;
    TCourseList list;
    const bool read = list.read(result, database(), 1, QStringLiteral("US"), 0, studentNum, 0);
    QCOMPARE(m_seed->exec(QStringLiteral("delete from ") + otherSlot), QString());
    QVERIFY2(ran, qPrintable(query.lastError().text()));
    QCOMPARE(slotCourses, QList<int>{ownCourse});
    QVERIFY2(read, qPrintable(result.fullText()));
    QCOMPARE(numbers(list), QList<int>{ownCourse});
    QCOMPARE(list.findCourse(ownCourse)->timeslots.size(), 1);
}

void TestCourseList::classLinks()
{
    TTaskResult result;
    TCourseList list;
    QVERIFY(list.read(result, database(), 0, QStringLiteral("US"), 0, 0, 0));
    // Class 9 is planted on a course that has no link rows. readClassLinks must empty it, so the
    // call resets courses without rows rather than only filling those that have some.
    list.findCourse(ownTest)->classNums = {9};
    TSqlQuery query(database());
    QVERIFY2(list.readClassLinks(result, query), qPrintable(result.fullText()));
    QCOMPARE(list.findCourse(ownCourse)->classNums, QList<int>{1});
    QVERIFY(list.findCourse(ownTest)->classNums.isEmpty());
}

void TestCourseList::coursesAndTestsWithResults()
{
    TTaskResult result;
    // The stale element must be gone afterwards: coursesDoneBy replaces the list rather than
    // adding to it. The seed's user rows decide the split, one with COURSE_NUM for Zed and one
    // with TEST_NUM for Quiz.
    TIntTextList out{TIntText(1, QStringLiteral("stale"))};
    QVERIFY2(TCourseList::coursesDoneBy(result, database(), out, studentNum),
             qPrintable(result.fullText()));
    QCOMPARE(out, (TIntTextList{TIntText(ownCourse, QStringLiteral("Zed"))}));
    QVERIFY(TCourseList::testsDoneBy(result, database(), out, studentNum));
    QCOMPARE(out, (TIntTextList{TIntText(ownTest, QStringLiteral("Quiz"))}));

    // A cloud login whose program entry has content packs lists, of the
    // built-in courses, only those the packs hold.
    QVERIFY(m_seed
                ->exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, "
                                      "COURSE_NUM) values (3, %1, %2)")
                           .arg(studentNum)
                           .arg(builtInCourse))
                .isEmpty());
    TCloudProgramEntry &program = TProgramSettings::instance()->currentCloudProgram;
    // program is a reference into the settings singleton, so changes to it reach coursesDoneBy
    // without being passed. before is a copy, put back at the end for the tests that follow.
    const TCloudProgramEntry before = program;
    QVERIFY(TCourseList::coursesDoneBy(result, database(), out, studentNum));
    QCOMPARE(out.count(), 2);
    // With a pack named and no allowed course, built-in course 500 drops out, and the count goes
    // from 2 to 1. Allowing 500 below brings it back. The school's own 1000001 stays listed.
    program.contentPackNames = QStringLiteral("starter");
    QVERIFY2(TCourseList::coursesDoneBy(result, database(), out, studentNum),
             qPrintable(result.fullText()));
    QCOMPARE(out, (TIntTextList{TIntText(ownCourse, QStringLiteral("Zed"))}));
    program.allowedCourses = {builtInCourse};
    QVERIFY(TCourseList::coursesDoneBy(result, database(), out, studentNum));
    QCOMPARE(out.count(), 2);
    QVERIFY(TCourseList::testsDoneBy(result, database(), out, studentNum));
    QCOMPARE(out, (TIntTextList{TIntText(ownTest, QStringLiteral("Quiz"))}));
    program = before;
    QVERIFY(m_seed->exec(QStringLiteral("delete from G_COURSE_USER where COURSE_USER_NUM = 3"))
                .isEmpty());
}

void TestCourseList::filterClauses_data()
{
    QTest::addColumn<bool>("tests");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<int>("appNum");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<QString>("expected");

    // The clauses are compared as whole strings, so spacing counts, even the run of spaces before
    // 'or'. The band includes both ends; 1000000 is the first number above it. arg replaces each
    // %1 of the country clause, which names the column twice.
    const QString band = QStringLiteral(" and (%1 not between 900000 and 999999)");
    const QString country = QStringLiteral(
        " and (%1 not in (select distinct gcc.course_num from g_course_country gcc)      or %1 "
        "in (select gcc.course_num from g_course_country gcc where gcc.country = 'US'))");
    const QString user = QStringLiteral(" and (%1 in (select udc.course_num from "
                                        "VIEW_USERS_DISTINCT_COURSES udc where udc.user_num = "
                                        "7))");
    // The number column follows function and alias: testListFilter uses test_num for alias v but
    // course_num for alias c, and courseListFilter uses course_num for both.
    const QString c = QStringLiteral("c.course_num");
    const QString v = QStringLiteral("v.test_num");
    QTest::newRow("courses, administration")
        << false << "c" << 0 << 0 << band.arg(c) + country.arg(c);
    // Of the applications tried here, only 1 adds the hidden and APP_NUM conditions. Application 4
    // also does without the country condition, so the code passed in has no effect on its text.
    QTest::newRow("courses, product")
        << false << "c" << 1 << 0
        << band.arg(c) + country.arg(c) + QStringLiteral(" and (c.hidden = 0) and c.APP_NUM = 1");
    QTest::newRow("courses, all topics, user")
        << false << "c" << 3 << 7 << band.arg(c) + country.arg(c) + user.arg(c);
    QTest::newRow("courses, web") << false << "c" << 4 << 0 << band.arg(c);
    QTest::newRow("course view") << false << "v" << 4 << 0
                                 << band.arg(QStringLiteral("v.course_num"));
    QTest::newRow("test view, administration")
        << true << "v" << 0 << 0 << band.arg(v) + country.arg(v);
    QTest::newRow("test view, product, user")
        << true << "v" << 1 << 7
        << band.arg(v) + country.arg(v) + QStringLiteral(" and (v.hidden = 0) and v.APP_NUM = 1")
               + user.arg(v);
    QTest::newRow("test view, all topics") << true << "v" << 3 << -1
                                           << band.arg(v) + country.arg(v);
    QTest::newRow("tests, web, user") << true << "c" << 4 << 7 << band.arg(c) + user.arg(c);
}

void TestCourseList::filterClauses()
{
    QFETCH(bool, tests);
    QFETCH(QString, alias);
    QFETCH(int, appNum);
    QFETCH(int, userNum);
    QFETCH(QString, expected);
    const QString clause =
        tests ? TCourseList::testListFilter(alias, QStringLiteral("US"), appNum, userNum)
              : TCourseList::courseListFilter(alias, QStringLiteral("US"), appNum, userNum);
    QCOMPARE(clause, expected);
}

void TestCourseList::countryCodeOfClauses_data()
{
    // The code goes into the SQL text as a literal. Exactly two letters from A to Z are taken, in
    // upper case; anything else becomes ''. Courses with no country rows still pass then, through
    // the 'not in' half of the clause.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("upper case") << "CH" << "'CH'";
    QTest::newRow("lower case") << "ch" << "'CH'";
    QTest::newRow("empty") << "" << "''";
    QTest::newRow("three letters") << "USA" << "''";
    QTest::newRow("quote") << "U'" << "''";
    QTest::newRow("injection") << "x' or '1'='1" << "''";
    QTest::newRow("digits") << "12" << "''";
    // The two bytes are one letter in UTF-8, so the code is two characters long and is refused for
    // its letter, not for its length.
    QTest::newRow("letter beyond Z") << QString::fromUtf8("\xc3\x9c" "S") << "''";
}

void TestCourseList::countryCodeOfClauses()
{
    QFETCH(QString, code);
    QFETCH(QString, quoted);
    const QString clause = TCourseList::courseListFilter(QStringLiteral("c"), code, 0, 0);
    // The closing bracket is part of the searched text, so nothing may follow the quoted code
    // inside the clause.
    QVERIFY2(clause.contains(QStringLiteral("gcc.country = ") + quoted + QLatin1Char(')')),
             qPrintable(clause));
    // The clause still runs.
    TTaskResult result;
    TCourseList list;
    QVERIFY2(list.read(result, database(), 1, code, 0, studentNum, 0),
             qPrintable(result.fullText()));
}

KORVEL_TEST_GUILESS_MAIN(TestCourseList)
#include "tst_courselist.moc"
