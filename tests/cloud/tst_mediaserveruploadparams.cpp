/*
 * Checks how an upload answer in XML ends up in MediaServerUploadParams, and that a driver without
 * a service reports the same error as a missing answer. Success means that a document was there:
 * absent or unreadable attributes give empty fields and no failure, so code using the parameters
 * has to look at the fields as well.
 */
#include "cloud/httpibase.h"
#include "cloud/mediaserveruploadparams.h"
#include "core/base/taskresult.h"
#include "support/testregistry.h"

#include <QDomDocument>
#include <QTest>

class TestMediaServerUploadParams : public QObject
{
    Q_OBJECT

private slots:
    void takeAnswer_data();
    void takeAnswer();
    void driverWithoutService();
};

void TestMediaServerUploadParams::takeAnswer_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QUuid>("uuid");
    // QUuid::toString() writes the braces too, so the attribute in the rows below has them.
    const QUuid uuid = QUuid::fromString(QStringLiteral("{6d1f0b3e-2f47-4c3a-9b1e-0c5d7e8f9a10}"));
    QTest::newRow("whole") << QStringLiteral("<answer media_item_url=\"https://127.0.0.1/up\" "
                                             "media_item_token=\"t\" uuid=\"%1\"/>")
                                  .arg(uuid.toString())
                           << true << QStringLiteral("https://127.0.0.1/up") << QStringLiteral("t")
                           << uuid;
    QTest::newRow("no media server") << QStringLiteral("<answer uuid=\"%1\"/>").arg(uuid.toString())
                                     << true << QString() << QString() << uuid;
    QTest::newRow("no uuid") << QStringLiteral("<answer media_item_url=\"u\"/>") << true
                             << QStringLiteral("u") << QString() << QUuid();
    // An unreadable uuid ends as a null QUuid, the same as a missing one, and the answer is still
    // taken.
    QTest::newRow("bad uuid") << QStringLiteral("<answer uuid=\"nonsense\"/>") << true << QString()
                              << QString() << QUuid();
    QTest::newRow("no document") << QString() << false << QString() << QString() << QUuid();
}

void TestMediaServerUploadParams::takeAnswer()
{
    QFETCH(QString, xml);
    QFETCH(bool, taken);
    QFETCH(QString, url);
    QFETCH(QString, token);
    QFETCH(QUuid, uuid);
    QDomDocument answer;
    // The empty text of the last row does not parse and leaves the document null, which
    // takeAnswer() has to notice and report.
    answer.setContent(xml);
    THttpIBase::MediaServerUploadParams params;
    TTaskResult result;
    QCOMPARE(params.takeAnswer(answer, result), taken);
    QCOMPARE(result.code(), taken ? 0 : int(TTaskResult::GeneralError));
    if (!taken)
        QCOMPARE(result.message(), QStringLiteral("invalid upload response"));
    // Also compared after a refused answer, where the fields must still be empty.
    QCOMPARE(params.mediaItemUrl, url);
    QCOMPARE(params.mediaItemToken, token);
    QCOMPARE(params.uuid, uuid);
}

void TestMediaServerUploadParams::driverWithoutService()
{
    // This driver is constructed directly and not opened, so the request must fail and leave the
    // URL empty.
    THttpIBase::Driver driver;
    THttpIBase::MediaServerUploadParams params;
    TTaskResult result;
    QVERIFY(!driver.requestMediaUpload(result, QUuid::createUuid(), QStringLiteral("a.ogg"),
                                       QString(64, QLatin1Char('0')), &params));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), QStringLiteral("invalid upload response"));
    QVERIFY(params.mediaItemUrl.isEmpty());
}

KORVEL_TEST_GUILESS_MAIN(TestMediaServerUploadParams)
#include "tst_mediaserveruploadparams.moc"
