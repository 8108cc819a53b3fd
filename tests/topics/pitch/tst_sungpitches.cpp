#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclist.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "sound/media/pcmsource.h"
#include "student/resultform.h"
#include "support/alsamicrophonefile.h"
#include "support/messageboxrecorder.h"
#include "support/scriptedwaveoutput.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/testtones.h"
#include "support/voiceuser.h"
#include "topics/pitch/vnotrecdrill.h"
#include "topics/pitch/vnotrecdrillform.h"
#include "topics/pitch/vnotreclevel.h"
#include "topics/pitch/vnotrectopic.h"
#include "topics/pitch/vpitimidrill.h"
#include "topics/pitch/vpitimidrillform.h"
#include "topics/pitch/vpitimilevel.h"
#include "topics/pitch/vpitimitopic.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

enum SungForm { PitchImitation, NoteRecognition };

const QString defaultInput = QStringLiteral("Default");
const QString speakerName = QStringLiteral("Speaker");
// A4 of the program's octaves, MIDI 57: 220 Hz.
constexpr int sungA = 57;
constexpr float sungHz = 220.0f;
// A singer's vibrato: a fifth of a semitone either way, five and a half
// times a second.
constexpr float vibratoCents = 20.0f;
constexpr float vibratoHz = 5.5f;
// The voice range of the student, D4 to E5: one A in it.
constexpr int voiceLow = 50;
constexpr int voiceHigh = 64;
// The analysis runs on a loaded machine under the sanitizers.
constexpr int heardTimeoutMs = 30000;
// The microphone's 16-bit samples hold the sung peak to well within this.
constexpr float peakTolerance = 0.01f;

TAudioSystem *sound()
{
    return TAudioSystem::instance();
}

TRegisteredTopic *registeredTopic(int topicNum)
{
    return dynamic_cast<TRegisteredTopic *>(
        findTopic(TRegisteredTopic::registry(), topicNum).data());
}

float peakOf(const QVector<float> &samples)
{
    float peak = 0.0f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace

Q_DECLARE_METATYPE(SungForm)

// The pitch imitation and note recognition forms heard through the
// program's own microphone road: a sung A with a little vibrato goes into
// ALSA's default capture device (the test's microphone file), through the
// wave analyser's pitch tracker and the note input hub, answers an A
// question and ends it; the drill marks it right, and its result page
// replays the recording.
class TestSungPitches : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void sungNoteAnswersTheQuestion_data();
    void sungNoteAnswersTheQuestion();

private:
    // A question whose answer is the A: the one A of the voice range, or
    // the bottom of the one major triad of A4 to E5.
    TDrillForm *makeForm(SungForm form);

    TemporaryHome m_home;
    TProgramSettings m_savedSettings;
    std::unique_ptr<AlsaMicrophoneFile> m_microphone;
    std::unique_ptr<SoundDeviceLists> m_devices;
    ScriptedWaveOutput *m_speaker = nullptr;
    std::unique_ptr<TTopicLevel> m_level;
    std::unique_ptr<TDrill> m_drill;
    std::unique_ptr<TDrillForm> m_form;
};

void TestSungPitches::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_savedSettings = *TProgramSettings::instance();
    m_microphone = std::make_unique<AlsaMicrophoneFile>(QDir::homePath());
    QVERIFY(m_microphone->start());
    // The question plays on a recording MIDI output; the microphone is
    // ALSA's.
    m_devices = std::make_unique<SoundDeviceLists>();
    m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_speaker = m_devices->addWaveOutput(speakerName);
    TWaveSystem *waves = TWaveSystem::instance();
    waves->refreshInputDevices();
    QVERIFY2(waves->inputDeviceNames.contains(defaultInput),
             qPrintable(waves->inputDeviceNames.join(QStringLiteral(" | "))));
}

void TestSungPitches::cleanupTestCase()
{
    m_devices.reset();
}

void TestSungPitches::cleanup()
{
    m_form.reset();
    m_drill.reset();
    m_level.reset();
    sound()->stopAll();
    sound()->midiHub.setWaveInput(nullptr);
    sound()->midiHub.setMidiPlay(nullptr);
    TProgramSettings::setInstance(m_savedSettings);
}

