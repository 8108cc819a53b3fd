// The cloud service as the program meets it: the velmora-cloud program
// serving a school made by its own commands, spoken to over loopback HTTP
// with the documents the client sends.

#include "cloud/cloudprotocol.h"
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/resourcesearchpaths.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "server/servicepaths.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/firebirdserver.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QSettings>
#include <QtConcurrent>
#include <QTcpServer>
#include <QTest>

#include <cerrno>
#include <csignal>

namespace {

// Runs one service process against a school in a temporary home and checks its answers over
// loopback HTTP. The set-up makes the school and its users by command, alters a few rows in the
// closed database and starts the service. The cases build start or sql documents as bytes, post
// them plain or scrambled, and read the answer as XML by its root tag, error type or text. They
// share the running process, its log, its sessions and its folders, so what one case leaves behind
// is there for the next.
const QString school = QStringLiteral("DEMO");
// Goes unescaped into the attributes of the start documents, so it must hold no double quote,
// ampersand or less-than sign.
const QString studentPassword = QStringLiteral("Tr0mbone!");
const QString teacherPassword = QStringLiteral("Viola#22");
const QString adminPassword = QStringLiteral("Qz7-engine-Secret");
const int student = 0;
const int teacher = 1;

// An empty-session refusal costs under 5 ms over loopback HTTP; the
// sanitizers' instrumentation of both processes multiplies that.
#if defined(__SANITIZE_ADDRESS__)
const double refusalLimitMs = 20.0;
#else
const double refusalLimitMs = 5.0;
#endif

// A start document as the client writes it.
QByteArray startDocument(const QString &code, const QString &loginName, const QString &password,
                         const QString &programId = QStringLiteral("1"),
                         const QString &extra = QString())
{
    // One arg call with five values replaces all the markers in a single pass, so a value with a
    // percent sign and digit in it is not filled in again. Nothing is escaped: a login name such
    // as "m&#10;x" reaches the service as a character reference, which
    // clientValuesLeaveOneShortLogLine depends on. The extra text follows the password's closing
    // quote directly and so must begin with a space.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<start version=\"1023\" school=\"%1\" programid=\"%4\" userNum=\"-2\" "
                          "sessionId=\"\" loginName=\"%2\" password=\"%3\"%5>\n"
                          " <monitor_width>1920</monitor_width>\n"
                          " <monitor_height>1080</monitor_height>\n"
                          " <device_pixel_ratio>1.5</device_pixel_ratio>\n"
                          "</start>\n")
        .arg(code, loginName, password, programId, extra)
        .toUtf8();
}

// A select as the client sends it once logged in.
QByteArray sqlDocument(const QString &code, const QString &programId, const QString &userNum,
                       const QString &sessionId)
{
    // The user number fills %3 in both the header and the bind, so a request with another user's
    // number is consistent in itself and can be refused only for the session it names.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<sql version=\"1023\" school=\"%1\" programid=\"%2\" userNum=\"%3\" "
                          "sessionId=\"%4\" bindcount=\"1\">\n"
                          " <query>select FIRST_NAME from V_USER where USER_NUM = :USER_NUM</query>\n"
                          " <bind name=\":USER_NUM\" type=\"int\">%3</bind>\n"
                          "</sql>\n")
        .arg(code, programId, userNum, sessionId)
        .toUtf8();
}

// Works on its own copy and leaves the caller's bytes alone. The cases use it in both directions:
// scrambling a scrambled answer again with the same key gives back the plain document.
QByteArray scrambled(QByteArray bytes)
{
    scrambleBytes(bytes, cloudScrambleKey());
    return bytes;
}

// The answer's document; empty when the answer is none.
QDomDocument answerDocument(const QByteArray &body)
{
    // A scrambled answer does not begin with the XML declaration, so it counts as none here until
    // the caller has turned it back.
    QDomDocument document;
    if (!body.startsWith("<?xml") || !document.setContent(body))
        return QDomDocument();
    return document;
}

// Gives 0 for whatever has no error element as its root: a good answer, but also an empty or
// unreadable body, whose null root has an empty tag name. A case that must prove a real answer
// therefore also looks at the root's tag or the HTTP status.
int errorCode(const QByteArray &body)
{
    const QDomDocument document = answerDocument(body);
    const QDomElement root = document.documentElement();
    return root.tagName() == CloudProtocol::errorRoot
               ? root.attribute(CloudProtocol::errorTypeAttribute).toInt()
               : 0;
}

// Writes the element with its children as indented text, so that two parsed documents can be
// compared whole and a failure shows both.
QString elementText(const QDomElement &element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, 1);
    return text;
}

// A file that can't be opened reads as empty text. A check that something is absent from the text
// needs another one that something is present, as in keepsTheEnginePasswordSecret.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and some cases depend on it. The
// user tess is locked out from refusesAHeldUserUnchecked on, so the cases that log her in stand
// before it. filesAndFoldersArePrivate counts the files of the schools made up to then, so a new
// case that makes a school must not be put before it without changing the count.
class TestCloudService : public QObject
{
    Q_OBJECT

private slots:
    // Run once before the cases; when a check in it fails, Qt Test skips them all.
    void initTestCase();
    void cleanupTestCase();

    void servesOnlyTheLoopbackAddress();
    void refusesOtherHostsAndRequests_data();
    void refusesOtherHostsAndRequests();
    void refusesAnOversizedBodyUnread();
    void servesALargeBodyWhole();
    void refusesABodyWithoutALength();
    void refusesDocumentTypes();
    void refusesDocumentTypesInAnyEncoding_data();
    void refusesDocumentTypesInAnyEncoding();
    void refusesADeepRequestAndServesOn();
    void refusesAnAttributeFloodAndServesOn();
    void startRefusals_data();
    void startRefusals();
    void studentLogsIn();
    void plainAndScrambledAnswerAlike();
    void sessionChecks_data();
    void sessionChecks();
    void sessionsOutliveARestart();
    void refusesAHeldUserUnchecked();
    void clientValuesLeaveOneShortLogLine_data();
    void clientValuesLeaveOneShortLogLine();
    void emptySessionRefusalIsQuick();
    void keepsTheEnginePasswordSecret();
    void schoolIsServedByItsVersions();
    void recreateOfTheOtherKindKeepsTheSchool();
    void filesAndFoldersArePrivate();
    void recreatedSchoolEndsItsSessions();
    void endsOnTerminateAndFreesThePort();
    void setUpWhileServingNamesTheService_data();
    void setUpWhileServingNamesTheService();

private:
    // The answer to a fresh login.
    QDomDocument login(const QString &loginName, const QString &password);

