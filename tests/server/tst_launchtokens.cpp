// Launch tokens and learning-platform results of the cloud service: tokens
// issued by the service's own command, logins with them through the
// request handler in process (on a clock the test moves), and the results
// a session returns.

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "server/cloudschool.h"
#include "server/cloudsessionstore.h"
#include "server/launchtokens.h"
#include "server/ltiresultoperation.h"
#include "server/requesthandler.h"
#include "server/schoolregistry.h"
#include "server/schoolsetup.h"
#include "support/cloudserviceprocess.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

const QString tokenSchool = QStringLiteral("DEMO");
const QString tokenPassword = QStringLiteral("Viola-31");
// launchUrlPattern spells out the same port, so a change here without one there makes issue()
// return an empty token.
const QString tokenPort = QStringLiteral("8123");
// The expression is anchored at both ends: text ahead of the URL, a digest of another length or a
// missing line feed gives no match, and the capture is then empty.
const QRegularExpression launchUrlPattern(
    QStringLiteral("^velmora://127\\.0\\.0\\.1:8123/httpibase/\\?token=([0-9a-f]{64})\\n$"));

// The school is left empty and no login name is sent, so the school and user in the answer can
// only come from the token.
QByteArray tokenStart(const QString &token)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<start version=\"1023\" school=\"\" programid=\"1\" userNum=\"-2\" "
                          "sessionId=\"\" loginToken=\"%1\">\n"
                          " <monitor_width>1280</monitor_width>\n"
                          " <monitor_height>800</monitor_height>\n"
                          " <device_pixel_ratio>1</device_pixel_ratio>\n"
                          "</start>\n")
        .arg(token)
        .toUtf8();
}

QByteArray passwordStart(const QString &loginName)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<start version=\"1023\" school=\"DEMO\" programid=\"1\" userNum=\"-2\" "
                          "sessionId=\"\" loginName=\"%1\" password=\"%2\"/>\n")
        .arg(loginName, tokenPassword)
        .toUtf8();
}

// Takes the root element of an accepted start answer. The three values are filled in by one arg()
// call, so a percent sign inside xml is not taken for a place marker. The xml goes into the CDATA
// section unescaped and so must not contain that section's end mark.
QByteArray ltiResultRequest(const QDomElement &session, const QString &xml)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<ltiresult version=\"1023\" school=\"DEMO\" programid=\"1\" "
                          "userNum=\"%1\" sessionId=\"%2\">\n <![CDATA[%3]]>\n</ltiresult>\n")
        .arg(session.attribute(QStringLiteral("userNum")),
             session.attribute(QStringLiteral("sessionId")), xml)
        .toUtf8();
}

// The permissions of a file beyond its owner's reading and writing.
QFileDevice::Permissions beyondOwner(const QFile &file)
{
    // Qt reports the current user's access in bits separate from the owner's, so both pairs are
    // masked out. A mode of 0600 leaves nothing, while 0640 leaves ReadGroup. A missing file gives
    // an empty set too, which is why the callers go on to open the file.
    return file.permissions()
           & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
               | QFileDevice::WriteUser);
}

// A body that does not parse gives a null element, whose tag name is empty, so a comparison of the
// tag name also catches an answer that is not XML.
QDomElement rootOf(const QByteArray &body)
{
    QDomDocument document;
    document.setContent(body);
    return document.documentElement();
}

} // namespace

// The slots share one school, made in initTestCase, and one handler. Tokens come from separate
// processes that run on the real clock, while the handler reads m_now; each test that logs in
// therefore brings m_now to the present first, or the token's age would be wrong.
class TestLaunchTokens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void issuedTokenLogsInOnce();
    void launchElementOfTheCommand_data();
    void launchElementOfTheCommand();
    void refusedTokens_data();
    void refusedTokens();
    void commandsIssuingTogetherLoseNoToken();
    void resultsOfTheSessionUser_data();
    void resultsOfTheSessionUser();
    void fileKeepsOnlyWholeEntries_data();
    void fileKeepsOnlyWholeEntries();

private:
    // Runs issue-launch-token; the token it printed, or empty.
    QString issue(const QString &loginName, const QStringList &options = QStringList());

    // As the first member it is constructed before the others and destroyed after them.
    TemporaryHome m_home;
    CloudServiceProcess m_commands;
    std::unique_ptr<TSchoolRegistry> m_schools;
    std::unique_ptr<TCloudSessionStore> m_sessions;
    std::unique_ptr<TCloudRequestHandler> m_handler;
    // The handler's clock. Setting it has no effect on the commands, which are processes of their
    // own.
    QDateTime m_now;
};

