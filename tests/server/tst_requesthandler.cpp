// The request handling of the cloud service in process, bytes in and bytes
// out, on a school made by the service's own set-up.

#include "cloud/cloudprotocol.h"
#include "core/base/scrambler.h"
#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "server/cloudsessionstore.h"
#include "server/requesthandler.h"
#include "server/schoolregistry.h"
#include "server/schoolsetup.h"
#include "support/temporaryhome.h"

#include <QDomDocument>
#include <QtTest>

#include <memory>

namespace {

const QString school = QStringLiteral("DEMO");
const QString password = QStringLiteral("Cello-77");

QByteArray startDocument(const QString &loginName, const QString &typed)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<start version=\"1023\" school=\"DEMO\" programid=\"1\" userNum=\"-2\" "
                          "sessionId=\"\" loginName=\"%1\" password=\"%2\">\n"
                          " <monitor_width>1280</monitor_width>\n"
                          " <monitor_height>800</monitor_height>\n"
                          " <device_pixel_ratio>2</device_pixel_ratio>\n"
                          "</start>\n")
        .arg(loginName, typed)
        .toUtf8();
}

QByteArray headerDocument(const QString &root, const QString &userNum, const QString &sessionId)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<%1 version=\"1023\" school=\"DEMO\" programid=\"1\" userNum=\"%2\" "
                          "sessionId=\"%3\"/>\n")
        .arg(root, userNum, sessionId)
        .toUtf8();
}

QDomDocument documentOf(const QByteArray &body)
{
    QDomDocument document;
    document.setContent(body);
    return document;
}

} // namespace

class TestRequestHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void startOpensASession();
    void operationsNeedTheSession_data();
    void operationsNeedTheSession();
    void malformedRequestsAreRefused_data();
    void malformedRequestsAreRefused();
    void scrambledRequestGetsScrambledAnswer();
    void wrongLoginsAreHeldAfterFive();
    void benchmarkStart();

private:
    TemporaryHome m_home;
    std::unique_ptr<TSchoolRegistry> m_schools;
    std::unique_ptr<TCloudSessionStore> m_sessions;
    std::unique_ptr<TCloudRequestHandler> m_handler;
    int m_userNum = 0;
};

void TestRequestHandler::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TTaskResult result;
    QVERIFY2(TSchoolSetup::initSchool(result, school, QString(), false),
             qPrintable(result.fullText()));
    QVERIFY2(TSchoolSetup::addUser(result, school, QStringLiteral("bea"), 0, password),
             qPrintable(result.fullText()));
    const QByteArray digest = TSchoolSetup::programSeedDigest(result);
    QCOMPARE(digest.size(), 64);
    m_schools = std::make_unique<TSchoolRegistry>(digest);
    m_sessions = std::make_unique<TCloudSessionStore>();
    m_handler = std::make_unique<TCloudRequestHandler>(*m_schools, *m_sessions, nullptr);
}

void TestRequestHandler::cleanupTestCase()
{
    m_handler.reset();
    m_schools.reset();
}

void TestRequestHandler::startOpensASession()
{
    const TCloudAnswer answer = m_handler->handle(startDocument(QStringLiteral("Bea"), password));
    QCOMPARE(answer.delayMs, 0);
    QVERIFY(answer.body.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<startResponse"));
    const QDomDocument document = documentOf(answer.body);
    const QDomElement root = document.documentElement();
    m_userNum = root.attribute(QStringLiteral("userNum")).toInt();
    QCOMPARE(m_userNum, 1000000);
    QCOMPARE(m_sessions->count(), 1);
    QVERIFY(m_sessions->touch(root.attribute(QStringLiteral("sessionId")), m_userNum, school, 1));
    // The password is checked in its normalised form, as the program stores it.
    QCOMPARE(documentOf(m_handler->handle(startDocument(QStringLiteral("bea"), password.toLower()))
                        .body)
                 .documentElement()
                 .tagName(),
             QStringLiteral("startResponse"));
}

void TestRequestHandler::operationsNeedTheSession_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("withSession");
    QTest::addColumn<int>("code");

    const QStringList served{CloudProtocol::sqlOperation, CloudProtocol::transactionOperation,
                             CloudProtocol::topicLevelsOperation,
                             CloudProtocol::changePasswordOperation};
    for (const QString &operation :
         served + QStringList{CloudProtocol::mediaUploadOperation,
                              CloudProtocol::ltiResultOperation, QStringLiteral("quit")}) {
        QTest::addRow("%s without session", qPrintable(operation)) << operation << false << 24;
        if (!served.contains(operation))
            QTest::addRow("%s with session", qPrintable(operation)) << operation << true << 6;
    }
}

