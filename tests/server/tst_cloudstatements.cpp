// The statements of logged-in sessions as the velmora-cloud program
// answers them over loopback HTTP: selects and writes, transactions, topic
// levels and password changes, the statement gate and the rights of each
// session's role in the school database.

#include "cloud/topiclevelbatch.h"
#include "cloud/topiclevelsanswer.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/session/user.h"
#include "server/statementgate.h"
#include "support/cloudtestclient.h"
#include "support/deepstatements.h"
#include "support/roleschool.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>

namespace {

const QString &school = RoleSchool::code;
const QString &studentPassword = RoleSchool::studentPassword;
const QString &teacherPassword = RoleSchool::teacherPassword;

using Session = CloudTestClient::Session;

// The document with its header ("HEADER") filled in for the user's session.
QByteArray document(const QString &body, const Session &session)
{
    // The header names the session's own user. A request that names somebody else, as in
    // passwordChanges, has to write its document itself. Each "HEADER" in the body is replaced, so
    // the word must not occur in a statement's text.
    const QString header = RoleSchool::requestAttributes(session, session.userNum);
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")
            + QString(body).replace(QLatin1String("HEADER"), header))
        .toUtf8();
}

// The element with its attributes in name order and its children, so that
// two documents compare alike whatever order their attributes were written.
QString canonical(const QDomNode &node)
{
    // Text is put in quotes so that it cannot be taken for an element of the same name. For
    // example, an element a with y=2 and x=1, holding an empty element b and the text t, becomes
    // a[x=1 y=2](b[]() "t").
    if (node.isText())
        return QLatin1Char('"') + node.nodeValue() + QLatin1Char('"');
    const QDomElement element = node.toElement();
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
    // The attributes are sorted, but the children below keep their order, because the order of
    // fields, records and values is part of an answer.
    attributes.sort();
    QStringList children;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        children << canonical(child);
    return element.tagName() + QLatin1Char('[') + attributes.join(QLatin1Char(' '))
           + QStringLiteral("](") + children.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The result of parsing is not looked at: a body that is no XML gives a null element with an empty
// tag name, and the callers' comparison of the tag name then fails.
QDomElement rootOf(const QByteArray &body)
{
    QDomDocument parsed;
    parsed.setContent(body);
    return parsed.documentElement();
}

// The query and the binds go into the XML as they are, so a caller escapes markup characters
// itself. Both are put in by one arg() call, so a percent sign with a digit inside the query is
// not taken for a place marker. The bind count is not derived from the binds and has to be passed
// to match.
QString sqlRequest(const QString &query, const QString &binds = QString(), int bindCount = 0)
{
    return QStringLiteral("<sql HEADER bindcount=\"%1\">\n <query>%2</query>\n%3</sql>\n")
        .arg(bindCount)
        .arg(query, binds);
}

// What an answer may add to the service's peak memory: its bytes, far below
// what its rows would take as a document tree.
const qint64 peakGrowthLimitKib = 300 * 1024;

// The seed's versions, which every school's database starts from.
const QString versionAnswer = QStringLiteral(
    "<sqlResponse version=\"1023\" fieldcount=\"2\" recordcount=\"1\">"
    "<fields><field name=\"VERSION_NUM\" type=\"int\" len=\"4\"/>"
    "<field name=\"CONTENT_VERSION_NUM\" type=\"int\" len=\"4\"/></fields>"
    "<record><value v=\"%1\"/><value v=\"%2\"/></record></sqlResponse>")
                                  .arg(programSchemaVersion)
                                  .arg(bundledContentVersion);

} // namespace

// All tests work on the one school that initTestCase starts, and Qt Test runs them in the order of
// their declaration, so later tests see what earlier ones wrote. They keep apart by using their
// own STATS_DATE and their own transaction identifiers. A new test that writes results needs a
// date and an identifier not used here yet.
class TestCloudStatements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void answers_data();
    void answers();
    void hashesStayWithTheService_data();
    void hashesStayWithTheService();
    void failedTransactionLeavesNothing();
    void failingSelectRollsBackItsTransaction_data();
    void failingSelectRollsBackItsTransaction();
    void repeatedTransactionRunsOnce();
    void repeatAfterARestartIsAnswered();
    void passwordChanges();
    void topicLevelsAnswerAsTheLocalBatch();
    void topicLevelsOfThreeThousandLevels();
    void personalDataOfOthersIsClosedToStudents_data();
    void personalDataOfOthersIsClosedToStudents();
    void largeSelectStopsAtTheLimit();
    void oversizedStatementsAreRefused_data();
    void oversizedStatementsAreRefused();
    void statementsAtTheBoundsRun_data();
    void statementsAtTheBoundsRun();
    void repeatedTopicTablesAreAnsweredOnce();
    void benchmarkSelectOverHttp();

private:
    QByteArray post(const QString &body, const Session &session) const;
    // The number of rows the statement counts, run as the administrator.
    int count(const QString &countStatement) const;

    RoleSchool m_school;
};

void TestCloudStatements::initTestCase()
{
#if defined(__SANITIZE_ADDRESS__)
    // The service's peak memory is measured: the sanitizer's quarantine of
    // freed blocks, 256 MiB by default, would be most of it.
    qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":quarantine_size_mb=16");
#endif
    // The service starts only after the environment is set, since the sanitizer reads its options
    // as a process begins. If this check fails, Qt Test runs none of the tests.
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
}

void TestCloudStatements::cleanupTestCase()
{
    QVERIFY(m_school.stop());
}

// Only the body is returned, so callers judge a request by the document they get and not by its
// HTTP status. The port is asked for at each call, and the header is filled in from the session
// given.
QByteArray TestCloudStatements::post(const QString &body, const Session &session) const
{
    return CloudTestClient(m_school.port()).post(document(body, session)).body;
}

int TestCloudStatements::count(const QString &countStatement) const
{
    // The count goes through the service like any other request, so it sees committed rows only.
    // An error document or an answer without a record gives -1, which cannot be mistaken for an
    // expected 0.
    const QDomElement root = rootOf(post(sqlRequest(countStatement), m_school.admin));
    return root.firstChildElement(QStringLiteral("record"))
        .firstChildElement(QStringLiteral("value"))
        .attribute(QStringLiteral("v"), QStringLiteral("-1"))
        .toInt();
}

