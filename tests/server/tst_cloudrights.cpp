// What each role may do through the velmora-cloud program over loopback
// HTTP: a student is refused, a teacher and an administrator get what their
// role needs. Login names, sequences, the engine's monitoring, other users'
// results, password changes, learning-platform results and media uploads.

#include "data/settings/programsettings.h"
#include "server/ltiresultoperation.h"
#include "server/loginthrottle.h"
#include "support/cloudtestclient.h"
#include "support/roleschool.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

namespace {

// These are references and not copies: binding one reads nothing, so it does not matter whether
// RoleSchool's static strings are built before this file's.
const QString &school = RoleSchool::code;
const QString &studentPassword = RoleSchool::studentPassword;
const QString &teacherPassword = RoleSchool::teacherPassword;
const QString launchedLink = QStringLiteral("L1");
// Matches the token only at the very end of the command's output, before the last line break.
// Without a match captured(1) is empty, and the login that uses it fails.
const QRegularExpression launchTokenPattern(QStringLiteral("token=([0-9a-f]{64})\\n$"));
const QString checksum = QString(64, QLatin1Char('a'));

using Session = CloudTestClient::Session;

QDomElement rootOf(const QByteArray &body)
{
    // An empty or unreadable body is not reported here; the caller gets an element whose tag name
    // is not the expected one.
    QDomDocument parsed;
    parsed.setContent(body);
    return parsed.documentElement();
}

// The error's code; 0 for any other answer.
int errorCode(const QDomElement &root)
{
    // A null root also counts as 0, so where an answer is expected a second check is needed, such
    // as the root's name or a value read from it.
    return root.tagName() == QLatin1String("error") ? root.attribute(QStringLiteral("type")).toInt()
                                                    : 0;
}

// The first value of an answer's first record; -1 when it has none.
qint64 firstValue(const QDomElement &root)
{
    // Null elements pass through the chain, so a refusal, an answer without records and a value
    // without "v" all end as -1. A count of 0 therefore shows that the select did run.
    return root.firstChildElement(QStringLiteral("record"))
        .firstChildElement(QStringLiteral("value"))
        .attribute(QStringLiteral("v"), QStringLiteral("-1"))
        .toLongLong();
}


// A password change for the target's user, as the client sends it.
QByteArray passwordDocument(const Session &session, int target, const QString &current,
                            const QString &replacement)
{
    // The session's own attributes carry the target's user number, which is how one user's session
    // asks for another's password. An empty replacement asks for a check of the current password
    // alone. The two passwords are escaped, since they go into attributes.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<changepassword %1 "
                          "password=\"%2\" newpassword=\"%3\"/>\n")
        .arg(RoleSchool::requestAttributes(session, target), current.toHtmlEscaped(),
             replacement.toHtmlEscaped())
        .toUtf8();
}

// The link is the caller's choice and may differ from the one the session was launched for; the
// user is the session's own. The padding makes the result as long as a length test needs.
QByteArray ltiResultDocument(const Session &session, const QString &link,
                             const QString &padding = QString())
{
    // The padding goes into an attribute as it stands, so it must hold no quote or markup.
    const QString result =
        QStringLiteral("<lti_result resource_link_id=\"%1\" user_num=\"%2\">"
                       "<test_result attempt_num=\"1\" test_num=\"12\" note=\"%3\"/></lti_result>")
            .arg(link)
            .arg(session.userNum)
            .arg(padding);
    // The inner document is carried as CDATA, so its tags and quotes reach the service as text and
    // not as children of the request. It must not contain the sequence that closes a CDATA
    // section.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<ltiresult %1><![CDATA[%2]]></ltiresult>\n")
        .arg(RoleSchool::requestAttributes(session, session.userNum), result)
        .toUtf8();
}

} // namespace

// All the tests share one running school, and Qt Test runs the slots in the order declared here,
// which matters. loginNameIsTheUsersOwn() checks what statementsOfEachRole() left behind and logs
// in with the first passwords, so it has to come before passwordChanges() replaces them.
// ownPasswordChecksCountAsLogins() leaves the teacher's login held, so it follows the tests that
// log in as tess.
class TestCloudRights : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void statementsOfEachRole_data();
    void statementsOfEachRole();
    void loginNameIsTheUsersOwn();
    void keysComeFromTheKeySources();
    void personalDataWritesOfEachRole_data();
    void personalDataWritesOfEachRole();
    void resultsOfAnotherUser_data();
    void resultsOfAnotherUser();
    void teacherDeletesAStudentWithItsResults();
    void passwordChanges_data();
    void passwordChanges();
    void ownPasswordChecksCountAsLogins();
    void resultsOnlyForTheLaunchedLink();
    void mediaUploadNeedsARoleThatWritesMedia_data();
    void mediaUploadNeedsARoleThatWritesMedia();

private:
    QDomElement post(const QByteArray &document) const;
    // The first value of the select's first row, as the administrator.
    QString valueAsAdministrator(const QString &select) const;
    Session launchLogin(const QString &link) const;

    // Its sessions stay open for the whole run: student is anna, other is bert, who is a second
    // student, teacher is tess, and admin is the administrator used to look at what the others
    // did.
    RoleSchool m_school;
};

void TestCloudRights::initTestCase()
{
    // The service and its sessions must be up before anything else, as the rows below go into the
    // school's database.
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    // The levels, course and test that the results below name.
    const QString written = m_school.writeAsProgram(
        {QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM) VALUES (1, 201)"),
         QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM) VALUES (2, 201)"),
         QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                        "VALUES (7, 0, 1, 'Warm-up')"),
         QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                        "VALUES (12, 1, 1, 'Unit test')")});
    // writeAsProgram() gives back the error's text, so an empty string means that all the rows
    // were written.
    QVERIFY2(written.isEmpty(), qPrintable(written));
}

void TestCloudRights::cleanupTestCase()
{
    QVERIFY(m_school.stop());
}

QDomElement TestCloudRights::post(const QByteArray &document) const
{
    // A new client for each request: nothing is carried over between requests but the session
    // named in the document.
    return rootOf(CloudTestClient(m_school.port()).post(document).body);
}

// Anna's login with a launch token for the link, as the service's command
// issues it.
Session TestCloudRights::launchLogin(const QString &link) const
{
    // The token is issued by the service's command line and then used in an ordinary start
    // request. If the command fails, the caller gets a default session, which does not match
    // anna's user number.
    QString output;
    if (m_school.service().runCommand({ QStringLiteral("issue-launch-token"), school,
                                        QStringLiteral("anna"), QStringLiteral("--port"),
                                        QString::number(m_school.port()),
                                        QStringLiteral("--lti-link"), link },
                                      QByteArray(), nullptr, &output)
        != 0)
        return Session();
    // School, login name and password are left out or empty, so the token alone has to tell whose
    // login this is.
    const QDomElement root = post(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<start version=\"1023\" "
                       "school=\"\" programid=\"1\" userNum=\"-2\" sessionId=\"\" "
                       "loginToken=\"%1\"/>\n")
            .arg(launchTokenPattern.match(output).captured(1))
            .toUtf8());
    Session session;
    // A refusal carries no user number, and toInt() then gives 0, which is no user's here.
    session.userNum = root.attribute(QStringLiteral("userNum")).toInt();
    session.id = root.attribute(QStringLiteral("sessionId"));
    return session;
}

