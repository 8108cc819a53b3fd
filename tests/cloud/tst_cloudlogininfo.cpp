/*
 * Fills a login record, clears it and checks that the host, login name, password and school
 * survive while what belongs to a single login returns to its starting value.
 */
#include "cloud/cloudlogininfo.h"
#include "support/testregistry.h"

#include <QTest>

class TestCloudLoginInfo : public QObject
{
    Q_OBJECT

private slots:
    void clearKeepsTheConnectionValues();
};

void TestCloudLoginInfo::clearKeepsTheConnectionValues()
{
    TCloudLoginInfo info;
    // A fresh record starts at -2. The same check after clear() therefore shows a return to the
    // starting value, not to 0.
    QCOMPARE(info.userNum, -2);
    info.host = QStringLiteral("https://h.example/httpibase/");
    info.loginName = QStringLiteral("anna");
    info.password = QStringLiteral("apple");
    info.school = QStringLiteral("SCHOOL");
    info.programs.append(TCloudProgramEntry());
    // The fields expected to be reset get a value other than their cleared one first; otherwise
    // their checks would pass even if clear() left them alone.
    info.userNum = 7;
    info.sessionId = QStringLiteral("s");
    info.downloadUrls << QStringLiteral("u");
    info.hasLtiData = true;
    info.ltiData = QStringLiteral("<lti/>");
    info.contentVersion = 11400;
    info.mediaItemSizeLimit = 1;
    info.mediaItemSizeWarningLimit = 1;
    info.browserEnabled = true;
    info.lmsLaunchChooser = true;

    info.clear();
    QCOMPARE(info.host, QStringLiteral("https://h.example/httpibase/"));
    QCOMPARE(info.loginName, QStringLiteral("anna"));
    QCOMPARE(info.password, QStringLiteral("apple"));
    QCOMPARE(info.school, QStringLiteral("SCHOOL"));
    QVERIFY(info.programs.isEmpty());
    QCOMPARE(info.userNum, -2);
    QVERIFY(info.sessionId.isEmpty());
    QVERIFY(info.downloadUrls.isEmpty());
    QVERIFY(!info.hasLtiData);
    QVERIFY(info.ltiData.isEmpty());
    QCOMPARE(info.contentVersion, 0);
    QCOMPARE(info.mediaItemSizeLimit, 0);
    QCOMPARE(info.mediaItemSizeWarningLimit, 0);
    QVERIFY(!info.browserEnabled);
    QVERIFY(!info.lmsLaunchChooser);
}

KORVEL_TEST_GUILESS_MAIN(TestCloudLoginInfo)
#include "tst_cloudlogininfo.moc"
