#include "admin/frmadminsoundpic.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "sound/alsa/alsaproperties.h"
#include "sound/audio/dsputils.h"
#include "sound/audio/waveoutput.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "sound/midi/midioutput.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "sound/midi/midisystem.h"
#include "student/settingsmidiout.h"
#include "student/settingswaveoptions.h"
#include "support/heardnotes.h"
#include "support/seededsession.h"
#include "support/soundfixtures.h"
#include "support/soundserver.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/testtones.h"
#include "theory/notes/midiplaynote.h"
#include "theory/midifile/midimessage.h"
#include "theory/midifile/smf.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"
#include "widgets/combobox.h"

#include <QAbstractItemView>
#include <QDir>
#include <QMap>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

// The program on a desktop's sound server: a PulseAudio server of the
// test's own with a null sink, reached through ALSA's default PCM. The
// device lists offer the server, a stored device that is gone falls back
// to the default one, and a WAV sound and a MIDI question played at once
// through the program's own sound classes both reach the sink, where the
// program's pitch detector finds them in the recording of its monitor.
class TestSoundServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void listsOfferTheServer_data();
    void listsOfferTheServer();
    void waveAndQuestionSoundTogether_data();
    void waveAndQuestionSoundTogether();
    void settingsPageShowsTheLists();
    void replayAfterCorkSoundsWhole_data();
    void replayAfterCorkSoundsWhole();
    void firstNotesAfterOpeningSoundWhole();

private:
    TemporaryHome m_home;
    std::unique_ptr<SoundServer> m_server;
    std::unique_ptr<SeededSession> m_seed;
};

namespace {

const QString defaultDevice = QStringLiteral("Default");
// What ALSA's pulse plugin calls the server.
const QString serverDevice = QStringLiteral("PulseAudio Sound Server");
const QString synthesizerName = QStringLiteral("Built-in synthesizer");
// A half note at the player's tempo: about a second of the synthesizer,
// on General MIDI's flute (counted from 0), whose plain tone the pitch
// detector names without fail.
const QString questionMusic = QStringLiteral("L2C");
constexpr int questionFlute = 73;
// The WAV keeps silent while the question sounds, then sounds its tone:
// each is then alone in the recording for a while.
constexpr int waveSilenceMs = 1500;
constexpr int waveToneMs = 1000;
constexpr int waveToneNote = 76;
constexpr float waveToneAmplitude = 0.4f;
const QVector<float> waveToneHarmonics{1.0f, 0.5f, 0.25f};
constexpr int millisecondsPerSecond = 1000;
// A sound counts as heard once the detector names its note in this many
// frames.
constexpr int framesHeard = 3;
// Playing, the server's latency and the recorder's together, on a loaded
// machine under the sanitizers.
constexpr int heardTimeoutMs = 60000;

QByteArray toneWave()
{
    const int rate = SoundServer::SampleRate;
    QVector<float> samples(rate * waveSilenceMs / millisecondsPerSecond, 0.0f);
    samples += testtones::harmonicTone(dsp::midiToHz(float(waveToneNote)), waveToneHarmonics,
                                       float(rate), rate * waveToneMs / millisecondsPerSecond);
    for (float &sample : samples)
        sample *= waveToneAmplitude;
    return pcm16Wave(samples, rate, 1);
}

// An interval question as the interval drills build it: a crotchet and a
// minim, then the second interval likewise, on the flute. The pitches lie
// within an octave, so that no note is another's overtone, and apart from
// the WAV tone.
const QString intervalQuestionMusic = QStringLiteral("L4N69L2N74L4N71L2N78");
// One interval in crotchets: the question right after opening.
const QString openingQuestionMusic = QStringLiteral("L4N69L4N74");
constexpr int questionTempo = 90;
constexpr int openingTempo = 160;
// About the latency asked of the server.
constexpr int serverLatencyMostMs = TMidiOutputFluidsynth::ServerLatencyMs + 5;
// General MIDI's default volume on a channel the question leaves alone:
// a message that changes nothing.
constexpr int idleChannel = 16;
constexpr int volumeController = 7;
constexpr int defaultVolume = 100;
constexpr int openingRuns = 20;
// Every note sounds for this share of its written length at least, and
// starts this close to its place.
constexpr double heldShare = 0.9;
constexpr double placeToleranceMs = 50.0;
// What the recorder of the monitor adds to the way to the sink.
constexpr double recorderLatencyMs = 20.0;
// After the question's last note: its release, and the recorder's delay.
constexpr int questionTailMs = 500;

// The recording is measured in windows of 40 ms every 10 ms: a note sounds
// in the windows where its fundamental has a tenth of the amplitude it
// reaches at most.
constexpr int traceWindow = SoundServer::SampleRate / 25;
constexpr int traceHop = SoundServer::SampleRate / 100;
constexpr double traceSoundingShare = 0.1;

struct NotePlace
{
    int note = 0;
    double startMs = 0;
    double lengthMs = 0;
};

void makeQuestion(TSMF &smf, const QString &music, int tempo)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, music, true);
    smf.setTimeSig(TTimeSigClass::ts44);
    smf.setTempo(tempo);
    smf.setNotes(notes, 0);
    smf.insertProgramChange(TSMF::MusicTrack, 1, questionFlute);
}

