#include "server/cloudsessionstore.h"
#include "support/testregistry.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestCloudSessionStore : public QObject
{
    Q_OBJECT

private slots:
    void identifiersAreRandomAndDistinct();
    void headerMustNameTheSession_data();
    void headerMustNameTheSession();
    void idleSessionEnds();
    void mediaKeyDiesWithItsSession();
};

void TestCloudSessionStore::identifiersAreRandomAndDistinct()
{
    TCloudSessionStore store;
    QSet<QString> ids;
    for (int n = 0; n < 200; ++n) {
        const QString id = store.open(1000000, QStringLiteral("DEMO"), 1).id;
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch());
        ids.insert(id);
    }
    QCOMPARE(ids.size(), 200);
    // A second store (a restarted service) knows none of them.
    TCloudSessionStore restarted;
    QVERIFY(!restarted.touch(*ids.cbegin(), 1000000, QStringLiteral("DEMO"), 1));
}

void TestCloudSessionStore::headerMustNameTheSession_data()
{
    QTest::addColumn<bool>("sameId");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<QString>("school");
    QTest::addColumn<int>("programId");
    QTest::addColumn<bool>("live");

    const QString demo = QStringLiteral("DEMO");
    QTest::newRow("all match") << true << 1000001 << demo << 1 << true;
    QTest::newRow("other id") << false << 1000001 << demo << 1 << false;
    QTest::newRow("other user") << true << 1000002 << demo << 1 << false;
    QTest::newRow("school in other case") << true << 1000001 << QStringLiteral("demo") << 1
                                          << false;
    QTest::newRow("other program") << true << 1000001 << demo << 2 << false;
}

void TestCloudSessionStore::headerMustNameTheSession()
{
    QFETCH(bool, sameId);
    QFETCH(int, userNum);
    QFETCH(QString, school);
    QFETCH(int, programId);
    QFETCH(bool, live);

    TCloudSessionStore store;
    const QString id = store.open(1000001, QStringLiteral("DEMO"), 1).id;
    const QString other = store.open(1000002, QStringLiteral("DEMO"), 1).id;
    QCOMPARE(store.touch(sameId ? id : other, userNum, school, programId), live);
    // A password change names the user it changes, not the session's: the
    // session is found by its identifier, school and program alone.
    const TCloudSession *found = store.live(sameId ? id : other, school, programId);
    QCOMPARE(found != nullptr, school == QLatin1String("DEMO") && programId == 1);
    if (found)
        QCOMPARE(found->userNum, sameId ? 1000001 : 1000002);
    // A mismatch does not end the session.
    QVERIFY(store.touch(id, 1000001, QStringLiteral("DEMO"), 1));
}

void TestCloudSessionStore::idleSessionEnds()
{
    QDateTime now(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
    TCloudSessionStore store([&now] { return now; });
    const QString id = store.open(1000001, QStringLiteral("DEMO"), 1).id;
    const QString idle = store.open(1000002, QStringLiteral("DEMO"), 1).id;

    // Use keeps a session alive past eight hours in all.
    now = now.addSecs(7 * 3600);
    QVERIFY(store.touch(id, 1000001, QStringLiteral("DEMO"), 1));
    now = now.addSecs(3600);
    QVERIFY(store.touch(id, 1000001, QStringLiteral("DEMO"), 1));
    QVERIFY(!store.touch(idle, 1000002, QStringLiteral("DEMO"), 1));
    QCOMPARE(store.count(), 1);

    now = now.addSecs(8 * 3600 - 1);
    QVERIFY(store.touch(id, 1000001, QStringLiteral("DEMO"), 1));
    now = now.addSecs(8 * 3600);
    QVERIFY(!store.touch(id, 1000001, QStringLiteral("DEMO"), 1));
    QCOMPARE(store.count(), 0);
}

void TestCloudSessionStore::mediaKeyDiesWithItsSession()
{
    QDateTime now(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
    TCloudSessionStore store([&now] { return now; });
    const TCloudSession first = store.open(1000001, QStringLiteral("DEMO"), 1);
    const TCloudSession second = store.open(1000001, QStringLiteral("DEMO"), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(first.mediaKey).hasMatch());
    QVERIFY(first.mediaKey != first.id);
    QVERIFY(first.mediaKey != second.mediaKey);
    QVERIFY(!store.byMediaKey(first.id));
    QCOMPARE(store.byMediaKey(first.mediaKey)->id, first.id);

    // Downloads do not keep a session alive; its use does.
    now = now.addSecs(7 * 3600);
    QVERIFY(store.byMediaKey(second.mediaKey));
    QVERIFY(store.touch(first.id, 1000001, QStringLiteral("DEMO"), 1));
    now = now.addSecs(3600);
    QVERIFY(!store.byMediaKey(second.mediaKey));
    QCOMPARE(store.count(), 1);
    QVERIFY(store.byMediaKey(first.mediaKey));
    // A session that ends through its header takes its key along.
    now = now.addSecs(8 * 3600);
    QVERIFY(!store.touch(first.id, 1000001, QStringLiteral("DEMO"), 1));
    QVERIFY(!store.byMediaKey(first.mediaKey));
}

KORVEL_TEST_GUILESS_MAIN(TestCloudSessionStore)
#include "tst_cloudsessionstore.moc"
