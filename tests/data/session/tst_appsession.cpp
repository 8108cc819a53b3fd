/*
 * Runs a TAppSession on a local and a main seed database and checks the loaded user and class, the
 * cached lists with their reload signals, access checks, choices, new courses and saved users. The
 * databases, their rows and the session are built anew before each slot and taken down after it,
 * so a slot may delete rows or change settings freely. Most slots load a user or reload a list,
 * then look at what the session holds, what it signalled or what the tables contain. The locale is
 * fixed before the application object exists, because the offered courses depend on the country.
 */
#include "core/base/taskresult.h"
#include "data/courses/courselist.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// The session on seed copies opened as the program opens its databases,
// under the C locale.
class TestAppSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void resetSignalsInOrder();
    void singleUserWhenNobodyLoggedIn();
    void loggedInStudent();
    void classThatIsGoneMeansTheDefaultClass();
    void classesOfTheUser_data();
    void classesOfTheUser();
    void studentOfOneClassHoldsItAsRead_data();
    void studentOfOneClassHoldsItAsRead();
    void unforcedReloadsKeepTheCache();
    void courseListenerReloadingGetsOneSignal();
    void accessChecks_data();
    void accessChecks();
    void cLocaleOffersUsContent();
    void userChoicesByClass();
    void newCourses();
    void savingTheCurrentUser();

private:
    // The session after reading the user with that number (0: nobody).
    void loadUser(int userNum);
    QStringList reloadSignals() const;

    std::unique_ptr<SeedDatabase> m_local;
    std::unique_ptr<SeedDatabase> m_main;
    // Works on the connections of the two databases, so it has to go before them; cleanup keeps
    // that order.
    std::unique_ptr<TAppSession> m_session;
    // Taken once in initTestCase and copied back after each slot, since the settings are one
    // shared instance that several slots change.
    TProgramSettings m_savedSettings;
};

namespace {

// Shared by the rows of init and the slots. The login name is made from the number, so this
// student is user1000010.
const int student = 1000010;
const int looseStudent = 1000011;
const int teacher = 1000012;
const int strayStudent = 1000013;

} // namespace

void TestAppSession::initTestCase()
{
    // If the environment was not set in time, this fails, and QTest then runs none of the other
    // slots instead of letting the country checks fail one by one.
    QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
    // Set before the settings are saved, so that each restore in cleanup brings application 1 back
    // as well.
    TProgramSettings::instance()->setApplication(1);
    m_savedSettings = *TProgramSettings::instance();
}

// Classes 3, 7 and 9 beside the default class; a student of class 3 also
// linked to 7, a student without links, a teacher linked to a class that
// is gone and a student of a class that is gone (deleted after them); built-in tests for Germany, the US and everywhere and a
// school course.
void TestAppSession::init()
{
    // The session is not handed these objects. It finds the databases by their connection names,
    // so both must be open before resetDatabases is called.
    m_local = std::make_unique<SeedDatabase>(localConnectionName);
    QVERIFY2(m_local->isValid(), qPrintable(m_local->errorText()));
    m_main = std::make_unique<SeedDatabase>(mainConnectionName);
    QVERIFY2(m_main->isValid(), qPrintable(m_main->errorText()));
    QStringList rows;
    // Each number gives two rows, the class with default syllabus 15 and the link to that
    // syllabus. Number 3 fills both places of %1 and becomes 'Class 3'. Classes 4 and 99 are there
    // only until the delete further down.
    for (int classNum : {3, 4, 7, 9, 99}) {
        rows << QStringLiteral("insert into G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) "
                               "values (%1, 15, 'Class %1')")
                    .arg(classNum)
             << QStringLiteral("insert into G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) values "
                               "(%1, 15)")
                    .arg(classNum);
    }
    const struct
    {
        int number;
        int access;
        int classNum;
    } users[] = {{student, 0, 3}, {looseStudent, 0, 1}, {teacher, 1, 9}, {strayStudent, 0, 99}};
    // The first arg fills both places of %1, the next ones %2 and %3: the teacher's values become
    // (1000012, 'user1000012', 1, 9).
    for (const auto &user : users)
        rows << QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, "
                               "CLASS_NUM) values (%1, 'user%1', %2, %3)")
                    .arg(user.number)
                    .arg(user.access)
                    .arg(user.classNum);
    // The student keeps the links to 3 and 7, while the teacher's one link is to class 4, which is
    // deleted next. Course 500 gets the country DE and 501 US; 502 has no country row, which makes
    // it a test for everywhere.
    rows << QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, 3)")
                .arg(student)
         << QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, 7)")
                .arg(student)
         << QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, 4)")
                .arg(teacher)
         << QStringLiteral("delete from G_CLASS where CLASS_NUM in (4, 99)")
         << QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                           "values (500, 1, 1, 'German test')")
         << QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                           "values (501, 1, 1, 'American test')")
         << QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                           "values (502, 1, 1, 'Test for all')")
         << QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                           "values (1000001, 0, 1, 'Our course')")
         << QStringLiteral("insert into G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) values (500, "
                           "'DE')")
         << QStringLiteral("insert into G_COURSE_COUNTRY (COURSE_NUM, COUNTRY) values (501, "
                           "'US')");
    // The rows run in the order they were added, as links and deletes rely on earlier inserts.
    // exec returns an empty text on success; the first failure ends init and shows the statement.
    for (const QString &row : rows)
        QVERIFY2(m_main->exec(row).isEmpty(), qPrintable(row));
    m_session = std::make_unique<TAppSession>(true);
    // Leaves the session connected to both databases with empty class and course lists, so a slot
    // that needs a list has to load it first.
    m_session->resetDatabases();
}

