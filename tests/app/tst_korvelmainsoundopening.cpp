// The main window on a desktop's sound server while the built-in
// synthesizer's device is still opening: the real window of application 1
// starts on a local database with a PulseAudio server of the test's own
// (support/soundserver.h), the device's opening is held on its own thread,
// and the window goes on: the Practice page is shown and takes a click,
// and a question asked meanwhile sounds on the server once the opening is
// let go.

#include "app/korvelmain.h"
#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midioutput.h"
#include "sound/midi/midioutputfluidsynth.h"
#include "student/pages/mainpages.h"
#include "support/heardnotes.h"
#include "support/mainwindowanswers.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/practisepageshown.h"
#include "support/screenshot.h"
#include "support/soundserver.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "theory/musicconstants.h"
#include "theory/notes/midiplaynote.h"
#include "theory/notes/musicstring.h"

#include <QDir>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <future>
#include <memory>

namespace {

// A start-up with its data load takes a while under the sanitizers.
constexpr int startupTimeoutMs = 180000;
// Playing, the server's latency and the recorder's together.
constexpr int heardTimeoutMs = 60000;
// A minim on General MIDI's flute (counted from 0), whose plain tone the
// pitch detector names without fail.
const QString questionMusic = QStringLiteral("L2C");
constexpr int questionFlute = 73;
constexpr int framesHeard = 3;
// The recording after the question: its release and the recorder's delay.
constexpr int recordedTailMs = 1500;

// Holds every background opening of the synthesizer until released, or
// until it goes, so that no opening thread waits past the test.
class OpeningHold
{
public:
    OpeningHold()
        : m_released(m_release.get_future().share())
    {
        TMidiOutputFluidsynth::setOpeningHold([this] {
            m_held = true;
            m_released.wait();
        });
    }
    ~OpeningHold()
    {
        release();
        TMidiOutputFluidsynth::setOpeningHold({});
    }
    bool isHeld() const { return m_held; }
    void release()
    {
        if (!m_isReleased) {
            m_isReleased = true;
            m_release.set_value();
        }
    }

private:
    std::promise<void> m_release;
    std::shared_future<void> m_released;
    std::atomic<bool> m_held{false};
    bool m_isReleased = false;
};

} // namespace

class TestKorvelMainSoundOpening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void practisePageWhileTheSoundOpens();

private:
    TemporaryHome m_home;
    std::unique_ptr<SoundServer> m_server;
};

void TestKorvelMainSoundOpening::initTestCase()
{
    QVERIFY(m_home.isValid());
    qunsetenv("DISABLE_FLUIDSYNTH");
    m_server = std::make_unique<SoundServer>(QDir::homePath());
    if (!m_server->start())
        QSKIP(qPrintable(m_server->errorText()));
    TProgramSettings::instance()->setApplication(1);
    // A first start on the local database, its set-up wizard left at no
    // security.
    QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("program/programRunOnce"), false);
    ini.sync();
    QCOMPARE(ini.status(), QSettings::NoError);
}

void TestKorvelMainSoundOpening::practisePageWhileTheSoundOpens()
{
    OpeningHold hold;
    TMessageBoxRecorder boxes;
    onEveryTickUntil(leaveSetupWizard, startupTimeoutMs);
    TKorvelMain window(1);
    // Let go before the window goes, which waits for the opening.
    const auto releaseFirst = qScopeGuard([&hold] { hold.release(); });
    QTRY_VERIFY_WITH_TIMEOUT(window.isLoginComplete(), startupTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(hold.isHeld(), startupTimeoutMs);
    TAudioSystem *sound = TAudioSystem::instance();
    TMidiOutput *output = sound->midiPlay.output();
    QVERIFY(output);
    QCOMPARE(output->metaObject()->className(), "TMidiOutputFluidsynth");
    QVERIFY(!output->isOpen);

    // The window answers while the device opens: a click on the tool bar
    // shows the Practice page.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), startupTimeoutMs);
    // A first page that is the Practice page is left for another first.
    if (practisePageShown(window.mainPages())) {
        QToolButton *other = nullptr;
        for (QToolButton *button : window.mainPages()->findChildren<QToolButton *>()) {
            const QString name = button->objectName();
            if (!other && button->isVisible() && button->isEnabled() && button->isCheckable()
                && name.startsWith(QLatin1String("toolbtn_"))
                && name != QLatin1String("toolbtn_practise"))
                other = button;
        }
        QVERIFY(other);
        QTest::mouseClick(other, Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(!practisePageShown(window.mainPages()),
                                  qPrintable(other->objectName()), startupTimeoutMs);
    }
    auto *practise = window.mainPages()->findChild<QToolButton *>(
        QStringLiteral("toolbtn_practise"));
    QVERIFY(practise);
    QTest::mouseClick(practise, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(practisePageShown(window.mainPages()), startupTimeoutMs);
    QVERIFY(hold.isHeld() && !output->isOpen);
    QVERIFY(saveScreenshot(&window, QStringLiteral("korvelmain-practise-while-sound-opens")));

    // A question asked now waits for the device and sounds once it is open.
    QVERIFY2(m_server->startRecording(), qPrintable(m_server->errorText()));
    QList<TMidiPlayNote> question;
    parseMusicString(question, questionMusic, true);
    const int questionNote = question.first().noteNum;
    sound->midiPlay.setInstrument(questionFlute);
    // As a drill plays one: what plays first (the set-up wizard's General
    // MIDI setup, paused when the output closed) is stopped.
    sound->midiPlay.stop();
    QSignalSpy started(&sound->midiPlay, &TMidiPlay::MidiPlayStarted);
    QSignalSpy stopped(&sound->midiPlay, &TMidiPlay::MidiPlayStopped);
    sound->midiPlay.playNotes(question);
    QVERIFY(sound->midiPlay.isPlaying());
    QVERIFY(started.isEmpty());
    const int releasedAt = m_server->sampleNow();
    hold.release();
    QTRY_VERIFY_WITH_TIMEOUT(output->isOpen, heardTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, heardTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, heardTimeoutMs);
    // The sink hands back the question once the way through the server and
    // the recorder is past (the start-up's own sound came before).
    const int end = m_server->sampleNow() + recordedTailMs * SoundServer::SampleRate / 1000;
    QVector<float> samples;
    QTRY_VERIFY_WITH_TIMEOUT((samples = m_server->recorded()).size() >= end, heardTimeoutMs);
    const auto peakOf = [&samples](int from, int to) {
        float peak = 0.0f;
        for (int i = qMax(from, 0); i < qMin(to, samples.size()); ++i)
            peak = qMax(peak, qAbs(samples.at(i)));
        return peak;
    };
    const QMap<int, int> heard = heardNotes(samples.mid(releasedAt), SoundServer::SampleRate);
    // The window's player keeps its own instrument, whose C the detector may
    // place in another octave: the pitch class is what is heard.
    int framesOfTheNote = 0;
    for (auto note = heard.cbegin(); note != heard.cend(); ++note) {
        if (note.key() % Music::SemitonesPerOctave == questionNote % Music::SemitonesPerOctave)
            framesOfTheNote += note.value();
    }
    QVERIFY2(framesOfTheNote >= framesHeard,
             qPrintable(QStringLiteral("Wanted %1, heard %2 (peak %3)")
                            .arg(questionNote)
                            .arg(heardNotesText(heard))
                            .arg(peakOf(releasedAt, end))));
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('\n'))));
}

KORVEL_TEST_MAIN(TestKorvelMainSoundOpening)
#include "tst_korvelmainsoundopening.moc"
