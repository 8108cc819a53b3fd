#include "server/loginthrottle.h"
#include "support/testregistry.h"

#include <QTest>

class TestLoginThrottle : public QObject
{
    Q_OBJECT

private slots:
    void sixthFailureWithinFiveMinutesIsHeld();
    void countsPerSchoolAndName_data();
    void countsPerSchoolAndName();
};

void TestLoginThrottle::sixthFailureWithinFiveMinutesIsHeld()
{
    QDateTime now(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
    TLoginThrottle throttle([&now] { return now; });
    for (int failure = 1; failure <= 5; ++failure) {
        QCOMPARE(throttle.recordFailure(QStringLiteral("DEMO"), QStringLiteral("anna")), 0);
        now = now.addSecs(50);
    }
    // 250 seconds after the first.
    QCOMPARE(throttle.recordFailure(QStringLiteral("DEMO"), QStringLiteral("anna")), 1000);
    QCOMPARE(throttle.recordFailure(QStringLiteral("DEMO"), QStringLiteral("anna")), 1000);
    // The first two failures leave the window: five remain before this one.
    now = now.addSecs(50);
    QCOMPARE(throttle.recordFailure(QStringLiteral("DEMO"), QStringLiteral("anna")), 1000);
    now = now.addSecs(5 * 60);
    QCOMPARE(throttle.recordFailure(QStringLiteral("DEMO"), QStringLiteral("anna")), 0);
}

void TestLoginThrottle::countsPerSchoolAndName_data()
{
    QTest::addColumn<QString>("school");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("delayMs");

    QTest::newRow("same") << QStringLiteral("DEMO") << QStringLiteral("anna") << 1000;
    QTest::newRow("name in upper case") << QStringLiteral("DEMO") << QStringLiteral("ANNA")
                                        << 1000;
    QTest::newRow("other name") << QStringLiteral("DEMO") << QStringLiteral("tess") << 0;
    QTest::newRow("other school") << QStringLiteral("OTHER") << QStringLiteral("anna") << 0;
}

void TestLoginThrottle::countsPerSchoolAndName()
{
    QFETCH(QString, school);
    QFETCH(QString, name);
    QFETCH(int, delayMs);

    TLoginThrottle throttle;
    for (int failure = 1; failure <= 5; ++failure)
        throttle.recordFailure(QStringLiteral("DEMO"), QStringLiteral("Anna"));
    QCOMPARE(throttle.recordFailure(school, name), delayMs);
}

KORVEL_TEST_GUILESS_MAIN(TestLoginThrottle)
#include "tst_loginthrottle.moc"