// A check that fails here ends the whole run, as QtTest calls no test function after a failed
// initTestCase.
void TestLaunchTokens::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TTaskResult result;
    QVERIFY2(TSchoolSetup::initSchool(result, tokenSchool, QString(), false),
             qPrintable(result.fullText()));
    // bea is the user of the ordinary logins, cal of the commands run together, and dee is
    // disabled below.
    for (const QString &login : {QStringLiteral("bea"), QStringLiteral("cal"),
                                 QStringLiteral("dee")})
        QVERIFY2(TSchoolSetup::addUser(result, tokenSchool, login, 0, tokenPassword),
                 qPrintable(result.fullText()));
    {
        // The block ends the query and then the school object before the registry and the handler
        // are made.
        TCloudSchool school(tokenSchool);
        QVERIFY2(school.open(result), qPrintable(result.fullText()));
        QSqlQuery sql(school.database());
        QVERIFY2(sql.exec(QStringLiteral("UPDATE G_USER SET DISABLE_LOGIN = 1 "
                                         "WHERE UPPER(LOGIN_NAME) = 'DEE'")),
                 qPrintable(sql.lastError().text()));
        // An UPDATE that matches no row also succeeds, so only the row count shows that dee was
        // really disabled, which the "login disabled" row of refusedTokens relies on.
        QCOMPARE(sql.numRowsAffected(), 1);
    }
    m_now = QDateTime::currentDateTimeUtc();
    m_schools = std::make_unique<TSchoolRegistry>(TSchoolSetup::programSeedDigest(result));
    m_sessions = std::make_unique<TCloudSessionStore>();
    // The clock captures this and reads m_now at each call, so a test moves the handler's time by
    // a plain assignment.
    m_handler = std::make_unique<TCloudRequestHandler>(*m_schools, *m_sessions, nullptr,
                                                       [this] { return m_now; });
}

// The handler is destroyed before the registry it was built on.
void TestLaunchTokens::cleanupTestCase()
{
    m_handler.reset();
    m_schools.reset();
}

// A failed command only causes a warning here and normally ends in an empty string, so callers
// must check the token before they use it.
QString TestLaunchTokens::issue(const QString &loginName, const QStringList &options)
{
    QString output;
    QString errorText;
    const int exitCode = m_commands.runCommand(
        QStringList{QStringLiteral("issue-launch-token"), tokenSchool, loginName,
                    QStringLiteral("--port"), tokenPort}
            + options,
        QByteArray(), &errorText, &output);
    if (exitCode != 0)
        qWarning("issue-launch-token: %s", qPrintable(errorText));
    return launchUrlPattern.match(output).captured(1);
}

void TestLaunchTokens::issuedTokenLogsInOnce()
{
    m_now = QDateTime::currentDateTimeUtc();
    const QString token = issue(QStringLiteral("bea"));
    QVERIFY(!token.isEmpty());
    QFile file(TLaunchTokens::filePath(tokenSchool));
    QCOMPARE(beyondOwner(file), QFileDevice::Permissions());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read before the token is used, while its entry must still be there. The file has to hold the
    // digest and not the token itself.
    const QByteArray stored = file.readAll();
    QVERIFY(!stored.contains(token.toLatin1()));
    QVERIFY(stored.contains(TLaunchTokens::digestOf(token)));

    // The login by password supplies the expected user number, so the test need not know which
    // number the setup gave bea.
    const QDomElement byPassword = rootOf(m_handler->handle(passwordStart(QStringLiteral("bea"))).body);
    const QDomElement byToken = rootOf(m_handler->handle(tokenStart(token)).body);
    QCOMPARE(byToken.tagName(), QStringLiteral("startResponse"));
    QCOMPARE(byToken.attribute(QStringLiteral("userNum")),
             byPassword.attribute(QStringLiteral("userNum")));
    QCOMPARE(byToken.attribute(QStringLiteral("school")), tokenSchool);
    // The token was issued without a link, so the answer carries no launch data;
    // launchElementOfTheCommand covers the other case.
    QVERIFY(byToken.firstChildElement(QStringLiteral("lti_data")).isNull());
    // The answer alone does not prove a session, so the store is asked for the one it names.
    QVERIFY(m_sessions->touch(byToken.attribute(QStringLiteral("sessionId")),
                              byToken.attribute(QStringLiteral("userNum")).toInt(), tokenSchool,
                              1));

    // The second use gets error 12, the same code as a token that was never issued.
    const QDomElement again = rootOf(m_handler->handle(tokenStart(token)).body);
    QCOMPARE(again.tagName(), QStringLiteral("error"));
    QCOMPARE(again.attribute(QStringLiteral("type")), QStringLiteral("12"));
}