QString TestCloudRights::valueAsAdministrator(const QString &select) const
{
    // Reads the text of the value's element, whereas firstValue() reads its "v" attribute. The
    // selects passed here therefore build a string with ||, even for a plain number. A refused
    // select gives an empty string.
    return post(RoleSchool::sqlDocument(m_school.admin, select))
        .firstChildElement(QStringLiteral("record"))
        .firstChildElement()
        .text();
}

// Each statement on the results of bert, the second student, with a part
// of the refusal ("" when answered) and what is left of bert's practice
// rows, test attempts, their runs and progress rows. Clearing results is
// the administrator's, through the procedures alone: no session deletes a
// result row, a student does not see another's, and a teacher writes only
// its own.
void TestCloudRights::resultsOfAnotherUser_data()
{
    // SELF, OTHER and TEACHER in the queries are turned into user numbers by
    // resultsOfAnotherUser(). That test also writes bert's rows anew before each data row, so
    // these rows do not depend on one another.
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("left");

    // A student is refused the clearing procedures, also by the rights on
    // what they delete.
    const QString noExecute = QStringLiteral("no permission for");
    // A delete or update with a WHERE clause also has to read the columns it names. The student
    // may not read the tables, so its refusal names SELECT; the teacher may read them and is
    // stopped at DELETE.
    const QString noSelect = QStringLiteral("no permission for SELECT");
    const QString noDelete = QStringLiteral("no permission for DELETE");
    // The name of the exception raised for writing a row of a user other than the session's, where
    // the right on the view itself was there.
    const QString otherRow = QStringLiteral("E_SESSION_ROW");
    // One practice row, one test attempt, one run of that attempt and one progress row: the state
    // the test sets up for bert.
    const QString untouched = QStringLiteral("1/1/1/1");
    // These statements reach neither the student nor the teacher any further, with one difference
    // in the last of them.
    for (const char *who : {"student", "teacher"}) {
        QTest::addRow("%s clears the practice results", who)
            << who << "EXECUTE PROCEDURE CLEARRES_PRAC_USER(OTHER)" << noExecute << untouched;
        QTest::addRow("%s clears the test results", who)
            << who << "EXECUTE PROCEDURE CLEARRES_TEST_USER(OTHER)" << noExecute << untouched;
        // Test 12 is the one bert's attempt belongs to, so the call would have something to clear
        // if it were let through.
        QTest::addRow("%s clears one test's results", who)
            << who << "EXECUTE PROCEDURE CLEARRES_TESTSINGLE_USER(OTHER, 12)" << noExecute
            << untouched;
        QTest::addRow("%s deletes the practice rows through the view", who)
            << who << "DELETE FROM V_STATS WHERE USER_NUM = OTHER" << noDelete << untouched;
        // The date differs from that of bert's existing row, so the refusal is about whose row it
        // is and not about a duplicate.
        QTest::addRow("%s writes a practice row", who)
            << who
            << "INSERT INTO V_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) VALUES (1, OTHER, "
               "'2026-01-07')"
            << otherRow << untouched;
        // The same update ends in two ways. The view shows a student its own rows, so the update
        // finds none of bert's and is answered without an error; the teacher does see the row and
        // is refused for writing it.
        QTest::addRow("%s moves the progress through the view", who)
            << who << "UPDATE V_PROGRESS SET LEVEL_DEF_NUM = 2 WHERE USER_NUM = OTHER"
            << (QLatin1String(who) == QLatin1String("student") ? QString() : otherRow)
            << untouched;
    }
    // The same writes aimed at the tables behind the views, where the student already fails at
    // reading.
    QTest::newRow("student deletes the practice rows")
        << "student" << "DELETE FROM G_STATS WHERE USER_NUM = OTHER" << noSelect << untouched;
    QTest::newRow("student deletes the test attempts")
        << "student" << "DELETE FROM G_COURSE_USER WHERE USER_NUM = OTHER" << noSelect
        << untouched;
    QTest::newRow("student moves the progress")
        << "student" << "UPDATE G_PROGRESS SET LEVEL_DEF_NUM = 2 WHERE USER_NUM = OTHER"
        << noSelect << untouched;
    QTest::newRow("teacher deletes the practice rows")
        << "teacher" << "DELETE FROM G_STATS WHERE USER_NUM = OTHER" << noDelete << untouched;
    QTest::newRow("teacher deletes the test attempts")
        << "teacher" << "DELETE FROM G_COURSE_USER WHERE USER_NUM = OTHER" << noDelete
        << untouched;
    // The runs are named by the attempt's number, 5101, because they hold no user number of their
    // own in these statements.
    QTest::newRow("teacher deletes an attempt's runs")
        << "teacher" << "DELETE FROM G_COURSE_ATTEMPT_TIME WHERE COURSE_USER_NUM = 5101"
        << noDelete << untouched;
    // Even the student's own results are not its to clear. What is counted afterwards is still
    // bert's, as in all these rows.
    QTest::newRow("student clears its own practice results")
        << "student" << "EXECUTE PROCEDURE CLEARRES_PRAC_USER(SELF)" << noExecute << untouched;
    QTest::newRow("student deletes its own test attempts")
        << "student" << "DELETE FROM V_COURSE_USER WHERE USER_NUM = SELF" << noDelete
        << untouched;
    // A teacher may practise like a student. This row is left in place, so the delete that follows
    // in the next data row has something to aim at.
    QTest::newRow("teacher practises")
        << "teacher"
        << "INSERT INTO V_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) VALUES (1, TEACHER, "
           "'2026-01-06')"
        << "" << untouched;
    QTest::newRow("teacher deletes its own practice rows")
        << "teacher" << "DELETE FROM V_STATS WHERE USER_NUM = TEACHER" << noDelete << untouched;
    // UPDATE OR INSERT with MATCHING writes the row whether or not it exists yet, so the data row
    // can also be run by itself.
    QTest::newRow("teacher keeps its own progress")
        << "teacher"
        << "UPDATE OR INSERT INTO V_PROGRESS (USER_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_DEF_NUM) "
           "VALUES (TEACHER, 15, 1, 1) MATCHING (USER_NUM, SYLLABUS_NUM, TOPIC_NUM)"
        << "" << untouched;
    // Clearing the practice takes the first count to 0 and leaves the attempt, its run and the
    // progress alone.
    QTest::newRow("administrator clears the practice results")
        << "admin" << "EXECUTE PROCEDURE CLEARRES_PRAC_USER(OTHER)" << "" << "0/1/1/1";
    // Clearing the tests takes the attempt and its run together, hence two zeros, and leaves the
    // practice and the progress.
    QTest::newRow("administrator clears the test results")
        << "admin" << "EXECUTE PROCEDURE CLEARRES_TEST_USER(OTHER)" << "" << "1/0/0/1";
    // Being an administrator does not help outside the procedures: a direct delete is refused here
    // as well.
    QTest::newRow("administrator deletes the practice rows")
        << "admin" << "DELETE FROM G_STATS WHERE USER_NUM = OTHER" << noDelete << untouched;
}

