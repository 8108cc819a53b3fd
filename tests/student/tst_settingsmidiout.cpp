/*
 * Checks the MIDI output page against the program settings and the shared audio system, using two
 * recording outputs: a synthesizer whose master volume the page shows, and a port without one.
 * Selecting an entry in code or with the keyboard leads to the stored device name, the two
 * emphasis values and the visibility of the volume controls. Settings are renewed before each
 * test, and the player is stopped after it, because the audio system outlives the single test. The
 * last test reads the notes back from the synthesizer's recorded messages.
 */
#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "student/settingsmidiout.h"
#include "support/profiledmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

// The MIDI output page in a small host of its own, over recording outputs
// with and without a master volume, driven with the mouse and keyboard.
class TestSettingsMIDIOut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void fillingWritesAndSignalsNothing();
    void selectingFindsTheDeviceIgnoringCase_data();
    void selectingFindsTheDeviceIgnoringCase();
    void choosingADeviceStoresItAndFollowsItsVolume();
    void withoutAnOutputAtTheEntryNothingChanges();
    void volumeIsRememberedOnlyForAnOpenOutput();
    void gmResetIsStored();
    void testButtonPlaysThreeNotes();

private:
    SoundDeviceLists *m_devices = nullptr;
    ProfiledMidiOutput *m_synth = nullptr;
    ProfiledMidiOutput *m_port = nullptr;
};

namespace {
// The synthesizer is added to the MIDI system first and the port second, and the pages list them
// in the same order, so index 0 and index 1 mean the same output in both places.
const QString synthName = QStringLiteral("Built-in Synth");
const QString portName = QStringLiteral("USB MIDI Port");
// Emphasis values no default has, to see whether defaults were applied.
constexpr int unusualMetronomeEmphasis = 7;
constexpr int unusualChordEmphasis = 9;
} // namespace

void TestSettingsMIDIOut::initTestCase()
{
    m_devices = new SoundDeviceLists;
    // The pointers are kept to read the recordings later; this class never deletes them.
    m_synth = ProfiledMidiOutput::addToMidiSystem(synthName, {0, true, true});
    m_port = ProfiledMidiOutput::addToMidiSystem(portName, {0, false, false});
}

void TestSettingsMIDIOut::cleanupTestCase()
{
    // The player is stopped before the device lists are deleted, so that it is not still playing
    // while they go away.
    TAudioSystem::instance()->midiPlay.stop();
    delete m_devices;
}

void TestSettingsMIDIOut::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->midi_output_device = synthName;
    settings->midi_gm_reset = false;
    // Odd values on purpose: if they are still 7 and 9 after a selection, no defaults were
    // applied.
    settings->midi_emph_met = unusualMetronomeEmphasis;
    settings->midi_emph_cho = unusualChordEmphasis;
}

void TestSettingsMIDIOut::cleanup()
{
    TAudioSystem *audio = TAudioSystem::instance();
    audio->midiPlay.stop();
    // volumeIsRememberedOnlyForAnOpenOutput() has to begin without an open output, since its first
    // key press must store nothing.
    audio->midiPlay.openOutput(false);
}

void TestSettingsMIDIOut::fillingWritesAndSignalsNothing()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->midiMasterVolumes.insert(synthName, 70);
    // A copy taken before the page exists, to compare the remembered volumes with afterwards.
    const TProgramSettings before = *settings;
    TSettingsMIDIOut page;
    QSignalSpy chosen(&page, &TSettingsMIDIOut::midiOutputDeviceList_currentIndexChanged);
    page.setDeviceList({synthName, portName});
    page.setVolume(100);
    // Selecting shows the volume remembered for the device: the slider was just set to 100 and now
    // reads 70.
    QCOMPARE(page.selectDevice(synthName), 0);
    page.setGmReset(true);
    QCOMPARE(page.volume()->value(), 70);
    QVERIFY(page.gmResetBox()->isChecked());
    QVERIFY(chosen.isEmpty());
    // The box shows true while the settings keep false; setting it in code does not write.
    QCOMPARE(settings->midi_gm_reset, false);
    QCOMPARE(settings->midiMasterVolumes, before.midiMasterVolumes);
    QCOMPARE(settings->midi_emph_met, unusualMetronomeEmphasis);
    QCOMPARE(settings->midi_output_device, synthName);
}

