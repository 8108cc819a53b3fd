#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "support/alsamicrophonefile.h"
#include "support/recordingmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/testtones.h"
#include "support/topicfixture.h"
#include "theory/midifile/midimessage.h"
#include "theory/tapenums.h"
#include "topics/rhythm/vpultapdrill.h"
#include "topics/rhythm/vpultapdrillform.h"
#include "topics/rhythm/vpultaplevel.h"
#include "topics/rhythm/vpultaptopic.h"
#include "topics/rhythm/vrhyimidrill.h"
#include "topics/rhythm/vrhyimidrillform.h"
#include "topics/rhythm/vrhyimilevel.h"
#include "topics/rhythm/vrhyimitopic.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <memory>

namespace {

using A = TTapEnums;

const QString defaultInput = QStringLiteral("Default");
constexpr int quaver = 128;
// The analyser's clap mode, as the hub numbers its modes.
constexpr int clapMode = 1;
// A clap near the microphone: a noise burst of a sharp attack and a short
// decay, alone in its stretch of sound.
constexpr float clapLevel = 0.5f;
constexpr int clapAttackSamples = 150;
constexpr int clapDecaySamples = 2000;
constexpr int clapSamples = 8192;
// The analysis runs on a loaded machine under the sanitizers.
constexpr int heardTimeoutMs = 30000;
// Runs of a few bars at slow tempos.
constexpr int runTimeoutMs = 120000;
// How often the player's position is looked at while waiting for it.
constexpr int positionPollMs = 1;
constexpr int drumChannel = 10;
constexpr int drumVelocity = 80;

// The tempos are slow so that the time a clap takes from the microphone to
// the form (a frame or two of analysis, some 100 ms) stays well inside the
// tolerances: a sixth of a pulse at the pulse tapping tempo (the quaver
// late stays nearer its own pulse) is 500 ms, a dotted semiquaver at the
// rhythm imitation tempo 560 ms.
constexpr int pulseTempo = 20;
constexpr int imitationTempo = 40;

TAudioSystem *sound()
{
    return TAudioSystem::instance();
}

TMidiPlay &player()
{
    return sound()->midiPlay;
}

QVector<float> clap(quint32 seed)
{
    QVector<float> samples(clapSamples, 0.0f);
    testtones::addBurst(samples, 0, clapLevel, clapAttackSamples, clapDecaySamples, seed);
    return samples;
}

// Lets the program run until the player's reported position reaches the
// tick; false when it does not in time.
bool reachPosition(int ticks)
{
    const QDeadlineTimer deadline(runTimeoutMs);
    while (player().playPositionTicks(0) < ticks) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(positionPollMs);
    }
    return true;
}

// Drum strokes of the note values in bars of the metre at the tempo, tapped
// to a dotted semiquaver.
TLevelRhythmTimeSig drumRhythm(TTimeSigClass::Type timeSig, int bars,
                               const QList<TDuration> &noteValues, int tempo)
{
    TLevelRhythmTimeSig entry;
    entry.timeSig = timeSig;
    entry.barsMin = entry.barsMax = bars;
    entry.noteValues = noteValues;
    entry.tempoMin = entry.tempoMax = tempo;
    entry.accuracy = A::TRhyTap_DottedSemi;
    entry.playPercussive = true;
    entry.playMelodic = false;
    return entry;
}

QString timesText(const QList<TTapItem> &taps)
{
    QStringList texts;
    for (const TTapItem &tap : taps)
        texts << QString::number(tap.time);
    return texts.join(QLatin1Char(' '));
}

} // namespace

// The two tapping forms answered by clapping into the program's own
// microphone road: noise bursts go into ALSA's default capture device
// (the test's microphone file), the wave analyser in clap mode hears them,
// the note input hub turns each into a note-on from the microphone, and
// the form times it at the player's position. Each burst is said once the
// player's reported position has reached its tick. Claps on time are
// marked right; the same claps a quaver later are marked late.
class TestClappedTaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void pulseTappingByClaps_data();
    void pulseTappingByClaps();
    void rhythmImitationByClaps_data();
    void rhythmImitationByClaps();

