/*
 * Drives getSmallFile() and the TGetSmallFileFromUrl class against a loopback HTTP server, local
 * files, a closed port and an unresolvable name. Each case checks the returned bool together with
 * the user's message, the result code or technical detail where they matter, and the bytes handed
 * back. The server, its request log, the temporary folder and the parent window are shared by all
 * cases, so a test that reads the log clears it first. The progress form is shared as well, which
 * is why the Cancel test also checks the state it is left in.
 */
#include "app/getsmallfilefromurl.h"
#include "core/base/programversion.h"
#include "data/settings/programsettings.h"
#include "student/progressform.h"
#include "support/loopbackhttpserver.h"
#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Expected both for the server's 404 and for a local file that does not exist.
const QString accessText = QStringLiteral(
    "We couldn't get the information from the server: it refused or does not have it.  "
    "Please try again later.");
const QString refusedText = QStringLiteral(
    "We couldn't connect to the server (the server refused the connection) - check your "
    "internet connection and try again.");
// Far longer than a cancelled download may take.
constexpr qint64 cancelLimitMs = 10000;

// getSmallFile() takes its address as text, so a local path is first turned into a file URL.
QString fileUrl(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

} // namespace

// One small download behind the shared progress window: the server's
// answers, file addresses, redirects and Cancel during a stalled transfer.
class TestGetSmallFileFromUrl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void answers_data();
    void answers();
    void refusedConnection_data();
    void refusedConnection();
    void unknownServerName();
    void fileAddresses_data();
    void fileAddresses();
    void cancelEndsAStalledDownload();
    void replyPastTheBoundIsRefused();

private:
    QWidget m_window;
    // One server answers every test, and its request log grows until clearRequests() is called.
    LoopbackHttpServer m_server;
    QTemporaryDir m_folder;
};

// Runs before each data row too, so the empty host set by a refusedConnection() row does not reach
// the next one.
void TestGetSmallFileFromUrl::init()
{
    // A computer set up for a school, unless a test says otherwise.
    TProgramSettings::instance()->cloudHostUrl = QStringLiteral("https://music.school.lan/httpibase/");
}

// Runs once, ahead of the first init(). The handler picks the answer by path alone; branches that
// leave the status untouched are the ones the rows expect to arrive as 200.
void TestGetSmallFileFromUrl::initTestCase()
{
    QVERIFY(m_server.isListening());
    QVERIFY(m_folder.isValid());
    m_server.setHandler([](const LoopbackRequest &request) {
        LoopbackResponse response;
        const QByteArray path = request.path;
        if (path == "/info.xml") {
            response.body = "<program_info/>";
        } else if (path == "/missing.xml") {
            response.status = 404;
            response.body = "not here";
        } else if (path == "/empty.xml") {
            response.body.clear();
        } else if (path == "/nocontent.xml") {
            response.status = 204;
        } else if (path == "/moved.xml") {
            response.status = 302;
            // The target has no host, so the client has to resolve it against the address it asked
            // for.
            response.headers.insert("Location", "/info.xml");
        } else if (path == "/long.xml") {
            // Exactly 100000 bytes, the figure replyPastTheBoundIsRefused() sets its two bounds
            // around.
            response.body = QByteArray(100000, 'x');
        } else if (path == "/stalled.xml") {
            response.behaviour = LoopbackResponse::Stall;
        } else {
            // A path with no branch gets a 500, so a mistyped one cannot pass for the 404 case.
            response.status = 500;
        }
        return response;
    });
}

// An empty message marks a row that must succeed. The last column lists the paths the server
// should see, in order, which makes a followed redirect visible as two requests.
void TestGetSmallFileFromUrl::answers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("requested");

    QTest::newRow("200 with a body") << "/info.xml" << "" << QByteArray("<program_info/>")
                                     << QStringList{"/info.xml"};
    QTest::newRow("404") << "/missing.xml" << accessText << QByteArray()
                         << QStringList{"/missing.xml"};
    QTest::newRow("200 without a body") << "/empty.xml" << "Returned information is empty."
                                        << QByteArray() << QStringList{"/empty.xml"};
    QTest::newRow("204") << "/nocontent.xml" << "Unexpected status 204 returned." << QByteArray()
                         << QStringList{"/nocontent.xml"};
    QTest::newRow("redirect followed") << "/moved.xml" << "" << QByteArray("<program_info/>")
                                       << QStringList{"/moved.xml", "/info.xml"};
}