// What decides about the emphasis is whether the requested name equals the entry exactly, not
// whether the device changes. The first row moves from the synthesizer to the port and still keeps
// 7 and 9. "usb midi PORT" finds the same entry but brings in the defaults, and a missing or empty
// name falls back to index 0 with 0 and -32.
void TestSettingsMIDIOut::selectingFindsTheDeviceIgnoringCase_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("volumeShown");
    // The emphasis after selecting: untouched, or the defaults of the kind.
    QTest::addColumn<int>("metronomeEmphasis");
    QTest::addColumn<int>("chordEmphasis");
    const TProgramSettings defaults;
    QTest::newRow("exact: emphasis kept")
        << portName << 1 << false << unusualMetronomeEmphasis << unusualChordEmphasis;
    QTest::newRow("other case: defaults of an outside port")
        << QStringLiteral("usb midi PORT") << 1 << false << defaults.midi_emph_met
        << defaults.midi_emph_cho;
    QTest::newRow("missing: the synthesizer's defaults")
        << QStringLiteral("Gone") << 0 << true << 0 << -32;
    QTest::newRow("empty: the synthesizer's defaults") << QString() << 0 << true << 0 << -32;
}

void TestSettingsMIDIOut::selectingFindsTheDeviceIgnoringCase()
{
    QFETCH(QString, requested);
    QFETCH(int, index);
    QFETCH(bool, volumeShown);
    QFETCH(int, metronomeEmphasis);
    QFETCH(int, chordEmphasis);
    TSettingsMIDIOut page;
    page.setDeviceList({synthName, portName});
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.selectDevice(requested), index);
    const TProgramSettings *settings = TProgramSettings::instance();
    // The settings take the name as the list spells it, not as it was requested.
    QCOMPARE(settings->midi_output_device, index == 0 ? synthName : portName);
    // isVisible() is true only once the window is shown as well, which is why the page is shown
    // before selecting.
    QCOMPARE(page.volume()->isVisible(), volumeShown);
    QCOMPARE(page.volumeLabel()->isVisible(), volumeShown);
    QCOMPARE(settings->midi_emph_met, metronomeEmphasis);
    QCOMPARE(settings->midi_emph_cho, chordEmphasis);
}

void TestSettingsMIDIOut::choosingADeviceStoresItAndFollowsItsVolume()
{
    TSettingsMIDIOut page;
    page.setDeviceList({synthName, portName});
    page.selectDevice(synthName);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy chosen(&page, &TSettingsMIDIOut::midiOutputDeviceList_currentIndexChanged);
    page.deviceList()->setFocus();
    QTest::keyClick(page.deviceList(), Qt::Key_Down);
    const TProgramSettings *settings = TProgramSettings::instance();
    QCOMPARE(chosen.count(), 1);
    // Here the signal carries the index of the entry.
    QCOMPARE(chosen.first().first().toInt(), 1);
    QCOMPARE(settings->midi_output_device, portName);
    QVERIFY(!page.volume()->isVisible());
    QVERIFY(!page.volumeLabel()->isVisible());
    // A choice by the user applies the defaults of the new kind of output, even though selecting
    // the same entry in code by its exact name keeps the old values. Going back up therefore gives
    // 0 and -32, not the 7 and 9 from init().
    QCOMPARE(settings->midi_emph_met, TProgramSettings().midi_emph_met);

    QTest::keyClick(page.deviceList(), Qt::Key_Up);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(settings->midi_output_device, synthName);
    QVERIFY(page.volume()->isVisible());
    QCOMPARE(settings->midi_emph_met, 0);
    QCOMPARE(settings->midi_emph_cho, -32);
}