void TestAppSession::cleanup()
{
    // The session goes first, while its connections still exist. The settings are put back last,
    // which undoes changes such as another SECURITY_LEVEL.
    m_session.reset();
    m_main.reset();
    m_local.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

// Only the number is filled in beforehand; the load completes the record, from the tables for a
// real user or from the single-user settings for 0. Slots that depend on a setting must therefore
// change it before calling this.
void TestAppSession::loadUser(int userNum)
{
    TUser user;
    user.USER_NUM = userNum;
    m_session->setCurrentUser(user, false, false);
    QVERIFY2(m_session->loadCurrentUserAndClass(TAppSession::UsersForm, false),
             qPrintable(m_session->result().fullText()));
}

void TestAppSession::resetSignalsInOrder()
{
    // One list shared by the four handlers shows the order between different signals, which a spy
    // for each signal would not.
    QStringList order;
    connect(m_session.get(), &TAppSession::classesReloaded, this,
            [&order] { order << QStringLiteral("classes"); });
    connect(m_session.get(), &TAppSession::usersReloaded, this,
            [&order](int value) { order << QStringLiteral("users %1").arg(value); });
    connect(m_session.get(), &TAppSession::syllabiReloaded, this,
            [&order] { order << QStringLiteral("syllabi"); });
    connect(m_session.get(), &TAppSession::coursesReloaded, this,
            [&order] { order << QStringLiteral("courses"); });
    // The lists are filled first, so that finding them empty after the reset means something. What
    // these loads signalled is dropped by the clear.
    QVERIFY(m_session->reloadClasses(false));
    QVERIFY(m_session->reloadCourses(false));
    order.clear();

    m_session->resetDatabases();
    // A reset reports users with 0, whereas the load in loggedInStudent reports them with -1.
    QCOMPARE(order, (QStringList{QStringLiteral("classes"), QStringLiteral("users 0"),
                                 QStringLiteral("syllabi"), QStringLiteral("courses")}));
    QVERIFY(m_session->classes()->isEmpty());
    QVERIFY(m_session->courses()->isEmpty());
    QCOMPARE(m_session->database().connectionName(), mainConnectionName);
    QVERIFY(m_session->localDatabase().isOpen());
}

void TestAppSession::singleUserWhenNobodyLoggedIn()
{
    TProgramSettings *settings = TProgramSettings::instance();
    // These values must turn up in the made-up user. Sounds are switched on here so that the last
    // check can show the load switching them off.
    settings->USER_SINGLE_VOICE = TUser::Tenor;
    settings->USER_SINGLE_SHOW_CORRECT = false;
    settings->userSoundsAllowed = true;
    loadUser(0);
    const TUser &user = *m_session->currentUser();
    // With nobody logged in the session still has a user and a class: the highest access, the
    // default class 1 and its syllabus 15.
    QCOMPARE(user.USER_ACCESS, int(TUser::SystemAdministrator));
    QCOMPARE(user.CLASS_NUM, 1);
    QCOMPARE(user.VOICETYPE, int(TUser::Tenor));
    QVERIFY(!user.SHOW_CORRECT_FEEDBACK);
    QVERIFY(!user.SHOW_FIRST_LOGIN_SCREEN);
    QCOMPARE(m_session->currentClass()->CLASS_NUM, 1);
    QCOMPARE(m_session->practiseSyllabus(), 15);
    QVERIFY(!settings->userSoundsAllowed);
}

void TestAppSession::loggedInStudent()
{
    QSignalSpy users(m_session.get(), &TAppSession::usersReloaded);
    TUser user;
    user.USER_NUM = student;
    m_session->setCurrentUser(user, false, false);
    // Called directly and not through loadUser, because the last argument is true here. The users
    // are then reported once, with -1.
    QVERIFY(m_session->loadCurrentUserAndClass(TAppSession::UsersForm, true));
    QCOMPARE(users.count(), 1);
    QCOMPARE(users.first().first().toInt(), -1);
    QCOMPARE(m_session->currentUser()->LOGIN_NAME, QStringLiteral("user%1").arg(student));
    QCOMPARE(m_session->currentClass()->CLASS_NAME, QStringLiteral("Class 3"));
    QVERIFY(TProgramSettings::instance()->userSoundsAllowed);

    // The class matches: a closing security form reads nothing.
    QVERIFY(m_main->exec(QStringLiteral("delete from G_CLASS where CLASS_NUM = 3")).isEmpty());
    // The row of class 3 has just been deleted, so a fresh read would have ended at the default
    // class 1. Still holding 3 shows that the loaded class was kept.
    QVERIFY(m_session->loadCurrentUserAndClass(TAppSession::SecurityForm, false));
    QCOMPARE(m_session->currentClass()->CLASS_NUM, 3);
}

void TestAppSession::classThatIsGoneMeansTheDefaultClass()
{
    loadUser(strayStudent);
    // The user's record is moved to class 1 together with the current class, so the two agree. The
    // missing class 99 counts as no error, and the result stays ok.
    QCOMPARE(m_session->currentUser()->CLASS_NUM, 1);
    QCOMPARE(m_session->currentClass()->CLASS_NUM, 1);
    QVERIFY(m_session->result().isOk());
}

void TestAppSession::classesOfTheUser_data()
{
    QTest::addColumn<int>("userNum");
    QTest::addColumn<QList<int>>("classes");
    // Links narrow the list for a student: 3 and 7 remain of the four classes 1, 3, 7 and 9.
    QTest::newRow("student linked to 3 and 7") << student << QList<int>{3, 7};
    // No links means no narrowing, so this student gets the same classes as the teacher. Classes 4
    // and 99 were deleted in init and appear for nobody.
    QTest::newRow("student without links") << looseStudent << QList<int>{1, 3, 7, 9};
    QTest::newRow("teacher") << teacher << QList<int>{1, 3, 7, 9};
}

void TestAppSession::classesOfTheUser()
{
    QFETCH(int, userNum);
    QFETCH(QList<int>, classes);
    loadUser(userNum);
    // Created after the user was loaded, so that only the signal of the reload is counted.
    QSignalSpy reloaded(m_session.get(), &TAppSession::classesReloaded);
    QVERIFY2(m_session->reloadClasses(true), qPrintable(m_session->result().fullText()));
    QCOMPARE(reloaded.count(), 1);
    QList<int> read;
    for (const TClass *schoolClass : *m_session->classes())
        read.append(schoolClass->CLASS_NUM);
    // The class list comes in name order, the expected numbers are ascending. Sorting makes the
    // check independent of the names.
    std::sort(read.begin(), read.end());
    QCOMPARE(read, classes);
}

void TestAppSession::studentOfOneClassHoldsItAsRead_data()
{
    QTest::addColumn<int>("classNum");
    QTest::addColumn<QString>("className");
    // Class 11 has no syllabus row: its default syllabus is added and stored.
    QTest::newRow("own class") << 11 << QStringLiteral("Class 11");
    // The seed already holds class 1 with its syllabus link, so nothing needs repair here. The
    // slot inserts class 11 for this row too, where it goes unused.
    QTest::newRow("default class") << 1 << QStringLiteral("Default Class");
}

// A student of one class holds it as a read of the class list would: its
// details, its translated name, its default syllabus repaired and stored,
// in a record of the list's own; the session's current class agrees.
void TestAppSession::studentOfOneClassHoldsItAsRead()
{
    QFETCH(int, classNum);
    QFETCH(QString, className);
    // A number init does not use, so the new rows cannot clash with its users.
    const int oneClassStudent = 1000014;
    // The user's own class and the single link name the same class. The level 20201 and the
    // inactive topic 2 are there so that the checks at the end can tell whether the details were
    // read.
    const QStringList rows{
        QStringLiteral("insert into G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) values (11, 15, "
                       "'Class 11')"),
        QStringLiteral("insert into G_CLASSLEVELS (CLASS_NUM, TOPIC_NUM, SYLLABUS_NUM, "
                       "LEVEL_DEF_NUM) values (%1, 2, 15, 20201)")
            .arg(classNum),
        QStringLiteral("insert into G_CLASSTOPIC (CLASS_NUM, TOPIC_NUM, TOPIC_ACTIVE) values (%1, "
                       "2, 0)")
            .arg(classNum),
        QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM) values "
                       "(%1, 'one', 0, %2)")
            .arg(oneClassStudent)
            .arg(classNum),
        QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, %2)")
            .arg(oneClassStudent)
            .arg(classNum)};
    for (const QString &row : rows)
        QVERIFY2(m_main->exec(row).isEmpty(), qPrintable(row));
    loadUser(oneClassStudent);
    QVERIFY2(m_session->reloadClasses(true), qPrintable(m_session->result().fullText()));
    QCOMPARE(m_session->classes()->size(), 1);
    const TClass *held = m_session->classes()->first();
    // Compares addresses: equal content in two records, so an edit to the listed class does not
    // change the current one.
    QVERIFY(held != m_session->currentClass().data());

    TTaskResult result;
    QSqlQuery stored(m_session->database());
    QVERIFY(stored.exec(QStringLiteral("select SYLLABUS_NUM from G_CLASS_SYLLABUS where "
                                       "CLASS_NUM = %1")
                            .arg(classNum)));
    // No link was inserted for class 11, so a row found here was written by the session. This has
    // to be checked before the list below is read, because that read would repair the class
    // itself.
    QVERIFY(stored.next());
    QCOMPARE(stored.value(0).toInt(), 15);
    // A plain list read limited to this class serves as the yardstick for what the session holds.
    TClassList read;
    QVERIFY2(read.read(result, m_session->database(), true, {classNum}, nullptr),
             qPrintable(result.fullText()));
    QCOMPARE(read.size(), 1);
    const TClass *fresh = read.first();
    QCOMPARE(held->CLASS_NUM, classNum);
    QCOMPARE(held->CLASS_NAME, className);
    QCOMPARE(held->CLASS_NAME, fresh->CLASS_NAME);
    QCOMPARE(held->SYLLABUS_NUM, fresh->SYLLABUS_NUM);
    QCOMPARE(held->syllabi, fresh->syllabi);
    // The current class, read on its own, is repaired as well.
    QCOMPARE(m_session->currentClass()->syllabi, fresh->syllabi);
    QCOMPARE(m_session->currentClassSyllabusNum(), fresh->SYLLABUS_NUM);
    QCOMPARE(held->levels.size(), 1);
    // The arguments are topic and syllabus, matching the row inserted above with topic 2, syllabus
    // 15 and level 20201.
    QCOMPARE(held->levelFor(2, 15), 20201);
    QCOMPARE(held->inactiveTopicNumbers(), QList<int>{2});
    QCOMPARE(held->inactiveTopicNumbers(), fresh->inactiveTopicNumbers());
}

