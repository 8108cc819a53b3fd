/*
 * Checks the packing of short MIDI messages into ALSA sequencer events by a round trip:
 * encodeMidiWord() builds the event, and the ALSA library's own decoder turns it back into bytes
 * for comparison with the expected ones. A second table holds words that must be refused.
 */
#include "sound/alsa/alsamidievent.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

// The bytes the sequencer's own decoder makes of the event, each message
// with its status byte.
QByteArray decodedBytes(const snd_seq_event_t &event)
{
    snd_midi_event_t *decoder = nullptr;
    // An empty result matches no row, so a failure here or in decoding fails the test instead of
    // passing unseen.
    if (snd_midi_event_new(16, &decoder) != 0)
        return QByteArray();
    snd_midi_event_no_status(decoder, 1);
    unsigned char bytes[16];
    const long length = snd_midi_event_decode(decoder, bytes, sizeof bytes, &event);
    snd_midi_event_free(decoder);
    return length > 0 ? QByteArray(reinterpret_cast<const char *>(bytes), int(length)) : QByteArray();
}

} // namespace

class TestAlsaMidiEvent : public QObject
{
    Q_OBJECT

private slots:
    void wordsBecomeEvents_data();
    void wordsBecomeEvents();
    void wordsWithoutAnEventAreRefused_data();
    void wordsWithoutAnEventAreRefused();
};

void TestAlsaMidiEvent::wordsBecomeEvents_data()
{
    QTest::addColumn<uint>("message");
    QTest::addColumn<QByteArray>("bytes");

    // The status is the lowest byte of the word and the data bytes follow upwards, so 0x403C80
    // becomes 80 3C 40.
    QTest::newRow("note off") << 0x403C80u << QByteArray("803C40");
    QTest::newRow("note on, channel 16") << 0x643C9Fu << QByteArray("9F3C64");
    // Velocity 0 must stay a note on and not become a note off.
    QTest::newRow("note on, velocity 0") << 0x003C90u << QByteArray("903C00");
    // The top bit is dropped from each data byte: 0xBC gives 3C and 0xFF gives 7F.
    QTest::newRow("data bytes keep 7 bits") << 0xFFBC90u << QByteArray("903C7F");
    QTest::newRow("key pressure") << 0x103CA0u << QByteArray("A03C10");
    QTest::newRow("control change") << 0x4607B1u << QByteArray("B10746");
    QTest::newRow("program change") << 0x05C0u << QByteArray("C005");
    QTest::newRow("channel pressure") << 0x40D3u << QByteArray("D340");
    QTest::newRow("pitch bend top") << 0x7F7FE0u << QByteArray("E07F7F");
    // The low seven bits come first, so 00 40 means 0x40 * 128 = 8192, the middle of 0 to 16383.
    QTest::newRow("pitch bend centre") << 0x4000E0u << QByteArray("E00040");
    QTest::newRow("pitch bend bottom") << 0x0000E2u << QByteArray("E20000");
    QTest::newRow("quarter frame") << 0x35F1u << QByteArray("F135");
    QTest::newRow("song position") << 0x0201F2u << QByteArray("F20102");
    QTest::newRow("song select") << 0x03F3u << QByteArray("F303");
    QTest::newRow("tune request") << 0xF6u << QByteArray("F6");
    QTest::newRow("clock") << 0xF8u << QByteArray("F8");
    QTest::newRow("start") << 0xFAu << QByteArray("FA");
    QTest::newRow("continue") << 0xFBu << QByteArray("FB");
    QTest::newRow("stop") << 0xFCu << QByteArray("FC");
    QTest::newRow("active sensing") << 0xFEu << QByteArray("FE");
    QTest::newRow("reset") << 0xFFu << QByteArray("FF");
}

void TestAlsaMidiEvent::wordsBecomeEvents()
{
    QFETCH(uint, message);
    QFETCH(QByteArray, bytes);

    // The event starts uninitialised, so encodeMidiWord() has to set whatever the decoder reads.
    snd_seq_event_t event;
    QVERIFY(encodeMidiWord(message, event));
    QVERIFY(snd_seq_ev_is_fixed(&event));
    QCOMPARE(decodedBytes(event).toHex().toUpper(), bytes);
}

void TestAlsaMidiEvent::wordsWithoutAnEventAreRefused_data()
{
    QTest::addColumn<uint>("message");

    // 0x45 has its top bit clear and so cannot be a status.
    QTest::newRow("data byte") << 0x45u;
    QTest::newRow("System Exclusive start") << 0xF0u;
    QTest::newRow("System Exclusive end") << 0xF7u;
    QTest::newRow("undefined F4") << 0xF4u;
    QTest::newRow("undefined F5") << 0xF5u;
    QTest::newRow("undefined F9") << 0xF9u;
    QTest::newRow("undefined FD") << 0xFDu;
}

void TestAlsaMidiEvent::wordsWithoutAnEventAreRefused()
{
    QFETCH(uint, message);

    snd_seq_event_t event;
    QVERIFY(!encodeMidiWord(message, event));
}

KORVEL_TEST_GUILESS_MAIN(TestAlsaMidiEvent)
#include "tst_alsamidievent.moc"
