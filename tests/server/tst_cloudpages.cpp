// Page requests to the velmora-cloud program over loopback HTTP: a page
// of a select is answered or refused for each role exactly as the whole
// select is, holds the rows of its window in the whole select's order,
// refuses a window it cannot serve and leaves the database as it was.

#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QTest>

namespace {

const QString pageSchool = QStringLiteral("DEMO");
const QString pageStudentPassword = QStringLiteral("Oboe-4-ever");
const QString pageTeacherPassword = QStringLiteral("Harp+Strings9");
const QString pageAdminPassword = QStringLiteral("Tuba#Admin77");
// The access level is set once, when addUser makes the account. Requests carry only the user
// number and session id, so the codes expected for each role rest on these values.
constexpr int studentAccess = 0;
constexpr int teacherAccess = 1;
constexpr int adminAccess = 2;
// More rows than any select of these tests gives.
constexpr int wholePage = 1000;

using PageSession = CloudTestClient::Session;

// An answer as its error code (0 for none) and its rows, each as its values
// joined by "|", a null as "NULL" and a text value as its text.
struct PageAnswer
{
    // It stays 0 for every root other than "error", even an unexpected one, so a test that expects
    // success must look at the tag or the rows as well.
    int code = 0;
    QString tag;
    // All text below the root: the message of a refusal, or the text values of an answer run
    // together.
    QString text;
    // Kept as the raw attribute, so a missing one (empty) differs from "false".
    QString more;
    // Values 7, null and "anna" give "7|NULL|anna". A bar inside a value is not escaped, so rows
    // serve for comparing, not for splitting back.
    QStringList rows;
};

PageAnswer pageAnswerOf(const QByteArray &body)
{
    QDomDocument parsed;
    // An empty body leaves a null root element, whose calls return empty values: the answer then
    // has an empty tag, code 0 and no rows.
    parsed.setContent(body);
    const QDomElement root = parsed.documentElement();
    PageAnswer answer;
    answer.tag = root.tagName();
    answer.text = root.text();
    answer.more = root.attribute(QStringLiteral("more"));
    if (answer.tag == QLatin1String("error")) {
        answer.code = root.attribute(QStringLiteral("type")).toInt();
        return answer;
    }
    // Only direct "record" children are walked, in document order, so the order of the rows in the
    // answer is kept for the comparisons.
    for (QDomElement record = root.firstChildElement(QStringLiteral("record"));
         !record.isNull(); record = record.nextSiblingElement(QStringLiteral("record"))) {
        QStringList values;
        // The presence of the null attribute decides first, whatever it holds. Then the v
        // attribute counts, and without it the element's text. An empty v thus gives an empty
        // value, not "NULL".
        for (QDomElement value = record.firstChildElement(QStringLiteral("value"));
             !value.isNull(); value = value.nextSiblingElement(QStringLiteral("value")))
            values << (value.hasAttribute(QStringLiteral("null"))
                           ? QStringLiteral("NULL")
                           : value.attribute(QStringLiteral("v"), value.text()));
        answer.rows << values.join(QLatin1Char('|'));
    }
    return answer;
}

} // namespace

// Qt Test runs initTestCase first, then the other slots in the order declared here, and
// cleanupTestCase last. All tests share one running service, one database and three logins, so a
// test must leave the users as it found them.
class TestCloudPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pageAnsweredAsTheWholeSelect_data();
    void pageAnsweredAsTheWholeSelect();
    void windowsInTheSelectsOrder_data();
    void windowsInTheSelectsOrder();
    void pagesInTurnMeetOtherRequests();
    void windowRefused_data();
    void windowRefused();
    void pageOfAWriteIsRefusedAndUndone();

private:
    PageAnswer whole(const PageSession &session, const QString &query) const;
    // The request with the window's attributes as given.
    PageAnswer page(const PageSession &session, const QString &query,
                    const QString &window) const;
    PageAnswer post(const QString &document) const;
    const PageSession &sessionOf(const QString &who) const;

    // Declared before the service, so it is built first and destroyed after it.
    TemporaryHome m_home;
    CloudServiceProcess m_service;
    // The sessions are filled once by initTestCase and reused in each request. "bert" has no
    // session; his row is the target of the write test.
    PageSession m_student;
    PageSession m_teacher;
    PageSession m_admin;
};

