#include "theory/catalogues/mididrum.h"

#include <QtTest>

// Looking drums up in a drum list, and the process-wide list before the
// start-up load has filled it.
class TestMidiDrum : public QObject
{
    Q_OBJECT

private slots:
    void processListStartsEmpty();
    void findsTheFirstDrumWithTheNumber();
};

void TestMidiDrum::processListStartsEmpty()
{
    QVERIFY(midiDrums().isEmpty());
    QVERIFY(!findMidiDrum(midiDrums(), 38));
}

void TestMidiDrum::findsTheFirstDrumWithTheNumber()
{
    TMidiDrumList drums;
    for (const auto &entry : {qMakePair(39, QStringLiteral("Hand Clap")),
                              qMakePair(38, QStringLiteral("Acoustic Snare")),
                              qMakePair(38, QStringLiteral("Second Snare"))}) {
        auto *drum = new TMidiDrum;
        drum->number = entry.first;
        drum->name = entry.second;
        drums.append(drum);
    }
    QCOMPARE(findMidiDrum(drums, 38)->name, QStringLiteral("Acoustic Snare"));
    QCOMPARE(findMidiDrum(drums, 39)->name, QStringLiteral("Hand Clap"));
    QVERIFY(!findMidiDrum(drums, 56));
}

QTEST_GUILESS_MAIN(TestMidiDrum)
#include "tst_mididrum.moc"