TDrillForm *TestSungPitches::makeForm(SungForm form)
{
    if (form == PitchImitation) {
        auto *level = new TVPitImiLevel;
        m_level.reset(level);
        level->notes.pitchClasses[sungA % 12] = true;
        level->vocalRange = true;
        auto *drill = new TVPitImiDrill(registeredTopic(TVPitImiTopic::topicNumber), nullptr);
        m_drill.reset(drill);
        m_form = std::make_unique<TVPitImiDrillForm>(drill, nullptr);
    } else {
        auto *level = new TVNotRecLevel;
        m_level.reset(level);
        level->questionTypes[TVNotRecLevel::ThreeNoteChords] = true;
        level->chordTypes[TVNotRecLevel::MajorRoot] = true;
        level->threeNoteTargets[TVNotRecLevel::BottomNote] = true;
        level->startNoteRange.range.rangeType = TPitchRange::Custom;
        level->startNoteRange.range.bottom.setFromMidi(sungA, true);
        level->startNoteRange.range.top.setFromMidi(sungA + 7, true);
        auto *drill = new TVNotRecDrill(registeredTopic(TVNotRecTopic::topicNumber), nullptr);
        m_drill.reset(drill);
        m_form = std::make_unique<TVNotRecDrillForm>(drill, nullptr);
    }
    m_drill->setUser(userWithVoiceRange(voiceLow, voiceHigh));
    m_drill->setTopicLevel(m_level.get(), {});
    m_form->setInputConnected(true);
    return m_form.get();
}

void TestSungPitches::sungNoteAnswersTheQuestion_data()
{
    QTest::addColumn<SungForm>("form");
    QTest::newRow("pitch imitation") << PitchImitation;
    QTest::newRow("note recognition") << NoteRecognition;
}

void TestSungPitches::sungNoteAnswersTheQuestion()
{
    QFETCH(SungForm, form);

    TProgramSettings *settings = TProgramSettings::instance();
    settings->mic_input = true;
    settings->mic_input_device = defaultInput;
    settings->delay_after_stop_msecs = 0;
    settings->midi_gm_reset = false;
    settings->waveOutputDeviceInUse = speakerName;
    QVERIFY(sound()->openMidiOutput(nullptr));
    QVERIFY(sound()->openSoundInput(nullptr));
    sound()->midiHub.setActive(true);
    QCOMPARE(sound()->midiHub.waveInput()->name, defaultInput);

    seedRandom(31);
    TDrillForm *drillForm = makeForm(form);
    TTaskResult result;
    QVERIFY2(drillForm->startQuestion(result), qPrintable(result.fullText()));
    QVERIFY(QTest::qWaitForWindowExposed(drillForm));
    if (form == PitchImitation)
        QCOMPARE(qobject_cast<TVPitImiDrill *>(m_drill.get())->midiNote, sungA);
    else
        QCOMPARE(qobject_cast<TVNotRecDrill *>(m_drill.get())->targetNote.noteNum, sungA);
    QSignalSpy ended(drillForm, &TDrillForm::questionEnded);
    QTest::mouseClick(drillForm->submitButton(), Qt::LeftButton);
    QVERIFY(sound()->midiHub.isWaveInputRecording());

    const QVector<float> said = testtones::sungNoteWithVibrato(
        sungHz, vibratoCents, vibratoHz, float(AlsaMicrophoneFile::SampleRate));
    m_microphone->say(said);
    QVERIFY(ended.wait(heardTimeoutMs));
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QVERIFY(!sound()->midiHub.isWaveInputRecording());
    if (form == PitchImitation)
        QCOMPARE(qobject_cast<TVPitImiDrill *>(m_drill.get())->answerNote, sungA);
    else
        QCOMPARE(qobject_cast<TVNotRecDrill *>(m_drill.get())->answerNote.noteNum, sungA);

    m_drill->assessAnswer();
    QVERIFY2(m_drill->answerCorrect, qPrintable(m_drill->assessmentText));

    // The result page replays what the microphone recorded, at its own
    // level, most of the sung note (listening stopped once it was heard).
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(&parent));
    QVERIFY(page);
    page->show();
    m_speaker->played.clear();
    TMessageBoxRecorder boxes;
    QTest::mouseClick(page->replaySingingButton(), Qt::LeftButton);
    page->hide();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_speaker->played.size(), 1);
    TPcmSource *recording = m_speaker->played.first();
    QVERIFY(recording);
    QCOMPARE(recording->samplingRate, quint32(AlsaMicrophoneFile::SampleRate));
    TTaskResult read;
    const QVector<float> recorded = recording->channelSamples(0, read);
    QVERIFY2(read.isOk(), qPrintable(read.fullText()));
    QVERIFY(!recorded.isEmpty());
    QVERIFY(qAbs(peakOf(recorded) - peakOf(said)) < peakTolerance);
}

KORVEL_TEST_MAIN(TestSungPitches)
#include "tst_sungpitches.moc"
