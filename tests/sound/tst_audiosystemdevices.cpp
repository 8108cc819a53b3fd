/*
 * Opens and closes the facade's MIDI and microphone devices against scripted ones and checks what
 * ends up attached to its hub, what the user is told and which notes still get through. The facade
 * remembers across tests what it has already reported, so init() restores the settings, clears the
 * remembered output failure and hands out empty device lists. A test then adds the devices it
 * needs and calls the facade, and cleanup() detaches them before the lists are destroyed. The last
 * test puts a simulated sequencer port behind the MIDI output to make single sends fail.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "sound/alsa/alsaseqwriter.h"
#include "sound/alsa/midioutputalsa.h"
#include "sound/audio/waveanalyser.h"
#include "sound/midi/midisystem.h"
#include "sound/audiosystem.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedmidiinput.h"
#include "support/scriptedwaveinput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "theory/midifile/midimessage.h"
#include "theory/timesigdata.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <memory>
#include <thread>

// The facade's devices: choosing and opening the MIDI output and input and
// the microphone, the boxes that tell of failures, the General MIDI set-up
// of the run, stopping everything and the delayed stop of listening. The
// facade lives for the whole run, so the once-a-run cases come first.
class TestAudioSystemDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The set-up plays once in a run, so no test placed before this one may open an output with
    // midi_gm_reset on.
    void gmSetupPlaysOnTheFirstOpenOfTheRun();
    void missingMicrophoneWarnsOncePerRunWithAParent();
    void missingOutputNameSelectsTheFirstOutput();
    void failingOutputOpenWarns_data();
    void failingOutputOpenWarns();
    void midiOutputSwitchedOffDetachesThePlayer();
    void midiInputSwitchedOffStaysOffWithoutABox_data();
    void midiInputSwitchedOffStaysOffWithoutABox();
    void failingMidiInputWarnsEvenWithoutAParent();
    void soundInputIsTestedAndLeftClosed();
    void afterStopAllNoNoteArrivesUntilAnInputIsReopened();
    void delayedStopDropsMicrophoneNotesWhileItWaits();
    void refusedMidiSendsAreReportedOncePerDeviceSituation();

private:
    TemporaryHome m_home;
    std::unique_ptr<SoundDeviceLists> m_devices;
    // Exists from the end of init() to cleanup(), so the count in a test covers the boxes shown in
    // that time.
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    // The settings as they were before the first test. init() writes them back, so a test may
    // change settings without restoring them.
    TProgramSettings m_savedSettings;
};

namespace {

constexpr int kChannels = 16;
constexpr int kSetupVolume = 100;
const QString kOutputFailure = QStringLiteral("The device is in use.");

TAudioSystem *sound()
{
    return TAudioSystem::instance();
}

// The volumes expected from the General MIDI set-up: controller 7 at 100, once for each of the
// channels 1 to 16. The order counts, because the result is compared as a list.
QList<quint32> setupVolumes()
{
    QList<quint32> words;
    for (int channel = 1; channel <= kChannels; ++channel)
        words.append(controlChangeMessage(channel, 7, kSetupVolume));
    return words;
}

// Picks the channel volume messages out of everything sent. The lowest byte of a word is the
// status and the next one the controller, so a word ending in 0x07B2 passes both tests: 0xB0 is a
// control change, the 2 is channel 3, and 7 is the volume controller.
QList<quint32> volumeWords(const RecordingMidiOutput &output)
{
    QList<quint32> words;
    for (const quint32 word : output.shortWords()) {
        if ((word & 0xF0) == 0xB0 && ((word >> 8) & 0x7F) == 7)
            words.append(word);
    }
    return words;
}

// A sequencer port that refuses every event while portRefuses is set.
std::atomic<bool> portRefuses{false};

// Follows the ALSA habit of returning a negative error number. -EIO is what later reads
// "Input/output error" in the message. The flag is atomic because sends can come from more than
// one thread.
int answerAsThePort(snd_seq_t *, snd_seq_event_t *)
{
    return portRefuses.load() ? -EIO : 0;
}

// Like answerAsThePort(), it leaves the sequencer handle alone, which is why the writer below can
// be built on a null handle.
bool noRoom(snd_seq_t *, int)
{
    return false;
}

// Outlives the outputs the device lists delete at the end of a test.
TAlsaSeqWriter portWriter(nullptr, 1, answerAsThePort, noRoom);

} // namespace

void TestAudioSystemDevices::initTestCase()
{
    QVERIFY(m_home.isValid());
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
    m_savedSettings = *TProgramSettings::instance();
}

// Runs before each test and before each data row, so rows do not inherit settings, devices or a
// reported failure from one another.
void TestAudioSystemDevices::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    TProgramSettings *settings = TProgramSettings::instance();
    // Stops take effect without a wait; the test of the delayed stop sets its own value.
    settings->delay_after_stop_msecs = 0;
    settings->midi_gm_reset = false;
    m_devices = std::make_unique<SoundDeviceLists>();
    // An output that opens forgets the failure an earlier test was told of.
    m_devices->addMidiOutput(QStringLiteral("Healthy"));
    sound()->openMidiOutput(nullptr);
    // The healthy output has done its work. Tests start from empty lists, and those about missing
    // devices rely on that.
    m_devices = std::make_unique<SoundDeviceLists>();
    // Made last, so that a box shown by the preparations above would not count in the test.
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

// The order matters: the facade stops while its devices still exist, the hub then lets go of them,
// and only after that are the lists destroyed. The hub lasts for the whole run and would otherwise
// keep pointers to deleted devices.
void TestAudioSystemDevices::cleanup()
{
    sound()->stopAll();
    sound()->midiHub.setMidiInput(nullptr);
    sound()->midiHub.setWaveInput(nullptr);
    sound()->midiHub.setMidiPlay(nullptr);
    m_boxes.reset();
    m_devices.reset();
}

void TestAudioSystemDevices::gmSetupPlaysOnTheFirstOpenOfTheRun()
{
    RecordingMidiOutput *output = m_devices->addMidiOutput(QStringLiteral("Synth"));
    // init() has just opened an output with this setting off, and that does not use up the set-up
    // of the run: the first open with the setting on still plays it.
    TProgramSettings::instance()->midi_gm_reset = true;
    QWidget parent;
    QVERIFY(sound()->openMidiOutput(&parent));
    // After the master volume the output is given when it opens.
    QTRY_VERIFY(output->longMessages().contains(QByteArray::fromHex("F07E7F0901F7")));
    // Polled, as the messages arrive some time after openMidiOutput() has returned.
    QTRY_COMPARE(volumeWords(*output), setupVolumes());

    // Empties the record, so that whatever is found below comes from the second open.
    output->forget();
    QVERIFY(sound()->openMidiOutput(&parent));
    // Polling cannot prove that something stays away, so the test waits a fixed 300 ms for
    // messages that might still arrive.
    QTest::qWait(300);
    QVERIFY(!output->longMessages().contains(QByteArray::fromHex("F07E7F0901F7")));
    QCOMPARE(volumeWords(*output), QList<quint32>());
    QCOMPARE(m_boxes->count(), 0);
}

void TestAudioSystemDevices::missingMicrophoneWarnsOncePerRunWithAParent()
{
    // A call without a parent fails silently and does not use up the one warning of the run: the
    // next call, with a parent, still shows it, and the third no longer does.
    QVERIFY(!sound()->openSoundInput(nullptr));
    QCOMPARE(m_boxes->count(), 0);
    QWidget parent;
    QVERIFY(!sound()->openSoundInput(&parent));
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Sound input"));
    QCOMPARE(m_boxes->last().text,
             QStringLiteral("You don't appear to have any sound recording devices (for "
                            "microphone input) installed on your system.  Some topics will be "
                            "unavailable this session."));
    QVERIFY(!sound()->openSoundInput(&parent));
    QCOMPARE(m_boxes->count(), 1);
}

void TestAudioSystemDevices::missingOutputNameSelectsTheFirstOutput()
{
    RecordingMidiOutput *first = m_devices->addMidiOutput(QStringLiteral("First"));
    m_devices->addMidiOutput(QStringLiteral("Second"));
    TProgramSettings::instance()->midi_output_device = QStringLiteral("Unplugged");
    QVERIFY(sound()->openMidiOutput(nullptr));
    // Two steps are checked: the player is given the first listed output, and the hub is given the
    // facade's player. Both are needed before notes sent through the hub can sound.
    QCOMPARE(sound()->midiPlay.output(), first);
    QVERIFY(first->isOpen);
    QCOMPARE(sound()->midiHub.midiPlay(), &sound()->midiPlay);
}

void TestAudioSystemDevices::failingOutputOpenWarns_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<bool>("inSoundSettings");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("text");
    const QString configuration = QStringLiteral(
        "An error occurred opening the MIDI output device.  MIDI will be "
        "unavailable this session.  This may be due to a setting, which "
        "you can correct under Settings, Sound (or ask your teacher or "
        "administrator), or another application may be using the "
        "device.\n\nThe error message is:\n\n");
    QTest::newRow("with a parent") << true << false << kOutputFailure
                                   << configuration + kOutputFailure;
    // Without a parent no box is shown, so the empty text is never compared; the test returns
    // before it gets there.
    QTest::newRow("without") << false << false << kOutputFailure << QString();
    // With no sound output the box says so first.
    const QString noOutput = QStringLiteral("No sound output device could be opened.");
    // The error text itself decides the wording: this one moves to the front and is followed by
    // advice on connecting speakers, instead of ending the general message.
    QTest::newRow("no sound output")
        << true << false << noOutput
        << noOutput
               + QStringLiteral("\n\nQuestions cannot be heard this session.  Connect speakers or "
                                "headphones, or choose another sound output under Settings, Sound "
                                "(or ask your teacher or administrator), and start the program "
                                "again.");
    // The administrator already in Sound Settings is sent nowhere else.
    QTest::newRow("in Sound Settings")
        << true << true << kOutputFailure
        << QStringLiteral("An error occurred opening the MIDI output device.  MIDI will be "
                          "unavailable this session.  Choose another device under MIDI Output on "
                          "the Playback page, or close the application that may be using the "
                          "device.\n\nThe error message is:\n\n")
               + kOutputFailure;
    QTest::newRow("no sound output, in Sound Settings")
        << true << true << noOutput
        << noOutput
               + QStringLiteral("\n\nQuestions cannot be heard this session.  Connect speakers or "
                                "headphones, or choose another device under MIDI Output on the "
                                "Playback page, and start the program again.");
}

// Several rows share the same error text, and a failure is told once. They can each expect a box
// because init() opens a healthy output in between, which makes the facade forget the earlier
// failure.
void TestAudioSystemDevices::failingOutputOpenWarns()
{
    QFETCH(bool, withParent);
    QFETCH(bool, inSoundSettings);
    QFETCH(QString, error);
    QFETCH(QString, text);
    m_devices->addMidiOutput(QStringLiteral("Synth"))->failOpenWith(error);
    QWidget parent;
    QVERIFY(!sound()->openMidiOutput(withParent ? &parent : nullptr,
                                     inSoundSettings ? TAudioSystem::OutputOpening::InSoundSettings
                                                     : TAudioSystem::OutputOpening::AtOnce));
    QCOMPARE(m_boxes->count(), withParent ? 1 : 0);
    // What follows reads the last box, and without a parent there is none.
    if (!withParent)
        return;
    QCOMPARE(m_boxes->last().caption, QStringLiteral("MIDI output"));
    QCOMPARE(m_boxes->last().icon, QMessageBox::Warning);
    QCOMPARE(m_boxes->last().text, text);
    // Opened again on the same devices, as Sound Settings opens them and
    // closing it (Escape too) opens them once more: told once.
    QVERIFY(!sound()->openMidiOutput(&parent));
    QVERIFY(!sound()->openMidiOutput(&parent));
    QCOMPARE(m_boxes->count(), 1);
}

void TestAudioSystemDevices::midiOutputSwitchedOffDetachesThePlayer()
{
    m_devices->addMidiOutput(QStringLiteral("Synth"));
    TProgramSettings::instance()->MIDI_OUTPUT = false;
    // The device is present and would open; the setting alone makes the call fail and leaves the
    // hub without a player.
    QVERIFY(!sound()->openMidiOutput(nullptr));
    QCOMPARE(sound()->midiHub.midiPlay(), nullptr);
}

void TestAudioSystemDevices::midiInputSwitchedOffStaysOffWithoutABox_data()
{
    QTest::addColumn<bool>("settingOn");
    QTest::addColumn<bool>("withInput");
    // Two ways to have no MIDI input: a device that the setting forbids, and a setting that finds
    // no device. Neither is an error worth a box.
    QTest::newRow("switched off") << false << true;
    QTest::newRow("no input device") << true << false;
}

void TestAudioSystemDevices::midiInputSwitchedOffStaysOffWithoutABox()
{
    QFETCH(bool, settingOn);
    QFETCH(bool, withInput);
    if (withInput)
        m_devices->addMidiInput(QStringLiteral("Keys"));
    TProgramSettings::instance()->MIDI_INPUT = settingOn;
    QWidget parent;
    QVERIFY(!sound()->openMidiInput(&parent));
    QCOMPARE(m_boxes->count(), 0);
    // In the "no input device" row the setting was on before the call, so here openMidiInput() has
    // switched it off itself.
    QVERIFY(!TProgramSettings::instance()->MIDI_INPUT);
    QCOMPARE(sound()->midiHub.midiInput(), nullptr);
}

void TestAudioSystemDevices::failingMidiInputWarnsEvenWithoutAParent()
{
    m_devices->addMidiInput(QStringLiteral("Keys"))->failOpenWith(QStringLiteral("Gone."));
    // Unlike the MIDI output and the microphone, a failing MIDI input is told even when no parent
    // is given.
    QVERIFY(!sound()->openMidiInput(nullptr));
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("MIDI input"));
    QVERIFY(m_boxes->last().text.startsWith(
        QStringLiteral("An error occurred opening the MIDI input device.  MIDI input will be "
                       "unavailable this session.")));
    QVERIFY(m_boxes->last().text.endsWith(QStringLiteral("The error message is:\n\nGone.")));
}

void TestAudioSystemDevices::soundInputIsTestedAndLeftClosed()
{
    // Listed first on purpose: were the order to decide instead of the name in the settings, this
    // input would be chosen.
    m_devices->addWaveInput(QStringLiteral("Line in"));
    ScriptedWaveInput *microphone = m_devices->addWaveInput(QStringLiteral("Microphone"));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->mic_input_device = QStringLiteral("Microphone");
    settings->microphoneVolumes.insert(QStringLiteral("Microphone"), 40);
    QVERIFY(sound()->openSoundInput(nullptr));
    QCOMPARE(sound()->midiHub.waveInput(), microphone);
    // openSoundInput() opens the device to see whether it works and closes it again. The
    // microphone stays attached to the hub with its stored volume, here 40, but does not run until
    // it is needed.
    QVERIFY(!microphone->isOpen);
    QCOMPARE(sound()->midiHub.waveInputLevel(), 40.0f);

    // The device is already attached and has worked once. The failure is still noticed, because
    // each call tries the device anew.
    microphone->failOpenWith(QStringLiteral("No signal."));
    QWidget parent;
    QVERIFY(!sound()->openSoundInput(&parent));
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Sound input"));
    QVERIFY(m_boxes->last().text.endsWith(QStringLiteral("The error message is:\n\nNo signal.")));
}

void TestAudioSystemDevices::afterStopAllNoNoteArrivesUntilAnInputIsReopened()
{
    ScriptedMidiInput *keys = m_devices->addMidiInput(QStringLiteral("Keys"));
    ScriptedWaveInput *microphone = m_devices->addWaveInput(QStringLiteral("Microphone"));
    QVERIFY(sound()->openMidiInput(nullptr));
    QVERIFY(sound()->openSoundInput(nullptr));
    TMidiHub &hub = sound()->midiHub;
    hub.setMidiInputListening(true);
    QVERIFY(sound()->openMicrophone(nullptr, false));
    sound()->startListening(false);
    QSignalSpy notes(&hub, &TMidiHub::noteOn);

    sound()->stopAll();
    QVERIFY(!keys->isOpen);
    QVERIFY(!microphone->isOpen);
    // Feeds a key into the closed input, and the next line a pitch into the analyser, as late
    // arrivals might come after a stop. The hub must pass on neither.
    keys->receive(noteOnMessage(1, 60, 100), 0);
    emit hub.analyser()->noteChanged(62, true);
    QCOMPARE(notes.count(), 0);

    QVERIFY(sound()->openMidiInput(nullptr));
    // Reopening the input is followed by switching listening on again, as at the start of the
    // test; the one note counted then comes from the keys.
    hub.setMidiInputListening(true);
    keys->receive(noteOnMessage(1, 60, 100), 0);
    QCOMPARE(notes.count(), 1);
    QVERIFY(sound()->openMicrophone(nullptr, true));
    sound()->startListening(false);
    // This time the microphone was opened with true, and once it listens the MIDI input is closed.
    // The second note therefore comes from the analyser.
    QVERIFY(!keys->isOpen);
    emit hub.analyser()->noteChanged(62, true);
    QCOMPARE(notes.count(), 2);
}

void TestAudioSystemDevices::delayedStopDropsMicrophoneNotesWhileItWaits()
{
    ScriptedWaveInput *microphone = m_devices->addWaveInput(QStringLiteral("Microphone"));
    TProgramSettings::instance()->delay_after_stop_msecs = 150;
    QVERIFY(sound()->openSoundInput(nullptr));
    QVERIFY(sound()->openMicrophone(nullptr, false));
    sound()->startListening(true);
    TMidiHub &hub = sound()->midiHub;
    QSignalSpy notes(&hub, &TMidiHub::noteOn);
    // Due after 20 ms, well inside the 150 ms that the stop waits. It can arrive during the call
    // because stopListening() lets events run while waiting, so the note has to be dropped by the
    // hub.
    QTimer::singleShot(20, &hub, [&hub] { emit hub.analyser()->noteChanged(64, true); });
    sound()->stopListening(true);
    QCOMPARE(notes.count(), 0);
    QVERIFY(!microphone->isRecording);
    // The dropping lasts no longer than the wait: the gate is true again by the time the call
    // returns.
    QVERIFY(hub.microphoneGate);
}

// A sequencer port that stops taking notes: the user is told once, in a box
// and through the facade's signal, however many sends it then refuses, on
// any thread, and after it took notes again in between; a new report needs
// a change of the devices or the output opened again.
void TestAudioSystemDevices::refusedMidiSendsAreReportedOncePerDeviceSituation()
{
    // Handed to the list of outputs, which are deleted with the device lists, so the test does not
    // delete it. The lists were empty, which makes this port the one that openMidiOutput() picks.
    auto *port = new TMidiOutputAlsa(QStringLiteral("Port synth"), &portWriter, {20, 0});
    TMidiSystem::instance()->outputs.append(port);
    QVERIFY(sound()->openMidiOutput(nullptr));
    QCOMPARE(sound()->midiPlay.output(), port);
    QSignalSpy failed(sound(), &TAudioSystem::midiOutputFailed);
    // A burst that goes through, ending the port's failure, then a refused one.
    const auto refusedBurst = [] {
        // Accepting one send first ends the failure at the port, so each burst is a fresh failure
        // there. Any silence that follows is then due to the facade and not to a port that is
        // still failing. Nothing is captured, so the burst can run on another thread as it is.
        portRefuses.store(false);
        sound()->midiPlay.allNotesOff();
        portRefuses.store(true);
        sound()->midiPlay.allNotesOff();
    };

    refusedBurst();
    QTRY_COMPARE(failed.count(), 1);
    const QString refused = QStringLiteral("Send to Port synth: Input/output error");
    QCOMPARE(failed.first().first().toString(), refused);
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("MIDI output"));
    QCOMPARE(m_boxes->last().icon, QMessageBox::Warning);
    QCOMPARE(m_boxes->last().text,
             QStringLiteral("Notes could not be sent to the MIDI output, so some may not have "
                            "been heard.\n\nThe error message is:\n\n")
                 + refused);

    refusedBurst();
    std::thread player(refusedBurst);
    player.join();
    // join() makes sure the sends from the other thread are over, and processing the events
    // delivers a report that may be waiting. Without both, the unchanged count would prove
    // nothing.
    QCoreApplication::processEvents();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(m_boxes->count(), 1);

    // A new output in the list changes the devices, though the port in use stays the same. That
    // allows one more report, and the burst after it is silent again.
    m_devices->addMidiOutput(QStringLiteral("Keyboard synth"));
    refusedBurst();
    QTRY_COMPARE(failed.count(), 2);
    refusedBurst();
    QCoreApplication::processEvents();
    QCOMPARE(failed.count(), 2);

    // The port must take messages again for the open to count as a fresh start, after which the
    // next refusal is reported, the third in all.
    portRefuses.store(false);
    QVERIFY(sound()->openMidiOutput(nullptr));
    refusedBurst();
    QTRY_COMPARE(failed.count(), 3);
    QCOMPARE(m_boxes->count(), 3);
    // The flag is global and outlives the test; left on, it would refuse whatever cleanup() still
    // sends through the port.
    portRefuses.store(false);
}

KORVEL_TEST_MAIN(TestAudioSystemDevices)
#include "tst_audiosystemdevices.moc"
