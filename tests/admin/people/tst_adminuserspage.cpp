// The users page on a fresh copy of the seed with users of every access
// level: the list of a class beside the editor, what one and several
// selected users allow, the refused and the confirmed deletes, a new user
// saved with its password as an Argon2i hash, several users changed at
// once, the clearing of results (a failing user stops the run, chosen tests
// go in one transaction), the students' CSV files through the page, the
// learning-platform launch, and switching security on.

#include "admin/adminpagefactory.h"
#include "admin/frmmustchangepassword.h"
#include "admin/people/adminuserspage.h"
#include "data/db/userpassword.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "student/edituser.h"
#include "student/frminputlist.h"
#include "student/userimportoptionsform.h"
#include "support/filedialoganswer.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/schoollanguage.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/lineeditupper.h"
#include "widgets/listwidget.h"
#include "widgets/tablewidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

constexpr int usersKey = 10;
// The one class that init() adds. It holds every user of these tests except the system
// administrator, who is in the Default Class.
constexpr int violinsClass = 3;
constexpr int sysAdminNum = 1001;
constexpr int adminNum = 1002;
constexpr int teacherNum = 1003;
// A student whose first result is eight days old, one whose first is six
// days old, one without results.
constexpr int annaNum = 1004;
constexpr int bertNum = 1005;
constexpr int carlNum = 1006;
// Numbers in G_COURSE, which holds courses and tests alike. clearingOneUserNamesItsRow() stores
// the first as a course with COURSE_TYPE 0, and chosenTestsClearInOneTransaction() stores both as
// tests with COURSE_TYPE 1.
constexpr int quizA = 1000001;
constexpr int quizB = 1000002;
// init() gives every user this password, and the test that enables security types it as the right
// one.
const QString userPassword = QStringLiteral("SECRET1");

// Looks up a widget, menu or action of the page by object name and type. The result is null unless
// both fit, so a renamed object has to be renamed here too.
template <class T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QAction *action(const TAdminUsersPage &page, const char *name)
{
    return child<QAction>(&page, name);
}

// The table beside the editor. Column 0 carries the user number as the value behind the text
// shown.
TTableWidget *userList(const TAdminUsersPage &page)
{
    return child<TTableWidget>(&page, "userList");
}

// A click on the user's row, with the keys held that the teacher holds.
void clickUser(const TAdminUsersPage &page, int userNum, Qt::KeyboardModifiers keys = {})
{
    TTableWidget *list = userList(page);
    const int row = list->rowOfValue(userNum, 0);
    // The check returns from this helper only, so after a failure the test function still runs its
    // next lines.
    QVERIFY2(row >= 0, qPrintable(QString::number(userNum)));
    // A click reaches only what lies inside the viewport. The row is scrolled into view first, and
    // its rectangle is read after that because scrolling moves it.
    list->scrollToItem(list->item(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys,
                      list->visualItemRect(list->item(row, 0)).center());
}

// The first click drops the old selection and the others add to it with Ctrl. The user named last
// becomes the current one, which deleteAfterConfirmation() relies on. Ctrl toggles a row, so a
// number given twice would be unselected again.
void selectUsers(const TAdminUsersPage &page, const QList<int> &userNums)
{
    for (int i = 0; i < userNums.count(); ++i)
        clickUser(page, userNums.at(i), i == 0 ? Qt::NoModifier : Qt::ControlModifier);
}

// Writes a separator as a dash, so that a single comparison covers the entries, their order and
// their grouping. QMenu::actions() also returns entries that are not visible.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *entry : menu->actions())
        texts << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    return texts;
}

} // namespace

// Each test gets a new database with the same six users, logged in as the teacher. A test that
// needs other rights or settings changes them before it calls showPage(). The settings instance is
// shared by the whole process, so init() resets it each time.
class TestAdminUsersPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void registeredUnderItsKey();
    void listsTheClassBesideTheEditor();
    void followsTheClassesPage();
    void headingNamesTheClassInTheLanguage_data();
    void headingNamesTheClassInTheLanguage();
    void severalUsersSelected();
    void teacherMayNotEditAnOutrankingUser();
    void deleteRefused_data();
    void deleteRefused();
    void deleteAfterConfirmation();
    void newUserIsSavedWithAHashedPassword();
    void invalidNewUserStaysSelected();
    void invalidNewUserCanBeDiscarded();
    void severalUsersTakeOneChangeAtOnce();
    void userLeavingTheClassLeavesTheList();
    void clearingStopsAtTheFailingUser();
    void clearingOneUserNamesItsRow();
    void chosenTestsClearInOneTransaction();
    void noTestResultsToChoose();
    void exportWritesTheStudents();
    void importChecksEveryLineFirst_data();
    void importChecksEveryLineFirst();
    void importCancelledChangesNothing_data();
    void importCancelledChangesNothing();
    void learningPlatformLaunch_data();
    void learningPlatformLaunch();
    void enablingSecurityAsksTheAdministratorsPassword_data();
    void enablingSecurityAsksTheAdministratorsPassword();
    void pictureOnScreen();

private:
    void exec(const QString &sql);
    // Deleting the table's rows that meet the condition fails with the
    // message from now on.
    void refuseDeletes(const QString &table, const QString &condition, const QString &message);
    // Returns the first value of the query as a number. It serves for counts and also for reading
    // a single numeric column such as CLASS_NUM.
    int count(const QString &sql) const;
    void logInAs(int userNum);
    std::unique_ptr<TAdminUsersPage> showPage(int classNum = violinsClass);
    // A cloud login through a learning platform's launch.
    static void launchFromPlatform(bool editClasses);

    TProgramSettings m_savedSettings;
    // Built by init() and dropped by cleanup(). The pages use its session, so they have to be
    // destroyed first, which holds because each is a local of its test.
    std::unique_ptr<SeededSession> m_seed;
    // One folder for the whole run, removed together with this object. Files stay in it from one
    // test to the next, so a test that writes one again has to truncate it.
    QTemporaryDir m_folder;
};

void TestAdminUsersPage::initTestCase()
{
    // Taken before the first init(), so the copy holds none of the values that the tests set.
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY(m_folder.isValid());
}

void TestAdminUsersPage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

// Runs one statement and reports it together with the database's error, since the tests build most
// statements from parts and the error alone would not show which one failed.
void TestAdminUsersPage::exec(const QString &sql)
{
    const QString error = m_seed->main().exec(sql);
    QVERIFY2(error.isEmpty(), qPrintable(sql + QLatin1Char('\n') + error));
}

// Makes the database itself refuse a delete, so the page meets a real error in the middle of its
// work. The condition names the row to be deleted as old, for example old.USER_NUM = 1005. Both
// names come from the table: G_STATS gives E_KEEP_G_STATS and KEEP_G_STATS, so this can be called
// once per table in a test.
void TestAdminUsersPage::refuseDeletes(const QString &table, const QString &condition,
                                       const QString &message)
{
    exec(QStringLiteral("create exception E_KEEP_%1 '%2'").arg(table, message));
    // The trigger uses the exception by name, so the exception has to be created first.
    // QString::arg() fills the table name into all three places marked %1.
    exec(QStringLiteral("create trigger KEEP_%1 for %1 before delete as begin if (%2) then "
                        "exception E_KEEP_%1; end")
             .arg(table, condition));
}