void TestCloudRights::resultsOfAnotherUser()
{
    QFETCH(QString, who);
    QFETCH(QString, query);
    QFETCH(QString, refusal);
    QFETCH(QString, left);

    // Works on its own copy of the text, so replace() leaves the fetched data alone. The match is
    // case-sensitive, and none of the three words is part of another, so their order does not
    // matter.
    const auto numbered = [this](QString text) {
        return text.replace(QLatin1String("SELF"), QString::number(m_school.student.userNum))
            .replace(QLatin1String("OTHER"), QString::number(m_school.other.userNum))
            .replace(QLatin1String("TEACHER"), QString::number(m_school.teacher.userNum));
    };
    // Results are their users' to write: the program's own connection
    // stands in for bert's sessions.
    const QString written = m_school.writeAsProgram(
        {numbered(QStringLiteral("DELETE FROM G_STATS WHERE USER_NUM = OTHER")),
         numbered(QStringLiteral("INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
                                 "PRAC_ATTEMPTED) VALUES (1, OTHER, '2026-01-05', 4)")),
         numbered(QStringLiteral("DELETE FROM G_COURSE_USER WHERE USER_NUM = OTHER")),
         numbered(QStringLiteral("INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, "
                                 "TEST_NUM) VALUES (5101, OTHER, 12)")),
         QStringLiteral("INSERT INTO G_COURSE_ATTEMPT_TIME (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                        "ATTEMPT_STARTED) VALUES (5101, 1, '2026-01-05 10:00')"),
         numbered(QStringLiteral("UPDATE OR INSERT INTO G_PROGRESS (USER_NUM, SYLLABUS_NUM, "
                                 "TOPIC_NUM, LEVEL_DEF_NUM) VALUES (OTHER, 15, 1, 1)"))});
    // The statements above delete bert's practice rows and attempts, but not the runs. The runs
    // must go with their attempt, or inserting attempt 5101 with run 1 for the next data row would
    // not bring the count back to 1.
    QVERIFY2(written.isEmpty(), qPrintable(written));

    const QDomElement root =
        post(RoleSchool::sqlDocument(m_school.sessionOf(who), numbered(query)));
    // 19 covers every refusal in this table, whether a missing right or an exception; the text
    // tells them apart.
    QCOMPARE(errorCode(root), refusal.isEmpty() ? 0 : 19);
    // An empty refusal is contained in any text, so for an answered statement this line checks
    // nothing and the code above decides.
    QVERIFY2(root.text().contains(refusal), qPrintable(root.text()));
    // Counted by the administrator, who sees bert's rows whatever the role under test may see. The
    // four counts are joined to one string, such as "1/0/0/1", so a failure shows at once which
    // kind of row is wrong.
    QCOMPARE(valueAsAdministrator(numbered(QStringLiteral(
                 "SELECT (SELECT COUNT(*) FROM G_STATS WHERE USER_NUM = OTHER) || '/' || "
                 "(SELECT COUNT(*) FROM G_COURSE_USER WHERE USER_NUM = OTHER) || '/' || "
                 "(SELECT COUNT(*) FROM G_COURSE_ATTEMPT_TIME WHERE COURSE_USER_NUM = 5101) || "
                 "'/' || (SELECT COUNT(*) FROM G_PROGRESS WHERE USER_NUM = OTHER) FROM "
                 "RDB$DATABASE"))),
             left);
}

// A teacher deletes a student with its results, which go with their user,
// though the teacher may not delete them by themselves.
void TestCloudRights::teacherDeletesAStudentWithItsResults()
{
    // Carl exists for this test alone, with practice, progress, and an attempt at course 7 that
    // has one answer. The course and level must be there already, which initTestCase() sees to.
    const QString written = m_school.writeAsProgram(
        {QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (5201, 'carl')"),
         QStringLiteral("INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) VALUES (1, "
                        "5201, '2026-01-05')"),
         QStringLiteral("INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) "
                        "VALUES (5202, 5201, 7)"),
         QStringLiteral("INSERT INTO G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                        "ENTRY_NUM, ENTRY_ATTEMPT_NUM) VALUES (5202, 1, 1, 1)"),
         QStringLiteral("INSERT INTO G_PROGRESS (USER_NUM, SYLLABUS_NUM, TOPIC_NUM, "
                        "LEVEL_DEF_NUM) VALUES (5201, 15, 1, 1)")});
    QVERIFY2(written.isEmpty(), qPrintable(written));
    const QDomElement root = post(
        RoleSchool::sqlDocument(m_school.teacher,
                                QStringLiteral("DELETE FROM G_USER WHERE USER_NUM = 5201")));
    // The teacher may delete a student's user row, although a delete on the result tables is
    // refused in resultsOfAnotherUser().
    QCOMPARE(errorCode(root), 0);
    // The four counts are added up; as none can be negative, the sum is 0 only when each is. The
    // course result names its attempt, 5202, and not the user, so it shows that the deletion also
    // reaches rows two steps away. The empty string in front turns the sum into text for
    // valueAsAdministrator().
    QCOMPARE(valueAsAdministrator(QStringLiteral(
                 "SELECT '' || ((SELECT COUNT(*) FROM G_USER WHERE USER_NUM = 5201) + (SELECT "
                 "COUNT(*) FROM G_STATS WHERE USER_NUM = 5201) + (SELECT COUNT(*) FROM "
                 "G_COURSE_RESULT WHERE COURSE_USER_NUM = 5202) + (SELECT COUNT(*) FROM "
                 "G_PROGRESS WHERE USER_NUM = 5201)) FROM RDB$DATABASE")),
             QStringLiteral("0"));
}