void TestRequestHandler::operationsNeedTheSession()
{
    QFETCH(QString, root);
    QFETCH(bool, withSession);
    QFETCH(int, code);

    const TCloudSession &session = m_sessions->open(1000000, school, 1);
    const QByteArray request = headerDocument(root, QStringLiteral("1000000"),
                                              withSession ? session.id : QString());
    const QDomDocument document = documentOf(m_handler->handle(request).body);
    const QDomElement answer = document.documentElement();
    QCOMPARE(answer.tagName(), QStringLiteral("error"));
    QCOMPARE(answer.attribute(QStringLiteral("version")), QStringLiteral("1023"));
    QCOMPARE(answer.attribute(QStringLiteral("type")).toInt(), code);
}

void TestRequestHandler::malformedRequestsAreRefused_data()
{
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("empty") << QByteArray("<");
    QTest::newRow("not closed") << QByteArray("<start school=\"DEMO\">");
    QTest::newRow("doctype") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE start><start/>");
    QTest::newRow("doctype in lower case")
        << QByteArray("<?xml version=\"1.0\"?><!doctype start [<!ENTITY e \"x\">]><start/>");
}

void TestRequestHandler::malformedRequestsAreRefused()
{
    QFETCH(QByteArray, body);
    const QDomDocument document = documentOf(m_handler->handle(body).body);
    const QDomElement answer = document.documentElement();
    QCOMPARE(answer.tagName(), QStringLiteral("error"));
    QCOMPARE(answer.attribute(QStringLiteral("type")).toInt(), 16);
}

void TestRequestHandler::scrambledRequestGetsScrambledAnswer()
{
    const QByteArray plain = headerDocument(QStringLiteral("sql"), QStringLiteral("-2"), QString());
    QByteArray scrambled = plain;
    scrambleBytes(scrambled, cloudScrambleKey());
    QByteArray answer = m_handler->handle(scrambled).body;
    QVERIFY(!answer.startsWith('<'));
    scrambleBytes(answer, cloudScrambleKey());
    QCOMPARE(answer, m_handler->handle(plain).body);
}

void TestRequestHandler::wrongLoginsAreHeldAfterFive()
{
    // An unknown name counts as a wrong password does.
    for (int failure = 1; failure <= 5; ++failure) {
        const TCloudAnswer answer = m_handler->handle(startDocument(QStringLiteral("nobody"),
                                                                    password));
        QCOMPARE(documentOf(answer.body).documentElement().attribute(QStringLiteral("type")).toInt(), 12);
        QCOMPARE(answer.delayMs, 0);
    }
    QCOMPARE(m_handler->handle(startDocument(QStringLiteral("NOBODY"), password)).delayMs, 1000);
    QCOMPARE(m_handler->handle(startDocument(QStringLiteral("bea"), QStringLiteral("x"))).delayMs,
             0);
}

void TestRequestHandler::benchmarkStart()
{
    const QByteArray request = startDocument(QStringLiteral("bea"), password);
    QBENCHMARK {
        QCOMPARE(documentOf(m_handler->handle(request).body).documentElement().tagName(),
                 QStringLiteral("startResponse"));
    }
}

QTEST_GUILESS_MAIN(TestRequestHandler)
#include "tst_requesthandler.moc"
