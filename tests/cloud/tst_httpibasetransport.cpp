/*
 * Runs a THttpIBase::Driver against a small HTTP server in the same program and compares the
 * result code, message and QSqlError type that each request leaves behind. Before each test init
 * starts a new server and driver; a test then chooses the server's answer through a handler,
 * adjusts the driver's public settings and calls send, which fills the shared answer document.
 * While send waits, events are still processed, and several tests use timers to act or look around
 * during that wait. The test of the session time-out has to stay last.
 */
#include "cloud/answercheck.h"
#include "cloud/cloudprotocol.h"
#include "cloud/httpibase.h"
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "support/loopbackhttpserver.h"
#include "support/messageboxrecorder.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QPushButton>
#include <QSqlError>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString servicePath = QStringLiteral("/httpibase/");
// The smallest answer that the checks accept for an sql request: a declaration, the matching tag
// and a version.
const QByteArray sqlAnswer =
    QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sqlResponse version=\"1023\"/>");

// Counts the progress windows that were shown while it lives.
class ProgressShowCounter : public QObject
{
public:
    // The filter sits on the application, so it sees the events of windows to which the test has
    // no pointer, such as the one the driver shows during a wait.
    ProgressShowCounter() { qApp->installEventFilter(this); }
    ~ProgressShowCounter() override { qApp->removeEventFilter(this); }

    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Show events are counted, not windows: one window shown twice counts as two.
        if (event->type() == QEvent::Show && qobject_cast<TProgressForm *>(watched))
            ++shown;
        // False passes the event on, so the counter does not change what it watches.
        return false;
    }
};

} // namespace

// One request document to the loopback server and back: what travels on
// the wire, the checks of the answer, the failures and their codes, the
// wait with its progress window, cancel and time-out.
class TestHttpIBaseTransport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestCarriesTheSessionHeader();
    void normaliseUrl_data();
    void normaliseUrl();
    void loopbackHosts_data();
    void loopbackHosts();
    void errorMapping_data();
    void errorMapping();

    void wireForm_data();
    void wireForm();
    void answerChecks_data();
    void answerChecks();
    void pageIsNotXml();
    void parseStopsOnceCancelled();
    void networkFailures_data();
    void networkFailures();
    void plainHttpRefusedToOtherHosts();
    void recursiveRequestFailsBoth();
    void cancelEndsWithCodeOne();
    void progressWindowOnlyAfterASecond();
    void httpRedirectIsNotFollowed();
    void oneRowSelectRoundTrip();
    // Last: the application is closing after it, so no later nested loop
    // would wait.
    void sessionTimeoutEndsTheProgram();

private:
    // Returns what sendRequest returns. The reason for a failure is then read from the driver's
    // lastResult and lastError.
    bool send(const QString &operation = CloudProtocol::sqlOperation);

    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<THttpIBase::Driver> m_driver;
    // Filled by send and emptied after each test, so that no test can pass on the answer of the
    // one before.
    QDomDocument m_answer;
};

void TestHttpIBaseTransport::init()
{
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->isListening());
    m_server->setHandler([](const LoopbackRequest &) {
        return LoopbackResponse::document(sqlAnswer);
    });
    m_driver = std::make_unique<THttpIBase::Driver>();
    // The server speaks plain HTTP. The driver accepts that here because the address is a loopback
    // one; for another host it refuses.
    m_driver->useSsl = false;
    m_driver->serverUrl = m_server->url(servicePath);
}

void TestHttpIBaseTransport::cleanup()
{
    // The driver goes first, so the server is still there while its client is being destroyed.
    m_driver.reset();
    m_server.reset();
    m_answer.clear();
}

bool TestHttpIBaseTransport::send(const QString &operation)
{
    return m_driver->sendRequest(m_driver->newRequest(operation), m_answer);
}