void TestGetSmallFileFromUrl::answers()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    QFETCH(QByteArray, data);
    QFETCH(QStringList, requested);

    m_server.clearRequests();
    TTaskResult result;
    // Filled beforehand to show that the caller's buffer is replaced on failure as well: the 404
    // row expects it empty, not "stale".
    QByteArray received = "stale";
    QCOMPARE(getSmallFile(result, &m_window, QStringLiteral("Checking for updates"),
                          m_server.url(path), received),
             message.isEmpty());
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(message.isEmpty() ? TTaskResult::NoError
                                                  : TTaskResult::GeneralError));
    // The network's error number is left to the details.
    QVERIFY(!result.message().contains(QLatin1String("code")));
    // Only the 404 row has a detail, since there the network layer itself reports an error, 203
    // being Qt's content-not-found code. An empty body and a 204 are successful transfers that the
    // download turns down by itself.
    QCOMPARE(result.detail(), message == accessText
                                  ? QStringLiteral("Error transferring %1 - server replied: Not Found "
                                                   "(error code 203)")
                                        .arg(m_server.url(path))
                                  : QString());
    QCOMPARE(received, data);

    const QList<LoopbackRequest> requests = m_server.requests();
    QStringList paths;
    // Checked for every request, so the one that follows a redirect must carry the program's user
    // agent too.
    for (const LoopbackRequest &request : requests) {
        paths << QString::fromLatin1(request.path);
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.headers.value("user-agent"),
                 TProgramVersion::instance()->userAgent().toUtf8());
    }
    QCOMPARE(paths, requested);
}

void TestGetSmallFileFromUrl::refusedConnection_data()
{
    QTest::addColumn<QString>("cloudHost");
    QTest::addColumn<QString>("text");
    QTest::newRow("a school's computer")
        << "https://music.school.lan/httpibase/" << refusedText;
    // The plain menu entry on a computer nobody has set up: the text names
    // the command that sets it up, not the network.
    QTest::newRow("no school set up")
        << ""
        << "We couldn't connect to the server (the server refused the connection): this "
           "computer is not set up for a school yet.  The school's administrator sets it up "
           "with \"velmora-cloud configure-client\" (see \"man velmora-cloud\"); the menu "
           "entry \"Velmora Demo School\" tries the program on a demo school of its own.";
}

void TestGetSmallFileFromUrl::refusedConnection()
{
    QFETCH(QString, cloudHost);
    QFETCH(QString, text);
    TProgramSettings::instance()->cloudHostUrl = cloudHost;
    // A port that was free a moment ago: nobody listens there.
    QTcpServer probe;
    // Without a port argument the system picks a free one; closing the probe then leaves it with
    // no listener.
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();

    TTaskResult result;
    QByteArray data;
    QVERIFY(!getSmallFile(result, &m_window, QStringLiteral("Checking for updates"),
                          QStringLiteral("http://127.0.0.1:%1/versions.xml").arg(port), data));
    QCOMPARE(result.message(), text);
    // The numeric code belongs in the detail, here "Connection refused (error code 1)", while the
    // message stays in plain words.
    QCOMPARE(result.detail(), QStringLiteral("Connection refused (error code %1)")
                                  .arg(int(QNetworkReply::ConnectionRefusedError)));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QVERIFY(data.isEmpty());
}

// An update server whose name cannot be found (a name under ".invalid"
// never resolves) is named as such, not by the network's number.
void TestGetSmallFileFromUrl::unknownServerName()
{
    TTaskResult result;
    QByteArray data;
    QVERIFY(!getSmallFile(result, &m_window, QStringLiteral("Checking for updates"),
                          QStringLiteral("http://updates.velmora.invalid/versions.xml"), data));
    QCOMPARE(result.message(),
             QStringLiteral("We couldn't connect to the server (the server's name could not be "
                            "found) - check your internet connection and try again."));
    // Only the end is compared, which leaves the wording in front of the code open.
    QVERIFY(result.detail().endsWith(
        QStringLiteral("(error code %1)").arg(int(QNetworkReply::HostNotFoundError))));
}

void TestGetSmallFileFromUrl::fileAddresses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    QTest::newRow("file with content") << "versions.xml" << QByteArray("<program_info/>") << "";
    QTest::newRow("empty file") << "empty.xml" << QByteArray() << "Returned information is empty.";
    // An empty name tells the test to create no file and to ask for absent.xml, which no row
    // writes.
    QTest::newRow("no such file") << "" << QByteArray() << accessText;
}