void TestLaunchTokens::launchElementOfTheCommand_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("assessment");

    // Without a title the link's id serves as one, and without the assessment option the task flag
    // is 1 and the assessment flag 0.
    QTest::newRow("link alone is a task named by its id")
        << QStringList{QStringLiteral("--lti-link"), QStringLiteral("L")} << QStringLiteral("L")
        << QStringLiteral("1") << QStringLiteral("0");
    // The title has characters that XML must escape, because it passes through two layers: an
    // attribute of the lti element, and that element as text inside lti_data. An escape left out
    // or doubled in either layer would change the title read back.
    QTest::newRow("titled assessment")
        << QStringList{QStringLiteral("--lti-link"), QStringLiteral("L"),
                       QStringLiteral("--lti-title"), QStringLiteral("Week <3> & \"more\""),
                       QStringLiteral("--lti-assessment")}
        << QStringLiteral("Week <3> & \"more\"") << QStringLiteral("0") << QStringLiteral("1");
}

void TestLaunchTokens::launchElementOfTheCommand()
{
    QFETCH(QStringList, options);
    QFETCH(QString, title);
    QFETCH(QString, task);
    QFETCH(QString, assessment);

    m_now = QDateTime::currentDateTimeUtc();
    const QString token = issue(QStringLiteral("bea"), options);
    QVERIFY(!token.isEmpty());
    const QDomElement answer = rootOf(m_handler->handle(tokenStart(token)).body);
    // The text of lti_data is a document of its own: text() undoes the outer escaping, and the
    // second parse undoes the inner one.
    const QString launchText = answer.firstChildElement(QStringLiteral("lti_data")).text();
    const QDomElement lti = rootOf(launchText.toUtf8());
    QCOMPARE(lti.tagName(), QStringLiteral("lti"));
    QCOMPARE(lti.attribute(QStringLiteral("resource_link_id")), QStringLiteral("L"));
    QCOMPARE(lti.attribute(QStringLiteral("resource_link_title")), title);
    QCOMPARE(lti.attribute(QStringLiteral("custom_resource_global")), QStringLiteral("0"));
    QCOMPARE(lti.attribute(QStringLiteral("custom_resource_task")), task);
    QCOMPARE(lti.attribute(QStringLiteral("custom_resource_assessment")), assessment);
    // The rows give no expected value for this attribute, so only its presence is checked.
    QVERIFY(!lti.attribute(QStringLiteral("lis_result_sourcedid")).isEmpty());
}

// In the sent column the word "issued" stands for the token just made, and other text is sent as
// it is. A code of 0 means that the login is accepted.
void TestLaunchTokens::refusedTokens_data()
{
    QTest::addColumn<QString>("loginName");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<qint64>("laterSecs");
    QTest::addColumn<int>("code");

    // The zero is written 0LL because QtTest requires a value of exactly the column's type, here
    // qint64.
    QTest::newRow("unknown token") << QStringLiteral("bea") << QStringLiteral("0123abcd") << 0LL
                                   << 12;
    QTest::newRow("empty token") << QStringLiteral("bea") << QString() << 0LL << 12;
    // The clock is set at or after the moment of issue, so adding the full life puts it at or past
    // the expiry. A token is already refused at the exact end of its life.
    QTest::newRow("after five minutes")
        << QStringLiteral("bea") << QStringLiteral("issued") << TLaunchTokens::lifeSecs << 12;
    // The five seconds cover the time between the command's issuing the token and the test's
    // reading the clock. With a life of 300 seconds the login comes 295 seconds after that
    // reading, which is in time if the gap stayed under five.
    QTest::newRow("just before five minutes")
        << QStringLiteral("bea") << QStringLiteral("issued") << TLaunchTokens::lifeSecs - 5 << 0;
    // The command issues a token even for a login that does not exist; the refusal comes when the
    // token is used.
    QTest::newRow("no such user") << QStringLiteral("nobody") << QStringLiteral("issued") << 0LL
                                  << 12;
    QTest::newRow("login disabled") << QStringLiteral("dee") << QStringLiteral("issued") << 0LL
                                    << 28;
}