void TestHttpIBaseTransport::requestCarriesTheSessionHeader()
{
    m_driver->programNumber = 7;
    // The indent of 1 is the one used for the body on the wire, as the test of the wire form
    // shows.
    const QByteArray text = m_driver->newRequest(CloudProtocol::sqlOperation).toByteArray(1);
    QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sql "));
    QDomDocument document;
    QVERIFY(document.setContent(text));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("1023"));
    QCOMPARE(root.attribute(QStringLiteral("programid")), QStringLiteral("7"));
    QCOMPARE(root.attribute(QStringLiteral("userNum")), QStringLiteral("-2"));
    QVERIFY(root.hasAttribute(QStringLiteral("school")));
    QVERIFY(root.hasAttribute(QStringLiteral("sessionId")));
    // No session has been started, so the attribute is present but empty. The two checks together
    // tell this from a missing attribute, which would read as empty too.
    QVERIFY(root.attribute(QStringLiteral("sessionId")).isEmpty());
}

void TestHttpIBaseTransport::normaliseUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("useSsl");
    QTest::addColumn<QString>("normalised");

    // The SSL setting decides the scheme, whatever the address says: a bare host gets one, leading
    // slashes are completed, and an http or https that does not fit is exchanged. Port and path
    // stay as they are.
    QTest::newRow("bare host, ssl") << "h.example/httpibase/" << true
                                    << "https://h.example/httpibase/";
    QTest::newRow("slashes, plain") << "//127.0.0.1:8437/httpibase/" << false
                                    << "http://127.0.0.1:8437/httpibase/";
    QTest::newRow("http to https") << "http://h.example/x/" << true << "https://h.example/x/";
    QTest::newRow("https to http") << "https://h.example/x/" << false << "http://h.example/x/";
    QTest::newRow("scheme test is case-sensitive")
        << "HTTP://h.example/" << true << "https://HTTP://h.example/";
}

void TestHttpIBaseTransport::normaliseUrl()
{
    QFETCH(QString, address);
    QFETCH(bool, useSsl);
    QTEST(THttpIBase::Driver::normaliseUrl(address, useSsl), "normalised");
}

void TestHttpIBaseTransport::loopbackHosts_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("loopback");

    QTest::newRow("127.0.0.1") << "http://127.0.0.1:8437/httpibase/" << true;
    // The whole 127 range counts as loopback, not just 127.0.0.1.
    QTest::newRow("127.8.9.10") << "http://127.8.9.10/httpibase/" << true;
    QTest::newRow("::1") << "http://[::1]:8437/httpibase/" << true;
    QTest::newRow("localhost any case") << "http://LocalHost/httpibase/" << true;
    QTest::newRow("other address") << "http://192.0.2.1/httpibase/" << false;
    // The host has to be judged as a whole. A test for the leading characters would take this name
    // for the loopback address and allow plain HTTP to another machine.
    QTest::newRow("name that begins like loopback")
        << "http://127.0.0.1.h.example/httpibase/" << false;
    QTest::newRow("localhost as a subdomain") << "http://localhost.h.example/" << false;
    // What stands before the @ is a user name; the host of this address is h.example.
    QTest::newRow("user part naming loopback") << "http://127.0.0.1@h.example/" << false;
    QTest::newRow("no host") << "" << false;
}

void TestHttpIBaseTransport::loopbackHosts()
{
    QFETCH(QString, url);
    QTEST(THttpIBase::Driver::isLoopbackUrl(url), "loopback");
}

void TestHttpIBaseTransport::errorMapping_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");

    QTest::newRow("none") << int(QSqlError::NoError) << int(TTaskResult::NoError);
    QTest::newRow("connection") << int(QSqlError::ConnectionError)
                                << int(TTaskResult::SqlConnectionError);
    QTest::newRow("statement") << int(QSqlError::StatementError)
                               << int(TTaskResult::SqlStatementError);
    QTest::newRow("transaction") << int(QSqlError::TransactionError)
                                 << int(TTaskResult::SqlTransactionError);
    QTest::newRow("unknown") << int(QSqlError::UnknownError) << int(TTaskResult::SqlOtherError);
}