    // Declared before m_service, so it is built first and destroyed last: the process object is
    // gone before the home is.
    TemporaryHome m_home;
    CloudServiceProcess m_service;
};

void TestCloudService::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();

    // The site names its own engine password, as an installation may.
    const QString sharedFolder = m_home.systemConfig() + QStringLiteral("/Korvel Software");
    // The folder has to exist first, since opening a file for writing does not create its parents.
    QVERIFY(QDir().mkpath(sharedFolder));
    QFile ini(sharedFolder + QStringLiteral("/velmora5cloud.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The setting holds the password scrambled with the key for settings and written as hex, not
    // as plain text. It is in place before the first command, so that the schools are made and
    // served with the same engine password. schoolIsServedByItsVersions later opens a database
    // with it.
    ini.write(QStringLiteral("[database]\nfirebird_admin_password=%1\n")
                  .arg(scrambleToHex(adminPassword, builtInScrambleKey(TScrambleKeyUse::Settings)))
                  .toUtf8());
    ini.close();

    QVERIFY(m_service.initSchool(school));
    // A code that is taken is refused by a plain init-school; making a school again takes
    // --recreate.
    QVERIFY(!m_service.initSchool(school));
    QVERIFY(m_service.addUser(school, QStringLiteral("anna"), student, studentPassword));
    // Names that differ only in letter case are the same user, which fits the login that ignores
    // case in studentLogsIn.
    QVERIFY(!m_service.addUser(school, QStringLiteral("ANNA"), student, studentPassword));
    QVERIFY(m_service.addUser(school, QStringLiteral("tess"), teacher, teacherPassword));
    // Each of these three is prepared below for one row of startRefusals: dora for type 28, cora
    // for 29 and noah for 21. All get the right password there, so the refusal comes from the
    // changed row and not from the password.
    for (const char *name : {"dora", "cora", "noah"})
        QVERIFY(m_service.addUser(school, QLatin1String(name), student, studentPassword));
    // Done before the service starts, because a running service holds the file of an embedded
    // school. The result is the error text, so an empty string means that all three statements
    // went through.
    QCOMPARE(CloudSchoolFile(school).exec(
                 {QStringLiteral("UPDATE G_USER SET DISABLE_LOGIN = 1 WHERE LOGIN_NAME = 'dora'"),
                  QStringLiteral("UPDATE G_USER SET DISABLE_LOGIN_CRM = 1 "
                                 "WHERE LOGIN_NAME = 'cora'"),
                  QStringLiteral("DELETE FROM G_USER_APP WHERE USER_NUM = "
                                 "(SELECT USER_NUM FROM G_USER WHERE LOGIN_NAME = 'noah')")}),
             QString());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
}

void TestCloudService::cleanupTestCase()
{
    // Each case that stops the shared service starts it again, so there is still a process to stop
    // here.
    QVERIFY(m_service.stop());
}

QDomDocument TestCloudService::login(const QString &loginName, const QString &password)
{
    // Posts the document plain and returns whatever comes back, a refusal included; callers check
    // the root's tag or text. Every successful call opens a further session with an identifier of
    // its own.
    const CloudTestClient client(m_service.port());
    return answerDocument(client.post(startDocument(school, loginName, password)).body);
}

void TestCloudService::servesOnlyTheLoopbackAddress()
{
    const int port = m_service.port();
    // Shows first that the port is open, since otherwise the refusals below would prove nothing.
    QVERIFY(CloudTestClient::accepts(QHostAddress::LocalHost, port));
    QList<QHostAddress> others = QNetworkInterface::allAddresses();
    others << QHostAddress(QStringLiteral("127.0.0.2")) << QHostAddress::LocalHostIPv6;
    for (const QHostAddress &address : qAsConst(others)) {
        if (address == QHostAddress::LocalHost)
            continue;
        QVERIFY2(!CloudTestClient::accepts(address, port), qPrintable(address.toString()));
    }
}

void TestCloudService::refusesOtherHostsAndRequests_data()
{
    // A %1 in the host column is replaced by the service's port when the row runs, and an empty
    // host means that no Host header is sent at all.
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("requestLine");
    QTest::addColumn<int>("status");

    const QByteArray post = "POST /httpibase/ HTTP/1.1";
    const QByteArray octets = "application/octet-stream";
    QTest::newRow("loopback address") << QByteArray("127.0.0.1:%1") << octets << post << 200;
    // Host names have no letter case, so this spelling must pass like the plain one.
    QTest::newRow("localhost") << QByteArray("LocalHost:%1") << octets << post << 200;
    QTest::newRow("rebound name") << QByteArray("evil.example:%1") << octets << post << 403;
    QTest::newRow("other port") << QByteArray("127.0.0.1:1") << octets << post << 403;
    QTest::newRow("no port") << QByteArray("localhost") << octets << post << 403;
    QTest::newRow("no host") << QByteArray() << octets << post << 403;
    QTest::newRow("text type") << QByteArray("127.0.0.1:%1") << QByteArray("text/xml") << post
                               << 415;
    // Browsers let a page post this type to another origin without asking first. The octet-stream
    // type makes them send a preflight, which the OPTIONS row below shows is answered with 405.
    QTest::newRow("form type") << QByteArray("127.0.0.1:%1")
                               << QByteArray("application/x-www-form-urlencoded") << post << 415;
    QTest::newRow("other path") << QByteArray("127.0.0.1:%1") << octets
                                << QByteArray("POST /other/ HTTP/1.1") << 404;
    QTest::newRow("preflight") << QByteArray("127.0.0.1:%1") << octets
                               << QByteArray("OPTIONS /httpibase/ HTTP/1.1") << 405;
    QTest::newRow("get") << QByteArray("127.0.0.1:%1") << octets
                         << QByteArray("GET /httpibase/ HTTP/1.1") << 405;
}

void TestCloudService::refusesOtherHostsAndRequests()
{
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, requestLine);
    QFETCH(int, status);

    // A select without a session needs no login, and its refusal is a protocol document with HTTP
    // status 200. That makes it easy to tell a request that got through to the protocol from one
    // stopped by its headers.
    const QByteArray body = sqlDocument(school, QStringLiteral("1"), QStringLiteral("-2"),
                                        QString());
    // Every row carries a foreign Origin, the two accepted ones as well, so the rows differ only
    // in the host, content type and request line.
    QByteArray request = requestLine + "\r\nOrigin: http://evil.example\r\n";
    if (!host.isEmpty())
        request += "Host: " + host.replace("%1", QByteArray::number(m_service.port())) + "\r\n";
    request += "Content-Type: " + contentType + "\r\nContent-Length: "
               + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    const CloudTestClient::Reply reply = CloudTestClient(m_service.port()).send(request);
    QVERIFY(reply.connected);
    QCOMPARE(reply.status, status);
    // Without such headers a browser does not let a page of another origin read the answer, so
    // their absence is checked on accepted and refused requests alike.
    QVERIFY(!reply.headers.toLower().contains("access-control-"));
    if (status == 200)
        QCOMPARE(errorCode(reply.body), int(CloudProtocol::SessionTimeout));
    else
        QVERIFY(!reply.body.contains("<?xml"));
}

