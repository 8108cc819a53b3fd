#include "admin/frmadminsoundpic.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "sound/alsa/alsaproperties.h"
#include "sound/audio/dsputils.h"
#include "sound/audio/pitchdetector.h"
#include "sound/audio/waveoutput.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "sound/midi/midisystem.h"
#include "student/settingsmidiout.h"
#include "student/settingswaveoptions.h"
#include "support/seededsession.h"
#include "support/soundfixtures.h"
#include "support/soundserver.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/testtones.h"
#include "theory/notes/midiplaynote.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"
#include "widgets/combobox.h"

#include <QAbstractItemView>
#include <QDir>
#include <QMap>
#include <QPainter>
#include <QTest>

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
// Frames of the detector's length, half overlapping; a sound counts as
// heard once the detector names its note in this many frames.
constexpr int detectorHop = int(CPitchDetector::kDefaultFrameLength / 2);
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

// How many frames of the recording the pitch detector gives each note.
QMap<int, int> notesInRecording(const QVector<float> &samples)
{
    CPitchDetector detector;
    detector.setInputTiming(CPitchDetector::kDefaultFrameLength, float(SoundServer::SampleRate));
    QMap<int, int> frames;
    const int length = int(CPitchDetector::kDefaultFrameLength);
    for (int start = 0; start + length <= samples.size(); start += detectorHop) {
        const int note = detector.detectPitch(samples.mid(start, length));
        if (note > 0)
            ++frames[note];
    }
    return frames;
}

QString notesText(const QMap<int, int> &frames)
{
    QStringList parts;
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        parts << QStringLiteral("%1 in %2 frames").arg(it.key()).arg(it.value());
    return parts.isEmpty() ? QStringLiteral("no note") : parts.join(QStringLiteral(", "));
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
    QCOMPARE(sound->playSoundData(toneWave()), QString());
    sound->midiPlay.playNotes(question);
    QVERIFY(sound->waveOutput());
    QCOMPARE(sound->waveOutput()->name, gone ? defaultDevice : storedDevice);

    const int questionNote = question.first().noteNum;
    QMap<int, int> heard;
    QTRY_VERIFY2_WITH_TIMEOUT((heard = notesInRecording(m_server->recorded()),
                               heard.value(waveToneNote) >= framesHeard
                                   && heard.value(questionNote) >= framesHeard),
                              qPrintable(QStringLiteral("Wanted %1 and %2, heard %3")
                                             .arg(waveToneNote)
                                             .arg(questionNote)
                                             .arg(notesText(heard))),
                              heardTimeoutMs);
    qInfo("Heard on the server: %s", qPrintable(notesText(heard)));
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

KORVEL_TEST_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