void TestLaunchTokens::refusedTokens()
{
    QFETCH(QString, loginName);
    QFETCH(QString, sent);
    QFETCH(qint64, laterSecs);
    QFETCH(int, code);

    // Rows that send other text still have a token issued, so the unknown and the empty token are
    // refused while a live entry is in the file.
    const QString token = issue(loginName);
    QVERIFY(!token.isEmpty());
    // The clock starts once the token is made, so its five minutes end
    // no later than the clock's.
    m_now = QDateTime::currentDateTimeUtc().addSecs(laterSecs);
    const QDomElement answer =
        rootOf(m_handler->handle(tokenStart(sent == QLatin1String("issued") ? token : sent)).body);
    // An answer without a type attribute counts as 0, which is how the accepted row is compared
    // with the same line.
    QCOMPARE(answer.attribute(QStringLiteral("type"), QStringLiteral("0")).toInt(), code);
}

// The command and the service change the same file: tokens issued at the
// same moment by several commands all stay in it.
void TestLaunchTokens::commandsIssuingTogetherLoseNoToken()
{
    m_now = QDateTime::currentDateTimeUtc();
    constexpr int issuers = 4;
    // A QProcess can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int index = 0; index < issuers; ++index) {
        processes.push_back(std::make_unique<QProcess>());
        // start() does not wait for the command to end, and no process is waited for until all
        // four are started, so that their changes to the file can overlap.
        processes.back()->start(CloudServiceProcess::programPath(),
                                {QStringLiteral("issue-launch-token"), tokenSchool,
                                 QStringLiteral("cal"), QStringLiteral("--port"), tokenPort});
    }
    QStringList tokens;
    for (const auto &process : processes) {
        QVERIFY(process->waitForFinished(60000));
        tokens << launchUrlPattern.match(QString::fromUtf8(process->readAllStandardOutput()))
                      .captured(1);
    }
    // A command whose entry was overwritten by another would still print its token, so each token
    // has to log in. An empty capture from a failed command is refused as well and fails here.
    for (const QString &token : qAsConst(tokens))
        QCOMPARE(rootOf(m_handler->handle(tokenStart(token)).body).tagName(),
                 QStringLiteral("startResponse"));
}

// The %1 in a row is replaced by the session's user number when the test runs, as that number is
// not known yet here.
void TestLaunchTokens::resultsOfTheSessionUser_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("code");

    const QString declaration = QStringLiteral("<?xml version=\"1.0\"?>");
    QTest::newRow("own test result")
        << declaration
               + QStringLiteral("<lti_result resource_link_id=\"L\" user_num=\"%1\">"
                                "<test_result attempt_num=\"3\" test_num=\"12\"/></lti_result>")
        << 0;
    // This row relies on bea's user number not being 1.
    QTest::newRow("another user's result")
        << declaration
               + QStringLiteral("<lti_result resource_link_id=\"L\" user_num=\"1\">"
                                "<test_result attempt_num=\"3\" test_num=\"12\"/></lti_result>")
        << 21;
    QTest::newRow("no user")
        << declaration + QStringLiteral("<lti_result resource_link_id=\"L\"/>") << 21;
    // The user number is the right one, so the name of the root element is what sets this row
    // apart.
    QTest::newRow("other root")
        << declaration + QStringLiteral("<lti resource_link_id=\"L\" user_num=\"%1\"/>") << 21;
    QTest::newRow("not a document") << QStringLiteral("user_num=\"%1\"") << 21;
    // Deep nesting within the length a result may have, and past it.
    const auto nested = [&declaration](int levels) {
        // Each level adds seven characters, three to open and four to close: 9000 levels make
        // about 63 000 characters and 30 000 levels about 210 000. The length limit lies between
        // the two, hence the different codes.
        return declaration + QStringLiteral("<lti_result resource_link_id=\"L\" user_num=\"%1\">")
               + QStringLiteral("<a>").repeated(levels) + QStringLiteral("</a>").repeated(levels)
               + QStringLiteral("</lti_result>");
    };
    QTest::newRow("nested 9 000 deep") << nested(9000) << 21;
    QTest::newRow("nested 30 000 deep, too long") << nested(30000) << 6;
}

