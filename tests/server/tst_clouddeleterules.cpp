// What the deletes of courses, tests, levels, syllabi and library items
// take with them, through the velmora-cloud program over loopback HTTP,
// each by the role whose page deletes it: the school's database leaves nothing that names a
// deleted row (CHECK_REFERENCES finds nothing), what the pages' questions
// promise is gone, and a test that a course runs or a library item that a
// question uses stays, with a message naming the course or question; a
// drill entry is never without its drill row, as the teacher's course
// editor writes it or by any statement. The seed's school and the demo
// school pass the check as made.

#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/db/database.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/db/resourcesearchpaths.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "server/schoolregistry.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

const QString school = QStringLiteral("DELS");
const QString connectionName = QStringLiteral("deleteRules");
const QString teacherLogin = QStringLiteral("tess");
const QString adminLogin = QStringLiteral("adam");
const QString studentLogin = QStringLiteral("anna");
const QString password = QStringLiteral("Lute+Strings7");
constexpr int application = 1;

// The Standard Syllabus's first interval comparison level, whose settings
// the school's levels copy (its level table and interval rows).
constexpr int standardLevel = 20101;
constexpr int intervalTopic = 201;
constexpr int ownSyllabus = 1000500;
constexpr int syllabusOptions = 1000500;
constexpr int firstLevel = 1000501;
constexpr int secondLevel = 1000502;
constexpr int ownClass = 1000510;
constexpr int ownTest = 1000600;
constexpr int runningCourse = 1000610;
constexpr int runningOptions = 1000611;
constexpr int plainCourse = 1000620;
constexpr int plainOptions = 1000621;
constexpr int usedItem = 1000800;
constexpr int usedExtract = 1000801;
constexpr int usingQuestion = 1000802;
constexpr int savedItem = 1000803;
const QString usedBytes = QStringLiteral("{00000000-0000-4000-8000-000000800000}");
const QString oldBytes = QStringLiteral("{00000000-0000-4000-8000-000000803000}");
const QString newBytes = QStringLiteral("{00000000-0000-4000-8000-000000803001}");

// A syllabus of three levels, each asked by a test of three entries (5, 4
// and 4 questions) and the first and third by a course whose second entry
// runs the test; the student's places in the test alone, in the course and
// in the test inside the course, with results on every entry, and a
// learning-platform task on the first level. A second test of two entries
// on the Standard Syllabus, alone and inside a course of its own.
constexpr int entrySyllabus = 1000700;
constexpr int entryOptions = 1000700;
constexpr int levelOne = 1000701;
constexpr int levelTwo = 1000702;
constexpr int levelThree = 1000703;
constexpr int levelTest = 1000710;
constexpr int levelCourse = 1000720;
constexpr int aloneInTest = 1000731;
constexpr int inCourseTest = 1000732;
constexpr int ownCourse = 1000733;
constexpr int editedTest = 1000740;
constexpr int editedCourse = 1000741;
constexpr int aloneInEdited = 1000742;
constexpr int inCourseEdited = 1000743;
const QString levelTask = QStringLiteral("task-on-level-one");

// A teacher who teaches a class and made a syllabus; a class that is a
// student's main class and one of its further classes; a library question
// that only a practice result names.
const QString leavingLogin = QStringLiteral("tom");
const QString classmateLogin = QStringLiteral("bea");
constexpr int taughtClass = 1000900;
constexpr int madeSyllabus = 1000901;
constexpr int rawClass = 1000902;
constexpr int practisedQuestion = 1000903;

} // namespace

class TestCloudDeleteRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void seedSchoolPassesTheCheck();
    void testRunByACourseStays();
    void courseGoesWithEverythingOfIt();
    void levelGoesWithSettingsResultsAndEntries();
    void syllabusGoesWithLevelsResultsAndClassSettings();
    void libraryItemGoesWithItsBytesUnlessQuestionsUseIt();
    void levelTakesTheResultsOfTestAndCourseEntries();
    void testsFirstEntryTakesItsResults();
    void syllabusTakesTheResultsOfEveryEntry();
    void questionNamedByPracticeResultsStays();
    void userTakesWhatNamesIt();
    void classTakesItsUsersLinks();
    void drillEntryKeepsItsDrillRow();
    void demoSchoolPassesTheCheck();

private:
    void connectAs(const QString &login);
    void disconnect();
    int count(const QString &sql) const;
    // The check's findings, one "table.column -> target: count" a kind.
    QStringList orphans() const;
    // The statement's error text, empty when it ran.
    QString exec(const QString &sql) const;
    // "Test Results by Entry" for the student's latest attempts at the
    // test, one "course entry|entry|correct marks|marks|percentage" a row.
    QStringList testEntryRows(int testNum) const;
    // Each place's resume position and test entry, one
    // "place|course entry|last entry|last entry attempt" a row.
    QStringList places(const QString &numbers) const;
    QStringList rows(const QString &sql) const;
    // The fixture of the entry deletes.
    QStringList entryFixture() const;

    TemporaryHome m_home;
    CloudServiceProcess m_service;
    int m_studentNum = 0;
};