void TestCloudService::refusesAnOversizedBodyUnread()
{
    // Only the headers are sent: an answer proves the body was never awaited.
    const CloudTestClient client(m_service.port());
    // The announced length is 16 * 1024 * 1024 + 1 = 16777217 bytes, one more than 16 MiB. The
    // blank line ends the headers, and no byte of the body follows.
    const QByteArray request = "POST /httpibase/ HTTP/1.1\r\nHost: " + client.serviceHost()
                               + "\r\nContent-Type: application/octet-stream\r\n"
                                 "Content-Length: 16777217\r\n\r\n";
    QElapsedTimer timer;
    timer.start();
    const CloudTestClient::Reply reply = client.send(request);
    QCOMPARE(reply.status, 413);
    QVERIFY(timer.elapsed() < 10000);
}

// A body larger than the front holds for any client is read whole there
// too, and answered.
void TestCloudService::servesALargeBodyWhole()
{
    // The session has to be a real one: without it the select would be refused before its length
    // mattered to the statement.
    const QDomElement session = login(QStringLiteral("anna"), studentPassword).documentElement();
    QByteArray body = sqlDocument(school, QStringLiteral("1"), session.attribute(QStringLiteral("userNum")),
                                  session.attribute(QStringLiteral("sessionId")));
    // Three megabytes of comment in the statement.
    body.replace("</query>", "/* " + QByteArray(3 * 1024 * 1024, 'x') + " */</query>");
    // The body is a little over 3145728 bytes, well below the 16777217 refused in the case before.
    // The padding is an SQL comment, so the statement still selects the same row and must be
    // answered with a result, not merely accepted.
    const CloudTestClient::Reply reply = CloudTestClient(m_service.port()).post(body);
    QCOMPARE(reply.status, 200);
    QCOMPARE(answerDocument(reply.body).documentElement().tagName(),
             QStringLiteral("sqlResponse"));
}

// The front reads a service request whole by its length: a chunked body,
// which none of the program's requests is, reads as empty and is refused
// at once, not read by its worker.
void TestCloudService::refusesABodyWithoutALength()
{
    const CloudTestClient client(m_service.port());
    const QByteArray request = "POST /httpibase/ HTTP/1.1\r\nHost: " + client.serviceHost()
                               + "\r\nContent-Type: application/octet-stream\r\n"
                                 "Transfer-Encoding: chunked\r\n\r\n10\r\n<?xml version=";
    // The chunk announces hex 10, that is 16 bytes, but only the 14 of "<?xml version=" are sent,
    // and no closing chunk. The socket is kept open here while the answer is read, so neither the
    // end of the body nor a closed connection can prompt the service to reply.
    std::unique_ptr<QTcpSocket> socket = client.begin(request);
    QVERIFY(socket);
    const CloudTestClient::Reply reply = CloudTestClient::answer(*socket);
    QCOMPARE(reply.status, 400);
}

void TestCloudService::refusesDocumentTypes()
{
    // The entity b expands to 5 * 10 = 50 characters, far too few to run into a size limit, so
    // what is refused is the document type itself.
    const QByteArray entities = "<?xml version=\"1.0\"?>\n<!DOCTYPE start [\n"
                                "<!ENTITY a \"aaaaaaaaaa\">\n<!ENTITY b \"&a;&a;&a;&a;&a;\">]>\n"
                                "<start version=\"1023\" school=\"DEMO\" programid=\"1\" "
                                "loginName=\"&b;\" password=\"x\"/>\n";
    const CloudTestClient client(m_service.port());
    QCOMPARE(errorCode(client.post(entities).body), int(CloudProtocol::MalformedRequest));
    // A document cut off in its first tag gets the same error type as one with a document type.
    QCOMPARE(errorCode(client.post("<start").body), int(CloudProtocol::MalformedRequest));
}

void TestCloudService::refusesDocumentTypesInAnyEncoding_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("scrambledBody");

    // The entity stands for a real login name and the password is the right one. If the document
    // type were read and the entity expanded, the answer would be a login instead of an error.
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<!DOCTYPE start [\n"
        "<!ENTITY a \"anna\">]>\n<start version=\"1023\" school=\"DEMO\" programid=\"1\" "
        "userNum=\"-2\" sessionId=\"\" loginName=\"&a;\" password=\"%1\"/>\n")
                             .arg(studentPassword);
    // Little-endian, as the machine's own order.
    const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()),
                           int(text.size() * sizeof(ushort)));
    // In this encoding a zero byte follows each ASCII character, so a search of the raw bytes for
    // "<!DOCTYPE" finds nothing. The document has to be recognised after decoding.
    QTest::newRow("UTF-16") << utf16 << false;
    QTest::newRow("UTF-16 with its byte order mark, scrambled")
        << scrambled(QByteArray("\xff\xfe") + utf16) << true;
}

void TestCloudService::refusesDocumentTypesInAnyEncoding()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, scrambledBody);

    const QByteArray answer = CloudTestClient(m_service.port()).post(body).body;
    // The service answers in the form it was asked in, so the error for a scrambled body must be
    // turned back before it can be read.
    QCOMPARE(errorCode(scrambledBody ? scrambled(answer) : answer),
             int(CloudProtocol::MalformedRequest));
}

