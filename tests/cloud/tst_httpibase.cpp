/*
 * Exercises the cloud driver without a server, once through a refused connection and once by
 * handing it start answers as parsed XML. In both cases the outcome is read through loginInfo(),
 * which copies the driver's record into one owned by the caller. The connection test goes through
 * Qt's database registry and has to take its entry out again.
 */
#include "cloud/cloudlogininfo.h"
#include "cloud/httpibase.h"
#include "data/db/database.h"
#include "data/settings/programsettings.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QSqlError>
#include <QTcpServer>
#include <QTest>

// What the cloud driver leaves readable after opening a connection: its
// last result and the login record of the last start answer.
class TestHttpIBase : public QObject
{
    Q_OBJECT

private slots:
    void openFailsAsUnreachableService();
    void startAnswerLtiData_data();
    void startAnswerLtiData();
};

void TestHttpIBase::openFailsAsUnreachableService()
{
    // Listening briefly makes the system pick a free port. The number has to be read before
    // close(), because a closed server reports port 0; afterwards a connection to it is refused.
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    const QString host =
        QStringLiteral("http://127.0.0.1:%1/httpibase/").arg(listener.serverPort());
    listener.close();
    TProgramSettings::instance()->cloud_servers.clear();

    QSqlDatabase database;
    TDatabase::addCloudConnection(database, QStringLiteral("cloudtest"), QStringLiteral("S1"),
                                  QStringLiteral("pupil"), QStringLiteral("secret"), 1, false,
                                  host);
    auto *driver = qobject_cast<THttpIBase::Driver *>(database.driver());
    QVERIFY(driver);
    QVERIFY(!database.open());
    QCOMPARE(driver->lastResult().code(), int(TTaskResult::NetworkError));
    QVERIFY(!driver->lastResult().message().isEmpty());
    QCOMPARE(database.lastError().type(), QSqlError::ConnectionError);

    TCloudLoginInfo info;
    // A stale true shows that loginInfo() overwrites the record it is given.
    info.hasLtiData = true;
    driver->loginInfo(info);
    QVERIFY(!info.hasLtiData);
    QCOMPARE(info.userNum, -2);
    QCOMPARE(info.host, host);
    // Qt wants no open handle on a connection when it is removed, so the local one is released
    // first. The driver pointer must not be used after this.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("cloudtest"));
}

void TestHttpIBase::startAnswerLtiData_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("hasLti");
    QTest::addColumn<QString>("text");

    // The launch data is escaped and therefore arrives as plain text, not as child elements.
    QTest::newRow("launch") << "<startResponse><lti_data>&lt;lti resource_link_id=\"r1\"/&gt;"
                               "</lti_data></startResponse>"
                            << true << "<lti resource_link_id=\"r1\"/>";
    // Presence and content are separate: an empty element still counts as launch data.
    QTest::newRow("empty element") << "<startResponse><lti_data/></startResponse>" << true << "";
    QTest::newRow("none") << "<startResponse><program programid=\"1\"/></startResponse>" << false
                          << "";
    QTest::newRow("nested deeper is not the answer's")
        << "<startResponse><program><lti_data>x</lti_data></program></startResponse>" << false
        << "";
}

void TestHttpIBase::startAnswerLtiData()
{
    QFETCH(QString, answer);
    QFETCH(bool, hasLti);
    QFETCH(QString, text);

    QDomDocument document;
    QVERIFY(document.setContent(answer));
    THttpIBase::Driver driver;
    driver.takeStartAnswer(document.documentElement());
    TCloudLoginInfo info;
    driver.loginInfo(info);
    QCOMPARE(info.hasLtiData, hasLti);
    QCOMPARE(info.ltiData, text);
}

KORVEL_TEST_MAIN(TestHttpIBase)
#include "tst_httpibase.moc"
