#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "sound/audioactivationcharm.h"
#include "sound/audiosystem.h"
#include "support/messageboxrecorder.h"
#include "support/midibytes.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedmidiinput.h"
#include "support/scriptedwaveinput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "theory/midifile/midimessage.h"
#include "theory/timesigdata.h"

#include <QEvent>
#include <QMainWindow>
#include <QTest>
#include <QWidget>

#include <memory>

// Application switches: leaving the application silences the MIDI output
// and closes the devices; coming back reopens the output and the
// microphone, not the MIDI input, and resumes a paused playback. Real
// activation events go to the application object.
class TestAudioActivationCharm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Has to stay the first test: Qt Test runs the slots in the order of their declaration, and
    // the later ones open the devices.
    void restoreBeforeTheDevicesWereOpenedDoesNothing();
    void deactivationSilencesAndClosesTheInputs();
    void activationReopensTheOutputAndTheMicrophone();
    void activationResumesAPausedPlayback();
    void activationDuringARestoreBoxStartsNoSecondRestore();
    void withoutSoundOutputAFailureIsShownOncePerDeviceChange();

private:
    void switchApplication(QEvent::Type type);

    TemporaryHome m_home;
    std::unique_ptr<SoundDeviceLists> m_devices;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    // Stands in for the window as the charm's parent; a plain QObject is enough here.
    std::unique_ptr<QObject> m_window;
    // These three are set anew by init for each test and are not to be used once cleanup has
    // dropped m_devices.
    RecordingMidiOutput *m_output = nullptr;
    ScriptedMidiInput *m_keys = nullptr;
    ScriptedWaveInput *m_microphone = nullptr;
};

namespace {

constexpr int kChannels = 16;

TAudioSystem *sound()
{
    return TAudioSystem::instance();
}

// What silencing must send: one word for each channel, from 1 to 16 in that order.
QList<quint32> allNotesOff()
{
    QList<quint32> words;
    for (int channel = 1; channel <= kChannels; ++channel)
        words.append(allNotesOffMessage(channel));
    return words;
}

// A short word holds the status in its lowest byte, then the note, then the velocity. 0x403C90 is
// a note on for middle C at velocity 0x40 and counts; 0x003C90 has velocity 0, which in MIDI means
// note off, and does not.
int noteOnCount(const RecordingMidiOutput &output)
{
    int count = 0;
    for (const quint32 word : output.shortWords()) {
        if ((word & 0xF0) == 0x90 && (word >> 16) != 0)
            ++count;
    }
    return count;
}

// Eight crotchets of middle C at 120 a minute, four seconds.
QByteArray eightCrotchets()
{
    // The tempo 07 a1 20 is 500000 microseconds a crotchet. Each note lasts 0x60 = 96 ticks, which
    // is one crotchet at this division, and the next follows at once: 8 times 0.5 seconds.
    return midiFile(0, 96,
                    {midiTrackChunk("00 ff 51 03 07 a1 20"
                                    "  00 90 3c 40  60 80 3c 00  00 90 3c 40  60 80 3c 00"
                                    "  00 90 3c 40  60 80 3c 00  00 90 3c 40  60 80 3c 00"
                                    "  00 90 3c 40  60 80 3c 00  00 90 3c 40  60 80 3c 00"
                                    "  00 90 3c 40  60 80 3c 00  00 90 3c 40  60 80 3c 00")});
}

} // namespace

