/*
 * Feeds raw MIDI bytes to handlePacket and compares the signals that come out: msgShort for
 * messages packed into a number, msgLong for whole System Exclusive messages. No sequencer takes
 * part. A row's packets go to one input in order, so a System Exclusive begun in one can end in
 * the next. A second test checks an input that is opened but not started.
 */
#include "sound/alsa/midiinputalsa.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

class TestMidiInputAlsa : public QObject
{
    Q_OBJECT

private slots:
    void packetsAreCutIntoMessages_data();
    void packetsAreCutIntoMessages();
    void notStartedInputReceivesFromNoOne();
};

void TestMidiInputAlsa::packetsAreCutIntoMessages_data()
{
    QTest::addColumn<QByteArrayList>("packets");
    QTest::addColumn<QList<uint>>("shortMessages");
    QTest::addColumn<QByteArrayList>("longMessages");

    // The status byte is the lowest byte of the number and the data bytes follow above it: 90 3C
    // 64 becomes 0x643C90.
    QTest::newRow("two messages in one packet")
        << QByteArrayList{"903C64803C00"} << QList<uint>{0x643C90, 0x003C80} << QByteArrayList();
    QTest::newRow("clock first drops the packet")
        << QByteArrayList{"F8903C64"} << QList<uint>() << QByteArrayList();
    QTest::newRow("active sensing first drops the packet")
        << QByteArrayList{"FE903C64"} << QList<uint>() << QByteArrayList();
    QTest::newRow("clock later is a message")
        << QByteArrayList{"903C64F8"} << QList<uint>{0x643C90, 0xF8} << QByteArrayList();
    QTest::newRow("cut message is lost")
        << QByteArrayList{"903C"} << QList<uint>() << QByteArrayList();
    // C0 05 is complete and emitted; B0 07 lacks its third byte and is dropped without affecting
    // the message before it.
    QTest::newRow("message cut after a whole one")
        << QByteArrayList{"C005B007"} << QList<uint>{0x05C0} << QByteArrayList();
    QTest::newRow("program change of two bytes")
        << QByteArrayList{"C005"} << QList<uint>{0x05C0} << QByteArrayList();
    QTest::newRow("song position")
        << QByteArrayList{"F20102"} << QList<uint>{0x0201F2} << QByteArrayList();
    QTest::newRow("System Exclusive over two packets")
        << QByteArrayList{"F07E7F", "0601F7"} << QList<uint>() << QByteArrayList{"F07E7F0601F7"};
    QTest::newRow("System Exclusive between messages")
        << QByteArrayList{"F07DF7903C64"} << QList<uint>{0x643C90} << QByteArrayList{"F07DF7"};
    QTest::newRow("a new start drops an unfinished System Exclusive")
        << QByteArrayList{"F00102", "F003F7"} << QList<uint>() << QByteArrayList{"F003F7"};
    // After the note-on, 3E is a data byte with no status of its own; it is not taken as the start
    // of a second note-on.
    QTest::newRow("running status is not read")
        << QByteArrayList{"903C643E64"} << QList<uint>{0x643C90} << QByteArrayList();
    QTest::newRow("empty packet") << QByteArrayList{""} << QList<uint>() << QByteArrayList();
}

void TestMidiInputAlsa::packetsAreCutIntoMessages()
{
    QFETCH(QByteArrayList, packets);
    QFETCH(QList<uint>, shortMessages);
    QFETCH(QByteArrayList, longMessages);

    TMidiInputAlsa input(QStringLiteral("keyboard"), nullptr, 0, snd_seq_addr_t{20, 0});
    QSignalSpy shortSpy(&input, &TMidiInput::msgShort);
    QSignalSpy longSpy(&input, &TMidiInput::msgLong);
    for (const QByteArray &hex : qAsConst(packets)) {
        const QByteArray bytes = QByteArray::fromHex(hex);
        // The signals have to be emitted within this call, because the spies are read right after
        // the loop without running an event loop.
        input.handlePacket(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
    }

    QList<uint> emittedShort;
    for (const QList<QVariant> &arguments : qAsConst(shortSpy)) {
        emittedShort.append(arguments.at(0).toUInt());
        QCOMPARE(arguments.at(1).toUInt(), 0u);
    }
    QCOMPARE(emittedShort, shortMessages);
    QByteArrayList emittedLong;
    for (const QList<QVariant> &arguments : qAsConst(longSpy))
        emittedLong.append(arguments.at(0).toByteArray().toHex().toUpper());
    QCOMPARE(emittedLong, longMessages);
}

void TestMidiInputAlsa::notStartedInputReceivesFromNoOne()
{
    TMidiInputAlsa input(QStringLiteral("keyboard"), nullptr, 0, snd_seq_addr_t{20, 0});
    QCOMPARE(input.open(), QString());
    // The address is the one the input was built with, so it is the missing start that makes the
    // answer no.
    QVERIFY(!input.receivesFrom(snd_seq_addr_t{20, 0}));
    input.stop();
    input.close();
    QVERIFY(!input.isOpen);
}

KORVEL_TEST_GUILESS_MAIN(TestMidiInputAlsa)
#include "tst_midiinputalsa.moc"
