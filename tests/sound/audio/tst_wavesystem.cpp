/*
 * Alters the hardware lists of a wave system and checks which device signals follow and what its
 * own lists hold afterwards. Each test edits the hardware lists, emits signalAudioHardwareChanged
 * and then runs the event loop, because the comparison waits in the queue until then. Results read
 * before processEvents would still show the old state.
 */
#include "sound/audio/waveinput.h"
#include "sound/audio/waveoutput.h"
#include "support/hotplugwavesystem.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

// The comparison after a hardware change: at most one device per direction
// is reported, an empty name before the rebuild and its name after.
class TestWaveSystem : public QObject
{
    Q_OBJECT

private slots:
    void hardwareChange_data();
    void hardwareChange();
    void emptyNameComesBeforeTheRebuild();
};

using Names = QStringList;

void TestWaveSystem::hardwareChange_data()
{
    QTest::addColumn<Names>("before");
    QTest::addColumn<Names>("after");
    // Each signal as "<name>|<added>".
    QTest::addColumn<Names>("expected");
    QTest::addColumn<int>("refreshes");

    QTest::newRow("one added") << Names{"A"} << Names{"A", "B"} << Names{"|1", "B|1"} << 1;
    QTest::newRow("one removed") << Names{"A", "B"} << Names{"B"} << Names{"|0", "A|0"} << 1;
    // C and B are both new, but only C, which stands first in the new list, is signalled. The
    // single rebuild still takes in all three names.
    QTest::newRow("two added at once, first reported")
        << Names{"A"} << Names{"C", "A", "B"} << Names{"|1", "C|1"} << 1;
    // Two devices before and two after: with the count unchanged nothing is signalled or rebuilt,
    // though C has taken B's place.
    QTest::newRow("replaced between notifications")
        << Names{"A", "B"} << Names{"A", "C"} << Names{} << 0;
    // The count grows from one to two, but no name is new, so the old list of one stays.
    QTest::newRow("same name added again")
        << Names{"A"} << Names{"A", "A"} << Names{} << 0;
    QTest::newRow("name differs in case only")
        << Names{"A"} << Names{"A", "a"} << Names{"|1", "a|1"} << 1;
}

namespace {

Names recorded(const QSignalSpy &spy)
{
    Names result;
    for (const QList<QVariant> &call : spy)
        result << call.at(0).toString() + QLatin1Char('|') + QString::number(call.at(1).toInt());
    return result;
}

} // namespace

void TestWaveSystem::hardwareChange()
{
    QFETCH(Names, before);
    QFETCH(Names, after);
    QFETCH(Names, expected);
    QFETCH(int, refreshes);

    // Outputs and inputs follow the same rule, each on its own.
    HotPlugWaveSystem system(before, before);
    QSignalSpy outputChanges(&system, &TWaveSystem::waveOutDeviceChanged);
    QSignalSpy inputChanges(&system, &TWaveSystem::waveInDeviceChanged);
    system.hardwareOutputs = after;
    system.hardwareInputs = after;
    emit system.signalAudioHardwareChanged();
    // Queued: nothing happens until the system's thread runs it.
    QCOMPARE(outputChanges.count(), 0);
    QCoreApplication::processEvents();

    QCOMPARE(recorded(outputChanges), expected);
    QCOMPARE(recorded(inputChanges), expected);
    QCOMPARE(system.outputRefreshes, refreshes);
    QCOMPARE(system.inputRefreshes, refreshes);
    QCOMPARE(system.outputDeviceNames, refreshes ? after : before);
    QCOMPARE(system.outputs.size(), system.outputDeviceNames.size());
}

void TestWaveSystem::emptyNameComesBeforeTheRebuild()
{
    // Inputs come first and outputs second: no input here, one output.
    HotPlugWaveSystem system({}, {"Speakers"});
    QStringList seen;
    // A spy keeps only the arguments, so this slot also records the name list as it stands while
    // the signal is being delivered.
    connect(&system, &TWaveSystem::waveOutDeviceChanged, this,
            [&](const QString &name, bool) { seen << name + QLatin1Char('=')
                                                         + system.outputDeviceNames.join(','); });
    system.hardwareOutputs << QStringLiteral("Headphones");
    emit system.signalAudioHardwareChanged();
    QCoreApplication::processEvents();
    QCOMPARE(seen, (QStringList{"=Speakers", "Headphones=Speakers,Headphones"}));
    // Without an input device the default index is -1, not 0.
    QCOMPARE(system.defaultInputIndex, -1);
}

KORVEL_TEST_GUILESS_MAIN(TestWaveSystem)
#include "tst_wavesystem.moc"
