// The tests page in cloud mode: the session's main connection runs over
// loopback HTTP to the velmora-cloud program. A teacher makes a test and
// gives it its details, a time limit, a timeslot open today and one class
// with real clicks and keys; the student of that class then finds it among
// the priority tests of the Home page, and the student's own connection may
// write no test or timeslot. Courses and tests named with 100 characters
// are saved and read back; a new course is ticked for no class until its
// teacher ticks one, and shown to its students once it has an entry; the
// demo school's course and test stay ticked for its class alone when its
// teacher makes a class; a save the school's database refuses can be
// discarded, so that the page may be left.

#include "admin/adminpagefactory.h"
#include "admin/adminformgeneric.h"
#include "admin/courses/admincoursespage.h"
#include "admin/courses/courseentriespage.h"
#include "admin/people/adminclassespage.h"
#include "core/base/taskresult.h"
#include "data/courses/course.h"
#include "data/courses/courselist.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/resourcesearchpaths.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "student/pages/mainpagestudenthome.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/loadedreportcatalogue.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "widgets/tablewidget.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"
#include "widgets/lineedit.h"
#include "widgets/textedit.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Logins are written in lower case here, while the SQL compares them through UPPER(LOGIN_NAME).
// Renaming one also means changing the upper-case literals in initTestCase, which place ANNA and
// TESS in one class and OTTO in the other.
const QString school = QStringLiteral("TESTS");
const QString teacherLogin = QStringLiteral("tess");
const QString studentLogin = QStringLiteral("anna");
const QString adminLogin = QStringLiteral("adam");
// A student of the other class.
const QString otherStudentLogin = QStringLiteral("otto");
// Page keys handed to TAdminPageFactory::find. Courses (23) and tests (24) are both served by
// TAdminCoursesPage, which is why testsPage takes the key as a parameter and several tests run
// over both keys.
constexpr int coursesKey = 23;
// The description the school's database refuses to store.
const QString refusedDescription = QStringLiteral("Refused here");
const QString password = QStringLiteral("Lute+Strings7");
constexpr int application = 1;
constexpr int testsKey = 24;
constexpr int homeKey = 60;
// Class numbers in the school TESTS. initTestCase inserts the row for otherClass but none for
// studentClass, so class 1 has to be there once initSchool has run.
constexpr int studentClass = 1;
constexpr int otherClass = 2;
// Chosen in minutes in the editor but stored in seconds: 30 here is expected as 30 * 60 = 1800 in
// G_COURSE.TIME_LIMIT.
constexpr int limitMinutes = 30;
// The demo school, its teacher and its one class.
const QString demoSchool = QStringLiteral("DEMO");
const QString demoTeacher = QStringLiteral("TEACHER");
constexpr int demoClass = 1000000;
constexpr int classesKey = 26;
// Upper bound in milliseconds, so 30 seconds, handed to onModalWindow for the editors that open
// from the tests page.
constexpr int modalWaitMs = 30000;

} // namespace

// Drives the real pages against a running service. There is one main connection, known by
// mainConnectionName, and connectAs replaces it whenever a test changes login; sessions, pages and
// storedCount then work over whichever login was connected last. Pages and sessions therefore
// mostly live in inner blocks that end before the next login. Qt Test runs the slots in the order
// they are declared, and the stored rows carry over from one to the next, since the school is set
// up once in initTestCase.
class TestAdminCoursesPageCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void teacherMakesATestTheStudentSees();
    void studentWritesNoTest();
    void teacherBuildsAndCopiesAdministratorDeletes();
    void longNamesSaveAndReadBack_data();
    void longNamesSaveAndReadBack();
    void newCourseIsItsClasssAlone();
    void demoCourseIsTickedForTheDemoClassAlone();
    void refusedSaveIsDiscardedOnLeaving();

private:
    // The session's main connection as a login in cloud mode makes it.
    void connectAs(const QString &login, const QString &code = school,
                   const QString &loginPassword = password);
    void disconnect();
    int userNum(TAppSession &session, const QString &login) const;
    // A session of the login with its classes, courses, syllabi and topics.
    void startSession(TAppSession &session, const QString &login, int access,
                      const QString &code = school, const QString &loginPassword = password);
    std::unique_ptr<TAdminCoursesPage> testsPage(TAppSession &session, int key = testsKey);
    // The courses (or tests) a student's Home page lists.
    QList<int> studentsCourses(const QString &login, int classNum, int courseType);
    int storedCount(const QString &sql) const;

    // Declared before the service, so that it is destroyed after it: C++ destroys members in
    // reverse order of declaration.
    TemporaryHome m_home;
    CloudServiceProcess m_service;
    // Number of the test made by teacherMakesATestTheStudentSees, used again by
    // studentWritesNoTest. It stays 0 when the first of them has not run.
    int m_testNum = 0;
};

