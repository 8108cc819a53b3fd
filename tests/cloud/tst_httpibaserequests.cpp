// The service requests of a cloud connection against the loopback server:
// learning-platform results, password changes, media upload slots, and a
// topic-levels answer read by a batch of the default syllabus's levels.

#include "cloud/httpibase.h"
#include "cloud/mediaserveruploadparams.h"
#include "cloud/topiclevelbatch.h"
#include "cloud/topiclevelsanswer.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "support/loopbackcloud.h"
#include "support/queryrows.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QSqlRecord>
#include <QTest>

namespace {

// A marker, not XML: it lets the reply column hold either an answer or a cut connection, and
// replyFor tells the two apart.
const QString droppedReply = QStringLiteral("drop");
// The document has an XML declaration of its own, which may not stand inside another element, so
// it has to travel as character data. Its entities show whether it arrives literally: decoding
// them on the way would change the text.
const QString ltiDocument =
    QStringLiteral("<?xml version=\"1.0\"?><lti_result score=\"0.75\">]]&gt; &amp;</lti_result>");
// The same identifier stands without braces in the upload answer, so comparing the two also covers
// the reading of that form.
const QUuid knownItem = QUuid(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));

// The toolkit's network stack sends a request again, up to twice, on a
// connection closed before any answer came, unseen by the driver: a
// dropped reply was asked for at least once, any other exactly once.
bool askedAsExpected(int requests, const QString &reply)
{
    return reply == droppedReply ? requests >= 1 && requests <= 3 : requests == 1;
}

LoopbackResponse replyFor(const QString &reply)
{
    return reply == droppedReply ? LoopbackCloud::dropped() : LoopbackCloud::xml(reply);
}

} // namespace

// A test installs the next reply with setAnswer, calls the driver, and then compares the caller's
// result and the request the server recorded. The topic-level tests go through a batch on the
// cloud database instead of calling the driver themselves.
class TestHttpIBaseRequests : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void ltiResultAndPasswordChange_data();
    void ltiResultAndPasswordChange();
    void mediaUpload_data();
    void mediaUpload();
    void topicLevelsFeedBatch();
    void topicLevelsAfterFailure();

private:
    // Shared by all tests, so a test sets its own answer before it sends anything.
    LoopbackCloud m_cloud;
};

// One server for every test: each test has a connection of its own.
void TestHttpIBaseRequests::init()
{
    // The tests take the first recorded request for their own operation, so the traffic of opening
    // must not remain in the list they read.
    m_cloud.reconnect();
    QVERIFY2(m_cloud.open(), qPrintable(m_cloud.errorText()));
}

// Success leaves the caller's result alone; every failure, a network
// failure too, returns false with the driver's result.
void TestHttpIBaseRequests::ltiResultAndPasswordChange_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // Both operations go through the same four replies, as they share one rule for success and
    // failure.
    for (const QString &operation : {QStringLiteral("ltiresult"),
                                    QStringLiteral("changepassword")}) {
        const QByteArray name = operation.toLatin1();
        // The root element must be the operation's name followed by Response, for instance
        // ltiresultResponse. The last reply below breaks just this rule: its version is right, but
        // it answers sql.
        QTest::newRow(name + ": done")
            << operation << QStringLiteral("<%1Response version=\"1023\"/>").arg(operation) << true
            << 0 << "";
        // An empty message in a failing row means the wording is not compared; the test still
        // requires that there is one.
        QTest::newRow(name + ": service unreachable")
            << operation << droppedReply << false << int(TTaskResult::NetworkError) << "";
        QTest::newRow(name + ": refused")
            << operation << "<error type=\"12\">wrong password</error>" << false
            << int(TTaskResult::WrongPassword) << "wrong password";
        QTest::newRow(name + ": answer of another operation")
            << operation << "<sqlResponse version=\"1023\"/>" << false
            << int(TTaskResult::MalformedCloudAnswer) << "";
    }
}