void TestCloudService::refusesADeepRequestAndServesOn()
{
    // The document is well formed and small: 30000 * 3 bytes of opening tags and 30000 * 4 of
    // closing ones come to about 210 kB. Only its depth is unusual, and a reader that calls itself
    // for each level could run out of stack on it.
    const int levels = 30000;
    QByteArray deep = "<?xml version=\"1.0\"?>\n<start>";
    for (int level = 0; level < levels; ++level)
        deep += "<a>";
    for (int level = 0; level < levels; ++level)
        deep += "</a>";
    deep += "</start>\n";
    const CloudTestClient::Reply reply = CloudTestClient(m_service.port()).post(deep);
    QVERIFY(reply.connected);
    QCOMPARE(errorCode(reply.body), int(CloudProtocol::MalformedRequest));
    // A login afterwards shows that the service still answers after the refusal.
    QCOMPARE(login(QStringLiteral("anna"), studentPassword).documentElement().tagName(),
             QStringLiteral("startResponse"));
}

// A megabyte of attributes on one element is refused before the stream
// reader's check of each name against the others, which took a worker
// half a minute.
void TestCloudService::refusesAnAttributeFloodAndServesOn()
{
    // The names a0 to a99999 all differ, so the element breaks no XML rule. With " a", the digits
    // and the empty value, each takes 6 to 10 bytes, 988890 in all, which is far below the body
    // limit.
    QByteArray flood = "<?xml version=\"1.0\"?>\n<start";
    for (int attribute = 0; attribute < 100000; ++attribute)
        flood += " a" + QByteArray::number(attribute) + "=\"\"";
    flood += "/>\n";
    const CloudTestClient::Reply reply = CloudTestClient(m_service.port()).post(flood);
    QVERIFY(reply.connected);
    QCOMPARE(errorCode(reply.body), int(CloudProtocol::MalformedRequest));
    QCOMPARE(login(QStringLiteral("anna"), studentPassword).documentElement().tagName(),
             QStringLiteral("startResponse"));
}

void TestCloudService::startRefusals_data()
{
    // The schoolSetting column names a key of the school's settings that is false while the row
    // runs; a null string leaves the settings alone. The code and message columns are the type
    // attribute and the text of the error expected.
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("schoolSetting");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    const QString anna = QStringLiteral("anna");
    const QString wrong = QStringLiteral("Wrong user name or password.");
    QTest::newRow("unknown school")
        << startDocument(QStringLiteral("NOPE"), anna, studentPassword) << QString() << 8
        << QStringLiteral("Unknown school code.");
    // Taken as part of a path, this code would lead back to the folder of the real school. It must
    // get the same answer as a code that does not exist.
    QTest::newRow("code naming a folder")
        << startDocument(QStringLiteral("../schools/DEMO"), anna, studentPassword) << QString()
        << 8 << QStringLiteral("Unknown school code.");
    QTest::newRow("school disabled") << startDocument(school, anna, studentPassword)
                                     << QStringLiteral("school/enabled") << 9
                                     << QStringLiteral("EMPTY");
    QTest::newRow("other program")
        << startDocument(school, anna, studentPassword, QStringLiteral("2")) << QString() << 11
        << QStringLiteral("EMPTY");
    // An unknown name gets the same type and text as a wrong password, so the answer does not tell
    // whether the user exists.
    QTest::newRow("unknown user") << startDocument(school, QStringLiteral("nobody"),
                                                   studentPassword)
                                  << QString() << 12 << wrong;
    QTest::newRow("login disabled") << startDocument(school, QStringLiteral("dora"),
                                                     studentPassword)
                                    << QString() << 28 << QStringLiteral("Login disabled.");
    QTest::newRow("login disabled by the office")
        << startDocument(school, QStringLiteral("cora"), studentPassword) << QString() << 29
        << QStringLiteral("Login disabled by the school office.");
    // The right password without its last character. This row and the login token one are the two
    // refused with type 12 for anna, fewer than the five failures after which
    // refusesAHeldUserUnchecked finds a user locked out.
    QTest::newRow("wrong password") << startDocument(school, anna, QStringLiteral("Tr0mbone"))
                                    << QString() << 12 << wrong;
    QTest::newRow("student logins off")
        << startDocument(school, anna, studentPassword) << QStringLiteral("school/student_logins")
        << 25 << QStringLiteral("Student logins disabled.");
    // The password is right, but the set-up deleted this user's rows in G_USER_APP.
    QTest::newRow("not authorised") << startDocument(school, QStringLiteral("noah"),
                                                     studentPassword)
                                    << QString() << 21
                                    << QStringLiteral("Not authorised for this program.");
    // Name and password are right here. The added attribute alone turns the login into a refusal,
    // with the same text as a wrong password.
    QTest::newRow("login token")
        << startDocument(school, anna, studentPassword, QStringLiteral("1"),
                         QStringLiteral(" loginToken=\"abc\""))
        << QString() << 12 << wrong;
}

void TestCloudService::startRefusals()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, schoolSetting);
    QFETCH(int, code);
    QFETCH(QString, message);

    // The setting is switched off for this row only; the service reads the
    // school's settings at every login.
    const QString iniPath = TProgramSettings::dataDir()
                            + QStringLiteral("/cloud-service/schools/DEMO/school.ini");
    // The settings object lives only for this statement and writes the file when it is destroyed,
    // so the new value is on disk before the request goes out.
    if (!schoolSetting.isEmpty())
        QSettings(iniPath, QSettings::IniFormat).setValue(schoolSetting, false);
    const CloudTestClient::Reply reply = CloudTestClient(m_service.port()).post(document);
    // Switched back before the first check. A failing check returns from the method at once, and
    // the setting would otherwise stay off for all later cases.
    if (!schoolSetting.isEmpty())
        QSettings(iniPath, QSettings::IniFormat).setValue(schoolSetting, true);

    // A refused login is still a successful HTTP exchange: the status is 200 and the reason stands
    // in the document.
    QCOMPARE(reply.status, 200);
    const QDomDocument answer = answerDocument(reply.body);
    const QDomElement root = answer.documentElement();
    QCOMPARE(root.tagName(), CloudProtocol::errorRoot);
    QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("1023"));
    QCOMPARE(root.attribute(QStringLiteral("type")).toInt(), code);
    QCOMPARE(root.text(), message);
}