void TestSettingsMIDIOut::withoutAnOutputAtTheEntryNothingChanges()
{
    TProgramSettings *settings = TProgramSettings::instance();
    TSettingsMIDIOut page;
    // A third name with no output of the MIDI system behind it.
    page.setDeviceList({synthName, portName, QStringLiteral("Ghost")});
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The entry is found ignoring case and becomes current, but with no output behind it the
    // device name and the emphasis stay as they were.
    QCOMPARE(page.selectDevice(QStringLiteral("ghost")), 2);
    QCOMPARE(settings->midi_output_device, synthName);
    QCOMPARE(settings->midi_emph_met, unusualMetronomeEmphasis);
    QVERIFY(!page.volume()->isVisible());

    // Back to index 0, so that the End key really changes the entry.
    page.selectDevice(synthName);
    QSignalSpy chosen(&page, &TSettingsMIDIOut::midiOutputDeviceList_currentIndexChanged);
    page.deviceList()->setFocus();
    QTest::keyClick(page.deviceList(), Qt::Key_End);
    QCOMPARE(page.deviceList()->currentIndex(), 2);
    QVERIFY(chosen.isEmpty());
    QCOMPARE(settings->midi_output_device, synthName);
    QVERIFY(!page.volume()->isVisible());

    // A page whose list was never filled has nothing to fall back to: it returns -1 and leaves the
    // stored name alone.
    TSettingsMIDIOut empty;
    QCOMPARE(empty.selectDevice(synthName), -1);
    QCOMPARE(settings->midi_output_device, synthName);
}

void TestSettingsMIDIOut::volumeIsRememberedOnlyForAnOpenOutput()
{
    TProgramSettings *settings = TProgramSettings::instance();
    TSettingsMIDIOut page;
    page.setDeviceList({synthName, portName});
    page.selectDevice(synthName);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.volume()->setFocus();
    QTest::keyClick(page.volume(), Qt::Key_PageDown);
    // The slider moved, but no output is open, so there is no device to remember the volume for.
    QVERIFY(settings->midiMasterVolumes.isEmpty());

    QVERIFY(TAudioSystem::instance()->openMidiOutput(nullptr));
    QTest::keyClick(page.volume(), Qt::Key_PageDown);
    // The fallback of -1 keeps a missing entry from reading as a volume of 0.
    QCOMPARE(settings->midiMasterVolumes.value(synthName, -1), page.volume()->value());
}

void TestSettingsMIDIOut::gmResetIsStored()
{
    TSettingsMIDIOut page;
    // Starts unticked, so that the single click has to store true.
    page.setGmReset(false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCheckBox *box = page.gmResetBox();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(TProgramSettings::instance()->midi_gm_reset);
    page.setGmResetVisible(false);
    QVERIFY(!page.gmResetVisible());
}

void TestSettingsMIDIOut::testButtonPlaysThreeNotes()
{
    // noteOns() counts all the recorded messages, so notes left from earlier would spoil the count
    // of three.
    m_synth->forget();
    TSettingsMIDIOut page;
    page.setDeviceList({synthName, portName});
    page.selectDevice(synthName);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(page.testButton(), Qt::LeftButton);
    const auto noteOns = [this] {
        QList<int> notes;
        for (const quint32 word : m_synth->shortWords()) {
            // A short message holds the status in its lowest byte, then the note, then the
            // velocity. For example 0x643C90 is a note on for note 60 with velocity 100. The mask
            // 0xF0 ignores the channel, and a velocity of 0 is skipped because it means note off.
            if ((word & 0xF0) == 0x90 && ((word >> 16) & 0x7F) > 0)
                notes << int((word >> 8) & 0x7F);
        }
        return notes;
    };
    // The notes arrive over time, so the recording is read again until it holds three, for at most
    // five seconds.
    QTRY_COMPARE_WITH_TIMEOUT(noteOns().size(), 3, 5000);
    const QList<int> notes = noteOns();
    // Only the distances are checked, not the pitch: 4 and 7 semitones above the first note make a
    // major chord, such as 60, 64 and 67.
    QCOMPARE(notes.at(1) - notes.at(0), 4);
    QCOMPARE(notes.at(2) - notes.at(0), 7);
}

KORVEL_TEST_MAIN(TestSettingsMIDIOut)
#include "tst_settingsmidiout.moc"