// Where the player puts each note of the file, from the start of playing.
QVector<NotePlace> writtenPlaces(const TSMF &smf, const TMidiPlay &player)
{
    QVector<NotePlace> places;
    for (int i = 0; i < smf.eventCount(); ++i) {
        const TSMFEvent event = smf.event(i);
        const bool on = event.type == TSMFEvent::evNoteOn && event.secondData() > 0;
        if (on) {
            places.append({event.firstData(), double(player.ticksToMs(event.tick)), 0});
            continue;
        }
        if (event.type != TSMFEvent::evNoteOff && event.type != TSMFEvent::evNoteOn)
            continue;
        for (NotePlace &place : places) {
            if (place.note == event.firstData() && place.lengthMs == 0)
                place.lengthMs = player.ticksToMs(event.tick) - place.startMs;
        }
    }
    return places;
}

// The amplitude of a sine at the frequency in the window, through a Hann
// window, whose coherent gain is a half.
double fundamentalAmplitude(const float *samples, int count, double hz)
{
    const double coefficient = 2.0 * std::cos(2.0 * M_PI * hz / SoundServer::SampleRate);
    double previous = 0;
    double beforePrevious = 0;
    for (int i = 0; i < count; ++i) {
        const double window = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / (count - 1));
        const double next = samples[i] * window + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = next;
    }
    const double power = previous * previous + beforePrevious * beforePrevious
                         - coefficient * previous * beforePrevious;
    return 4.0 * std::sqrt(qMax(power, 0.0)) / count;
}

double traceStepMs(int steps)
{
    return double(steps) * traceHop * millisecondsPerSecond / SoundServer::SampleRate;
}

// Each note as the recording holds it from the sample given: its longest
// run of windows at a tenth of its greatest amplitude or more, where that run
// starts (a window counted at its centre) and how long it lasts.
QVector<NotePlace> heardPlaces(const QVector<float> &samples, int from, const QVector<NotePlace> &written)
{
    QVector<NotePlace> heard;
    for (const NotePlace &place : written) {
        QVector<double> trace;
        for (int at = from; at + traceWindow <= samples.size(); at += traceHop)
            trace.append(fundamentalAmplitude(samples.constData() + at, traceWindow,
                                              dsp::midiToHz(float(place.note))));
        const double peak = trace.isEmpty() ? 0 : *std::max_element(trace.cbegin(), trace.cend());
        int bestStart = -1;
        int bestLength = 0;
        int runStart = -1;
        for (int step = 0; step <= trace.size(); ++step) {
            const bool sounding = step < trace.size() && peak > 0 && trace.at(step) >= traceSoundingShare * peak;
            if (sounding && runStart < 0)
                runStart = step;
            if (!sounding && runStart >= 0) {
                if (step - runStart > bestLength) {
                    bestLength = step - runStart;
                    bestStart = runStart;
                }
                runStart = -1;
            }
        }
        const double centreMs = 0.5 * traceWindow * millisecondsPerSecond / SoundServer::SampleRate;
        heard.append({place.note, bestStart < 0 ? -1.0 : traceStepMs(bestStart) + centreMs,
                      traceStepMs(bestLength)});
    }
    return heard;
}

