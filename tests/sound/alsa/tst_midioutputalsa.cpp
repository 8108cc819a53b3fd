/*
 * Tests the ALSA MIDI output without a sequencer. The writer is given a null handle and one of the
 * send functions below, which records the event, watches for overlapping calls or gives prepared
 * answers. A message goes from the output through the writer to that function, which leaves its
 * findings in file-level variables. Because the tests share these variables, they are set or
 * cleared before the sends that count and read afterwards.
 */
#include "sound/alsa/alsaseqwriter.h"
#include "sound/alsa/midioutputalsa.h"
#include "support/testregistry.h"
#include "theory/midifile/midimessage.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <thread>

namespace {

constexpr int OutputPort = 1;
constexpr snd_seq_addr_t Destination{24, 2};

// What left through the writer: the bytes of each event with where it
// went.
struct SentEvent
{
    QByteArray bytes;
    int sourcePort;
    int destinationClient;
    int destinationPort;
    bool direct;
};

QList<SentEvent> sentEvents;

int recordEvent(snd_seq_t *, snd_seq_event_t *event)
{
    QByteArray bytes;
    // A System Exclusive event points at bytes outside the event, so they are copied here by their
    // length; other events are decoded back into MIDI bytes.
    if (event->type == SND_SEQ_EVENT_SYSEX) {
        bytes = QByteArray(static_cast<const char *>(event->data.ext.ptr), int(event->data.ext.len));
    } else {
        snd_midi_event_t *decoder = nullptr;
        snd_midi_event_new(16, &decoder);
        // Turns running status off, so that the decoded bytes begin with their status byte.
        snd_midi_event_no_status(decoder, 1);
        unsigned char buffer[16];
        const long length = snd_midi_event_decode(decoder, buffer, sizeof buffer, event);
        snd_midi_event_free(decoder);
        // A failed decode returns a negative length. It is recorded as an empty message, since a
        // negative size would make QByteArray look for a terminating zero in the buffer.
        bytes = QByteArray(reinterpret_cast<const char *>(buffer), int(qMax(0L, length)));
    }
    sentEvents.append({bytes, event->source.port, event->dest.client, event->dest.port,
                       event->queue == SND_SEQ_QUEUE_DIRECT});
    return 0;
}

// Counts writers inside the output at the same time.
std::atomic<int> writersInside{0};
std::atomic<bool> writersOverlapped{false};

int watchWriters(snd_seq_t *, snd_seq_event_t *)
{
    // fetch_add returns the count from before, so anything above zero means another thread is
    // already inside. The sleep makes each call last long enough for an overlap to show.
    if (writersInside.fetch_add(1) > 0)
        writersOverlapped.store(true);
    std::this_thread::sleep_for(std::chrono::microseconds(20));
    writersInside.fetch_sub(1);
    return 0;
}

// The sequencer's answers to the next sends, one each (then 0), and whether
// room comes while a send waits for it.
QList<int> answers;
bool roomComes = true;
int waitsForRoom = 0;

int answerInTurn(snd_seq_t *sequencer, snd_seq_event_t *event)
{
    const int answer = answers.isEmpty() ? 0 : answers.takeFirst();
    // A refused event is not recorded, so sentEvents lists what the sequencer accepted, not what
    // was tried.
    if (answer >= 0)
        recordEvent(sequencer, event);
    return answer;
}

// Returns at once instead of waiting: false plays the part of a time-out.
bool waitInTurn(snd_seq_t *, int)
{
    ++waitsForRoom;
    return roomComes;
}

QStringList failureWarnings;
QtMessageHandler previousHandler = nullptr;

void keepFailureWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("Send to ")))
        failureWarnings << text;
    else
        previousHandler(type, context, text);
}

QByteArray sentHex(int index)
{
    return sentEvents.at(index).bytes.toHex().toUpper();
}

} // namespace

class TestMidiOutputAlsa : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void shortMessagesGoDirectToTheDestination();
    void closedOutputSendsNothing();
    void systemExclusiveUpTo984Bytes_data();
    void systemExclusiveUpTo984Bytes();
    void closeSilencesSoundingNotes();
    void writesFromTwoThreadsTakeTurns();
    void refusedSendsAreReportedOnceAndLeaveNoNoteSounding_data();
    void refusedSendsAreReportedOnceAndLeaveNoNoteSounding();
};

void TestMidiOutputAlsa::init()
{
    // Qt Test calls this before each test method and each data row; the list is shared by all of
    // them.
    sentEvents.clear();
}