void TestAdminCoursesPageCloud::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(application);
    // The sessions' syllabi come from the service, not from a local copy.
    TProgramSettings::instance()->load_korvel_data_from_cloud = true;
    // The school, its users and the statements below are put in place before the service starts.
    // The four users share one password, and connectAs uses it by default.
    QVERIFY(m_service.initSchool(school));
    QVERIFY(m_service.addUser(school, teacherLogin, TUser::Teacher, password));
    QVERIFY(m_service.addUser(school, studentLogin, TUser::Student, password));
    QVERIFY(m_service.addUser(school, adminLogin, TUser::Administrator, password));
    QVERIFY(m_service.addUser(school, otherStudentLogin, TUser::Student, password));
    const CloudSchoolFile file(school);
    // exec gives back an error text, so an empty string means that every statement ran. The second
    // class is needed to show that a course ticked for one class stays hidden from another. The
    // trigger compares the whole description on UPDATE: 'Refused here' raises the exception, while
    // 'As stored' or 'Three drills' passes, so the other tests are untouched by it. The grant lets
    // ordinary logins raise the exception, whose text the refused save later looks for.
    QCOMPARE(file.exec({QStringLiteral("INSERT INTO G_CLASS (CLASS_NUM, SYLLABUS_NUM, "
                                       "CLASS_NAME) VALUES (%1, 15, 'Second class')")
                            .arg(otherClass),
                        QStringLiteral("UPDATE G_USER SET CLASS_NUM = %1 WHERE UPPER(LOGIN_NAME) "
                                       "IN ('ANNA', 'TESS')")
                            .arg(studentClass),
                        QStringLiteral("UPDATE G_USER SET CLASS_NUM = %1 WHERE UPPER(LOGIN_NAME) "
                                       "= 'OTTO'")
                            .arg(otherClass),
                        QStringLiteral("CREATE EXCEPTION E_DESCRIPTION_REFUSED 'Not stored here.'"),
                        QStringLiteral("GRANT USAGE ON EXCEPTION E_DESCRIPTION_REFUSED TO PUBLIC"),
                        QStringLiteral("CREATE TRIGGER DESCRIPTION_REFUSED FOR G_COURSE BEFORE "
                                       "UPDATE AS BEGIN IF (NEW.COURSE_DESC = '%1') THEN "
                                       "EXCEPTION E_DESCRIPTION_REFUSED; END")
                            .arg(refusedDescription)}),
             QString());
    QVERIFY(m_service.initDemo(password));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
}

void TestAdminCoursesPageCloud::cleanupTestCase()
{
    // The connection is closed before the service it talks to is stopped. Qt Test calls this slot
    // even when initTestCase failed, so the service may never have started, hence the check before
    // stop.
    disconnect();
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

void TestAdminCoursesPageCloud::connectAs(const QString &login, const QString &code,
                                          const QString &loginPassword)
{
    // The connection name is reused for every login, so the former connection has to be removed
    // before a new one is added under it.
    disconnect();
    QSqlDatabase database;
    // The port is asked of the service at each call, so this works only after m_service.start()
    // has succeeded.
    const QString address = QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port());
    // The local QSqlDatabase is just a handle. The connection stays registered under
    // mainConnectionName after this method returns, which is how sessions and the tests' own
    // queries reach it.
    TDatabase::addCloudConnection(database, mainConnectionName, code, login, loginPassword,
                                  application, false, address);
    QVERIFY2(database.open(), qPrintable(database.lastError().text()));
}

void TestAdminCoursesPageCloud::disconnect()
{
    if (!QSqlDatabase::contains(mainConnectionName))
        return;
    // Passing false fetches the connection without opening it if it was closed. The handle is a
    // temporary that ends with this statement, so it no longer refers to the connection when
    // removeDatabase runs; Qt warns when a connection is removed while a handle still uses it.
    QSqlDatabase::database(mainConnectionName, false).close();
    QSqlDatabase::removeDatabase(mainConnectionName);
}

int TestAdminCoursesPageCloud::userNum(TAppSession &session, const QString &login) const
{
    // Looks the number up over the session's own connection, so resetDatabases has to come first.
    // Both sides are compared in upper case: 'tess' is searched as 'TESS'. A failed query and an
    // unknown login both give 0, which callers that need a real user rule out with USER_NUM > 0.
    QSqlQuery users(session.database());
    if (!users.exec(QStringLiteral("SELECT USER_NUM FROM V_USER WHERE UPPER(LOGIN_NAME) = '%1'")
                        .arg(login.toUpper()))
        || !users.next())
        return 0;
    return users.value(0).toInt();
}