void TestCloudService::studentLogsIn()
{
    // The name is matched in any letter case, as the program's logins are.
    const QDomDocument first = login(QStringLiteral("ANNA"), studentPassword);
    const QDomElement root = first.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("startResponse"));
    QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("1023"));
    // Compared as a number because the exact value depends on how many users were made before;
    // only the lower bound is fixed.
    QVERIFY(root.attribute(QStringLiteral("userNum")).toInt() >= 1000000);
    // 32 lower-case hex digits, which is 128 bits.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))
                .match(root.attribute(QStringLiteral("sessionId")))
                .hasMatch());
    QCOMPARE(root.attribute(QStringLiteral("school")), school);
    QCOMPARE(root.attribute(QStringLiteral("response_timeout_secs")), QStringLiteral("30"));
    QVERIFY(root.attribute(QStringLiteral("media_item_size_limit")).toInt() > 0);
    QVERIFY(root.hasAttribute(QStringLiteral("media_item_size_warning_limit")));
    const QDomElement program = root.firstChildElement(QStringLiteral("program"));
    QCOMPARE(program.attribute(QStringLiteral("programid")), QStringLiteral("1"));
    QVERIFY(program.nextSiblingElement(QStringLiteral("program")).isNull());
    // No flag set: the client keeps its defaults, every right.
    QCOMPARE(program.attributes().count(), 1);

    const QDomDocument second = login(QStringLiteral("anna"), studentPassword);
    const QDomElement again = second.documentElement();
    // Both spellings of the name lead to the same user, while each login gets a session identifier
    // of its own.
    QCOMPARE(again.attribute(QStringLiteral("userNum")), root.attribute(QStringLiteral("userNum")));
    QVERIFY(again.attribute(QStringLiteral("sessionId")) != root.attribute(QStringLiteral("sessionId")));
}

void TestCloudService::plainAndScrambledAnswerAlike()
{
    const CloudTestClient client(m_service.port());
    const QByteArray document = startDocument(school, QStringLiteral("tess"), teacherPassword);
    const QByteArray plain = client.post(document).body;
    const QByteArray scrambledAnswer = client.post(scrambled(document)).body;
    QVERIFY(plain.startsWith("<?xml"));
    // Shows that the answer really came back scrambled. Otherwise the comparison below could pass
    // on two plain answers.
    QVERIFY(!scrambledAnswer.startsWith('<'));
    // The session identifiers and media keys differ; everything else is the
    // same.
    const QDomDocument plainDocument = answerDocument(plain);
    const QDomDocument scrambledDocument = answerDocument(scrambled(scrambledAnswer));
    QDomElement plainRoot = plainDocument.documentElement();
    QDomElement scrambledRoot = scrambledDocument.documentElement();
    QCOMPARE(plainRoot.tagName(), QStringLiteral("startResponse"));
    // Takes the parts that change with every login out of both documents, after checking that they
    // were there. An element is a handle to its node, so the removal through the pointer changes
    // the parsed document.
    for (QDomElement *root : {&plainRoot, &scrambledRoot}) {
        root->removeAttribute(QStringLiteral("sessionId"));
        const QDomElement urls = root->firstChildElement(QStringLiteral("download_urls"));
        QVERIFY(!urls.isNull());
        root->removeChild(urls);
    }
    QCOMPARE(elementText(scrambledRoot), elementText(plainRoot));

    // This refusal holds nothing that varies between requests, so here the answers can be compared
    // byte for byte without taking anything out.
    const QByteArray refusal = sqlDocument(school, QStringLiteral("1"), QStringLiteral("-2"),
                                           QString());
    QCOMPARE(scrambled(client.post(scrambled(refusal)).body), client.post(refusal).body);
}

void TestCloudService::sessionChecks_data()
{
    // A row with otherUser sends the user number of tess, and one with ownSession sends the
    // session of anna. The session sent is never that of tess, so the two flags together give a
    // session that does not belong to the user named.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("programId");
    QTest::addColumn<bool>("otherUser");
    QTest::addColumn<bool>("ownSession");
    QTest::addColumn<int>("errorType");

    // The own session's select is answered: no error.
    QTest::newRow("own session") << school << QStringLiteral("1") << false << true << 0;
    // 24 is the session timeout type. It is the answer to every mismatch in this table, so a
    // client cannot tell from it which part was wrong.
    QTest::newRow("no session") << school << QStringLiteral("1") << false << false << 24;
    QTest::newRow("another user's session") << school << QStringLiteral("1") << true << true
                                            << 24;
    // No school has this code, yet the answer is 24 and not the 8 that a login with an unknown
    // code gets in startRefusals.
    QTest::newRow("other school") << QStringLiteral("OTHER") << QStringLiteral("1") << false
                                  << true << 24;
    // The session was opened for program 1 and does not serve as one for program 2 of the same
    // user and school.
    QTest::newRow("other program") << school << QStringLiteral("2") << false << true << 24;
}

void TestCloudService::sessionChecks()
{
    QFETCH(QString, code);
    QFETCH(QString, programId);
    QFETCH(bool, otherUser);
    QFETCH(bool, ownSession);
    QFETCH(int, errorType);

    // Both users log in for every row, including those that use one of them, so the rows run the
    // same way and differ only in the select they send.
    const QDomDocument annaLogin = login(QStringLiteral("anna"), studentPassword);
    const QDomDocument tessLogin = login(QStringLiteral("tess"), teacherPassword);
    const QDomElement anna = annaLogin.documentElement();
    const QDomElement tess = tessLogin.documentElement();
    const QString userNum = (otherUser ? tess : anna).attribute(QStringLiteral("userNum"));
    const QString sessionId = ownSession ? anna.attribute(QStringLiteral("sessionId")) : QString();
    const QByteArray body = CloudTestClient(m_service.port())
                                .post(sqlDocument(code, programId, userNum, sessionId))
                                .body;
    QCOMPARE(errorCode(body), errorType);
}

