#include "sound/audio/waveanalyser.h"

#include "support/analyserrun.h"
#include "support/labelledtrack.h"
#include "support/pitchscore.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

constexpr double kLeastAccuracy = 0.98;
constexpr double kMostOctaveErrors = 0.01;
constexpr int kBufferSize = 512;

} // namespace

// The pitch chain on a fixed part of the generated labelled audio: one
// voice-like track at each rate. The whole set, with the instruments, is
// the benchmark's (bench_pitchchain).
class TestPitchAccuracy : public QObject
{
    Q_OBJECT

private slots:
    void voiceTracks_data();
    void voiceTracks();
};

void TestPitchAccuracy::voiceTracks_data()
{
    QTest::addColumn<QString>("track");
    QTest::newRow("44.1 kHz") << QStringLiteral("voice-44100-0");
    QTest::newRow("48 kHz") << QStringLiteral("voice-48000-0");
}

void TestPitchAccuracy::voiceTracks()
{
    QFETCH(QString, track);
    LabelledTrack labelled;
    QCOMPARE(labelled.load(track), QString());
    QVERIFY(labelled.notes.size() >= 10);
    AnalyserRun run;
    run.play(labelled.samples, labelled.rate, kBufferSize);
    QVector<PitchFrame> frames;
    for (const AnalyserRun::Frame &frame : run.frames)
        frames.append({frame.ms / 1000.0, double(frame.pitch)});
    const double frameEnd = double(TWaveAnalyser::kDefaultFrameLength / 2) / labelled.rate;
    PitchTally total;
    for (const LabelledNote &note : labelled.notes)
        total.add(scoreNote(note, frames, frameEnd, {}));
    QVERIFY(total.frames > 100);
    QVERIFY2(total.accuracy() >= kLeastAccuracy, qPrintable(QString::number(total.accuracy())));
    QVERIFY2(total.octaveErrorShare() <= kMostOctaveErrors, qPrintable(QString::number(total.octaveErrorShare())));
    // Every note is found at some frame.
    QCOMPARE(total.latencies.size(), total.notes);
}

KORVEL_TEST_MAIN(TestPitchAccuracy)
#include "tst_pitchaccuracy.moc"