int TestAdminUsersPage::count(const QString &sql) const
{
    return m_seed->value(sql).toInt();
}

// Sets the settings before the session is built, inserts the class before its users, and lets the
// session read both again before the teacher is looked up and logged in.
void TestAdminUsersPage::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    // Fetched after setInstance(), so that the values below go into the instance now in force.
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = false;
    settings->cloudHasLtiData = false;
    settings->SECURITY_LEVEL = 2;
    settings->FORMS_ONLY_LOGIN_NAME = false;
    settings->PWS_LENGTH = 6;
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) values (%1, 15, "
                        "'Violins')")
             .arg(violinsClass));
    struct Row
    {
        int number;
        const char *login;
        int access;
        int classNum;
        const char *firstName;
        const char *lastName;
        // An SQL expression and not a value: it goes into the statement without quotes, so that
        // null and a date reckoned from the current time both work.
        const char *firstResult;
        // Differs between Anna and Bert on purpose. severalUsersTakeOneChangeAtOnce() needs two
        // users who disagree.
        int mustChange;
    };
    // The numbers expected in the tests follow from this table: six users in all, five of them in
    // Violins, three of those students. Access runs from 0 for a student to 3 for the system
    // administrator.
    const Row rows[] = {
        {sysAdminNum, "SYSADM", 3, 1, "", "", "null", 0},
        {adminNum, "ADMIN", 2, violinsClass, "", "", "null", 0},
        {teacherNum, "TEACHER", 1, violinsClass, "", "", "null", 0},
        {annaNum, "ANNA", 0, violinsClass, "Anna", "Adams",
         "dateadd(-8 day to current_timestamp)", 1},
        {bertNum, "BERT", 0, violinsClass, "Bert", "Brown",
         "dateadd(-6 day to current_timestamp)", 0},
        {carlNum, "CARL", 0, violinsClass, "", "", "null", 0},
    };
    for (const Row &row : rows) {
        // The call of arg() with three texts fills %5, %6 and %7 in one pass, after the single
        // calls have used up the lower numbers. Only %7 stands without quotes, as it takes an
        // expression.
        exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM, "
                            "FIRST_NAME, LAST_NAME, FIRST_RESULT_TIME, MUST_CHANGE_PASSWORD, "
                            "PASS_WORD) values (%1, '%2', %3, %4, '%5', '%6', %7, %8, '%9')")
                 .arg(row.number)
                 .arg(QLatin1String(row.login))
                 .arg(row.access)
                 .arg(row.classNum)
                 .arg(QLatin1String(row.firstName), QLatin1String(row.lastName),
                      QLatin1String(row.firstResult))
                 .arg(row.mustChange)
                 .arg(userPassword));
        // Membership is stored here as well as in CLASS_NUM of G_USER.
        // userLeavingTheClassLeavesTheList() checks that the page keeps the two in step.
        exec(QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, %2)")
                 .arg(row.number)
                 .arg(row.classNum));
        // Every user is enabled for both applications.
        for (int app : {1, 2})
            exec(QStringLiteral("insert into G_USER_APP (USER_NUM, APP_NUM) values (%1, %2)")
                     .arg(row.number)
                     .arg(app));
    }
    // The rows went in by plain SQL, so the session has to read them before logInAs() can be
    // expected to find the teacher.
    QVERIFY(m_seed->session().reloadClasses(true));
    QVERIFY(m_seed->session().reloadUsers(true, -1));
    logInAs(teacherNum);
}

void TestAdminUsersPage::cleanup()
{
    // Runs also after a failed check, when the test's page is already gone, so neither rows nor
    // triggers reach the next test.
    m_seed.reset();
}

// Takes the user from the session's list, so a user who was just inserted needs a reload first.
// The tests call this before showPage(), so that the page is built for the user it is meant for.
void TestAdminUsersPage::logInAs(int userNum)
{
    const TUser *user = m_seed->session().users().findUser(userNum);
    QVERIFY(user);
    m_seed->session().setCurrentUser(*user, false, true);
}

// Builds the page directly, as registeredUnderItsKey() covers the way through the factory. It
// waits for the window so that clicks can land, and returns null if the window does not appear.
// The page has no parent and belongs to the caller.
std::unique_ptr<TAdminUsersPage> TestAdminUsersPage::showPage(int classNum)
{
    auto page = std::make_unique<TAdminUsersPage>(usersKey, &m_seed->session(), nullptr);
    page->resize(1000, 720);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    // Tells the page which class is chosen, as the classes page would. The second argument says
    // whether several classes are selected.
    page->classSelected(classNum, false);
    return page;
}

void TestAdminUsersPage::registeredUnderItsKey()
{
    TAdminPageFactory *factory = TAdminPageFactory::find(usersKey);
    QVERIFY(factory);
    QCOMPARE(factory->id, QStringLiteral("user"));
    QCOMPARE(QLatin1String(factory->title), QLatin1String("Users"));
    // Declared before the page so that it is destroyed after it. The other way round, the parent
    // would delete its child and the unique_ptr would delete it a second time.
    QWidget parent;
    const std::unique_ptr<TAdminPage> page(factory->create(&m_seed->session(), &parent));
    QVERIFY(qobject_cast<TAdminUsersPage *>(page.get()));
    QCOMPARE(page->adminKey(), usersKey);
    // The page has to keep the session and the parent it was given apart: one is its owner(), the
    // other its parent widget.
    QCOMPARE(page->owner(), &m_seed->session());
    QCOMPARE(page->parentWidget(), &parent);
}

void TestAdminUsersPage::listsTheClassBesideTheEditor()
{
    // Stands from the start, so that the count of zero at the end covers every step of the test.
    TMessageBoxRecorder boxes;
    const auto page = showPage();
    QVERIFY(page);
    TTableWidget *list = userList(*page);
    QStringList names;
    for (int row = 0; row < list->rowCount(); ++row)
        names << list->cellText(row, 0);
    // Sorted by the text shown and not by number, so ADMIN comes between Adams and Brown. A user
    // without a name is listed by login alone, and SYSADM is missing because it is in the Default
    // Class.
    QCOMPARE(names, (QStringList{"Adams, Anna (ANNA)", "ADMIN", "Brown, Bert (BERT)", "CARL",
                                 "TEACHER"}));
    QCOMPARE(child<QLabel>(page.get(), "labelUserList")->text(), QStringLiteral("Violins Users"));
    QVERIFY(child<QWidget>(page.get(), "filterGroup")->isHidden());
    // The message belongs to a login through a learning platform. learningPlatformLaunch() covers
    // the case in which it is shown.
    QVERIFY(!child<QWidget>(page.get(), "ltiMessage")->isVisible());

    clickUser(*page, carlNum);
    TEditUser *editor = child<TEditUser>(page.get(), "editUser");
    QCOMPARE(editor->loginNameEdit()->text(), QStringLiteral("CARL"));
    QVERIFY(child<QToolButton>(page.get(), "btnDeleteUser")->isEnabled());
    QCOMPARE(child<QToolButton>(page.get(), "btnDeleteUser")->toolTip(),
             QStringLiteral("Delete User"));
    // Results are an administrator's.
    const QMenu *usersMenu = child<QToolButton>(page.get(), "btnMiscUserMenu")->menu();
    // The entry for clearing results is in the teacher's menu too. It is only disabled, which the
    // next check shows.
    QCOMPARE(menuTexts(usersMenu),
             (QStringList{"Import students...", "Export students...", "-",
                          "Clear results for this user", "-", "Show users in selected class",
                          "Show users in all classes"}));
    QVERIFY(!child<QMenu>(page.get(), "resultsMenu")->isEnabled());
    QVERIFY(action(*page, "actionExport")->isEnabled());

    // Showing a user rewrites nothing of it, its names' letters included.
    clickUser(*page, annaNum);
    // Moving away from Anna gives the page its chance to save her. The names read back must still
    // have their small letters.
    clickUser(*page, carlNum);
    QCOMPARE(m_seed->value(QStringLiteral("select FIRST_NAME || ' ' || LAST_NAME from G_USER "
                                          "where USER_NUM = %1")
                               .arg(annaNum))
                 .toString(),
             QStringLiteral("Anna Adams"));

    // The teacher itself may be edited but not deleted.
    clickUser(*page, teacherNum);
    // The two checks belong together: for the teacher's own row the delete button is off while the
    // details stay open.
    QVERIFY(!child<QToolButton>(page.get(), "btnDeleteUser")->isEnabled());
    QVERIFY(child<QWidget>(page.get(), "userDetailsGroup")->isEnabled());

    // All classes list the system administrator of the Default Class too.
    action(*page, "actionShowUsersAllClasses")->trigger();
    QCOMPARE(child<QLabel>(page.get(), "labelUserList")->text(), QStringLiteral("All Users"));
    QVERIFY(list->rowOfValue(sysAdminNum, 0) >= 0);
    // The longer list must not lose the selection. The teacher stays current although the rows
    // around have changed.
    QCOMPARE(list->currentValue(), teacherNum);
    QCOMPARE(boxes.count(), 0);
}