// Each request with the answer it gets: a whole answer document, or an
// error's code and a part of its message.
void TestCloudStatements::answers_data()
{
    // The words SELF, OTHER and ADMIN in a request are replaced by user numbers in answers(). An
    // empty answer marks a select of whole user rows, which is checked for the absence of hashes
    // and not compared as a document.
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("messagePart");

    // The place marker is filled by each row in its own way: with a named parameter, a question
    // mark or a plain 0 that matches no version.
    const QString versionSelect =
        QStringLiteral("SELECT VERSION_NUM, CONTENT_VERSION_NUM FROM G_VERSION WHERE VERSION_NUM = %1");
    QTest::newRow("version by name")
        << "student"
        << sqlRequest(versionSelect.arg(":V"), " <bind name=\":V\" type=\"int\" v=\"114\"/>\n", 1)
        << versionAnswer << "";
    // A parameter written as a question mark is bound by its position, counted from zero, so the
    // first one is named ":0".
    QTest::newRow("version by position")
        << "student"
        << sqlRequest(versionSelect.arg("?"), " <bind name=\":0\" type=\"int\" v=\"114\"/>\n", 1)
        << versionAnswer << "";
    // An answer without rows still describes its fields, so a client learns the columns even when
    // recordcount is 0.
    QTest::newRow("select without rows")
        << "student" << sqlRequest(versionSelect.arg("0"))
        << "<sqlResponse version=\"1023\" fieldcount=\"2\" recordcount=\"0\">"
           "<fields><field name=\"VERSION_NUM\" type=\"int\" len=\"4\"/>"
           "<field name=\"CONTENT_VERSION_NUM\" type=\"int\" len=\"4\"/></fields></sqlResponse>"
        << "";
    // The value is sent with six decimals and comes back in its shortest form, as 2.5.
    QTest::newRow("double keeps its decimals")
        << "student"
        << sqlRequest("SELECT CAST(:D AS DOUBLE PRECISION) AS D FROM RDB$DATABASE",
                      " <bind name=\":D\" type=\"double\" v=\"2.500000\"/>\n", 1)
        << "<sqlResponse version=\"1023\" fieldcount=\"1\" recordcount=\"1\">"
           "<fields><field name=\"D\" type=\"double\" len=\"8\"/></fields>"
           "<record><value v=\"2.5\"/></record></sqlResponse>"
        << "";
    // A string travels as element content and not in the attribute v. The carriage return and the
    // line feed are written as character references because an XML parser turns a literal pair
    // into a single line feed. The field length is in bytes: 40 characters of up to 4 bytes give
    // 160.
    QTest::newRow("text with markup and line ends")
        << "student"
        << sqlRequest("SELECT CAST(:S AS VARCHAR(40)) AS S FROM RDB$DATABASE",
                      " <bind name=\":S\" type=\"string\">a&lt;b&gt;&amp;\"]]&gt;&#xd;&#xa;c</bind>\n",
                      1)
        << "<sqlResponse version=\"1023\" fieldcount=\"1\" recordcount=\"1\">"
           "<fields><field name=\"S\" type=\"string\" len=\"160\"/></fields>"
           "<record><value>a&lt;b&gt;&amp;\"]]&gt;&#xd;&#xa;c</value></record></sqlResponse>"
        << "";
    // A statement that writes is answered by a bare sqlResponse without fields or records.
    QTest::newRow("student updates its own settings")
        << "student"
        << sqlRequest("UPDATE V_USER SET SHOW_WELCOME_SCREEN = 0 WHERE USER_NUM = :U",
                      " <bind name=\":U\" type=\"int\" v=\"SELF\"/>\n", 1)
        << "<sqlResponse version=\"1023\"/>" << "";
    QTest::newRow("student writes its own result")
        << "student"
        << sqlRequest("INSERT INTO V_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) "
                      "VALUES (20101, SELF, '2026-01-05')")
        << "<sqlResponse version=\"1023\"/>" << "";
    // The column stays in the answer and its value is empty, so a statement that names it still
    // runs.
    QTest::newRow("student sees no password")
        << "student"
        << sqlRequest("SELECT PASS_WORD FROM V_USER WHERE LOGIN_NAME = 'anna'")
        << "<sqlResponse version=\"1023\" fieldcount=\"1\" recordcount=\"1\">"
           "<fields><field name=\"PASS_WORD\" type=\"string\" len=\"1020\"/></fields>"
           "<record><value/></record></sqlResponse>"
        << "";
    QTest::newRow("teacher sees no password")
        << "teacher" << sqlRequest("SELECT U.* FROM G_USER U WHERE LOGIN_NAME = 'anna'")
        << "" << "";

    const QString error = QStringLiteral("<error type=\"%1\"/>");
    QTest::newRow("student raises its own access")
        << "student"
        << sqlRequest("UPDATE V_USER SET USER_ACCESS = 2 WHERE USER_NUM = SELF")
        << error.arg(19) << "E_SESSION_ACCESS";
    // This insert differs from the accepted one above only in the user number, so the refusal can
    // come from nothing but the owner of the row.
    QTest::newRow("student writes another's result")
        << "student"
        << sqlRequest("INSERT INTO V_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) "
                      "VALUES (20101, OTHER, '2026-01-05')")
        << error.arg(19) << "E_SESSION_ROW";
    // The refusal speaks of SELECT although the statement is an UPDATE: its WHERE clause reads
    // USER_NUM, and for that the engine asks for the right to read the table.
    QTest::newRow("student changes another's row")
        << "student" << sqlRequest("UPDATE G_USER SET FIRST_NAME = 'X' WHERE USER_NUM = OTHER")
        << error.arg(19) << "no permission for SELECT access to TABLE G_USER";
    // The engine may name the level's table or one that its delete
    // trigger writes, whichever it checks first.
    QTest::newRow("student writes a level")
        << "student" << sqlRequest("DELETE FROM G_LEVEL WHERE LEVEL_DEF_NUM = 20101")
        << error.arg(19) << "no permission for";
    QTest::newRow("teacher gives access above its own")
        << "teacher" << sqlRequest("UPDATE G_USER SET USER_ACCESS = 2 WHERE USER_NUM = OTHER")
        << error.arg(19) << "E_SESSION_ACCESS";
    QTest::newRow("teacher changes the administrator")
        << "teacher" << sqlRequest("UPDATE G_USER SET FIRST_NAME = 'X' WHERE USER_NUM = ADMIN")
        << error.arg(19) << "E_SESSION_ACCESS";
    // The engine's own wording has to reach the client, here the name of the column it does not
    // know.
    QTest::newRow("engine's failure") << "student" << sqlRequest("SELECT NOTHING FROM G_VERSION")
                                      << error.arg(19) << "NOTHING";

    // The statements from here to the context variable expect code 6 where the engine's failures
    // above had 19. Most are sent by the administrator, to show that such a statement is refused
    // whatever the role.
    QTest::newRow("create table") << "admin" << sqlRequest("CREATE TABLE T (A INTEGER)")
                                  << error.arg(6) << "CREATE";
    // The comment in front has to be skipped to find the statement's first word. The COMMIT below
    // does the same with a line comment.
    QTest::newRow("execute block")
        << "admin" << sqlRequest("  /* x */ EXECUTE BLOCK AS BEGIN END") << error.arg(6)
        << "EXECUTE BLOCK";
    QTest::newRow("set generator") << "admin" << sqlRequest("SET GENERATOR GEN_G_LEVEL TO 1")
                                   << error.arg(6) << "SET";
    QTest::newRow("commit") << "admin" << sqlRequest("-- end\nCOMMIT") << error.arg(6)
                            << "COMMIT";
    // UPDATE is an accepted kind of statement, so this one is refused for its target, a system
    // table.
    QTest::newRow("update of the catalogue")
        << "admin" << sqlRequest("UPDATE RDB$RELATIONS SET RDB$DESCRIPTION = 'x'")
        << error.arg(6) << "RDB$RELATIONS";
    // A SELECT can write as well: this function would set a variable of the database session to
    // another user's number. Looking at the first word alone would let it pass.
    QTest::newRow("context variable")
        << "student"
        << sqlRequest("SELECT RDB$SET_CONTEXT('USER_SESSION', 'VELMORA_USER_NUM', OTHER) "
                      "FROM RDB$DATABASE")
        << error.arg(6) << "context";
    // A NUL is no character of XML: the request is not read at all.
    QTest::newRow("NUL character") << "admin" << sqlRequest("SELECT 1 FROM G_VERSION&#0;")
                                   << error.arg(16) << "not a cloud document";
    // The loop runs from 0 to 10,000 and so makes 10,001 binds, one above the limit named in the
    // message. The bind count agrees with them, so a wrong count cannot be the reason for the
    // refusal.
    QString binds;
    for (int i = 0; i < 10001; ++i)
        binds += QStringLiteral(" <bind name=\":%1\" type=\"int\" v=\"1\"/>\n").arg(i);
    QTest::newRow("10 001 binds") << "admin" << sqlRequest("SELECT 1 FROM G_VERSION", binds, 10001)
                                  << error.arg(6) << "10000";
    // The service keeps a committed transaction's identifier with it.
    QTest::newRow("transaction identifier of 65 characters")
        << "student"
        << QStringLiteral("<transaction HEADER transId=\"%1\"/>\n")
               .arg(QString(65, QLatin1Char('7')))
        << error.arg(6) << "at most 64 characters";
    // Each row carries 8,000 characters, so about 8,389 rows reach 64 MiB. Crossing the table with
    // itself gives that many from 92 rows on, as 92 times 92 is 8,464. The size shows only while
    // rows are read, and the code is 19, not the 6 of a refused request.
    QTest::newRow("answer above 64 MiB")
        << "admin"
        << sqlRequest("SELECT CAST(LPAD('', 8000, 'x') AS VARCHAR(8000)) FROM RDB$FIELDS A, "
                      "RDB$FIELDS B")
        << error.arg(19) << "larger";
    // If the list were put into the SQL unchecked, the text after the number would become a
    // condition that is true for every level.
    QTest::newRow("topic levels with a condition")
        << "student"
        << "<topiclevels HEADER level_nums=\"1 or 1=1\" topic_tables=\"V_INTREC\"/>"
        << error.arg(6) << "level numbers";
    QTest::newRow("topic levels of the users")
        << "student" << "<topiclevels HEADER level_nums=\"20201\" topic_tables=\"G_USER\"/>"
        << error.arg(6) << "G_USER";
    // These are 5,000 different names. repeatedTopicTablesAreAnsweredOnce sends one name 20,000
    // times and is answered, so it is the distinct names that are limited.
    QStringList manyTables;
    for (int i = 0; i < 5000; ++i)
        manyTables << QStringLiteral("V_T%1").arg(i);
    QTest::newRow("topic levels of more tables than there are")
        << "student"
        << QStringLiteral("<topiclevels HEADER level_nums=\"20201\" topic_tables=\"%1\"/>")
               .arg(manyTables.join(QLatin1Char(',')))
        << error.arg(6) << "at most";
    QTest::newRow("topic levels of no table")
        << "student" << "<topiclevels HEADER level_nums=\"20201\" topic_tables=\"V_NOTHING\"/>"
        << error.arg(6) << "V_NOTHING";
}