void TestAdminCoursesPageCloud::teacherMakesATestTheStudentSees()
{
    connectAs(teacherLogin);
    // Declared outside the block so that it watches both the teacher's page and the student's Home
    // page; the count of 0 checked at the end covers the two.
    TMessageBoxRecorder boxes;
    {
        // Declared before the page in this block, so the page is destroyed first and never
        // outlives the session it was given. The block ends before connectAs switches to the
        // student and removes the connection under them.
        TAppSession session(true);
        session.resetDatabases();
        // Without this check the whole test could pass against a session that is not in cloud
        // mode.
        QVERIFY(session.isCloud());
        TUser teacher;
        teacher.USER_NUM = userNum(session, teacherLogin);
        teacher.USER_ACCESS = TUser::Teacher;
        QVERIFY(teacher.USER_NUM > 0);
        session.setCurrentUser(teacher, false, false);
        QVERIFY(session.reloadClasses(true));
        QVERIFY(session.reloadCourses(true));
        // Made through the session rather than the page's insert button, and before the page is
        // created, so the tree already lists it. The new number comes back in m_testNum.
        QVERIFY2(session.createCourse(TCourse::TestType, QStringLiteral("Ear test"), m_testNum),
                 qPrintable(session.result().fullText()));

        std::unique_ptr<TAdminCoursesPage> page(qobject_cast<TAdminCoursesPage *>(
            TAdminPageFactory::find(testsKey)->create(&session, nullptr)));
        QVERIFY(page);
        page->resize(1300, 800);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto *tree = page->findChild<TTreeWidget *>(QStringLiteral("courseList"));
        QTreeWidgetItem *item = tree->findItem(m_testNum, 0);
        QVERIFY(item);
        clickTreeItem(tree, item);
        QCOMPARE(tree->currentItem(), item);

        auto *description = page->findChild<TTextEdit *>(QStringLiteral("courseDesc"));
        QTest::mouseClick(description->viewport(), Qt::LeftButton);
        QTest::keyClicks(description->viewport(), QStringLiteral("Intervals and chords"));
        // Only the student's class has the test.
        auto *classes = page->findChild<TCheckBoxList *>(QStringLiteral("classList"));
        // A click flips a check mark, so only rows in the wrong state are clicked. Class 1
        // unticked is clicked and becomes ticked; class 2 already unticked is left alone. The
        // result is the same whatever ticks the new test starts with.
        for (int row = 0; row < classes->count(); ++row) {
            const bool wanted = TListWidget::itemValue(classes->item(row), 0) == studentClass;
            if (wanted != (classes->item(row)->checkState() == Qt::Checked))
                clickListRowCheckMark(classes, row);
        }

        // The handler is registered before the click, because a modal window keeps control inside
        // the click that opens it and code after that click would run only once the window had
        // closed. The timeslot editor below is handled in the same order.
        onModalWindow(QStringLiteral("CourseTimeLimitEditor"), [](QWidget *form) {
            QVERIFY(chooseComboValue(form->findChild<TComboBox *>(QStringLiteral("timeLimitWhole")),
                                     limitMinutes));
        }, modalWaitMs);
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("btnTimeLimit")),
                          Qt::LeftButton);
        onModalWindow(QStringLiteral("CourseTimeslotEditor"), [](QWidget *form) {
            QTest::mouseClick(form->findChild<QToolButton *>(QStringLiteral("btnInsertTimeslot")),
                              Qt::LeftButton);
            // One timeslot is inserted and set to any time, so the time of day at which the test
            // runs does not matter. The row count of 1 read back further down comes from this
            // single insert.
            clickIndicator(form->findChild<QRadioButton *>(QStringLiteral("timeAny")));
        }, modalWaitMs);
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("btnTimeslots")),
                          Qt::LeftButton);
        // This is what writes the description, ticks, limit and timeslot. On failure the message
        // joins the box texts with the last box's detail; last() is reached only when at least one
        // box was recorded.
        QVERIFY2(page->saveBeforeLeaving(),
                 qPrintable(boxes.texts().join('|')
                            + (boxes.count() ? boxes.last().detail : QString())));
        QCOMPARE(boxes.count(), 0);
    }

    // What the service keeps, read back over the teacher's connection.
    QSqlQuery rows(QSqlDatabase::database(mainConnectionName));
    // One row gathers all that was saved. LIST joins the class numbers with commas, so the text
    // '1' proves that class 1 is ticked and no other; with class 2 ticked as well it would hold
    // both numbers.
    QVERIFY(rows.exec(QStringLiteral("SELECT COURSE_DESC, TIME_LIMIT, (SELECT COUNT(*) FROM "
                                     "G_COURSE_TIMESLOT t WHERE t.COURSE_NUM = c.COURSE_NUM), "
                                     "(SELECT LIST(CLASS_NUM) FROM G_COURSE_CLASS k WHERE "
                                     "k.COURSE_NUM = c.COURSE_NUM) FROM G_COURSE c WHERE "
                                     "c.COURSE_NUM = %1")
                          .arg(m_testNum)));
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0).toString(), QStringLiteral("Intervals and chords"));
    QCOMPARE(rows.value(1).toInt(), limitMinutes * 60);
    QCOMPARE(rows.value(2).toInt(), 1);
    QCOMPARE(rows.value(3).toString(), QString::number(studentClass));
    // A test the Home page lists has an entry; entries are the entries
    // page's, so this one is written as a teacher may write it.
    QVERIFY2(rows.exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, "
                                      "ENTRY_TYPE, ENTRY_TITLE) VALUES (%1, 1, 3, 'Listen')")
                           .arg(m_testNum)),
             qPrintable(rows.lastError().text()));
    // Ends the active result before connectAs closes the connection it came from.
    rows.finish();

    connectAs(studentLogin);
    TAppSession session(true);
    session.resetDatabases();
    TUser student;
    student.USER_NUM = userNum(session, studentLogin);
    student.CLASS_NUM = studentClass;
    student.USER_ACCESS = TUser::Student;
    QVERIFY(student.USER_NUM > 0);
    session.setCurrentUser(student, false, false);
    TTaskResult result;
    // The student's session is built by hand here rather than with startSession, which sets no
    // CLASS_NUM on the user. The topics are loaded before the Home page is created.
    QVERIFY2(session.topicManager()->load(result, session.database(), application, false),
             qPrintable(result.fullText()));
    // The Home page's grids take their reports from the catalogue, which the
    // program reads at start.
    const LoadedReportCatalogue catalogue(session.database());
    QVERIFY2(catalogue.isValid(), qPrintable(catalogue.errorText()));
    std::unique_ptr<TMainPageStudentHome> home(qobject_cast<TMainPageStudentHome *>(
        TAdminPageFactory::find(homeKey)->create(&session, nullptr)));
    QVERIFY(home);
    auto *tasks = home->findChild<TTreeWidget *>(QStringLiteral("homeTasks"));
    // The lookup names the PriorityTest kind as well as the number, so the test showing up under
    // another kind of task would not satisfy it. The text is compared by its start only, since the
    // page may put more after the name.
    QTreeWidgetItem *task = tasks->findItem(m_testNum, TMainPageStudentHome::PriorityTest);
    QVERIFY(task);
    QVERIFY(task->text(0).startsWith(QStringLiteral("Ear test")));
    QCOMPARE(boxes.count(), 0);
}

