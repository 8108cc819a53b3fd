// The demo school's sample course and test as velmora-cloud init-demo
// imports them from the service's exchange files: the stored entries are
// the files' own, both are linked to the school's class alone and open from
// the day of the import for a year, a second init-demo adds no copy, and
// through the running service the demo student's Home page lists both
// while the demo teacher's courses and tests pages list one each, and the
// course, the test and the school's class read in German and French.

#include "admin/adminpagefactory.h"
#include "admin/courses/admincoursespage.h"
#include "core/base/datetimeformats.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/resourcesearchpaths.h"
#include "data/courses/course.h"
#include "data/courses/courseentry.h"
#include "data/courses/courseentrylist.h"
#include "data/courses/courselist.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "server/demoschoolcontent.h"
#include "server/schoolsetup.h"
#include "student/pages/mainpages.h"
#include "student/pages/mainpagestudenthome.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/loadedreportcatalogue.h"
#include "support/messageboxrecorder.h"
#include "support/rolesession.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "widgets/treewidget.h"

#include <QLocale>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

const QString demoContentSchool = QStringLiteral("DEMO");
// Given to init-demo as the set password, so that connectAs can log in as the student and the
// teacher without reading the printed logins.
const QString demoContentPassword = QStringLiteral("Sample-Key4u7");
constexpr int demoContentApplication = 1;

// The columns compared between a file's rows and the stored ones, with the
// text a row stores for a column its element leaves out.
struct ComparedColumn
{
    // Serves twice: as the column in the SELECT and as the attribute of the file's element.
    const char *name;
    // Stands in for a missing attribute: "NULL" where the stored column is then null, empty text
    // for the title and the description.
    const char *absent;
};

// The order here is the order of the values in both the stored and the file's rows, so a column
// can be added in one place.
const ComparedColumn comparedEntryColumns[] = {
    {"ENTRY_NUM", "NULL"},   {"ENTRY_TYPE", "NULL"}, {"ENTRY_TITLE", ""},
    {"LESSON_NUM", "NULL"},  {"DISPLAY_DESC", ""},
};
const ComparedColumn comparedQuestionColumns[] = {
    {"ENTRY_NUM", "NULL"}, {"QUESTION_SEQ_NUM", "NULL"}, {"QUESTION_NUM", "NULL"}};
const ComparedColumn comparedDrillColumns[] = {
    {"ENTRY_NUM", "NULL"}, {"LEVEL_DEF_NUM", "NULL"},      {"QUESTIONS", "NULL"},
    {"PLAYS", "NULL"},     {"PLAYS_2", "NULL"},            {"MARKS_PER_QUESTION", "NULL"},
    {"USE_ASSESSMENT_PERCENTAGES", "NULL"},
};

// Takes the array by reference, which lets the compiler find N and the loop run over exactly the
// table's columns. The question table gives "ENTRY_NUM,QUESTION_SEQ_NUM,QUESTION_NUM".
template <std::size_t N>
QString columnList(const ComparedColumn (&columns)[N])
{
    QStringList names;
    for (const ComparedColumn &column : columns)
        names << QLatin1String(column.name);
    return names.join(QLatin1Char(','));
}

// The course's child elements of the table as rowsOf shows stored rows.
template <std::size_t N>
QStringList fileRows(const QDomElement &course, const QString &table,
                     const ComparedColumn (&columns)[N])
{
    // An entry element with ENTRY_NUM 2, ENTRY_TYPE 1 and nothing else becomes "2|1||NULL|": an
    // empty title, no lesson and an empty description.
    QStringList rows;
    // Rows come in the order of the document, while the stored ones are sorted by entry number, so
    // a file has to list its elements in that order to compare equal.
    for (QDomElement child = course.firstChildElement(table); !child.isNull();
         child = child.nextSiblingElement(table)) {
        QStringList values;
        for (const ComparedColumn &column : columns)
            values << child.attribute(QLatin1String(column.name), QLatin1String(column.absent));
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

// initTestCase imports once, and the tests share that school. Those up to anotherRunAddsNoCopy
// read the database file directly and need the service stopped. The first page test starts it
// through connectAs, and it then runs until cleanupTestCase, so a new test that reads the file
// belongs before demoStudentsHomePageListsBoth.
class TestDemoSchoolContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void storedEntriesAreTheFilesEntries_data();
    void storedEntriesAreTheFilesEntries();
    void linkedToTheSchoolClassAndOpenForAYear();
    void anotherRunAddsNoCopy();
    void demoStudentsHomePageListsBoth();
    void demoTeachersPagesListThem_data();
    void demoTeachersPagesListThem();
    void textsInTheLanguage_data();
    void textsInTheLanguage();

private:
    // The stored course of the file's name; 0 when there is none. The
    // file is read while the service is stopped.
    int storedNumber(const QString &fileName);
    QDomElement fileCourse(const QString &fileName);
    void connectAs(const QString &loginName);
    // A session of the login over the service, with what the pages read.
    void startSession(TAppSession &session, const QString &loginName, int access);

    // Made before the service object and destroyed after it.
    TemporaryHome m_home;
    CloudServiceProcess m_service;
    // The days before and after the import, equal unless midnight passed in between. Tests that
    // look at dates accept either.
    QDate m_firstDay;
    QDate m_lastDay;
    // The stored numbers by file, read while the service is stopped.
    QMap<QString, int> m_numbers;
};

void TestDemoSchoolContent::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(demoContentApplication);
    // The import dates the timeslots on the day it runs, one of these two.
    m_firstDay = QDate::currentDate();
    QVERIFY(m_service.initDemo(demoContentPassword));
    m_lastDay = QDate::currentDate();
    // Looked up now because the page tests need the numbers once the service is running, when the
    // file is no longer read directly.
    for (const QString &fileName : TDemoSchoolContent::files())
        m_numbers.insert(fileName, storedNumber(fileName));
}