// Several classes selected on the classes page disable the page; one
// class again enables it with that class's users.
void TestAdminUsersPage::followsTheClassesPage()
{
    const auto page = showPage();
    QVERIFY(page);
    // The page is disabled as a whole, so none of its parts has to be checked here.
    page->classSelected(violinsClass, true);
    QVERIFY(!page->isEnabled());
    page->classSelected(TUser::defaultClassNum, false);
    QVERIFY(page->isEnabled());
    QCOMPARE(child<QLabel>(page.get(), "labelUserList")->text(),
             QStringLiteral("Default Class Users"));
    TTableWidget *list = userList(*page);
    // Only SYSADM is in the Default Class. The list has one row, and that user is selected without
    // a click.
    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->currentValue(), sysAdminNum);
}

void TestAdminUsersPage::headingNamesTheClassInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    // The word is translated and moves to the front with a colon, while the class's name stays as
    // the school wrote it.
    QTest::newRow("German") << "de_DE" << "Benutzer: Violins";
    // The colon stays with its word when the heading wraps.
    QTest::newRow("French") << "fr_FR" << QStringLiteral("Utilisateurs\u00a0: Violins");
}

// The heading is one sentence around the class's name, in the word order of
// the language chosen while the page is open.
void TestAdminUsersPage::headingNamesTheClassInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, heading);
    // Made before the page and therefore run after the page is destroyed. It also runs when a
    // check returns early, so later tests find English again.
    const auto restore = qScopeGuard([] { switchSchoolLanguage(QStringLiteral("en_US")); });
    const auto page = showPage();
    QVERIFY(page);
    QVERIFY(switchSchoolLanguage(language));
    // As the main window hands a language change to its pages.
    page->retranslate();
    QCOMPARE(child<QLabel>(page.get(), "labelUserList")->text(), heading);
}

void TestAdminUsersPage::severalUsersSelected()
{
    // The results menu is closed to a teacher, so this test needs an administrator.
    logInAs(adminNum);
    const auto page = showPage();
    QVERIFY(page);
    selectUsers(*page, {carlNum, bertNum});
    // Shows first that the clicks with Ctrl selected both users, since the checks below mean
    // nothing with only one.
    QCOMPARE(userList(*page)->selectedValues(0).count(), 2);
    QVERIFY(!child<QToolButton>(page.get(), "btnNewUser")->isEnabled());
    QCOMPARE(child<QToolButton>(page.get(), "btnDeleteUser")->toolTip(),
             QStringLiteral("Delete Users"));
    // These four are off while several users are selected, even for an administrator.
    for (const char *name : {"actionImport", "actionExport", "actionResClearUserSelectedCourses",
                             "actionResClearUserSelectedTests"})
        QVERIFY2(!action(*page, name)->isEnabled(), name);
    const QMenu *results = child<QMenu>(page.get(), "resultsMenu");
    QVERIFY(results->isEnabled());
    QCOMPARE(results->title(), QStringLiteral("Clear results for these users"));
    // Clearing all practice results works for several users at once, in contrast to the choice of
    // single tests and courses above.
    QVERIFY(action(*page, "actionResClearUserAllPrac")->isEnabled());

    // One user again.
    clickUser(*page, carlNum);
    // A plain click drops the other user from the selection, and the page has to return to its
    // state for one.
    QVERIFY(child<QToolButton>(page.get(), "btnNewUser")->isEnabled());
    QCOMPARE(results->title(), QStringLiteral("Clear results for this user"));
}

// At security level 2 a teacher sees an administrator in the list but can
// neither edit nor delete it; at level 0 ranks are not compared.
void TestAdminUsersPage::teacherMayNotEditAnOutrankingUser()
{
    const auto page = showPage();
    QVERIFY(page);
    clickUser(*page, adminNum);
    // The administrator has access 2 and the teacher 1, so both the details and the delete button
    // are closed.
    QVERIFY(!child<QWidget>(page.get(), "userDetailsGroup")->isEnabled());
    QVERIFY(!child<QToolButton>(page.get(), "btnDeleteUser")->isEnabled());
    // A user of the same rank has to open the details again after the administrator's row has
    // closed them.
    clickUser(*page, teacherNum);
    QVERIFY(child<QWidget>(page.get(), "userDetailsGroup")->isEnabled());
    // Nobody is raised above the teacher's own level.
    clickUser(*page, adminNum);
    // The administrator's row is visited just before, so a level offered for that user would show
    // up here if it stayed in the box. findData() gives -1 for a value that is not offered.
    clickUser(*page, carlNum);
    QCOMPARE(child<QComboBox>(page.get(), "comboAccess")->findData(int(TUser::Administrator)), -1);

    // Changed while the page is open, so the page has to compare with the present level at each
    // selection and not with one remembered from its start.
    TProgramSettings::instance()->SECURITY_LEVEL = 0;
    clickUser(*page, adminNum);
    QVERIFY(child<QWidget>(page.get(), "userDetailsGroup")->isEnabled());
    QVERIFY(child<QToolButton>(page.get(), "btnDeleteUser")->isEnabled());
}