void TestCloudDeleteRules::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(application);
    QVERIFY(m_service.initSchool(school));
    QVERIFY(m_service.addUser(school, teacherLogin, TUser::Teacher, password));
    QVERIFY(m_service.addUser(school, adminLogin, TUser::Administrator, password));
    QVERIFY(m_service.addUser(school, studentLogin, TUser::Student, password));
    QVERIFY(m_service.addUser(school, leavingLogin, TUser::Teacher, password));
    QVERIFY(m_service.addUser(school, classmateLogin, TUser::Student, password));
    const CloudSchoolFile file(school);
    const QStringList students =
        file.rows(QStringLiteral("SELECT USER_NUM FROM G_USER WHERE UPPER(LOGIN_NAME) = 'ANNA'"));
    QCOMPARE(students.size(), 1);
    m_studentNum = students.first().toInt();
    const QString student = QString::number(m_studentNum);
    // A syllabus of two copied levels in a class of its own, with the
    // student's results, progress and the class's level; a test, a course
    // that runs it and a level drill on the second level, and a course of
    // its own with a class, a timeslot and its drill options.
    QCOMPARE(
        file.exec({
            QStringLiteral("INSERT INTO G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) VALUES (%1)")
                .arg(syllabusOptions),
            QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, "
                           "DRILL_OPTIONS_NUM) VALUES (%1, 'Own syllabus', %2)")
                .arg(ownSyllabus)
                .arg(syllabusOptions),
            QStringLiteral("EXECUTE PROCEDURE PROC_LEVEL_COPY_TO_SYLLABUS(%1, 1, %2, %3, 'First')")
                .arg(standardLevel)
                .arg(firstLevel)
                .arg(ownSyllabus),
            QStringLiteral("EXECUTE PROCEDURE PROC_LEVEL_COPY_TO_SYLLABUS(%1, 2, %2, %3, 'Second')")
                .arg(standardLevel)
                .arg(secondLevel)
                .arg(ownSyllabus),
            QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) VALUES "
                           "(%1, %2, 'Own class')")
                .arg(ownClass)
                .arg(ownSyllabus),
            QStringLiteral("INSERT INTO G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) VALUES (%1, %2)")
                .arg(ownClass)
                .arg(ownSyllabus),
            QStringLiteral("INSERT INTO G_CLASSLEVELS (CLASS_NUM, TOPIC_NUM, SYLLABUS_NUM, "
                           "LEVEL_DEF_NUM) VALUES (%1, %2, %3, %4)")
                .arg(ownClass)
                .arg(intervalTopic)
                .arg(ownSyllabus)
                .arg(secondLevel),
            QStringLiteral("INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                           "PRAC_ATTEMPTED, PRAC_CORRECT) VALUES (%1, %2, CURRENT_DATE, 10, 7)")
                .arg(firstLevel)
                .arg(student),
            QStringLiteral("INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                           "PRAC_ATTEMPTED, PRAC_CORRECT) VALUES (%1, %2, CURRENT_DATE, 5, 5)")
                .arg(secondLevel)
                .arg(student),
            QStringLiteral("INSERT INTO G_PROGRESS (USER_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                           "LEVEL_DEF_NUM) VALUES (%1, %2, %3, %4)")
                .arg(student)
                .arg(ownSyllabus)
                .arg(intervalTopic)
                .arg(secondLevel),
            QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                           "VALUES (%1, 1, 1, 'Own test')")
                .arg(ownTest),
            QStringLiteral("INSERT INTO G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) VALUES (%1)")
                .arg(runningOptions),
            QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, "
                           "DRILL_OPTIONS_NUM) VALUES (%1, 0, 1, 'Course with a test', %2)")
                .arg(runningCourse)
                .arg(runningOptions),
            QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                           "TEST_NUM) VALUES (%1, 1, 2, %2)")
                .arg(runningCourse)
                .arg(ownTest),
            QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) "
                           "VALUES (%1, 2, 0)")
                .arg(runningCourse),
            QStringLiteral("INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, "
                           "LEVEL_DEF_NUM) VALUES (%1, 2, %2)")
                .arg(runningCourse)
                .arg(secondLevel),
            QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, "
                           "ENTRY_TITLE) VALUES (%1, 3, 3, 'Well done')")
                .arg(runningCourse),
            QStringLiteral("INSERT INTO G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) VALUES (%1)")
                .arg(plainOptions),
            QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, "
                           "DRILL_OPTIONS_NUM) VALUES (%1, 0, 1, 'Plain course', %2)")
                .arg(plainCourse)
                .arg(plainOptions),
            QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) "
                           "VALUES (%1, 1, 0)")
                .arg(plainCourse),
            QStringLiteral("INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, "
                           "LEVEL_DEF_NUM) VALUES (%1, 1, %2)")
                .arg(plainCourse)
                .arg(standardLevel),
            QStringLiteral("INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (%1, 1)")
                .arg(plainCourse),
            QStringLiteral("INSERT INTO G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, "
                           "TIMESLOT_TYPE, START_DATE, END_DATE) VALUES (%1, 1, 0, "
                           "CURRENT_DATE, CURRENT_DATE)")
                .arg(plainCourse),
            // A library item a question uses, and one whose bytes are saved
            // anew, each with its stored bytes.
            QStringLiteral("INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, UUID) "
                           "VALUES (%1, 'used.korml', 3, '%2')")
                .arg(usedItem)
                .arg(usedBytes),
            QStringLiteral("INSERT INTO C_CONTENT_FILE_DATA (UUID) VALUES ('%1')").arg(usedBytes),
            QStringLiteral("INSERT INTO C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM) VALUES (%1, %2)")
                .arg(usedItem)
                .arg(usedExtract),
            QStringLiteral("INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME) VALUES "
                           "(%1, 'Which cadence?')")
                .arg(usingQuestion),
            QStringLiteral("INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, "
                           "CHOICE_SEQ_NUM, EXTRACT_NUM) VALUES (%1, 0, 0, %2)")
                .arg(usingQuestion)
                .arg(usedExtract),
            QStringLiteral("INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, UUID) "
                           "VALUES (%1, 'saved.korml', 3, '%2')")
                .arg(savedItem)
                .arg(oldBytes),
            QStringLiteral("INSERT INTO C_CONTENT_FILE_DATA (UUID) VALUES ('%1')").arg(oldBytes),
        }),
        QString());
    QCOMPARE(file.exec(entryFixture()), QString());
    QCOMPARE(
        file.exec({
            QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, USER_NUM) SELECT %1, "
                           "'Taught class', USER_NUM FROM G_USER WHERE LOGIN_NAME = '%2'")
                .arg(taughtClass)
                .arg(leavingLogin),
            QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, CREATED_BY) "
                           "SELECT %1, 'Made syllabus', USER_NUM FROM G_USER WHERE LOGIN_NAME = "
                           "'%2'")
                .arg(madeSyllabus)
                .arg(leavingLogin),
            QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME) VALUES (%1, 'Raw class')")
                .arg(rawClass),
            QStringLiteral("UPDATE G_USER SET CLASS_NUM = %1 WHERE LOGIN_NAME = '%2'")
                .arg(rawClass)
                .arg(classmateLogin),
            QStringLiteral("INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) SELECT USER_NUM, %1 "
                           "FROM G_USER WHERE LOGIN_NAME IN ('%2', '%3')")
                .arg(rawClass)
                .arg(classmateLogin, studentLogin),
            QStringLiteral("INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM) VALUES (%1)")
                .arg(practisedQuestion),
            QStringLiteral("INSERT INTO G_STATS_QUESTION (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                           "QUESTION_NUM) VALUES (%1, %2, CURRENT_DATE, %3)")
                .arg(standardLevel)
                .arg(m_studentNum)
                .arg(practisedQuestion),
        }),
        QString());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
}

