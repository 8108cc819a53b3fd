#include "sound/midi/midiplay.h"
#include "sound/midi/midisystem.h"
#include "support/recordingmidioutput.h"
#include "support/testregistry.h"
#include "theory/midifile/midimessage.h"
#include "theory/notes/musicstring.h"

#include <QRandomGenerator>
#include <QTest>

// The GUI thread hammers a playing player with starts, stops, pauses,
// resumes and tempo changes while its timer thread plays. Run under the
// address and the thread sanitizers, it shows that the two threads never
// touch the event list or the timing values at the same time.
class TestMidiPlayStress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void thousandChangesWhilePlaying();

private:
    RecordingMidiOutput *m_output = nullptr;
};

void TestMidiPlayStress::initTestCase()
{
    m_output = new RecordingMidiOutput(QStringLiteral("Recording"));
    TMidiSystem::instance()->outputs.prepend(m_output);
}

void TestMidiPlayStress::thousandChangesWhilePlaying()
{
    constexpr int kChanges = 1000;
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, QStringLiteral("L16 CDEFGAB>C<BAGFEDC L32 CEGCEGCEG L0CEG L8C Z"),
                     true);

    TMidiPlay player;
    QCOMPARE(player.openOutput(true), QString());
    int started = 0;
    int stopped = 0;
    connect(&player, &TMidiPlay::MidiPlayStarted, this, [&] { ++started; });
    connect(&player, &TMidiPlay::MidiPlayStopped, this, [&] { ++stopped; });
    // A slot that starts new playback as soon as the old one stops: called
    // directly after a stop on this thread, queued after the end of the list
    // on the timer thread.
    const QMetaObject::Connection restart =
        connect(&player, &TMidiPlay::MidiPlayStopped, this, [&] { player.playNotes(notes); });

    QRandomGenerator random(33);
    for (int change = 0; change < kChanges; ++change) {
        switch (random.bounded(7)) {
        case 0:
            player.playNotes(notes);
            break;
        case 1:
            player.stop();
            break;
        case 2:
            player.pause();
            break;
        case 3:
            player.resume();
            break;
        case 4:
            player.setTempo(random.bounded(20, 361));
            break;
        case 5:
            player.playMetronome(76, 77);
            break;
        default:
            player.stopNotes();
            break;
        }
        player.followPosition = random.bounded(2) == 1;
        if (change % 10 == 0)
            QTest::qWait(random.bounded(1, 5));
    }
    disconnect(restart);
    player.stop();
    QVERIFY(!player.isPlaying());
    QVERIFY(started > 0);
    QVERIFY(stopped > 0);
    QVERIFY(!m_output->shortWords().isEmpty());

    // A stopped player sends nothing more: no timer call outlives a stop.
    const int sent = m_output->shortWords().size();
    QTest::qWait(300);
    QCOMPARE(m_output->shortWords().size(), sent);
    // Every word the player sent is a whole message.
    for (quint32 word : m_output->shortWords())
        QVERIFY((word & 0x80) && (word & 0xFF808000) == 0);
}

KORVEL_TEST_GUILESS_MAIN(TestMidiPlayStress)
#include "tst_midiplaystress.moc"
