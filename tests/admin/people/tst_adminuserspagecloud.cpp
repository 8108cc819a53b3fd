// The users page over the loopback cloud service, as a teacher and as an
// administrator of one school: the teacher creates, edits and deletes a
// student, whose password the service stores as a hash, and is refused a
// teacher (by the school's database) and an administrator (by the page and
// the database); the administrator clears a student's practice, test and
// course results.

#include "admin/frmmustchangepassword.h"
#include "admin/people/adminuserspage.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "student/edituser.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/testregistry.h"
#include "widgets/lineeditupper.h"
#include "widgets/tablewidget.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

namespace {

// Passed to the page's constructor as its key in showPage().
constexpr int usersKey = 10;
const QString newPassword = QStringLiteral("Cello-Bow42");

// The search goes through all descendants and yields null when none has both the type and the
// name. The names passed in must therefore match the object names that the page and its editor
// give their widgets.
template <class T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

TTableWidget *userList(const TAdminUsersPage &page)
{
    return child<TTableWidget>(&page, "userList");
}

// The user number is looked up in column 0 of the list, so the user must be listed at that moment.
// A failed check returns from this helper alone: the test is marked as failed, but its next
// statement still runs.
void clickUser(const TAdminUsersPage &page, int userNum)
{
    TTableWidget *list = userList(page);
    const int row = list->rowOfValue(userNum, 0);
    QVERIFY2(row >= 0, qPrintable(QString::number(userNum)));
    clickTableRow(list, row);
}

// A new user of the page, named and given a password through the
// password dialog; its number.
int createUser(const TAdminUsersPage &page, const QString &loginName, int access)
{
    QTest::mouseClick(child<QToolButton>(&page, "btnNewUser"), Qt::LeftButton);
    TEditUser *editor = child<TEditUser>(&page, "editUser");
    typeIntoLineEdit(editor->loginNameEdit(), loginName);
    auto *accessBox = child<QComboBox>(editor, "comboAccess");
    // The level is chosen by its data value, not by its position or text. A level that the box
    // does not offer would give findData() the result -1 and leave the box without a selection.
    accessBox->setCurrentIndex(accessBox->findData(access));
    // The handler is registered before the click on btnChangePassword, because the dialog is modal
    // and has to be filled in while that click is still being handled. Both password fields get
    // the same text before Ok is pressed.
    onNextModal<TfrmMustChangePassword>([](TfrmMustChangePassword *form) {
        typeIntoLineEdit(form->findChild<QLineEdit *>(QStringLiteral("lePassword")), newPassword);
        typeIntoLineEdit(form->findChild<QLineEdit *>(QStringLiteral("lePassword2")),
                         newPassword);
        QTest::mouseClick(form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(editor, "btnChangePassword"), Qt::LeftButton);
    // The number is that of the list's current row, so this relies on the new user still being
    // selected. Callers select another user afterwards, which is what saves the record.
    return userList(page)->currentValue();
}

} // namespace

// The school is started once for the whole run, while each test opens its own role session and
// page. In every test the session is declared before the page, so the page is destroyed first and
// never outlives the session it was given.
class TestAdminUsersPageCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void teacherManagesStudents();
    void teacherIsRefusedAnAdministrator();
    void administratorClearsAStudentsResults();

private:
    // The page on the session, listing the users of all classes.
    static std::unique_ptr<TAdminUsersPage> showPage(TAppSession *session);
    // The first value the administrator's own connection reads.
    QString valueAsAdministrator(const QString &select) const;

    RoleSchool m_school;
    TProgramSettings m_savedSettings;
};

void TestAdminUsersPageCloud::initTestCase()
{
    // The settings are copied before anything can fail, so cleanupTestCase() has the old values to
    // put back even when the school does not start.
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = true;
    settings->cloudHasLtiData = false;
    settings->SECURITY_LEVEL = 2;
    settings->PWS_LENGTH = 8;
}

void TestAdminUsersPageCloud::cleanupTestCase()
{
    closeRoleSession();
    TProgramSettings::setInstance(m_savedSettings);
    // Qt Test runs this function even after initTestCase() has failed, so the service may not be
    // running and stop() is then left out.
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

void TestAdminUsersPageCloud::cleanup()
{
    // This runs after a test that returned early at a failed check too, so the next test does not
    // begin with the role session of the last one.
    closeRoleSession();
}

// Returns null when the window is not exposed in time, which each test checks before it uses the
// page. The action is triggered so that clickUser() can find users whatever their class.
std::unique_ptr<TAdminUsersPage> TestAdminUsersPageCloud::showPage(TAppSession *session)
{
    auto page = std::make_unique<TAdminUsersPage>(usersKey, session, nullptr);
    page->resize(1000, 720);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    child<QAction>(page.get(), "actionShowUsersAllClasses")->trigger();
    return page;
}

// Reading through adam's login keeps the check apart from the session under test, which may hold
// edits in memory that were never stored. Counts come back as text, so a null value would be an
// empty string and could not pass for "0".
QString TestAdminUsersPageCloud::valueAsAdministrator(const QString &select) const
{
    return roleUserValue(m_school, QStringLiteral("adam"), RoleSchool::adminPassword, select)
        .toString();
}

void TestAdminUsersPageCloud::teacherManagesStudents()
{
    const auto session =
        roleSession(m_school, QStringLiteral("tess"), RoleSchool::teacherPassword, m_school.teacher.userNum);
    QVERIFY(session);
    // The recorder is in place before the page is shown, so the later comparisons with an empty
    // list also cover boxes raised while the page opens.
    TMessageBoxRecorder boxes;
    const auto shown = showPage(session.get());
    QVERIFY(shown);
    const TAdminUsersPage &page = *shown;

    const int studentNum = createUser(page, QStringLiteral("cleo"), TUser::Student);
    // Moving to another user saves the new one. Without this click the query below could not count
    // on finding the record in the database.
    clickUser(page, m_school.other.userNum);
    QCOMPARE(boxes.texts(), QStringList());
    // upper() makes the comparison independent of the case in which the login name was stored. The
    // part after the slash is USER_ACCESS, 0 for a student.
    QCOMPARE(valueAsAdministrator(QStringLiteral("select upper(LOGIN_NAME) || '/' || USER_ACCESS "
                                                 "from G_USER where USER_NUM = %1")
                                      .arg(studentNum)),
             QStringLiteral("CLEO/0"));
    // The student logs in with the password the teacher gave it.
    QCOMPARE(m_school.login(QStringLiteral("cleo"), newPassword).userNum, studentNum);

    // An edit is saved when the teacher leaves the user.
    clickUser(page, studentNum);
    typeIntoLineEdit(child<TEditUser>(&page, "editUser")->lastNameEdit(),
                     QStringLiteral("Tromba"));
    clickUser(page, m_school.other.userNum);
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(valueAsAdministrator(QStringLiteral("select upper(LAST_NAME) from G_USER where "
                                                 "USER_NUM = %1")
                                      .arg(studentNum)),
             QStringLiteral("TROMBA"));

    // The previous step left the other user selected, and the delete button works on the selected
    // one, so the student has to be selected again.
    clickUser(page, studentNum);
    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(&page, "btnDeleteUser"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(valueAsAdministrator(QStringLiteral("select count(*) from G_USER where USER_NUM = %1")
                                      .arg(studentNum)),
             QStringLiteral("0"));
    // The row must leave the list as well as the table; -1 means that no row holds the number.
    QCOMPARE(userList(page)->rowOfValue(studentNum, 0), -1);
}

// The page offers a teacher no higher level and refuses to delete an
// administrator; a record saved past it is refused by the school's
// database, and nothing is stored.
void TestAdminUsersPageCloud::teacherIsRefusedAnAdministrator()
{
    const auto session =
        roleSession(m_school, QStringLiteral("tess"), RoleSchool::teacherPassword, m_school.teacher.userNum);
    QVERIFY(session);
    TMessageBoxRecorder boxes;
    const auto shown = showPage(session.get());
    QVERIFY(shown);
    TAdminUsersPage &page = *shown;
    clickUser(page, m_school.other.userNum);
    // -1 means that the box has no entry for the administrator level, so the teacher cannot pick
    // it even for a student.
    QCOMPARE(child<QComboBox>(&page, "comboAccess")->findData(int(TUser::Administrator)), -1);

    clickUser(page, m_school.admin.userNum);
    QVERIFY(!child<QToolButton>(&page, "btnDeleteUser")->isEnabled());
    // A mouse click on a disabled button does nothing, so the slot is called by name to reach the
    // check inside it. The recorded message shows that the slot refuses by itself and does not
    // rely on the button's state.
    QMetaObject::invokeMethod(&page, "on_btnDeleteUser_clicked");
    QCOMPARE(boxes.texts(),
             QStringList{"User adam has a higher access level and cannot be deleted."});

    // A teacher writes users below its own level only: neither another
    // teacher nor an administrator reaches the school's database.
    int number = 9901;
    for (const int access : {int(TUser::Teacher), int(TUser::Administrator)}) {
        TUser *user = TUser::createNew(number++, 1);
        // The login name ends in the access value. The closing query looks for ADA1 and ADA2, so
        // it depends on Teacher being 1 and Administrator being 2.
        user->LOGIN_NAME = QStringLiteral("ada%1").arg(access);
        user->USER_ACCESS = access;
        session->users().append(user);
        QVERIFY(!session->saveUsers());
        // The text is compared as well as the failure, so that a save failing for another reason
        // does not count as the expected refusal.
        QVERIFY2(session->result().fullText().contains(QLatin1String(
                     "This session may not write users of its own access level or above")),
                 qPrintable(session->result().fullText()));
        // The refused user is taken out of the list before the next pass. Otherwise it would still
        // be waiting to be saved, and the administrator's refusal could come from the teacher's
        // record.
        session->users().removeAt(session->users().indexOf(user));
    }
    QCOMPARE(valueAsAdministrator(QStringLiteral("select count(*) from G_USER where "
                                                 "upper(LOGIN_NAME) in ('ADA1', 'ADA2')")),
             QStringLiteral("0"));
}

void TestAdminUsersPageCloud::administratorClearsAStudentsResults()
{
    const int bert = m_school.other.userNum;
    const auto session =
        roleSession(m_school, QStringLiteral("adam"), RoleSchool::adminPassword, m_school.admin.userNum);
    QVERIFY(session);
    // One practice row and two G_COURSE_USER rows are written, one linked through TEST_NUM and one
    // through COURSE_NUM, giving each of the three actions something to clear. The G_COURSE rows
    // come first because the later rows refer to them by number. An empty result means success.
    const QString written = m_school.writeAsProgram(
        {QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) values "
                        "(20101, %1, current_date)")
             .arg(bert),
         QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                        "values (12, 1, 1, 'Unit test')"),
         QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                        "values (7, 0, 1, 'Warm-up')"),
         QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) "
                        "values (7101, %1, 12)")
             .arg(bert),
         QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) "
                        "values (7102, %1, 7)")
             .arg(bert)});
    QVERIFY2(written.isEmpty(), qPrintable(written));
    const auto shown = showPage(session.get());
    QVERIFY(shown);
    const TAdminUsersPage &page = *shown;
    clickUser(page, bert);
    // The spy starts after the user has been selected, so its count covers just the three clearing
    // actions, one signal for each.
    QSignalSpy cleared(session.get(), &TAppSession::someResultsCleared);
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes});
    for (const char *name : {"actionResClearUserAllPrac", "actionResClearUserAllTests",
                             "actionResClearUserAllCourses"}) {
        // An action the page left disabled is reported here by its name, before a missing message
        // box or signal makes the later counts harder to explain.
        QVERIFY2(child<QAction>(&page, name)->isEnabled(), name);
        child<QAction>(&page, name)->trigger();
    }
    QCOMPARE(boxes.count(), 3);
    QCOMPARE(cleared.count(), 3);
    // The two counts are added, so the sum is 0 only if both tables are empty for this user; the
    // inserts above alone would make it 1 + 2 = 3. RDB$DATABASE is Firebird's one-row table, used
    // to return a single value.
    QCOMPARE(valueAsAdministrator(
                 QStringLiteral("select (select count(*) from G_STATS where USER_NUM = %1) + "
                                "(select count(*) from G_COURSE_USER where USER_NUM = %1) from "
                                "RDB$DATABASE")
                     .arg(bert)),
             QStringLiteral("0"));
}

KORVEL_TEST_MAIN(TestAdminUsersPageCloud)
#include "tst_adminuserspagecloud.moc"