void TestDemoSchoolContent::cleanupTestCase()
{
    // The client's connection is closed before the service that it talks to is stopped.
    closeRoleSession();
    // The service is not running if no page test got as far as connectAs, and then there is
    // nothing to stop.
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

QDomElement TestDemoSchoolContent::fileCourse(const QString &fileName)
{
    TTaskResult result;
    // The document is made for the first day even if the import ran after midnight. That does no
    // harm, as the compared columns hold no dates. Without a G_COURSE element the result is null
    // and its attributes read as empty.
    return TDemoSchoolContent::document(result, fileName, m_firstDay)
        .documentElement()
        .firstChildElement(QStringLiteral("G_COURSE"));
}

int TestDemoSchoolContent::storedNumber(const QString &fileName)
{
    const QString name = fileCourse(fileName).attribute(QStringLiteral("COURSE_NAME"));
    const QStringList rows = CloudSchoolFile(demoContentSchool)
                                 .rows(QStringLiteral("SELECT COURSE_NUM FROM G_COURSE WHERE "
                                                      "COURSE_NAME = '%1'")
                                           .arg(name));
    // Two courses of the same name give 0 just as none does, so a number is returned only when it
    // is certain which course is meant.
    return rows.size() == 1 ? rows.first().toInt() : 0;
}

void TestDemoSchoolContent::storedEntriesAreTheFilesEntries_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("courseType");
    // The number is the COURSE_TYPE expected in the stored row: 0 for the course, 1 for the test.
    QTest::newRow("course") << TDemoSchoolContent::courseFile << 0;
    QTest::newRow("test") << TDemoSchoolContent::testFile << 1;
}