QStringList TestCloudDeleteRules::entryFixture() const
{
    const QString student = QString::number(m_studentNum);
    QStringList sql{
        QStringLiteral("INSERT INTO G_DRILL_OPTIONS (DRILL_OPTIONS_NUM) VALUES (%1)")
            .arg(entryOptions),
        QStringLiteral("INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, DRILL_OPTIONS_NUM) "
                       "VALUES (%1, 'Entry syllabus', %2)")
            .arg(entrySyllabus)
            .arg(entryOptions),
        QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "VALUES (%1, 1, 1, 'Level test')")
            .arg(levelTest),
        QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "VALUES (%1, 0, 1, 'Level course')")
            .arg(levelCourse),
        QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, TEST_NUM) "
                       "VALUES (%1, 2, 2, %2)")
            .arg(levelCourse)
            .arg(levelTest),
        QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "VALUES (%1, 1, 1, 'Edited test')")
            .arg(editedTest),
        QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "VALUES (%1, 0, 1, 'Course of the edited test')")
            .arg(editedCourse),
        QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, TEST_NUM) "
                       "VALUES (%1, 1, 2, %2)")
            .arg(editedCourse)
            .arg(editedTest),
    };
    // A drill entry of a course or test on a level, with its questions.
    const auto drill = [&sql](int course, int entry, int level, int questions) {
        sql << QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) "
                              "VALUES (%1, %2, 0)")
                   .arg(course)
                   .arg(entry)
            << QStringLiteral("INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, "
                              "LEVEL_DEF_NUM, QUESTIONS) VALUES (%1, %2, %3, %4)")
                   .arg(course)
                   .arg(entry)
                   .arg(level)
                   .arg(questions);
    };
    // A place, at its first attempt, resuming on an entry's run.
    const auto place = [&sql, &student](int number, const QString &course, const QString &entry,
                                        const QString &test, int lastEntry, int lastRun) {
        sql << QStringLiteral("INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, "
                              "COURSE_ENTRY_NUM, TEST_NUM, LAST_ATTEMPT_NUM, LAST_ENTRY_NUM, "
                              "LAST_ENTRY_ATTEMPT_NUM) VALUES (%1, %2, %3, %4, %5, 1, %6, %7)")
                   .arg(number)
                   .arg(student, course, entry, test)
                   .arg(lastEntry)
                   .arg(lastRun);
    };
    // A run of an entry in the place's first attempt.
    const auto result = [&sql](int number, int entry, int run, int attempted, int correct) {
        sql << QStringLiteral("INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                              "ENTRY_NUM, ENTRY_ATTEMPT_NUM, RESULT_DATE, DRILL_ATTEMPTED, "
                              "DRILL_CORRECT) VALUES (%1, 1, %2, %3, CURRENT_TIMESTAMP, %4, %5)")
                   .arg(number)
                   .arg(entry)
                   .arg(run)
                   .arg(attempted)
                   .arg(correct);
    };
    int seq = 1;
    for (const int level : {levelOne, levelTwo, levelThree})
        sql << QStringLiteral("EXECUTE PROCEDURE PROC_LEVEL_COPY_TO_SYLLABUS(%1, %2, %3, %4, "
                              "'Level %2')")
                   .arg(standardLevel)
                   .arg(seq++)
                   .arg(level)
                   .arg(entrySyllabus);
    drill(levelTest, 1, levelOne, 5);
    drill(levelTest, 2, levelTwo, 4);
    drill(levelTest, 3, levelThree, 4);
    drill(levelCourse, 1, levelOne, 5);
    drill(levelCourse, 3, levelThree, 4);
    drill(editedTest, 1, standardLevel, 5);
    drill(editedTest, 2, standardLevel, 4);
    const QString null = QStringLiteral("NULL");
    place(aloneInTest, null, null, QString::number(levelTest), 3, 1);
    result(aloneInTest, 1, 1, 5, 5);
    result(aloneInTest, 2, 1, 4, 3);
    result(aloneInTest, 3, 1, 4, 2);
    sql << QStringLiteral("INSERT INTO G_COURSE_RESULT_QUESTION (COURSE_USER_NUM, "
                          "COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_QUESTION_NUM) "
                          "VALUES (%1, 1, 3, 1, 1)")
               .arg(aloneInTest);
    place(inCourseTest, QString::number(levelCourse), QStringLiteral("2"),
          QString::number(levelTest), 3, 1);
    result(inCourseTest, 1, 1, 5, 4);
    result(inCourseTest, 2, 1, 4, 4);
    result(inCourseTest, 3, 1, 4, 1);
    place(ownCourse, QString::number(levelCourse), null, null, 3, 1);
    result(ownCourse, 1, 1, 5, 5);
    result(ownCourse, 2, 1, 0, 0);
    result(ownCourse, 3, 1, 4, 2);
    place(aloneInEdited, null, null, QString::number(editedTest), 2, 1);
    result(aloneInEdited, 1, 1, 5, 5);
    result(aloneInEdited, 2, 1, 4, 3);
    // Inside its course the test resumes on the second run of its first
    // entry, which goes.
    place(inCourseEdited, QString::number(editedCourse), QStringLiteral("1"),
          QString::number(editedTest), 1, 2);
    result(inCourseEdited, 1, 1, 5, 2);
    result(inCourseEdited, 1, 2, 5, 4);
    result(inCourseEdited, 2, 1, 4, 4);
    sql << QStringLiteral("INSERT INTO G_LTI_TASK (LTI_RESOURCE_LINK_ID, LEVEL_DEF_NUM) VALUES "
                          "('%1', %2)")
               .arg(levelTask)
               .arg(levelOne)
        << QStringLiteral("INSERT INTO G_LTI_RESULT (USER_NUM, LTI_RESOURCE_LINK_ID, "
                          "ATTEMPT_NUM) VALUES (%1, '%2', 1)")
               .arg(student, levelTask);
    return sql;
}