// The service started again on the same folder answers a session of the
// one before; another user's header on it is still refused.
void TestCloudService::sessionsOutliveARestart()
{
    const QDomDocument annaLogin = login(QStringLiteral("anna"), studentPassword);
    const QDomElement anna = annaLogin.documentElement();
    const QString userNum = anna.attribute(QStringLiteral("userNum"));
    const QString sessionId = anna.attribute(QStringLiteral("sessionId"));
    // The same bytes are sent before and after the restart, with no new login between, so only a
    // session kept outside the process can be found again.
    const QByteArray request = sqlDocument(school, QStringLiteral("1"), userNum, sessionId);
    // Shows that the session works before the stop; without this a failure after the restart could
    // have another cause.
    QCOMPARE(errorCode(CloudTestClient(m_service.port()).post(request).body), 0);
    QVERIFY(m_service.stop());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    const QDomDocument answer =
        answerDocument(CloudTestClient(m_service.port()).post(request).body);
    // Compares the root's tag because an error code of 0 would also come from an empty body.
    QCOMPARE(answer.documentElement().tagName(),
             CloudProtocol::sqlOperation + CloudProtocol::responseSuffix);
    // The next number up, with a session that has just been answered for its own user. Whether
    // anyone has that number does not matter: it is not the one the session was opened for.
    const QByteArray otherUser = sqlDocument(school, QStringLiteral("1"),
                                             QString::number(userNum.toInt() + 1), sessionId);
    QCOMPARE(errorCode(CloudTestClient(m_service.port()).post(otherUser).body), 24);
}

void TestCloudService::refusesAHeldUserUnchecked()
{
    const int port = m_service.port();
    // One character away from the right password. No earlier case sends a wrong one for tess, so
    // the count starts from none.
    const QByteArray wrongLogin = startDocument(school, QStringLiteral("tess"),
                                                QStringLiteral("Viola#23"));
    // Each of the five failures still gets the ordinary text. The next login is the sixth attempt
    // and the first to be held, although its password is right.
    for (int failure = 1; failure <= 5; ++failure)
        QCOMPARE(answerDocument(CloudTestClient(port).post(wrongLogin).body)
                     .documentElement()
                     .text(),
                 QStringLiteral("Wrong user name or password."));

    // Past the free failures even the right password is refused, unchecked:
    // guessing goes no further. (A hold answered a second late, and the
    // right guess at once.)
    const QDomElement held = login(QStringLiteral("tess"), teacherPassword).documentElement();
    QCOMPARE(held.tagName(), QStringLiteral("error"));
    // The type is the same 12 as for a wrong password; only the text tells a held user from a
    // mistyped password.
    QCOMPARE(held.attribute(QStringLiteral("type")).toInt(), 12);
    QCOMPARE(held.text(), QStringLiteral("Too many wrong passwords: try again in a few minutes."));
    // Another user logs in.
    QCOMPARE(login(QStringLiteral("anna"), studentPassword).documentElement().tagName(),
             QStringLiteral("startResponse"));
}

// A login name of any length, or with a line break in it, leaves one short
// line in the service's log, which no reader takes for another login.
void TestCloudService::clientValuesLeaveOneShortLogLine_data()
{
    QTest::addColumn<QString>("loginName");
    QTest::addColumn<QString>("logged");

    // Of the 1048576 letters the log keeps the first 64, followed by dots and an opening bracket.
    QTest::newRow("a megabyte") << QString(1024 * 1024, QLatin1Char('m'))
                                << QString(64, QLatin1Char('m')) + QStringLiteral("...(");
    // The line break is written as a character reference because a literal one in an attribute is
    // read as a space. The service therefore sees a real line feed and must log it as \x0a. The
    // expected text runs on to "refused with 12", which shows that the forged part and the true
    // outcome stand on the same line.
    QTest::newRow("a forged line")
        << QStringLiteral("m&#10;2026-12-28T09:00Z start DEMO ADMIN: user 1 logged in")
        << QStringLiteral("m\\x0a2026-12-28T09:00Z start DEMO ADMIN: user 1 logged in: "
                          "refused with 12");
    // The backslash is doubled in the log, so a name that contains the characters \x09 can be told
    // from one that contains a tab.
    QTest::newRow("a tab and a backslash")
        << QStringLiteral("tab&#9;back\\slash") << QStringLiteral("tab\\x09back\\\\slash");
}