void TestAdminCoursesPageCloud::studentWritesNoTest()
{
    // The statements go straight to the connection, past every page, so the refusals come from the
    // service and the database and not from a disabled button.
    connectAs(studentLogin);
    QSqlQuery query(QSqlDatabase::database(mainConnectionName));
    QVERIFY(!query.exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, "
                                       "COURSE_NAME) VALUES (1000900, 1, 1, 'Own test')")));
    // The timeslot and the rename aim at the test stored by the first slot. When this slot is run
    // alone m_testNum is 0 and the fixed number 1000001 is used instead.
    QVERIFY(!query.exec(QStringLiteral("INSERT INTO G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, "
                                       "TIMESLOT_TYPE, START_DATE, END_DATE) VALUES (%1, 2, 0, "
                                       "CURRENT_DATE, CURRENT_DATE)")
                            .arg(m_testNum > 0 ? m_testNum : 1000001)));
    QVERIFY(!query.exec(QStringLiteral("UPDATE G_COURSE SET COURSE_NAME = 'Renamed' WHERE "
                                       "COURSE_NUM = %1")
                            .arg(m_testNum > 0 ? m_testNum : 1000001)));
}

void TestAdminCoursesPageCloud::startSession(TAppSession &session, const QString &login,
                                             int access, const QString &code,
                                             const QString &loginPassword)
{
    // The order matters. The connection is replaced first, resetDatabases then makes the session
    // take it up, and only after that can userNum query through it. The user is set before the
    // classes, syllabi and courses are loaded. The same session may be passed in again, as the
    // demo school's test does after each change of connection.
    connectAs(login, code, loginPassword);
    session.resetDatabases();
    TUser user;
    user.USER_NUM = userNum(session, login);
    user.USER_ACCESS = access;
    QVERIFY(user.USER_NUM > 0);
    session.setCurrentUser(user, false, false);
    TTaskResult result;
    QVERIFY2(session.topicManager()->load(result, session.database(), application, false),
             qPrintable(result.fullText()));
    QVERIFY(session.reloadClasses(true));
    QVERIFY2(session.reloadSyllabi(true), qPrintable(session.result().fullText()));
    QVERIFY(session.reloadCourses(true));
}

std::unique_ptr<TAdminCoursesPage> TestAdminCoursesPageCloud::testsPage(TAppSession &session,
                                                                       int key)
{
    // The page comes from the factory as the program makes it. It is shown but not waited for, so
    // a caller that depends on the window being exposed waits for it itself.
    std::unique_ptr<TAdminCoursesPage> page(qobject_cast<TAdminCoursesPage *>(
        TAdminPageFactory::find(key)->create(&session, nullptr)));
    page->resize(1300, 800);
    page->show();
    return page;
}