void TestAppSession::unforcedReloadsKeepTheCache()
{
    // Fills the four lists before the spies exist, so that only the later, unforced calls are
    // counted.
    QVERIFY(m_session->reloadClasses(false));
    QVERIFY(m_session->reloadUsers(false, -1));
    QVERIFY(m_session->reloadSyllabi(false));
    QVERIFY(m_session->reloadCourses(false));
    QSignalSpy classes(m_session.get(), &TAppSession::classesReloaded);
    QSignalSpy users(m_session.get(), &TAppSession::usersReloaded);
    QSignalSpy syllabi(m_session.get(), &TAppSession::syllabiReloaded);
    QSignalSpy courses(m_session.get(), &TAppSession::coursesReloaded);
    // Emptying the tables behind the session's back tells a cached list from a fresh read: the
    // cache still holds courses, a read finds none.
    QVERIFY(m_main->exec(QStringLiteral("delete from G_COURSE_COUNTRY")).isEmpty());
    QVERIFY(m_main->exec(QStringLiteral("delete from G_COURSE")).isEmpty());
    QVERIFY(m_session->reloadClasses(false));
    QVERIFY(m_session->reloadUsers(false, -1));
    QVERIFY(m_session->reloadSyllabi(false));
    QVERIFY(m_session->reloadCourses(false));
    // An unforced reload of a filled list is silent for classes, users and syllabi. The courses
    // are signalled even when they come from the cache, and listeners must allow for that.
    QCOMPARE(classes.count() + users.count() + syllabi.count(), 0);
    QCOMPARE(courses.count(), 1);
    // The four courses of init, 500, 501, 502 and 1000001, are still held; the forced reload below
    // finds the empty table.
    QCOMPARE(m_session->courses()->size(), 4);
    QVERIFY(m_session->reloadCourses(true));
    QVERIFY(m_session->courses()->isEmpty());
}