void TestHttpIBaseTransport::errorMapping()
{
    QFETCH(int, type);
    QFETCH(int, code);

    // An error is set beforehand so that each row has something to replace. In the row without an
    // error this shows that the old code and message are cleared.
    m_driver->setError(QStringLiteral("earlier"), TTaskResult::NetworkError,
                       QSqlError::ConnectionError);
    // Transaction errors have a setter of their own, while the other types arrive through the
    // virtual setLastError that Qt's own classes call.
    if (type == QSqlError::TransactionError) {
        m_driver->setTransactionError(QStringLiteral("database text"));
    } else {
        // The toolkit's results report their errors through the same
        // mapping, reached through the base class.
        struct Access : QSqlDriver
        {
            using QSqlDriver::setLastError;
        };
        QSqlDriver *base = m_driver.get();
        (base->*&Access::setLastError)(
            QSqlError(QString(), QStringLiteral("database text"), QSqlError::ErrorType(type)));
    }
    QCOMPARE(m_driver->lastResult().code(), code);
    // With the type NoError the text handed over is dropped, so an OK result carries no message.
    QCOMPARE(m_driver->lastResult().message(),
             code == TTaskResult::NoError ? QString() : QStringLiteral("database text"));
    QCOMPARE(int(m_driver->lastError().type()), type);

    // setError returns false, which lets a failing function report its error and return in one
    // statement.
    QVERIFY(!m_driver->setError(QStringLiteral("kept"), TTaskResult::CloudRequestTimedOut,
                                QSqlError::ConnectionError));
    QCOMPARE(m_driver->lastResult().code(), int(TTaskResult::CloudRequestTimedOut));
    QCOMPARE(m_driver->lastError().driverText(), QStringLiteral("kept"));
    m_driver->clearErrors();
    QVERIFY(m_driver->lastResult().isOk());
    QCOMPARE(m_driver->lastError().type(), QSqlError::NoError);
}

void TestHttpIBaseTransport::wireForm_data()
{
    QTest::addColumn<bool>("useSsl");
    QTest::addColumn<bool>("scrambledAnswer");

    // The two columns are independent: the SSL setting governs how the request's body is sent,
    // while an answer is understood in either form.
    QTest::newRow("plain http, scrambled answer") << false << true;
    QTest::newRow("plain http, plain answer") << false << false;
    QTest::newRow("ssl set, scrambled answer") << true << true;
    QTest::newRow("ssl set, plain answer") << true << false;
}

void TestHttpIBaseTransport::wireForm()
{
    QFETCH(bool, useSsl);
    QFETCH(bool, scrambledAnswer);

    m_server->setHandler([scrambledAnswer](const LoopbackRequest &) {
        return LoopbackResponse::document(sqlAnswer, scrambledAnswer);
    });
    // The loopback server speaks plain HTTP, so with SSL set the address
    // keeps its "http:" to show how bodies travel.
    m_driver->useSsl = useSsl;
    // Passing false keeps the http scheme even when the driver is set to SSL; the server could not
    // answer a TLS handshake.
    m_driver->serverUrl =
        THttpIBase::Driver::normaliseUrl(m_server->url(servicePath), false);
    QVERIFY(m_driver->serverUrl.startsWith(QLatin1String("http://127.0.0.1:")));
    // The request is kept in a variable because its serialised text is compared with the received
    // body below.
    QDomDocument request = m_driver->newRequest(CloudProtocol::sqlOperation);
    QVERIFY2(m_driver->sendRequest(request, m_answer),
             qPrintable(m_driver->lastResult().message()));
    QCOMPARE(m_answer.documentElement().tagName(), QStringLiteral("sqlResponse"));

    const QList<LoopbackRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 1);
    const LoopbackRequest &sent = requests.first();
    QCOMPARE(sent.method, QByteArray("POST"));
    QCOMPARE(sent.path, servicePath.toUtf8());
    QCOMPARE(sent.headers.value("content-type"), QByteArray("application/octet-stream"));
    QVERIFY(!sent.headers.value("user-agent").isEmpty());
    QByteArray document = request.toByteArray(1);
    QCOMPARE(sent.plainBody(), document);
    // Without SSL the body is scrambled, so the expected bytes go through the same function and
    // key. With SSL set the document is sent as it is.
    if (!useSsl)
        scrambleBytes(document, cloudScrambleKey());
    QCOMPARE(sent.body, document);
    // A readable document begins with the opening bracket of its declaration, so this first byte
    // shows which of the two forms was sent.
    QCOMPARE(sent.body.startsWith('<'), useSsl);
}

