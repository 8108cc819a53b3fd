#include "theory/midifile/smf.h"

#include <QDir>
#include <QtTest>

// The program's own MIDI files, written at build time from their listings
// under resources/midi/: each is in the resources and reads as a standard
// MIDI file with the events its listing gives.
class TestMidiResources : public QObject
{
    Q_OBJECT

private slots:
    void everyFileReads();
    void gmSetupStartsWithSystemOn();
    void gmSetupResetsEveryChannel_data();
    void gmSetupResetsEveryChannel();
};

namespace {

constexpr int kResetAllControllers = 121;
constexpr int kPanController = 10;
constexpr int kPanCentre = 64;
constexpr int kSetupVolume = 100;

// The channel's control changes as (controller, value) in file order.
QList<QPair<int, int>> controlChanges(const TSMF &file, int channel)
{
    QList<QPair<int, int>> out;
    for (int index = 0; index < file.eventCount(); ++index) {
        const TSMFEvent event = file.event(index);
        if (event.type == TSMFEvent::evControlChange && event.channel() == channel)
            out.append({event.firstData(), event.secondData()});
    }
    return out;
}

// The program numbers (1..128) the channel is set to.
QList<int> programChanges(const TSMF &file, int channel)
{
    QList<int> out;
    for (int index = 0; index < file.eventCount(); ++index) {
        const TSMFEvent event = file.event(index);
        if (event.type == TSMFEvent::evProgramChange && event.channel() == channel)
            out.append(event.firstData() + 1);
    }
    return out;
}

} // namespace

void TestMidiResources::everyFileReads()
{
    const QStringList names = QDir(QStringLiteral(":/midi")).entryList(QDir::Files);
    QVERIFY(names.contains(QStringLiteral("gmsetup.mid")));
    for (const QString &name : names) {
        TSMF file(true);
        QVERIFY2(file.readResource(name).isEmpty(), qPrintable(name));
        QVERIFY2(file.eventCount() > 0, qPrintable(name));
    }
}

void TestMidiResources::gmSetupStartsWithSystemOn()
{
    TSMF file(true);
    QCOMPARE(file.readResource(QStringLiteral("gmsetup.mid")), QString());
    const TSMFEvent first = file.event(0);
    QCOMPARE(first.type, TSMFEvent::evSysEx);
    QCOMPARE(first.data, QByteArray::fromHex("F07E7F0901F7"));
    // Every channel message comes after it, later in time.
    for (int index = 1; index < file.eventCount(); ++index) {
        QVERIFY(file.event(index).type != TSMFEvent::evSysEx);
        QVERIFY(file.event(index).tick > first.tick);
    }
}

void TestMidiResources::gmSetupResetsEveryChannel_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QList<int>>("programs");
    for (int channel = 1; channel <= 16; ++channel) {
        const QList<int> programs = channel == TSMFEvent::PercussionChannel ? QList<int>()
                                                                             : QList<int>{1};
        QTest::addRow("channel %d", channel) << channel << programs;
    }
}

void TestMidiResources::gmSetupResetsEveryChannel()
{
    QFETCH(int, channel);
    QFETCH(QList<int>, programs);
    TSMF file(true);
    QCOMPARE(file.readResource(QStringLiteral("gmsetup.mid")), QString());
    const QList<QPair<int, int>> expected{{kResetAllControllers, 0},
                                          {TSMFEvent::VolumeController, kSetupVolume},
                                          {kPanController, kPanCentre}};
    QCOMPARE(controlChanges(file, channel), expected);
    QCOMPARE(programChanges(file, channel), programs);
}

QTEST_GUILESS_MAIN(TestMidiResources)
#include "tst_midiresources.moc"