void TestAdminUsersPage::deleteRefused_data()
{
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<bool>("cloud");
    // An empty caption in a row means that the caption is not compared.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");

    QTest::newRow("yourself") << QList<int>{teacherNum} << false << QString()
                              << "You cannot delete yourself.";
    // The teacher stands between two students here, so the refusal must not depend on being the
    // first or the last one selected.
    QTest::newRow("yourself among three")
        << QList<int>{carlNum, teacherNum, bertNum} << false << "Delete multiple users"
        << "You have selected multiple users to delete, including yourself.\nYou can unselect "
           "yourself, and try again.";
    // Anna's first result is eight days old. deleteAfterConfirmation() deletes Bert, whose first
    // is six days old, so the limit lies between the two. Carl has no results and does not stop
    // the delete.
    QTest::newRow("cloud student with old results")
        << QList<int>{carlNum, annaNum} << true << "Delete multiple users"
        << "User ANNA has stored results and cannot be deleted.\nYou can unselect that user, "
           "and try again.";
    // One user of higher access stops the whole delete, including that of the student selected
    // with it.
    QTest::newRow("higher access among two")
        << QList<int>{carlNum, adminNum} << false << "Delete multiple users"
        << "User ADMIN has a higher access level and cannot be deleted.\nYou can unselect that "
           "user, and try again.";
}

void TestAdminUsersPage::deleteRefused()
{
    QFETCH(QList<int>, selection);
    QFETCH(bool, cloud);
    QFETCH(QString, caption);
    QFETCH(QString, text);

    // Set before the page is built, so that the page knows the mode from its start.
    TProgramSettings::instance()->databaseCloud = cloud;
    const auto page = showPage();
    QVERIFY(page);
    selectUsers(*page, selection);
    // Made after the selection, so that it records only what the delete itself shows.
    TMessageBoxRecorder boxes;
    // The button is disabled for some of these selections; its slot
    // refuses them by itself.
    QMetaObject::invokeMethod(page.get(), "on_btnDeleteUser_clicked");
    // Exactly one box: after the refusal no question may follow that could still be answered with
    // Yes.
    QCOMPARE(boxes.texts(), QStringList{text});
    if (!caption.isEmpty())
        QCOMPARE(boxes.last().caption, caption);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    // Nobody is deleted, not even those of the selection who could have been.
    QCOMPARE(count(QStringLiteral("select count(*) from G_USER")), 6);
}

// A cloud student whose first result is six days old may go; the question
// defaults to No, and after Yes the row below the current one is selected.
void TestAdminUsersPage::deleteAfterConfirmation()
{
    TProgramSettings::instance()->databaseCloud = true;
    const auto page = showPage();
    QVERIFY(page);
    // Carl is clicked last and is therefore the current user. That decides which row is selected
    // after the delete.
    selectUsers(*page, {bertNum, carlNum});
    QVERIFY(child<QToolButton>(page.get(), "btnDeleteUser")->isEnabled());
    TMessageBoxRecorder boxes;
    // No answer is prepared for this first question, so it ends with its default of No and all six
    // users stay.
    QTest::mouseClick(child<QToolButton>(page.get(), "btnDeleteUser"), Qt::LeftButton);
    QCOMPARE(boxes.texts(),
             QStringList{"Are you sure you wish to delete 2 users, and all of their results?"});
    QCOMPARE(boxes.last().caption, QStringLiteral("Delete multiple users"));
    QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
    QCOMPARE(count(QStringLiteral("select count(*) from G_USER")), 6);

    // The second round differs only in the answer, so the delete can come from nothing but the
    // Yes.
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(page.get(), "btnDeleteUser"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 2);
    // The numbers are those of Bert and Carl.
    QCOMPARE(count(QStringLiteral("select count(*) from G_USER where USER_NUM in (1005, 1006)")),
             0);
    QCOMPARE(count(QStringLiteral("select count(*) from G_USER")), 4);
    TTableWidget *list = userList(*page);
    // Four users are left in the database, but the list shows three because SYSADM is not in this
    // class.
    QCOMPARE(list->rowCount(), 3);
    // The teacher's row stood below Carl's in the list.
    QCOMPARE(list->currentValue(), teacherNum);
}