void TestCloudDeleteRules::cleanupTestCase()
{
    disconnect();
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

void TestCloudDeleteRules::connectAs(const QString &login)
{
    disconnect();
    QSqlDatabase database;
    const QString address = QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port());
    TDatabase::addCloudConnection(database, connectionName, school, login, password,
                                  application, false, address);
    QVERIFY2(database.open(), qPrintable(database.lastError().text()));
}

void TestCloudDeleteRules::disconnect()
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

int TestCloudDeleteRules::count(const QString &sql) const
{
    QSqlQuery query(QSqlDatabase::database(connectionName));
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

QStringList TestCloudDeleteRules::orphans() const
{
    QSqlQuery query(QSqlDatabase::database(connectionName));
    if (!query.exec(QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, TARGET_NAME, ORPHANS FROM "
                                   "CHECK_REFERENCES")))
        return {QStringLiteral("the check failed: ") + query.lastError().text()};
    QStringList found;
    while (query.next())
        found << QStringLiteral("%1.%2 -> %3: %4")
                     .arg(query.value(0).toString(), query.value(1).toString(),
                          query.value(2).toString(), query.value(3).toString());
    return found;
}

QString TestCloudDeleteRules::exec(const QString &sql) const
{
    QSqlQuery query(QSqlDatabase::database(connectionName));
    return query.exec(sql) ? QString() : query.lastError().text();
}

QStringList TestCloudDeleteRules::rows(const QString &sql) const
{
    QSqlQuery query(QSqlDatabase::database(connectionName));
    if (!query.exec(sql))
        return {QStringLiteral("the query failed: ") + query.lastError().text()};
    QStringList found;
    while (query.next()) {
        QStringList values;
        for (int column = 0; column < query.record().count(); ++column)
            values << (query.isNull(column) ? QString() : query.value(column).toString());
        found << values.join(QLatin1Char('|'));
    }
    return found;
}

QStringList TestCloudDeleteRules::testEntryRows(int testNum) const
{
    return rows(QStringLiteral("SELECT COURSE_ENTRY_NUM, ENTRY_NUM, CORRECT_MARKS, MARKS, "
                               "CAST(RESULT_PERCENTAGE(CORRECT_MARKS, MARKS) AS INTEGER) FROM "
                               "RES_TEST_ENTRY(%1, %2, 0, 1, 0, 0, 1, 1, 0, 0, 0, NULL, NULL, 0, "
                               "'', '', 0, 0, 0, 0, 0, '', 0, 0)")
                    .arg(m_studentNum)
                    .arg(testNum));
}

