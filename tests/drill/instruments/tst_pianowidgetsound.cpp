/*
 * Checks the way of a note between piano, hub and MIDI devices in both directions. Scripted input
 * words go into the hub and come out as marks on the piano; mouse events on the piano go through
 * the hub to an output, where they are compared as MIDI words or measured as rendered sound. The
 * echo needs a TMidiPlay attached, the output opened and MIDI through switched on before the first
 * click. The hub and the piano are made anew for each test.
 */
#include "data/db/resourcesearchpaths.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/midisystem.h"
#include "sound/midihub.h"
#include "support/fluidsynthrendering.h"
#include "support/naturalpiano.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedmidiinput.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "theory/midifile/midimessage.h"

#include <QFileInfo>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(TNoteName)

namespace {

constexpr char DebianGmFont[] = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int kMiddleC = 60;
constexpr int kA4 = 69;
constexpr int kEchoChannel = 1;
constexpr int kEchoVelocity = 80;
// A tone close to a sine, whose period shows plainly.
constexpr int kOcarina = 80;
constexpr double kA4Hz = 440.0;
// 1% of 440 Hz is 4.4 Hz, while the next semitone is nearly 6% away, so a neighbouring key can't
// pass for A4.
constexpr double kPitchTolerance = 0.01;
// Whole blocks of the synthesizer's 64 frames.
constexpr int kAttackFrames = 69 * 64;
// At 44100 frames a second these 8192 frames last about 0.19 s and hold some 82 periods of A4; the
// attack is 0.10 s and the release 0.50 s.
constexpr int kMeasureFrames = 128 * 64;
constexpr int kReleaseFrames = 344 * 64;

// Column 28 is A4, column 30 the C above.
const QPoint kA4Point = NaturalPiano::whiteColumn(28);
const QPoint kC5Point = NaturalPiano::whiteColumn(30);

// Packs a short MIDI message with the status in the lowest byte: 0x90, 60, 100 becomes 0x643C90.
quint32 word(int status, int data1, int data2)
{
    return quint32(status) | quint32(data1) << 8 | quint32(data2) << 16;
}

} // namespace

// The piano attached to the note input hub: a MIDI keyboard's notes shown
// on it, its clicks echoed to the recording output and sounded through the
// built-in synthesizer rendered without an audio device.
class TestPianoWidgetSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void midiKeyboardShowsOnThePiano();
    void clickGoesToTheMidiOutput();
    void synthesizerSoundsTheClickedKey_data();
    void synthesizerSoundsTheClickedKey();
    void benchmarkPressAndRelease();

private:
    std::unique_ptr<SoundDeviceLists> m_lists;
    std::unique_ptr<TMidiHub> m_hub;
    std::unique_ptr<TPianoWidgetDesktop> m_piano;
};

void TestPianoWidgetSound::initTestCase()
{
    initResourceSearchPaths();
}

void TestPianoWidgetSound::init()
{
    m_lists = std::make_unique<SoundDeviceLists>();
    m_hub = std::make_unique<TMidiHub>();
    m_piano = NaturalPiano::make();
    m_hub->setPianoWidget(m_piano.get());
}

// Goes in the reverse order of init. The hub may still hold an input that came from m_lists, so it
// goes before the lists.
void TestPianoWidgetSound::cleanup()
{
    m_piano.reset();
    m_hub.reset();
    m_lists.reset();
}

void TestPianoWidgetSound::midiKeyboardShowsOnThePiano()
{
    ScriptedMidiInput *input = m_lists->addMidiInput(QStringLiteral("Keys"));
    m_hub->setMidiInput(input);
    m_hub->setMidiInputOpen(true);
    m_hub->setMidiInputListening(true);

    input->receive(word(0x90, kMiddleC, 100), 0);
    QCOMPARE(NaturalPiano::markedKeys(*m_piano), QList<int>{kMiddleC});
    QCOMPARE(m_hub->heldMidiInputKeys().size(), 1);
    QCOMPARE(m_hub->heldMidiInputKeys().first().midiNote, kMiddleC);
    QCOMPARE(m_hub->heldMidiInputKeys().first().pitch, TPitch::middleC());

    // The status 0x80 ends the note; the 64 is only the release velocity and need not be zero.
    input->receive(word(0x80, kMiddleC, 64), 0);
    QVERIFY(m_piano->marks().isEmpty());
    QVERIFY(m_hub->heldMidiInputKeys().isEmpty());
}