void TestAdminUsersPage::newUserIsSavedWithAHashedPassword()
{
    const auto page = showPage();
    QVERIFY(page);
    clickUser(*page, carlNum);
    QTest::mouseClick(child<QToolButton>(page.get(), "btnNewUser"), Qt::LeftButton);
    TTableWidget *list = userList(*page);
    QCOMPARE(list->currentText(), QStringLiteral(" < NEW USER > "));
    // The new user has a number before it is stored, and the later queries ask for it by that
    // number.
    const int newNum = list->currentValue();
    QVERIFY(newNum > carlNum);
    TEditUser *editor = child<TEditUser>(page.get(), "editUser");
    // The focus may arrive only after the click has been handled, so the check is repeated for a
    // while.
    QTRY_VERIFY(editor->loginNameEdit()->hasFocus());
    // Up to here the new user exists on the page only.
    QCOMPARE(count(QStringLiteral("select count(*) from G_USER where USER_NUM = %1").arg(newNum)),
             0);

    // Typed in small letters. The stored login is expected in capitals.
    typeIntoLineEdit(editor->loginNameEdit(), QStringLiteral("dora"));
    // Registered before the click on the button, because a modal dialog keeps that click from
    // returning until it is closed. The handler fills in both fields and accepts.
    onNextModal<TfrmMustChangePassword>([](TfrmMustChangePassword *form) {
        typeIntoLineEdit(form->findChild<QLineEdit *>(QStringLiteral("lePassword")),
                         QStringLiteral("dora-pass9"));
        typeIntoLineEdit(form->findChild<QLineEdit *>(QStringLiteral("lePassword2")),
                         QStringLiteral("dora-pass9"));
        QTest::mouseClick(form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(editor, "btnChangePassword"), Qt::LeftButton);
    // Leaving the new user saves it, in the class shown.
    TMessageBoxRecorder boxes;
    // There is no separate save: choosing another row is what stores the new user, and no box may
    // appear on the way.
    clickUser(*page, carlNum);
    QCOMPARE(boxes.texts(), QStringList());
    // Joins login name, access and class into one text, so that a single comparison covers all
    // three. Access 0 makes the new user a student.
    QCOMPARE(m_seed->value(QStringLiteral("select LOGIN_NAME || '/' || USER_ACCESS || '/' || "
                                          "CLASS_NUM from G_USER where USER_NUM = %1")
                               .arg(newNum))
                 .toString(),
             QStringLiteral("DORA/0/%1").arg(violinsClass));
    // The new password is looked for in G_USER_PASSWORD, not in the PASS_WORD column that init()
    // fills for its users.
    const QString stored =
        m_seed->value(QStringLiteral("select PASS_WORD from G_USER_PASSWORD where USER_NUM = %1")
                          .arg(newNum))
            .toString();
    QVERIFY2(TUserPassword::isHash(stored), qPrintable(stored));
    QVERIFY(stored.startsWith(QLatin1String("$argon2i$")));
    // A hash with a random salt differs each time, so it cannot be compared with a fixed text. It
    // is checked by matching the typed password against it.
    QVERIFY(TUserPassword::create()->matches(QStringLiteral("dora-pass9"), stored));
    // Once saved, the row shows the login name in place of the text for a new user.
    QCOMPARE(list->textOfValue(newNum, 0), QStringLiteral("DORA"));
}

void TestAdminUsersPage::invalidNewUserStaysSelected()
{
    const auto page = showPage();
    QVERIFY(page);
    // Nothing is typed into the new user, and the missing password is what the page reports.
    QTest::mouseClick(child<QToolButton>(page.get(), "btnNewUser"), Qt::LeftButton);
    TTableWidget *list = userList(*page);
    const int newNum = list->currentValue();
    TMessageBoxRecorder boxes;
    clickUser(*page, carlNum);
    QCOMPARE(boxes.texts(), QStringList{"Each user must have a password!"});
    // The click first moves the list to Carl, and the page may set it back only afterwards, so the
    // test waits.
    QTRY_COMPARE(list->currentValue(), newNum);
    // The current row and the selection are separate in a table. Both have to be back on the new
    // user alone.
    QCOMPARE(list->selectedValues(0), QList<int>{newNum});
    QCOMPARE(count(QStringLiteral("select count(*) from G_USER where USER_NUM = %1").arg(newNum)),
             0);
    // The class choice goes back as well.
    action(*page, "actionShowUsersAllClasses")->trigger();
    // Showing all classes would also mean leaving the user, so the same check refuses it with a
    // second box.
    QCOMPARE(boxes.count(), 2);
    QVERIFY(action(*page, "actionShowUsersCurrentClass")->isChecked());
}

// Leaving the page past a new user that cannot be saved offers to discard
// it: discarded, the users are read back as stored, the new one gone, and
// the page may be left.
void TestAdminUsersPage::invalidNewUserCanBeDiscarded()
{
    const auto page = showPage();
    QVERIFY(page);
    QTest::mouseClick(child<QToolButton>(page.get(), "btnNewUser"), Qt::LeftButton);
    TTableWidget *list = userList(*page);
    const int newNum = list->currentValue();
    TMessageBoxRecorder boxes;
    // Two boxes for each attempt: the warning, then the question whether to discard. No ends the
    // first attempt with the user kept, and Yes ends the second with the user dropped.
    boxes.setAnswers({QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok, QMessageBox::Yes});
    QVERIFY(!page->leaveOrDiscard());
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.boxes().at(0).text, QStringLiteral("Each user must have a password!"));
    // After the No the new user is still there and selected, so the teacher can go on filling it
    // in.
    QCOMPARE(list->currentValue(), newNum);

    QVERIFY(page->leaveOrDiscard());
    QCOMPARE(boxes.count(), 4);
    // The session's own list has to forget the user as well, not just the table on the page.
    QVERIFY(!m_seed->session().users().findUser(newNum));
    // The table may be filled again a little later, so the check waits for the row to go.
    QTRY_COMPARE(list->rowOfValue(newNum, 0), -1);
    // With the user gone nothing is left to refuse, so no further box appears and the count stays
    // at four.
    QVERIFY(page->leaveOrDiscard());
    QCOMPARE(boxes.count(), 4);
    QCOMPARE(count(QStringLiteral("select count(*) from G_USER where USER_NUM = %1").arg(newNum)),
             0);
}

// Two users whose MUST_CHANGE_PASSWORD differ show a partly checked box;
// checking it sets both at once.
void TestAdminUsersPage::severalUsersTakeOneChangeAtOnce()
{
    const auto page = showPage();
    QVERIFY(page);
    selectUsers(*page, {annaNum, bertNum});
    auto *mustChange = child<QCheckBox>(page.get(), "mustChangePassword");
    // Anna has to change her password and Bert does not, so the box can show neither state for
    // both.
    QCOMPARE(mustChange->checkState(), Qt::PartiallyChecked);
    // One click leads from partly checked to checked, so the change is a 1 for both users.
    clickIndicator(mustChange);
    QCOMPARE(mustChange->checkState(), Qt::Checked);
    // The database is read without leaving the users or saving: the click alone has to store the
    // change.
    QCOMPARE(count(QStringLiteral("select count(*) from G_USER where MUST_CHANGE_PASSWORD = 1 and "
                                  "USER_NUM in (1004, 1005)")),
             2);
}

// The classes of one user, changed with clicks on the class table while
// the list shows the selected class, are saved at once; a user who left
// the class leaves the list.
void TestAdminUsersPage::userLeavingTheClassLeavesTheList()
{
    const auto page = showPage();
    QVERIFY(page);
    clickUser(*page, carlNum);
    auto *classes = child<QTableWidget>(page.get(), "classes");
    QVERIFY(classes);
    // Clicks the mark beside a class's name. The mark is taken to lie in a square at the left end
    // of the cell, so the point is half the cell's height from the left edge. In a cell 24 pixels
    // high starting at 0 that is x = 12. A failed check returns from the lambda only.
    const auto clickMark = [classes](const QString &className) {
        const QList<QTableWidgetItem *> found = classes->findItems(className, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        const QRect cell = classes->visualItemRect(found.first());
        QTest::mouseClick(classes->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + cell.height() / 2, cell.center().y()));
    };
    TMessageBoxRecorder boxes;
    // The second class is added before the first is taken away, so Carl always belongs to at least
    // one.
    clickMark(QStringLiteral("Default Class"));
    QCOMPARE(count(QStringLiteral("select count(*) from G_USER_CLASS where USER_NUM = %1")
                       .arg(carlNum)),
             2);
    // Carl is in both classes at this moment and has to stay in the list of the class shown.
    QVERIFY(userList(*page)->rowOfValue(carlNum, 0) >= 0);
    clickMark(QStringLiteral("Violins"));
    QCOMPARE(boxes.texts(), QStringList());
    // list() joins all class numbers of the user into one text. The single 1 therefore shows both
    // that the Default Class was added and that Violins is gone.
    QCOMPARE(m_seed->value(QStringLiteral("select list(CLASS_NUM) from G_USER_CLASS where "
                                          "USER_NUM = %1")
                               .arg(carlNum))
                 .toString(),
             QStringLiteral("1"));
    // CLASS_NUM in the user's own row has to follow from 3 to 1, as it would otherwise name a
    // class that Carl has left.
    QCOMPARE(count(QStringLiteral("select CLASS_NUM from G_USER where USER_NUM = %1").arg(carlNum)),
             1);
    QCOMPARE(userList(*page)->rowOfValue(carlNum, 0), -1);
}

// Three students, the second of whom keeps its practice rows: the error
// names the second, the first's rows are gone, the third's stay, and
// nothing is announced.
void TestAdminUsersPage::clearingStopsAtTheFailingUser()
{
    // Only an administrator may clear results.
    logInAs(adminNum);
    // One practice row for each student, so the count afterwards is 0 or 1 and tells at once
    // whether that student was cleared.
    for (int userNum : {annaNum, bertNum, carlNum})
        exec(QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) values "
                            "(20101, %1, current_date)")
                 .arg(userNum));
    // The trigger meets Bert's rows only, which puts the failure in the middle of the run.
    refuseDeletes(QStringLiteral("G_STATS"), QStringLiteral("old.USER_NUM = %1").arg(bertNum),
                  QStringLiteral("These practice results are kept."));
    const auto page = showPage();
    QVERIFY(page);
    selectUsers(*page, {annaNum, bertNum, carlNum});
    QSignalSpy cleared(&m_seed->session(), &TAppSession::someResultsCleared);
    TMessageBoxRecorder boxes;
    // One answer for the question. The box after it reports the error.
    boxes.setAnswers({QMessageBox::Yes});
    action(*page, "actionResClearUserAllPrac")->trigger();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.boxes().first().caption,
             QStringLiteral("Clear PRACTICE results for selected users"));
    QCOMPARE(boxes.boxes().first().text,
             QStringLiteral("Are you sure you wish to clear all of the PRACTICE results for 3 "
                            "users?"));
    QCOMPARE(boxes.boxes().first().defaultButton, QMessageBox::No);
    // The text names the user at whom the run stopped, and the detail carries the database's own
    // message.
    QCOMPARE(boxes.last().text, QStringLiteral("Unable to delete practice results for user id %1!")
                                    .arg(bertNum));
    QVERIFY2(boxes.last().detail.contains(QLatin1String("These practice results are kept.")),
             qPrintable(boxes.last().detail));
    // Anna's rows stay deleted although a later user failed, so the users are not cleared in one
    // common transaction.
    QCOMPARE(count(QStringLiteral("select count(*) from G_STATS where USER_NUM = %1").arg(annaNum)),
             0);
    QCOMPARE(count(QStringLiteral("select count(*) from G_STATS where USER_NUM = %1").arg(bertNum)),
             1);
    // Carl's rows could have been deleted, but the run never reached them.
    QCOMPARE(count(QStringLiteral("select count(*) from G_STATS where USER_NUM = %1").arg(carlNum)),
             1);
    // No signal comes although Anna's results did change: it is tied to a run that reaches its
    // end.
    QCOMPARE(cleared.count(), 0);
}