void TestCloudPages::initTestCase()
{
    // A failed check returns from this function at once, and Qt Test then skips the test
    // functions.
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(1);
    QVERIFY(m_service.initSchool(pageSchool));
    QVERIFY(m_service.addUser(pageSchool, QStringLiteral("anna"), studentAccess,
                              pageStudentPassword));
    QVERIFY(m_service.addUser(pageSchool, QStringLiteral("bert"), studentAccess,
                              pageStudentPassword));
    QVERIFY(m_service.addUser(pageSchool, QStringLiteral("tess"), teacherAccess,
                              pageTeacherPassword));
    QVERIFY(m_service.addUser(pageSchool, QStringLiteral("adam"), adminAccess,
                              pageAdminPassword));
    // The school and its users are made before the service starts, and the logins come after,
    // because the client needs the port of the running service.
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    const CloudTestClient client(m_service.port());
    m_student = client.login(pageSchool, QStringLiteral("anna"), pageStudentPassword);
    m_teacher = client.login(pageSchool, QStringLiteral("tess"), pageTeacherPassword);
    m_admin = client.login(pageSchool, QStringLiteral("adam"), pageAdminPassword);
    // Without a valid user number later requests could be refused for their session and not for
    // the role or window under test, so the run ends here.
    QVERIFY(m_student.userNum > 0 && m_teacher.userNum > 0 && m_admin.userNum > 0);
}

void TestCloudPages::cleanupTestCase()
{
    QVERIFY(m_service.stop());
}

PageAnswer TestCloudPages::post(const QString &document) const
{
    // A new client for each request is enough, since the document itself carries the session.
    // UTF-8 matches the encoding that the XML declaration names.
    return pageAnswerOf(CloudTestClient(m_service.port()).post(document.toUtf8()).body);
}

PageAnswer TestCloudPages::whole(const PageSession &session, const QString &query) const
{
    // The id and the query are filled in by one two-argument arg() call, so a "%1" inside either
    // is left alone. Escaping keeps a "<" or "&" in a query from breaking the XML. With bindcount
    // 0, values must stand as literals in the query.
    return post(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sql version=\"1023\" "
                               "school=\"%1\" programid=\"1\" userNum=\"%2\" sessionId=\"%3\" "
                               "bindcount=\"0\">\n <query>%4</query>\n</sql>\n")
                    .arg(pageSchool)
                    .arg(session.userNum)
                    .arg(session.id, query.toHtmlEscaped()));
}

PageAnswer TestCloudPages::page(const PageSession &session, const QString &query,
                                const QString &window) const
{
    // The window goes in unescaped as raw attributes, which lets windowRefused send missing or
    // malformed ones. The other attributes equal those of the whole select, so a different answer
    // comes from the paging.
    return post(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sqlpage "
                               "version=\"1023\" school=\"%1\" programid=\"1\" userNum=\"%2\" "
                               "sessionId=\"%3\" bindcount=\"0\" %4>\n <query>%5</query>\n"
                               "</sqlpage>\n")
                    .arg(pageSchool)
                    .arg(session.userNum)
                    .arg(session.id, window, query.toHtmlEscaped()));
}

const PageSession &TestCloudPages::sessionOf(const QString &who) const
{
    // Any name other than the first two gives the administrator, so a further role needs a branch
    // of its own here.
    return who == QLatin1String("student")   ? m_student
           : who == QLatin1String("teacher") ? m_teacher
                                             : m_admin;
}