QStringList TestCloudDeleteRules::places(const QString &numbers) const
{
    return rows(QStringLiteral("SELECT COURSE_USER_NUM, COURSE_ENTRY_NUM, LAST_ENTRY_NUM, "
                               "LAST_ENTRY_ATTEMPT_NUM FROM G_COURSE_USER WHERE COURSE_USER_NUM "
                               "IN (%1) ORDER BY 1")
                    .arg(numbers));
}

void TestCloudDeleteRules::seedSchoolPassesTheCheck()
{
    connectAs(teacherLogin);
    QCOMPARE(orphans(), QStringList());
}

void TestCloudDeleteRules::testRunByACourseStays()
{
    connectAs(adminLogin);
    // What the tests page asks before it deletes, and the database's own
    // refusal when it is asked all the same.
    TCourse test;
    test.COURSE_NUM = ownTest;
    test.COURSE_TYPE = TCourse::TestType;
    TTaskResult result;
    QStringList names;
    QVERIFY2(test.runningCourses(result, QSqlDatabase::database(connectionName), names),
             qPrintable(result.fullText()));
    QCOMPARE(names, QStringList{QStringLiteral("Course with a test")});
    const QString refusal =
        exec(QStringLiteral("DELETE FROM G_COURSE WHERE COURSE_NUM = %1").arg(ownTest));
    QVERIFY2(refusal.contains(QStringLiteral("This test is used by 1 course: Course with a test")),
             qPrintable(refusal));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_COURSE WHERE COURSE_NUM = %1")
                       .arg(ownTest)),
             1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_COURSE_ENTRY WHERE TEST_NUM = %1")
                       .arg(ownTest)),
             1);
    QCOMPARE(orphans(), QStringList());
}

void TestCloudDeleteRules::courseGoesWithEverythingOfIt()
{
    connectAs(adminLogin);
    QCOMPARE(exec(QStringLiteral("DELETE FROM G_COURSE WHERE COURSE_NUM = %1").arg(plainCourse)),
             QString());
    for (const char *table : {"G_COURSE_ENTRY", "G_COURSE_ENTRY_DRILL", "G_COURSE_CLASS",
                              "G_COURSE_TIMESLOT"})
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE COURSE_NUM = %2")
                           .arg(QLatin1String(table))
                           .arg(plainCourse)),
                 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_DRILL_OPTIONS WHERE "
                                  "DRILL_OPTIONS_NUM = %1")
                       .arg(plainOptions)),
             0);
    // The level its entry ran is the Standard Syllabus's and stays.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_LEVEL WHERE LEVEL_DEF_NUM = %1")
                       .arg(standardLevel)),
             1);
    QCOMPARE(orphans(), QStringList());
}

void TestCloudDeleteRules::levelGoesWithSettingsResultsAndEntries()
{
    connectAs(teacherLogin);
    QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM L_INTERVAL WHERE LEVEL_DEF_NUM = %1")
                      .arg(secondLevel))
            > 0);
    QCOMPARE(exec(QStringLiteral("DELETE FROM G_LEVEL WHERE LEVEL_DEF_NUM = %1").arg(secondLevel)),
             QString());
    for (const char *table : {"G_LEVEL", "V_INTCOM", "L_INTERVAL", "G_STATS", "G_CLASSLEVELS",
                              "G_COURSE_ENTRY_DRILL"})
        QVERIFY2(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LEVEL_DEF_NUM = %2")
                           .arg(QLatin1String(table))
                           .arg(secondLevel))
                     == 0,
                 table);
    // The student's place in the topic names no level; the course's
    // display entry closes the gap its level drill left.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_PROGRESS WHERE SYLLABUS_NUM = %1 AND "
                                  "LEVEL_DEF_NUM IS NULL")
                       .arg(ownSyllabus)),
             1);
    QSqlQuery entries(QSqlDatabase::database(connectionName));
    QVERIFY(entries.exec(QStringLiteral("SELECT LIST(ENTRY_NUM || ':' || ENTRY_TYPE) FROM "
                                        "(SELECT ENTRY_NUM, ENTRY_TYPE FROM G_COURSE_ENTRY WHERE "
                                        "COURSE_NUM = %1 ORDER BY ENTRY_NUM)")
                             .arg(runningCourse)));
    QVERIFY(entries.next());
    QCOMPARE(entries.value(0).toString(), QStringLiteral("1:2,2:3"));
    entries.finish();
    // The other level and its results stay.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_STATS WHERE LEVEL_DEF_NUM = %1")
                       .arg(firstLevel)),
             1);
    QCOMPARE(orphans(), QStringList());
}