void TestAdminUsersPage::clearingOneUserNamesItsRow()
{
    logInAs(adminNum);
    // COURSE_TYPE 0 makes this a course, and the result below refers to it in COURSE_NUM. Tests
    // use TEST_NUM instead.
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                        "values (%1, 0, 1, 'Warm-up')")
             .arg(quizA));
    exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) "
                        "values (1, %1, %2)")
             .arg(annaNum)
             .arg(quizA));
    const auto page = showPage();
    QVERIFY(page);
    clickUser(*page, annaNum);
    QSignalSpy cleared(&m_seed->session(), &TAppSession::someResultsCleared);
    TMessageBoxRecorder boxes;
    // No leaves the results.
    action(*page, "actionResClearUserAllCourses")->trigger();
    QCOMPARE(boxes.last().caption, QStringLiteral("Clear COURSE results for single user"));
    // A single user is named just as the list shows the row, with the login in brackets.
    QCOMPARE(boxes.last().text,
             QStringLiteral("Are you sure you wish to clear all the COURSE results for user "
                            "'Adams, Anna (ANNA)'?"));
    QCOMPARE(count(QStringLiteral("select count(*) from G_COURSE_USER")), 1);
    // The same action once more with Yes. The signal is counted over both rounds, so the count of
    // one also shows that the first sent none.
    boxes.setAnswers({QMessageBox::Yes});
    action(*page, "actionResClearUserAllCourses")->trigger();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(count(QStringLiteral("select count(*) from G_COURSE_USER")), 0);
    QCOMPARE(cleared.count(), 1);
}

// The chosen tests are cleared in one transaction: a failure on the last
// one keeps the first as well; without it both go.
void TestAdminUsersPage::chosenTestsClearInOneTransaction()
{
    logInAs(adminNum);
    // Numbers the two stored results 1 and 2 for COURSE_USER_NUM.
    int attempt = 0;
    for (const auto &[number, name] : {std::pair<int, const char *>{quizA, "Quiz A"},
                                       std::pair<int, const char *>{quizB, "Quiz B"}}) {
        exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                            "values (%1, 1, 1, '%2')")
                 .arg(number)
                 .arg(QLatin1String(name)));
        // A test's result refers to it in TEST_NUM and leaves COURSE_NUM out.
        exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) "
                            "values (%1, %2, %3)")
                 .arg(++attempt)
                 .arg(annaNum)
                 .arg(number));
    }
    // The second of the two chosen tests is the one that fails, so the first has already been
    // deleted when the error comes.
    refuseDeletes(QStringLiteral("G_COURSE_USER"), QStringLiteral("old.TEST_NUM = %1").arg(quizB),
                  QStringLiteral("This test is kept."));
    const auto page = showPage();
    QVERIFY(page);
    clickUser(*page, annaNum);
    QVERIFY(action(*page, "actionResClearUserSelectedTests")->isEnabled());
    QSignalSpy cleared(&m_seed->session(), &TAppSession::someResultsCleared);
    // Prepares the answer to the next chooser. The action waits in that dialog, so this has to be
    // called before each trigger, and again for the second round.
    const auto chooseBoth = [] {
        onNextModal<TfrmInputList>([](TfrmInputList *dialog) {
            QCOMPARE(dialog->minimumSize(), QSize(400, 300));
            TListWidget *list = dialog->listBox();
            // Anna has a result in each of the two tests, so the chooser offers both.
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->item(0)->text(), QStringLiteral("Quiz A"));
            clickListRow(list, 0);
            // Ctrl adds the second test to the first. A plain click would replace it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualItemRect(list->item(1)).center());
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnOk")),
                              Qt::LeftButton);
        });
    };
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    chooseBoth();
    action(*page, "actionResClearUserSelectedTests")->trigger();
    // The question is answered with Yes, and the error follows as the second box.
    QCOMPARE(boxes.texts(), (QStringList{"Are you sure - these results can NOT be retrieved!",
                                         "Unable to delete user single test results!"}));
    // Both results are still there, so the delete of the first was rolled back with the failed
    // second one.
    QCOMPARE(count(QStringLiteral("select count(*) from G_COURSE_USER")), 2);
    QCOMPARE(cleared.count(), 0);

    // With the trigger gone the same steps have to succeed, which shows that nothing but the
    // database's refusal stopped them before.
    exec(QStringLiteral("drop trigger KEEP_G_COURSE_USER"));
    boxes.setAnswers({QMessageBox::Yes});
    chooseBoth();
    action(*page, "actionResClearUserSelectedTests")->trigger();
    // Only the question is added this time, which makes three boxes in all.
    QCOMPARE(boxes.count(), 3);
    QCOMPARE(count(QStringLiteral("select count(*) from G_COURSE_USER")), 0);
    QCOMPARE(cleared.count(), 1);

    // Closing the chooser asks nothing and clears nothing.
    exec(QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) values "
                        "(9, %1, %2)")
             .arg(annaNum)
             .arg(quizA));
    onNextModal<TfrmInputList>([](TfrmInputList *dialog) { dialog->close(); });
    action(*page, "actionResClearUserSelectedTests")->trigger();
    // The count stays at three, so no question was asked after the dialog was closed.
    QCOMPARE(boxes.count(), 3);
    QCOMPARE(count(QStringLiteral("select count(*) from G_COURSE_USER")), 1);
}

void TestAdminUsersPage::noTestResultsToChoose()
{
    logInAs(adminNum);
    const auto page = showPage();
    QVERIFY(page);
    clickUser(*page, carlNum);
    TMessageBoxRecorder boxes;
    action(*page, "actionResClearUserSelectedTests")->trigger();
    // Carl has no results, so the page says so in place of the chooser. No handler is prepared
    // here because no dialog is expected.
    QCOMPARE(boxes.texts(), QStringList{"This student has no test results!"});
    QVERIFY(!QApplication::activeModalWidget());
}

