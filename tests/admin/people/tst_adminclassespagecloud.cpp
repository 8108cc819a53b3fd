// The rights behind the classes page on the loopback cloud service: the
// school's database refuses the teacher the procedure that clears a class's
// results and the student a class of its own.

#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

class TestAdminClassesPageCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void teacherAndStudentAreRefused_data();
    void teacherAndStudentAreRefused();

private:

    RoleSchool m_school;
    TProgramSettings m_savedSettings;
};

void TestAdminClassesPageCloud::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = true;
    settings->cloudHasLtiData = false;
    settings->SECURITY_LEVEL = 2;
}

void TestAdminClassesPageCloud::cleanupTestCase()
{
    closeRoleSession();
    TProgramSettings::setInstance(m_savedSettings);
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

void TestAdminClassesPageCloud::cleanup()
{
    closeRoleSession();
}

void TestAdminClassesPageCloud::teacherAndStudentAreRefused_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("statement");
    QTest::newRow("teacher clears a class's practice")
        << "teacher" << "execute procedure CLEARRES_PRAC_CLASS(1)";
    QTest::newRow("student adds a class")
        << "student"
        << "insert into G_CLASS (CLASS_NUM, SYLLABUS_NUM, CLASS_NAME) values (9901, 15, 'Mine')";
}

void TestAdminClassesPageCloud::teacherAndStudentAreRefused()
{
    QFETCH(QString, who);
    QFETCH(QString, statement);
    const bool teacher = who == QLatin1String("teacher");
    const auto session =
        teacher ? roleSession(m_school, QStringLiteral("tess"), RoleSchool::teacherPassword,
                            m_school.teacher.userNum)
                : roleSession(m_school, QStringLiteral("anna"), RoleSchool::studentPassword,
                            m_school.student.userNum);
    QVERIFY(session);
    QSqlQuery query(session->database());
    QVERIFY(!query.exec(statement));
    QVERIFY(!query.lastError().text().isEmpty());
}

KORVEL_TEST_MAIN(TestAdminClassesPageCloud)
#include "tst_adminclassespagecloud.moc"