void TestCloudDeleteRules::syllabusGoesWithLevelsResultsAndClassSettings()
{
    connectAs(adminLogin);
    QCOMPARE(exec(QStringLiteral("DELETE FROM G_SYLLABUS WHERE SYLLABUS_NUM = %1")
                      .arg(ownSyllabus)),
             QString());
    for (const char *table : {"G_LEVEL", "G_PROGRESS", "G_CLASSLEVELS", "G_CLASS_SYLLABUS",
                              "G_CLASS"})
        QVERIFY2(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SYLLABUS_NUM = %2")
                           .arg(QLatin1String(table))
                           .arg(ownSyllabus))
                     == 0,
                 table);
    for (const char *table : {"G_STATS", "V_INTCOM", "L_INTERVAL"})
        QVERIFY2(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LEVEL_DEF_NUM = %2")
                           .arg(QLatin1String(table))
                           .arg(firstLevel))
                     == 0,
                 table);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_DRILL_OPTIONS WHERE "
                                  "DRILL_OPTIONS_NUM = %1")
                       .arg(syllabusOptions)),
             0);
    // The class stays, without a default syllabus.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_CLASS WHERE CLASS_NUM = %1 AND "
                                  "SYLLABUS_NUM IS NULL")
                       .arg(ownClass)),
             1);
    QCOMPARE(orphans(), QStringList());
}

void TestCloudDeleteRules::libraryItemGoesWithItsBytesUnlessQuestionsUseIt()
{
    // Saved anew by a teacher under a fresh UUID, an item frees its old bytes.
    connectAs(teacherLogin);
    QCOMPARE(exec(QStringLiteral("INSERT INTO C_CONTENT_FILE_DATA (UUID) VALUES ('%1')")
                      .arg(newBytes)),
             QString());
    QCOMPARE(exec(QStringLiteral("UPDATE C_CONTENT_FILE SET UUID = '%1' WHERE FILE_NUM = %2")
                      .arg(newBytes)
                      .arg(savedItem)),
             QString());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE_DATA WHERE UUID IN "
                                  "('%1', '%2')")
                       .arg(oldBytes, newBytes)),
             1);
    // An item that a question uses stays, also for an administrator of a
    // school that lets such items be edited, and so does its extract: the
    // refusal names the question.
    connectAs(adminLogin);
    for (const QString &sql :
         {QStringLiteral("DELETE FROM C_CONTENT_FILE WHERE FILE_NUM = %1").arg(usedItem),
          QStringLiteral("DELETE FROM C_CONTENT_EXTRACT WHERE EXTRACT_NUM = %1").arg(usedExtract)}) {
        const QString refusal = exec(sql);
        QVERIFY2(refusal.contains(
                     QStringLiteral("This library item is used by 1 question: Which cadence?")),
                 qPrintable(refusal));
    }
    QCOMPARE(rows(QStringLiteral("SELECT F.UUID, E.EXTRACT_NUM, L.QUESTION_NUM FROM "
                                 "C_CONTENT_FILE F JOIN C_CONTENT_EXTRACT E ON E.FILE_NUM = "
                                 "F.FILE_NUM JOIN C_QUESTION_EXTRACT L ON L.EXTRACT_NUM = "
                                 "E.EXTRACT_NUM JOIN C_CONTENT_FILE_DATA D ON D.UUID = F.UUID "
                                 "WHERE F.FILE_NUM = %1")
                      .arg(usedItem)),
             QStringList{QStringLiteral("%1|%2|%3").arg(usedBytes).arg(usedExtract).arg(usingQuestion)});
    // Once no question uses it, it goes with its bytes.
    QCOMPARE(exec(QStringLiteral("DELETE FROM C_CONTENT_QUESTION WHERE QUESTION_NUM = %1")
                      .arg(usingQuestion)),
             QString());
    QCOMPARE(exec(QStringLiteral("DELETE FROM C_CONTENT_FILE WHERE FILE_NUM = %1").arg(usedItem)),
             QString());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE_DATA WHERE UUID = '%1'")
                       .arg(usedBytes)),
             0);
    QCOMPARE(orphans(), QStringList());
}

// The level's entries go from the test and the course, with the results
// of every place on them; the later entries' results, the test's entry in
// the course and the resume positions move down with their entries.
void TestCloudDeleteRules::levelTakesTheResultsOfTestAndCourseEntries()
{
    connectAs(teacherLogin);
    QCOMPARE(testEntryRows(levelTest),
             (QStringList{"|1|5|5|100", "|2|3|4|75", "|3|2|4|50", "2|1|4|5|80", "2|2|4|4|100",
                          "2|3|1|4|25"}));
    QCOMPARE(exec(QStringLiteral("DELETE FROM G_LEVEL WHERE LEVEL_DEF_NUM = %1").arg(levelOne)),
             QString());
    QCOMPARE(testEntryRows(levelTest),
             (QStringList{"|1|3|4|75", "|2|2|4|50", "1|1|4|4|100", "1|2|1|4|25"}));
    QCOMPARE(places(QStringLiteral("%1, %2, %3").arg(aloneInTest).arg(inCourseTest).arg(ownCourse)),
             (QStringList{"1000731||2|1", "1000732|1|2|1", "1000733||2|1"}));
    QCOMPARE(rows(QStringLiteral("SELECT ENTRY_NUM, DRILL_ATTEMPTED, DRILL_CORRECT FROM "
                                 "G_COURSE_RESULT WHERE COURSE_USER_NUM = %1 ORDER BY 1")
                      .arg(ownCourse)),
             (QStringList{"1|0|0", "2|4|2"}));
    QCOMPARE(rows(QStringLiteral("SELECT ENTRY_NUM FROM G_COURSE_RESULT_QUESTION WHERE "
                                 "COURSE_USER_NUM = %1")
                      .arg(aloneInTest)),
             QStringList{"2"});
    // The platform's task on the level goes with its results.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_LTI_TASK WHERE LTI_RESOURCE_LINK_ID = "
                                  "'%1'")
                       .arg(levelTask)),
             0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_LTI_RESULT WHERE LTI_RESOURCE_LINK_ID = "
                                  "'%1'")
                       .arg(levelTask)),
             0);
    QCOMPARE(orphans(), QStringList());
}