void TestAdminUsersPage::exportWritesTheStudents()
{
    const QString path = m_folder.filePath(QStringLiteral("export/students.csv"));
    // A folder of its own below the temporary one, so that the last folder compared at the end can
    // only come from this export.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const auto page = showPage();
    QVERIFY(page);
    clickUser(*page, carlNum);
    TMessageBoxRecorder boxes;
    // The path is captured by value. The handler runs while the action below waits in the file
    // dialog.
    onNextModal<QFileDialog>([path](QFileDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select CSV file"));
        chooseFile(dialog, path);
    });
    action(*page, "actionExport")->trigger();
    // Three of the five users in the list are students. The teacher and the administrator are left
    // out.
    QCOMPARE(boxes.texts(), QStringList{"Students exported: 3"});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file begins with the UTF-8 byte order mark.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // Four line ends: one for the header and one for each of the three students.
    QCOMPARE(bytes.count('\n'), 4);
    // A finished export makes its folder the session's last one.
    QCOMPARE(m_seed->session().lastFolder(), QFileInfo(path).absolutePath());
}

// The file's lines after the header, what the page says and how many
// students the file adds.
void TestAdminUsersPage::importChecksEveryLineFirst_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("added");

    // The preview marks the fifth line; Import leaves it out.
    QTest::newRow("bad fifth line")
        << QStringList{"DORA,Secret-1", "EMIL,Secret-2", "FRED,Secret-3", "GRETA,"}
        << "Users Inserted: 3\n\nUsers ignored due to duplicate user names: 0\n\nLines left "
           "out as marked in the preview: 1"
        << "" << 3;
    // The names taken are ANNA, BERT and CARL, so duplicates are found without regard to case.
    QTest::newRow("every name taken")
        << QStringList{"anna,Secret-1", "BERT,Secret-2", "Carl,Secret-3"}
        << "Users Inserted: 0\n\nUsers ignored due to duplicate user names: 3" << "" << 0;
    // A name already taken is skipped and counted, and the lines before and after it still go in.
    QTest::newRow("two new, one taken")
        << QStringList{"DORA,Secret-1", "ANNA,Secret-2", "EMIL,Secret-3"}
        << "Users Inserted: 2\n\nUsers ignored due to duplicate user names: 1" << "" << 2;
}

void TestAdminUsersPage::importChecksEveryLineFirst()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, message);
    QFETCH(QString, detail);
    QFETCH(int, added);

    const QString path = m_folder.filePath(QStringLiteral("import.csv"));
    QFile file(path);
    // The rows of the data table share one file name, so the content of the row before has to be
    // cut off.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The header is put in front here. The first line of the data is therefore line two of the
    // file, and the fourth is line five.
    file.write(QStringList(QStringList{"LOGIN_NAME,PASSWORD"} + lines)
                   .join(QLatin1Char('\n'))
                   .toUtf8());
    file.close();
    const QString lastFolder = m_seed->session().lastFolder();

    const auto page = showPage();
    QVERIFY(page);
    clickUser(*page, carlNum);
    TMessageBoxRecorder boxes;
    // Both handlers are registered before the action starts, because it waits in one dialog after
    // the other and returns only at the end. Each handler is tied to the type of its dialog.
    onNextModal<QFileDialog>([path](QFileDialog *dialog) {
        chooseFile(dialog, path);
    });
    onNextModal<TUserImportOptionsForm>([](TUserImportOptionsForm *form) {
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnImport")),
                          Qt::LeftButton);
    });
    action(*page, "actionImport")->trigger();
    // One box explains the format before the file is chosen, and one gives the result at the end.
    QCOMPARE(boxes.count(), 2);
    // Outside cloud mode the explanation lists seven columns.
    QVERIFY2(boxes.boxes().first().text.contains(
                 QLatin1String("<pre>LOGIN_NAME\nPASSWORD\nCLASS\nFIRST_NAME\nLAST_NAME\nVOICE\n"
                               "EXTERNAL_ID</pre>")),
             qPrintable(boxes.boxes().first().text));
    QVERIFY(boxes.boxes().first().text.contains(
        QLatin1String("import_students_sample_full.csv")));
    QCOMPARE(boxes.last().text, message);
    QVERIFY2(boxes.last().detail.contains(detail), qPrintable(boxes.last().detail));
    // Six users come from init(), so three added ones make nine.
    QCOMPARE(count(QStringLiteral("select count(*) from G_USER")), 6 + added);
    // The list still has five rows: the file names no class, and the new students do not appear in
    // the class shown.
    QCOMPARE(userList(*page)->rowCount(), 5);
    QCOMPARE(userList(*page)->currentValue(), carlNum);
    // The session's user list has to grow along with the table in the database.
    QCOMPARE(m_seed->session().users().count(), 6 + added);
    // In contrast to the export, an import leaves the last folder as it was.
    QCOMPARE(m_seed->session().lastFolder(), lastFolder);
}

// Where the teacher stops an import, after the explanation: nothing is
// stored and the last folder stays.
void TestAdminUsersPage::importCancelledChangesNothing_data()
{
    // The step at which the teacher gives up, counted from 0 in the order in which the steps
    // appear.
    QTest::addColumn<int>("stop");
    QTest::newRow("No to the explanation") << 0;
    QTest::newRow("file dialog cancelled") << 1;
    QTest::newRow("options dialog closed") << 2;
}