void TestHttpIBaseTransport::answerChecks_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    const QByteArray head = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    QTest::newRow("sql answer") << "sql" << head + "<sqlResponse version=\"1023\"/>" << 0 << "";
    // The version need not equal the client's 1023: 1020 is accepted here, and 1099 in the next
    // row.
    QTest::newRow("start answer") << "start" << head + "<startResponse version=\"1020\"/>" << 0
                                  << "";
    QTest::newRow("version with the same two characters")
        << "sql" << head + "<sqlResponse version=\"1099\"/>" << 0 << "";
    QTest::newRow("error, lower case")
        << "sql" << head + "<error type=\"12\">Wrong password</error>" << 12 << "Wrong password";
    // An error element is recognised in any letter case. Its message joins the text of nested
    // elements, so "School " and "closed" become one sentence.
    QTest::newRow("error, capitals")
        << "sql" << head + "<ERROR type=\"18\">School <b>closed</b></ERROR>" << 18
        << "School closed";
    // An error answer needs no version and may answer any operation; type 33 is still passed on as
    // the code.
    QTest::newRow("error, mixed case, no version")
        << "transaction" << head + "<ErRoR type=\"33\">last type</ErRoR>" << 33 << "last type";
    // Types that are out of range, not a number or absent all become code 7, but the server's text
    // is kept as the message.
    QTest::newRow("error type 40") << "sql" << head + "<error type=\"40\">far</error>" << 7
                                   << "far";
    QTest::newRow("error type -1") << "sql" << head + "<error type=\"-1\">below</error>" << 7
                                   << "below";
    QTest::newRow("error type abc") << "sql" << head + "<error type=\"abc\">text</error>" << 7
                                    << "text";
    QTest::newRow("error without type") << "sql" << head + "<error>none</error>" << 7 << "none";
    // Taken literally, type 0 would be the code of success. An error element must fail all the
    // same, so it becomes 7 as well.
    QTest::newRow("error type 0 still fails") << "sql" << head + "<error type=\"0\">zero</error>"
                                              << 7 << "zero";
    // The first two characters are compared: 1020 and 1099 share "10" with 1023, whereas 1100
    // begins with "11" and 9 is too short to match.
    QTest::newRow("version 1100")
        << "sql" << head + "<sqlResponse version=\"1100\"/>" << 7
        << "Unexpected server version 1100 in document element sqlResponse. Client version 1023.";
    QTest::newRow("version 9")
        << "sql" << head + "<sqlResponse version=\"9\"/>" << 7
        << "Unexpected server version 9 in document element sqlResponse. Client version 1023.";
    // The two spaces in the message are where the missing version would stand.
    QTest::newRow("version missing")
        << "sql" << head + "<sqlResponse/>" << 7
        << "Unexpected server version  in document element sqlResponse. Client version 1023.";
    // Unlike the error tag, the response tag has to match in letter case too.
    QTest::newRow("tag in other case")
        << "sql" << head + "<SQLResponse version=\"1023\"/>" << 7
        << "'sql' unexpected response tag 'SQLResponse'";
    QTest::newRow("answer of another operation")
        << "sql" << head + "<transactionResponse version=\"1023\"/>" << 7
        << "'sql' unexpected response tag 'transactionResponse'";
    // The message is only the beginning of the reported text, as the position and the parser's own
    // words follow it.
    QTest::newRow("not well-formed")
        << "sql" << head + "<sqlResponse version=\"1023\">" << 7 << "invalid xml, line";
    QTest::newRow("two roots") << "sql"
                               << head + "<sqlResponse version=\"1023\"/><sqlResponse/>" << 7
                               << "invalid xml, line";
    // Empty answers and answers without a declaration are turned away before parsing, with the
    // network code 4 instead of 7.
    QTest::newRow("empty") << "sql" << QByteArray() << 4 << "Server response is empty.";
    // This text would parse as XML; what is missing is the declaration, by which an answer is
    // recognised.
    QTest::newRow("no declaration") << "sql" << QByteArray("<sqlResponse version=\"1023\"/>")
                                    << 4 << "Server response is not xml.";
}