void TestHttpIBaseRequests::ltiResultAndPasswordChange()
{
    QFETCH(QString, operation);
    QFETCH(QString, reply);
    QFETCH(bool, ok);
    QFETCH(int, code);
    QFETCH(QString, message);

    m_cloud.setAnswer([reply](const QDomDocument &) { return replyFor(reply); });
    TTaskResult result;
    // Both passwords contain a character that needs escaping in an attribute, an ampersand and a
    // quotation mark.
    const bool sent = operation == QLatin1String("ltiresult")
                          ? m_cloud.driver()->sendLtiResult(result, ltiDocument)
                          : m_cloud.driver()->changePassword(result, 12, QStringLiteral("Old&1"),
                                                              QStringLiteral("New\"2"));
    QCOMPARE(sent, ok);
    QCOMPARE(result.code(), code);
    if (!ok) {
        // The caller's result must carry the same text and detail as the driver's own, not a
        // summary of it.
        QCOMPARE(result.message(), m_cloud.driver()->lastResult().message());
        QCOMPARE(result.detail(), m_cloud.driver()->lastResult().detail());
        QVERIFY(!result.message().isEmpty());
    }
    if (!message.isEmpty())
        QCOMPARE(result.message(), message);

    QVERIFY2(askedAsExpected(m_cloud.requests().size(), reply),
             qPrintable(QString::number(m_cloud.requests().size())));
    // The first request is enough: a dropped one may have been recorded up to three times.
    const QDomElement request = m_cloud.requests().first().documentElement();
    QCOMPARE(request.tagName(), operation);
    QCOMPARE(request.attribute("version"), QString("1023"));
    if (operation == QLatin1String("ltiresult")) {
        // Needed beside the text comparison, because escaped plain text would read back the same.
        QVERIFY(request.firstChild().isCDATASection());
        QCOMPARE(request.text(), ltiDocument);
    } else {
        QCOMPARE(request.attribute("userNum"), QString("12"));
        QCOMPARE(request.attribute("password"), QString("Old&1"));
        QCOMPARE(request.attribute("newpassword"), QString("New\"2"));
    }
}

void TestHttpIBaseRequests::mediaUpload_data()
{
    QTest::addColumn<QUuid>("uuid");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("token");

    // The marker is the place of the token attribute, which one row leaves out altogether.
    const QString slot = QStringLiteral(
        "<mediauploadResponse version=\"1023\" media_item_url=\"https://media.example/up\" "
        "%1 uuid=\"0f8fad5b-d9cb-469f-a165-70867728950e\"/>");
    QTest::newRow("new item") << QUuid() << slot.arg("media_item_token=\"T-9\"") << 0 << ""
                              << "T-9";
    // A missing token is no error: the slot is valid and the token stays empty.
    QTest::newRow("known item without token") << knownItem << slot.arg("") << 0 << "" << "";
    // Unlike the two operations above, an upload request does not pass the network failure on: the
    // caller gets a general error with this fixed text. An error sent by the service, as in the
    // next row, keeps its own code and message.
    QTest::newRow("service unreachable")
        << QUuid() << droppedReply << int(TTaskResult::GeneralError) << "invalid upload response"
        << "";
    QTest::newRow("refused") << knownItem << "<error type=\"21\">not yours</error>" << 21
                             << "not yours" << "";
}