void TestCloudStatements::answers()
{
    QFETCH(QString, who);
    QFETCH(QString, request);
    QFETCH(QString, answer);
    QFETCH(QString, messagePart);

    // Any name other than student and teacher falls through to the administrator, so a misspelt
    // role in a data row runs with the administrator's rights.
    const Session &session = who == QLatin1String("student")   ? m_school.student
                             : who == QLatin1String("teacher") ? m_school.teacher
                                                               : m_school.admin;
    // The words are replaced wherever they occur in the request, so a statement must not use them
    // for anything else. HEADER is filled in later, by post().
    request.replace(QLatin1String("SELF"), QString::number(m_school.student.userNum))
        .replace(QLatin1String("OTHER"), QString::number(m_school.other.userNum))
        .replace(QLatin1String("ADMIN"), QString::number(m_school.admin.userNum));
    const QByteArray body = post(request, session);
    const QDomElement root = rootOf(body);
    if (answer.isEmpty()) {
        // Whole user rows go out without the stored password.
        QCOMPARE(root.tagName(), QStringLiteral("sqlResponse"));
        QVERIFY(!body.contains("argon2"));
        // The column's name must be there; otherwise an answer without the column at all would
        // pass the check for hashes too.
        QVERIFY(body.contains("PASS_WORD"));
        return;
    }
    QDomDocument expected;
    QVERIFY(expected.setContent(answer));
    // The branch is taken if an error came or if one was expected. An unexpected error then fails
    // at the comparison of the types, since an expected sqlResponse has no type, and an unexpected
    // success fails at the tag name.
    if (root.tagName() == QLatin1String("error") || !messagePart.isEmpty()) {
        QCOMPARE(root.tagName(), QStringLiteral("error"));
        QCOMPARE(root.attribute(QStringLiteral("type")),
                 expected.documentElement().attribute(QStringLiteral("type")));
        QVERIFY2(root.text().contains(messagePart, Qt::CaseInsensitive), qPrintable(root.text()));
        // A failure's text must not show this path of the service to the client, whatever the
        // message is about.
        QVERIFY2(!root.text().contains(QLatin1String("/cloud-service")), qPrintable(root.text()));
        return;
    }
    QCOMPARE(canonical(root), canonical(expected.documentElement()));
}

// The stored passwords are in no row a session's role may read, however a
// statement names or tests them; a session writes one only as a hash. The
// outcome is the first value of the answer, "no rows", or the error's code
// and a part of its text.
void TestCloudStatements::hashesStayWithTheService_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("outcome");

    // A student reads its own user row only.
    const QString ownRow = QStringLiteral(" FROM V_USER WHERE LOGIN_NAME = 'anna'");
    QTest::newRow("alias") << "student" << "SELECT PASS_WORD AS X" + ownRow << "";
    // The dot makes an empty result visible: the outcome is "." alone if the column reads as null
    // or empty, and part of a hash would stand in front of it otherwise.
    QTest::newRow("expression")
        << "student" << "SELECT COALESCE(SUBSTRING(PASS_WORD FROM 1 FOR 12), '') || '.'" + ownRow << ".";
    // This asks about the hash without selecting it. The count is 0 because the condition, too,
    // sees the column without its stored value; a 1 would let a session find a hash character by
    // character.
    QTest::newRow("probe")
        << "student" << "SELECT COUNT(*) FROM V_USER WHERE PASS_WORD STARTING WITH '$'" << "0";
    QTest::newRow("student reads the passwords")
        << "student" << "SELECT PASS_WORD FROM G_USER_PASSWORD" << "19 no permission";
    QTest::newRow("teacher reads the passwords")
        << "teacher" << "SELECT COUNT(*) FROM G_USER_PASSWORD" << "19 no permission";
    // Even the administrator's role has no right to this table, so the passwords are kept apart by
    // the table's rights and not by the rank of the session.
    QTest::newRow("administrator reads the passwords")
        << "admin" << "SELECT MAX(PASS_WORD) FROM G_USER_PASSWORD" << "19 no permission";
    // Whether a password exists may be known, and a function answers it with 1 or 0 while the
    // column itself shows nothing.
    QTest::newRow("whether a user has one")
        << "student" << "SELECT USER_HAS_PASSWORD(USER_NUM)" + ownRow << "1";
    QTest::newRow("student stores plain text")
        << "student" << "UPDATE V_USER SET PASS_WORD = 'open' WHERE USER_NUM = SELF"
        << "19 E_SESSION_PASSWORD";
    QTest::newRow("teacher removes a password")
        << "teacher" << "UPDATE G_USER SET PASS_WORD = '' WHERE USER_NUM = OTHER"
        << "19 E_SESSION_PASSWORD";
    // A user added with a hash and removed again takes it along.
    QTest::newRow("teacher adds a user with a hash")
        << "teacher"
        << "INSERT INTO G_USER (USER_NUM, LOGIN_NAME, PASS_WORD) "
           "VALUES (5000, 'LEFT', '$argon2i$v=19$m=8,t=1,p=1$YWJjZGVmZ2g$YQ')"
        << "no rows";
    // This row and the next two build on the insert above: user 5000 exists, is deleted, and has
    // no password left. They need the order given here and do not work when run singly.
    QTest::newRow("the user has a password")
        << "teacher" << "SELECT USER_HAS_PASSWORD(5000) FROM RDB$DATABASE" << "1";
    QTest::newRow("teacher removes the user")
        << "teacher" << "DELETE FROM G_USER WHERE USER_NUM = 5000" << "no rows";
    QTest::newRow("its password went along")
        << "admin" << "SELECT USER_HAS_PASSWORD(5000) FROM RDB$DATABASE" << "0";
}

