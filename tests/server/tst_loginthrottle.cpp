/*
 * Checks that five failed logins of one user within five minutes hold further ones until the
 * oldest failure leaves that span. The first two tests call recordFailure and isHeld directly, the
 * first on a clock it moves itself, so nothing waits for real minutes. The last uses Check
 * objects, each covering one login check, and a second thread to show that checks of the same user
 * take turns. Each test function makes its own throttle, so no failures carry over.
 */
#include "server/loginthrottle.h"
#include "support/testregistry.h"

#include <QTest>

#include <future>
#include <memory>

class TestLoginThrottle : public QObject
{
    Q_OBJECT

private slots:
    void heldAfterFiveFailuresWithinFiveMinutes();
    void countsPerSchoolAndName_data();
    void countsPerSchoolAndName();
    void aUsersChecksTakeTurns();
};

void TestLoginThrottle::heldAfterFiveFailuresWithinFiveMinutes()
{
    QDateTime now(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
    TLoginThrottle throttle([&now] { return now; });
    const QString school = QStringLiteral("DEMO");
    const QString anna = QStringLiteral("anna");
    // The failures fall at 0, 50, 100, 150 and 200 seconds, and the loop leaves the clock at 250.
    // At 299 all five still count; at 300 the first no longer does.
    for (int failure = 1; failure <= 5; ++failure) {
        QVERIFY(!throttle.isHeld(school, anna));
        throttle.recordFailure(school, anna);
        now = now.addSecs(50);
    }
    // 250 seconds after the first: held until the first is five minutes old.
    QVERIFY(throttle.isHeld(school, anna));
    now = now.addSecs(49);
    QVERIFY(throttle.isHeld(school, anna));
    now = now.addSecs(1);
    QVERIFY(!throttle.isHeld(school, anna));
    // One failure more holds the user again, until the second is as old.
    throttle.recordFailure(school, anna);
    QVERIFY(throttle.isHeld(school, anna));
    // This is second 350, when the failure made at 50 drops out.
    now = now.addSecs(50);
    QVERIFY(!throttle.isHeld(school, anna));
    now = now.addSecs(5 * 60);
    QVERIFY(!throttle.isHeld(school, anna));
}

void TestLoginThrottle::countsPerSchoolAndName_data()
{
    QTest::addColumn<QString>("school");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("held");

    QTest::newRow("same") << QStringLiteral("DEMO") << QStringLiteral("anna") << true;
    QTest::newRow("name in upper case") << QStringLiteral("DEMO") << QStringLiteral("ANNA")
                                        << true;
    QTest::newRow("other name") << QStringLiteral("DEMO") << QStringLiteral("tess") << false;
    QTest::newRow("other school") << QStringLiteral("OTHER") << QStringLiteral("anna") << false;
}

void TestLoginThrottle::countsPerSchoolAndName()
{
    QFETCH(QString, school);
    QFETCH(QString, name);
    QFETCH(bool, held);

    TLoginThrottle throttle;
    // Recorded in mixed case, so neither the lower-case nor the upper-case row matches letter for
    // letter.
    for (int failure = 1; failure <= 5; ++failure)
        throttle.recordFailure(QStringLiteral("DEMO"), QStringLiteral("Anna"));
    QCOMPARE(throttle.isHeld(school, name), held);
}

// A check begun while the user's last one runs waits for its outcome; a
// check of another user does not.
void TestLoginThrottle::aUsersChecksTakeTurns()
{
    TLoginThrottle throttle;
    const QString school = QStringLiteral("DEMO");
    const QString anna = QStringLiteral("anna");
    // Stops one failure short of the limit, so that the first check is not held yet.
    for (int failure = 1; failure < TLoginThrottle::freeFailures; ++failure)
        throttle.recordFailure(school, anna);
    auto first = std::make_unique<TLoginThrottle::Check>(throttle, school, anna);
    QVERIFY(!first->isHeld());
    std::future<bool> second = std::async(std::launch::async, [&] {
        return TLoginThrottle::Check(throttle, school, QStringLiteral("ANNA")).isHeld();
    });
    QVERIFY(!TLoginThrottle::Check(throttle, school, QStringLiteral("bert")).isHeld());
    // The fifth failure holds the check that waited.
    first->failed();
    // Asked for before first is destroyed, so failed() itself must let the waiting check go on;
    // otherwise this line would block.
    QVERIFY(second.get());
    first.reset();
    QVERIFY(TLoginThrottle::Check(throttle, school, anna).isHeld());
}

KORVEL_TEST_GUILESS_MAIN(TestLoginThrottle)
#include "tst_loginthrottle.moc"
