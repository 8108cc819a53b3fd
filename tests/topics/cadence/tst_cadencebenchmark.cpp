#include "core/base/random.h"
#include "notation/model/notationscore.h"
#include "support/testregistry.h"
#include "support/timelimits.h"
#include "support/topicfixture.h"
#include "theory/catalogues/cadencemidifilelist.h"
#include "theory/key.h"
#include "theory/midifile/smf.h"
#include "topics/cadence/vcaddrill.h"
#include "topics/cadence/vcadtopic.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// A cadence question reads its piece and renders it while the student
// waits for it.
constexpr double medianLimitMs = 20.0;

// The filter that finds the piece, by its own cadences.
TCadenceFilter filterOf(const TCadenceMidiFile &file)
{
    TCadenceFilter filter;
    filter.useNames = false;
    filter.cadType1 = file.chordNumId1;
    filter.cadType2 = file.chordNumId2;
    filter.useMajor = file.major;
    filter.useMelody = file.melody;
    return filter;
}

// The key of the piece's tonality with three flats: a question's widest
// move from the written key.
TKey questionKey(const TCadenceMidiFile &file)
{
    return TKey::fromSignedAccidentals(-TVCadDrill::mostAccidentals,
                                       file.major ? TTonalityClass::tonMajor
                                                  : TTonalityClass::tonHarmonicMinor);
}

} // namespace

// How long the cadence drill takes to read a piece of the catalogue in a
// question's key and render it as a MIDI file: QtTest's figure for the
// whole catalogue, and the median and the slowest of the pieces timed one
// by one, the median held to its limit.
class TestCadenceBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void prepareCadence();
    void medianPreparationTime();

private:
    std::unique_ptr<TopicFixture> m_fixture;
    TVCadDrill *m_drill = nullptr;
};

void TestCadenceBenchmark::initTestCase()
{
    m_fixture = std::make_unique<TopicFixture>(TVCadTopic::topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_drill = qobject_cast<TVCadDrill *>(m_fixture->drill.get());
    QVERIFY(m_drill);
    QVERIFY(!cadenceMidiFiles().isEmpty());
}

void TestCadenceBenchmark::cleanupTestCase()
{
    m_fixture.reset();
}

// Every piece of the catalogue, once.
void TestCadenceBenchmark::prepareCadence()
{
    seedRandom(218);
    QBENCHMARK {
        for (const TCadenceMidiFile *file : cadenceMidiFiles()) {
            m_drill->cadenceFilter = filterOf(*file);
            m_drill->prepareCadence(m_drill->questionMidi, m_drill->questionScore,
                                    m_drill->questionFileName, questionKey(*file));
        }
    }
}

void TestCadenceBenchmark::medianPreparationTime()
{
    seedRandom(218);
    QVector<double> times;
    for (const TCadenceMidiFile *file : cadenceMidiFiles()) {
        m_drill->cadenceFilter = filterOf(*file);
        QElapsedTimer timer;
        timer.start();
        const QString error = m_drill->prepareCadence(m_drill->questionMidi, m_drill->questionScore,
                                                      m_drill->questionFileName, questionKey(*file));
        times << double(timer.nsecsElapsed()) / 1e6;
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    std::sort(times.begin(), times.end());
    const double median = times.at(times.size() / 2);
    qInfo("%d pieces, median %.3f ms, slowest %.3f ms", int(times.size()), median, times.last());
    if (timeLimitsHold)
        QVERIFY2(median < medianLimitMs, qPrintable(QString::number(median)));
}

KORVEL_TEST_MAIN(TestCadenceBenchmark)
#include "tst_cadencebenchmark.moc"