void TestLaunchTokens::resultsOfTheSessionUser()
{
    QFETCH(QString, xml);
    QFETCH(int, code);

    // A session launched for the result's link.
    m_now = QDateTime::currentDateTimeUtc();
    const QString token = issue(QStringLiteral("bea"), {QStringLiteral("--lti-link"),
                                                        QStringLiteral("L")});
    const QDomElement session = rootOf(m_handler->handle(tokenStart(token)).body);
    const QString userNum = session.attribute(QStringLiteral("userNum"));
    // An answer without a user number would read as 0 and is stopped here, before the number is
    // put into the result.
    QVERIFY(userNum.toInt() > 0);
    // The rows share one school, so a line left by an earlier row would upset both the check for a
    // missing file and the count of lines.
    QFile::remove(TLtiResultOperation::filePath(tokenSchool));
    // arg() prints a warning when the text has no place marker, so it is called only for rows that
    // have one.
    const QString sent = xml.contains(QLatin1String("%1")) ? xml.arg(userNum) : xml;
    const QDomElement answer = rootOf(m_handler->handle(ltiResultRequest(session, sent)).body);
    QFile file(TLtiResultOperation::filePath(tokenSchool));
    // A refused result must not even create the file.
    if (code != 0) {
        QCOMPARE(answer.attribute(QStringLiteral("type")).toInt(), code);
        QVERIFY(!file.exists());
        return;
    }
    QCOMPARE(answer.tagName(), QStringLiteral("ltiresultResponse"));
    QCOMPARE(beyondOwner(file), QFileDevice::Permissions());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One recorded result is one JSON object and a line feed, which split() turns into the object
    // and an empty last piece. A size of 2 also shows that the object itself spans a single line.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(1).isEmpty());
    const QJsonObject line = QJsonDocument::fromJson(lines.at(0)).object();
    QCOMPARE(line.value(QStringLiteral("school")).toString(), tokenSchool);
    QCOMPARE(line.value(QStringLiteral("user_num")).toInt(), userNum.toInt());
    QCOMPARE(line.value(QStringLiteral("resource_link_id")).toString(), QStringLiteral("L"));
    // The attributes "3" and "12" arrive as text and must be recorded as numbers. The parentheses
    // keep the macro from taking the commas inside the braces as separators of its arguments.
    QCOMPARE(line.value(QStringLiteral("test_result")).toObject(),
             (QJsonObject{{QStringLiteral("attempt_num"), 3}, {QStringLiteral("test_num"), 12}}));
    QCOMPARE(line.value(QStringLiteral("xml")).toString(), sent);
    // The time is compared with the real clock, with up to a minute allowed either way.
    const QDateTime time =
        QDateTime::fromString(line.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    QVERIFY(qAbs(time.secsTo(QDateTime::currentDateTimeUtc())) < 60);
}

// An entry of the token file is kept only with a digest of exactly 64
// lower-case hex digits, a login and an expiry.
void TestLaunchTokens::fileKeepsOnlyWholeEntries_data()
{
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("kept");
    const QString digest = QStringLiteral("4f2a9c1e0b7d3a5f6e8c9d0a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e");
    QTest::newRow("whole entry") << digest << QStringLiteral("STUDENT") << true;
    // A pattern that ends in a dollar sign would let this digest through, since that sign also
    // matches just before a final line feed.
    QTest::newRow("digest ending in a line feed") << digest + QLatin1Char('\n')
                                                  << QStringLiteral("STUDENT") << false;
    QTest::newRow("digest one short") << digest.left(63) << QStringLiteral("STUDENT") << false;
    QTest::newRow("upper-case digest") << digest.toUpper() << QStringLiteral("STUDENT") << false;
    QTest::newRow("no login") << digest << QString() << false;
}

void TestLaunchTokens::fileKeepsOnlyWholeEntries()
{
    QFETCH(QString, digest);
    QFETCH(QString, login);
    QFETCH(bool, kept);
    // The expiry is the same in each row, so only the digest and the login decide whether the
    // entry is kept.
    const QJsonObject entry{{QStringLiteral("sha256"), digest},
                            {QStringLiteral("login"), login},
                            {QStringLiteral("expires"), QStringLiteral("2026-12-16T17:30:00.000Z")}};
    const QByteArray file = QJsonDocument(QJsonObject{{QStringLiteral("tokens"),
                                                       QJsonArray{entry}}})
                                .toJson();
    const QVector<TLaunchTokens::Entry> entries = TLaunchTokens::parse(file);
    // An entry that is not whole is dropped without a place being left for it, so the list is then
    // empty.
    QCOMPARE(entries.size(), kept ? 1 : 0);
}

KORVEL_TEST_GUILESS_MAIN(TestLaunchTokens)
#include "tst_launchtokens.moc"
