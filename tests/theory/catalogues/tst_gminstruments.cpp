/*
 * Checks the fixed list of programs, then draws from it many times with a fixed seed to see that
 * every program turns up and no other does.
 */
#include "core/base/random.h"
#include "support/testregistry.h"
#include "theory/catalogues/gminstruments.h"

#include <QSet>
#include <QTest>

// The random instrument of a drill whose options ask for one.
class TestGmInstruments : public QObject
{
    Q_OBJECT

private slots:
    void programsAreTheThirtyFive();
    void drawsEveryProgramAndNothingElse();
    void otherDrawsEveryProgramButTheOneGiven();
};

void TestGmInstruments::programsAreTheThirtyFive()
{
    const QList<int> programs = gmInstrumentPrograms();
    QCOMPARE(programs.count(), 35);
    QCOMPARE(programs.first(), 1);
    QCOMPARE(programs.last(), 76);
    // A set drops duplicates, so an equal count proves that the 35 programs differ.
    QCOMPARE(QSet<int>(programs.begin(), programs.end()).count(), 35);
    // No drum kit, effect or synthesizer program: the highest is the pan flute.
    for (int program : programs)
        QVERIFY(program >= 1 && program <= 76);
}

void TestGmInstruments::drawsEveryProgramAndNothingElse()
{
    seedRandom(7);
    const QList<int> programs = gmInstrumentPrograms();
    QSet<int> drawn;
    // With 35 programs each is due about 286 times, so a missing one points to the drawing and not
    // to chance.
    for (int i = 0; i < 10000; ++i) {
        const int program = randomGmInstrument();
        QVERIFY2(programs.contains(program), qPrintable(QString::number(program)));
        drawn.insert(program);
    }
    QCOMPARE(drawn.count(), programs.count());
}

void TestGmInstruments::otherDrawsEveryProgramButTheOneGiven()
{
    seedRandom(7);
    const QList<int> programs = gmInstrumentPrograms();
    // Excludes the first, an inner and the last program in turn, where a slip in skipping an entry
    // would show. The inner one must be in the list, or the count would not drop by one.
    for (int besides : {programs.first(), 41, programs.last()}) {
        QSet<int> drawn;
        for (int i = 0; i < 2000; ++i)
            drawn.insert(otherGmInstrument(besides));
        QVERIFY(!drawn.contains(besides));
        QCOMPARE(drawn.count(), programs.count() - 1);
    }
}

KORVEL_TEST_GUILESS_MAIN(TestGmInstruments)
#include "tst_gminstruments.moc"