void TestDemoSchoolContent::storedEntriesAreTheFilesEntries()
{
    QFETCH(QString, fileName);
    QFETCH(int, courseType);
    const QDomElement course = fileCourse(fileName);
    QVERIFY(!course.isNull());
    const int number = m_numbers.value(fileName);
    // Also catches the 0 that storedNumber gives for a course it did not find, before the queries
    // below run with it.
    QVERIFY(number >= 1000000);
    const CloudSchoolFile school(demoContentSchool);
    QCOMPARE(school.rows(QStringLiteral("SELECT COURSE_TYPE, APP_NUM, HIDDEN FROM G_COURSE WHERE "
                                        "COURSE_NUM = %1")
                             .arg(number)),
             QStringList{QStringLiteral("%1|1|0").arg(courseType)});
    // Ends with the sort order on purpose, so that a query can add a further sort column. The
    // questions do so with QUESTION_SEQ_NUM, because one entry can have several rows there.
    const QString where = QStringLiteral(" WHERE COURSE_NUM = %1 ORDER BY ENTRY_NUM").arg(number);
    const QStringList entries = school.rows(
        QStringLiteral("SELECT %1 FROM G_COURSE_ENTRY").arg(columnList(comparedEntryColumns))
        + where);
    QCOMPARE(entries, fileRows(course, QStringLiteral("G_COURSE_ENTRY"), comparedEntryColumns));
    QCOMPARE(school.rows(QStringLiteral("SELECT %1 FROM G_COURSE_ENTRY_DRILL")
                             .arg(columnList(comparedDrillColumns))
                         + where),
             fileRows(course, QStringLiteral("G_COURSE_ENTRY_DRILL"), comparedDrillColumns));
    QCOMPARE(school.rows(QStringLiteral("SELECT %1 FROM G_COURSE_ENTRY_QUESTION")
                             .arg(columnList(comparedQuestionColumns))
                         + where + QStringLiteral(", QUESTION_SEQ_NUM")),
             fileRows(course, QStringLiteral("G_COURSE_ENTRY_QUESTION"), comparedQuestionColumns));

    // Every lesson an entry shows and every library question it asks is one
    // of the seed's.
    QCOMPARE(school.rows(QStringLiteral("SELECT e.ENTRY_NUM FROM G_COURSE_ENTRY e WHERE "
                                        "e.COURSE_NUM = %1 AND e.ENTRY_TYPE = 1 AND NOT EXISTS "
                                        "(SELECT 1 FROM G_LESSON l WHERE l.LESSON_NUM = "
                                        "e.LESSON_NUM)")
                             .arg(number)),
             QStringList());
    // Selects the questions that the library lacks, so an empty list is the good result.
    QCOMPARE(school.rows(QStringLiteral("SELECT q.QUESTION_NUM FROM G_COURSE_ENTRY_QUESTION q "
                                        "WHERE q.COURSE_NUM = %1 AND NOT EXISTS (SELECT 1 FROM "
                                        "C_CONTENT_QUESTION c WHERE c.QUESTION_NUM = "
                                        "q.QUESTION_NUM)")
                             .arg(number)),
             QStringList());
    // The figures in both branches describe the sample files as they are. An edit to a file that
    // changes its entry types, its number of entries or the test's questions or time limit needs
    // them changed too.
    if (courseType == 0) {
        QVERIFY2(entries.size() >= 6 && entries.size() <= 8, qPrintable(entries.join('\n')));
        // Level drills, a lesson, a display text and a library drill.
        QCOMPARE(school.rows(QStringLiteral("SELECT DISTINCT ENTRY_TYPE FROM G_COURSE_ENTRY "
                                            "WHERE COURSE_NUM = %1 ORDER BY 1")
                                 .arg(number)),
                 (QStringList{"0", "1", "3", "4"}));
    } else {
        // A timed test of ten questions.
        QCOMPARE(school.rows(QStringLiteral("SELECT SUM(QUESTIONS), (SELECT TIME_LIMIT FROM "
                                            "G_COURSE WHERE COURSE_NUM = %1) FROM "
                                            "G_COURSE_ENTRY_DRILL WHERE COURSE_NUM = %1")
                                 .arg(number)),
                 QStringList{QStringLiteral("10|600")});
    }
}

void TestDemoSchoolContent::linkedToTheSchoolClassAndOpenForAYear()
{
    const CloudSchoolFile school(demoContentSchool);
    for (const QString &fileName : TDemoSchoolContent::files()) {
        const int number = m_numbers.value(fileName);
        QVERIFY(number > 0);
        // Comparing the full list means that a link to a second class fails as well as a missing
        // one.
        QCOMPARE(school.rows(QStringLiteral("SELECT CLASS_NUM FROM G_COURSE_CLASS WHERE "
                                            "COURSE_NUM = %1")
                                 .arg(number)),
                 QStringList{QString::number(TSchoolSetup::schoolClassNum)});
        const QStringList timeslots =
            school.rows(QStringLiteral("SELECT TIMESLOT_TYPE, START_DATE, END_DATE FROM "
                                       "G_COURSE_TIMESLOT WHERE COURSE_NUM = %1")
                            .arg(number));
        // Has to come before first(), which must not be called on an empty list. It also refuses a
        // second timeslot.
        QCOMPARE(timeslots.size(), 1);
        const QStringList fields = timeslots.first().split(QLatin1Char('|'));
        const QDate start = QDate::fromString(fields.value(1), Qt::ISODate);
        QCOMPARE(fields.value(0), QStringLiteral("1"));
        QVERIFY2(start == m_firstDay || start == m_lastDay, qPrintable(timeslots.first()));
        // Reckoned from the stored start and not from today, so it holds on whichever day the
        // import ran. By addYears a start on 29 February ends on 28 February.
        QCOMPARE(QDate::fromString(fields.value(2), Qt::ISODate), start.addYears(1));
    }
}

