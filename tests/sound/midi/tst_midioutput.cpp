/*
 * Drives the MIDI output base class through a recording subclass and compares the exact bytes and
 * words that come out. Each output test builds its own RecordingMidiOutput, so nothing carries
 * over between them; the last test works on the process-wide TMidiSystem and has to leave its list
 * empty. Messages count channels from 1, while isNoteSounding counts them from 0.
 */
#include "sound/midi/midioutput.h"
#include "sound/midi/midisystem.h"
#include "support/recordingmidioutput.h"
#include "support/testregistry.h"
#include "theory/midifile/midimessage.h"

#include <QTest>

#include <thread>

// The MIDI device bases: the master volume message, the sounding notes an
// output keeps and silences, and the process-wide system's device lists.
class TestMidiOutput : public QObject
{
    Q_OBJECT

private slots:
    void masterVolume_data();
    void masterVolume();
    void silenceSendsNoteOffsAndAllSoundOff();
    void closedOutputTracksAndSilencesNothing();
    void soundingNotesFromTwoThreads();
    void systemListsAndClosesItsDevices();
};

void TestMidiOutput::masterVolume_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("100") << 100 << QByteArray::fromHex("F07F7F04017F64F7");
    QTest::newRow("0") << 0 << QByteArray::fromHex("F07F7F04017F00F7");
    QTest::newRow("127") << 127 << QByteArray::fromHex("F07F7F04017F7FF7");
    // An empty array stands for "no message at all", not for an empty message. Values outside 0 to
    // 127 are dropped, not clamped: 128 must not arrive as 127.
    QTest::newRow("128 ignored") << 128 << QByteArray();
    QTest::newRow("negative ignored") << -1 << QByteArray();
    QTest::newRow("far negative ignored") << -200 << QByteArray();
}

void TestMidiOutput::masterVolume()
{
    QFETCH(int, volume);
    QFETCH(QByteArray, sent);
    RecordingMidiOutput output;
    output.setMasterVolume(volume);
    const QList<QByteArray> expected = sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent};
    QCOMPARE(output.longMessages(), expected);
}

void TestMidiOutput::silenceSendsNoteOffsAndAllSoundOff()
{
    RecordingMidiOutput output;
    QVERIFY(output.open().isEmpty());
    output.sendShort(noteOnMessage(1, 60, 80));
    output.sendShort(noteOnMessage(3, 64, 80));
    output.sendShort(noteOnMessage(3, 67, 80));
    output.sendShort(noteOnMessage(3, 67, 0));
    // Channel 3 of the message is index 2 here. Key 67 no longer sounds because its note-on with
    // velocity 0 ended it.
    QVERIFY(output.isNoteSounding(2, 64));
    QVERIFY(!output.isNoteSounding(2, 67));
    output.forget();

    output.silenceSoundingNotes();
    QList<quint32> expected;
    // Channels go upwards, and a channel's note-offs come before its controller 120. Two sounding
    // notes and 16 channels give 18 messages in all.
    for (int channel = 1; channel <= 16; ++channel) {
        if (channel == 1)
            expected.append(noteOffMessage(1, 60, 0));
        if (channel == 3)
            expected.append(noteOffMessage(3, 64, 0));
        expected.append(controlChangeMessage(channel, 120, 0));
    }
    QCOMPARE(output.shortWords(), expected);
    QVERIFY(!output.isNoteSounding(0, 60));
}

void TestMidiOutput::closedOutputTracksAndSilencesNothing()
{
    RecordingMidiOutput output;
    output.sendShort(noteOnMessage(1, 60, 80));
    QVERIFY(!output.isNoteSounding(0, 60));
    // Drops what the recorder may have kept of the note-on, so that only messages of the silencing
    // could show up below.
    output.forget();
    output.silenceSoundingNotes();
    QVERIFY(output.shortWords().isEmpty());

    output.failOpenWith(QStringLiteral("busy"));
    QCOMPARE(output.open(), QStringLiteral("busy"));
    QVERIFY(!output.isOpen);
}

void TestMidiOutput::soundingNotesFromTwoThreads()
{
    // The player's timer thread sends while the GUI thread silences.
    RecordingMidiOutput output;
    QVERIFY(output.open().isEmpty());
    // 200 rounds of 128 notes over 16 channels give 25,600 note-ons. The lambda holds the output
    // by reference, and a failed check would return from the test, so no check stands between the
    // start of the thread and its join.
    std::thread player([&output] {
        for (int round = 0; round < 200; ++round) {
            for (int note = 0; note < 128; ++note)
                output.sendShort(noteOnMessage(round % 16 + 1, note, 90));
        }
    });
    for (int round = 0; round < 20; ++round)
        output.silenceSoundingNotes();
    player.join();
    // Notes sent after the loop's last silencing may still sound. With the sender joined, one more
    // pass must clear them all.
    output.silenceSoundingNotes();
    for (int channel = 0; channel < 16; ++channel) {
        for (int note = 0; note < 128; ++note)
            QVERIFY(!output.isNoteSounding(channel, note));
    }
}

void TestMidiOutput::systemListsAndClosesItsDevices()
{
    TMidiSystem *system = TMidiSystem::instance();
    QCOMPARE(system, TMidiSystem::instance());
    QVERIFY(system->inputNames().isEmpty());
    QVERIFY(system->outputNames().isEmpty());

    auto *first = new RecordingMidiOutput(QStringLiteral("First"));
    auto *second = new RecordingMidiOutput(QStringLiteral("Second"));
    system->outputs.append(first);
    system->outputs.append(second);
    QCOMPARE(system->outputNames(), QStringList({"First", "Second"}));
    QVERIFY(first->open().isEmpty());
    QVERIFY(second->open().isEmpty());
    system->closeAll();
    QVERIFY(!first->isOpen);
    QVERIFY(!second->isOpen);
    qDeleteAll(system->outputs);
    // qDeleteAll leaves the pointers in the list, and the system outlives this test.
    system->outputs.clear();
}

KORVEL_TEST_GUILESS_MAIN(TestMidiOutput)
#include "tst_midioutput.moc"