// A question as the recording holds it: whether every note sounded for
// its share of its written length and in its place after the first, how
// late the first came, counted from the call and the way to the recorder,
// and each note in words.
struct HeardQuestion
{
    bool whole = false;
    double lateMs = 0;
    // The server ran dry while it played: the machine did not fill the
    // buffer in time.
    bool ranDry = false;
    QString report;

    bool heardRight() const { return whole && qAbs(lateMs) <= placeToleranceMs; }
};

qint64 serverUnderflows(const TMidiPlay &player)
{
    const auto *synthesizer = qobject_cast<const TMidiOutputFluidsynth *>(player.output());
    return synthesizer ? synthesizer->serverStreamUnderflows() : 0;
}

// Plays the question as a drill plays one, stopping what plays first, and
// measures the recording of it.
HeardQuestion playQuestion(SoundServer &server, TMidiPlay &player, const TSMF &smf)
{
    HeardQuestion question;
    const qint64 underflows = serverUnderflows(player);
    const int anchor = server.sampleNow();
    player.stop();
    player.playSmf(smf, true, true, 0);
    const QVector<NotePlace> written = writtenPlaces(smf, player);
    const NotePlace &last = written.last();
    const int end = anchor
                    + int((last.startMs + last.lengthMs + questionTailMs) * SoundServer::SampleRate
                          / millisecondsPerSecond);
    QVector<float> samples;
    if (!QTest::qWaitFor([&] { return (samples = server.recorded()).size() >= end; }, heardTimeoutMs)) {
        question.report = QStringLiteral("The recording stopped.");
        return question;
    }
    const double pathMs = player.output()->latencyMs() + recorderLatencyMs;
    const QVector<NotePlace> heard = heardPlaces(samples.mid(0, end), anchor, written);
    const NotePlace &first = heard.first();
    question.lateMs = first.startMs - written.first().startMs - pathMs;
    question.whole = first.startMs >= 0;
    QStringList notes;
    for (int i = 0; i < written.size(); ++i) {
        const NotePlace &want = written.at(i);
        const NotePlace &got = heard.at(i);
        const double offMs = (got.startMs - first.startMs) - (want.startMs - written.first().startMs);
        const bool held = got.lengthMs >= heldShare * want.lengthMs;
        const bool inPlace = got.startMs >= 0 && qAbs(offMs) <= placeToleranceMs;
        question.whole = question.whole && held && inPlace;
        notes << QStringLiteral("%1: %2 ms late, %3 of %4 ms%5")
                     .arg(want.note)
                     .arg(got.startMs - want.startMs - pathMs, 0, 'f', 0)
                     .arg(got.lengthMs, 0, 'f', 0)
                     .arg(want.lengthMs, 0, 'f', 0)
                     .arg(held && inPlace ? QString() : QStringLiteral(" (wrong)"));
    }
    question.report = notes.join(QStringLiteral("; "));
    question.ranDry = serverUnderflows(player) > underflows;
    if (question.ranDry)
        question.report += QStringLiteral(" (the server ran dry; latency now %1 ms)").arg(player.output()->latencyMs());
    return question;
}