// The tests page's editor deletes a test's first entry: its results go,
// wherever the test was taken, and a place that was to resume on it
// resumes on the entry now first, at that entry's latest run.
void TestCloudDeleteRules::testsFirstEntryTakesItsResults()
{
    connectAs(teacherLogin);
    QCOMPARE(testEntryRows(editedTest),
             (QStringList{"|1|5|5|100", "|2|3|4|75", "1|1|4|5|80", "1|2|4|4|100"}));
    const QSqlDatabase database = QSqlDatabase::database(connectionName);
    TTaskResult result;
    TDbTransaction transaction(database);
    TSqlQuery query(database);
    QVERIFY2(TCourse::deleteEntries(result, editedTest, {1}, query) && transaction.commit(result),
             qPrintable(result.fullText()));
    QCOMPARE(testEntryRows(editedTest), (QStringList{"|1|3|4|75", "1|1|4|4|100"}));
    QCOMPARE(places(QStringLiteral("%1, %2").arg(aloneInEdited).arg(inCourseEdited)),
             (QStringList{"1000742||1|1", "1000743|1|1|1"}));
    QCOMPARE(orphans(), QStringList());
}

// The syllabus takes the two levels left, so the test has no entries and
// no results; the course keeps the entry that runs the test, with its
// result, and resumes on it.
void TestCloudDeleteRules::syllabusTakesTheResultsOfEveryEntry()
{
    connectAs(adminLogin);
    QCOMPARE(exec(QStringLiteral("DELETE FROM G_SYLLABUS WHERE SYLLABUS_NUM = %1")
                      .arg(entrySyllabus)),
             QString());
    QCOMPARE(testEntryRows(levelTest), QStringList());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_COURSE_RESULT WHERE COURSE_USER_NUM IN "
                                  "(%1, %2)")
                       .arg(aloneInTest)
                       .arg(inCourseTest)),
             0);
    QCOMPARE(rows(QStringLiteral("SELECT ENTRY_NUM, ENTRY_TYPE FROM G_COURSE_ENTRY WHERE "
                                 "COURSE_NUM = %1")
                      .arg(levelCourse)),
             QStringList{"1|2"});
    QCOMPARE(rows(QStringLiteral("SELECT ENTRY_NUM, DRILL_ATTEMPTED FROM G_COURSE_RESULT WHERE "
                                 "COURSE_USER_NUM = %1")
                      .arg(ownCourse)),
             QStringList{"1|0"});
    QCOMPARE(places(QStringLiteral("%1, %2, %3").arg(aloneInTest).arg(inCourseTest).arg(ownCourse)),
             (QStringList{"1000731||0|1", "1000732|1|0|1", "1000733||1|1"}));
    QCOMPARE(orphans(), QStringList());
}

// The library page offers no delete of a question that results name, and
// the database refuses one all the same.
void TestCloudDeleteRules::questionNamedByPracticeResultsStays()
{
    connectAs(adminLogin);
    QVERIFY(!exec(QStringLiteral("DELETE FROM C_CONTENT_QUESTION WHERE QUESTION_NUM = %1")
                      .arg(practisedQuestion))
                 .isEmpty());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_QUESTION WHERE QUESTION_NUM = "
                                  "%1")
                       .arg(practisedQuestion)),
             1);
    QCOMPARE(orphans(), QStringList());
}

// A deleted teacher teaches no class and made no syllabus any more; both
// stay.
void TestCloudDeleteRules::userTakesWhatNamesIt()
{
    connectAs(adminLogin);
    QCOMPARE(exec(QStringLiteral("DELETE FROM G_USER WHERE LOGIN_NAME = '%1'").arg(leavingLogin)),
             QString());
    QCOMPARE(rows(QStringLiteral("SELECT CLASS_NAME, USER_NUM FROM G_CLASS WHERE CLASS_NUM = %1")
                      .arg(taughtClass)),
             QStringList{"Taught class|"});
    QCOMPARE(rows(QStringLiteral("SELECT SYLLABUS_NAME, CREATED_BY FROM G_SYLLABUS WHERE "
                                 "SYLLABUS_NUM = %1")
                      .arg(madeSyllabus)),
             QStringList{"Made syllabus|"});
    QCOMPARE(orphans(), QStringList());
}

// A class deleted as it is: its students are in no class, their links to
// it go, and they stay.
void TestCloudDeleteRules::classTakesItsUsersLinks()
{
    connectAs(adminLogin);
    QCOMPARE(exec(QStringLiteral("DELETE FROM G_CLASS WHERE CLASS_NUM = %1").arg(rawClass)),
             QString());
    QCOMPARE(rows(QStringLiteral("SELECT LOGIN_NAME, CLASS_NUM FROM G_USER WHERE LOGIN_NAME = '%1'")
                      .arg(classmateLogin)),
             QStringList{classmateLogin + QLatin1Char('|')});
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM G_USER_CLASS WHERE CLASS_NUM = %1")
                       .arg(rawClass)),
             0);
    QCOMPARE(orphans(), QStringList());
}

