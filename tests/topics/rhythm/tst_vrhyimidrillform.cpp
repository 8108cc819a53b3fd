#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedmidiinput.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/midifile/midimessage.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vrhyimidrill.h"
#include "topics/rhythm/vrhyimidrillform.h"
#include "topics/rhythm/vrhyimilevel.h"
#include "topics/rhythm/vrhyimitopic.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr int imitation = TVRhyImiTopic::topicNumber;
constexpr int playDelayMs = 50;
// A bar of 2/4 at a quick tempo: the question with its count-in plays in
// about a second and a half.
constexpr int quickTempo = 180;
constexpr int waitMs = 15000;
constexpr int drumChannel = 10;
constexpr int melodyChannel = 1;
constexpr int keyboardChannel = 1;
constexpr int keyboardNote = 60;
constexpr int keyboardVelocity = 90;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The keys of the note-ons the output received on the channel (1-16).
QList<int> noteOns(const RecordingMidiOutput &output, int channel)
{
    QList<int> keys;
    for (quint32 word : output.shortWords()) {
        if ((word & 0xF0) == 0x90 && int(word & 0x0F) + 1 == channel && ((word >> 16) & 0x7F) > 0)
            keys << int((word >> 8) & 0x7F);
    }
    return keys;
}

} // namespace

// The rhythm imitation form over a one-bar melody in 2/4, playing through
// the shared MIDI player into a recording output, with taps from the Tap
// button, the space bar and a MIDI keyboard; taps sound on the output as
// drum notes.
class TestVRhyImiDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formHasItsParts();
    void tapsWhileTheQuestionPlaysAreIgnoredAndSilent();
    void metronomeLoopsAndTheFirstTapAlignsToItsBar();
    void replayClearsTheTapsAndPlaysAgainAtOnce();
    void silenceAfterTheTapsSubmits();
    void pictureOnScreen();

private:
    // The form over a new question; waits until the question has played
    // and the metronome loops when asked.
    void open(bool untilTapping);
    void pressSpace(bool autoRepeat) const;
    int tapSounds() const;

    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
    ScriptedMidiInput *m_keyboard = nullptr;
    TVRhyImiDrill *m_drill = nullptr;
    TVRhyImiDrillForm *m_form = nullptr;
    std::unique_ptr<QSignalSpy> m_ended;
};

void TestVRhyImiDrillForm::init()
{
    m_fixture = std::make_unique<TopicFixture>(imitation);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->delay_before_play_msecs = playDelayMs;
    settings->midi_output_for_tapping = true;
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_keyboard = m_devices->addMidiInput(QStringLiteral("Keys"));
    TAudioSystem::instance()->openMidiOutput(nullptr);
    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    hub.setMidiInput(m_keyboard);
    hub.setMidiInputOpen(true);
    hub.setMidiInputListening(true);
    m_output->forget();
    seedRandom(222);
}

void TestVRhyImiDrillForm::cleanup()
{
    m_ended.reset();
    m_form = nullptr;
    m_drill = nullptr;
    TAudioSystem *sound = TAudioSystem::instance();
    sound->stopAll();
    TMidiHub &hub = sound->midiHub;
    hub.setMidiInputListening(false);
    hub.setMidiInputOpen(false);
    hub.setMidiInput(nullptr);
    hub.setMidiPlay(nullptr);
    m_fixture.reset();
    m_devices.reset();
    m_output = nullptr;
    m_keyboard = nullptr;
}

void TestVRhyImiDrillForm::open(bool untilTapping)
{
    auto *level = static_cast<TVRhyImiLevel *>(m_fixture->level.get());
    TLevelRhythmTimeSig twoFour;
    twoFour.timeSig = TTimeSigClass::ts24;
    twoFour.noteValues = {TDuration(4)};
    twoFour.barsMin = twoFour.barsMax = 1;
    twoFour.tempoMin = twoFour.tempoMax = quickTempo;
    twoFour.playPercussive = false;
    twoFour.playMelodic = true;
    level->rhythm.items = {twoFour};
    m_drill = static_cast<TVRhyImiDrill *>(m_fixture->drill.get());
    m_form = qobject_cast<TVRhyImiDrillForm *>(m_fixture->form());
    QVERIFY(m_form);
    m_ended = std::make_unique<QSignalSpy>(m_form, &TDrillForm::questionEnded);
    // As the question runner does: the hub's keys and the player's
    // callbacks reach the form.
    m_form->setInputConnected(true);
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
    QCOMPARE(m_drill->tapping.expectedTaps.count(), 2);
    if (untilTapping)
        QTRY_VERIFY_WITH_TIMEOUT(!m_form->tapsClosed(), waitMs);
}

void TestVRhyImiDrillForm::pressSpace(bool autoRepeat) const
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                    autoRepeat);
    QApplication::sendEvent(m_form->submitButton(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                      autoRepeat);
    QApplication::sendEvent(m_form->submitButton(), &release);
}

int TestVRhyImiDrillForm::tapSounds() const
{
    return noteOns(*m_output, drumChannel).count(m_drill->options.tap);
}

void TestVRhyImiDrillForm::formHasItsParts()
{
    open(false);
    QCOMPARE(m_form->objectName(), QStringLiteral("TVRhyImiDrillForm"));
    QVERIFY(m_form->width() >= 550 && m_form->height() >= 350);
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("Wait for the 1 bar rhythm to finish playing, then tap it back."));
    QCOMPARE(m_form->extraInstructionsLabel()->text(),
             QStringLiteral("Use your spacebar or MIDI keyboard.  When you have finished just "
                            "stop and wait."));
    QCOMPARE(m_form->timeSigNotation()->defaultTimeSignature, int(TTimeSigClass::ts24));
    QCOMPARE(m_form->timeSigNotation()->partCount(), 1);
    QVERIFY(!m_form->timeSigNotation()->clefDraw);
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("Start"));
    QCOMPARE(m_form->focusWidget(), m_form->submitButton());
    QVERIFY(m_form->replayButton()->isVisible());
}