int TestAdminCoursesPageCloud::storedCount(const QString &sql) const
{
    // Reads the first column of the first row as a number, so it serves MIN as well as COUNT. A
    // query that fails or returns no row gives -1, which no COUNT can equal, so a broken statement
    // cannot pass for an expected 0.
    QSqlQuery query(QSqlDatabase::database(mainConnectionName));
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

void TestAdminCoursesPageCloud::teacherBuildsAndCopiesAdministratorDeletes()
{
    // The entries' syllabi come from the service, not from a local copy.
    TProgramSettings *settings = TProgramSettings::instance();
    const bool stockFromCloud = settings->load_korvel_data_from_cloud;
    settings->load_korvel_data_from_cloud = true;
    // The settings object is shared by the whole program, and a failing QVERIFY returns from the
    // middle of the test. The guard puts the old value back on every way out.
    const auto restore = qScopeGuard(
        [settings, stockFromCloud] { settings->load_korvel_data_from_cloud = stockFromCloud; });
    TMessageBoxRecorder boxes;
    int testNum = 0;
    int copyNum = 0;
    {
        TAppSession session(true);
        startSession(session, teacherLogin, TUser::Teacher);
        const auto page = testsPage(session);
        auto *tree = page->findChild<TTreeWidget *>(QStringLiteral("courseList"));
        QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("btnInsertCourse")),
                          Qt::LeftButton);
        // Inserting makes the new test the tree's current row, so its number is read from there.
        testNum = tree->currentValue(0);
        QVERIFY(testNum > 0);
        auto *description = page->findChild<TTextEdit *>(QStringLiteral("courseDesc"));
        QTest::mouseClick(description->viewport(), Qt::LeftButton);
        QTest::keyClicks(description->viewport(), QStringLiteral("Three drills"));
        // The test itself is saved before the window with its entries is opened.
        QVERIFY(page->saveBeforeLeaving());

        // Three level drills, written when the window closes.
        std::unique_ptr<TAdminFormGeneric> entries(
            TCourseEntriesPage::createEntriesForm(testsKey, &session, nullptr, testNum));
        entries->show();
        auto *insert = entries->findChild<QToolButton *>(QStringLiteral("btnInsertEntry"));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(insert, Qt::LeftButton);
        // close() returns false when the window refuses to close, so this also shows that writing
        // the entries did not hold it open.
        QVERIFY(entries->close());
        QCOMPARE(boxes.texts(), QStringList());

        // Copying works on the current row, so the original is selected first. The copy then
        // becomes current; had nothing been copied, the number read would still be testNum, which
        // the check below rules out.
        clickTreeItem(tree, tree->findItem(testNum, 0));
        QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("btnCopyCourse")),
                          Qt::LeftButton);
        copyNum = tree->currentValue(0);
        QVERIFY2(copyNum > 0 && copyNum != testNum,
                 qPrintable(boxes.texts().join('|') + (boxes.count() ? boxes.last().detail
                                                                     : QString())));

        // Both tests leave the student's class.
        auto *classes = page->findChild<TCheckBoxList *>(QStringLiteral("classList"));
        // The action applies to the class on the current row, not to the ticked ones. The answer
        // is queued before the action is triggered, as the question comes up during trigger().
        classes->setCurrentRow(classes->rowOfValue(studentClass));
        boxes.setAnswers({QMessageBox::Yes});
        page->findChild<QAction *>(QStringLiteral("actionDisableClassCourses"))->trigger();
    }
    // Joins entries to their drills, so an entry saved without its drill is not counted. Three
    // insert clicks must give 3 for the original and 3 again for the copy.
    const QString entryCount =
        QStringLiteral("SELECT COUNT(*) FROM G_COURSE_ENTRY e JOIN G_COURSE_ENTRY_DRILL d ON "
                       "d.COURSE_NUM = e.COURSE_NUM AND d.ENTRY_NUM = e.ENTRY_NUM WHERE "
                       "e.COURSE_NUM = %1");
    QCOMPARE(storedCount(entryCount.arg(testNum)), 3);
    QCOMPARE(storedCount(entryCount.arg(copyNum)), 3);
    QCOMPARE(storedCount(QStringLiteral("SELECT COUNT(*) FROM G_COURSE_CLASS WHERE CLASS_NUM = "
                                        "%1 AND COURSE_NUM IN (%2, %3)")
                             .arg(studentClass)
                             .arg(testNum)
                             .arg(copyNum)),
             0);

    {
        // A new session for the administrator, over a new connection. The teacher's page and
        // session are gone by now because their block has ended, while boxes goes on counting
        // across both.
        TAppSession session(true);
        startSession(session, adminLogin, TUser::Administrator);
        const auto page = testsPage(session);
        auto *tree = page->findChild<TTreeWidget *>(QStringLiteral("courseList"));
        clickTreeItem(tree, tree->findItem(copyNum, 0));
        boxes.setAnswers({QMessageBox::Yes, QMessageBox::Yes});
        QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("btnDeleteCourse")),
                          Qt::LeftButton);
        clickTreeItem(tree, tree->findItem(testNum, 0));
        boxes.setAnswers({QMessageBox::Yes});
        page->findChild<QAction *>(QStringLiteral("actionResClearCourseAll"))->trigger();
        TTaskResult result;
        // Starts as true so that the check below fails if hasResults leaves it untouched.
        bool results = true;
        QVERIFY(session.courses()->findCourse(testNum)->hasResults(result, session.database(),
                                                                    results, true));
        QVERIFY(!results);
    }
    QCOMPARE(storedCount(QStringLiteral("SELECT COUNT(*) FROM G_COURSE WHERE COURSE_NUM = %1")
                             .arg(copyNum)),
             0);
    QCOMPARE(storedCount(QStringLiteral("SELECT COUNT(*) FROM G_COURSE_ENTRY WHERE COURSE_NUM "
                                        "= %1")
                             .arg(copyNum)),
             0);
    // Clearing the results must leave the test's content alone, so its three drills are still
    // counted after the copy has been deleted with its entries.
    QCOMPARE(storedCount(entryCount.arg(testNum)), 3);
    // Only the questions were asked; nothing was refused or failed.
    QCOMPARE(boxes.count(), 5);
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        QVERIFY2(box.buttons.testFlag(QMessageBox::No), qPrintable(box.text));
}