void TestCloudStatements::hashesStayWithTheService()
{
    QFETCH(QString, who);
    QFETCH(QString, query);
    QFETCH(QString, outcome);

    const Session &session = who == QLatin1String("student")   ? m_school.student
                             : who == QLatin1String("teacher") ? m_school.teacher
                                                               : m_school.admin;
    query.replace(QLatin1String("SELF"), QString::number(m_school.student.userNum))
        .replace(QLatin1String("OTHER"), QString::number(m_school.other.userNum));
    const QByteArray body = post(sqlRequest(query), session);
    // The check comes before the outcome is looked at, so it covers error texts as well as rows.
    QVERIFY2(!body.contains("argon2i$v="), body.constData());
    const QDomElement root = rootOf(body);
    // An expected error is written as its code, a space and a part of the text. With "19 no
    // permission" the code takes two characters, and mid(3) leaves "no permission". If success was
    // expected, the outcome does not start with the code and the test fails with the error's text.
    if (root.tagName() == QLatin1String("error")) {
        const QString code = root.attribute(QStringLiteral("type"));
        QVERIFY2(outcome.startsWith(code + QLatin1Char(' ')), qPrintable(root.text()));
        QVERIFY2(root.text().contains(outcome.mid(code.size() + 1), Qt::CaseInsensitive),
                 qPrintable(root.text()));
        return;
    }
    QCOMPARE(root.tagName(), QStringLiteral("sqlResponse"));
    const QDomElement record = root.firstChildElement(QStringLiteral("record"));
    // An answer has no record both when a select finds nothing and when a statement writes, so "no
    // rows" stands for either.
    if (record.isNull()) {
        QCOMPARE(QStringLiteral("no rows"), outcome);
        return;
    }
    // Numbers travel in the value's attribute, texts as its content.
    const QDomElement value = record.firstChildElement();
    QCOMPARE(value.hasAttribute(QStringLiteral("v")) ? value.attribute(QStringLiteral("v"))
                                                     : value.text(),
             outcome);
}

void TestCloudStatements::failedTransactionLeavesNothing()
{
    // The failing statement is in the middle on purpose: the insert before it has to be undone,
    // and the password change after it must not happen.
    const QString transaction = QStringLiteral(
        "<transaction HEADER transId=\"000001\">\n"
        " <sql bindcount=\"0\"><query>INSERT INTO V_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) "
        "VALUES (20102, %1, '2026-02-01')</query></sql>\n"
        " <sql bindcount=\"0\"><query>INSERT INTO G_NOTHING VALUES (1)</query></sql>\n"
        " <changepassword userNum=\"%1\" password=\"\" newpassword=\"Changed-1\"/>\n"
        "</transaction>\n")
                                      .arg(m_school.student.userNum);
    const QDomElement root = rootOf(post(transaction, m_school.student));
    QCOMPARE(root.tagName(), QStringLiteral("error"));
    QCOMPARE(root.attribute(QStringLiteral("type")), QStringLiteral("19"));
    // The message counts the statements from 1, so the second one is named here.
    QVERIFY2(root.text().startsWith(QLatin1String("statement 2: ")), qPrintable(root.text()));
    // The count is made on the table itself as the administrator, so no filter of the student's
    // view can hide a row that was left behind.
    QCOMPARE(count("SELECT COUNT(*) FROM G_STATS WHERE STATS_DATE = '2026-02-01'"), 0);
    // The password change after the failure is not stored either.
    QCOMPARE(m_school.login(QStringLiteral("anna"), QStringLiteral("Changed-1")).userNum, 0);
    // A refused login gives user number 0. The old password is tried as well, since a change that
    // only half took effect would lock the user out.
    QCOMPARE(m_school.login(QStringLiteral("anna"), studentPassword).userNum,
             m_school.student.userNum);
}

// A select inside a transaction whose error the engine finds only as it
// fetches the rows fails the transaction, and the writes around it are
// rolled back; one that fetches well lets them be committed.
void TestCloudStatements::failingSelectRollsBackItsTransaction_data()
{
    // Each row has its own transaction identifier, because a repeated one would be answered
    // without running, and its own date, so that it counts only the rows it wrote itself.
    QTest::addColumn<QString>("transId");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("select");
    QTest::addColumn<bool>("fails");

    // The divisor is 1 - 1, known only once the rows are counted, so the statement can be prepared
    // and started before it fails.
    QTest::newRow("division by zero")
        << "001001" << "2026-02-11" << "SELECT 1 / (COUNT(*) - COUNT(*)) FROM RDB$DATABASE"
        << true;
    // The bound text is "y", so the cast gets "xy". The engine has no value for the parameter when
    // it prepares the statement and cannot refuse it earlier.
    QTest::newRow("text that is no number")
        << "001002" << "2026-02-12" << "SELECT CAST(TRIM('x' || ?) AS INTEGER) FROM RDB$DATABASE"
        << true;
    // The relations are numbered from 0 in this order. Integer division gives 1 / 2 = 0 and 1 / 1
    // = 1 for the first two rows, and the third divides by zero. The rows have to be read beyond
    // the first for the error to appear.
    QTest::newRow("failing in a later row")
        << "001003" << "2026-02-13"
        << "SELECT 1 / (2 - R.RDB$RELATION_ID) FROM RDB$RELATIONS R ORDER BY R.RDB$RELATION_ID"
        << true;
    QTest::newRow("select that reads well")
        << "001004" << "2026-02-14" << "SELECT COUNT(*) FROM RDB$DATABASE" << false;
    // Finding no row is not a failure, so the inserts around this select are committed.
    QTest::newRow("select without rows")
        << "001005" << "2026-02-15" << "SELECT 1 FROM RDB$DATABASE WHERE 1 = 0" << false;
}