// While the question plays, a click, the space bar and a MIDI key neither
// record a tap nor sound one.
void TestVRhyImiDrillForm::tapsWhileTheQuestionPlaysAreIgnoredAndSilent()
{
    open(false);
    QTRY_VERIFY_WITH_TIMEOUT(!noteOns(*m_output, melodyChannel).isEmpty(), waitMs);
    QVERIFY(m_form->tapsClosed());
    QSignalSpy keys(&TAudioSystem::instance()->midiHub, &TMidiHub::noteOn);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    pressSpace(false);
    m_keyboard->receive(noteOnMessage(keyboardChannel, keyboardNote, keyboardVelocity), 0);
    QTRY_COMPARE(keys.count(), 1);
    QVERIFY(m_form->tapsClosed());
    QVERIFY(m_drill->tapping.recordedTaps.isEmpty());
    QVERIFY(!m_drill->tapping.started);
    QCOMPARE(tapSounds(), 0);
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("Start"));
}

// Once the question has ended the metronome clicks on past a bar; the
// first tap starts the answer at the start of its bar and sounds; a held
// space bar and a key let go record nothing more.
void TestVRhyImiDrillForm::metronomeLoopsAndTheFirstTapAlignsToItsBar()
{
    open(true);
    m_output->forget();
    const QList<int> clicks{m_drill->options.metronomeStart, m_drill->options.metronomeBeat};
    const int beats = 2;
    QTRY_VERIFY_WITH_TIMEOUT(noteOns(*m_output, drumChannel).count() > beats + 1, waitMs);
    for (int key : noteOns(*m_output, drumChannel))
        QVERIFY(clicks.contains(key));

    pressSpace(false);
    QCOMPARE(m_drill->tapping.recordedTaps.count(), 1);
    QVERIFY(m_drill->tapping.started);
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("Tap"));
    const int time = m_drill->tapping.recordedTaps.first().time;
    QVERIFY2(time > -m_drill->tapping.allowedErrorTicks && time < m_drill->tapping.ticksPerBar,
             qPrintable(QString::number(time)));
    QTRY_COMPARE(tapSounds(), 1);

    pressSpace(true);
    QSignalSpy keysUp(&TAudioSystem::instance()->midiHub, &TMidiHub::noteOff);
    m_keyboard->receive(noteOffMessage(keyboardChannel, keyboardNote, 0), 0);
    QTRY_COMPARE(keysUp.count(), 1);
    QCOMPARE(m_drill->tapping.recordedTaps.count(), 1);

    QSignalSpy keysDown(&TAudioSystem::instance()->midiHub, &TMidiHub::noteOn);
    m_keyboard->receive(noteOnMessage(keyboardChannel, keyboardNote, keyboardVelocity), 0);
    QTRY_COMPARE(keysDown.count(), 1);
    QTRY_COMPARE(m_drill->tapping.recordedTaps.count(), 2);
}

// Replay while the metronome loops: the taps are gone, taps are closed
// again and the question plays from its count-in without the delay.
void TestVRhyImiDrillForm::replayClearsTheTapsAndPlaysAgainAtOnce()
{
    open(true);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(m_drill->tapping.recordedTaps.count(), 1);
    m_output->forget();
    TProgramSettings::instance()->delay_before_play_msecs = waitMs * 10;
    QTest::mouseClick(m_form->replayButton(), Qt::LeftButton);
    QVERIFY(m_drill->tapping.recordedTaps.isEmpty());
    QVERIFY(!m_drill->tapping.started);
    QVERIFY(m_form->tapsClosed());
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("Start"));
    QVERIFY(TAudioSystem::instance()->midiPlay.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!noteOns(*m_output, melodyChannel).isEmpty(), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->tapsClosed(), waitMs);
    QCOMPARE(m_ended->count(), 0);
}

// Without a tap the metronome loops on and nothing is submitted; after the
// taps, a click that finds the stop delay passed ends the answer, which is
// then marked.
void TestVRhyImiDrillForm::silenceAfterTheTapsSubmits()
{
    open(true);
    m_output->forget();
    const int longWait = 3 * 2 + 1;
    QTRY_VERIFY_WITH_TIMEOUT(noteOns(*m_output, drumChannel).count() > longWait, waitMs);
    QCOMPARE(m_ended->count(), 0);
    QVERIFY(!m_form->tapsClosed());

    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_ended->count(), 1, waitMs);
    QVERIFY(m_form->tapsClosed());
    QCOMPARE(m_drill->tapping.recordedTaps.count(), 1);
    // The runner marks the answer: one tap for two notes.
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    QCOMPARE(m_drill->questionComplexScore.expected, 2);
    // Both notes and the tap are judged.
    QVERIFY(m_drill->tapping.analysedTaps.count() >= 2);
}

// Under Xvfb: the form mid-answer, the metronome looping after a tap.
void TestVRhyImiDrillForm::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    const StyleSheetInForce styleSheet;
    open(true);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    const WidgetPicture picture(m_form, QStringLiteral("vrhyimidrillform"));
    QVERIFY(!picture.image().isNull());
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("Tap"));
}

KORVEL_TEST_MAIN(TestVRhyImiDrillForm)
#include "tst_vrhyimidrillform.moc"
