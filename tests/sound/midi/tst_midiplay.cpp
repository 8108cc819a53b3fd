#include "core/base/taskresult.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "support/seeddatabase.h"
#include "theory/timesigdata.h"

#include <QtTest>

class TestMidiPlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void constructionReportsTheDefaultTempo();
    void tempoIsClamped_data();
    void tempoIsClamped();
    void tempoResetsTheGrouping();
    void tempoAndTimeSignature();
    void tempoCountsTheMetresBeat_data();
    void tempoCountsTheMetresBeat();
    void audioSystemOwnsThePlayer();
};

void TestMidiPlay::initTestCase()
{
    // The metres come from the reference tables, as after the data load.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestMidiPlay::constructionReportsTheDefaultTempo()
{
    TMidiPlay player;
    QCOMPARE(player.tempo(), 90);
    QCOMPARE(player.timeSig(), int(TTimeSigClass::ts44));
    QCOMPARE(player.grouping(), QStringLiteral("S"));
}

void TestMidiPlay::tempoIsClamped_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("stored");
    QTest::newRow("0 stands for 90") << 0 << 90;
    QTest::newRow("below the range") << 10 << 20;
    QTest::newRow("negative") << -40 << 20;
    QTest::newRow("lowest") << 20 << 20;
    QTest::newRow("inside") << 132 << 132;
    QTest::newRow("highest") << 360 << 360;
    QTest::newRow("above the range") << 500 << 360;
}

void TestMidiPlay::tempoIsClamped()
{
    QFETCH(int, requested);
    QFETCH(int, stored);
    TMidiPlay player;
    QSignalSpy changes(&player, &TMidiPlay::TempoChanged);
    player.setTempo(requested);
    QCOMPARE(player.tempo(), stored);
    QCOMPARE(changes.count(), 1);
    // The beat unit of 4/4: a crotchet without dots.
    QCOMPARE(changes.first(), QVariantList({stored, 4, 0}));
}

void TestMidiPlay::tempoResetsTheGrouping()
{
    TMidiPlay player;
    player.setTempoTimeSig(100, TTimeSigClass::ts44, QStringLiteral("3,3,2"));
    QCOMPARE(player.grouping(), QStringLiteral("3,3,2"));
    player.setTempo(110);
    QCOMPARE(player.grouping(), QStringLiteral("S"));
    QCOMPARE(player.timeSig(), int(TTimeSigClass::ts44));
}

void TestMidiPlay::tempoAndTimeSignature()
{
    TMidiPlay player;
    QSignalSpy changes(&player, &TMidiPlay::TempoChanged);
    player.setTempoTimeSig(0, TTimeSigClass::ts34, QStringLiteral("S"));
    QCOMPARE(player.timeSig(), int(TTimeSigClass::ts34));
    QCOMPARE(player.tempo(), 90);
    QCOMPARE(changes.count(), 1);
    int duration = 0;
    int dots = -1;
    TMidiPlay::countedBeat(TTimeSigClass::ts44, duration, dots);
    QCOMPARE(duration, 4);
    QCOMPARE(dots, 0);
}

void TestMidiPlay::tempoCountsTheMetresBeat_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("dots");
    QTest::newRow("2/2: minims") << int(TTimeSigClass::ts22) << 2 << 0;
    QTest::newRow("3/8: quavers") << int(TTimeSigClass::ts38) << 8 << 0;
    QTest::newRow("6/8: dotted crotchets") << int(TTimeSigClass::ts68) << 4 << 1;
    QTest::newRow("12/8: dotted crotchets") << int(TTimeSigClass::ts128) << 4 << 1;
    QTest::newRow("6/4: dotted minims") << int(TTimeSigClass::ts64) << 2 << 1;
    QTest::newRow("5/4: crotchets") << int(TTimeSigClass::ts54) << 4 << 0;
}

void TestMidiPlay::tempoCountsTheMetresBeat()
{
    QFETCH(int, timeSig);
    QFETCH(int, duration);
    QFETCH(int, dots);
    TMidiPlay player;
    QSignalSpy changes(&player, &TMidiPlay::TempoChanged);
    player.setTempoTimeSig(60, timeSig, QStringLiteral("S"));
    player.setTempo(400);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0), QVariantList({60, duration, dots}));
    // A new tempo keeps the metre and reports its beat again.
    QCOMPARE(changes.at(1), QVariantList({360, duration, dots}));
}

void TestMidiPlay::audioSystemOwnsThePlayer()
{
    TAudioSystem *system = TAudioSystem::instance();
    QVERIFY(system);
    QCOMPARE(TAudioSystem::instance(), system);
    QCOMPARE(system->midiPlay.objectName(), QStringLiteral("midiplay"));
    QCOMPARE(system->midiPlay.tempo(), 90);
    QCOMPARE(system->midiPlay.timeSig(), int(TTimeSigClass::ts44));
    QCOMPARE(system->midiPlay.grouping(), QStringLiteral("S"));
}

QTEST_GUILESS_MAIN(TestMidiPlay)
#include "tst_midiplay.moc"
