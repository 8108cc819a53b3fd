/*
 * Checks how the page turns an output's latency and a stored adjustment into a slider value and
 * back, and how its metronome drives the player and the indicator. Two recording ports, of 5 and
 * 40 ms, are registered once and serve all tests. The settings are replaced before each row, and
 * the output is closed after it. Tests that need an open output call openOutput before they build
 * the page.
 */
#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "student/settingstappingdelay.h"
#include "support/profiledmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "theory/timesig.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QPushButton>
#include <QSlider>
#include <QTest>

// The tapping delay page in a small host of its own over a recording MIDI
// output of 40 ms latency, driven with the mouse and keyboard.
class TestSettingsTappingDelay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sliderShowsLatencyPlusAdjustment_data();
    void sliderShowsLatencyPlusAdjustment();
    void movingTheSliderStoresTheAdjustment_data();
    void movingTheSliderStoresTheAdjustment();
    void resetShowsTheLatency_data();
    void resetShowsTheLatency();
    void midiTappingOptionIsStored();
    void metronomeStartsAndStops();
    void eachClickFlashesTheIndicator();

private:
    static bool openOutput(bool open);

    SoundDeviceLists *m_devices = nullptr;
    // Comes from addToMidiSystem and is not deleted by this class, unlike m_devices. It must be
    // set before metronomeStartsAndStops reads the recorded messages.
    ProfiledMidiOutput *m_slow = nullptr;
};

namespace {
const QString fastName = QStringLiteral("Fast Port");
const QString slowName = QStringLiteral("Slow Port");
constexpr int slowLatency = 40;
} // namespace

void TestSettingsTappingDelay::initTestCase()
{
    m_devices = new SoundDeviceLists;
    // Registered first, which makes it the port used when the stored name matches none; its 5 ms
    // appear in the rows that expect 15.
    ProfiledMidiOutput::addToMidiSystem(fastName, {5, true, false});
    m_slow = ProfiledMidiOutput::addToMidiSystem(slowName, {slowLatency, true, false});
}

void TestSettingsTappingDelay::cleanupTestCase()
{
    // The output is closed before the device lists go away.
    openOutput(false);
    delete m_devices;
}

void TestSettingsTappingDelay::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings *settings = TProgramSettings::instance();
    // The stored device is the 40 ms port unless a row names another one.
    settings->midi_output_device = slowName;
    settings->midi_gm_reset = false;
}

void TestSettingsTappingDelay::cleanup()
{
    openOutput(false);
}

// Stops the player and resets its defaults in both cases, so a metronome left running by a failed
// test does not reach the next one. Only opening can fail; closing reports true, which lets
// callers wrap either case in QVERIFY.
bool TestSettingsTappingDelay::openOutput(bool open)
{
    TAudioSystem *audio = TAudioSystem::instance();
    audio->midiPlay.stop();
    audio->resetPlayerDefaults();
    if (open)
        return audio->openMidiOutput(nullptr);
    audio->midiPlay.openOutput(false);
    return true;
}

// The slider shows latency plus adjustment, held between 0 and 300: 40 - 60 gives -20 and shows 0,
// 40 + 400 gives 440 and shows 300. Device names match with exact case, so "slow port" falls back
// to the first port, and 5 + 10 shows 15. With MIDI output off, the slider shows 0 and is disabled
// whatever the adjustment.
void TestSettingsTappingDelay::sliderShowsLatencyPlusAdjustment_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("midiOutput");
    QTest::addColumn<int>("adjustment");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("40 + 25") << slowName << true << 25 << 65 << true;
    QTest::newRow("40 - 60 shows 0") << slowName << true << -60 << 0 << true;
    QTest::newRow("40 + 400 shows 300") << slowName << true << 400 << 300 << true;
    QTest::newRow("unknown device: the first") << "Other" << true << 10 << 15 << true;
    QTest::newRow("device in another case: the first") << "slow port" << true << 10 << 15 << true;
    QTest::newRow("MIDI output off") << slowName << false << 25 << 0 << false;
}