void TestMidiOutputAlsa::shortMessagesGoDirectToTheDestination()
{
    TAlsaSeqWriter writer(nullptr, OutputPort, recordEvent);
    TMidiOutputAlsa output(QStringLiteral("synth"), &writer, Destination);
    QCOMPARE(output.open(), QString());
    // Channels and programs count from 1 in the message helpers, but from 0 in the bytes and in
    // isNoteSounding: program 6 on channel 1 is sent as C0 05, and the note on channel 2 is asked
    // for below as channel 1.
    output.sendShort(programChangeMessage(1, 6));
    output.sendShort(noteOnMessage(2, 60, 100));
    output.sendShort(0xF4); // no event of its own

    QCOMPARE(sentEvents.size(), 2);
    QCOMPARE(sentHex(0), QByteArray("C005"));
    QCOMPARE(sentHex(1), QByteArray("913C64"));
    QVERIFY(output.isNoteSounding(1, 60));
    for (const SentEvent &sent : qAsConst(sentEvents)) {
        QCOMPARE(sent.sourcePort, OutputPort);
        QCOMPARE(sent.destinationClient, int(Destination.client));
        QCOMPARE(sent.destinationPort, int(Destination.port));
        QVERIFY(sent.direct);
    }
}

void TestMidiOutputAlsa::closedOutputSendsNothing()
{
    TAlsaSeqWriter writer(nullptr, OutputPort, recordEvent);
    TMidiOutputAlsa output(QStringLiteral("synth"), &writer, Destination);
    output.sendShort(noteOnMessage(1, 60, 100));
    output.sendLong(QByteArray::fromHex("F07E7F0901F7"));
    output.close();
    QVERIFY(sentEvents.isEmpty());
}

void TestMidiOutputAlsa::systemExclusiveUpTo984Bytes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("sent");

    QTest::newRow("master volume") << 8 << true;
    QTest::newRow("984 bytes") << 984 << true;
    QTest::newRow("985 bytes") << 985 << false;
}

void TestMidiOutputAlsa::systemExclusiveUpTo984Bytes()
{
    QFETCH(int, size);
    QFETCH(bool, sent);

    TAlsaSeqWriter writer(nullptr, OutputPort, recordEvent);
    TMidiOutputAlsa output(QStringLiteral("synth"), &writer, Destination);
    output.open();
    QByteArray message(size, '\x11');
    message[0] = '\xF0';
    message[size - 1] = '\xF7';
    output.sendLong(message);

    QCOMPARE(sentEvents.size(), sent ? 1 : 0);
    if (sent)
        QCOMPARE(sentEvents.first().bytes, message);
}

void TestMidiOutputAlsa::closeSilencesSoundingNotes()
{
    TAlsaSeqWriter writer(nullptr, OutputPort, recordEvent);
    TMidiOutputAlsa output(QStringLiteral("synth"), &writer, Destination);
    output.open();
    output.sendShort(noteOnMessage(3, 64, 90));
    // Forgets the note-on, so that the indexes below count from the first event of close.
    sentEvents.clear();
    output.close();

    QVERIFY(!output.isOpen);
    // One All Sound Off (controller 0x78) for each channel, plus one note-off for the note still
    // sounding. That note is on channel 3, so its note-off 82 40 00 stands at index 2, just before
    // channel 3's own controller at index 3.
    QCOMPARE(sentEvents.size(), 1 + TMidiOutput::ChannelCount);
    QCOMPARE(sentHex(0), QByteArray("B07800"));
    QCOMPARE(sentHex(2), QByteArray("824000"));
    QCOMPARE(sentHex(3), QByteArray("B27800"));
    QVERIFY(!output.isNoteSounding(2, 64));
}

void TestMidiOutputAlsa::writesFromTwoThreadsTakeTurns()
{
    constexpr int SendsPerThread = 500;
    writersOverlapped.store(false);
    TAlsaSeqWriter writer(nullptr, OutputPort, watchWriters);
    TMidiOutputAlsa output(QStringLiteral("synth"), &writer, Destination);
    output.open();
    const auto send = [&output] {
        for (int i = 0; i < SendsPerThread; ++i)
            output.sendShort(controlChangeMessage(1, 7, i & 0x7F));
    };
    std::thread timer(send);
    std::thread gui(send);
    // Both threads have to end before the check, and before the output and the writer go out of
    // scope.
    timer.join();
    gui.join();
    QVERIFY(!writersOverlapped.load());
}

