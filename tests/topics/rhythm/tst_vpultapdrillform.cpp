/*
 * Drives a pulse-tapping question through its form and checks what the drill records, what the
 * form shows and what reaches the MIDI output. init() sets up a recording output device and
 * changes the shared settings; open() builds the level, the drill and the form in that order, each
 * being handed a plain pointer to the one before; tap() then imitates one of four inputs. The
 * first tap only starts the extract, so tests about recorded taps call startTapping() first. The
 * settings and the audio system are singletons that outlive each test function, so cleanup() has
 * to undo what a test changed in them.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "support/generatortables.h"
#include "support/recordingmidioutput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/mididrum.h"
#include "theory/midifile/midimessage.h"
#include "topics/rhythm/vpultapdrill.h"
#include "topics/rhythm/vpultapdrillform.h"
#include "topics/rhythm/vpultaplevel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr int playDelayMs = 100;

// The ways tap() can deliver a tap. The first two go to the form's button, the last two through
// the MIDI hub's noteOn signal.
enum TapSource { PlayButton, SpaceBar, MidiKey, Clap };

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

class TestVPulTapDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void questionShowsItsInstructions();
    void firstTapStartsWithoutRecording_data();
    void firstTapStartsWithoutRecording();
    void heldSpaceBarTapsOnce();
    void noteOffDoesNotTap();
    void tapsSoundAsDrumNotes();
    void tapPastTheLastPulseIsIgnored();
    void noTapByTheStartByBarEndsTheQuestion();
    void pictureOnScreen();

private:
    // Returns a bool because QVERIFY and QCOMPARE contain a plain return and so only work in void
    // functions; callers wrap the call in QVERIFY.
    bool open(bool feedback = true);
    void tap(TapSource source);
    void startTapping();
    int drumNotesOn() const;

    std::unique_ptr<SeedDatabase> m_seed;
    std::unique_ptr<TProgramSettings> m_savedSettings;
    std::unique_ptr<SoundDeviceLists> m_devices;
    // Obtained from m_devices, so it is valid only while those lists exist; cleanup() nulls it
    // right after resetting them.
    RecordingMidiOutput *m_output = nullptr;
    std::unique_ptr<TVPulTapLevel> m_level;
    std::unique_ptr<TVPulTapDrill> m_drill;
    std::unique_ptr<TVPulTapDrillForm> m_form;
};

void TestVPulTapDrillForm::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    // The support loaders report failure as text, so an empty string means success here and in the
    // table loading below.
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(loadGeneratorTables(m_seed->database(), RhythmFragmentTable), QString());
    TTaskResult result;
    QVERIFY2(loadMidiDrums(midiDrums(), result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVPulTapDrillForm::init()
{
    // The copy must be taken before the next lines change the shared instance, or cleanup() would
    // restore the test's own values.
    m_savedSettings = std::make_unique<TProgramSettings>(*TProgramSettings::instance());
    TProgramSettings::instance()->delay_before_play_msecs = playDelayMs;
    TProgramSettings::instance()->midi_output_for_tapping = true;
    TProgramSettings::instance()->midi_output_latency_adjust = 0;
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    TAudioSystem::instance()->openMidiOutput(nullptr);
    // Anything sent while the output was being opened is dropped, so drumNotesOn() starts from
    // zero in each test.
    m_output->forget();
    // A fixed seed before each test gives the random generator the same starting point whichever
    // tests ran earlier.
    seedRandom(243);
}

void TestVPulTapDrillForm::cleanup()
{
    // Users go before what they point at: the form was given the drill, and the drill was given
    // the level.
    m_form.reset();
    m_drill.reset();
    m_level.reset();
    TAudioSystem *sound = TAudioSystem::instance();
    sound->stopAll();
    // tap() changes the note source on the shared hub, so it is set back here for the next test.
    sound->midiHub.lastNoteOnSource = TMidiHub::GuitarSource;
    sound->midiHub.setMidiPlay(nullptr);
    // The device lists go only after sound has been stopped above, because the recording output
    // belongs to them.
    m_devices.reset();
    m_output = nullptr;
    TProgramSettings::setInstance(*m_savedSettings);
}

void TestVPulTapDrillForm::cleanupTestCase()
{
    m_seed.reset();
}

// A drum extract of eight bars of 4/4 crotchets and quavers at 90, to be
// tapped from bar 2 on.
bool TestVPulTapDrillForm::open(bool feedback)
{
    m_level = std::make_unique<TVPulTapLevel>();
    m_level->startByBar = 2;
    m_level->giveFeedback = feedback;
    TLevelRhythmTimeSig entry;
    entry.timeSig = TTimeSigClass::ts44;
    entry.barsMin = entry.barsMax = TVPulTapLevel::extractBars;
    entry.noteValues = {TDuration(4), TDuration(8)};
    entry.playPercussive = true;
    entry.playMelodic = false;
    m_level->rhythm.items.append(entry);
    m_drill = std::make_unique<TVPulTapDrill>(nullptr, nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    m_form = std::make_unique<TVPulTapDrillForm>(m_drill.get(), nullptr);
    TTaskResult result;
    if (!m_form->startQuestion(result)) {
        // The reason is logged here because the caller's QVERIFY sees only false.
        qWarning("%s", qPrintable(result.fullText()));
        return false;
    }
    m_form->setInputConnected(true);
    m_form->show();
    return QTest::qWaitForWindowExposed(m_form.get());
}

// Sends one tap and returns without waiting. The tests compare state directly after this call, so
// they rely on the form handling the input synchronously.
void TestVPulTapDrillForm::tap(TapSource source)
{
    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    switch (source) {
    case PlayButton:
        QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
        break;
    case SpaceBar:
        QTest::keyClick(m_form->submitButton(), Qt::Key_Space);
        break;
    case MidiKey:
        // The noteOn signal carries no source, so the source has to be stored before the emit. A
        // key and a clap send identical arguments and differ only in this field.
        hub.lastNoteOnSource = TMidiHub::MidiInputSource;
        emit hub.noteOn(TNoteNameClass::nnC, 5, 0);
        break;
    case Clap:
        hub.lastNoteOnSource = TMidiHub::MicrophoneSource;
        emit hub.noteOn(TNoteNameClass::nnC, 5, 0);
        break;
    }
}

// Plays the extract with the Play button and waits until it has begun.
void TestVPulTapDrillForm::startTapping()
{
    // This click starts playback and is not recorded, so recordedTaps is still empty when the
    // caller makes its own first tap.
    tap(PlayButton);
    QCOMPARE(m_form->tapState(), int(TVPulTapDrillForm::Tapping));
    // Polls with the event loop running, since the play delay set in init() must pass first. A
    // position above 0 is also what the tap limit test depends on.
    QTRY_VERIFY(TAudioSystem::instance()->midiPlay.playPositionTicks(0) > 0);
}

// Counts words equal to the whole message since the last forget(), so another drum, channel or
// velocity does not match.
int TestVPulTapDrillForm::drumNotesOn() const
{
    return m_output->shortWords().count(noteOnMessage(10, m_drill->options.tap, 80));
}

void TestVPulTapDrillForm::questionShowsItsInstructions()
{
    QVERIFY(open());
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("Tap the pulse while the extract is playing."));
    auto *extra = m_form->findChild<QLabel *>(QStringLiteral("extraInstructions"));
    QCOMPARE(extra->text(),
             QStringLiteral("Press Play to start.  Use your spacebar or MIDI keyboard.  When you "
                            "have finished just stop and wait."));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("BarLimitInfo"))->text(),
             QStringLiteral("Begin tapping before the start of bar 2."));
    // Eight bars of 4/4 make 32 crotchets, so 8192 comes to 1024 units a bar and 256 a crotchet.
    QCOMPARE(m_form->progressBar()->maximum(), 8192);
    QCOMPARE(m_form->progressBar()->value(), 0);
    QCOMPARE(m_form->feedbackLabel()->text(), QStringLiteral("Ready..."));
    QVERIFY(m_form->feedbackLabel()->isVisible());
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("Play"));
    QCOMPARE(m_form->tapState(), int(TVPulTapDrillForm::Ready));
    // The start-by line stands an eighth along the bar: bar 2 of eight.
    const QRect contents = m_form->progressBar()->contentsRect();
    // One of the eight bars lies before bar 2, hence an eighth of the width. The contents
    // rectangle is used so that the bar's frame does not count.
    QCOMPARE(m_form->barLimitLine()->x(), contents.left() + contents.width() / 8);
    QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
}

void TestVPulTapDrillForm::firstTapStartsWithoutRecording_data()
{
    // TapSource is not declared as a metatype, so the column holds an int and the test casts it
    // back.
    QTest::addColumn<int>("source");
    QTest::newRow("Play") << int(PlayButton);
    QTest::newRow("space bar") << int(SpaceBar);
    QTest::newRow("MIDI key") << int(MidiKey);
    QTest::newRow("clap") << int(Clap);
}

void TestVPulTapDrillForm::firstTapStartsWithoutRecording()
{
    QFETCH(int, source);
    QVERIFY(open());
    tap(TapSource(source));
    QCOMPARE(m_form->tapState(), int(TVPulTapDrillForm::Tapping));
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("Tap"));
    QCOMPARE(m_form->feedbackLabel()->text(), QStringLiteral("Started..."));
    QVERIFY(m_drill->tapping.recordedTaps.isEmpty());
    // The extract plays; the tap itself made no sound.
    QTRY_VERIFY(TAudioSystem::instance()->midiPlay.playPositionTicks(0) > 0);
    // Checked only once the extract is under way, so a sound sent late by the starting tap would
    // be counted too.
    QCOMPARE(drumNotesOn(), 0);
}

// Key events are built by hand because QTest::keyClick() would add a release after the press. The
// last constructor argument of the repeats sets the auto-repeat flag, which is what tells them
// from a new press.
void TestVPulTapDrillForm::heldSpaceBarTapsOnce()
{
    QVERIFY(open());
    startTapping();
    QPushButton *submit = m_form->submitButton();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(submit, &press);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                         true);
        QCoreApplication::sendEvent(submit, &repeat);
    }
    // Must precede first() below: a failed comparison leaves the function, so first() never meets
    // an empty list.
    QCOMPARE(m_drill->tapping.recordedTaps.size(), 1);
    const TTapItem &recorded = m_drill->tapping.recordedTaps.first();
    QVERIFY(recorded.time >= 0 && !recorded.question);
    // Where the tap falls depends on real time, so the result is recomputed from the recorded time
    // instead of being fixed, and either feedback text can be the right one.
    QCOMPARE(recorded.result, m_drill->classifyTap(recorded.time, -1, false));
    // The feedback line judges it.
    const QString expected = recorded.result == TTapEnums::Tap_OnTime
        ? QStringLiteral("Good.  You tapped a pulse.")
        : QStringLiteral("You tapped between pulses.");
    QCOMPARE(m_form->feedbackLabel()->text(), expected);
}

void TestVPulTapDrillForm::noteOffDoesNotTap()
{
    QVERIFY(open());
    startTapping();
    emit TAudioSystem::instance()->midiHub.noteOff(TNoteNameClass::nnC, 5, 0);
    QVERIFY(m_drill->tapping.recordedTaps.isEmpty());
    // Shows that the hub's notes do reach the drill, so the empty list above is not just a sign of
    // unconnected input.
    tap(MidiKey);
    QCOMPARE(m_drill->tapping.recordedTaps.size(), 1);
}

// With the MIDI output for tapping, a tap sounds the tap drum on channel
// 10; a clap is not answered, so the microphone does not hear it again.
void TestVPulTapDrillForm::tapsSoundAsDrumNotes()
{
    QVERIFY(open());
    startTapping();
    m_output->forget();
    tap(PlayButton);
    QCOMPARE(drumNotesOn(), 1);
    QCOMPARE(m_output->shortWords().count(noteOffMessage(10, m_drill->options.tap, 80)), 1);
    tap(Clap);
    QCOMPARE(m_drill->tapping.recordedTaps.size(), 2);
    // Two taps are recorded but the count stays at 1: the clap was registered without a drum note.
    QCOMPARE(drumNotesOn(), 1);
}

void TestVPulTapDrillForm::tapPastTheLastPulseIsIgnored()
{
    QVERIFY(open());
    startTapping();
    // Every position from now on lies past the limit.
    m_drill->tapLimitTicks = 0;
    m_output->forget();
    // The text is saved so the test can show that an ignored tap leaves the feedback line alone,
    // besides recording and sounding nothing.
    const QString before = m_form->feedbackLabel()->text();
    tap(SpaceBar);
    QVERIFY(m_drill->tapping.recordedTaps.isEmpty());
    QCOMPARE(drumNotesOn(), 0);
    QCOMPARE(m_form->feedbackLabel()->text(), before);
}

void TestVPulTapDrillForm::noTapByTheStartByBarEndsTheQuestion()
{
    QVERIFY(open());
    // The spy is attached before playing starts, because the question may end while startTapping()
    // is still waiting.
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    // The start-by bar is over at the first progress callback.
    m_drill->startByTicks = 0;
    // Removes the tolerance as well, so that it cannot put off the deadline just set to tick 0.
    m_drill->tapping.allowedErrorTicks = 0;
    startTapping();
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(m_form->tapState(), int(TVPulTapDrillForm::Finished));
    QVERIFY(!TAudioSystem::instance()->midiPlay.isPlaying());
    // The message names the drill's start-by bar, so the number is set here to match the expected
    // text.
    m_drill->startByBar = 2;
    QCOMPARE(m_drill->isAnswerCorrect(),
             QStringLiteral("There were no taps recorded before the start of bar 2 of the "
                            "extract."));
    // Later taps are ignored.
    tap(SpaceBar);
    QVERIFY(m_drill->tapping.recordedTaps.isEmpty());
}

void TestVPulTapDrillForm::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    QVERIFY(open());
    startTapping();
    // An early tap is needed, since a question with none by the start-by bar ends before the
    // picture could be taken.
    tap(SpaceBar);
    // Mid-answer: the progress has passed the start-by line.
    QTRY_VERIFY_WITH_TIMEOUT(m_form->progressBar()->value() > m_drill->startByTicks, 10000);
    // Puts a second tap after the start-by line, so the picture is taken with taps on both sides
    // of it.
    tap(SpaceBar);
    WidgetPicture picture(m_form.get(), QStringLiteral("vpultapdrillform"));
    QVERIFY(!picture.image().isNull());
}

KORVEL_TEST_MAIN(TestVPulTapDrillForm)
#include "tst_vpultapdrillform.moc"