private:
    void shiftData();
    // The fixture's form on its first question, with the MIDI output and
    // the microphone open and the analyser hearing claps.
    TDrillForm *openForm();
    // A clap at each tick of the player's clock, each heard as a note-on
    // of the hub from the microphone.
    void clapAt(const QList<int> &ticks);

    TemporaryHome m_home;
    std::unique_ptr<AlsaMicrophoneFile> m_microphone;
    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
    std::unique_ptr<TopicFixture> m_fixture;
    quint32 m_clapSeed = 1;
};

void TestClappedTaps::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_microphone = std::make_unique<AlsaMicrophoneFile>(QDir::homePath());
    QVERIFY(m_microphone->start());
    // The question and the metronome play on a recording MIDI output; the
    // microphone is ALSA's.
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    TWaveSystem *waves = TWaveSystem::instance();
    waves->refreshInputDevices();
    QVERIFY2(waves->inputDeviceNames.contains(defaultInput),
             qPrintable(waves->inputDeviceNames.join(QStringLiteral(" | "))));
}

void TestClappedTaps::cleanup()
{
    m_fixture.reset();
    sound()->stopAll();
    sound()->midiHub.setWaveInput(nullptr);
    sound()->midiHub.setMidiPlay(nullptr);
}

void TestClappedTaps::cleanupTestCase()
{
    m_devices.reset();
}

TDrillForm *TestClappedTaps::openForm()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->mic_input = true;
    settings->mic_input_device = defaultInput;
    settings->delay_before_play_msecs = 0;
    settings->delay_after_stop_msecs = 0;
    settings->midi_gm_reset = false;
    settings->midi_output_for_tapping = true;
    settings->midi_output_latency_adjust = 0;
    if (!sound()->openMidiOutput(nullptr) || !sound()->openSoundInput(nullptr))
        return nullptr;
    TMidiHub &hub = sound()->midiHub;
    hub.setActive(true);
    TDrillForm *form = m_fixture->form();
    if (!form)
        return nullptr;
    TTaskResult result;
    if (!form->startQuestion(result)) {
        qWarning("%s", qPrintable(result.fullText()));
        return nullptr;
    }
    // As the question runner does: the hub's note-ons and the player's
    // callbacks reach the form.
    form->setInputConnected(true);
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return nullptr;
    // The forms listen to the hub; the microphone hears claps.
    if (!sound()->openMicrophone(nullptr, false))
        return nullptr;
    hub.setAnalyserMode(clapMode);
    sound()->startListening(false);
    if (!hub.isWaveInputRecording())
        return nullptr;
    m_output->forget();
    return form;
}

void TestClappedTaps::clapAt(const QList<int> &ticks)
{
    TMidiHub &hub = sound()->midiHub;
    for (const int tick : ticks) {
        QVERIFY2(reachPosition(tick), qPrintable(QString::number(tick)));
        QSignalSpy heard(&hub, &TMidiHub::noteOn);
        m_microphone->say(clap(m_clapSeed++));
        QVERIFY2(heard.wait(heardTimeoutMs), qPrintable(QString::number(tick)));
        QCOMPARE(heard.count(), 1);
        QCOMPARE(hub.lastNoteOnSource, int(TMidiHub::MicrophoneSource));
    }
}

void TestClappedTaps::shiftData()
{
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("correct");
    QTest::newRow("on time") << 0 << true;
    QTest::newRow("a quaver late") << quaver << false;
}

void TestClappedTaps::pulseTappingByClaps_data()
{
    shiftData();
}