void TestCloudStatements::failingSelectRollsBackItsTransaction()
{
    QFETCH(QString, transId);
    QFETCH(QString, date);
    QFETCH(QString, select);
    QFETCH(bool, fails);

    // The same insert is used before and after the select with different levels, 20104 and 20105,
    // so the key does not refuse the second one.
    const QString insert = QStringLiteral(
        " <sql bindcount=\"0\"><query>INSERT INTO V_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) "
        "VALUES (%1, %2, '%3')</query></sql>\n");
    // A question mark in the select decides whether a bind is sent, and the bind count has to
    // follow it.
    const bool bound = select.contains(QLatin1Char('?'));
    const QString transaction =
        QStringLiteral("<transaction HEADER transId=\"%1\">\n").arg(transId)
        + insert.arg(20104).arg(m_school.student.userNum).arg(date)
        + QStringLiteral(" <sql bindcount=\"%1\"><query>%2</query>%3</sql>\n")
              .arg(bound ? 1 : 0)
              .arg(select.toHtmlEscaped(),
                   bound ? QStringLiteral("<bind name=\":0\" type=\"string\">y</bind>")
                         : QString())
        + insert.arg(20105).arg(m_school.student.userNum).arg(date)
        + QStringLiteral("</transaction>\n");
    const QDomElement root = rootOf(post(transaction, m_school.student));
    // The rows are counted after the answer has arrived and before it is judged, with two possible
    // results: 0 after a rollback, 2 after a commit. A 1 would mean that the transaction was
    // split.
    const int stored =
        count(QStringLiteral("SELECT COUNT(*) FROM G_STATS WHERE STATS_DATE = '%1'").arg(date));
    if (fails) {
        QCOMPARE(root.tagName(), QStringLiteral("error"));
        QVERIFY2(root.text().startsWith(QLatin1String("statement 2: ")), qPrintable(root.text()));
        QCOMPARE(stored, 0);
    } else {
        QCOMPARE(root.tagName(), QStringLiteral("transactionResponse"));
        QCOMPARE(stored, 2);
    }
}

void TestCloudStatements::repeatedTransactionRunsOnce()
{
    const QString transaction = QStringLiteral(
        "<transaction HEADER transId=\"000002\">\n"
        " <sql bindcount=\"2\"><query>INSERT INTO V_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) "
        "VALUES (:L, :U, '2026-03-01')</query>\n"
        "  <bind name=\":L\" type=\"int\" v=\"20103\"/>\n"
        "  <bind name=\":U\" type=\"int\" v=\"%1\"/>\n </sql>\n"
        "</transaction>\n")
                                      .arg(m_school.student.userNum);
    const QByteArray first = post(transaction, m_school.student);
    QCOMPARE(rootOf(first).tagName(), QStringLiteral("transactionResponse"));
    // The second answer has to equal the first byte for byte. Had the insert run again, the key
    // would have refused it and an error would have come back, as the new identifier shows below.
    QCOMPARE(post(transaction, m_school.student), first);
    QCOMPARE(count("SELECT COUNT(*) FROM G_STATS WHERE STATS_DATE = '2026-03-01'"), 1);
    // A new identifier runs again, and the key refuses the second row.
    QString next = transaction;
    next.replace(QLatin1String("000002"), QLatin1String("000003"));
    const QDomElement again = rootOf(post(next, m_school.student));
    QCOMPARE(again.tagName(), QStringLiteral("error"));
    // Code 19 is the engine's refusal: the statement did run this time, so only the identifier had
    // kept it from running before.
    QCOMPARE(again.attribute(QStringLiteral("type")), QStringLiteral("19"));
}

// The program repeats a commit whose answer it did not receive, on the
// session a restart of the service kept: the repeat gets the first answer
// and the counter moves once; the next transaction runs. (The service kept
// the last transaction in its memory alone, and ran the repeat again.)
void TestCloudStatements::repeatAfterARestartIsAnswered()
{
    const int userNum = m_school.student.userNum;
    // A counter is used here and not an insert, because no key would stop a second run: the value
    // would silently become 2.
    const QString counted =
        QStringLiteral("SELECT PRAC_ATTEMPTED FROM G_STATS WHERE STATS_DATE = '2026-03-05'");
    const QString insert = QStringLiteral(
        "<transaction HEADER transId=\"000004\">\n"
        " <sql bindcount=\"0\"><query>INSERT INTO V_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, "
        "PRAC_ATTEMPTED) VALUES (20103, %1, '2026-03-05', 0)</query></sql>\n"
        "</transaction>\n")
                               .arg(userNum);
    QCOMPARE(rootOf(post(insert, m_school.student)).tagName(),
             QStringLiteral("transactionResponse"));
    const QString increment = QStringLiteral(
        "<transaction HEADER transId=\"%1\">\n"
        " <sql bindcount=\"0\"><query>UPDATE V_STATS SET PRAC_ATTEMPTED = PRAC_ATTEMPTED + 1 "
        "WHERE STATS_DATE = '2026-03-05' AND USER_NUM = %2</query></sql>\n"
        "</transaction>\n");
    // The first place marker takes the identifier and the second the user number. The template is
    // used again below with 000006 for a transaction that has to run.
    const QString once = increment.arg(QStringLiteral("000005")).arg(userNum);
    const QByteArray first = post(once, m_school.student);
    QCOMPARE(rootOf(first).tagName(), QStringLiteral("transactionResponse"));
    QCOMPARE(count(counted), 1);

    CloudServiceProcess &service = m_school.service();
    // The port is read before the service stops and is given to start(), so that the service comes
    // back at the same place.
    const int port = service.port();
    QVERIFY(service.stop());
    QVERIFY2(service.start(port), qPrintable(service.errorText()));
    // The request goes out with the session from before the restart, so this line relies on both
    // the session and the last transaction having been kept. The counter then stays at 1, and the
    // new identifier moves it to 2.
    QCOMPARE(post(once, m_school.student), first);
    QCOMPARE(count(counted), 1);
    QCOMPARE(rootOf(post(increment.arg(QStringLiteral("000006")).arg(userNum), m_school.student))
                 .tagName(),
             QStringLiteral("transactionResponse"));
    QCOMPARE(count(counted), 2);
}