void TestSettingsTappingDelay::sliderShowsLatencyPlusAdjustment()
{
    QFETCH(QString, device);
    QFETCH(bool, midiOutput);
    QFETCH(int, adjustment);
    QFETCH(int, shown);
    QFETCH(bool, enabled);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->midi_output_device = device;
    settings->MIDI_OUTPUT = midiOutput;
    settings->midi_output_latency_adjust = adjustment;
    settings->midi_output_for_tapping = true;
    TSettingsTappingDelay page;
    page.loadSettings();
    QCOMPARE(page.delay()->value(), shown);
    QCOMPARE(page.delay()->isEnabled(), enabled);
    QVERIFY(page.useMIDITappingBox()->isChecked());
    QCOMPARE(page.startStopButton()->text(), QStringLiteral("&Start"));
    // Showing a value held to the range must not store it: with 400 kept and 300 on the slider,
    // the setting stays 400 and does not become 260.
    QCOMPARE(settings->midi_output_latency_adjust, adjustment);
    // Loading never enables the slider again.
    settings->MIDI_OUTPUT = true;
    page.loadSettings();
    QCOMPARE(page.delay()->isEnabled(), enabled);
}

// Loading takes the latency of the device named in the settings, so the slider starts at 65 even
// with no output open. Storing subtracts the latency of the open output instead: 300 - 40 stores
// 260, and with none open 300 - 0 stores 300.
void TestSettingsTappingDelay::movingTheSliderStoresTheAdjustment_data()
{
    QTest::addColumn<bool>("outputOpen");
    QTest::addColumn<int>("stored");
    // Slider at 65 moved to its end, 300.
    QTest::newRow("open output of 40 ms") << true << 300 - slowLatency;
    QTest::newRow("no open output counts 0") << false << 300;
}

void TestSettingsTappingDelay::movingTheSliderStoresTheAdjustment()
{
    QFETCH(bool, outputOpen);
    QFETCH(int, stored);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->midi_output_latency_adjust = 25;
    QVERIFY(openOutput(outputOpen));
    TSettingsTappingDelay page;
    page.loadSettings();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.delay()->value(), 65);
    page.delay()->setFocus();
    // The End key takes a slider to its maximum and moves it as a user would, not by a call to
    // setValue.
    QTest::keyClick(page.delay(), Qt::Key_End);
    QCOMPARE(page.delay()->value(), 300);
    QCOMPARE(settings->midi_output_latency_adjust, stored);
}

// Reset shows the latency of the open output and leaves an adjustment of 0 in both rows: 40 shown
// less 40, or 0 shown less 0.
void TestSettingsTappingDelay::resetShowsTheLatency_data()
{
    QTest::addColumn<bool>("outputOpen");
    QTest::addColumn<int>("shown");
    QTest::newRow("open output of 40 ms") << true << slowLatency;
    QTest::newRow("no open output counts 0") << false << 0;
}

void TestSettingsTappingDelay::resetShowsTheLatency()
{
    QFETCH(bool, outputOpen);
    QFETCH(int, shown);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->midi_output_latency_adjust = 25;
    QVERIFY(openOutput(outputOpen));
    TSettingsTappingDelay page;
    page.loadSettings();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(page.resetButton(), Qt::LeftButton);
    QCOMPARE(page.delay()->value(), shown);
    QCOMPARE(settings->midi_output_latency_adjust, 0);
}

void TestSettingsTappingDelay::midiTappingOptionIsStored()
{
    TSettingsTappingDelay page;
    page.loadSettings();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCheckBox *box = page.useMIDITappingBox();
    // The box starts unchecked in fresh settings, so one click has to turn the option on.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(TProgramSettings::instance()->midi_output_for_tapping);
    // This option is written without raising the changed flag, unlike the choices on the paper and
    // pictures pages.
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);
}