// Each select with the code every request for it gets (0: answered).
void TestCloudPages::pageAnsweredAsTheWholeSelect_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("code");

    const QString personal = QStringLiteral("SELECT USER_NUM, EMAIL FROM G_USER_PERSONAL "
                                            "ORDER BY USER_NUM");
    // The student is refused the table with 19 but may read the view below, so the refusal must
    // depend on what is selected, not on the role alone.
    QTest::newRow("student reads the personal table") << "student" << personal << 19;
    QTest::newRow("teacher reads the personal table") << "teacher" << personal << 0;
    QTest::newRow("administrator reads the personal table") << "admin" << personal << 0;
    QTest::newRow("student reads its own personal row through the view")
        << "student" << "SELECT USER_NUM FROM V_USER_PERSONAL ORDER BY USER_NUM" << 0;

    // MON$ATTACHMENTS is a monitoring table of Firebird; even the administrator is refused it.
    const QString monitoring = QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS");
    QTest::newRow("student lists the connections") << "student" << monitoring << 6;
    QTest::newRow("teacher lists the connections") << "teacher" << monitoring << 6;
    QTest::newRow("administrator lists the connections") << "admin" << monitoring << 6;

    const QString passwords = QStringLiteral("SELECT LOGIN_NAME, PASS_WORD FROM G_USER "
                                             "ORDER BY USER_NUM");
    // Code 0 leads to a comparison of rows, so a page that shows a password the whole select
    // blanks fails.
    QTest::newRow("teacher reads the stored passwords blank") << "teacher" << passwords << 0;
    QTest::newRow("administrator reads the stored passwords") << "admin" << passwords << 0;
}

void TestCloudPages::pageAnsweredAsTheWholeSelect()
{
    QFETCH(QString, who);
    QFETCH(QString, query);
    QFETCH(int, code);

    const PageAnswer all = whole(sessionOf(who), query);
    const PageAnswer first =
        page(sessionOf(who), query, QStringLiteral("firstrow=\"0\" rowcount=\"%1\"").arg(wholePage));
    // Both codes are held against the expected one, not just against each other, so two equally
    // wrong answers cannot pass.
    QCOMPARE(all.code, code);
    QCOMPARE(first.code, code);
    QCOMPARE(first.text, all.text);
    if (code != 0)
        return;
    QCOMPARE(first.tag, QStringLiteral("sqlpageResponse"));
    // Two empty lists would compare equal and prove nothing.
    QVERIFY(!all.rows.isEmpty());
    QCOMPARE(first.rows, all.rows);
    QCOMPARE(first.more, QStringLiteral("false"));
}

// Windows over the school's users in number order (the seed's and the
// four logins above): each page is the slice of the whole select. A first
// row from the end counts back from the number of rows; a row count of -1
// is the number of rows.
void TestCloudPages::windowsInTheSelectsOrder_data()
{
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<bool>("fromEnd");
    QTest::addColumn<int>("rowCount");

    QTest::newRow("first row alone") << 0 << false << 1;
    QTest::newRow("a middle slice") << 1 << false << 2;
    // The number of users depends on the seed, so it is known only when the test runs. With 6 rows
    // this becomes first row 5, count 1; "past the end" becomes first row 6.
    QTest::newRow("the last row exactly") << 1 << true << 1;
    QTest::newRow("all rows exactly") << 0 << false << -1;
    QTest::newRow("more than all rows") << 0 << false << wholePage;
    QTest::newRow("past the end") << 0 << true << 1;
}

void TestCloudPages::windowsInTheSelectsOrder()
{
    QFETCH(int, firstRow);
    QFETCH(bool, fromEnd);
    QFETCH(int, rowCount);

    const QString query = QStringLiteral("SELECT USER_NUM, LOGIN_NAME FROM G_USER "
                                         "ORDER BY USER_NUM");
    const QStringList all = whole(m_teacher, query).rows;
    // Four rows ensure that the middle slice, rows 1 and 2, has a row after it and so expects more
    // to be "true".
    QVERIFY(all.size() >= 4);
    if (fromEnd)
        firstRow = all.size() - firstRow;
    if (rowCount < 0)
        rowCount = all.size();

    const PageAnswer answer =
        page(m_teacher, query,
             QStringLiteral("firstrow=\"%1\" rowcount=\"%2\"").arg(firstRow).arg(rowCount));
    QCOMPARE(answer.code, 0);
    // mid() cuts a count that runs past the end and gives an empty list when the first row equals
    // the size. A window past the end is therefore answered with no rows, not refused.
    QCOMPARE(answer.rows, all.mid(firstRow, rowCount));
    // With 6 rows, first row 5 and count 1 reach exactly 6, so nothing follows; first row 0 and
    // count 1 leave five rows.
    QCOMPARE(answer.more, firstRow + rowCount < all.size() ? QStringLiteral("true")
                                                           : QStringLiteral("false"));
}