QList<int> TestAdminCoursesPageCloud::studentsCourses(const QString &login, int classNum,
                                                    int courseType)
{
    // Leaves the main connection logged in as this student, so a caller that goes on as the
    // teacher has to connect again. The list is loaded directly, without a page.
    TAppSession session(true);
    connectAs(login);
    session.resetDatabases();
    TUser student;
    student.USER_NUM = userNum(session, login);
    student.CLASS_NUM = classNum;
    student.USER_ACCESS = TUser::Student;
    session.setCurrentUser(student, false, false);
    TCourseList list;
    TTaskResult result;
    if (!list.reloadForUser(result, session.database(), application, session.countryCode(),
                            student.USER_NUM, courseType))
        return {-1};
    QList<int> numbers;
    for (const TCourse *course : list)
        numbers << course->COURSE_NUM;
    return numbers;
}

void TestAdminCoursesPageCloud::longNamesSaveAndReadBack_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("course") << coursesKey;
    QTest::newRow("test") << testsKey;
}

// A name of 100 characters, typed into a new course or test, is saved and
// read back whole; its sort key holds its start.
void TestAdminCoursesPageCloud::longNamesSaveAndReadBack()
{
    QFETCH(int, key);
    // The length adds up for two-digit keys only: 'Chords and Rhythm Week ' is 23 characters, the
    // key 2 and the space 1, which makes 26, and 74 times 'w' brings it to 100. The key also keeps
    // the names of the two data rows apart.
    const QString longName =
        QStringLiteral("Chords and Rhythm Week %1 ").arg(key) + QString(74, QLatin1Char('w'));
    QCOMPARE(longName.size(), 100);
    TMessageBoxRecorder boxes;
    int courseNum = 0;
    {
        TAppSession session(true);
        startSession(session, teacherLogin, TUser::Teacher);
        const auto page = testsPage(session, key);
        auto *tree = page->findChild<TTreeWidget *>(QStringLiteral("courseList"));
        QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("btnInsertCourse")),
                          Qt::LeftButton);
        courseNum = tree->currentValue(0);
        QVERIFY(courseNum > 0);
        auto *name = page->findChild<TLineEdit *>(QStringLiteral("courseName"));
        name->selectAll();
        // Types 104 characters over the selected default name. The field must stop at 100, so
        // 'tail' is dropped and nothing of the name itself is lost.
        QTest::keyClicks(name, longName + QStringLiteral("tail"));
        QCOMPARE(name->text(), longName);
        auto *description = page->findChild<TTextEdit *>(QStringLiteral("courseDesc"));
        QTest::mouseClick(description->viewport(), Qt::LeftButton);
        QTest::keyClicks(description->viewport(), QStringLiteral("A lesson, then chords."));
        QVERIFY(page->saveBeforeLeaving());
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join('|')
                                                      + (boxes.count() ? boxes.last().detail
                                                                       : QString())));
    }
    QSqlQuery rows(QSqlDatabase::database(mainConnectionName));
    QVERIFY(rows.exec(QStringLiteral("SELECT COURSE_NAME, SORT_KEY FROM G_COURSE WHERE "
                                     "COURSE_NUM = %1")
                          .arg(courseNum)));
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0).toString(), longName);
    // The first 20 characters are 'Chords and Rhythm We', so the key number is not part of the
    // sort key and both data rows expect the same one.
    QCOMPARE(rows.value(1).toString(), longName.left(20));
    rows.finish();
    // A session of its own reads it back whole.
    TAppSession session(true);
    startSession(session, teacherLogin, TUser::Teacher);
    const TCourse *course = session.courses()->findCourse(courseNum);
    QVERIFY(course);
    QCOMPARE(course->COURSE_NAME, longName);
}

