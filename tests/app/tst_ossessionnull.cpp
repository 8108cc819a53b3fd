#include "app/ossessionnull.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

// The desktop's operating-system session: one object for the process that
// never announces a suspension.
class TestOSSessionNull : public QObject
{
    Q_OBJECT

private slots:
    void oneSessionForTheProcess();
    void neverSuspends();
};

void TestOSSessionNull::oneSessionForTheProcess()
{
    TOSSessionNull *first = TOSSessionNull::instance();
    QVERIFY(first);
    QCOMPARE(TOSSessionNull::instance(), first);
    QVERIFY(!first->parent());
}

void TestOSSessionNull::neverSuspends()
{
    TOSSession *session = TOSSessionNull::instance();
    QSignalSpy spy(session, &TOSSession::suspended);
    int calls = 0;
    connect(session, &TOSSession::suspended, this, [&calls] { ++calls; });
    // Deactivating and reactivating the application is no suspension.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    QTest::qWait(50);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(calls, 0);
}

KORVEL_TEST_MAIN(TestOSSessionNull)
#include "tst_ossessionnull.moc"