void TestHttpIBaseTransport::answerChecks()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, answer);
    QFETCH(int, code);
    QFETCH(QString, message);

    // Each answer is sent readable and scrambled, and both must give the same outcome. The second
    // round also shows that a failure leaves the driver usable.
    for (const bool scrambled : {false, true}) {
        m_server->setHandler([answer, scrambled](const LoopbackRequest &) {
            return LoopbackResponse::document(answer, scrambled);
        });
        const bool sent = send(operation);
        QCOMPARE(sent, code == 0);
        QCOMPARE(m_driver->lastResult().code(), code);
        const QString reported = m_driver->lastResult().message();
        // Any text starts with an empty string, so a row that expects no message has to test for
        // emptiness separately.
        QVERIFY2(message.isEmpty() ? reported.isEmpty() : reported.startsWith(message),
                 qPrintable(reported));
        // Code 4 is reported as a connection error. Any other failure in the table counts as a
        // statement error, including the types the server chooses itself, such as 12.
        const QSqlError::ErrorType type = code == 0   ? QSqlError::NoError
                                          : code == 4 ? QSqlError::ConnectionError
                                                      : QSqlError::StatementError;
        QCOMPARE(m_driver->lastError().type(), type);
        QCOMPARE(m_driver->lastOperation, operation);
    }
}

void TestHttpIBaseTransport::pageIsNotXml()
{
    QByteArray page = QByteArrayLiteral("<!DOCTYPE html><html><body>");
    // The page is made longer than the part kept for the detail, so that the cut can be seen.
    page += QByteArray(20000, 'x') + QByteArrayLiteral("</body></html>");
    m_server->setHandler([page](const LoopbackRequest &) {
        LoopbackResponse response = LoopbackResponse::document(page);
        response.headers.insert("X-Served-By", "loopback");
        return response;
    });
    QVERIFY(!send());
    const TTaskResult &result = m_driver->lastResult();
    QCOMPARE(result.code(), int(TTaskResult::NetworkError));
    QCOMPARE(result.message(), QStringLiteral("Server response is not xml."));
    QCOMPARE(m_driver->lastError().type(), QSqlError::ConnectionError);
    QVERIFY(result.detail().startsWith(QLatin1String("HTTP headers:\n")));
    QVERIFY(result.detail().contains(QLatin1String("X-Served-By: loopback\n")));
    // The headers come first in the detail, so the body's label must be found after the start. The
    // label is seven characters long, hence the 7 that skips it below.
    const int body = result.detail().indexOf(QLatin1String("\nBody: "));
    QVERIFY(body > 0);
    // The first 10240 bytes of the page are kept and the rest is dropped. The page is plain ASCII,
    // so bytes and characters count alike.
    QCOMPARE(result.detail().mid(body + 7), QString::fromUtf8(page.left(10240)));
}

void TestHttpIBaseTransport::parseStopsOnceCancelled()
{
    QByteArray body = QByteArrayLiteral("<?xml version=\"1.0\"?><sqlResponse version=\"1023\">");
    // The document needs enough records for the parser to stop and process events along the way;
    // in a tiny one the cancel might come too late.
    for (int row = 0; row < 2000; ++row)
        body += QByteArrayLiteral("<record><value v=\"1\"/></record>");
    body += QByteArrayLiteral("</sqlResponse>");

    TTaskResult result;
    QDomDocument answer;
    // A task result that is not cancelled lets the parse run to its end.
    const TTaskResult running;
    QVERIFY(THttpIBase::AnswerCheck::parse(result, body, answer, running, QEventLoop::AllEvents));
    QCOMPARE(answer.documentElement().childNodes().count(), 2000);

    // The cancel arrives through the events processed while parsing.
    TTaskResult cancelled;
    // A timer of 0 ms fires only when events are processed, which happens next inside parse, so
    // the cancel cannot come before the parsing has begun.
    QTimer::singleShot(0, [&cancelled] { cancelled.setCancelled(); });
    QVERIFY(!THttpIBase::AnswerCheck::parse(result, body, answer, cancelled,
                                            QEventLoop::AllEvents));
    // A cancel is not a fault of the answer, so the parse's own result stays OK. The caller learns
    // of it from the false return and the cancelled task.
    QVERIFY(result.isOk());
    // The document held 2000 records from the first parse. It must be empty now, so that neither
    // old nor half-read content is taken for an answer.
    QVERIFY(answer.documentElement().isNull());
}