// A page that reloads the courses whenever they were reloaded.
void TestAppSession::courseListenerReloadingGetsOneSignal()
{
    int signalled = 0;
    // The handler calls the method whose signal it handles. If the inner call signalled too, the
    // two would call each other without end.
    connect(m_session.get(), &TAppSession::coursesReloaded, this, [this, &signalled] {
        ++signalled;
        QVERIFY(m_session->reloadCourses(false));
    });
    QVERIFY(m_session->reloadCourses(false));
    QCOMPARE(signalled, 1);
    // The list is already loaded now, yet a new call from outside signals once more, which takes
    // the count from 1 to 2.
    QVERIFY(m_session->reloadCourses(false));
    QCOMPARE(signalled, 2);
}

void TestAppSession::accessChecks_data()
{
    // Going by the row names, security levels 0 and 1 work without a login, 2 asks for one and 3
    // logs in automatically.
    QTest::addColumn<int>("securityLevel");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<int>("minimumAccess");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("studentLoggedIn");
    QTest::addColumn<bool>("hasAccess");
    QTest::newRow("no login, single user") << 0 << 0 << 3 << false << false << true;
    // Without a login the user's own level does not limit anything: this student has access 0 and
    // still passes a check for 2.
    QTest::newRow("no login, student on file") << 1 << student << 2 << false << false << true;
    // With a login the user's level is compared with the one asked for. 0 is below 1, so the
    // student is refused, while the teacher's 1 is enough in the next row.
    QTest::newRow("login, student") << 2 << student << 1 << true << true << false;
    QTest::newRow("login, teacher") << 2 << teacher << 1 << true << false << true;
    QTest::newRow("login, teacher asks for more") << 2 << teacher << 2 << true << false << false;
    // An automatic login counts as logged in but not as a student's login, and the student passes
    // a check for 1 that fails at security level 2.
    QTest::newRow("automatic login, student") << 3 << student << 1 << true << false << true;
    QTest::newRow("automatic login, student's own") << 3 << student << 0 << true << false
                                                    << true;
    QTest::newRow("automatic login, teacher") << 3 << teacher << 1 << true << false << true;
}

