#include "data/settings/programsettings.h"
#include "drill/instruments/pianowidgetdesktop.h"
#include "sound/alsa/waveoutputalsa.h"
#include "sound/audio/tonegen.h"
#include "sound/audiosystem.h"
#include "student/vabspitinfowidget.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/renderednotes.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

// The absolute-pitch keyboard of lesson pages: what a held key sounds as
// MIDI notes and as a sine tone on ALSA's file PCM, at which pitch for the
// tuning of A, and how letting the key go silences everything.
class TestAbsPitInfoWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tuningControlsFollowTheSoundType();
    void sineKeySoundsItsPitch_data();
    void sineKeySoundsItsPitch();
    void heldMidiKeyRepeatsItsNote_data();
    void heldMidiKeyRepeatsItsNote();
    void releaseSilencesMidiAndTone_data();
    void releaseSilencesMidiAndTone();
    void sineKeyWithoutSoundDeviceWarns();
    void pictureOnScreen();

private:
    QString rawFile() const { return m_folder->filePath(QStringLiteral("keys.raw")); }

    TemporaryHome m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_midi = nullptr;
    TWaveOutputAlsa *m_wave = nullptr;
};

namespace {

constexpr int kRate = TToneGen::kSampleRate;
// A key's tone: half a second at volume 40, held at half of that.
constexpr int kToneSamples = kRate / 2;
constexpr float kTonePeak = 0.4F;
constexpr float kToneSustain = 0.2F;
constexpr int kEndWaitMs = 20000;
// The player's tempo in crotchets a minute: the four half notes of a held
// key take a second.
constexpr int kFastTempo = 480;

// A point on the piano's key for the MIDI note, found by asking the piano:
// low on a white key, high on a black one.
QPoint keyPoint(const TPianoWidget *piano, int note)
{
    for (int y : {piano->height() - piano->height() / 8, piano->height() / 4}) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < piano->width(); ++x) {
            if (piano->keyAt(x, y).midiNote == note) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            return QPoint((first + last) / 2, y);
    }
    return QPoint(-1, -1);
}

TPianoWidgetDesktop *pianoOf(TVAbsPitInfoWidget &widget)
{
    return widget.findChild<TPianoWidgetDesktop *>(QStringLiteral("piano"));
}

void pressKey(TVAbsPitInfoWidget &widget, int note)
{
    TPianoWidgetDesktop *piano = pianoOf(widget);
    const QPoint point = keyPoint(piano, note);
    QVERIFY2(point.x() >= 0, qPrintable(QStringLiteral("no key %1").arg(note)));
    QTest::mousePress(piano, Qt::LeftButton, {}, point);
}

void releaseKey(TVAbsPitInfoWidget &widget, int note)
{
    TPianoWidgetDesktop *piano = pianoOf(widget);
    QTest::mouseRelease(piano, Qt::LeftButton, {}, keyPoint(piano, note));
}

void chooseSound(TVAbsPitInfoWidget &widget, const char *button)
{
    auto *radio = widget.findChild<QRadioButton *>(QLatin1String(button));
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(4, radio->height() / 2));
    QVERIFY(radio->isChecked());
}

bool anyNoteSounding(const TMidiOutput &output, int note)
{
    for (int channel = 0; channel < TMidiOutput::ChannelCount; ++channel) {
        if (output.isNoteSounding(channel, note))
            return true;
    }
    return false;
}

// A long tone's WAV, made apart from the widget.
// Whether the wave output reported a start among the progress it sent.
bool progressStarted(const QSignalSpy &progress)
{
    for (const QVariantList &arguments : progress) {
        if (arguments.at(1).toInt() == TWaveOutput::Started)
            return true;
    }
    return false;
}

QByteArray longToneWav()
{
    TToneGen tone;
    tone.setDuration(5000);
    tone.setVolume(10);
    tone.renderWav();
    return tone.wavData();
}

} // namespace

void TestAbsPitInfoWidget::initTestCase()
{
    QVERIFY(m_home.isValid());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->midi_gm_reset = false;
    // The file holds the tone as the generator made it.
    settings->wave_play_fadeup_start = false;
}

// Every test has a recording MIDI output and, first in the list of wave
// outputs, ALSA's file PCM writing float samples into a fresh file.
void TestAbsPitInfoWidget::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_devices = std::make_unique<SoundDeviceLists>();
    m_midi = m_devices->addMidiOutput(QStringLiteral("Synth"));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->midi_output_device = m_midi->name;
    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    TAudioSystem::instance()->midiPlay.setTempo(kFastTempo);
    m_midi->forget();
    m_wave = m_devices->addAlsaWaveOutput(
        QStringLiteral("File"), QStringLiteral("file:FILE=%1,FORMAT=raw").arg(rawFile()));
    settings->waveOutputDeviceInUse = m_wave->name;
}

