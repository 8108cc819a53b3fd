#include "sound/audio/waveanalyser.h"

#include "support/analyserrun.h"
#include "support/labelledtrack.h"
#include "support/pitchscore.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

constexpr double kLeastAccuracy = 0.97;
constexpr double kMostOctaveErrors = 0.01;
constexpr int kBufferSize = 512;

} // namespace

// The pitch chain on a fixed part of the generated labelled audio: a few
// tracks of each kind of voice, at both rates. The whole set is the
// benchmark's (bench_pitchchain).
class TestPitchAccuracy : public QObject
{
    Q_OBJECT

private slots:
    void tracksOfEachKind_data();
    void tracksOfEachKind();
};

void TestPitchAccuracy::tracksOfEachKind_data()
{
    QTest::addColumn<QStringList>("tracks");
    QTest::newRow("voice") << QStringList{QStringLiteral("voice-44100-0"), QStringLiteral("voice-48000-0")};
    // Odd harmonics only: the octave and fifth errors of the cepstrum.
    QTest::newRow("square") << QStringList{QStringLiteral("square-44100-0"), QStringLiteral("square-48000-1")};
    QTest::newRow("saw") << QStringList{QStringLiteral("saw-44100-0"), QStringLiteral("saw-48000-1")};
    QTest::newRow("pulse") << QStringList{QStringLiteral("pulse-44100-0"), QStringLiteral("pulse-48000-1")};
    QTest::newRow("low voices with reverb")
        << QStringList{QStringLiteral("lowreverb-44100-0"), QStringLiteral("lowreverb-48000-1")};
    QTest::newRow("consonant onsets") << QStringList{QStringLiteral("clicks-sung-44100")};
    // Its sound font's samples are recorded up to 40 cents flat: the track
    // must be retuned to sound at its labels.
    QTest::newRow("choir") << QStringList{QStringLiteral("choir-aahs-44100")};
    QTest::newRow("instruments") << QStringList{QStringLiteral("clarinet-44100"), QStringLiteral("trumpet-44100"),
                                                QStringLiteral("oboe-44100"), QStringLiteral("alto-sax-48000")};
}

void TestPitchAccuracy::tracksOfEachKind()
{
    QFETCH(QStringList, tracks);
    PitchTally total;
    for (const QString &track : tracks) {
        LabelledTrack labelled;
        QCOMPARE(labelled.load(track), QString());
        QVERIFY(labelled.notes.size() >= 10);
        AnalyserRun run;
        run.play(labelled.samples, labelled.rate, kBufferSize);
        QVector<PitchFrame> frames;
        for (const AnalyserRun::Frame &frame : run.frames)
            frames.append({frame.ms / 1000.0, double(frame.pitch)});
        const double frameEnd = double(TWaveAnalyser::kDefaultFrameLength / 2) / labelled.rate;
        for (const LabelledNote &note : labelled.notes)
            total.add(scoreNote(note, frames, frameEnd, {}));
    }
    QVERIFY(total.frames > 100);
    QVERIFY2(total.accuracy() >= kLeastAccuracy, qPrintable(QString::number(total.accuracy())));
    QVERIFY2(total.octaveErrorShare() <= kMostOctaveErrors, qPrintable(QString::number(total.octaveErrorShare())));
    // Every note is found at some frame.
    QCOMPARE(total.latencies.size(), total.notes);
}

KORVEL_TEST_MAIN(TestPitchAccuracy)
#include "tst_pitchaccuracy.moc"