// Two bars of 6/8 to be tapped from bar 2 at a dotted semiquaver: a clap
// starts the extract, the claps on the pulses that follow make no sound
// and are right; a quaver later each is nearer its own pulse than the next
// and late.
void TestClappedTaps::pulseTappingByClaps()
{
    QFETCH(int, shift);
    QFETCH(bool, correct);
    m_fixture = std::make_unique<TopicFixture>(TVPulTapTopic::topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    auto *level = static_cast<TVPulTapLevel *>(m_fixture->level.get());
    level->startByBar = 2;
    level->giveFeedback = true;
    level->rhythm.items = {
        drumRhythm(TTimeSigClass::ts68, 2, {TDuration(4, 1), TDuration(8)}, pulseTempo)};
    seedRandom(243);
    auto *form = qobject_cast<TVPulTapDrillForm *>(openForm());
    QVERIFY(form);
    auto &drill = static_cast<TVPulTapDrill &>(*m_fixture->drill);
    QSignalSpy ended(form, &TDrillForm::questionEnded);

    m_microphone->say(clap(m_clapSeed++));
    QTRY_VERIFY_WITH_TIMEOUT(form->tapState() == TVPulTapDrillForm::Tapping, heardTimeoutMs);
    QVERIFY(drill.tapping.recordedTaps.isEmpty());
    const QList<TTapItem> pulses = drill.tapping.expectedTaps;
    QCOMPARE(pulses.size(), 4);
    QList<int> claps;
    for (const TTapItem &pulse : pulses.mid(1))
        claps << pulse.time + shift;
    clapAt(claps);
    QVERIFY(ended.wait(runTimeoutMs));
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    // A clap is not answered by a drum the microphone would hear.
    QCOMPARE(m_output->shortWords().count(noteOnMessage(drumChannel, drill.options.tap,
                                                        drumVelocity)),
             0);

    drill.assessAnswer();
    const QString heard = timesText(drill.tapping.recordedTaps);
    QVERIFY2(drill.answerCorrect == correct, qPrintable(drill.assessmentText + " " + heard));
    const TTapTally &tally = drill.tapping.tally;
    QCOMPARE(tally.counts[A::Tap_OnTime], correct ? claps.size() : 0);
    QCOMPARE(tally.counts[A::Tap_Late], correct ? 0 : claps.size());
    QCOMPARE(drill.assessmentText,
             correct ? QString() : QStringLiteral("You tapped between pulses."));
}

void TestClappedTaps::rhythmImitationByClaps_data()
{
    shiftData();
}

// A bar of two minims in 4/4 at a dotted semiquaver: once the question
// has played, claps on the notes in a bar of the looping metronome are
// right; a quaver later they are late, the first still aligned to the
// bar.
void TestClappedTaps::rhythmImitationByClaps()
{
    QFETCH(int, shift);
    QFETCH(bool, correct);
    m_fixture = std::make_unique<TopicFixture>(TVRhyImiTopic::topicNumber);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    auto *level = static_cast<TVRhyImiLevel *>(m_fixture->level.get());
    level->rhythm.items = {drumRhythm(TTimeSigClass::ts44, 1, {TDuration(2)}, imitationTempo)};
    seedRandom(222);
    auto *form = qobject_cast<TVRhyImiDrillForm *>(openForm());
    QVERIFY(form);
    auto &drill = static_cast<TVRhyImiDrill &>(*m_fixture->drill);
    QSignalSpy ended(form, &TDrillForm::questionEnded);
    const QList<TTapItem> notes = drill.tapping.expectedTaps;
    QCOMPARE(timesText(notes), QStringLiteral("0 512"));

    // The claps go into the metronome's second bar, counted from its start.
    QTRY_VERIFY_WITH_TIMEOUT(!form->tapsClosed() && player().isPlaying(), runTimeoutMs);
    const int bar = drill.tapping.ticksPerBar;
    QList<int> claps;
    for (const TTapItem &note : notes)
        claps << bar + note.time + shift;
    clapAt(claps);
    QVERIFY(ended.wait(runTimeoutMs));
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));

    drill.assessAnswer();
    const QString heard = timesText(drill.tapping.recordedTaps);
    QVERIFY2(drill.answerCorrect == correct, qPrintable(heard));
    const TTapTally &tally = drill.tapping.tally;
    QCOMPARE(tally.counts[A::Tap_OnTime], correct ? notes.size() : 0);
    QCOMPARE(tally.counts[A::Tap_Late], correct ? 0 : notes.size());
}

KORVEL_TEST_MAIN(TestClappedTaps)
#include "tst_clappedtaps.moc"