void TestHttpIBaseTransport::networkFailures_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("https");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // The time-out in this test is one second, so the delays of 1600 and 200 ms fall clearly on
    // either side of it.
    QTest::newRow("no answer") << int(LoopbackResponse::Stall) << 0 << false << 17
                               << "Request has timed-out";
    QTest::newRow("answer after the time-out")
        << int(LoopbackResponse::Answer) << 1600 << false << 17 << "Request has timed-out";
    QTest::newRow("answer before the time-out") << int(LoopbackResponse::Answer) << 200 << false
                                                << 0 << "";
    // The message is left empty because its wording comes from the network layer; the test then
    // asks only that there is one.
    QTest::newRow("connection cut") << int(LoopbackResponse::Drop) << 0 << false << 4 << "";
    QTest::newRow("tls to a plain server") << int(LoopbackResponse::Answer) << 0 << true << 4
                                           << "";
}

void TestHttpIBaseTransport::networkFailures()
{
    QFETCH(int, behaviour);
    QFETCH(int, delayMs);
    QFETCH(bool, https);
    QFETCH(int, code);
    QFETCH(QString, message);

    m_server->setHandler([behaviour, delayMs](const LoopbackRequest &) {
        LoopbackResponse response = LoopbackResponse::document(sqlAnswer);
        response.behaviour = LoopbackResponse::Behaviour(behaviour);
        response.delayMs = delayMs;
        return response;
    });
    m_driver->useSsl = https;
    // The scheme follows the setting here, so the https row really starts a TLS handshake with a
    // server that cannot answer it.
    m_driver->serverUrl = THttpIBase::Driver::normaliseUrl(m_server->url(servicePath), https);
    m_driver->responseTimeout = 1;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(send(), code == 0);
    QCOMPARE(m_driver->lastResult().code(), code);
    if (code != 0) {
        QVERIFY(!m_driver->lastResult().message().isEmpty());
        QCOMPARE(m_driver->lastError().type(), QSqlError::ConnectionError);
    }
    if (!message.isEmpty())
        QCOMPARE(m_driver->lastResult().message(), message);
    // The time-out's code tells it from the late answer; a loaded machine
    // can only make the wait longer.
    if (code == TTaskResult::CloudRequestTimedOut)
        QVERIFY(clock.elapsed() >= 900);
    // The driver is ready for the next request.
    m_server->setHandler([](const LoopbackRequest &) {
        return LoopbackResponse::document(sqlAnswer);
    });
    m_driver->useSsl = false;
    m_driver->serverUrl = m_server->url(servicePath);
    m_driver->responseTimeout = 30;
    QVERIFY(send());
    QVERIFY(m_driver->lastResult().isOk());
}

void TestHttpIBaseTransport::plainHttpRefusedToOtherHosts()
{
    // The address becomes a plain http one on a host that is not loopback. The refusal must come
    // from the driver's own check, before any connection is tried.
    m_driver->serverUrl = THttpIBase::Driver::normaliseUrl(QStringLiteral("//192.0.2.1/httpibase/"),
                                                           false);
    QVERIFY(!send(CloudProtocol::startOperation));
    QCOMPARE(m_driver->lastResult().code(), int(TTaskResult::SqlConnectionError));
    QVERIFY(m_driver->lastResult().message().contains(QLatin1String("SSL is required")));
    QCOMPARE(m_driver->lastError().type(), QSqlError::ConnectionError);
    // The refusal is told apart from a failed connection, although both have the error type
    // ConnectionError.
    QVERIFY(!m_driver->lastResult().isNetworkError());
}