void TestCloudService::clientValuesLeaveOneShortLogLine()
{
    QFETCH(QString, loginName);
    QFETCH(QString, logged);

    const QString path = TServicePaths::logFile();
    // The log already holds the lines of the earlier cases, so the check counts what is added
    // instead of expecting a fixed number.
    const int before = readFile(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size();
    QCOMPARE(errorCode(CloudTestClient(m_service.port())
                           .post(startDocument(school, loginName, QStringLiteral("guess")))
                           .body),
             12);
    const QStringList lines = readFile(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Exactly one more line: a name that broke the line would add two, and a login that was not
    // logged would add none.
    QCOMPARE(lines.size(), before + 1);
    const QString &line = lines.last();
    // The limit of 300 leaves room for the 64 characters kept and the text around them, and is far
    // below a name logged in full.
    QVERIFY2(line.size() < 300, qPrintable(QString::number(line.size())));
    QVERIFY2(line.contains(QStringLiteral(" start DEMO ") + logged), qPrintable(line));
}

void TestCloudService::emptySessionRefusalIsQuick()
{
    const CloudTestClient client(m_service.port());
    const QByteArray request = sqlDocument(school, QStringLiteral("1"), QStringLiteral("-2"),
                                           QString());
    // Qt Test chooses how often this block runs and only reports the result. It also checks the
    // answer, which the timed loop below leaves out.
    QBENCHMARK {
        QCOMPARE(errorCode(client.post(request).body), 24);
    }
    // The best of many rounds is the cost of the path itself; the median
    // also carries the machine's load.
    const int rounds = 50;
    // Milliseconds, from nanoseconds divided by 1e6: 3200000 ns become 3.2.
    QVector<double> times;
    QElapsedTimer timer;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        client.post(request);
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    // After sorting, the first entry is the best round and entry 25 of the 50 is reported as the
    // median.
    qInfo("empty-session refusal over loopback HTTP: best %.2f ms, median %.2f ms", times.first(),
          times.at(rounds / 2));
    // Only the best round is held to the limit, so a busy machine that slows some of the rounds
    // does not fail the case.
    QVERIFY2(times.first() < refusalLimitMs, qPrintable(QString::number(times.first())));
}

void TestCloudService::keepsTheEnginePasswordSecret()
{
    // A login first, so that the service has opened the school's database and written to its log
    // by the time both are looked at.
    QCOMPARE(login(QStringLiteral("anna"), studentPassword).documentElement().tagName(),
             QStringLiteral("startResponse"));
    const QString process = QStringLiteral("/proc/%1/").arg(m_service.processId());
    const QByteArray secret = adminPassword.toUtf8();
    // On Linux these two files show the arguments and the initial environment a process was
    // started with, where a password handed over at the start would appear.
    for (const char *part : {"cmdline", "environ"}) {
        QFile file(process + QLatin1String(part));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // An empty read would pass the next check without having looked at anything.
        QVERIFY(!text.isEmpty());
        QVERIFY2(!text.contains(secret), part);
    }
    const QString log = readFile(TProgramSettings::dataDir()
                                 + QStringLiteral("/cloud-service/service.log"));
    // Proves that the log was found and has the login in it. A wrong path would read as empty, and
    // the three checks below would pass on nothing.
    QVERIFY(log.contains(QStringLiteral("anna")));
    QVERIFY(!log.contains(adminPassword));
    QVERIFY(!log.contains(studentPassword));
    QVERIFY(!log.contains(teacherPassword));
}

// Every build makes its seed anew: a school of the service's versions
// made from another seed is served; one of a version that no package
// brings on is refused with what to run until it is made again.
void TestCloudService::schoolIsServedByItsVersions()
{
    // Another seed: the program's with one row changed.
    const QTemporaryDir folder;
    const QString seed = folder.filePath(QStringLiteral("seed.fdb"));
    TTaskResult result;
    QVERIFY(TDatabase::extractLocalDatabase(result, seed, localDatabaseFileName, true));
    {
        // The connection and the query live in their own block, since Qt wants no object to use a
        // connection when removeDatabase is called for it.
        QSqlDatabase db;
        TDatabase::addLocalConnection(db, QStringLiteral("seed"), QString(), seed,
                                      firebirdAdminUser, adminPassword);
        QVERIFY(db.open());
        TSqlQuery query(db);
        QVERIFY(query.exec(result, QStringLiteral("UPDATE G_CLASS SET CLASS_NAME = 'Changed' "
                                                  "WHERE CLASS_NUM = 1")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));

    const QString code = QStringLiteral("STALE");
    // Made while the service is running, which is possible because it does not hold a file for a
    // school that is new.
    QVERIFY(m_service.initSchool(code, {QStringLiteral("--seed"), seed}));
    QVERIFY(m_service.addUser(code, QStringLiteral("anna"), student, studentPassword));
    // The same request is sent three times: to the fresh school, to the one with the old version
    // and to the one made again.
    const QByteArray request = startDocument(code, QStringLiteral("anna"), studentPassword);
    const QDomDocument served = answerDocument(CloudTestClient(m_service.port()).post(request).body);
    QCOMPARE(served.documentElement().tagName(), QStringLiteral("startResponse"));

    // Below the content versions that the packages of its schema start from.
    QVERIFY(m_service.stop());
    QCOMPARE(CloudSchoolFile(code).exec(
                 {QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11399")}),
             QString());
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    const QDomDocument refusal = answerDocument(CloudTestClient(m_service.port()).post(request).body);
    const QDomElement refused = refusal.documentElement();
    QCOMPARE(refused.attribute(QStringLiteral("type")).toInt(), 18);
    // The answer goes to a client, so it must not show the path of the school's folder, which
    // would contain a slash followed by the code.
    QVERIFY(!refused.text().contains(QLatin1Char('/') + code));
    QVERIFY2(refused.text().contains(QStringLiteral("velmora-cloud upgrade-school STALE")),
             qPrintable(refused.text()));

    // The served file is the service's while it runs.
    QVERIFY(m_service.stop());
    QString error;
    QVERIFY2(m_service.recreateSchool(code, {}, &error), qPrintable(error));
    // The school's users went with the database it was made from.
    QVERIFY(m_service.addUser(code, QStringLiteral("anna"), student, studentPassword));
    // The service starts only after the recreate and the new user are done, since both need the
    // school's file.
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    const QDomDocument accepted = answerDocument(CloudTestClient(m_service.port()).post(request).body);
    QCOMPARE(accepted.documentElement().tagName(), QStringLiteral("startResponse"));
}

// An embedded school is not made again as a server's, nor a server's
// without the server's administrator: each is refused before its data is
// touched, with what does make it again.
void TestCloudService::recreateOfTheOtherKindKeepsTheSchool()
{
    // The case covers one of the two kinds in each run, depending on whether the test schools are
    // put on a Firebird server.
    const bool onServer = FirebirdServer::isWantedForSchools();
    const QTemporaryDir folder;
    const QString passwordFile = folder.filePath(QStringLiteral("admin-password"));
    QFile file(passwordFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Not the password of any administrator here. The refusal has to come from the kind of the
    // school, before the content of this file matters.
    file.write("not-the-server's\n");
    file.close();
    // Each list is the form that fits the other kind: without the password file for a school on a
    // server, with it for an embedded one.
    const QStringList arguments =
        onServer ? QStringList{QStringLiteral("init-school"), school, QStringLiteral("--recreate")}
                 : QStringList{QStringLiteral("init-school"), school, QStringLiteral("--recreate"),
                               QStringLiteral("--server-admin-password-file"), passwordFile};
    // Stopped first because a running service holds the files, and the command would then be
    // refused for that reason instead of the one checked here.
    QVERIFY(m_service.stop());
    QString error;
    const int exitCode = m_service.runCommand(arguments, QByteArray(), &error);
    // Started again before the command's result is checked, so that a failing check does not leave
    // the later cases without a service.
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QCOMPARE(exitCode, 1);
    QCOMPARE(error.trimmed(),
             onServer ? QStringLiteral("School DEMO is on a Firebird server: --recreate makes it "
                                       "again there with --server-admin-password-file and its "
                                       "administrator's password.")
                      : QStringLiteral("School DEMO is not on a Firebird server: --recreate alone "
                                       "makes it again."));
    // A school that had been made again would have lost its users, so the login of anna shows that
    // the data was kept.
    QCOMPARE(login(QStringLiteral("anna"), studentPassword).documentElement().tagName(),
             QStringLiteral("startResponse"));
}

void TestCloudService::filesAndFoldersArePrivate()
{
    const QString root = TProgramSettings::dataDir() + QStringLiteral("/cloud-service");
    // Owner access only: mode 0700 for folders and 0600 for files.
    const QFileDevice::Permissions folderMode =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions fileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Without the user's permission bits, which the toolkit mirrors.
    const auto mode = [](const QFileInfo &info) {
        return info.permissions()
               & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    QCOMPARE(mode(QFileInfo(root)), folderMode);
    // The files expected are the three shared ones and two for each school. The schools made up to
    // here are DEMO and STALE, so 3 + 2 * 2 = 7. The list itself is shown on failure, to tell
    // which file is extra or gone.
    QStringList files;
    // Hidden entries are asked for explicitly; the iterator would otherwise pass over a file whose
    // name begins with a dot.
    QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo info(entries.next());
        QCOMPARE(mode(info), info.isDir() ? folderMode : fileMode);
        if (info.isFile())
            files << info.filePath().mid(root.size());
    }
    // The log, the sessions' database, the serving service's port and, per
    // school, its database and settings.
    QVERIFY2(files.size() == 7, qPrintable(files.join(QLatin1Char(' '))));
    QVERIFY(QFileInfo::exists(TServicePaths::portRecord()));
}

// A school made again may give its user numbers to other users: the
// sessions of the school before end, those of other schools stay.
void TestCloudService::recreatedSchoolEndsItsSessions()
{
    const QString code = QStringLiteral("AGAIN");
    QVERIFY(m_service.initSchool(code));
    QVERIFY(m_service.addUser(code, QStringLiteral("anna"), student, studentPassword));
    const CloudTestClient client(m_service.port());
    const QByteArray start = startDocument(code, QStringLiteral("anna"), studentPassword);
    const QDomDocument againLogin = answerDocument(client.post(start).body);
    const QDomElement again = againLogin.documentElement();
    const QDomDocument demoLogin = login(QStringLiteral("anna"), studentPassword);
    const QDomElement demo = demoLogin.documentElement();
    // Both requests are built from sessions opened before the school is made again and are sent
    // unchanged afterwards.
    const QByteArray againRequest =
        sqlDocument(code, QStringLiteral("1"), again.attribute(QStringLiteral("userNum")),
                    again.attribute(QStringLiteral("sessionId")));
    const QByteArray demoRequest =
        sqlDocument(school, QStringLiteral("1"), demo.attribute(QStringLiteral("userNum")),
                    demo.attribute(QStringLiteral("sessionId")));
    QCOMPARE(errorCode(client.post(againRequest).body), 0);

    QVERIFY(m_service.stop());
    QString error;
    QVERIFY2(m_service.recreateSchool(code, {}, &error), qPrintable(error));
    // The new anna may get the very number the old one had. The old session must then be refused
    // because it was ended, not because its user number is unknown.
    QVERIFY(m_service.addUser(code, QStringLiteral("anna"), student, studentPassword));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    // A new client, since the service may have another port after the restart.
    const CloudTestClient restarted(m_service.port());
    QCOMPARE(errorCode(restarted.post(againRequest).body), 24);
    // The session of the other school still works, so the one above did not end through the
    // restart alone.
    QCOMPARE(errorCode(restarted.post(demoRequest).body), 0);
}

// What a start script's trap relies on: SIGTERM ends the service at once,
// normally, and its port is free for the next run.
void TestCloudService::endsOnTerminateAndFreesThePort()
{
    const int endLimitMs = 5000;
    // A process object of its own, so the shared service keeps running for the case after this
    // one.
    CloudServiceProcess service;
    QVERIFY2(service.start(), qPrintable(service.errorText()));
    const int port = service.port();
    // Taken while the process runs, to ask the system about it once it has ended.
    const qint64 processId = service.processId();
    QVERIFY(CloudTestClient::accepts(QHostAddress::LocalHost, port));

    QElapsedTimer clock;
    clock.start();
    QVERIFY(service.stop());
    QVERIFY2(clock.elapsed() < endLimitMs, qPrintable(QString::number(clock.elapsed())));
    // Signal 0 delivers nothing and only asks whether the process exists. An ended process that
    // its parent has not yet collected still counts as existing, so this also shows that stop
    // waited for it.
    QVERIFY(::kill(pid_t(processId), 0) != 0);
    // ESRCH means that there is no such process, as opposed to one that may not be signalled. The
    // check follows the call closely because other calls may overwrite errno.
    QCOMPARE(errno, ESRCH);
    // Listening on the same address and port succeeds only if nothing of the old service still
    // holds them.
    QTcpServer listener;
    QVERIFY2(listener.listen(QHostAddress::LocalHost, quint16(port)),
             qPrintable(listener.errorString()));
}

void TestCloudService::setUpWhileServingNamesTheService_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The school's own file, and the sessions' file that a school made
    // again loses its sessions from.
    QTest::newRow("add-user") << QStringList{QStringLiteral("add-user"), school,
                                             QStringLiteral("zed"), QStringLiteral("--access"),
                                             QStringLiteral("0")};
    QTest::newRow("init-school --recreate")
        << QStringList{QStringLiteral("init-school"), school, QStringLiteral("--recreate")};
}

// A set-up command run while the service serves the same folder finds the
// files held and says which service holds them, with none of the engine's
// own text.
void TestCloudService::setUpWhileServingNamesTheService()
{
    QFETCH(QStringList, arguments);
    if (FirebirdServer::isWantedForSchools())
        QSKIP("A school on a Firebird server is no file the service holds: it is set up while "
              "served, and made again as the server's administrator.");
    // A login opens the school's file in the service.
    QCOMPARE(login(QStringLiteral("anna"), studentPassword).documentElement().tagName(),
             QStringLiteral("startResponse"));
    QString error;
    QCOMPARE(m_service.runCommand(arguments, studentPassword.toUtf8(), &error), 1);
    // The whole message is compared, so any text of the database engine before or after it would
    // fail the case.
    QCOMPARE(error.trimmed(),
             QStringLiteral("The cloud service is already running on port %1.")
                 .arg(m_service.port()));
    // The school is still there and served.
    QCOMPARE(login(QStringLiteral("anna"), studentPassword).documentElement().tagName(),
             QStringLiteral("startResponse"));
}

KORVEL_TEST_GUILESS_MAIN(TestCloudService)
#include "tst_cloudservice.moc"