// Each statement with the error code it gets (0: answered) and a part of
// the error's text.
void TestCloudRights::statementsOfEachRole_data()
{
    // The rows run in order on one database and build on each other: names are changed and put
    // back, and a test is built, changed and deleted. A row picked out by itself may get another
    // answer. Code 6 comes from the statement gate, before the engine sees anything; 19 comes from
    // the engine.
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("messagePart");

    // Login names: one per school in any letter case; a student keeps its own.
    QTest::newRow("student takes the teacher's name")
        << "student" << "UPDATE V_USER SET LOGIN_NAME = 'tess' WHERE USER_NUM = SELF" << 19
        << "";
    // A name that is free and still refused: the student may not rename itself at all.
    QTest::newRow("student renames itself")
        << "student" << "UPDATE V_USER SET LOGIN_NAME = 'anna2' WHERE USER_NUM = SELF" << 19
        << "E_SESSION_LOGIN_NAME";
    // Only the letter case differs from the name the student has, so it counts as the same name
    // and is let through.
    QTest::newRow("student writes its name in capitals")
        << "student" << "UPDATE V_USER SET LOGIN_NAME = 'ANNA' WHERE USER_NUM = SELF" << 0 << "";
    // Tess and tess collide, as the index compares names without regard to case. This one is
    // refused by the index and not by a rule about the session.
    QTest::newRow("teacher gives a student the teacher's name")
        << "teacher" << "UPDATE G_USER SET LOGIN_NAME = 'Tess' WHERE USER_NUM = OTHER" << 19
        << "UX_G_USER_LOGIN_NAME";
    // The index binds the administrator too, and for a new user as much as for a renamed one.
    QTest::newRow("administrator adds a second anna")
        << "admin"
        << "INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (5001, 'Anna')" << 19
        << "UX_G_USER_LOGIN_NAME";
    // The counterpart of the refusals above: a free name for another user is the teacher's to
    // give.
    QTest::newRow("teacher renames a student")
        << "teacher" << "UPDATE G_USER SET LOGIN_NAME = 'bert2' WHERE USER_NUM = OTHER" << 0
        << "";
    // The old name has to come back, because loginNameIsTheUsersOwn() and the tests after it log
    // in as bert.
    QTest::newRow("teacher names the student back")
        << "teacher" << "UPDATE G_USER SET LOGIN_NAME = 'bert' WHERE USER_NUM = OTHER" << 0 << "";

    // The school's settings row is written by administrators only.
    const QString settingsRow =
        QStringLiteral("UPDATE G_SETTINGS SET PWS_LENGTH = 9 WHERE APP_NUM = 1");
    // The engine's table rights refuse these two; the same statement then goes through for the
    // administrator.
    for (const char *who : {"student", "teacher"}) {
        QTest::addRow("%s writes the school's settings", who)
            << who << settingsRow << 19 << "no permission for UPDATE";
    }
    QTest::newRow("administrator writes the school's settings")
        << "admin" << settingsRow << 0 << "";

    // One's own password changes only through the password change.
    const QString ownHash = QStringLiteral(
        "UPDATE V_USER SET PASS_WORD = '$argon2i$v=19$m=8,t=1,p=1$YWJjZGVmZ2g$YQ' "
        "WHERE USER_NUM = %1");
    // The arg() call puts the word SELF in place of %1, and the test later turns that word into
    // anna's number. A session that could write the hash could change its password without giving
    // the current one.
    QTest::newRow("student writes its own password's hash")
        << "student" << ownHash.arg("SELF") << 19 << "E_SESSION_OWN_PASSWORD";
    QTest::newRow("teacher writes its own password's hash")
        << "teacher" << ownHash.arg("TEACHER") << 19 << "E_SESSION_OWN_PASSWORD";

    // No role draws from a sequence but through the key sources, one key a
    // statement; nor reads the engine's monitoring or its system context.
    const QString bySequence = QStringLiteral("may not draw from a sequence");
    // Each of these is a part of a different message from the gate. They all come with code 6, so
    // only the text shows that a statement was refused for the expected reason.
    const QString keySource = QStringLiteral("key source is read only");
    const QString monitoring = QStringLiteral("monitoring");
    const QString context = QStringLiteral("own context");
    // The gate holds for every role alike, so the administrator is tried with the same statements
    // as the student.
    for (const char *who : {"student", "teacher", "admin"}) {
        // A sequence does not go back when its transaction is rolled back, so the gate has to
        // refuse before the engine runs the statement. One such call would put nearly the whole
        // 32-bit range behind the next key.
        QTest::addRow("%s moves a sequence far ahead", who)
            << who << "SELECT GEN_ID(GEN_G_COURSE, 2147480000) FROM RDB$DATABASE" << 6
            << bySequence;
        // Lower case, a comment between the name and its parenthesis, and a quoted sequence name:
        // a gate that merely searched for the usual spelling would let this pass.
        QTest::addRow("%s moves a sequence back, spelt otherwise", who)
            << who << "select gen_id /**/ (\"GEN_G_COURSE\", -5) from rdb$database" << 6
            << bySequence;
        // The standard way to write a draw; it needs a rule apart from the one for GEN_ID.
        QTest::addRow("%s draws the next key", who)
            << who << "SELECT NEXT VALUE FOR GEN_G_COURSE FROM RDB$DATABASE" << 6 << bySequence;
        // The inner select is cut at 90,000,000 rows, and each would draw one key. Four copies of
        // a catalogue table of 100 rows already make 100,000,000 combinations, so this single
        // statement could use up that many keys.
        QTest::addRow("%s draws keys over a cross join", who)
            << who
            << "SELECT MAX(GEN_ID(GEN_G_COURSE, 1)) FROM (SELECT FIRST 90000000 1 X FROM "
               "RDB$FIELDS A, RDB$FIELDS B, RDB$FIELDS C, RDB$FIELDS D)"
            << 6 << bySequence;
        QTest::addRow("%s draws next values over a cross join", who)
            << who
            << "SELECT MAX(NEXT VALUE FOR GEN_G_COURSE_USER) FROM (SELECT FIRST 90000000 1 X "
               "FROM RDB$FIELDS A, RDB$FIELDS B, RDB$FIELDS C, RDB$FIELDS D)"
            << 6 << bySequence;
        // The allowed key source, but read once for each row of the cross join. It is refused for
        // the shape of the statement, as the next row shows.
        QTest::addRow("%s reads a key source over a cross join", who)
            << who
            << "SELECT MAX((SELECT ID FROM ID_G_COURSE_USER)) FROM (SELECT FIRST 90000000 1 X "
               "FROM RDB$FIELDS A, RDB$FIELDS B, RDB$FIELDS C, RDB$FIELDS D)"
            << 6 << keySource;
        // The plain form that is let through. It does draw a key, but from the sequence for
        // attempts, so the course keys checked in loginNameIsTheUsersOwn() are not moved.
        QTest::addRow("%s reads a key source", who)
            << who << "SELECT * FROM ID_G_COURSE_USER" << 0 << "";
        QTest::addRow("%s lists the connections", who)
            << who << "SELECT MON$REMOTE_PROCESS FROM MON$ATTACHMENTS" << 6 << monitoring;
        // An aggregate gives no single connection away and is refused all the same: the table is
        // closed, not some of its columns.
        QTest::addRow("%s counts the connections", who)
            << who << "SELECT COUNT(*) FROM MON$ATTACHMENTS" << 6 << monitoring;
        // The SYSTEM part of the context would name the database's file on the server.
        QTest::addRow("%s reads the database's file", who)
            << who << "SELECT RDB$GET_CONTEXT('SYSTEM', 'DB_NAME') FROM RDB$DATABASE" << 6
            << context;
        // The same function with the session's own part of the context is answered, so the gate
        // has to look at the first argument and not just at the function's name.
        QTest::addRow("%s reads its own user number", who)
            << who
            << "SELECT RDB$GET_CONTEXT('USER_SESSION', 'VELMORA_USER_NUM') FROM RDB$DATABASE"
            << 0 << "";
    }
    // A change to the schema is stopped by the gate and not by the engine, which the code 6 shows.
    QTest::newRow("administrator alters a sequence")
        << "admin" << "ALTER SEQUENCE GEN_G_COURSE RESTART WITH 0" << 6 << "ALTER";

    // Teachers build courses and tests with their entries; deleting them and
    // clearing their results is the administrators'.
    QTest::newRow("teacher inserts a test")
        << "teacher"
        << "INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) VALUES "
           "(1000901, 1, 1, 'Rights test')"
        << 0 << "";
    // A drill entry takes its type once its drill part is there.
    QTest::newRow("teacher inserts a drill entry without its drill part")
        << "teacher"
        << "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000901, 1, 0)"
        << 19 << "E_DRILL_ENTRY_DRILL";
    // The entry goes in with type 3 first, because type 0 was refused just now without a drill
    // part, and the drill part needs an entry to belong to.
    QTest::newRow("teacher inserts an entry")
        << "teacher"
        << "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000901, 1, 3)"
        << 0 << "";
    // Belongs to entry 1 of the test, so it cannot come before that entry.
    QTest::newRow("teacher inserts the entry's drill part")
        << "teacher"
        << "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) VALUES "
           "(1000901, 1, 10)"
        << 0 << "";
    // The same type that was refused two steps earlier is accepted now that the drill part exists.
    QTest::newRow("teacher makes the entry a drill entry")
        << "teacher"
        << "UPDATE G_COURSE_ENTRY SET ENTRY_TYPE = 0 WHERE COURSE_NUM = 1000901 AND ENTRY_NUM = 1"
        << 0 << "";
    // A second entry, so that there is one to move up and one to delete in the next two rows.
    QTest::newRow("teacher inserts a second entry")
        << "teacher"
        << "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000901, 2, 3)"
        << 0 << "";
    QTest::newRow("teacher moves an entry up")
        << "teacher" << "EXECUTE PROCEDURE COURSE_ENTRY_MOVEUP(1000901, 2)" << 0 << "";
    // Single entries are the teacher's to delete, through this procedure; the test as a whole is
    // not, as the rows below show.
    QTest::newRow("teacher deletes an entry")
        << "teacher" << "EXECUTE PROCEDURE COURSE_ENTRY_DELETE(1000901, 2)" << 0 << "";
    // Entry 3 does not exist, so nothing but the missing right stands in the student's way.
    QTest::newRow("student inserts an entry")
        << "student"
        << "INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE) VALUES (1000901, 3, 3)"
        << 19 << "no permission for INSERT";
    // The test has to survive this and the next row, for the administrator's two statements after
    // them need it.
    QTest::newRow("teacher deletes the test")
        << "teacher" << "DELETE FROM G_COURSE WHERE COURSE_NUM = 1000901" << 19
        << "no permission for DELETE";
    QTest::newRow("teacher clears the test's results")
        << "teacher" << "EXECUTE PROCEDURE CLEARRES_COURSE(1000901)" << 19
        << "no permission for EXECUTE";
    QTest::newRow("administrator clears the test's results")
        << "admin" << "EXECUTE PROCEDURE CLEARRES_COURSE(1000901)" << 0 << "";
    // Clears away what the teacher's rows have built, so the later tests do not find it.
    QTest::newRow("administrator deletes the test")
        << "admin" << "DELETE FROM G_COURSE WHERE COURSE_NUM = 1000901" << 0 << "";
}

