#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/kit/singingprotocol.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "sound/media/pcmsource.h"
#include "student/resultform.h"
#include "support/alsamicrophonefile.h"
#include "support/messageboxrecorder.h"
#include "support/notemidinumbers.h"
#include "support/scriptedwaveoutput.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/testtones.h"
#include "support/topicfixture.h"
#include "topics/melody/vcousindrill.h"
#include "topics/melody/vcousindrillform.h"
#include "topics/melody/vcousintopic.h"
#include "topics/melody/vsigsindrill.h"
#include "topics/melody/vsigsindrillform.h"
#include "topics/melody/vsigsintopic.h"
#include "widgets/ledwidget.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString defaultInput = QStringLiteral("Default");
const QString speakerName = QStringLiteral("Speaker");
// C major, do, re and mi, each note judged at once.
constexpr int sightSingingLevel = 24501;
// The top line over three chords.
constexpr int twoPartLevel = 23101;
// The tenor's range, C4 to A5, holds middle C (C5) and a fourth below it.
constexpr int tenorVoice = 1;
// Questions drawn in search of one without a repeated note.
constexpr quint32 mostSeeds = 100;
// The analysis runs on a loaded machine under the sanitizers.
constexpr int heardTimeoutMs = 60000;

TAudioSystem *sound()
{
    return TAudioSystem::instance();
}

// The question's notes to sing hold a note twice in a row.
bool hasRepeat(const TDrill &drill)
{
    QList<int> notes;
    if (auto *sightSinging = qobject_cast<const TVSigSinDrill *>(&drill))
        notes = noteMidiNumbers(sightSinging->melodyNotes);
    else if (auto *twoPart = qobject_cast<const TVCouSinDrill *>(&drill))
        notes = noteMidiNumbers(twoPart->expectedNotes);
    for (int i = 1; i < notes.size(); ++i) {
        if (notes.at(i) == notes.at(i - 1))
            return true;
    }
    return false;
}

} // namespace

// Sight singing and two-part singing heard through the program's own
// microphone road: sung notes go into ALSA's default capture device (the
// test's microphone file), through the wave analyser's pitch tracker and
// the note input hub, into the forms: three notes of a melody light its
// three lights green, and a sung line ends its question, is marked right
// and replays from the result page.
class TestSungMelodies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void sungMelodyLightsItsLightsGreen();
    void sungLineIsMarkedAndReplays();

private:
    // The form over the seeded level, its question shown and listening.
    bool startSinging(int topicNum, int levelDefNum);
    // The result page of the drill replays most of what was said (listening
    // stopped once the last note was heard).
    void resultReplaysTheSinging(TDrill *drill, const QVector<float> &said);

    TemporaryHome m_home;
    std::unique_ptr<AlsaMicrophoneFile> m_microphone;
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<SoundDeviceLists> m_devices;
    ScriptedWaveOutput *m_speaker = nullptr;
    std::unique_ptr<TDrillForm> m_form;
};

void TestSungMelodies::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_microphone = std::make_unique<AlsaMicrophoneFile>(QDir::homePath());
    QVERIFY(m_microphone->start());
}

void TestSungMelodies::cleanupTestCase()
{
    sound()->midiHub.setWaveInput(nullptr);
}

void TestSungMelodies::cleanup()
{
    m_form.reset();
    sound()->stopAll();
    sound()->midiHub.setWaveInput(nullptr);
    sound()->midiHub.setMidiPlay(nullptr);
    m_devices.reset();
    m_fixture.reset();
}