void TestHttpIBaseRequests::mediaUpload()
{
    QFETCH(QUuid, uuid);
    QFETCH(QString, reply);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, token);

    m_cloud.setAnswer([reply](const QDomDocument &) { return replyFor(reply); });
    THttpIBase::MediaServerUploadParams params;
    TTaskResult result;
    QCOMPARE(m_cloud.driver()->requestMediaUpload(result, uuid, QStringLiteral("a b.ogg"),
                                                   QStringLiteral("c1"), &params),
             code == 0);
    QCOMPARE(result.code(), code);
    QCOMPARE(result.message(), message);
    // Checked on failure too, when the token must have stayed empty.
    QCOMPARE(params.mediaItemToken, token);
    if (code == 0) {
        QCOMPARE(params.mediaItemUrl, QString("https://media.example/up"));
        QCOMPARE(params.uuid, knownItem);
    }

    QVERIFY2(askedAsExpected(m_cloud.requests().size(), reply),
             qPrintable(QString::number(m_cloud.requests().size())));
    const QDomElement request = m_cloud.requests().first().documentElement();
    QCOMPARE(request.tagName(), QString("mediaupload"));
    QCOMPARE(request.attribute("filename"), QString("a b.ogg"));
    QCOMPARE(request.attribute("checksum"), QString("c1"));
    // A new item has a null identifier and is sent without the attribute; its identifier comes
    // from the answer.
    QCOMPARE(request.hasAttribute("uuid"), !uuid.isNull());
    // The request writes the identifier with braces, while the answer has it without.
    if (!uuid.isNull())
        QCOMPARE(request.attribute("uuid"), QString("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
}

// The default syllabus's levels of two topics read through the cloud give
// the rows the same batch reads from the seed directly.
void TestHttpIBaseRequests::topicLevelsFeedBatch()
{
    // The same levels go into two batches, one reading the seed directly and one asking the cloud.
    // The cloud's reply is made from the same seed by answerTopicLevels, so any difference in the
    // rows comes from the way through the XML.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TSqlQuery levels(seed.database());
    TTaskResult result;
    QVERIFY2(levels.exec(result, "SELECT L.LEVEL_DEF_NUM, L.TOPIC_NUM, T.DATABASE_NAME "
                                 "FROM G_LEVEL L JOIN G_TOPICS T ON T.TOPIC_NUM = L.TOPIC_NUM "
                                 "WHERE L.SYLLABUS_NUM = 15 AND L.TOPIC_NUM IN (202, 211) "
                                 "ORDER BY 1"),
             qPrintable(result.fullText()));
    // Both batches must get the same levels; only the cloud one gets a further level, after the
    // loop.
    TTopicLevelBatch local(seed.database());
    TTopicLevelBatch cloud(m_cloud.database());
    QList<int> levelNumbers;
    while (levels.next()) {
        levelNumbers << levels.value(0).toInt();
        local.addLevel(levels.value(0).toInt(), levels.value(1).toInt(),
                       levels.value(2).toString());
        cloud.addLevel(levels.value(0).toInt(), levels.value(1).toInt(),
                       levels.value(2).toString());
    }
    QVERIFY(levelNumbers.size() > 2);
    // A school's level sends the whole batch to the service.
    cloud.addLevel(1000001, 202, QStringLiteral("V_INTREC"));
    // The extra level was not added here, so this batch reads the seed alone.
    QVERIFY2(local.execute(result, false), qPrintable(result.fullText()));

    QDomDocument answer;
    QDomElement request = answer.createElement(QStringLiteral("topiclevels"));
    // Taken from the batch itself once its last level is in; taken earlier, the answer would lack
    // the school's level and its table.
    request.setAttribute(QStringLiteral("level_nums"), cloud.levelNumbersText());
    request.setAttribute(QStringLiteral("topic_tables"), cloud.tablesText());
    QDomElement response = answer.createElement(QStringLiteral("topiclevelsResponse"));
    response.setAttribute(QStringLiteral("version"), QStringLiteral("1023"));
    answer.appendChild(response);
    // The response is already part of the answer document, and QDom elements share their data, so
    // what is filled in here appears in the text made from it.
    QVERIFY2(THttpIBase::answerTopicLevels(result, request, response, seed.database()),
             qPrintable(result.fullText()));
    const QString answerText = answer.toString(1);
    m_cloud.setAnswer([answerText](const QDomDocument &) { return LoopbackCloud::xml(answerText); });

    QVERIFY2(cloud.execute(result, true), qPrintable(result.fullText()));
    // One request covers all levels and tables of the batch.
    QCOMPARE(m_cloud.requests().size(), 1);
    const QDomElement sent = m_cloud.requests().first().documentElement();
    QCOMPARE(sent.tagName(), QString("topiclevels"));
    QCOMPARE(sent.attribute("level_nums"), cloud.levelNumbersText());
    QCOMPARE(sent.attribute("topic_tables"), cloud.tablesText());
    QVERIFY(cloud.tablesText().startsWith("V_INTREC,"));
    QVERIFY(cloud.tablesText().contains("L_CHORD_CONTEXT"));

    int rows = 0;
    // The school's level 1000001 is not in this list, so just the syllabus's levels are compared,
    // each against every table of the batch.
    for (int level : qAsConst(levelNumbers)) {
        for (const QString &table : cloud.tablesText().split(QLatin1Char(','))) {
            TSqlQuery fromSeed;
            TSqlQuery fromCloud;
            TTaskResult seedResult;
            TTaskResult cloudResult;
            const bool seedHas = local.selectTableRows(seedResult, fromSeed, level, table);
            QVERIFY2(cloud.selectTableRows(cloudResult, fromCloud, level, table),
                     qPrintable(cloudResult.fullText()));
            // A level may have no rows in a table, but selecting from it must still succeed on
            // both sides.
            QVERIFY2(seedHas, qPrintable(seedResult.fullText()));
            const QStringList expected = rowsOf(fromSeed);
            QCOMPARE(rowsOf(fromCloud), expected);
            rows += expected.size();
        }
    }
    // Two empty lists compare equal, so without this check the loop could pass with no rows read
    // at all.
    QVERIFY(rows > levelNumbers.size());
}

void TestHttpIBaseRequests::topicLevelsAfterFailure()
{
    m_cloud.setAnswer([](const QDomDocument &) { return LoopbackCloud::dropped(); });
    TTopicLevelBatch batch(m_cloud.database());
    // The school's level makes the batch turn to the service, whose reply is lost.
    batch.addLevel(1000001, 202, QStringLiteral("V_INTREC"));
    TTaskResult result;
    QVERIFY(!batch.execute(result, true));
    QCOMPARE(result.code(), int(TTaskResult::NetworkError));
    QCOMPARE(m_cloud.requests().size(), 1);
    TSqlQuery rows;
    TTaskResult selectResult;
    // After the failure the batch holds no tables, and asking for one is an error with its own
    // message, not a success with no rows.
    QVERIFY(!batch.selectTableRows(selectResult, rows, 1000001, QStringLiteral("V_INTREC")));
    QCOMPARE(selectResult.message(), QString("Table name V_INTREC not found in results"));
}

KORVEL_TEST_MAIN(TestHttpIBaseRequests)
#include "tst_httpibaserequests.moc"