void TestCloudRights::statementsOfEachRole()
{
    QFETCH(QString, who);
    QFETCH(QString, query);
    QFETCH(int, code);
    QFETCH(QString, messagePart);

    // Done here and not in the data function, so that the rows stay readable. query is a local
    // copy made by QFETCH and may be changed in place.
    query.replace(QLatin1String("SELF"), QString::number(m_school.student.userNum))
        .replace(QLatin1String("OTHER"), QString::number(m_school.other.userNum))
        .replace(QLatin1String("TEACHER"), QString::number(m_school.teacher.userNum));
    const QDomElement root = post(RoleSchool::sqlDocument(m_school.sessionOf(who), query));
    QCOMPARE(errorCode(root), code);
    QVERIFY2(root.text().contains(messagePart), qPrintable(root.text()));
    // Checked for every statement, answered or refused: no text sent to a client may show the
    // directory the service keeps its schools in.
    QVERIFY2(!root.text().contains(QLatin1String("/cloud-service")), qPrintable(root.text()));
    // errorCode() gives 0 for anything that is not an error, even for no answer at all, so the
    // root's name is checked too.
    if (code == 0)
        QCOMPARE(root.tagName(), QStringLiteral("sqlResponse"));
}

// After every attempt above the teacher still logs in under its name, and
// the course keys stand where single draws left them.
void TestCloudRights::loginNameIsTheUsersOwn()
{
    // The name is given in capitals on purpose: a login finds its user in any letter case.
    QCOMPARE(m_school.login(QStringLiteral("TESS"), teacherPassword).userNum,
             m_school.teacher.userNum);
    QCOMPARE(m_school.login(QStringLiteral("bert"), studentPassword).userNum,
             m_school.other.userNum);
    // Reading the source draws one key itself. Had one of the refused statements got through, the
    // key would lie outside 1,000,000 to 1,000,999: the large GEN_ID adds 2,147,480,000 and the
    // cross join up to 90,000,000.
    const qint64 next =
        firstValue(post(RoleSchool::sqlDocument(m_school.admin,
                                                QStringLiteral("SELECT * FROM ID_G_COURSE"))));
    QVERIFY2(next >= 1000000 && next < 1001000, qPrintable(QString::number(next)));
}

