// The classes page over the loopback cloud service, as a teacher and as an
// administrator of one school: the teacher creates, copies and deletes
// classes; the administrator clears a class's practice results; the
// school's database refuses the teacher the clearing procedure and the
// student a class of its own.

#include "admin/people/adminclassespage.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "widgets/tablewidget.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

namespace {

// Given to the constructor directly; the factory plays no part in these tests.
constexpr int classesKey = 26;

// Null unless type and object name both match; callers rely on the names being right.
template <class T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

TTableWidget *classList(const TAdminClassesPage &page)
{
    return child<TTableWidget>(&page, "classList");
}

// A class missing from the list fails the test but ends only this helper, so the caller continues.
void clickClass(const TAdminClassesPage &page, int classNum)
{
    TTableWidget *list = classList(page);
    const int row = list->rowOfValue(classNum, 0);
    QVERIFY2(row >= 0, qPrintable(QString::number(classNum)));
    clickTableRow(list, row);
}

} // namespace

// One school is started for the whole run, and each test logs in to it under a role of its own.
// Nothing resets the school between tests, so what one leaves behind the next will find: the
// teacher's test deletes the classes it made, and the refused statements must not succeed.
class TestAdminClassesPageCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void teacherCreatesCopiesAndDeletesClasses();
    void administratorClearsAClassesResults();
    void teacherAndStudentAreRefused_data();
    void teacherAndStudentAreRefused();

private:
    static std::unique_ptr<TAdminClassesPage> showPage(TAppSession *session);
    int classCount(TAppSession &session) const;

    // The stock file the login opens beside a cloud school, from which the
    // session reads the built-in syllabi.
    SeedDatabase m_localStock{localConnectionName};
    // Holds the service and the logins of the roles; it is shared by all tests and stopped in
    // cleanupTestCase().
    RoleSchool m_school;
    TProgramSettings m_savedSettings;
};

// The settings are saved before anything can fail, because cleanupTestCase() writes them back even
// when this function stops early.
void TestAdminClassesPageCloud::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_localStock.isValid(), qPrintable(m_localStock.errorText()));
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = true;
    settings->cloudHasLtiData = false;
    settings->SECURITY_LEVEL = 2;
}