void TestMidiOutputAlsa::refusedSendsAreReportedOnceAndLeaveNoNoteSounding_data()
{
    QTest::addColumn<QList<int>>("sequencerAnswers");
    QTest::addColumn<bool>("room");
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<int>("waits");
    QTest::addColumn<int>("warnings");
    // The failures reported through sendFailed, with their messages.
    QTest::addColumn<QStringList>("reports");

    const QStringList refused{QStringLiteral("Send to synth: Input/output error")};
    // After the note-on: a note-off, a program change on channel 1, then a
    // note on channel 2 and its note-off.
    QTest::newRow("full for a while")
        << QList<int>{-EAGAIN, -EAGAIN, -EAGAIN} << true
        << QList<QByteArray>{"824000", "C005", "913C64", "813C00"} << 3 << 0 << QStringList();
    // The one wait fails, so the note-off is given up. All Notes Off (controller 0x7B) on its
    // channel, B2 7B 00, goes out in its place, and the note still stops.
    QTest::newRow("full past the time-out")
        << QList<int>{-EAGAIN} << false
        << QList<QByteArray>{"B27B00", "C005", "913C64", "813C00"} << 1 << 1
        << QStringList{QStringLiteral("Send to synth: Connection timed out")};
    // An error other than -EAGAIN is not waited for.
    QTest::newRow("refused") << QList<int>{-EIO} << true
                             << QList<QByteArray>{"B27B00", "C005", "913C64", "813C00"} << 0
                             << 1 << refused;
    // The silence owed goes out before the next message.
    QTest::newRow("refused with its silence")
        << QList<int>{-EIO, -EIO} << true
        << QList<QByteArray>{"B27B00", "C005", "913C64", "813C00"} << 0 << 1 << refused;
    // The silence for channel 3 goes through between the two refusals, but that does not end the
    // failure: there is still one warning. The lost program change brings a silence too, on its
    // own channel.
    QTest::newRow("refused twice in a row")
        << QList<int>{-EIO, 0, -EIO} << true
        << QList<QByteArray>{"B27B00", "B07B00", "913C64", "813C00"} << 0 << 1 << refused;
    QTest::newRow("refused after a send went through")
        << QList<int>{0, -EIO} << true
        << QList<QByteArray>{"824000", "B07B00", "913C64", "813C00"} << 0 << 1 << refused;
    // A send that goes through ends the failure; the next refusal is new.
    QTest::newRow("refused, recovered, refused")
        << QList<int>{-EIO, 0, 0, 0, -EIO} << true
        << QList<QByteArray>{"B27B00", "C005", "913C64", "B17B00"} << 0 << 2
        << (refused + refused);
}

void TestMidiOutputAlsa::refusedSendsAreReportedOnceAndLeaveNoNoteSounding()
{
    QFETCH(QList<int>, sequencerAnswers);
    QFETCH(bool, room);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(int, waits);
    QFETCH(int, warnings);
    QFETCH(QStringList, reports);

    TAlsaSeqWriter writer(nullptr, OutputPort, answerInTurn, waitInTurn);
    TMidiOutputAlsa output(QStringLiteral("synth"), &writer, Destination);
    output.open();
    // Sent while the answers are still empty, so it goes through and leaves a note sounding for
    // the note-off below to end.
    output.sendShort(noteOnMessage(3, 64, 90));
    sentEvents.clear();
    answers = sequencerAnswers;
    roomComes = room;
    waitsForRoom = 0;
    failureWarnings.clear();
    QSignalSpy failed(&output, &TMidiOutput::sendFailed);
    // The handler is in place during the four sends alone. It is put back before the comparisons,
    // which return from the method when they fail.
    previousHandler = qInstallMessageHandler(keepFailureWarnings);
    output.sendShort(noteOffMessage(3, 64, 0));
    output.sendShort(programChangeMessage(1, 6));
    output.sendShort(noteOnMessage(2, 60, 100));
    // In the last row this note-off is refused, and its silence B1 7B 00 still goes out, although
    // no further message follows.
    output.sendShort(noteOffMessage(2, 60, 0));
    qInstallMessageHandler(previousHandler);
    // Answers left over would be taken by the note-on of the next row, which is sent before the
    // list is set again.
    answers.clear();

    QList<QByteArray> hex;
    for (int i = 0; i < sentEvents.size(); ++i)
        hex << sentHex(i);
    QCOMPARE(hex, sent);
    QCOMPARE(waitsForRoom, waits);
    QCOMPARE(failureWarnings.size(), warnings);
    QStringList reported;
    for (const QList<QVariant> &report : qAsConst(failed))
        reported << report.at(0).toString();
    QCOMPARE(reported, reports);
}

KORVEL_TEST_GUILESS_MAIN(TestMidiOutputAlsa)
#include "tst_midioutputalsa.moc"