void TestHttpIBaseTransport::sessionTimeoutEndsTheProgram()
{
    m_server->setHandler([](const LoopbackRequest &) {
        return LoopbackResponse::document(
            "<?xml version=\"1.0\"?><error type=\"24\">Session expired.</error>", true);
    });
    TMessageBoxRecorder boxes;
    // A session that timed out before its quit has ended as the quit asks.
    QVERIFY(!send(CloudProtocol::quitOperation));
    QCOMPARE(m_driver->lastResult().code(), int(CloudProtocol::SessionTimeout));
    QCOMPARE(boxes.count(), 0);

    QVERIFY(!send());
    QCOMPARE(m_driver->lastResult().code(), int(CloudProtocol::SessionTimeout));
    QCOMPARE(m_driver->lastResult().message(), QStringLiteral("Session expired."));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Cloud session timeout"));
    QVERIFY(boxes.last().text.contains(QLatin1String("Session expired.")));
    QCOMPARE(boxes.last().icon, QMessageBox::Critical);
    // The box has no parent, so it does not depend on a window that may go away while the program
    // ends.
    QVERIFY(!boxes.last().parent);

    // Another refusal shows nothing.
    m_server->setHandler([](const LoopbackRequest &) {
        return LoopbackResponse::document(
            "<?xml version=\"1.0\"?><error type=\"21\">Not allowed.</error>", true);
    });
    QVERIFY(!send());
    // The count is still 1: an error of another type is left to the caller to report.
    QCOMPARE(boxes.count(), 1);
}

void TestHttpIBaseTransport::recursiveRequestFailsBoth()
{
    m_server->setHandler([](const LoopbackRequest &) {
        LoopbackResponse response = LoopbackResponse::document(sqlAnswer);
        // The answer is held back for 600 ms, so the timer at 100 ms fires while the outer request
        // is still waiting.
        response.delayMs = 600;
        return response;
    });
    // It starts as true, so false afterwards shows both that the timer ran and that the inner
    // request failed.
    bool innerSent = true;
    QTimer::singleShot(100, [this, &innerSent] {
        QDomDocument innerAnswer;
        innerSent = m_driver->sendRequest(m_driver->newRequest(CloudProtocol::topicLevelsOperation),
                                          innerAnswer);
    });
    QVERIFY(!send(CloudProtocol::transactionOperation));
    QVERIFY(!innerSent);
    QCOMPARE(m_driver->lastResult().code(), int(TTaskResult::InternalRequestError));
    // The message names the newly attempted operation first and the one already waiting second.
    QCOMPARE(m_driver->lastResult().message(),
             QStringLiteral("Recursive cloud request with topiclevels, last transaction"));
    QCOMPARE(m_driver->lastError().type(), QSqlError::StatementError);
    // The inner request was refused before it was sent, so the server saw the outer one alone.
    // That one fails as well, although its answer was on the way.
    QCOMPARE(m_server->requests().size(), 1);
}

