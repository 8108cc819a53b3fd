/*
 * Measures how fast the FluidSynth output renders a MIDI file without an audio driver. Setup loads
 * the file as messages with frame times and opens the synthesizer; the test then alternates
 * between rendering up to a message's time and sending it.
 */
#include "data/db/resourcesearchpaths.h"
#include "support/fluidsynthrendering.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "support/testregistry.h"
#include "theory/midifile/smf.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using TimedMessage = FluidsynthRendering::TimedMessage;

class TestFluidsynthRendering : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void renderTheChordEmphasisExample();

private:
    std::unique_ptr<TMidiOutputFluidsynth> m_synth;
    QList<TimedMessage> m_messages;
};

void TestFluidsynthRendering::initTestCase()
{
    initResourceSearchPaths();
    // A skip during setup skips the whole test class, so the rendering test can rely on the
    // synthesizer and on a list that is not empty.
    if (!TMidiOutputFluidsynth::defaultSoundFontsPresent())
        QSKIP("Debian's fluidr3mono-gm-soundfont is not installed");
    TSMF file;
    QCOMPARE(file.readResource(QStringLiteral("c10am001.mid")), QString());
    m_messages = FluidsynthRendering::timedMessages(file);
    QVERIFY(!m_messages.isEmpty());
    m_synth = std::make_unique<TMidiOutputFluidsynth>(QStringLiteral("synth"));
    QCOMPARE(FluidsynthRendering::openWithoutDriver(*m_synth), QString());
}

// The file's messages sent at their times, the synthesizer rendering the
// stretches between them, as the audio driver would pull them.
void TestFluidsynthRendering::renderTheChordEmphasisExample()
{
    const qint64 musicFrames = m_messages.last().frame;
    double loudest = 0;
    int runs = 0;
    QElapsedTimer timer;
    timer.start();
    QBENCHMARK {
        m_synth->reset();
        qint64 frame = 0;
        for (const TimedMessage &timed : qAsConst(m_messages)) {
            // Messages due at the same frame, such as the notes of a chord, are sent together with
            // nothing rendered between them.
            if (timed.frame > frame) {
                const QVector<float> block = FluidsynthRendering::render(*m_synth, int(timed.frame - frame));
                loudest = qMax(loudest, FluidsynthRendering::rms(block));
                frame = timed.frame;
            }
            m_synth->sendShort(timed.message);
        }
        ++runs;
    }
    // QBENCHMARK may repeat its body, so the total time is divided by the number of runs.
    const double seconds = timer.nsecsElapsed() / 1e9 / runs;
    const double musicSeconds = musicFrames / FluidsynthRendering::SampleRate;
    qInfo("%.2f s of music rendered in %.4f s: %.4f of real time", musicSeconds, seconds,
          seconds / musicSeconds);
    QVERIFY(musicSeconds > 1);
    // A silent synthesizer could render quickly too, so at least one block must be audible.
    QVERIFY(loudest > 0.01);
}

KORVEL_TEST_GUILESS_MAIN(TestFluidsynthRendering)
#include "tst_fluidsynthrendering.moc"