void TestCloudStatements::passwordChanges()
{
    // The request's userNum names the user whose password changes; the
    // session identifier names the session.
    const auto changeAs = [this](const Session &session, int target, const QString &current,
                                 const QString &replacement) {
        // The document is written here without document(), because there the header would name the
        // session's user, while here the number is that of the user whose password changes. The
        // passwords are put in unescaped, so they must contain no markup characters.
        const QString request =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<changepassword "
                           "version=\"1023\" school=\"%1\" programid=\"1\" userNum=\"%2\" "
                           "sessionId=\"%3\" password=\"%4\" newpassword=\"%5\"/>\n")
                .arg(school)
                .arg(target)
                .arg(session.id, current, replacement);
        const QDomElement root =
            rootOf(CloudTestClient(m_school.port()).post(request.toUtf8()).body);
        // The result is 0 for any answer that is not an error, and otherwise the error's code.
        return root.tagName() == QLatin1String("error")
                   ? root.attribute(QStringLiteral("type")).toInt()
                   : 0;
    };

    // A wrong current password changes nothing.
    QCOMPARE(changeAs(m_school.other, m_school.other.userNum, QStringLiteral("wrong"),
                      QStringLiteral("New-2-Bassoon")),
             12);
    // Without a new password the request only checks the current one, and a wrong one gets the
    // same code 12 as a change would.
    QCOMPARE(changeAs(m_school.other, m_school.other.userNum, QStringLiteral("wrong"), QString()),
             12);
    QCOMPARE(m_school.login(QStringLiteral("bert"), QStringLiteral("New-2-Bassoon")).userNum, 0);
    // Its own, verified and then changed, in another letter case.
    QCOMPARE(changeAs(m_school.other, m_school.other.userNum, studentPassword, QString()), 0);
    // The old password is accepted once more, which shows that the check just before did not
    // change it.
    QCOMPARE(changeAs(m_school.other, m_school.other.userNum, studentPassword,
                      QStringLiteral("New-2-Bassoon")),
             0);
    QCOMPARE(m_school.login(QStringLiteral("bert"), QStringLiteral("new-2-bassoon")).userNum,
             m_school.other.userNum);
    // Not a teacher's; a teacher sets a student's without the current one.
    QCOMPARE(
        changeAs(m_school.other, m_school.teacher.userNum, QString(), QStringLiteral("Mine-3")),
        21);
    // The refused call must have left the teacher's password as it was, so the old one is tried.
    QCOMPARE(m_school.login(QStringLiteral("tess"), teacherPassword).userNum,
             m_school.teacher.userNum);
    // The teacher gives no current password and still succeeds, while the same call for the
    // administrator below is refused with 21. Bert keeps this new password for the rest of the
    // run; the later tests log in as Anna.
    QCOMPARE(changeAs(m_school.teacher, m_school.other.userNum, QString(),
                      QStringLiteral("Set-By-Tess")),
             0);
    QCOMPARE(m_school.login(QStringLiteral("bert"), QStringLiteral("Set-By-Tess")).userNum,
             m_school.other.userNum);
    QCOMPARE(
        changeAs(m_school.teacher, m_school.admin.userNum, QString(), QStringLiteral("Mine-4")),
        21);
}

// The service answers the syllabus-15 levels of interval recognition as the
// program answers them from its own seed.
void TestCloudStatements::topicLevelsAnswerAsTheLocalBatch()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QSqlQuery levels(seed.database());
    // The level numbers come from the seed, and both sides are asked for the same list.
    QVERIFY(levels.exec("SELECT LEVEL_DEF_NUM FROM G_LEVEL WHERE SYLLABUS_NUM = 15 "
                        "AND TOPIC_NUM = 202 ORDER BY 1"));
    QStringList numbers;
    while (levels.next())
        numbers << levels.value(0).toString();
    QVERIFY(!numbers.isEmpty());
    // The list starts with the topic's own table, and the batch adds the further tables of topic
    // 202, so the request names the tables that the program's code would name.
    QStringList tables{QStringLiteral("V_INTREC")};
    TTopicLevelBatch::appendTopicTables(202, tables);

    // The local answer is made by calling the function directly on the seed's database, with the
    // same two attributes that are sent to the service below. No HTTP and no session take part in
    // it.
    QDomDocument local;
    QDomElement request = local.createElement(QStringLiteral("topiclevels"));
    request.setAttribute(QStringLiteral("level_nums"), numbers.join(QLatin1Char(',')));
    request.setAttribute(QStringLiteral("topic_tables"), tables.join(QLatin1Char(',')));
    QDomElement response = local.createElement(QStringLiteral("topiclevelsResponse"));
    TTaskResult result;
    QVERIFY2(THttpIBase::answerTopicLevels(result, request, response, seed.database()),
             qPrintable(result.fullText()));

    const QDomElement served = rootOf(post(
        QStringLiteral("<topiclevels HEADER level_nums=\"%1\" topic_tables=\"%2\"/>")
            .arg(numbers.join(QLatin1Char(',')), tables.join(QLatin1Char(','))),
        m_school.student));
    QCOMPARE(served.tagName(), QStringLiteral("topiclevelsResponse"));
    for (const QString &table : qAsConst(tables)) {
        const QDomElement expected = response.firstChildElement(table);
        // canonical() gives the same text for any two missing elements, so a table absent on both
        // sides would pass as equal. It is enough to check one side: if only the service's is
        // missing, the comparison fails.
        QVERIFY2(!expected.isNull(), qPrintable(table));
        QCOMPARE(canonical(served.firstChildElement(table)), canonical(expected));
    }
    // Two empty tables would also be equal, so at least one row is asked for.
    QVERIFY(response.firstChildElement(QStringLiteral("V_INTREC")).attribute("recordcount").toInt()
            > 0);
}

// More levels than the engine takes in one IN list: the service answers
// every level that has a row.
void TestCloudStatements::topicLevelsOfThreeThousandLevels()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QSqlQuery levels(seed.database());
    QVERIFY(levels.exec("SELECT LEVEL_DEF_NUM FROM V_INTREC ORDER BY 1"));
    QStringList numbers;
    while (levels.next())
        numbers << levels.value(0).toString();
    // The number is taken before the list is filled up, as it is the record count that the answer
    // has to give.
    const int levelsWithRows = numbers.size();
    QVERIFY(levelsWithRows > 0);
    // The length is three times what goes into one list, so the service has to split the request.
    // The list is filled up with numbers from 900000001 on, which are meant to match no level.
    // Leaving out a part or reading one twice would change the record count.
    const int requested = 3 * THttpIBase::levelNumbersPerList;
    for (int n = 1; numbers.size() < requested; ++n)
        numbers << QString::number(900000000 + n);

    const QDomElement root = rootOf(
        post(QStringLiteral("<topiclevels HEADER level_nums=\"%1\" topic_tables=\"V_INTREC\"/>")
                 .arg(numbers.join(QLatin1Char(','))),
             m_school.student));
    QCOMPARE(root.tagName(), QStringLiteral("topiclevelsResponse"));
    QCOMPARE(root.firstChildElement(QStringLiteral("V_INTREC")).attribute(QStringLiteral("recordcount")),
             QString::number(levelsWithRows));
}