void TestGetSmallFileFromUrl::fileAddresses()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    QString path = m_folder.filePath(QStringLiteral("absent.xml"));
    if (!name.isEmpty()) {
        path = m_folder.filePath(name);
        // The file object lives only inside this block: its destructor flushes and closes it
        // before the download reads the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    TTaskResult result;
    QByteArray data;
    QCOMPARE(getSmallFile(result, &m_window, QStringLiteral("Checking browser content"),
                          fileUrl(path), data),
             message.isEmpty());
    QCOMPARE(result.message(), message);
    QCOMPARE(data, message.isEmpty() ? content : QByteArray());
}

// A reply longer than the bound is aborted as it arrives, and nothing of it
// is kept.
void TestGetSmallFileFromUrl::replyPastTheBoundIsRefused()
{
    // Uses the class directly, because the bound is set on the object before fetch().
    TGetSmallFileFromUrl download(&m_window, QStringLiteral("Checking for updates"));
    download.setMaximumBytes(99999);
    download.fetch(m_server.url(QStringLiteral("/long.xml")));
    QCOMPARE(download.taskResult().message(),
             QStringLiteral("The server sent more than 99999 bytes."));
    QVERIFY(download.data().isEmpty());
    // The bound is inclusive: 99999 refuses the 100000 bytes, 100000 lets them through. Reusing
    // the object also shows that a second fetch() drops the error of the first.
    download.setMaximumBytes(100000);
    download.fetch(m_server.url(QStringLiteral("/long.xml")));
    QVERIFY2(download.taskResult().isOk(), qPrintable(download.taskResult().message()));
    QCOMPARE(download.data().size(), 100000);
}

// getSmallFile() returns only when the download is over, so the click has to come from a timer
// that fires while it waits. The checks on the outcome follow once the call is back.
void TestGetSmallFileFromUrl::cancelEndsAStalledDownload()
{
    // A guarded pointer, because the button is owned by the form and is looked at again after the
    // second download.
    QPointer<QPushButton> cancel;
    QString shownMessage;
    // Cancel is pressed once the server holds the request.
    m_server.clearRequests();
    QTimer poll;
    poll.setInterval(50);
    connect(&poll, &QTimer::timeout, this, [&] {
        // A click before the request arrives would cancel a download that is not yet stalled, so
        // the timer tries again 50 ms later.
        if (m_server.requests().isEmpty())
            return;
        // Stopped before the click, so that Cancel is pressed only once.
        poll.stop();
        TProgressForm *form = TLongRunningTask::sharedProgressForm;
        QVERIFY(form && form->isVisible());
        QVERIFY(form->minimumWidth() >= 300);
        // Copied while the download is running and compared after it has ended.
        shownMessage = form->progressMessage();
        cancel = form->findChild<QPushButton *>(QStringLiteral("btnCancel"));
        QVERIFY(cancel && cancel->isVisible() && cancel->isEnabled());
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    poll.start();

    QElapsedTimer clock;
    clock.start();
    TTaskResult result;
    QByteArray data = "stale";
    QVERIFY(!getSmallFile(result, &m_window, QStringLiteral("Getting content update 38"),
                          m_server.url(QStringLiteral("/stalled.xml")), data));
    QVERIFY2(clock.elapsed() < cancelLimitMs, "Cancel did not end the transfer");
    QCOMPARE(shownMessage, QStringLiteral("Getting content update 38"));
    // A cancel returns false like a failure but has its own code and no message, so a caller can
    // tell the two apart and has no text to show.
    QCOMPARE(result.code(), int(TTaskResult::Cancelled));
    QVERIFY(result.message().isEmpty());
    QVERIFY(data.isEmpty());
    // The window is put back as the download found it.
    QVERIFY(!TLongRunningTask::sharedProgressForm->isVisible());

    // The next download can be cancelled again and otherwise succeeds.
    QVERIFY(getSmallFile(result, &m_window, QStringLiteral("Checking for updates"),
                         m_server.url(QStringLiteral("/info.xml")), data));
    // This is the button clicked earlier: the form outlives a single download, and the click must
    // not leave it disabled for the next.
    QVERIFY(cancel->isEnabled());
}

KORVEL_TEST_MAIN(TestGetSmallFileFromUrl)
#include "tst_getsmallfilefromurl.moc"