void TestAbsPitInfoWidget::cleanup()
{
    TAudioSystem::instance()->stopAll();
    TAudioSystem::instance()->midiHub.setMidiPlay(nullptr);
    m_devices.reset();
    m_midi = nullptr;
    m_wave = nullptr;
    m_folder.reset();
}

void TestAbsPitInfoWidget::tuningControlsFollowTheSoundType()
{
    TVAbsPitInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *useMidi = widget.findChild<QRadioButton *>(QStringLiteral("useMidi"));
    auto *label = widget.findChild<QLabel *>(QStringLiteral("lblTuning"));
    auto *tuning = widget.findChild<QSpinBox *>(QStringLiteral("tuning"));
    QVERIFY(useMidi->isChecked());
    QVERIFY(!label->isEnabled());
    QVERIFY(!tuning->isEnabled());
    QCOMPARE(tuning->value(), 440);
    QCOMPARE(tuning->minimum(), 435);
    QCOMPARE(tuning->maximum(), 445);
    QVERIFY(pianoOf(widget)->isOneOctave());

    chooseSound(widget, "useSineWave");
    QVERIFY(label->isEnabled());
    QVERIFY(tuning->isEnabled());
    chooseSound(widget, "useMidi");
    QVERIFY(!label->isEnabled());
    QVERIFY(!tuning->isEnabled());

    // A new widget starts on MIDI again.
    TVAbsPitInfoWidget second;
    QVERIFY(second.findChild<QRadioButton *>(QStringLiteral("useMidi"))->isChecked());
}

void TestAbsPitInfoWidget::sineKeySoundsItsPitch_data()
{
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("tuning");
    QTest::addColumn<double>("hz");

    QTest::newRow("A above middle C at 435") << 69 << 435 << 435.0;
    QTest::newRow("A above middle C at 445") << 69 << 445 << 445.0;
    QTest::newRow("middle C at 440") << 60 << 440 << 261.6256;
    QTest::newRow("black key A sharp at 445") << 70 << 445 << 471.4611;
    QTest::newRow("F sharp at 442") << 66 << 442 << 371.6762;
    QTest::newRow("top C at 440") << 72 << 440 << 523.2511;
}

void TestAbsPitInfoWidget::sineKeySoundsItsPitch()
{
    QFETCH(int, note);
    QFETCH(int, tuning);
    QFETCH(double, hz);

    TVAbsPitInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    chooseSound(widget, "useSineWave");
    widget.findChild<QSpinBox *>(QStringLiteral("tuning"))->setValue(tuning);
    QSignalSpy stops(TAudioSystem::instance(), &TAudioSystem::wavePlayStopped);
    QSignalSpy progress(m_wave, &TWaveOutput::playProgress);
    TMessageBoxRecorder boxes;

    pressKey(widget, note);
    // The null device behind the file takes the tone as fast as it comes, so
    // it may have ended already: its start is what the key press shows.
    QVERIFY(progressStarted(progress));
    // Held until the tone has played to its end.
    QTRY_VERIFY_WITH_TIMEOUT(stops.contains(QVariantList{false}), kEndWaitMs);
    releaseKey(widget, note);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(m_midi->noteOnKeys().isEmpty());
    // The file PCM writes out what it holds when it closes.
    m_wave->close();

    const QVector<float> written = renderednotes::readRawFloats(rawFile());
    QVERIFY2(written.size() >= kToneSamples, qPrintable(QString::number(written.size())));
    const int sustainStart = kToneSamples * 20 / 100;
    const double found = renderednotes::fundamentalHz(written, sustainStart, kRate, 100.0, 2000.0);
    QVERIFY2(std::abs(found - hz) < hz * 0.001,
             qPrintable(QStringLiteral("%1 Hz, not %2 Hz").arg(found).arg(hz)));
    // Volume 40 at the top of the envelope, half of it while it sustains,
    // and silence after the half second.
    using renderednotes::peakBetween;
    QVERIFY(std::abs(peakBetween(written, 0, kToneSamples / 5) - kTonePeak) < 0.01F);
    QVERIFY(std::abs(peakBetween(written, sustainStart, kToneSamples * 9 / 10) - kToneSustain)
            < 0.005F);
    QCOMPARE(peakBetween(written, kToneSamples, written.size()), 0.0F);
}

void TestAbsPitInfoWidget::heldMidiKeyRepeatsItsNote_data()
{
    QTest::addColumn<int>("note");
    QTest::newRow("middle C") << 60;
    QTest::newRow("black key E flat") << 63;
    QTest::newRow("top C") << 72;
}