void TestSettingsTappingDelay::metronomeStartsAndStops()
{
    QVERIFY(openOutput(true));
    // Called after the output is opened and before the metronome starts, so the notes counted
    // below come from the metronome alone.
    m_slow->forget();
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    // Values that differ both from the metronome's tempo of 60 and from the 90 and 4/4 expected
    // after stopping, so the checks show that the page really sets them.
    player.setTempoTimeSig(120, TTimeSigClass::ts34, QStringLiteral("S"));
    TSettingsTappingDelay page;
    page.loadSettings();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(page.startStopButton(), Qt::LeftButton);
    QVERIFY(page.isMetronomeRunning());
    QCOMPARE(page.startStopButton()->text(), QStringLiteral("&Stop"));
    QCOMPARE(player.tempo(), 60);
    const auto percussionNotes = [this] {
        QList<int> notes;
        for (const quint32 word : m_slow->shortWords()) {
            // A short MIDI message holds the status in the low byte, then the note, then the
            // velocity. 0x99 is note-on on channel 10, and velocity 0 means note-off, so it is
            // left out. For example, 0x644D99 gives note 0x4D, which is 77, with velocity 100.
            if ((word & 0xFF) == 0x99 && ((word >> 16) & 0x7F) > 0)
                notes << int((word >> 8) & 0x7F);
        }
        return notes;
    };
    // At tempo 60 a beat lasts one second, so two clicks fit well within the five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(percussionNotes().size() >= 2, 5000);
    for (const int note : percussionNotes())
        QCOMPARE(note, 77);
    // The player's notice of each click reaches the indicator.
    QTRY_COMPARE_WITH_TIMEOUT(page.indicator()->styleSheet(), QStringLiteral("background: #92c83e;"),
                              3000);

    QTest::mouseClick(page.startStopButton(), Qt::LeftButton);
    QCOMPARE(page.startStopButton()->text(), QStringLiteral("&Start"));
    QVERIFY(!player.isPlaying());
    // Stopping brings the player to 90 and 4/4, not back to the 120 and 3/4 it had before the
    // start.
    QCOMPARE(player.tempo(), 90);
    QCOMPARE(player.timeSig(), int(TTimeSigClass::ts44));
    QCOMPARE(player.grouping(), QStringLiteral("S"));
    // Stopping a metronome that is already stopped must leave the button at "&Start".
    page.stopMetronome();
    QCOMPARE(page.startStopButton()->text(), QStringLiteral("&Start"));
}

// Calls metronomeSlot directly, so neither a running player nor an open output is needed. The
// slider value is the wait in milliseconds between a click and its flash; an empty style sheet
// means the indicator is dark.
void TestSettingsTappingDelay::eachClickFlashesTheIndicator()
{
    TSettingsTappingDelay page;
    page.loadSettings();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QString lit = QStringLiteral("background: #92c83e;");
    page.delay()->setValue(0);
    page.metronomeSlot();
    QTRY_COMPARE(page.indicator()->styleSheet(), lit);
    QTRY_VERIFY(page.indicator()->styleSheet().isEmpty());

    page.delay()->setValue(250);
    QElapsedTimer sinceClick;
    // The clock starts before the slot is called, so the time read later covers the whole wait.
    sinceClick.start();
    page.metronomeSlot();
    // At 150 ms of the 250 the indicator must still be dark, which shows that the flash waits for
    // the slider's delay.
    QTest::qWait(150);
    QVERIFY(page.indicator()->styleSheet().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(page.indicator()->styleSheet(), lit, 1000);
    QVERIFY(sinceClick.elapsed() >= 250);
    QTRY_VERIFY_WITH_TIMEOUT(page.indicator()->styleSheet().isEmpty(), 1000);
}

KORVEL_TEST_MAIN(TestSettingsTappingDelay)
#include "tst_settingstappingdelay.moc"