// Pages of one row in turn give the whole select, also when a whole
// select, another statement's page or the same page again comes between
// them.
void TestCloudPages::pagesInTurnMeetOtherRequests()
{
    const QString query = QStringLiteral("SELECT USER_NUM, LOGIN_NAME FROM G_USER "
                                         "ORDER BY USER_NUM");
    const QStringList all = whole(m_teacher, query).rows;
    // At least four rounds make both interruptions below happen and leave a further page to fetch
    // after each.
    QVERIFY(all.size() >= 4);
    const auto window = [](int first) {
        return QStringLiteral("firstrow=\"%1\" rowcount=\"1\"").arg(first);
    };
    QStringList paged;
    for (int first = 0; first < all.size(); ++first) {
        const PageAnswer answer = page(m_teacher, query, window(first));
        QCOMPARE(answer.code, 0);
        // The repeated page must give the same row again, and the next round must still go on with
        // row 2.
        if (first == 1) {
            QCOMPARE(whole(m_teacher, query).rows, all);
            QCOMPARE(page(m_teacher, query, window(first)).rows, answer.rows);
        } else if (first == 2) {
            // The descending order puts other rows at the same positions, so a page served from
            // the wrong statement would show up in the comparison after it.
            const QString other = QStringLiteral("SELECT USER_NUM FROM G_USER ORDER BY 1 DESC");
            QCOMPARE(page(m_teacher, other, window(first)).code, 0);
            QCOMPARE(page(m_teacher, query, window(first)).rows, answer.rows);
        }
        paged << answer.rows;
        QCOMPARE(answer.more, first + 1 < all.size() ? QStringLiteral("true")
                                                     : QStringLiteral("false"));
    }
    QCOMPARE(paged, all);
}

void TestCloudPages::windowRefused_data()
{
    QTest::addColumn<QString>("window");

    QTest::newRow("no window") << "";
    QTest::newRow("no rows") << "firstrow=\"0\" rowcount=\"0\"";
    // This count is refused while wholePage is accepted, so wholePage must stay within the limit
    // of a page.
    QTest::newRow("more rows than a page holds") << "firstrow=\"0\" rowcount=\"10001\"";
    QTest::newRow("a row before the first") << "firstrow=\"-1\" rowcount=\"5\"";
    // Read as a floating-point number this would be 1000, a valid first row; only plain digits may
    // pass.
    QTest::newRow("a number with an exponent") << "firstrow=\"1e3\" rowcount=\"5\"";
    QTest::newRow("a row count past an int") << "firstrow=\"0\" rowcount=\"99999999999\"";
}

void TestCloudPages::windowRefused()
{
    QFETCH(QString, window);
    // The administrator may read this table, so the refusal can only come from the window.
    const PageAnswer answer =
        page(m_admin, QStringLiteral("SELECT USER_NUM FROM G_USER"), window);
    QCOMPARE(answer.code, 6);
    // Code 6 is also the answer to the monitoring select, so the message has to show that the
    // window was the reason.
    QVERIFY2(answer.text.contains(QLatin1String("first row")), qPrintable(answer.text));
}

// A page only reads: a statement without columns is refused after it ran,
// and what it wrote is undone.
void TestCloudPages::pageOfAWriteIsRefusedAndUndone()
{
    const QString name =
        QStringLiteral("SELECT FIRST_NAME FROM G_USER WHERE LOGIN_NAME = 'bert'");
    const QStringList before = whole(m_teacher, name).rows;
    // One row must be found, or the comparison at the end would match two empty lists.
    QCOMPARE(before.size(), 1);
    // The window itself is valid, so it is the statement that gets refused.
    const PageAnswer answer =
        page(m_teacher, QStringLiteral("UPDATE G_USER SET FIRST_NAME = 'Paged' "
                                       "WHERE LOGIN_NAME = 'bert'"),
             QStringLiteral("firstrow=\"0\" rowcount=\"10\""));
    QCOMPARE(answer.code, 6);
    // The name is read again in a request of its own, so a change that had been kept would show.
    QCOMPARE(whole(m_teacher, name).rows, before);
}

// The Q_OBJECT class is defined in a .cpp file, so its moc code has to be included after it.
KORVEL_TEST_GUILESS_MAIN(TestCloudPages)
#include "tst_cloudpages.moc"