// No role holds a right on a sequence; the key sources and the procedures
// that draw keys hold their own, so a teacher's new rows still get theirs,
// one key a request.
void TestCloudRights::keysComeFromTheKeySources()
{
    // Joins the rights to the sequences by name and counts those held by names that start with
    // VELMORA_. If the select itself were refused, firstValue() would give -1 and the comparison
    // with 0 would fail.
    const QDomElement usage = post(RoleSchool::sqlDocument(
        m_school.admin,
        QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES P JOIN RDB$GENERATORS G "
                       "ON G.RDB$GENERATOR_NAME = P.RDB$RELATION_NAME "
                       "WHERE P.RDB$USER STARTING WITH 'VELMORA_'")));
    QCOMPARE(firstValue(usage), qint64(0));

    // Two separate requests, each drawing one key. Nothing else draws between them, so the second
    // must be exactly one higher.
    const qint64 first =
        firstValue(post(RoleSchool::sqlDocument(m_school.teacher,
                                                QStringLiteral("SELECT * FROM ID_G_COURSE"))));
    const qint64 second =
        firstValue(post(RoleSchool::sqlDocument(m_school.teacher,
                                                QStringLiteral("SELECT * FROM ID_G_COURSE"))));
    QVERIFY2(first >= 1000000, qPrintable(QString::number(first)));
    QCOMPARE(second, first + 1);
    // The drawn key is used for a real row, to show that what the source gives is free and
    // accepted. The insert names its number and so draws no further key.
    const QDomElement inserted = post(RoleSchool::sqlDocument(
        m_school.teacher,
        QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                       "VALUES (%1, 0, 1, 'Keyed course')")
            .arg(second)));
    QCOMPARE(errorCode(inserted), 0);
    // The procedure draws the number and writes the row in one go; the count below checks that the
    // row is there under the number it gave back.
    const qint64 options = firstValue(post(
        RoleSchool::sqlDocument(m_school.teacher, QStringLiteral("SELECT DRILL_OPTIONS_NUM FROM "
                                                     "PROC_NEW_DRILL_OPTIONS"))));
    QVERIFY2(options >= 1000000, qPrintable(QString::number(options)));
    QCOMPARE(firstValue(post(RoleSchool::sqlDocument(
                 m_school.teacher,
                 QStringLiteral("SELECT COUNT(*) FROM G_DRILL_OPTIONS WHERE DRILL_OPTIONS_NUM = %1")
                     .arg(options)))),
             qint64(1));
    // A student needs keys for its attempts and gets them from their source in the same way.
    QVERIFY(firstValue(post(RoleSchool::sqlDocument(m_school.student,
                                        QStringLiteral("SELECT * FROM ID_G_COURSE_USER"))))
            >= 1000000);

    // One request draws one key: a read batch or a transaction of key
    // source reads draws none.
    const QString keyRead = QStringLiteral(
        " <sql bindcount=\"0\"><query>SELECT * FROM ID_G_COURSE</query></sql>\n");
    // Both reads are refused in their place while the batch itself is answered, so the codes have
    // to be taken from its children.
    const QDomElement batch = post(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<readbatch %1>\n%2</readbatch>\n")
            .arg(RoleSchool::requestAttributes(m_school.student, m_school.student.userNum),
                 keyRead + keyRead)
            .toUtf8());
    QCOMPARE(batch.tagName(), QStringLiteral("readbatchResponse"));
    // One string for each child, the tag and the error's type, as in "error 6". Comparing the
    // whole list also catches a child too many or too few.
    QStringList answers;
    for (QDomElement entry = batch.firstChildElement(); !entry.isNull();
         entry = entry.nextSiblingElement())
        answers << entry.tagName() + QLatin1Char(' ') + entry.attribute(QStringLiteral("type"));
    QCOMPARE(answers, QStringList({"error 6", "error 6"}));
    // Unlike the batch, the transaction is refused as a whole, so the error is the root. It is
    // sent by the teacher, who was allowed the same read as a single request above.
    const QDomElement transaction = post(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<transaction %1 "
                       "transId=\"000801\">\n%2</transaction>\n")
            .arg(RoleSchool::requestAttributes(m_school.teacher, m_school.teacher.userNum),
                 keyRead)
            .toUtf8());
    QCOMPARE(errorCode(transaction), 6);
    QVERIFY2(transaction.text().contains(QLatin1String("request of its own")),
             qPrintable(transaction.text()));
    // The proof that the batch and the transaction drew nothing: the three reads in them would
    // have moved the sequence, and this one would not be second + 1.
    QCOMPARE(firstValue(post(RoleSchool::sqlDocument(
                 m_school.teacher, QStringLiteral("SELECT * FROM ID_G_COURSE")))),
             second + 1);
}

// Who changes or checks whose password with which current password: the
// error code, or 0 when the new one (or the checked one) then logs in.
// Each write of a user's e-mail, through the view or the table, with the
// user it aims at, a part of the refusal's text ("" when answered) and
// whether the e-mail is then the written one. A student writes its own row
// through the view only; a teacher none of a user above its access level;
// the row itself comes and goes with its user.
void TestCloudRights::personalDataWritesOfEachRole_data()
{
    // TARGET stands for the user named in the third column, whose e-mail is also the one compared
    // afterwards. "written" is kept apart from "refusal" because an update that finds no row is
    // answered without an error and yet writes nothing.
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("written");

    // Through the view, the session's own rules apply to each row; the table in the next statement
    // is reached by the rights on it.
    const QString view = QStringLiteral(
        "UPDATE V_USER_PERSONAL SET EMAIL = 'written@example.org' WHERE USER_NUM = TARGET");
    const QString table = QStringLiteral(
        "UPDATE G_USER_PERSONAL SET EMAIL = 'written@example.org' WHERE USER_NUM = TARGET");
    // The table's rows are not the student's to find, let alone write.
    const QString noAccess = QStringLiteral("no permission for SELECT");
    QTest::newRow("student, its own") << "student" << view << "SELF" << "" << true;
    // Answered, and still nothing written: the view does not show the student another's row, so
    // the update matches none.
    QTest::newRow("student, another's") << "student" << view << "OTHER" << "" << false;
    QTest::newRow("student, another's in the table")
        << "student" << table << "OTHER" << noAccess << false;
    QTest::newRow("student, its own in the table")
        << "student" << table << "SELF" << noAccess << false;
    // Here the row is found, as it is the student's own, and the change of its user number is what
    // is refused. The target is bert, so the check afterwards looks at the user the row was meant
    // for.
    QTest::newRow("student moves its row to another")
        << "student"
        << "UPDATE V_USER_PERSONAL SET USER_NUM = OTHER, EMAIL = 'written@example.org' "
           "WHERE USER_NUM = SELF"
        << "OTHER" << "E_SESSION_ROW" << false;
    // The row's own user may change it but not remove it.
    QTest::newRow("student deletes its row")
        << "student" << "DELETE FROM V_USER_PERSONAL WHERE USER_NUM = TARGET" << "SELF"
        << "no permission for DELETE" << false;
    QTest::newRow("teacher, a student's") << "teacher" << view << "OTHER" << "" << true;
    // Unlike the student, the teacher also reaches the table directly, so the rule about access
    // levels has to hold there as well.
    QTest::newRow("teacher, a student's in the table")
        << "teacher" << table << "OTHER" << "" << true;
    QTest::newRow("teacher, its own") << "teacher" << view << "TEACHER" << "" << true;
    // The teacher can see this row and has the right to update, so it is the exception for access
    // levels that stops it, once through the view and once in the table.
    QTest::newRow("teacher, the administrator's")
        << "teacher" << view << "ADMIN" << "E_SESSION_ACCESS" << false;
    QTest::newRow("teacher, the administrator's in the table")
        << "teacher" << table << "ADMIN" << "E_SESSION_ACCESS" << false;
    // Checked on a student's row, which the teacher may otherwise write, so the refusal is about
    // deleting alone.
    QTest::newRow("teacher deletes a student's row")
        << "teacher" << "DELETE FROM G_USER_PERSONAL WHERE USER_NUM = TARGET" << "OTHER"
        << "no permission for DELETE" << false;
    QTest::newRow("administrator, the teacher's") << "admin" << view << "TEACHER" << "" << true;
    QTest::newRow("administrator, the teacher's in the table")
        << "admin" << table << "TEACHER" << "" << true;
}