void TestAdminClassesPageCloud::cleanupTestCase()
{
    // The session is closed while the service still runs, since its connection goes through it.
    closeRoleSession();
    TProgramSettings::setInstance(m_savedSettings);
    // The service may not be running if initTestCase() failed, and then there is nothing to stop.
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

// Ends the login after each test and each data row, so that the next can log in as somebody else.
void TestAdminClassesPageCloud::cleanup()
{
    closeRoleSession();
}

// Creating the page may raise a message box, which would wait for a click that never comes. The
// recorder takes it, its text goes to the log and the caller gets null. The recorder ends with
// this function, so tests set up their own for what follows.
std::unique_ptr<TAdminClassesPage> TestAdminClassesPageCloud::showPage(TAppSession *session)
{
    TMessageBoxRecorder boxes;
    auto page = std::make_unique<TAdminClassesPage>(classesKey, session, nullptr);
    if (boxes.count() > 0) {
        qWarning("%s | %s", qPrintable(boxes.last().text), qPrintable(boxes.last().detail));
        return nullptr;
    }
    page->resize(1200, 720);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

// Counts over the session's own connection, and so with the rights of the user logged in. A failed
// query gives -1, which no real count can equal.
int TestAdminClassesPageCloud::classCount(TAppSession &session) const
{
    QSqlQuery query(session.database());
    if (!query.exec(QStringLiteral("select count(*) from G_CLASS")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// The class count goes from n to n + 1 with the new class, to n + 2 with the copy and back to n
// after both deletions, which leaves the school as it was.
void TestAdminClassesPageCloud::teacherCreatesCopiesAndDeletesClasses()
{
    const auto session =
        roleSession(m_school, QStringLiteral("tess"), RoleSchool::teacherPassword,
                    m_school.teacher.userNum);
    QVERIFY(session);
    const auto shown = showPage(session.get());
    QVERIFY(shown);
    const TAdminClassesPage &page = *shown;
    const int before = classCount(*session);
    // The class selected on opening; the test returns to it to leave the new class.
    const int teachersClass = classList(page)->currentValue();
    TMessageBoxRecorder boxes;

    QTest::mouseClick(child<QToolButton>(&page, "btnNewClass"), Qt::LeftButton);
    const int newNum = classList(page)->currentValue();
    QVERIFY(newNum != teachersClass);
    typeIntoLineEdit(child<QLineEdit>(&page, "class_name"), QStringLiteral("Flutes"));
    // Leaving the class stores the typed name. No box may appear, so the database accepted both
    // the new class and its name from a teacher.
    clickClass(page, teachersClass);
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(classCount(*session), before + 1);

    clickClass(page, newNum);
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(&page, "btnCopyClass"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    const int copyNum = classList(page)->currentValue();
    QVERIFY(copyNum != newNum);
    QCOMPARE(classCount(*session), before + 2);

    // Selected by number each time, because after a deletion some other row is current.
    for (int classNum : {newNum, copyNum}) {
        clickClass(page, classNum);
        boxes.setAnswers({QMessageBox::Yes});
        QTest::mouseClick(child<QToolButton>(&page, "btnDeleteClass"), Qt::LeftButton);
    }
    // The recorder counts on from the copy: one question for that and one for each of the two
    // deletions.
    QCOMPARE(boxes.count(), 3);
    QCOMPARE(classCount(*session), before);
}

// Puts a student and a teacher into the same class with one practice row each, then clears the
// class. The student's row must go and the teacher's must stay, so clearing by class alone would
// fail.
void TestAdminClassesPageCloud::administratorClearsAClassesResults()
{
    const int bert = m_school.other.userNum;
    const auto session =
        roleSession(m_school, QStringLiteral("adam"), RoleSchool::adminPassword,
                    m_school.admin.userNum);
    QVERIFY(session);
    const int tess = m_school.teacher.userNum;
    // A student's practice is its own session's to write; the teacher
    // belongs to the student's class and practises there too.
    const QString written = m_school.writeAsProgram(
        {QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) values "
                        "(20101, %1, current_date)")
             .arg(bert),
         QStringLiteral("update G_USER set CLASS_NUM = (select CLASS_NUM from G_USER where "
                        "USER_NUM = %1) where USER_NUM = %2")
             .arg(bert)
             .arg(tess),
         QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) values "
                        "(20101, %1, current_date)")
             .arg(tess)});
    QVERIFY2(written.isEmpty(), qPrintable(written));
    QSqlQuery query(session->database());
    const int bertsClass = session->users().findUser(bert)->CLASS_NUM;

    const auto shown = showPage(session.get());
    QVERIFY(shown);
    clickClass(*shown, bertsClass);
    // Connected just before the action, so the one signal expected is the one caused by the
    // clearing.
    QSignalSpy cleared(session.get(), &TAppSession::someResultsCleared);
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    child<QAction>(shown.get(), "actionResClearPractice")->trigger();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(cleared.count(), 1);
    QVERIFY(query.exec(
        QStringLiteral("select count(*) from G_STATS where USER_NUM = %1").arg(bert)));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    // The class's results are its students'.
    QVERIFY(query.exec(
        QStringLiteral("select count(*) from G_STATS where USER_NUM = %1").arg(tess)));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 1);
}

// Each statement is one that the role has no right to run, sent as plain SQL.
void TestAdminClassesPageCloud::teacherAndStudentAreRefused_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("statement");
    QTest::newRow("teacher clears a class's practice")
        << "teacher" << "execute procedure CLEARRES_PRAC_CLASS(1)";
    QTest::newRow("student adds a class")
        << "student"
        << "insert into G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) values (9901, 15, 'Mine')";
    QTest::newRow("student writes a school message")
        << "student"
        << "insert into G_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TEXT) values "
           "(9901, 'Mine', 'Text')";
}

// Goes past the page straight to the database, to show that the refusal does not depend on a
// button being hidden or disabled.
void TestAdminClassesPageCloud::teacherAndStudentAreRefused()
{
    QFETCH(QString, who);
    QFETCH(QString, statement);
    // Any other word in the column logs in as the student, so a row for a further role needs a
    // branch here.
    const bool teacher = who == QLatin1String("teacher");
    const auto session =
        teacher ? roleSession(m_school, QStringLiteral("tess"), RoleSchool::teacherPassword,
                            m_school.teacher.userNum)
                : roleSession(m_school, QStringLiteral("anna"), RoleSchool::studentPassword,
                            m_school.student.userNum);
    QVERIFY(session);
    QSqlQuery query(session->database());
    // The statement has to fail and also leave an error text.
    QVERIFY(!query.exec(statement));
    QVERIFY(!query.lastError().text().isEmpty());
}

KORVEL_TEST_MAIN(TestAdminClassesPageCloud)
#include "tst_adminclassespagecloud.moc"