void TestDemoSchoolContent::anotherRunAddsNoCopy()
{
    const QString count = QStringLiteral("SELECT COUNT(*) FROM G_COURSE WHERE COURSE_NUM >= 1000000");
    const CloudSchoolFile school(demoContentSchool);
    // Counted before the second run too, so that the 2 afterwards means nothing was added and not
    // that copies made up for something missing.
    QCOMPARE(school.rows(count), QStringList{QStringLiteral("2")});
    // Runs without a password this time. The service has not been started yet, so the file can be
    // read before and after.
    QVERIFY(m_service.initDemo());
    QCOMPARE(school.rows(count), QStringList{QStringLiteral("2")});
}

void TestDemoSchoolContent::connectAs(const QString &loginName)
{
    // Every session uses the same connection name, so the one of the test before is closed before
    // the name is added again.
    closeRoleSession();
    // The first session starts the service and later ones find it running, so its port stays the
    // same for them.
    if (!m_service.isRunning())
        QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QSqlDatabase database;
    TDatabase::addCloudConnection(
        database, mainConnectionName, demoContentSchool, loginName, demoContentPassword,
        demoContentApplication, false,
        QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port()));
    QVERIFY2(database.open(), qPrintable(database.lastError().text()));
}

void TestDemoSchoolContent::startSession(TAppSession &session, const QString &loginName,
                                         int access)
{
    connectAs(loginName);
    // Comes after connectAs, since the queries from here on go through session.database().
    session.resetDatabases();
    QSqlQuery users(session.database());
    QVERIFY(users.exec(QStringLiteral("SELECT USER_NUM, CLASS_NUM FROM V_USER WHERE LOGIN_NAME "
                                      "= '%1'")
                           .arg(loginName)));
    QVERIFY(users.next());
    TUser user;
    // Number and class come from the school as the service shows it, while the access is the
    // caller's, so a caller must pass the one that fits the login.
    user.USER_NUM = users.value(0).toInt();
    user.CLASS_NUM = users.value(1).toInt();
    user.USER_ACCESS = access;
    // Ends the query before the session's own reads go over the same connection.
    users.finish();
    // The user is set before classes and courses are loaded, so that both are loaded for this
    // login.
    session.setCurrentUser(user, false, false);
    TTaskResult result;
    QVERIFY2(session.topicManager()->load(result, session.database(), demoContentApplication,
                                          false),
             qPrintable(result.fullText()));
    QVERIFY(session.reloadClasses(true));
    QVERIFY(session.reloadCourses(true));
}

void TestDemoSchoolContent::demoStudentsHomePageListsBoth()
{
    const int courseNum = m_numbers.value(TDemoSchoolContent::courseFile);
    const int testNum = m_numbers.value(TDemoSchoolContent::testFile);
    // Stands before the session, so that a message box raised while logging in or loading is
    // counted as well. The count of 0 at the end covers the whole test.
    TMessageBoxRecorder boxes;
    TAppSession session(true);
    startSession(session, QStringLiteral("STUDENT"), TUser::Student);
    const LoadedReportCatalogue catalogue(session.database());
    QVERIFY2(catalogue.isValid(), qPrintable(catalogue.errorText()));
    // Declared after the session, so the page is destroyed before the session it was given. A page
    // of another type under this key gives null and fails the next check.
    std::unique_ptr<TMainPageStudentHome> home(qobject_cast<TMainPageStudentHome *>(
        TAdminPageFactory::find(TMainPages::homePageKey)->create(&session, nullptr)));
    QVERIFY(home);
    auto *tasks = home->findChild<TTreeWidget *>(QStringLiteral("homeTasks"));
    // Open now, each is due on the last day of its year.
    const QLocale locale;
    const QString dateFormat = dateFormatWithWeekday(locale);
    // Two texts, for an import before and after midnight. On an ordinary day they are the same.
    const QStringList due{locale.toString(m_firstDay.addYears(1), dateFormat),
                          locale.toString(m_lastDay.addYears(1), dateFormat)};
    // The list is searched by number and kind together, so the test listed as a course would not
    // be found.
    for (const auto &task : {qMakePair(courseNum, int(TMainPageStudentHome::PriorityCourse)),
                             qMakePair(testNum, int(TMainPageStudentHome::PriorityTest))}) {
        const QTreeWidgetItem *item = tasks->findItem(task.first, task.second);
        QVERIFY2(item, qPrintable(QString::number(task.first)));
        const QString text = item->text(0);
        QVERIFY2(text.contains(due.first()) || text.contains(due.last()), qPrintable(text));
    }
    QCOMPARE(boxes.count(), 0);
}