void TestAppSession::accessChecks()
{
    QFETCH(int, securityLevel);
    QFETCH(int, userNum);
    QFETCH(int, minimumAccess);
    QFETCH(bool, loggedIn);
    QFETCH(bool, studentLoggedIn);
    QFETCH(bool, hasAccess);
    // Set before the user is loaded, so that the load already runs under this security level.
    TProgramSettings::instance()->SECURITY_LEVEL = securityLevel;
    loadUser(userNum);
    QCOMPARE(m_session->isUserLoggedIn(), loggedIn);
    QCOMPARE(m_session->isStudentLoggedIn(), studentLoggedIn);
    QCOMPARE(m_session->currentUserHasAccess(minimumAccess), hasAccess);
}

void TestAppSession::cLocaleOffersUsContent()
{
    // The C locale names no country, and the session takes that as the United States.
    QCOMPARE(m_session->countryCode(), QStringLiteral("US"));
    loadUser(0);
    QVERIFY2(m_session->reloadSyllabi(false), qPrintable(m_session->result().fullText()));
    QVERIFY(m_session->syllabusChoices(0).indexOfNumber(15) >= 0);
    QVERIFY(m_session->reloadCourses(false));
    const TIntTextList tests = m_session->courseChoices(false, true, false, 0, false, false);
    // Test 500 is for Germany and drops out, 501 is for the US, and 502 has no country and stays.
    // Course 1000001 is of type 0 and so is no test.
    QCOMPARE(tests, (TIntTextList{TIntText(501, QStringLiteral("American test")),
                                  TIntText(502, QStringLiteral("Test for all"))}));
}