// A busy machine may fill the server's buffer too late for a note: the
// stream then doubles its buffer and the question is played again, after
// prepare() has brought the stream to the state it is to meet. A question
// that breaks off while the server never ran dry is a fault at once.
constexpr int keepUpTries = 6;

HeardQuestion playKeepingUp(SoundServer &server, TMidiPlay &player, const TSMF &smf,
                            const std::function<bool()> &prepare)
{
    HeardQuestion heard;
    for (int attempt = 0; attempt < keepUpTries; ++attempt) {
        if (!prepare()) {
            heard.report = QStringLiteral("The stream did not come to the state the question meets.");
            return heard;
        }
        heard = playQuestion(server, player, smf);
        if (heard.heardRight() || !heard.ranDry)
            return heard;
        qInfo("Heard while the server ran dry: %s", qPrintable(heard.report));
    }
    return heard;
}

} // namespace

void TestSoundServer::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The built-in synthesizer plays the question here.
    qunsetenv("DISABLE_FLUIDSYNTH");
    m_server = std::make_unique<SoundServer>(QDir::homePath());
    if (!m_server->start())
        QSKIP(qPrintable(m_server->errorText()));
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed->main().database()), qPrintable(result.fullText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->midi_gm_reset = false;
    TAudioSystem::instance()->midiPlay.setInstrument(questionFlute);
    const TWaveSystem *waves = TWaveSystem::instance();
    qInfo("Sound outputs: %s", qPrintable(waves->outputDeviceNames.join(QStringLiteral(" | "))));
    qInfo("Sound inputs: %s", qPrintable(waves->inputDeviceNames.join(QStringLiteral(" | "))));
    qInfo("MIDI outputs: %s", qPrintable(TMidiSystem::instance()->outputNames().join(QStringLiteral(" | "))));
}

void TestSoundServer::cleanup()
{
    TAudioSystem *sound = TAudioSystem::instance();
    sound->midiPlay.stop();
    sound->midiPlay.openOutput(false);
    sound->closeWaveOutput();
}

void TestSoundServer::listsOfferTheServer_data()
{
    QTest::addColumn<bool>("isInput");

    QTest::newRow("outputs") << false;
    QTest::newRow("inputs") << true;
}

void TestSoundServer::listsOfferTheServer()
{
    QFETCH(bool, isInput);

    // No sound card here: only the server gives sound, through the
    // default PCM and its own.
    const TWaveSystem *waves = TWaveSystem::instance();
    const QStringList names = isInput ? waves->inputDeviceNames : waves->outputDeviceNames;
    QCOMPARE(names.value(0), defaultDevice);
    QCOMPARE(isInput ? waves->inputs.size() : waves->outputs.size(), names.size());
    QVERIFY2(names.contains(serverDevice), qPrintable(names.join(QStringLiteral(" | "))));
    QCOMPARE(isInput ? waves->defaultInputIndex : waves->defaultOutputIndex, 0);
    QStringList pcms;
    for (const TAlsaDevice &device : alsaListDevices(isInput))
        pcms << device.pcmName;
    QCOMPARE(pcms.value(0), QStringLiteral("default"));
    QVERIFY(pcms.contains(QStringLiteral("pulse")));
}

void TestSoundServer::waveAndQuestionSoundTogether_data()
{
    QTest::addColumn<QString>("storedDevice");

    QTest::newRow("server's default") << defaultDevice;
    QTest::newRow("server by name") << serverDevice;
    // A device the settings name that is no longer there.
    QTest::newRow("stored device gone") << QStringLiteral("USB Headset: Analog");
}