// A new course starts ticked for no class, its teacher's neither; ticked
// for the teacher's class, its students see it once it has an entry, the
// other class's students never.
void TestAdminCoursesPageCloud::newCourseIsItsClasssAlone()
{
    TMessageBoxRecorder boxes;
    int courseNum = 0;
    {
        TAppSession session(true);
        startSession(session, teacherLogin, TUser::Teacher);
        // Gives the session a current class, class 1. The empty list of ticks checked below then
        // shows that a new course is not ticked even for the teacher's own class.
        QVERIFY2(session.loadCurrentUserAndClass(TAppSession::UsersForm, false),
                 qPrintable(session.result().fullText()));
        QCOMPARE(session.currentClass()->CLASS_NUM, studentClass);
        const auto page = testsPage(session, coursesKey);
        auto *tree = page->findChild<TTreeWidget *>(QStringLiteral("courseList"));
        QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("btnInsertCourse")),
                          Qt::LeftButton);
        courseNum = tree->currentValue(0);
        QVERIFY(courseNum > 0);
        auto *classes = page->findChild<TCheckBoxList *>(QStringLiteral("classList"));
        QCOMPARE(classes->checkedValues(), QList<int>());
        const int classRow = classes->rowOfValue(studentClass);
        QVERIFY(classRow >= 0);
        clickListRowCheckMark(classes, classRow);
        QCOMPARE(classes->checkedValues(), QList<int>{studentClass});
        auto *name = page->findChild<TLineEdit *>(QStringLiteral("courseName"));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("First week"));
        auto *description = page->findChild<TTextEdit *>(QStringLiteral("courseDesc"));
        QTest::mouseClick(description->viewport(), Qt::LeftButton);
        QTest::keyClicks(description->viewport(), QStringLiteral("Intervals"));
        QVERIFY(page->saveBeforeLeaving());
        QCOMPARE(boxes.texts(), QStringList());
    }
    QCOMPARE(storedCount(QStringLiteral("SELECT COUNT(*) FROM G_COURSE_CLASS WHERE COURSE_NUM = "
                                        "%1")
                             .arg(courseNum)),
             1);
    // A count of 1 together with a lowest class number of 1 means that class 1 is the only one
    // stored.
    QCOMPARE(storedCount(QStringLiteral("SELECT MIN(CLASS_NUM) FROM G_COURSE_CLASS WHERE "
                                        "COURSE_NUM = %1")
                             .arg(courseNum)),
             studentClass);
    // Without entries the course is still being built.
    QVERIFY(!studentsCourses(studentLogin, studentClass, TCourse::CourseType).contains(courseNum));

    // studentsCourses has left a student logged in, and studentWritesNoTest shows what that login
    // may not write, so the teacher connects again to add the entry.
    connectAs(teacherLogin);
    QSqlQuery rows(QSqlDatabase::database(mainConnectionName));
    QVERIFY2(rows.exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, "
                                      "ENTRY_TYPE, ENTRY_TITLE) VALUES (%1, 1, 3, 'Listen')")
                           .arg(courseNum)),
             qPrintable(rows.lastError().text()));
    rows.finish();
    QVERIFY(studentsCourses(studentLogin, studentClass, TCourse::CourseType).contains(courseNum));
    const QList<int> others = studentsCourses(otherStudentLogin, otherClass, TCourse::CourseType);
    // An absent course proves something only if the list was loaded, so the failure value -1 is
    // ruled out first.
    QVERIFY(!others.contains(-1));
    QVERIFY(!others.contains(courseNum));
}