void TestAdminUsersPage::importCancelledChangesNothing()
{
    QFETCH(int, stop);

    const QString path = m_folder.filePath(QStringLiteral("cancelled.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The line could be imported as it stands, so only the teacher's stop can keep DORA out.
    file.write("LOGIN_NAME,PASSWORD\nDORA,Secret-1\n");
    file.close();
    const QString lastFolder = m_seed->session().lastFolder();
    const auto page = showPage();
    QVERIFY(page);
    TMessageBoxRecorder boxes;
    // The other cases need no answer here, as the explanation then lets the import go on.
    if (stop == 0)
        boxes.setAnswers({QMessageBox::No});
    // The handler is registered only if the file dialog will be reached, since after a No there is
    // no dialog to use it up.
    if (stop >= 1)
        onNextModal<QFileDialog>([path, stop](QFileDialog *dialog) {
            // In case 1 this dialog is the end. Case 2 chooses the file and goes on to the
            // options.
            if (stop == 1) {
                dialog->reject();
                return;
            }
            chooseFile(dialog, path);
        });
    if (stop == 2)
        onNextModal<TUserImportOptionsForm>([](TUserImportOptionsForm *form) { form->close(); });
    action(*page, "actionImport")->trigger();
    // The one box is the explanation. A stopped import gives no result to report.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(count(QStringLiteral("select count(*) from G_USER")), 6);
    QCOMPARE(m_seed->session().lastFolder(), lastFolder);
    QVERIFY(!QApplication::activeModalWidget());
}

// Puts the settings into the state of such a login. It has to run before showPage(), and the next
// init() undoes it by restoring the saved settings.
void TestAdminUsersPage::launchFromPlatform(bool editClasses)
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->databaseCloud = true;
    settings->cloudHasLtiData = true;
    // The launch is given as XML. The platform's name is used in the page's text, and the second
    // attribute, 1 or 0, says whether classes may be edited in this program.
    settings->cloudLtiLaunch.readXml(
        QStringLiteral("<lti custom_lms_name=\"Campus Portal\" custom_edit_classes=\"%1\"/>")
            .arg(editClasses ? 1 : 0));
}

void TestAdminUsersPage::learningPlatformLaunch_data()
{
    QTest::addColumn<bool>("editClasses");
    QTest::addColumn<QString>("message");
    // With classes kept by the platform, only the voice types are left to change here. The message
    // therefore names classes and accounts together.
    QTest::newRow("classes kept by the platform")
        << false
        << "Classes and user accounts are controlled in Campus Portal.\n\nYou may only change "
           "user voice types within Velmora. To allow you to modify 'practise' settings, within "
           "Velmora all students are automatically members of the Default Class.";
    QTest::newRow("classes edited here")
        << true
        << "User accounts are controlled in Campus Portal.\n\nYou may only change user voice "
           "types and classes within Velmora. ";
}

void TestAdminUsersPage::learningPlatformLaunch()
{
    QFETCH(bool, editClasses);
    QFETCH(QString, message);

    // Called before the page is built, which then hides its buttons and shows the message from the
    // start.
    launchFromPlatform(editClasses);
    const auto page = showPage();
    QVERIFY(page);
    QVERIFY(child<QToolButton>(page.get(), "btnNewUser")->isHidden());
    QVERIFY(child<QToolButton>(page.get(), "btnDeleteUser")->isHidden());
    QVERIFY(child<QLabel>(page.get(), "ltiMessage")->isVisible());
    QCOMPARE(child<QLabel>(page.get(), "ltiMessage")->text(), message);
    // The entries for importing, exporting and clearing are gone. The separator that stood before
    // the choice of class is now the first entry.
    QCOMPARE(menuTexts(child<QToolButton>(page.get(), "btnMiscUserMenu")->menu()),
             (QStringList{"-", "Show users in selected class", "Show users in all classes"}));
    clickUser(*page, annaNum);
    // The login name in brackets is left out in this mode. Otherwise the same row reads Adams,
    // Anna (ANNA).
    QCOMPARE(userList(*page)->textOfValue(annaNum, 0), QStringLiteral("Adams, Anna"));
}

// Saving the first System Administrator of the application while security
// is off offers to switch it on; the administrator becomes the logged-in
// user only with its password, otherwise the login runs.
void TestAdminUsersPage::enablingSecurityAsksTheAdministratorsPassword_data()
{
    // The password typed into the dialog. The second column says whether the administrator ends up
    // as the current user.
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("right password") << userPassword << true;
    QTest::newRow("wrong password") << "guess" << false;
}

void TestAdminUsersPage::enablingSecurityAsksTheAdministratorsPassword()
{
    QFETCH(QString, password);
    QFETCH(bool, loggedIn);

    // The seeded system administrator has to go, so that ADMIN becomes the first one when its
    // access is raised below.
    exec(QStringLiteral("delete from G_USER where USER_NUM = %1").arg(sysAdminNum));
    // The row was deleted by plain SQL, so the session still lists the user until it reads again.
    QVERIFY(m_seed->session().reloadUsers(true, -1));
    TProgramSettings *settings = TProgramSettings::instance();
    // With security off the teacher may edit the administrator, which this test needs from here
    // on.
    settings->SECURITY_LEVEL = 0;
    const auto page = showPage();
    QVERIFY(page);
    clickUser(*page, adminNum);
    auto *access = child<QComboBox>(page.get(), "comboAccess");
    // Looks the level up by its value and not by its position. The next check would fail if the
    // level were not offered, as the index would then be -1.
    access->setCurrentIndex(access->findData(TUser::SystemAdministrator));
    QCOMPARE(access->currentData().toInt(), int(TUser::SystemAdministrator));

    QSignalSpy showAdmin(page.get(), &TAdminPage::showAdmin);
    // Prepared before the click that leads to the password dialog. The dialog's only line edit is
    // found by type, as it has no name to rely on here.
    onNextModal<QInputDialog>([password](QInputDialog *dialog) {
        typeIntoLineEdit(dialog->findChild<QLineEdit *>(), password);
        dialog->accept();
    });
    TMessageBoxRecorder boxes;
    // Leaving the administrator's row saves the raised access, and that save is what brings up the
    // question.
    clickUser(*page, carlNum);
    QCOMPARE(boxes.boxes().first().caption, QStringLiteral("Enable security?"));
    // No answer is prepared, so the default of Yes is taken and security goes on.
    QCOMPARE(boxes.boxes().first().defaultButton, QMessageBox::Yes);
    QCOMPARE(settings->SECURITY_LEVEL, 2);
    // The level has to reach the database as well as the settings in memory, or it would be lost
    // at the next start.
    QCOMPARE(count(QStringLiteral("select SECURITY_LEVEL from G_SETTINGS where APP_NUM = 1")), 2);
    // The raised access is stored whatever password was typed.
    QCOMPARE(count(QStringLiteral("select USER_ACCESS from G_USER where USER_NUM = %1")
                       .arg(adminNum)),
             3);
    if (loggedIn) {
        // With the right password the question stays the only box, and no new login is asked for.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(m_seed->session().currentUser()->USER_NUM, adminNum);
        QCOMPARE(showAdmin.count(), 0);
    } else {
        // The wrong password brings up a second box and leaves the teacher as the current user,
        // although security is already on.
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(m_seed->session().currentUser()->USER_NUM, teacherNum);
        // The main window's log-out and login.
        QTRY_COMPARE(showAdmin.count(), 1);
        QCOMPARE(showAdmin.first().first().toInt(), 72);
    }
}

void TestAdminUsersPage::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // In force before any page is built, so that the widgets are measured as the program shows
    // them.
    const StyleSheetInForce style;
    logInAs(adminNum);
    {
        // This block ends the first page before the settings change to the platform's login.
        const auto page = showPage();
        QVERIFY(page);
        clickUser(*page, annaNum);
        // The same widgets are measured for one user and again for three, since texts change with
        // the selection. The pointers stay valid because the page lives as long as the block.
        const QList<const QWidget *> whole{
            child<QLabel>(page.get(), "labelUserList"),
            child<QToolButton>(page.get(), "btnNewUser"),
            child<QToolButton>(page.get(), "btnDeleteUser"),
            child<QToolButton>(page.get(), "btnMiscUserMenu"), userList(*page),
            child<QLabel>(page.get(), "labelUserDetails"),
            child<TEditUser>(page.get(), "editUser")->loginNameEdit()};
        // An empty string means that every widget is shown whole. Anything else appears in the
        // failure output.
        QCOMPARE(widgetNotShownWhole(whole), QString());
        QVERIFY(saveScreenshot(page.get(), QStringLiteral("adminuserspage-one")));
        selectUsers(*page, {annaNum, bertNum, carlNum});
        QCOMPARE(widgetNotShownWhole(whole), QString());
        QVERIFY(saveScreenshot(page.get(), QStringLiteral("adminuserspage-several")));
    }
    // The second page has to be built after this, as the message and the hidden buttons depend on
    // the login.
    launchFromPlatform(false);
    const auto page = showPage();
    QVERIFY(page);
    clickUser(*page, annaNum);
    QCOMPARE(widgetNotShownWhole({child<QLabel>(page.get(), "ltiMessage"), userList(*page)}),
             QString());
    QVERIFY(saveScreenshot(page.get(), QStringLiteral("adminuserspage-lti")));
}

// The class with Q_OBJECT is defined in this source file, so its moc code has to be included at
// the end.
KORVEL_TEST_MAIN(TestAdminUsersPage)
#include "tst_adminuserspage.moc"