void TestAppSession::userChoicesByClass()
{
    QVERIFY(m_session->reloadUsers(false, -1));
    // The teacher's link to the class that is gone went with it.
    QVERIFY(m_session->userChoices(true, false, 4, 0).isEmpty());
    // No link row ties the teacher to class 9; the class in the user's own record is enough to be
    // found.
    const TIntTextList inClass9 = m_session->userChoices(true, false, 9, 0);
    QCOMPARE(inClass9.size(), 1);
    QCOMPARE(inClass9.first().value, teacher);
    // Class 0 does not narrow the list. The last argument picks the kind of user: 1 gives the one
    // teacher, 2 the three students of init.
    QCOMPARE(m_session->userChoices(true, false, 0, 1).size(), 1);
    QCOMPARE(m_session->userChoices(true, false, 0, 2).size(), 3);
}

void TestAppSession::newCourses()
{
    TProgramSettings::instance()->databaseCloud = true;
    TProgramSettings::instance()->cloudBrowserEnabled = true;
    TProgramSettings::instance()->cloudHasLtiData = true;
    // A new course or test is ticked for no class, the teacher's own
    // neither, until the teacher chooses.
    loadUser(teacher);
    QVERIFY(m_session->reloadClasses(false));
    // Classes 1, 3, 7 and 9 are loaded and could be ticked, so the empty class list of the new
    // course does not come from a lack of classes.
    QCOMPARE(m_session->classes()->size(), 4);
    int courseNum = 0;
    // The number of the new course comes back in the last argument, and the course can then be
    // found in the session's list, marked as new.
    QVERIFY2(m_session->createCourse(0, QStringLiteral("New"), courseNum),
             qPrintable(m_session->result().fullText()));
    const TCourse *course = m_session->courses()->findCourse(courseNum);
    QVERIFY(course);
    QVERIFY(course->isNew);
    QVERIFY(m_session->currentClass());
    QVERIFY(course->classNums.isEmpty());
    // The links count as modified although there are none.
    QVERIFY(course->classLinksModified);
    QCOMPARE(course->TARGET_PLATFORM, 1);
    QCOMPARE(course->APP_NUM, 1);
    QVERIFY(m_session->createCourse(1, QStringLiteral("New test"), courseNum));
    QVERIFY(m_session->courses()->findCourse(courseNum)->classNums.isEmpty());

    // Type 2 is treated differently: its class links count as untouched and its target platform is
    // 0, where the course of type 0 above got 1.
    QVERIFY(m_session->createCourse(2, QStringLiteral("Lessons"), courseNum));
    const TCourse *lessons = m_session->courses()->findCourse(courseNum);
    QVERIFY(lessons->classNums.isEmpty());
    QVERIFY(!lessons->classLinksModified);
    QCOMPARE(lessons->TARGET_PLATFORM, 0);
}

void TestAppSession::savingTheCurrentUser()
{
    loadUser(student);
    // The edits below are made in this list, which must be loaded before findUser can return a
    // record from it.
    QVERIFY(m_session->reloadUsers(false, -1));
    QSignalSpy changed(m_session.get(), &TAppSession::currentUserChanged);
    TUser *other = m_session->users().findUser(teacher);
    other->FIRST_NAME = QStringLiteral("Robin");
    // The record is changed directly, so the flag that it needs saving has to be set by hand.
    other->modified = true;
    QVERIFY2(m_session->saveUsers(), qPrintable(m_session->result().fullText()));
    // Saving somebody else is no change of the current user, so listeners are left alone.
    QCOMPARE(changed.count(), 0);

    TUser *self = m_session->users().findUser(student);
    self->FIRST_NAME = QStringLiteral("Pat");
    self->modified = true;
    QVERIFY2(m_session->saveUsers(), qPrintable(m_session->result().fullText()));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toBool(), false);
    // The edit was made in the user list, yet the current user shows it too: saving carries the
    // new values over to the session's own user.
    QCOMPARE(m_session->currentUser()->FIRST_NAME, QStringLiteral("Pat"));
}

static int runTest(int argc, char *argv[])
{
    // The system locale is read once, from the environment of the start.
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    // Created after the variables are set and before a database is opened, since Qt's SQL classes
    // need an application object. initTestCase checks that the locale took effect.
    QCoreApplication app(argc, argv);
    TestAppSession test;
    return QTest::qExec(&test, argc, argv);
}

KORVEL_TEST_MAIN_FUNCTION(runTest)

#include "tst_appsession.moc"