void TestDemoSchoolContent::demoTeachersPagesListThem_data()
{
    QTest::addColumn<int>("pageKey");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("otherFile");
    // Each row names the file that the page must list and the one that it must leave out; the
    // second row swaps them.
    QTest::newRow("courses") << int(TAdminCoursesPage::CoursesMode)
                             << TDemoSchoolContent::courseFile << TDemoSchoolContent::testFile;
    QTest::newRow("tests") << int(TAdminCoursesPage::TestsMode) << TDemoSchoolContent::testFile
                           << TDemoSchoolContent::courseFile;
}

void TestDemoSchoolContent::demoTeachersPagesListThem()
{
    QFETCH(int, pageKey);
    QFETCH(QString, fileName);
    QFETCH(QString, otherFile);
    const int shown = m_numbers.value(fileName);
    const int other = m_numbers.value(otherFile);
    // With a number of 0 for the other file, the check that it is not listed would pass without
    // meaning anything.
    QVERIFY(shown > 0 && other > 0);
    TMessageBoxRecorder boxes;
    TAppSession session(true);
    startSession(session, QStringLiteral("TEACHER"), TUser::Teacher);
    // As on the Home page, the page comes after the session so that it is destroyed first.
    std::unique_ptr<TAdminPage> page(
        TAdminPageFactory::find(pageKey)->create(&session, nullptr));
    QVERIFY(page);
    page->show();
    auto *list = page->findChild<TTreeWidget *>(QStringLiteral("courseList"));
    QVERIFY(list->findItem(shown, 0));
    QVERIFY(!list->findItem(other, 0));
    QCOMPARE(boxes.count(), 0);
}

void TestDemoSchoolContent::textsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    // The texts stand in the order in which textsInTheLanguage gathers them, and the comparison
    // depends on that order.
    QTest::newRow("German") << "de_DE"
                            << QStringList{"Gehörbildung: der erste Monat", "Test zum ersten Monat",
                                           "Schulklasse", "Willkommen",
                                           "Woche 1: Höher oder tiefer"};
    QTest::newRow("French") << "fr_FR"
                            << QStringList{"Formation de l'oreille : le premier mois",
                                           "Test du premier mois", "Classe de l'école",
                                           "Bienvenue", "Semaine 1 : plus aigu ou plus grave"};
}

// What the demo student reads of the course, the test and the class, in
// the program's language: the course's name, the test's, the class's and
// the course's first two entry titles.
void TestDemoSchoolContent::textsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTranslator translator;
    const QString file = resourcesFolder() + QStringLiteral("/i18n/ks_") + language
                         + QStringLiteral(".qm");
    QVERIFY2(translator.load(file), qPrintable(file));
    // Installed before the session starts, so that names turned into the program's language while
    // loading are turned with this translator.
    QCoreApplication::installTranslator(&translator);
    // Runs at every way out of the test, the early return of a failed check included, so the next
    // language starts without this one. Declared after the translator, it also runs before that is
    // destroyed.
    const auto removed = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
    });
    TAppSession session(true);
    startSession(session, QStringLiteral("STUDENT"), TUser::Student);
    const TCourse *course = session.courses()->findCourse(
        m_numbers.value(TDemoSchoolContent::courseFile));
    const TCourse *test = session.courses()->findCourse(
        m_numbers.value(TDemoSchoolContent::testFile));
    // Both are used through their pointers next, and findCourse gives null for a course that was
    // not loaded.
    QVERIFY(course && test);
    QStringList shown{course->COURSE_NAME, test->COURSE_NAME};
    const TClass *schoolClass = nullptr;
    // Passes over the default class and keeps the other one. The demo school has a single class of
    // its own here; with more, the last in the list would be taken.
    for (const TClass *each : *session.classes()) {
        if (each->CLASS_NUM != TClass::defaultClassNum)
            schoolClass = each;
    }
    QVERIFY(schoolClass);
    shown << schoolClass->CLASS_NAME;
    TCourseEntryList entries;
    TTaskResult result;
    TSqlQuery query(session.database());
    // The course itself says whether its texts are translated, and that is passed on, so the
    // titles are read by the same rule as in the program.
    QVERIFY2(entries.read(result, query, course->COURSE_NUM, course->translateTexts()),
             qPrintable(result.fullText()));
    // The two titles are fetched by position, which needs at least two entries.
    QVERIFY(entries.size() >= 2);
    shown << entries.at(0)->ENTRY_TITLE << entries.at(1)->ENTRY_TITLE;
    QCOMPARE(shown, texts);
}

// The pages are widgets, which need a QApplication, so a main without a GUI would not do here.
KORVEL_TEST_MAIN(TestDemoSchoolContent)
#include "tst_demoschoolcontent.moc"
