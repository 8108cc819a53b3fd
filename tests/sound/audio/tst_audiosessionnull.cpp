/*
 * Checks what a session reports and signals around activate() and deactivate(), using a new
 * session object for each data row, and that instance() keeps returning one object. Activation
 * succeeds whether or not recording is granted, and callers learn about recording from
 * isRecordingAvailable() or from the signal's argument.
 */
#include "sound/audio/audiosessionnull.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

// The desktop's audio session: recording granted when asked for, the
// availability announced on every activation and deactivation, no
// interruptions.
class TestAudioSessionNull : public QObject
{
    Q_OBJECT

private slots:
    void activateGrantsRecordingWhenAsked_data();
    void activateGrantsRecordingWhenAsked();
    void deactivateAlwaysWithdraws_data();
    void deactivateAlwaysWithdraws();
    void instanceIsOneSession();
};

void TestAudioSessionNull::activateGrantsRecordingWhenAsked_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<bool>("available");
    // The record bit is 8, binary 1000. It is missing from 7, binary 0111, and present in 15,
    // binary 1111, so the flag is tested as a bit and not by size.
    QTest::newRow("8 asks to record") << 8U << true;
    QTest::newRow("0") << 0U << false;
    QTest::newRow("7 lacks the record bit") << 7U << false;
    QTest::newRow("15 holds it") << 15U << true;
}

void TestAudioSessionNull::activateGrantsRecordingWhenAsked()
{
    QFETCH(uint, flags);
    QFETCH(bool, available);

    TAudioSessionNull session;
    QVERIFY(!session.isRecordingAvailable());
    QSignalSpy changes(&session, &TAudioSession::recordingAvailableChanged);
    QSignalSpy interruptions(&session, &TAudioSession::interrupted);
    QSignalSpy resumptions(&session, &TAudioSession::resumed);
    QVERIFY(session.activate(flags));
    QCOMPARE(session.isRecordingAvailable(), available);
    // With flags 0 the value goes from false to false and the signal still comes once, so
    // receivers must not take it as proof of a change.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first().toBool(), available);
    QCOMPARE(interruptions.size(), 0);
    QCOMPARE(resumptions.size(), 0);
}

void TestAudioSessionNull::deactivateAlwaysWithdraws_data()
{
    QTest::addColumn<bool>("activated");
    QTest::newRow("after recording was granted") << true;
    QTest::newRow("without recording") << false;
}

void TestAudioSessionNull::deactivateAlwaysWithdraws()
{
    QFETCH(bool, activated);

    TAudioSessionNull session;
    if (activated)
        session.activate(TAudioSession::kRecordFlag);
    // The signal comes while the session still holds its former value.
    QList<bool> heldDuringSignal;
    // The lambda runs inside deactivate(), as sender and receiver share a thread, and so records
    // the state at the moment of the signal. After recording was granted it sees true although the
    // argument is already false: a receiver should use the argument.
    connect(&session, &TAudioSession::recordingAvailableChanged, this,
            [&](bool) { heldDuringSignal << session.isRecordingAvailable(); });
    QSignalSpy changes(&session, &TAudioSession::recordingAvailableChanged);
    QVERIFY(session.deactivate());
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first().toBool(), false);
    QCOMPARE(heldDuringSignal, QList<bool>{activated});
    QVERIFY(!session.isRecordingAvailable());
}

void TestAudioSessionNull::instanceIsOneSession()
{
    TAudioSessionNull *session = TAudioSessionNull::instance();
    QVERIFY(session);
    QCOMPARE(TAudioSessionNull::instance(), session);
    // Without a parent, no other QObject deletes the shared session.
    QVERIFY(!session->parent());
}

KORVEL_TEST_MAIN(TestAudioSessionNull)
#include "tst_audiosessionnull.moc"