void TestSoundServer::waveAndQuestionSoundTogether()
{
    QFETCH(QString, storedDevice);

    TProgramSettings::instance()->waveOutputDeviceInUse = storedDevice;
    const TWaveSystem *waves = TWaveSystem::instance();
    const bool gone = !waves->outputDeviceNames.contains(storedDevice);
    TAudioSystem *sound = TAudioSystem::instance();
    const int synthesizer = TMidiSystem::instance()->outputNames().indexOf(synthesizerName);
    QVERIFY2(synthesizer >= 0, "The built-in synthesizer needs the General MIDI sound fonts.");
    sound->midiPlay.selectOutput(synthesizer);
    if (gone)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("The sound output device \"%1\" is not "
                                                       "available; \"Default\" plays instead.")
                                            .arg(storedDevice)));
    QCOMPARE(sound->midiPlay.openOutput(true), QString());
    QVERIFY2(m_server->startRecording(), qPrintable(m_server->errorText()));

    QList<TMidiPlayNote> question;
    parseMusicString(question, questionMusic, true);
    // The wave output falls back as the synthesizer did, and tells so too.
    if (gone)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("The sound output device \"%1\" is not "
                                                       "available; \"Default\" plays instead.")
                                            .arg(storedDevice)));
    QCOMPARE(sound->playSoundData(toneWave()), QString());
    sound->midiPlay.playNotes(question);
    QVERIFY(sound->waveOutput());
    QCOMPARE(sound->waveOutput()->name, gone ? defaultDevice : storedDevice);

    const int questionNote = question.first().noteNum;
    QMap<int, int> heard;
    QTRY_VERIFY2_WITH_TIMEOUT((heard = heardNotes(m_server->recorded(), SoundServer::SampleRate),
                               heard.value(waveToneNote) >= framesHeard
                                   && heard.value(questionNote) >= framesHeard),
                              qPrintable(QStringLiteral("Wanted %1 and %2, heard %3")
                                             .arg(waveToneNote)
                                             .arg(questionNote)
                                             .arg(heardNotesText(heard))),
                              heardTimeoutMs);
    qInfo("Heard on the server: %s", qPrintable(heardNotesText(heard)));
}

void TestSoundServer::settingsPageShowsTheLists()
{
    const StyleSheetInForce style;
    TProgramSettings::instance()->waveOutputDeviceInUse = defaultDevice;
    TfrmAdminSoundPic form(21, 0, &m_seed->session(), nullptr);
    form.resize(640, 600);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TComboBox *outputs = form.waveOptions()->comboWaveOut();
    QStringList listed;
    for (int i = 0; i < outputs->count(); ++i)
        listed << outputs->itemText(i);
    QCOMPARE(listed, TWaveSystem::instance()->outputDeviceNames);
    QCOMPARE(outputs->currentText(), defaultDevice);
    QVERIFY(form.midiOut()->deviceList()->findText(synthesizerName) >= 0);

    // The output list open over the page, as the user sees it.
    outputs->showPopup();
    QWidget *popup = outputs->view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QImage picture = form.grab().toImage();
    QPainter painter(&picture);
    painter.drawPixmap(popup->mapToGlobal(QPoint()) - form.mapToGlobal(QPoint()), popup->grab());
    painter.end();
    outputs->hidePopup();
    const QString path = QDir::temp().filePath(QStringLiteral("korvel-soundserver-devices.png"));
    QVERIFY(picture.save(path));
    qInfo("Picture: %s", qPrintable(path));
}

// A question replayed after a silence sounds as it did the first time:
// every note whole and in its place, though the server's stream was
// corked meanwhile and the question's first message made it play again.
// Each row reaches the cork its own way; the test waits for the cork, not
// for a time.
void TestSoundServer::replayAfterCorkSoundsWhole_data()
{
    QTest::addColumn<QString>("idling");

    QTest::newRow("question ended") << QStringLiteral("ended");
    QTest::newRow("question stopped halfway") << QStringLiteral("stopped");
    // A message that sounds nothing wakes the stream, which corks again.
    QTest::newRow("woken without sound") << QStringLiteral("woken");
}