void TestCloudRights::personalDataWritesOfEachRole()
{
    QFETCH(QString, who);
    QFETCH(QString, query);
    QFETCH(QString, target);
    QFETCH(QString, refusal);
    QFETCH(bool, written);

    // The same replacement as in resultsOfAnotherUser(), with ADMIN added. TARGET is left alone
    // here and filled in at the request itself.
    const auto numbered = [this](QString text) {
        return text.replace(QLatin1String("SELF"), QString::number(m_school.student.userNum))
            .replace(QLatin1String("OTHER"), QString::number(m_school.other.userNum))
            .replace(QLatin1String("TEACHER"), QString::number(m_school.teacher.userNum))
            .replace(QLatin1String("ADMIN"), QString::number(m_school.admin.userNum));
    };
    // The target is one of the words above, so the same function turns it into a number.
    const QString targetNum = numbered(target);
    // Gives the rows a known e-mail before each data row, so that one left by an earlier row is
    // not taken for a new write. Anna's row is reset as well, since the statement that moves a row
    // starts from hers and not from the target's.
    const QDomElement reset = post(RoleSchool::sqlDocument(
        m_school.admin, QStringLiteral("UPDATE G_USER_PERSONAL SET EMAIL = 'before@example.org' "
                                "WHERE USER_NUM IN (%1, %2)")
                     .arg(targetNum, numbered(QStringLiteral("SELF")))));
    QCOMPARE(errorCode(reset), 0);

    const QDomElement root = post(RoleSchool::sqlDocument(
        m_school.sessionOf(who), numbered(query).replace(QLatin1String("TARGET"), targetNum)));
    // An update that matches no row counts as answered, so code 0 alone does not show a write; the
    // e-mail read below does.
    QCOMPARE(errorCode(root), refusal.isEmpty() ? 0 : 19);
    QVERIFY2(root.text().contains(refusal), qPrintable(root.text()));

    // Read as the administrator, because the student may not see the row it tried to write.
    const QDomElement email = post(RoleSchool::sqlDocument(
        m_school.admin,
        QStringLiteral("SELECT EMAIL FROM G_USER_PERSONAL WHERE USER_NUM = %1").arg(targetNum)));
    const QString expected = written ? QStringLiteral("written@example.org")
                                     : QStringLiteral("before@example.org");
    QCOMPARE(email.firstChildElement(QStringLiteral("record")).firstChildElement().text(),
             expected);
}

// The rows run in order and carry the passwords along: "own" sets Clarinet-77, which "own, checked
// only" then gives as the current one, and bert keeps his first password until the teacher sets a
// new one. Code 12 is a wrong current password, 6 an unacceptable new one, and 21 a change or
// check that is not the session's to make.
void TestCloudRights::passwordChanges_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<int>("code");

    // An empty current password is treated like a wrong one: being logged in is not enough to
    // change one's own.
    QTest::newRow("own without the current password")
        << "student" << "student" << "" << "Clarinet-77" << 12;
    QTest::newRow("own with a wrong one") << "student" << "student" << "Oboe-4-never"
                                          << "Clarinet-77" << 12;
    // The current password is right, so it is the new one that is refused.
    QTest::newRow("own, too short") << "student" << "student" << studentPassword << "a" << 6;
    QTest::newRow("own") << "student" << "student" << studentPassword << "Clarinet-77" << 0;
    // Another user's password is never checked, right or wrong, alone or
    // before a change.
    QTest::newRow("teacher checks a student's") << "teacher" << "other" << studentPassword << ""
                                                << 21;
    QTest::newRow("teacher checks a wrong one for a student")
        << "teacher" << "other" << "Oboe-4-never" << "" << 21;
    // The teacher may set a student's password, but not with the current one alongside: that would
    // tell whether the guess was right. The same 21 therefore comes for right and wrong.
    QTest::newRow("teacher changes a student's with the current one")
        << "teacher" << "other" << studentPassword << "Set-By-Tess" << 21;
    QTest::newRow("administrator checks the teacher's")
        << "admin" << "teacher" << teacherPassword << "" << 21;
    QTest::newRow("student checks the other student's")
        << "student" << "other" << studentPassword << "" << 21;
    // An empty new password means a check, which is allowed on one's own password and leaves it
    // unchanged.
    QTest::newRow("own, checked only") << "student" << "student" << "Clarinet-77" << "" << 0;
    QTest::newRow("teacher's of another student, too short")
        << "teacher" << "other" << "" << "short" << 6;
    // Without a current password the teacher's change goes through, and bert then logs in with the
    // new one.
    QTest::newRow("teacher's of another student") << "teacher" << "other" << ""
                                                   << "Set-By-Tess" << 0;
    QTest::newRow("student's of the teacher") << "student" << "teacher" << "" << "Mine-3-long"
                                              << 21;
    // The administrator may do for the teacher what the student could not in the row before.
    QTest::newRow("administrator's of the teacher") << "admin" << "teacher" << ""
                                                    << "Harp+Strings9" << 0;
}

void TestCloudRights::passwordChanges()
{
    QFETCH(QString, who);
    QFETCH(QString, target);
    QFETCH(QString, current);
    QFETCH(QString, replacement);
    QFETCH(int, code);

    const Session &session = m_school.sessionOf(who);
    // "other" names bert, a second user with the student's role, so he is taken from the school
    // directly instead of being looked up by role.
    const Session& changed
        = target == QLatin1String("other") ? m_school.other : m_school.sessionOf(target);
    const QDomElement root = post(passwordDocument(session, changed.userNum, current, replacement));
    QCOMPARE(errorCode(root), code);
    // After a refusal there is no new password to log in with.
    if (code != 0)
        return;
    // Any target besides student and other is taken for tess. No row aims at the administrator;
    // one that did would need its own name here.
    const QString loginName = target == QLatin1String("student") ? QStringLiteral("anna")
                              : target == QLatin1String("other") ? QStringLiteral("bert")
                                                                 : QStringLiteral("tess");
    // A check alone leaves the password as it was.
    QCOMPARE(m_school.login(loginName, replacement.isEmpty() ? current : replacement).userNum,
             changed.userNum);
}