// Each select of personal data with what it gets: the engine's refusal (a
// part of its text), or the values of every row in order, a null as "null".
// Anna (SELF) and Bert (OTHER) have their e-mail and telephone; a student
// reads its own through the view, nobody else's however the statement
// names, renames or computes the columns.
void TestCloudStatements::personalDataOfOthersIsClosedToStudents_data()
{
    // A row has either a refusal or values. If the refusal is not empty, the values are not looked
    // at; if both are empty, the select has to succeed without a row.
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("values");

    const QString noPermission = QStringLiteral("no permission for SELECT");
    const QString ofOther = QStringLiteral(" FROM G_USER_PERSONAL WHERE USER_NUM = OTHER");
    QTest::newRow("table") << "student" << "SELECT EMAIL" + ofOther << noPermission
                           << QStringList();
    QTest::newRow("alias") << "student" << "SELECT EMAIL AS X" + ofOther << noPermission
                           << QStringList();
    QTest::newRow("expression") << "student" << "SELECT EMAIL || ''" + ofOther << noPermission
                                << QStringList();
    // The student's own number is given the name of the owner column. A check that trusted the
    // names in the result would take the row for the student's own.
    QTest::newRow("own number as the user's")
        << "student" << "SELECT EMAIL, SELF AS USER_NUM" + ofOther << noPermission
        << QStringList();
    QTest::newRow("joined to the users")
        << "student"
        << "SELECT u.LOGIN_NAME, p.PHONE FROM G_USER u JOIN G_USER_PERSONAL p "
           "ON p.USER_NUM = u.USER_NUM"
        << noPermission << QStringList();
    QTest::newRow("the user table's former column")
        << "student" << "SELECT EMAIL AS X FROM G_USER WHERE USER_NUM = OTHER" << noPermission
        << QStringList();
    // There is no WHERE clause, and still only one row comes back: the view itself limits a
    // student to its own row.
    QTest::newRow("view") << "student"
                          << "SELECT USER_NUM, EMAIL, PHONE FROM V_USER_PERSONAL ORDER BY 1"
                          << "" << QStringList({"SELF", "anna@example.org", "555 01"});
    // Through the view the other's row is not refused but simply not there, so the answer is empty
    // and no error is raised.
    QTest::newRow("view, the other's row")
        << "student" << "SELECT EMAIL FROM V_USER_PERSONAL WHERE USER_NUM = OTHER" << ""
        << QStringList();
    QTest::newRow("view, the other's number as the user's")
        << "student" << "SELECT EMAIL || '', OTHER AS USER_NUM FROM V_USER_PERSONAL" << ""
        << QStringList({"anna@example.org", "OTHER"});
    // The WHERE clause asks for both users, but one row is expected, since the user view leaves
    // out the other user as well.
    QTest::newRow("view joined to the users")
        << "student"
        << "SELECT u.LOGIN_NAME, p.EMAIL FROM V_USER u LEFT JOIN V_USER_PERSONAL p "
           "ON p.USER_NUM = u.USER_NUM WHERE u.USER_NUM IN (SELF, OTHER) ORDER BY 1"
        << "" << QStringList({"anna", "anna@example.org"});
    // A column of a personal name in another table is nobody's.
    QTest::newRow("another table's column")
        << "student" << "SELECT FIRST 1 COUNTRY FROM G_SYLLABUS_COUNTRY WHERE COUNTRY = 'DE'"
        << "" << QStringList({"DE"});
    // Teacher and administrator get both users' rows from the table and from the view alike. This
    // shows that the refusals above come from the student's role and not from missing data.
    for (const char *who : {"teacher", "admin"}) {
        QTest::addRow("%s reads the table", who)
            << who << "SELECT USER_NUM, EMAIL FROM G_USER_PERSONAL WHERE USER_NUM IN "
                      "(SELF, OTHER) ORDER BY 1"
            << "" << QStringList({"SELF", "anna@example.org", "OTHER", "bert@example.org"});
        QTest::addRow("%s reads the view", who)
            << who << "SELECT USER_NUM, PHONE FROM V_USER_PERSONAL WHERE USER_NUM IN "
                      "(SELF, OTHER) ORDER BY 1"
            << "" << QStringList({"SELF", "555 01", "OTHER", "555 01"});
    }
}

void TestCloudStatements::personalDataOfOthersIsClosedToStudents()
{
    QFETCH(QString, who);
    QFETCH(QString, query);
    QFETCH(QString, refusal);
    QFETCH(QStringList, values);

    const QString self = QString::number(m_school.student.userNum);
    const QString other = QString::number(m_school.other.userNum);
    const QDomElement written = rootOf(post(
        sqlRequest(QStringLiteral("UPDATE G_USER_PERSONAL p SET PHONE = '555 01', EMAIL = "
                                  "(SELECT LOWER(LOGIN_NAME) FROM G_USER u WHERE u.USER_NUM = "
                                  "p.USER_NUM) || '@example.org' WHERE USER_NUM IN (%1, %2)")
                       .arg(self, other)),
        m_school.admin));
    QVERIFY2(written.tagName() == QLatin1String("sqlResponse"), qPrintable(written.text()));

    const Session &session = who == QLatin1String("student")   ? m_school.student
                             : who == QLatin1String("teacher") ? m_school.teacher
                                                               : m_school.admin;
    query.replace(QLatin1String("SELF"), self).replace(QLatin1String("OTHER"), other);
    const QByteArray body = post(sqlRequest(query), session);
    const QDomElement root = rootOf(body);
    if (!refusal.isEmpty()) {
        QCOMPARE(root.tagName(), QStringLiteral("error"));
        QVERIFY2(root.text().contains(refusal, Qt::CaseInsensitive), qPrintable(root.text()));
        // The refusal must not carry the value along in its text either.
        QVERIFY(!body.contains("bert@example.org"));
        return;
    }
    QVERIFY2(root.tagName() == QLatin1String("sqlResponse"), qPrintable(root.text()));
    QStringList texts;
    // All rows are laid out in one flat list, row by row. Two rows of two columns become four
    // texts, in the order in which the expected values are written.
    for (QDomElement record = root.firstChildElement(QStringLiteral("record")); !record.isNull();
         record = record.nextSiblingElement(QStringLiteral("record"))) {
        for (QDomElement value = record.firstChildElement(); !value.isNull();
             value = value.nextSiblingElement())
            texts << (value.hasAttribute(QStringLiteral("null"))
                          ? QStringLiteral("null")
                          : value.attribute(QStringLiteral("v"), value.text()));
    }
    // The expected values hold the placeholder words too and are filled in here with the same
    // numbers as the query.
    values.replaceInStrings(QStringLiteral("SELF"), self)
        .replaceInStrings(QStringLiteral("OTHER"), other);
    QCOMPARE(texts, values);
}

// A select of a million rows ends at the answer limit, with the answer
// never held as a tree of its rows. The teacher's: a student's statement
// time limit of 5 s came first on a school's server of a loaded machine.
void TestCloudStatements::largeSelectStopsAtTheLimit()
{
    // A peak only rises, so the difference is what this request adds above the highest point
    // reached before. The check for a value above 0 rules out a reading that failed, which would
    // make the growth meaningless.
    const qint64 peakBefore = m_school.service().peakResidentKib();
    QVERIFY(peakBefore > 0);
    // Three copies of the table are crossed so that the row limit can be reached at all: 100
    // relations already give 100 x 100 x 100, a million rows.
    const QDomElement root = rootOf(post(
        sqlRequest("SELECT FIRST 1000000 A.RDB$RELATION_NAME, B.RDB$RELATION_NAME "
                   "FROM RDB$RELATIONS A CROSS JOIN RDB$RELATIONS B CROSS JOIN RDB$RELATIONS C"),
        m_school.teacher));
    QCOMPARE(root.tagName(), QStringLiteral("error"));
    QCOMPARE(root.attribute(QStringLiteral("type")), QStringLiteral("19"));
    // The whole text is compared, as it tells the reader what to do instead.
    QCOMPARE(root.text(),
             QStringLiteral("The answer would be larger than the service's limit of 64 MB: a "
                            "list this long is read page by page."));
    // The peak is read after the answer has arrived, so it covers the work on the whole request,
    // including the part done before the limit was reached.
    const qint64 growth = m_school.service().peakResidentKib() - peakBefore;
    QVERIFY2(growth < peakGrowthLimitKib, qPrintable(QString::number(growth)));
}