bool TestSungMelodies::startSinging(int topicNum, int levelDefNum)
{
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    if (!m_fixture)
        return false;
    // The pitch tracker hears a note sung again after a short breath as the
    // same note: the question asked is the first one without a repeat.
    quint32 seed = 1;
    for (;; ++seed) {
        if (seed > mostSeeds)
            return false;
        seedRandom(seed);
        if (m_fixture->drill->generateQuestion().isEmpty() && !hasRepeat(*m_fixture->drill))
            break;
    }
    seedRandom(seed);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->mic_input = true;
    settings->mic_input_device = defaultInput;
    settings->USER_SINGLE_VOICE = tenorVoice;
    settings->delay_after_stop_msecs = 0;
    settings->midi_gm_reset = false;
    settings->waveOutputDeviceInUse = speakerName;
    // The question plays on a recording MIDI output; the microphone is
    // ALSA's.
    m_devices = std::make_unique<SoundDeviceLists>();
    m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_speaker = m_devices->addWaveOutput(speakerName);
    TWaveSystem *waves = TWaveSystem::instance();
    waves->refreshInputDevices();
    if (!waves->inputDeviceNames.contains(defaultInput)) {
        qWarning("no default input: %s", qPrintable(waves->inputDeviceNames.join(QLatin1Char(','))));
        return false;
    }
    if (!sound()->openMidiOutput(nullptr) || !sound()->openSoundInput(nullptr))
        return false;
    sound()->midiHub.setActive(true);
    m_form.reset(m_fixture->manager.createDrillForm(m_fixture->drill.get(), nullptr));
    if (!m_form)
        return false;
    m_form->setInputConnected(true);
    TTaskResult result;
    if (!m_form->startQuestion(result)) {
        qWarning("%s", qPrintable(result.fullText()));
        return false;
    }
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        return false;
    QPushButton *start = m_form->submitButton();
    if (start->text() != TSingingProtocol::startText())
        return false;
    QTest::mouseClick(start, Qt::LeftButton);
    return sound()->midiHub.isWaveInputRecording();
}

void TestSungMelodies::sungMelodyLightsItsLightsGreen()
{
    QVERIFY(startSinging(TVSigSinTopic::topicNumber, sightSingingLevel));
    auto *form = qobject_cast<TVSigSinDrillForm *>(m_form.get());
    QVERIFY(form);
    auto *drill = qobject_cast<TVSigSinDrill *>(m_fixture->drill.get());
    QCOMPARE(drill->noteCount, 3);
    QVERIFY(drill->giveFeedback);
    const QList<int> melody = noteMidiNumbers(drill->melodyNotes);
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    const QVector<float> said = testtones::sungNotes(melody, float(AlsaMicrophoneFile::SampleRate));
    m_microphone->say(said);
    QVERIFY(ended.wait(heardTimeoutMs));
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QVERIFY(!sound()->midiHub.isWaveInputRecording());
    QCOMPARE(noteMidiNumbers(drill->answerNotes), melody);
    QCOMPARE(form->noteLights().size(), 3);
    for (QWidget *cell : form->noteLights()) {
        auto *light = qobject_cast<TLedWidget *>(cell);
        QVERIFY(light);
        QVERIFY(light->value());
        QCOMPARE(light->colorOn(), QColor(Qt::green));
    }
    drill->assessAnswer();
    QVERIFY2(drill->answerCorrect, qPrintable(drill->assessmentText));
    QCOMPARE(drill->questionComplexScore.correct, 3);
    resultReplaysTheSinging(drill, said);
}

void TestSungMelodies::sungLineIsMarkedAndReplays()
{
    QVERIFY(startSinging(TVCouSinTopic::topicNumber, twoPartLevel));
    auto *drill = qobject_cast<TVCouSinDrill *>(m_fixture->drill.get());
    QVERIFY(drill);
    QCOMPARE(drill->expectedCount, 3);
    const QList<int> line = noteMidiNumbers(drill->expectedNotes);
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    const QVector<float> said = testtones::sungNotes(line, float(AlsaMicrophoneFile::SampleRate));
    m_microphone->say(said);
    QVERIFY(ended.wait(heardTimeoutMs));
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QCOMPARE(noteMidiNumbers(drill->sungNotes), line);
    drill->assessAnswer();
    QVERIFY2(drill->answerCorrect, qPrintable(drill->assessmentText));
    resultReplaysTheSinging(drill, said);
}

void TestSungMelodies::resultReplaysTheSinging(TDrill *drill, const QVector<float> &said)
{
    QWidget parent;
    auto *page = qobject_cast<TResultForm *>(drill->createResultWidget(&parent));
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
    TTaskResult read;
    const QVector<float> recorded = recording->channelSamples(0, read);
    QVERIFY2(read.isOk(), qPrintable(read.fullText()));
    QVERIFY(recorded.size() > said.size() / 2);
}

KORVEL_TEST_MAIN(TestSungMelodies)
#include "tst_sungmelodies.moc"