void TestSoundServer::replayAfterCorkSoundsWhole()
{
    QFETCH(QString, idling);

    TProgramSettings::instance()->waveOutputDeviceInUse = defaultDevice;
    TAudioSystem *sound = TAudioSystem::instance();
    sound->midiPlay.selectOutput(TMidiSystem::instance()->outputNames().indexOf(synthesizerName));
    QCOMPARE(sound->midiPlay.openOutput(true), QString());
    auto *synthesizer = qobject_cast<TMidiOutputFluidsynth *>(sound->midiPlay.output());
    QVERIFY(synthesizer);
    QVERIFY(synthesizer->playsOnServerStream());
    // The latency asked of the server, as the server grants it, unless a
    // busy machine ran the server dry already.
    const int latency = synthesizer->latencyMs();
    QVERIFY2(latency > 0 && (latency <= serverLatencyMostMs || synthesizer->serverStreamUnderflows() > 0),
             qPrintable(QString::number(latency)));
    QVERIFY2(m_server->startRecording(), qPrintable(m_server->errorText()));
    TSMF smf;
    makeQuestion(smf, intervalQuestionMusic, questionTempo);
    if (idling == QLatin1String("stopped")) {
        const int half = m_server->sampleNow() + SoundServer::SampleRate;
        sound->midiPlay.playSmf(smf, true, true, 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_server->recorded().size() >= half, heardTimeoutMs);
        sound->midiPlay.stop();
    } else {
        const HeardQuestion played = playKeepingUp(*m_server, sound->midiPlay, smf, [] { return true; });
        QVERIFY2(played.heardRight(), qPrintable(played.report));
        qInfo("Played: %s", qPrintable(played.report));
    }
    // Each replay meets a stream corked after the silence (and woken by a
    // message that sounds nothing, corking again).
    const auto corkAgain = [&] {
        const qint64 corked = synthesizer->serverStreamCorkings();
        if (!QTest::qWaitFor([&] { return synthesizer->serverStreamCorkings() > corked; }, heardTimeoutMs))
            return false;
        if (idling != QLatin1String("woken"))
            return true;
        synthesizer->sendShort(controlChangeMessage(idleChannel, volumeController, defaultVolume));
        return QTest::qWaitFor([&] { return synthesizer->serverStreamCorkings() > corked + 1; }, heardTimeoutMs);
    };
    const HeardQuestion replayed = playKeepingUp(*m_server, sound->midiPlay, smf, corkAgain);
    QVERIFY2(replayed.heardRight(), qPrintable(replayed.report));
    qInfo("Replayed: %s", qPrintable(replayed.report));
}

// The synthesizer opened while a WAV plays on the wave output, a question
// follows at once: every time, the question sounds whole and in its place.
void TestSoundServer::firstNotesAfterOpeningSoundWhole()
{
    TProgramSettings::instance()->waveOutputDeviceInUse = defaultDevice;
    TAudioSystem *sound = TAudioSystem::instance();
    sound->midiPlay.selectOutput(TMidiSystem::instance()->outputNames().indexOf(synthesizerName));
    // The sound fonts load at the first opening, as at the program's start,
    // before anything is measured.
    QCOMPARE(sound->midiPlay.openOutput(true), QString());
    QVERIFY2(m_server->startRecording(), qPrintable(m_server->errorText()));
    TSMF smf;
    makeQuestion(smf, openingQuestionMusic, openingTempo);
    const QByteArray wave = toneWave();
    for (int run = 1; run <= openingRuns; ++run) {
        sound->midiPlay.openOutput(false);
        QCOMPARE(sound->playSoundData(wave), QString());
        QCOMPARE(sound->midiPlay.openOutput(true), QString());
        const HeardQuestion heard = playKeepingUp(*m_server, sound->midiPlay, smf, [] { return true; });
        const QString text = QStringLiteral("Run %1: %2").arg(run).arg(heard.report);
        QVERIFY2(heard.heardRight(), qPrintable(text));
        qInfo("%s", qPrintable(text));
        sound->closeWaveOutput();
    }
}

KORVEL_TEST_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