// A drill entry without its drill row runs nothing. The engine refuses a
// teacher's statement that would leave one (there is no check deferred to
// the commit), the course editor's entry comes in the order it takes, and
// the check finds nothing at any point.
void TestCloudDeleteRules::drillEntryKeepsItsDrillRow()
{
    connectAs(teacherLogin);
    const int entry = count(QStringLiteral("SELECT COUNT(*) FROM G_COURSE_ENTRY WHERE "
                                           "COURSE_NUM = %1")
                                .arg(runningCourse))
                      + 1;
    // The statement or text of the new entry: %1 the course, %2 the entry.
    const auto ofEntry = [entry](const char *text) {
        return QString::fromLatin1(text).arg(runningCourse).arg(entry);
    };
    const QString insertEntry = ofEntry("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, "
                                        "ENTRY_TYPE) VALUES (%1, %2, %3)");
    const QString setType = ofEntry("UPDATE G_COURSE_ENTRY SET ENTRY_TYPE = %3 WHERE COURSE_NUM "
                                    "= %1 AND ENTRY_NUM = %2");
    const QString deleteDrill = ofEntry("DELETE FROM G_COURSE_ENTRY_DRILL WHERE COURSE_NUM = %1 "
                                        "AND ENTRY_NUM = %2");
    const QString becomes = ofEntry("Entry %2 of course %1 becomes a drill entry only after its "
                                    "drill row");
    const QString keeps = ofEntry("Entry %2 of course %1 is a drill entry and keeps its drill "
                                  "row");
    for (const int drillType : {int(LevelDrillEntry), int(LibraryDrillEntry)})
        QVERIFY(exec(insertEntry.arg(drillType)).contains(becomes));
    QCOMPARE(exec(insertEntry.arg(int(DisplayEntry))), QString());
    QVERIFY(exec(setType.arg(int(LevelDrillEntry))).contains(becomes));
    QCOMPARE(exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, "
                                 "LEVEL_DEF_NUM) VALUES (%1, %2, %3)")
                      .arg(runningCourse)
                      .arg(entry)
                      .arg(standardLevel)),
             QString());
    QCOMPARE(exec(setType.arg(int(LevelDrillEntry))), QString());
    QCOMPARE(orphans(), QStringList());
    QVERIFY(exec(deleteDrill).contains(keeps));
    QVERIFY(exec(QStringLiteral("UPDATE G_COURSE_ENTRY_DRILL SET ENTRY_NUM = %1 WHERE "
                                "COURSE_NUM = %2 AND ENTRY_NUM = %3")
                     .arg(entry + 1)
                     .arg(runningCourse)
                     .arg(entry))
                .contains(keeps));
    QCOMPARE(exec(setType.arg(int(DisplayEntry))), QString());
    QCOMPARE(exec(deleteDrill), QString());
    QCOMPARE(orphans(), QStringList());

    // The editor's new drill entry, and the entry that becomes one.
    TCourseEntry added;
    added.COURSE_NUM = runningCourse;
    added.ENTRY_NUM = entry + 1;
    added.isNew = true;
    added.setEntryType(LevelDrillEntry);
    added.drill()->LEVEL_DEF_NUM = standardLevel;
    TCourseEntry changed;
    changed.COURSE_NUM = runningCourse;
    changed.ENTRY_NUM = entry;
    changed.setEntryType(LibraryDrillEntry);
    {
        TTaskResult result;
        TDbTransaction transaction(QSqlDatabase::database(connectionName));
        TSqlQuery query(QSqlDatabase::database(connectionName));
        QVERIFY2(added.save(result, query) && changed.save(result, query)
                     && transaction.commit(result),
                 qPrintable(result.message()));
    }
    QCOMPARE(rows(QStringLiteral("SELECT E.ENTRY_NUM, E.ENTRY_TYPE, D.LEVEL_DEF_NUM FROM "
                                 "G_COURSE_ENTRY E JOIN G_COURSE_ENTRY_DRILL D ON D.COURSE_NUM = "
                                 "E.COURSE_NUM AND D.ENTRY_NUM = E.ENTRY_NUM WHERE E.COURSE_NUM = "
                                 "%1 AND E.ENTRY_NUM >= %2 ORDER BY 1")
                      .arg(runningCourse)
                      .arg(entry)),
             (QStringList{QStringLiteral("%1|4|").arg(entry),
                          QStringLiteral("%1|0|%2").arg(entry + 1).arg(standardLevel)}));
    QCOMPARE(orphans(), QStringList());
}

void TestCloudDeleteRules::demoSchoolPassesTheCheck()
{
    disconnect();
    QVERIFY(m_service.stop());
    QVERIFY(m_service.initDemo(password));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QVERIFY(TSchoolRegistry::exists(QStringLiteral("DEMO")));
    QSqlDatabase database;
    const QString address = QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port());
    TDatabase::addCloudConnection(database, connectionName, QStringLiteral("DEMO"),
                                  QStringLiteral("TEACHER"), password, application, false,
                                  address);
    QVERIFY2(database.open(), qPrintable(database.lastError().text()));
    QCOMPARE(orphans(), QStringList());
}

KORVEL_TEST_MAIN(TestCloudDeleteRules)
#include "tst_clouddeleterules.moc"