void TestPianoWidgetSound::clickGoesToTheMidiOutput()
{
    RecordingMidiOutput *output = m_lists->addMidiOutput(QStringLiteral("Synth"));
    TMidiPlay player;
    m_hub->setMidiPlay(&player);
    m_hub->setMidiOutputOpen(true);
    m_hub->setMidiThrough(true);
    // Drops whatever was recorded during the set-up, so that the exact lists below hold the
    // click's messages alone.
    output->forget();

    QTest::mousePress(m_piano.get(), Qt::LeftButton, {}, kA4Point);
    // The echo goes out with the fixed velocity 80, not with one taken from the height of the
    // click.
    QCOMPARE(output->shortWords(),
             QList<quint32>{noteOnMessage(kEchoChannel, kA4, kEchoVelocity)});
    QTest::mouseRelease(m_piano.get(), Qt::LeftButton, {}, kA4Point);
    QCOMPARE(output->shortWords(),
             (QList<quint32>{noteOnMessage(kEchoChannel, kA4, kEchoVelocity),
                             noteOffMessage(kEchoChannel, kA4, kEchoVelocity)}));
    // The player is local and the hub lives on until cleanup, so it is detached before it goes out
    // of scope.
    m_hub->setMidiPlay(nullptr);
}

void TestPianoWidgetSound::synthesizerSoundsTheClickedKey_data()
{
    QTest::addColumn<QPoint>("releasePoint");
    QTest::newRow("released on the key") << kA4Point;
    QTest::newRow("dragged to another key") << kC5Point;
}

void TestPianoWidgetSound::synthesizerSoundsTheClickedKey()
{
    QFETCH(QPoint, releasePoint);
    if (!QFileInfo::exists(QLatin1String(DebianGmFont)))
        QSKIP("Debian's fluidr3mono-gm-soundfont is not installed");
    auto *synth = new TMidiOutputFluidsynth(QStringLiteral("synth"));
    TMidiSystem::instance()->outputs.append(synth);
    TMidiPlay player;
    // Attaching the player closes its output; it opens again without an
    // audio driver, so that the hub's open finds it open.
    m_hub->setMidiPlay(&player);
    QCOMPARE(FluidsynthRendering::openWithoutDriver(*synth), QString());
    m_hub->setMidiOutputOpen(true);
    QCOMPARE(m_hub->midiOutputError, QString());
    m_hub->setMidiThrough(true);
    // Sent on the channel the clicks are echoed on, and before the press, so that the note starts
    // with this tone.
    synth->sendShort(programChangeMessage(kEchoChannel, kOcarina));

    QTest::mousePress(m_piano.get(), Qt::LeftButton, {}, kA4Point);
    // The attack is rendered and thrown away, which leaves the steady part of the tone for the
    // measurement.
    FluidsynthRendering::render(*synth, kAttackFrames);
    const QVector<float> held = FluidsynthRendering::render(*synth, kMeasureFrames);
    const double hz = FluidsynthRendering::fundamentalHz(held);
    QVERIFY2(qAbs(hz - kA4Hz) <= kA4Hz * kPitchTolerance, qPrintable(QString::number(hz)));

    QTest::mouseRelease(m_piano.get(), Qt::LeftButton, {}, releasePoint);
    FluidsynthRendering::render(*synth, kReleaseFrames);
    const double after = FluidsynthRendering::rms(FluidsynthRendering::render(*synth, kMeasureFrames));
    // After the release has run out, less than 1% of the held level may be left. If the drag had
    // ended C instead of A, the A would still sound and fail this.
    QVERIFY2(after < FluidsynthRendering::rms(held) * 0.01, qPrintable(QString::number(after)));
    m_hub->setMidiPlay(nullptr);
}

void TestPianoWidgetSound::benchmarkPressAndRelease()
{
    // One press and one release, two events, through the hub to the
    // recording output.
    RecordingMidiOutput *output = m_lists->addMidiOutput(QStringLiteral("Synth"));
    TMidiPlay player;
    m_hub->setMidiPlay(&player);
    m_hub->setMidiOutputOpen(true);
    m_hub->setMidiThrough(true);
    QBENCHMARK {
        QTest::mousePress(m_piano.get(), Qt::LeftButton, {}, kA4Point);
        QTest::mouseRelease(m_piano.get(), Qt::LeftButton, {}, kA4Point);
    }
    // QBENCHMARK may run its body many times, so the count has only a lower bound: one press and
    // one release. It shows that the timed clicks did reach the output.
    QVERIFY(output->shortWords().size() >= 2);
    m_hub->setMidiPlay(nullptr);
}

KORVEL_TEST_MAIN(TestPianoWidgetSound)
#include "tst_pianowidgetsound.moc"