// A table named thousands of times is read once.
// Statements that would overflow the engine's stack are refused before it
// sees them, and the service serves on.
void TestCloudStatements::oversizedStatementsAreRefused_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("messagePart");

    const QString longer = QStringLiteral("longer than the service runs");
    QTest::newRow("30,000 terms") << "student" << DeepStatements::sumOfTerms(30000) << longer;
    QTest::newRow("100,000 terms") << "student" << DeepStatements::sumOfTerms(100000) << longer;
    QTest::newRow("30,000 terms from the administrator")
        << "admin" << DeepStatements::sumOfTerms(30000) << longer;
    // Many brackets also make many tokens, so this statement is refused for its length and not for
    // its depth.
    QTest::newRow("10,000 brackets") << "student" << DeepStatements::brackets(10000) << longer;
    // One level more than the staff's bound is short enough to pass the length check, so the depth
    // check has to catch it. The bound is read from the gate, and the test follows it when it
    // changes.
    QTest::newRow("deeper than the cap")
        << "admin" << DeepStatements::brackets(TStatementGate::staffBounds.depth + 1)
        << "nests deeper than the service runs";
}

void TestCloudStatements::oversizedStatementsAreRefused()
{
    QFETCH(QString, who);
    QFETCH(QString, query);
    QFETCH(QString, messagePart);

    const QDomElement root = m_school.sql(m_school.sessionOf(who), query);
    QCOMPARE(root.tagName(), QStringLiteral("error"));
    QCOMPARE(root.attribute(QStringLiteral("type")).toInt(), int(TTaskResult::InvalidAnswerData));
    QVERIFY2(root.text().contains(messagePart), qPrintable(root.text()));
    // The process still running is not enough: the login and the count that follow show that it
    // takes requests and still reaches the database.
    QVERIFY(m_school.service().isRunning());
    QCOMPARE(m_school.login(QStringLiteral("anna"), studentPassword).userNum,
             m_school.student.userNum);
    QCOMPARE(count(QStringLiteral("select count(*) from RDB$DATABASE")), 1);
}

// The largest statements the gate lets through, of the shapes the engine
// recurses deepest on, run to their answer: the database workers' stack
// holds them (and, with the school on a Firebird server, the server's).
void TestCloudStatements::statementsAtTheBoundsRun_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("query");

    // The bounds differ by role, so each shape is built to the size of the role that sends it.
    for (const QString &who : {QStringLiteral("student"), QStringLiteral("teacher")}) {
        const TStatementGate::Bounds &bounds = TStatementGate::bounds(
            who == QLatin1String("student") ? TUser::Student : TUser::Teacher);
        const QByteArray name = who.toUtf8();
        // Two shapes are sized by the number of tokens and two by the depth, so each bound is
        // reached by itself. They are used at their exact value, the counterpart to the refused
        // statement that is one level deeper.
        QTest::newRow(name + ": sum") << who << DeepStatements::sumOfTokens(bounds.tokens);
        QTest::newRow(name + ": signs") << who << DeepStatements::signsOfTokens(bounds.tokens);
        QTest::newRow(name + ": brackets") << who << DeepStatements::brackets(bounds.depth);
        QTest::newRow(name + ": subselects") << who << DeepStatements::subselects(bounds.depth);
    }
}

void TestCloudStatements::statementsAtTheBoundsRun()
{
    QFETCH(QString, who);
    QFETCH(QString, query);

    const QDomElement root = m_school.sql(m_school.sessionOf(who), query);
    // The error's text is shown on failure, which tells a refusal by the gate from a failure in
    // the engine.
    QVERIFY2(root.tagName() == QLatin1String("sqlResponse"), qPrintable(root.text()));
    QVERIFY(m_school.service().isRunning());
}

void TestCloudStatements::repeatedTopicTablesAreAnsweredOnce()
{
    // The levels are asked from the service itself, so their number is what one reading of the
    // table has to return.
    const QDomElement levels =
        rootOf(post(sqlRequest("SELECT LEVEL_DEF_NUM FROM V_INTREC ORDER BY 1"), m_school.student));
    QStringList numbers;
    for (QDomElement record = levels.firstChildElement(QStringLiteral("record")); !record.isNull();
         record = record.nextSiblingElement(QStringLiteral("record")))
        numbers << record.firstChildElement().attribute(QStringLiteral("v"));
    QVERIFY(!numbers.isEmpty());
    const int repeats = 20000;
    QStringList tables;
    for (int i = 0; i < repeats; ++i)
        tables << QStringLiteral("V_INTREC");

    // Read once the answer takes a few milliseconds; read for every name, minutes.
    const int answerLimitMs = 10000;
    // The peak is read right before the request and again right after it, so an answer that held
    // the table once for each name would show in the growth.
    const qint64 peakBefore = m_school.service().peakResidentKib();
    QVERIFY(peakBefore > 0);
    QElapsedTimer timer;
    timer.start();
    const QDomElement root = rootOf(
        post(QStringLiteral("<topiclevels HEADER level_nums=\"%1\" topic_tables=\"%2\"/>")
                 .arg(numbers.join(QLatin1Char(',')), tables.join(QLatin1Char(','))),
             m_school.student));
    // The time covers sending the long request, the service's work and the parsing of the answer.
    const qint64 elapsed = timer.elapsed();
    const qint64 growth = m_school.service().peakResidentKib() - peakBefore;
    QCOMPARE(root.tagName(), QStringLiteral("topiclevelsResponse"));
    const QDomElement table = root.firstChildElement();
    QCOMPARE(table.tagName(), QStringLiteral("V_INTREC"));
    // The record count equals the number of levels, so the repeated names do not multiply the
    // rows. The missing sibling on the next line shows that the table is not written a second
    // time.
    QCOMPARE(table.attribute(QStringLiteral("recordcount")), QString::number(numbers.size()));
    QVERIFY(table.nextSiblingElement().isNull());
    QVERIFY2(elapsed < answerLimitMs, qPrintable(QString::number(elapsed)));
    QVERIFY2(growth < peakGrowthLimitKib, qPrintable(QString::number(growth)));
}

void TestCloudStatements::benchmarkSelectOverHttp()
{
    // The request text is built once outside the measured block. Each round still fills in the
    // header, makes a new client, sends the request and parses the answer, so the figure is that
    // of a whole exchange and not of the select alone.
    const QString request = sqlRequest(
        "SELECT VERSION_NUM, CONTENT_VERSION_NUM FROM G_VERSION WHERE VERSION_NUM = :V",
        " <bind name=\":V\" type=\"int\" v=\"114\"/>\n", 1);
    QBENCHMARK {
        QCOMPARE(rootOf(post(request, m_school.student)).tagName(), QStringLiteral("sqlResponse"));
    }
}

// As the class is defined in this source file, its generated meta-object code is included below
// it.
KORVEL_TEST_GUILESS_MAIN(TestCloudStatements)
#include "tst_cloudstatements.moc"