// The demo school's teacher makes a class on the classes page: the sample
// course and test stay ticked for the demo class alone, on the courses and
// tests pages and in the school's rows.
void TestAdminCoursesPageCloud::demoCourseIsTickedForTheDemoClassAlone()
{
    TMessageBoxRecorder boxes;
    // One session serves the whole test and is started again in the loop each time its connection
    // has been replaced.
    TAppSession session(true);
    startSession(session, demoTeacher, TUser::Teacher, demoSchool);
    int newClass = 0;
    {
        auto classes = std::make_unique<TAdminClassesPage>(classesKey, &session, nullptr);
        classes->resize(1200, 720);
        classes->show();
        QVERIFY(QTest::qWaitForWindowExposed(classes.get()));
        auto *list = classes->findChild<TTableWidget *>(QStringLiteral("classList"));
        QTest::mouseClick(classes->findChild<QToolButton *>(QStringLiteral("btnNewClass")),
                          Qt::LeftButton);
        newClass = list->currentValue();
        QVERIFY(newClass > 0 && newClass != demoClass);
        typeIntoLineEdit(classes->findChild<QLineEdit *>(QStringLiteral("class_name")),
                         QStringLiteral("Flutes"));
        QVERIFY(classes->saveBeforeLeaving());
    }
    QCOMPARE(boxes.texts(), QStringList());
    // The class was made on another page, so the session reloads its classes and courses before
    // the pages below are built from it.
    QVERIFY(session.reloadClasses(true));
    QVERIFY(session.reloadCourses(true));
    for (const int key : {coursesKey, testsKey}) {
        const auto page = testsPage(session, key);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto *tree = page->findChild<TTreeWidget *>(QStringLiteral("courseList"));
        // The demo school has one sample on each page, so the first row is the sample course under
        // key 23 and the sample test under key 24.
        QCOMPARE(tree->topLevelItemCount(), 1);
        clickTreeItem(tree, tree->topLevelItem(0));
        const int courseNum = tree->currentValue(0);
        auto *classes = page->findChild<TCheckBoxList *>(QStringLiteral("classList"));
        // The new class has to be listed for the next check to mean anything: it is offered, yet
        // only the demo class is ticked.
        QVERIFY(classes->rowOfValue(newClass) >= 0);
        QCOMPARE(classes->checkedValues(), QList<int>{demoClass});
        // Saves without an edit, to show that leaving the page does not store a tick for the new
        // class. The rows are then counted over a new connection, leaving out the demo class, so 0
        // means that no other class has the course.
        QVERIFY(page->saveBeforeLeaving());
        connectAs(demoTeacher, demoSchool);
        QCOMPARE(storedCount(QStringLiteral("SELECT COUNT(*) FROM G_COURSE_CLASS WHERE "
                                            "COURSE_NUM = %1 AND CLASS_NUM <> %2")
                                 .arg(courseNum)
                                 .arg(demoClass)),
                 0);
        startSession(session, demoTeacher, TUser::Teacher, demoSchool);
    }
    QCOMPARE(boxes.texts(), QStringList());
}

// The school's database refuses the test's new description: the teacher is
// told, keeps editing once, then discards the change, and the page may be
// left, as closing the program leaves it; the test is as it was stored.
void TestAdminCoursesPageCloud::refusedSaveIsDiscardedOnLeaving()
{
    TMessageBoxRecorder boxes;
    int testNum = 0;
    {
        TAppSession session(true);
        startSession(session, teacherLogin, TUser::Teacher);
        QVERIFY2(session.createCourse(TCourse::TestType, QStringLiteral("Kept test"), testNum),
                 qPrintable(session.result().fullText()));
        // Set on the session's course object and written by the first saveBeforeLeaving. This
        // gives the stored text to which the discarded edit has to return.
        session.courses()->findCourse(testNum)->COURSE_DESC = QStringLiteral("As stored");
        const auto page = testsPage(session);
        auto *tree = page->findChild<TTreeWidget *>(QStringLiteral("courseList"));
        QVERIFY(page->saveBeforeLeaving());
        clickTreeItem(tree, tree->findItem(testNum, 0));
        auto *description = page->findChild<TTextEdit *>(QStringLiteral("courseDesc"));
        QCOMPARE(description->toPlainText(), QStringLiteral("As stored"));
        // The old text is selected so that typing replaces it. The trigger compares the whole
        // description, so text added to 'As stored' would not be refused.
        description->selectAll();
        QTest::keyClicks(description->viewport(), refusedDescription);
        QCOMPARE(boxes.count(), 0);

        // No means keep editing: saveBeforeLeaving returns false and the page may not be left. The
        // refused text is still in place, so the next call meets the same refusal.
        boxes.setAnswers({QMessageBox::No});
        QVERIFY(!page->saveBeforeLeaving());
        QCOMPARE(boxes.count(), 1);
        // The service runs the statements when the transaction commits.
        QCOMPARE(boxes.last().text, QStringLiteral("We couldn't commit test or task details.\n\n"
                                                   "Change the test and try again, or discard "
                                                   "your changes to go on."));
        // The detail must carry the message of the exception created in initTestCase, which shows
        // that the refusal came from the trigger and not from some other failure.
        QVERIFY2(boxes.last().detail.contains(QStringLiteral("Not stored here.")),
                 qPrintable(boxes.last().detail));
        // Yes discards the edit: the call now returns true and the field shows the stored text
        // again. The further call leaves the box count at 2, so nothing is left to save and
        // nothing is asked twice.
        boxes.setAnswers({QMessageBox::Yes});
        QVERIFY(page->saveBeforeLeaving());
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(description->toPlainText(), QStringLiteral("As stored"));
        QVERIFY(page->saveBeforeLeaving());
        QCOMPARE(boxes.count(), 2);
    }
    // Read from the database rather than the page, to show that the refused update left no trace
    // in the row.
    QSqlQuery rows(QSqlDatabase::database(mainConnectionName));
    QVERIFY(rows.exec(QStringLiteral("SELECT COURSE_DESC FROM G_COURSE WHERE COURSE_NUM = %1")
                          .arg(testNum)));
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0).toString(), QStringLiteral("As stored"));
}

// The test class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included
// here, after the class.
KORVEL_TEST_MAIN(TestAdminCoursesPageCloud)
#include "tst_admincoursespagecloud.moc"