// A session's wrong checks of its own password count with the user's
// failed logins: after five of either, the next failure of both is held a
// second, as a guessed login is.
void TestCloudRights::ownPasswordChecksCountAsLogins()
{
    const CloudTestClient client(m_school.port());
    // An empty new password makes this a check alone, so sending it again and again changes
    // nothing but the count of failures.
    const QByteArray wrongCheck = passwordDocument(m_school.teacher, m_school.teacher.userNum,
                                                   QStringLiteral("Viola#23"), QString());
    // The first five failures are answered at once as wrong passwords. The refusal of a held user
    // has the same code, 12, so from here on the text is what tells the two apart.
    for (int failure = 1; failure <= 5; ++failure)
        QCOMPARE(errorCode(rootOf(client.post(wrongCheck).body)), 12);
    const QString held = TLoginThrottle::heldMessage;
    // The user is held: neither a login nor a check of the current
    // password is tried, the right password's no more than a wrong one's.
    const QDomElement login = rootOf(
        client
            .post(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<start "
                                 "version=\"1023\" school=\"%1\" programid=\"1\" userNum=\"-2\" "
                                 "sessionId=\"\" loginName=\"tess\" password=\"%2\"/>\n")
                      .arg(RoleSchool::code, teacherPassword)
                      .toUtf8())
            .body);
    // The failures were all made through checks in a session, yet it is the login that is now
    // held: both feed one count for the user.
    QCOMPARE(login.attribute(QStringLiteral("type")).toInt(), 12);
    QCOMPARE(login.text(), held);
    const QDomElement check = rootOf(client.post(passwordDocument(m_school.teacher,
                                                                   m_school.teacher.userNum,
                                                                   teacherPassword, QString()))
                                         .body);
    // The other direction: the check in the session is held by the same count.
    QCOMPARE(errorCode(check), 12);
    QCOMPARE(check.text(), held);

    // Inside a transaction too.
    const QByteArray transaction =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<transaction %1 "
                       "transId=\"000901\"><changepassword userNum=\"%2\" password=\"%3\" "
                       "newpassword=\"\"/></transaction>\n")
            .arg(RoleSchool::requestAttributes(m_school.teacher, m_school.teacher.userNum))
            .arg(m_school.teacher.userNum)
            .arg(teacherPassword)
            .toUtf8();
    // The password change is wrapped in a transaction here, so that this way in does not get round
    // the hold. The held message is searched for within the text and not compared with the whole
    // of it.
    const QDomElement inTransaction = rootOf(client.post(transaction).body);
    QCOMPARE(errorCode(inTransaction), 12);
    QVERIFY2(inTransaction.text().contains(held), qPrintable(inTransaction.text()));
    // The session itself serves on.
    QCOMPARE(m_school.sql(m_school.teacher, QStringLiteral("SELECT 1 FROM RDB$DATABASE")).tagName(),
             QStringLiteral("sqlResponse"));
}

void TestCloudRights::resultsOnlyForTheLaunchedLink()
{
    // A second session of anna's, next to the one in m_school. They share the user and differ in
    // how they logged in, which is what the first refusal below turns on.
    const Session launched = launchLogin(launchedLink);
    QCOMPARE(launched.userNum, m_school.student.userNum);
    // Starts with no kept results, as the counts below are exact. It does not matter if there is
    // no such file.
    QFile::remove(TLtiResultOperation::filePath(school));

    // The password login launched no link.
    QCOMPARE(errorCode(post(ltiResultDocument(m_school.student, launchedLink))), 21);
    // The launched session is held to its own link: another link's result is refused with the same
    // 21 as from a session without a launch.
    QCOMPARE(errorCode(post(ltiResultDocument(launched, QStringLiteral("L2")))), 21);
    // The padding alone is as long as the limit, so with the tags and attributes around it the
    // result is over it.
    const QString tooLong(TLtiResultOperation::resultLengthLimit, QLatin1Char('x'));
    QCOMPARE(errorCode(post(ltiResultDocument(launched, launchedLink, tooLong))), 6);
    // None of the three refused results may have been kept before the refusal.
    QCOMPARE(TLtiResultOperation::keptResults(school, m_school.student.userNum), 0);

    // The school keeps two of a user's results here.
    const QString iniPath =
        TProgramSettings::dataDir() + QStringLiteral("/cloud-service/schools/DEMO/school.ini");
    // The temporary QSettings writes its file when it is destroyed at the end of the statement, so
    // the running service finds the new limit at the next request.
    QSettings(iniPath, QSettings::IniFormat).setValue(QStringLiteral("school/lti_results_per_user"),
                                                      2);
    // Leaves 200 characters for the rest of the result: its tags and attributes take 111 with link
    // L1, plus the digits of the user number, so the whole stays just under the limit.
    const QString longest(TLtiResultOperation::resultLengthLimit - 200, QLatin1Char('x'));
    QCOMPARE(errorCode(post(ltiResultDocument(launched, launchedLink, longest))), 0);
    QCOMPARE(errorCode(post(ltiResultDocument(launched, launchedLink))), 0);
    // The third result is like the second, so only the number already kept can be the reason to
    // refuse it.
    const QDomElement third = post(ltiResultDocument(launched, launchedLink));
    // Removed before the answer is checked, because a failing QCOMPARE leaves the function at once
    // and the setting would stay behind.
    QSettings(iniPath, QSettings::IniFormat).remove(QStringLiteral("school/lti_results_per_user"));
    QCOMPARE(errorCode(third), 6);
    QVERIFY2(third.text().contains(QLatin1String("At most 2")), qPrintable(third.text()));
    // The refused result neither adds to the two nor pushes one out.
    QCOMPARE(TLtiResultOperation::keptResults(school, m_school.student.userNum), 2);
    // The results are counted for each user, so bert has none although the school keeps two.
    QCOMPARE(TLtiResultOperation::keptResults(school, m_school.other.userNum), 0);
}

// Code 21 is the refusal for lack of a role's right, as for the passwords above.
void TestCloudRights::mediaUploadNeedsARoleThatWritesMedia_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<int>("code");

    QTest::newRow("student") << "student" << 21;
    QTest::newRow("teacher") << "teacher" << 0;
    QTest::newRow("administrator") << "admin" << 0;
}

void TestCloudRights::mediaUploadNeedsARoleThatWritesMedia()
{
    QFETCH(QString, who);
    QFETCH(int, code);

    const Session &session = m_school.sessionOf(who);
    // The request names a checksum and a file but carries no content; what is tested is whether
    // the session gets a token to upload with.
    const QDomElement root =
        post(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<mediaupload %1 "
                            "checksum=\"%2\" filename=\"take.ogg\"/>\n")
                 .arg(RoleSchool::requestAttributes(session, session.userNum), checksum)
                 .toUtf8());
    QCOMPARE(errorCode(root), code);
    // The token must be missing exactly when the request is refused, so a refusal that still
    // handed one out would fail, and so would an answer without one.
    QCOMPARE(root.attribute(QStringLiteral("media_item_token")).isEmpty(), code != 0);
}

KORVEL_TEST_GUILESS_MAIN(TestCloudRights)
#include "tst_cloudrights.moc"