void TestHttpIBaseTransport::cancelEndsWithCodeOne()
{
    m_server->setHandler([](const LoopbackRequest &) {
        LoopbackResponse response;
        // The server does not answer at all, so the wait can end only through the cancel or the
        // time-out.
        response.behaviour = LoopbackResponse::Stall;
        return response;
    });
    TMessageBoxRecorder boxes;
    // Constructing the task brings up the shared progress form, whose cancel button is the one the
    // driver's wait has to obey.
    TLongRunningTask task(true, nullptr, QStringLiteral("Loading"), false, 0, 0);
    TProgressForm *form = TLongRunningTask::sharedProgressForm;
    QVERIFY(form);
    QCOMPARE(form->noCancel(), 0);
    auto *cancel = form->findChild<QPushButton *>(QStringLiteral("btnCancel"));
    QVERIFY(cancel);
    // The click is set up beforehand because send does not return until the wait is over.
    QTimer::singleShot(200, [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!send());
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(m_driver->lastResult().code(), int(TTaskResult::Cancelled));
    QCOMPARE(m_driver->lastResult().message(), QStringLiteral("User cancelled"));
    QCOMPARE(m_driver->lastError().type(), QSqlError::ConnectionError);
    // The user asked for this ending, so no message box reports it.
    QCOMPARE(boxes.count(), 0);
    // The form is shared through a static pointer. Deleting it keeps it out of the next test,
    // which searches the top-level windows for a form of this type.
    delete TLongRunningTask::sharedProgressForm.data();
}

void TestHttpIBaseTransport::progressWindowOnlyAfterASecond()
{
    int delayMs = 200;
    // The delay is captured by reference, so changing the variable later changes the server's
    // behaviour without a new handler.
    m_server->setHandler([&delayMs](const LoopbackRequest &) {
        LoopbackResponse response = LoopbackResponse::document(sqlAnswer);
        response.delayMs = delayMs;
        return response;
    });
    ProgressShowCounter counter;
    QVERIFY(send());
    QCOMPARE(counter.shown, 0);

    delayMs = 1500;
    bool visibleWhileWaiting = false;
    // 1300 ms lies between the one second after which the window appears and the answer at 1500
    // ms, which leaves a margin on both sides.
    QTimer::singleShot(1300, [&visibleWhileWaiting] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<TProgressForm *>(widget);
            if (form && form->isVisible()) {
                // A plain wait of the driver shows its own text and does not allow a cancel,
                // unlike the task's form in the test before.
                visibleWhileWaiting = form->progressMessage() == QLatin1String("Accessing server")
                                      && form->noCancel() != 0;
            }
        }
    });
    QVERIFY(send());
    // The counter has run since before the first request, so this 1 belongs to the slow one alone.
    QCOMPARE(counter.shown, 1);
    QVERIFY(visibleWhileWaiting);
    // The form may still exist after the answer, but it must be hidden.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TProgressForm *>(widget) || !widget->isVisible());
}

void TestHttpIBaseTransport::httpRedirectIsNotFollowed()
{
    const QByteArray elsewhere = m_server->url(QStringLiteral("/elsewhere/")).toUtf8();
    m_server->setHandler([elsewhere](const LoopbackRequest &request) {
        // The second address would give a valid answer. If the redirect were followed the send
        // would succeed, so its failure and the single request prove that it was not.
        if (request.path == "/elsewhere/")
            return LoopbackResponse::document(sqlAnswer);
        return LoopbackResponse::redirect(elsewhere);
    });
    QVERIFY(!send());
    QCOMPARE(m_driver->lastResult().code(), int(TTaskResult::NetworkError));
    // The redirect has no body and is therefore judged like any empty answer. The headers kept in
    // the detail show where it pointed.
    QCOMPARE(m_driver->lastResult().message(), QStringLiteral("Server response is empty."));
    QVERIFY(m_driver->lastResult().detail().contains(QLatin1String("Location: " + elsewhere)));
    QCOMPARE(m_server->requests().size(), 1);
}

void TestHttpIBaseTransport::oneRowSelectRoundTrip()
{
    const QByteArray answer = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sqlResponse version=\"1023\" "
        "fieldcount=\"1\" recordcount=\"1\"><fields><field name=\"USER_NUM\" type=\"int\"/>"
        "</fields><record><value v=\"5\"/></record></sqlResponse>");
    m_server->setHandler([answer](const LoopbackRequest &) {
        return LoopbackResponse::document(answer, true);
    });
    // The request is built outside the benchmark, so that the measured time covers sending,
    // waiting and parsing alone.
    QDomDocument request = m_driver->newRequest(CloudProtocol::sqlOperation);
    QDomElement query = request.createElement(QStringLiteral("query"));
    query.appendChild(request.createTextNode(QStringLiteral("select USER_NUM from G_USER")));
    request.documentElement().appendChild(query);
    // The body may run many times over. The same request document is sent again each time, and the
    // last answer is the one checked afterwards.
    QBENCHMARK {
        QVERIFY(m_driver->sendRequest(request, m_answer));
    }
    QCOMPARE(m_answer.documentElement().attribute(QStringLiteral("recordcount")),
             QStringLiteral("1"));
}

KORVEL_TEST_MAIN(TestHttpIBaseTransport)

#include "tst_httpibasetransport.moc"
