// Logins per second through the velmora-cloud program over loopback HTTP,
// one after another, while 0, 40 and 100 slow clients are held: connections
// that send a request line and then a header line every 200 ms and never
// finish their head, each connecting again when the service cuts it at the
// head deadline. The goal: the slow clients leave the rate where it is. Run
// it from a release build:
//   build-release/tests/bench_cloudlogins

#include "data/db/database.h"
#include "data/db/resourcesearchpaths.h"
#include "support/cloudserviceprocess.h"
#include "support/cloudtestclient.h"
#include "support/slowclients.h"
#include "support/temporaryhome.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

const QString benchSchool = QStringLiteral("DEMO");
const QString benchLogin = QStringLiteral("anna");
const QString benchPassword = QStringLiteral("Cello-Case-5");
const int benchLogins = 100;
const int connectMs = 10000;

} // namespace

class BenchCloudLogins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginsBesideSlowClients_data();
    void loginsBesideSlowClients();

private:
    TemporaryHome m_home;
    CloudServiceProcess m_service;
};

void BenchCloudLogins::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    QVERIFY(m_service.initSchool(benchSchool));
    QVERIFY(m_service.addUser(benchSchool, benchLogin, 0, benchPassword));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
}

void BenchCloudLogins::cleanupTestCase()
{
    QVERIFY(m_service.stop());
}

void BenchCloudLogins::loginsBesideSlowClients_data()
{
    QTest::addColumn<int>("slowClients");

    QTest::newRow("no slow clients") << 0;
    QTest::newRow("40 slow clients") << 40;
    QTest::newRow("100 slow clients") << 100;
}

void BenchCloudLogins::loginsBesideSlowClients()
{
    QFETCH(int, slowClients);

    std::unique_ptr<SlowClients> held;
    if (slowClients > 0) {
        held = std::make_unique<SlowClients>(m_service.port(), slowClients,
                                             SlowClients::Kind::TrickleHead, true);
        QVERIFY(held->waitConnected(connectMs));
    }
    const CloudTestClient client(m_service.port());
    qint64 slowest = 0;
    QElapsedTimer all;
    all.start();
    for (int login = 0; login < benchLogins; ++login) {
        QElapsedTimer one;
        one.start();
        QVERIFY(client.login(benchSchool, benchLogin, benchPassword).userNum > 0);
        slowest = qMax(slowest, one.elapsed());
    }
    const qint64 totalMs = qMax<qint64>(1, all.elapsed());
    std::printf("%d slow clients: %d logins in %lld ms, %.1f logins/s, slowest %lld ms\n",
                slowClients, benchLogins, totalMs, benchLogins * 1000.0 / double(totalMs),
                slowest);
}

QTEST_GUILESS_MAIN(BenchCloudLogins)
#include "bench_cloudlogins.moc"
