/*
 * Measures how fast a seeded school database loads and checks that what was loaded is complete.
 * The fixture opens a local and a main database once, fills the main one with a single SQL block,
 * and both tests then read that same data without changing it. One test goes through a whole
 * session, the other hands the main connection straight to a course list. The benchmarks report
 * their times without asserting them, so a slow load does not fail here; wrong counts or links do.
 */
#include "core/base/taskresult.h"
#include "data/courses/courselist.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/session/classlist.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

// The data load after a login on a school's database: 300 users, 20
// classes and 100 courses of ten entries each. The four reloads are meant
// to take under 300 ms together, the course list reader under 100 ms.
class TestSessionLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fourReloads();
    void courseListReader();

private:
    // Opened under the two fixed connection names. The session in fourReloads() is handed no
    // database, so both must stay open until the last test has run.
    std::unique_ptr<SeedDatabase> m_local;
    std::unique_ptr<SeedDatabase> m_main;
};

namespace {

const int userCount = 300;
const int classCount = 20;
const int courseCount = 100;
const int entriesPerCourse = 10;
const int firstNumber = 1000001;

} // namespace

void TestSessionLoad::initTestCase()
{
    // The generated courses carry APP_NUM 1, the same number as the application set here.
    TProgramSettings::instance()->setApplication(1);
    m_local = std::make_unique<SeedDatabase>(localConnectionName);
    QVERIFY2(m_local->isValid(), qPrintable(m_local->errorText()));
    m_main = std::make_unique<SeedDatabase>(mainConnectionName);
    QVERIFY2(m_main->isValid(), qPrintable(m_main->errorText()));
    // Rows are numbered from %1 upwards and spread over the classes by remainder. User 25 gets
    // number 1000026 and class mod(25, 20) + 1000001 = 1000006, so each class ends up with 15
    // users and 5 courses.
    const QString fill = QStringLiteral(
        "execute block as declare i integer = 0; declare e integer; begin "
        "while (i < %2) do begin "
        "  insert into G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) values (:i + %1, 15, "
        "    'Class ' || :i); "
        "  insert into G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) values (:i + %1, 15); "
        "  i = i + 1; end "
        "i = 0; "
        "while (i < %3) do begin "
        "  insert into G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM) values (:i + %1, "
        "    'user' || :i, 0, mod(:i, %2) + %1); "
        "  insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (:i + %1, mod(:i, %2) + %1); "
        "  i = i + 1; end "
        "i = 0; "
        "while (i < %4) do begin "
        "  insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, GROUP_NAME) "
        "    values (:i + %1, mod(:i, 2), 1, 'Course ' || :i, 'Group ' || mod(:i, 7)); "
        "  insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (:i + %1, mod(:i, %2) + "
        "    %1); "
        "  insert into G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) values (:i + %1, 'US'); "
        "  insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, TIMESLOT_TYPE, DAY_OF_WEEK, "
        "    START_TIME_FROM, START_TIME_TO, TIME_ZONE_NUM) values (:i + %1, 1, 2, 3, "
        "    '2026-12-15 09:00', '2026-12-15 10:00', 4); "
        "  e = 1; "
        "  while (e <= %5) do begin "
        "    insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, TIME_LIMIT_SECS) "
        "      values (:i + %1, :e, 3, 60); "
        "    e = e + 1; end "
        "  i = i + 1; end "
        "end");
    // Each arg() call fills the lowest marker still left, so the order of the calls must follow %1
    // to %5. exec() returns the error text, which is empty on success.
    const QString error = m_main->exec(fill.arg(firstNumber)
                                           .arg(classCount)
                                           .arg(userCount)
                                           .arg(courseCount)
                                           .arg(entriesPerCourse));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSessionLoad::cleanupTestCase()
{
    m_main.reset();
    m_local.reset();
}

void TestSessionLoad::fourReloads()
{
    TAppSession session(true);
    // The body may run several times, so each pass starts with a reset.
    QBENCHMARK {
        session.resetDatabases();
        QVERIFY(session.reloadClasses(false));
        QVERIFY(session.reloadUsers(false, -1));
        QVERIFY(session.reloadSyllabi(false));
        QVERIFY(session.reloadCourses(false));
    }
    // One more than the block inserted, because the list holds one further class; the users match
    // the inserted number exactly.
    QCOMPARE(session.classes()->size(), classCount + 1);
    QCOMPARE(session.users().size(), userCount);
    QVERIFY(session.syllabi()->findSyllabus(15));
    QCOMPARE(session.courses()->size(), courseCount);
    const TCourse *course = session.courses()->findCourse(firstNumber);
    QCOMPARE(course->initialEntryCount, entriesPerCourse);
    // Course 0 falls into class mod(0, 20) + 1000001, which is firstNumber again.
    QCOMPARE(course->classNums, QList<int>{firstNumber});
    QCOMPARE(course->timeslots.size(), 1);
}

void TestSessionLoad::courseListReader()
{
    TTaskResult result;
    TCourseList list;
    const QSqlDatabase database = m_main->database();
    QBENCHMARK {
        QVERIFY2(list.read(result, database, 1, QStringLiteral("US"), 0, 0, 0),
                 qPrintable(result.fullText()));
    }
    // When the benchmark repeats, the same list is read again, so this count also shows that a
    // read replaces the earlier rows.
    QCOMPARE(list.size(), courseCount);
    QCOMPARE(list.first()->countries, QStringList{QStringLiteral("US")});
}

KORVEL_TEST_GUILESS_MAIN(TestSessionLoad)
#include "tst_sessionload.moc"
