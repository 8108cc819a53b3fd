/*
 * Sings a synthesised C major scale to the scale-singing form and checks the lights, the end of
 * the question and the marking. The one-time setup loads the scale catalogue, saves the program
 * settings, starts the microphone and lists the devices, in that order. The test then changes the
 * settings, opens both sound ends and builds level, drill and form by hand, without a topic
 * fixture. The sound system and settings are shared singletons, so cleanupTestCase() detaches the
 * one and restores the other.
 */
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/kit/singingprotocol.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "support/alsamicrophonefile.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/testtones.h"
#include "theory/catalogues/scalelist.h"
#include "topics/melody/vscasindrill.h"
#include "topics/melody/vscasindrillform.h"
#include "topics/melody/vscasinlevel.h"
#include "topics/melody/vscasintopic.h"
#include "widgets/ledwidget.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using N = TNoteNameClass;

const QString defaultInput = QStringLiteral("Default");
// The scale's number in the catalogue, by which the level selects it.
constexpr int majorScale = 1;
// The soprano's range, C5 to A6, holds C major from middle C (C5).
constexpr int sopranoVoice = 3;
// The analysis runs on a loaded machine under the sanitizers.
constexpr int heardTimeoutMs = 60000;

TAudioSystem *sound()
{
    return TAudioSystem::instance();
}

} // namespace

// The scale-singing form heard through the program's own microphone road:
// a sung C major scale goes into ALSA's default capture device (the test's
// microphone file), through the wave analyser's pitch tracker and the note
// input hub, lights the form's eight lights one by one and ends the
// question; the drill marks it right.
class TestSungScales : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sungMajorScaleLightsEveryLight();

private:
    // Declared first, so it is destroyed after the members that were set up under this home
    // directory.
    TemporaryHome m_home;
    std::unique_ptr<SeedDatabase> m_seed;
    // A copy taken before the test changes the shared settings, put back by cleanupTestCase().
    TProgramSettings m_savedSettings;
    std::unique_ptr<AlsaMicrophoneFile> m_microphone;
    std::unique_ptr<SoundDeviceLists> m_devices;
};

void TestSungScales::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    // The level names its scale by number only, so the catalogue must be filled before the drill
    // makes a question.
    QVERIFY2(TScaleList::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
    m_savedSettings = *TProgramSettings::instance();

    m_microphone = std::make_unique<AlsaMicrophoneFile>(QDir::homePath());
    QVERIFY(m_microphone->start());
    // The starting note plays on a recording MIDI output; the microphone
    // is ALSA's.
    m_devices = std::make_unique<SoundDeviceLists>();
    m_devices->addMidiOutput(QStringLiteral("Recording"));
    TWaveSystem *waves = TWaveSystem::instance();
    // Runs after the microphone has started, so that the refreshed list can include it; on failure
    // the names found are printed.
    waves->refreshInputDevices();
    QVERIFY2(waves->inputDeviceNames.contains(defaultInput),
             qPrintable(waves->inputDeviceNames.join(QStringLiteral(" | "))));
}

// The hub lets go of its wave input and MIDI output before the device lists are destroyed, so it
// is not left pointing at them.
void TestSungScales::cleanupTestCase()
{
    sound()->stopAll();
    sound()->midiHub.setWaveInput(nullptr);
    sound()->midiHub.setMidiPlay(nullptr);
    TProgramSettings::setInstance(m_savedSettings);
    m_devices.reset();
    m_seed.reset();
}

void TestSungScales::sungMajorScaleLightsEveryLight()
{
    TProgramSettings *settings = TProgramSettings::instance();
    // The settings are in place before the input is opened and before the form exists.
    settings->mic_input = true;
    settings->mic_input_device = defaultInput;
    settings->USER_SINGLE_VOICE = sopranoVoice;
    settings->delay_after_stop_msecs = 0;
    settings->midi_gm_reset = false;
    QVERIFY(sound()->openMidiOutput(nullptr));
    QVERIFY(sound()->openSoundInput(nullptr));
    sound()->midiHub.setActive(true);
    // Confirms that the input opened is the default device, which the microphone file feeds.
    QCOMPARE(sound()->midiHub.waveInput()->name, defaultInput);

    TVScaSinLevel level;
    level.scales.scales.assignByNumbers({majorScale});
    level.startNoteRange.range.rangeType = TPitchRange::Custom;
    level.startNoteRange.range.bottom = TPitch(N::nnC, 4);
    level.startNoteRange.range.top = TPitch(N::nnC, 6);
    // The start is pinned to C5, MIDI note 60 in this octave numbering (5 × 12 + 0), so the notes
    // to sing are known in advance. It lies inside the custom range C4 to C6.
    level.startNoteRange.fixedStart = true;
    level.startNoteRange.startNote = TPitch(N::nnC, 5);
    // Level, drill and form are locals declared in order of dependence, so they are destroyed in
    // reverse and the form never outlives its drill.
    TVScaSinDrill drill(&TVScaSinTopic::classical(), nullptr);
    drill.setTopicLevel(&level, {});
    TVScaSinDrillForm form(&drill, nullptr);
    form.setInputConnected(true);

    TTaskResult result;
    QVERIFY2(form.startQuestion(result), qPrintable(result.fullText()));
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(drill.questionNoteCount, 8);
    // Connected before the start click, so an early end of the question cannot be missed.
    QSignalSpy ended(&form, &TDrillForm::questionEnded);
    QPushButton *start = form.submitButton();
    QCOMPARE(start->text(), TSingingProtocol::startText());
    QTest::mouseClick(start, Qt::LeftButton);
    // Recording must already be running here, before the first note is sung.
    QVERIFY(sound()->midiHub.isWaveInputRecording());

    // Up from middle C by 2, 2, 1, 2, 2, 2 and 1 semitones: eight notes, the octave included.
    m_microphone->say(testtones::sungNotes({60, 62, 64, 65, 67, 69, 71, 72},
                                           float(AlsaMicrophoneFile::SampleRate)));
    // wait() runs the event loop, which lets the form receive the notes, and returns false if the
    // timeout passes first.
    QVERIFY(ended.wait(heardTimeoutMs));
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QVERIFY(!sound()->midiHub.isWaveInputRecording());
    // Every light is checked, not just the lit ones: 1 to 8 must be on, and those from 9 up to
    // maxSungNotes must be off.
    for (int number = 1; number <= TVScaSinDrill::maxSungNotes; ++number) {
        auto *light = form.findChild<TLedWidget *>(QStringLiteral("progress%1").arg(number));
        QVERIFY(light);
        QCOMPARE(light->value(), number <= 8);
    }

    drill.assessAnswer();
    QVERIFY2(drill.answerCorrect, qPrintable(drill.assessmentText));
    QCOMPARE(drill.questionComplexScore.correct, 8);
    form.setInputConnected(false);
}

KORVEL_TEST_MAIN(TestSungScales)
#include "tst_sungscales.moc"
