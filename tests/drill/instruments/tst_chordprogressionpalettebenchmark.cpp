/*
 * Times setupChords on a shown palette and fails when the fastest run reaches the limit.
 * initTestCase loads the seed database's harmony data into the shared THarData instance, and the
 * timing test takes its major and minor blanks from there, so the loading has to come first. One
 * setup lambda serves both QBENCHMARK, for Qt's own report, and the hand-timed runs that are held
 * against the limit.
 */
#include "drill/instruments/choprobuttons.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/timelimits.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/harmonydataloader.h"

#include <QElapsedTimer>
#include <QTest>
#include <QVBoxLayout>

#include <limits>

namespace {

// setupChords touches every button of the form each question.
constexpr double kSetupLimitMs = 20.0;
constexpr int kRuns = 20;

} // namespace

class TestChordProgressionPaletteBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setupChords();

private:
    SeedDatabase m_seed;
};

void TestChordProgressionPaletteBenchmark::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    QStringList messages;
    loadHarmonyData(THarData::instance(), m_seed.database(), messages);
    QCOMPARE(messages, QStringList());
}

// A shown palette switched between a major and a minor key in editor mode,
// the heaviest case: both key boxes change and the applied box is refilled.
void TestChordProgressionPaletteBenchmark::setupChords()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *palette = new TChoProButtons(&host);
    layout->addWidget(palette);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const THarData &data = THarData::instance();
    int tonality = 1;
    const auto setup = [&] {
        palette->setupChords({}, tonality == 1 ? data.majorPaletteBlanks : data.minorPaletteBlanks,
                             TChoProSymbolStyle(), tonality, true);
        // Flips the key for the next call: 3 - 1 gives 2 and 3 - 2 gives 1, so two calls in a row
        // never set up the same key.
        tonality = 3 - tonality;
    };
    QBENCHMARK {
        setup();
    }
    // The fastest run counts, since other load on the machine can lengthen a run but not shorten
    // it.
    double bestMs = std::numeric_limits<double>::max();
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        setup();
        bestMs = qMin(bestMs, timer.nsecsElapsed() / 1e6);
    }
    qInfo("setupChords: best of %d runs %.2f ms (limit %.0f ms)", kRuns, bestMs, kSetupLimitMs);
    // Where time limits do not hold, the time is just logged.
    if (timeLimitsHold)
        QVERIFY2(bestMs < kSetupLimitMs, qPrintable(QString::number(bestMs)));
}

KORVEL_TEST_MAIN(TestChordProgressionPaletteBenchmark)
#include "tst_chordprogressionpalettebenchmark.moc"