void TestAudioActivationCharm::initTestCase()
{
    QVERIFY(m_home.isValid());
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestAudioActivationCharm::init()
{
    TProgramSettings *settings = TProgramSettings::instance();
    // The settings are shared by the whole program, so the values these tests rely on are set
    // before each one.
    settings->midi_gm_reset = false;
    settings->MIDI_INPUT = true;
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Synth"));
    m_keys = m_devices->addMidiInput(QStringLiteral("Keys"));
    m_microphone = m_devices->addWaveInput(QStringLiteral("Microphone"));
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    m_window = std::make_unique<QObject>();
    // No pointer is kept: m_window is the parent, and resetting it in cleanup deletes the charm.
    new TAudioActivationCharm(m_window.get());
}

void TestAudioActivationCharm::cleanup()
{
    // The order matters. The charm goes first, so that it no longer reacts to events; then
    // playback stops, and the hub lets go of the devices before m_devices is dropped. The hub
    // lives on into the next test and would otherwise keep pointers to devices that are gone.
    m_window.reset();
    sound()->stopAll();
    sound()->midiHub.setMidiInput(nullptr);
    sound()->midiHub.setWaveInput(nullptr);
    sound()->midiHub.setMidiPlay(nullptr);
    m_boxes.reset();
    m_devices.reset();
}

void TestAudioActivationCharm::switchApplication(QEvent::Type type)
{
    QEvent event(type);
    // sendEvent returns only after the event was handled, so callers can check the result on the
    // next line. It does not take the event over, which may therefore live on the stack.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

void TestAudioActivationCharm::restoreBeforeTheDevicesWereOpenedDoesNothing()
{
    // Runs first: the facade's devices have not been opened in this run.
    QVERIFY(!sound()->devicesOpened());
    switchApplication(QEvent::ApplicationActivate);
    QVERIFY(!m_output->isOpen);
    QCOMPARE(m_boxes->count(), 0);
}

void TestAudioActivationCharm::deactivationSilencesAndClosesTheInputs()
{
    QVERIFY(sound()->openAudioDevices(nullptr));
    TMidiHub &hub = sound()->midiHub;
    hub.setMidiInputListening(true);
    QVERIFY(m_keys->isStarted);
    // Clears the ground, so the words looked at below come from the switch and not from the
    // opening.
    m_output->forget();

    switchApplication(QEvent::ApplicationDeactivate);
    // Only the first sixteen words are compared; others may follow them.
    QCOMPARE(m_output->shortWords().mid(0, kChannels), allNotesOff());
    QVERIFY(!m_keys->isOpen);
    QVERIFY(!m_output->isOpen);
    QVERIFY(!hub.isActive());
    QVERIFY(!hub.midiInputOpen());
}

void TestAudioActivationCharm::activationReopensTheOutputAndTheMicrophone()
{
    QVERIFY(sound()->openAudioDevices(nullptr));
    QVERIFY(sound()->openMicrophone(nullptr, false));
    switchApplication(QEvent::ApplicationDeactivate);
    QVERIFY(!m_microphone->isOpen);

    switchApplication(QEvent::ApplicationActivate);
    TMidiHub &hub = sound()->midiHub;
    QVERIFY(hub.isActive());
    QVERIFY(m_output->isOpen);
    QVERIFY(m_microphone->isOpen);
    QVERIFY(!m_keys->isOpen);
    QCOMPARE(m_boxes->count(), 0);
}

void TestAudioActivationCharm::activationResumesAPausedPlayback()
{
    QVERIFY(sound()->openAudioDevices(nullptr));
    QCOMPARE(sound()->playSoundData(eightCrotchets()), QString());
    // Playback has to be under way before the application is left, or there would be nothing to
    // resume.
    QTRY_VERIFY(noteOnCount(*m_output) >= 1);
    switchApplication(QEvent::ApplicationDeactivate);
    // Longer than one crotchet of 500 ms. The count is taken after the wait, so a note sent around
    // the switch is not mistaken for one sent after resuming.
    QTest::qWait(600);
    const int beforeResume = noteOnCount(*m_output);

    switchApplication(QEvent::ApplicationActivate);
    QTRY_VERIFY(noteOnCount(*m_output) > beforeResume);
}

void TestAudioActivationCharm::activationDuringARestoreBoxStartsNoSecondRestore()
{
    QVERIFY(sound()->openAudioDevices(nullptr));
    switchApplication(QEvent::ApplicationDeactivate);
    // Set only after the devices were opened once, so it is the restore that fails and not the
    // first opening.
    m_output->failOpenWith(QStringLiteral("Taken by another program."));
    // A second activation arrives while the restore's box is open.
    m_boxes->onShow([this](QMessageBox *) { switchApplication(QEvent::ApplicationActivate); });

    // The nested activation runs inside this call, while the first restore still waits for its
    // box. A second restore would fail as well and bring the count to 2.
    switchApplication(QEvent::ApplicationActivate);
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("MIDI output"));
    QVERIFY(m_boxes->last().text.startsWith(
        QStringLiteral("MIDI output could not be restored.\n\nThe error message is:\n\n")));
    QVERIFY(m_boxes->last().text.endsWith(QStringLiteral("Taken by another program.")));
}

// No device can make sound: the built-in synthesizer's own output fails.
// The user sees the start-up warning once, however often the window is
// activated, and once more only when the devices change.
void TestAudioActivationCharm::withoutSoundOutputAFailureIsShownOncePerDeviceChange()
{
    const QString noOutput = QStringLiteral("No sound output device could be opened.");
    QMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Here the output fails from the start, so the first box comes from opening the devices and
    // not from a restore.
    m_output->failOpenWith(noOutput);
    sound()->openAudioDevices(&window);
    QCOMPARE(m_boxes->count(), 1);
    // The cause comes first.
    QVERIFY(m_boxes->last().text.startsWith(noOutput));

    constexpr int kActivations = 10;
    // Ten rounds of leaving and coming back with the same devices must add no box to the first.
    for (int i = 0; i < kActivations; ++i) {
        switchApplication(QEvent::ApplicationDeactivate);
        switchApplication(QEvent::ApplicationActivate);
    }
    QCOMPARE(m_boxes->count(), 1);

    // A longer device list counts as a change and allows one new warning. The ten rounds below
    // must then give exactly one box more, not one for each activation.
    m_devices->addMidiOutput(QStringLiteral("Keyboard synth"));
    for (int i = 0; i < kActivations; ++i) {
        switchApplication(QEvent::ApplicationDeactivate);
        switchApplication(QEvent::ApplicationActivate);
    }
    QCOMPARE(m_boxes->count(), 2);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("MIDI output"));
    // The second box is worded as a failed restore and carries the same cause, unlike the first,
    // which began with the cause itself.
    QCOMPARE(m_boxes->last().text,
             QStringLiteral("MIDI output could not be restored.\n\nThe error message is:\n\n")
                 + noOutput);
}

KORVEL_TEST_MAIN(TestAudioActivationCharm)
#include "tst_audioactivationcharm.moc"