void TestAbsPitInfoWidget::heldMidiKeyRepeatsItsNote()
{
    QFETCH(int, note);

    TVAbsPitInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    pressKey(widget, note);
    QTRY_VERIFY_WITH_TIMEOUT(!TAudioSystem::instance()->midiPlay.isPlaying(), kEndWaitMs);
    QCOMPARE(m_midi->noteOnKeys(), (QList<int>{note, note, note, note}));
    QVERIFY(!m_wave->isPlaying);
    releaseKey(widget, note);
}

void TestAbsPitInfoWidget::releaseSilencesMidiAndTone_data()
{
    QTest::addColumn<bool>("sine");
    QTest::newRow("MIDI key while a sound plays") << false;
    QTest::newRow("sine key while MIDI plays") << true;
}

void TestAbsPitInfoWidget::releaseSilencesMidiAndTone()
{
    QFETCH(bool, sine);

    TAudioSystem *audio = TAudioSystem::instance();
    TVAbsPitInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const int note = 67;
    if (sine) {
        chooseSound(widget, "useSineWave");
        audio->midiPlay.playMusicString(QStringLiteral("L1N48N50N52N53N55N57N59N60"));
        QTRY_VERIFY_WITH_TIMEOUT(anyNoteSounding(*m_midi, 48), kEndWaitMs);
    } else {
        QVERIFY(audio->playSoundData(longToneWav()).isEmpty());
        QVERIFY(m_wave->isPlaying);
    }

    QSignalSpy progress(m_wave, &TWaveOutput::playProgress);
    pressKey(widget, note);
    if (sine) {
        QVERIFY(progressStarted(progress));
        QVERIFY(audio->midiPlay.isPlaying());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(anyNoteSounding(*m_midi, note), kEndWaitMs);
        QVERIFY(m_wave->isPlaying);
    }
    releaseKey(widget, note);
    QVERIFY(!audio->midiPlay.isPlaying());
    QVERIFY(!m_wave->isPlaying);
    for (int key = 0; key < 128; ++key)
        QVERIFY2(!anyNoteSounding(*m_midi, key), qPrintable(QString::number(key)));
}

void TestAbsPitInfoWidget::sineKeyWithoutSoundDeviceWarns()
{
    // No wave output at all: the generator has no device to take.
    m_devices.reset();
    m_devices = std::make_unique<SoundDeviceLists>();
    m_wave = nullptr;
    TVAbsPitInfoWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    chooseSound(widget, "useSineWave");
    TMessageBoxRecorder boxes;
    pressKey(widget, 69);
    releaseKey(widget, 69);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("ToneGen"));
    QCOMPARE(boxes.last().text, QStringLiteral("A sound device has not been selected."));
}

void TestAbsPitInfoWidget::pictureOnScreen()
{
    StyleSheetInForce style;
    TVAbsPitInfoWidget widget;
    widget.resize(700, widget.sizeHint().height());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    chooseSound(widget, "useSineWave");
    // A key held down shows pressed.
    pressKey(widget, 64);
    const WidgetPicture picture(&widget, QStringLiteral("abspitinfowidget"));
    releaseKey(widget, 64);

    QList<const QWidget *> whole;
    for (const char *name :
         {"frame", "piano", "SoundGroup", "useMidi", "useSineWave", "lblTuning", "tuning", "label_2"})
        whole << widget.findChild<QWidget *>(QLatin1String(name));
    const QString cut = widgetNotShownWhole(whole);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));

    // The keyboard keeps its own size, centred in the row.
    auto *frame = widget.findChild<QFrame *>(QStringLiteral("frame"));
    TPianoWidgetDesktop *piano = pianoOf(widget);
    QCOMPARE(frame->contentsRect().size(), piano->size());
    const int left = frame->geometry().left() - widget.contentsRect().left();
    const int right = widget.contentsRect().right() - frame->geometry().right();
    QVERIFY2(std::abs(left - right) <= 2, qPrintable(QStringLiteral("%1 | %2").arg(left).arg(right)));
    // White keys with ink on them: the pressed key is drawn differently
    // from a key that is up.
    const QImage keys = picture.part(piano);
    QVERIFY(WidgetPicture::darkest(keys) < 60);
    const QPoint pressed = keyPoint(piano, 64);
    const QPoint up = keyPoint(piano, 65);
    QVERIFY(picture.colourAt(piano, pressed) != picture.colourAt(piano, up));
}

KORVEL_TEST_MAIN(TestAbsPitInfoWidget)
#include "tst_abspitinfowidget.moc"
