/*
 * Packs MIDI messages into words and compares them bit for bit, then splits words back into bytes
 * and asks which count as a note-off. The expected values share one layout: status in the low
 * byte, then the first data byte, then the second, so 0x503C90 is status 0x90, note 60 (0x3C) and
 * velocity 80 (0x50).
 */
#include "support/testregistry.h"
#include "theory/midifile/midimessage.h"

#include <QTest>

// Packing MIDI messages into words and reading them back.
class TestMidiMessage : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void pitchBendSplitsSevenBits();
    void noteOff_data();
    void noteOff();
};

void TestMidiMessage::words_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("program 1 on channel 1") << programChangeMessage(1, 1) << 0xC0u;
    QTest::newRow("program 128 on channel 10") << programChangeMessage(10, 128) << 0x7FC9u;
    QTest::newRow("note on") << noteOnMessage(1, 60, 80) << 0x503C90u;
    QTest::newRow("note off channel 16") << noteOffMessage(16, 60, 0) << 0x3C8Fu;
    QTest::newRow("data masked to 7 bits") << noteOnMessage(2, 0xBC, 0xFF) << 0x7F3C91u;
    // Channel 0 wraps to low status bits of 15, as channel 16 has, hence 0xBF.
    QTest::newRow("channel 0 wraps to 16") << controlChangeMessage(0, 7, 100) << 0x6407BFu;
    QTest::newRow("all notes off") << allNotesOffMessage(3) << 0x7BB2u;
    QTest::newRow("song select") << songSelectMessage(130) << 0x02F3u;
    // The status is not masked and the parts are added, so bit 8 of 0x1F5 carries into the first
    // data byte: 0x1F5 + 0x100 + 0x20000 = 0x202F5.
    QTest::newRow("status taken as given") << midiMessage(0x1F5, 1, 2) << 0x202F5u;
}

void TestMidiMessage::words()
{
    QFETCH(quint32, word);
    QFETCH(quint32, expected);
    QCOMPARE(word, expected);
}

void TestMidiMessage::pitchBendSplitsSevenBits()
{
    uchar status = 0;
    uchar data1 = 0;
    uchar data2 = 0;
    // The low seven bits go into the first data byte: 8192 is 64 * 128 + 0, and 16383 is 127 * 128
    // + 127.
    splitMidiMessage(pitchBendMessage(1, 8192), status, data1, data2);
    QCOMPARE(int(status), 0xE0);
    QCOMPARE(int(data1), 0);
    QCOMPARE(int(data2), 64);
    splitMidiMessage(pitchBendMessage(5, 16383), status, data1, data2);
    QCOMPARE(int(status), 0xE4);
    QCOMPARE(int(data1), 127);
    QCOMPARE(int(data2), 127);
}

void TestMidiMessage::noteOff_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<bool>("off");
    QTest::newRow("note on") << noteOnMessage(1, 60, 80) << false;
    QTest::newRow("note on velocity 0") << noteOnMessage(1, 60, 0) << true;
    QTest::newRow("note off with velocity") << noteOffMessage(4, 60, 64) << true;
    QTest::newRow("control change value 0") << controlChangeMessage(1, 64, 0) << false;
    // Status is read from the low byte alone, here 0, so 0x90 one byte up must not match.
    QTest::newRow("system byte 0x90 above the low byte") << quint32(0x9000) << false;
}

void TestMidiMessage::noteOff()
{
    QFETCH(quint32, word);
    QFETCH(bool, off);
    QCOMPARE(isNoteOffMessage(word), off);
}

KORVEL_TEST_GUILESS_MAIN(TestMidiMessage)
#include "tst_midimessage.moc"
