// The sound settings form on a copy of the seed: what it shows on each tab
// and to whom, what its controls store, the examples its Test buttons play
// through the MIDI output, the clearing of the library cache, and what
// closing it writes (the settings file always, the settings row for an
// administrator only).

#include "admin/adminformkorvel.h"
#include "admin/emphasisexamples.h"
#include "admin/frmadminsoundpic.h"
#include "admin/registeredadmin.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/content/cloudcontentfilestore.h"
#include "data/content/contentfilestore.h"
#include "data/content/deriveddatacache.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "drill/form/soundsettingshook.h"
#include "sound/audiosystem.h"
#include "student/progressform.h"
#include "student/settingsmidiin.h"
#include "student/settingsmidiout.h"
#include "student/settingstappingdelay.h"
#include "student/settingswaveoptions.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/recordingmidioutput.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "theory/generators/melody/melodydataloader.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmfragmentloader.h"
#include "theory/midifile/smf.h"
#include "theory/midifile/smfevent.h"
#include "theory/timesigdata.h"
#include "widgets/combobox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// A function-local static, so the directory is made on the first call, which initTestCase makes
// before it asks for the settings object, and it lasts until the program ends, past every
// cleanup().
TemporaryHome &soundHome()
{
    static TemporaryHome home;
    return home;
}

// The same string names the added device and goes into midi_output_device; the two must match for
// the settings to select the recording output.
const QString recordingName = QStringLiteral("Recording");
// The played examples take seconds: the chord example's bass comes in after
// six.
constexpr int playTimeoutMs = 30000;
// Seeded twice in testButtonsPlayTheirExamples, once before building the expected file and once
// before the click, so that both examples draw the same random numbers.
constexpr quint32 exampleSeed = 77;

// Reads one column of the settings row as text, a switched-off flag coming back as "0" and a set
// one as "1". The column name is pasted into the statement unquoted, so it has to be a plain
// column name written in a test. APP_NUM 1 is the application that initTestCase selects.
QString storedColumn(const SeededSession &seed, const char *column)
{
    return seed.value(QStringLiteral("select %1 from G_SETTINGS where APP_NUM = 1")
                          .arg(QLatin1String(column)))
        .toString();
}

// Reads the user's settings file by its path instead of asking the settings object, so a test sees
// what was stored and not the value still in memory. A key that is absent gives an invalid
// QVariant, which tells "not written" apart from "written as false".
QVariant iniValue(const QString &key)
{
    QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
    return ini.value(key);
}

// Press and release go to the middle of the button, and the slots connected directly to it have
// run by the time this returns. A handler that opens a modal box therefore blocks here, so its
// answer must be set up beforehand.
void clickButton(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The click lands on the tab bar, not on the page, because tabRect() is in the bar's own
// coordinates. Switching this way runs the form's reaction to a tab change as a person's click
// would.
void clickTab(TfrmAdminSoundPic &form, int tab)
{
    QTabBar *bar = form.tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

// One form for notes recorded at the output and notes read from a built file, so that both can be
// put through noteText and compared.
struct NoteOn
{
    int note;
    int velocity;
    // 1 to 16.
    int channel;
};

// The General MIDI percussion channel counted from 1, as in NoteOn::channel; in a status byte it
// is 9.
constexpr int drumChannel = 10;

// Unpacks the recorded short messages: status in the lowest byte, then note, then velocity. The
// word 0x00402B99, for example, has status 0x99, note 0x2B and velocity 0x40, which gives note 43,
// velocity 64, channel 10.
QList<NoteOn> playedNoteOns(const RecordingMidiOutput &output)
{
    QList<NoteOn> notes;
    for (const quint32 word : output.shortWords()) {
        const int velocity = int((word >> 16) & 0x7F);
        // Masking with 0xF0 drops the channel, so note-ons of any channel match. A note-on with
        // velocity 0 is a note-off by the MIDI standard and would otherwise count as a played
        // note.
        if ((word & 0xF0) == 0x90 && velocity > 0)
            notes.append({int((word >> 8) & 0x7F), velocity, int(word & 0x0F) + 1});
    }
    return notes;
}

// The note-ons of a file in the order a player sends them.
QList<NoteOn> fileNoteOns(const TSMF &smf)
{
    QList<NoteOn> notes;
    for (int i = 0; i < smf.eventCount(); ++i) {
        const TSMFEvent event = smf.event(i);
        // Velocity 0 is left out here as in playedNoteOns, so that the two lists can be compared
        // position by position.
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            notes.append({event.firstData(), event.secondData(), event.channel()});
    }
    return notes;
}

// The boxes beside the one the machine shows once for its missing
// microphone.
QStringList unexpectedBoxes(const TMessageBoxRecorder &boxes)
{
    QStringList texts;
    for (const TMessageBoxRecorder::Box &box : boxes.boxes()) {
        // The caption goes in front of the text, so a failed comparison with an empty list prints
        // which box came up and what it said.
        if (box.caption != QLatin1String("Sound input"))
            texts << box.caption + QLatin1String(": ") + box.text;
    }
    return texts;
}

// A slider moved with the keyboard, a step at a time from its start.
void moveSliderTo(QSlider *slider, int value)
{
    // Starting from Home makes the number of steps independent of the value the form opened with.
    // The target must lie within the slider's range: the slider stops at its maximum, so a larger
    // target would keep the loop running for good. A target equal to the minimum, such as -32 on
    // the chord slider, needs no step. The form sees each value passed on the way as a change.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Home);
    while (slider->value() < value)
        QTest::keyClick(slider, Qt::Key_Right);
}

// Joins the notes as "note/velocity", for example "43/32 48/32", so that a mismatch prints the
// whole sequence instead of one differing element. The channel is not part of the text and so is
// not compared.
QString noteText(const QList<NoteOn> &notes)
{
    QStringList texts;
    for (const NoteOn &note : notes)
        texts << QStringLiteral("%1/%2").arg(note.note).arg(note.velocity);
    return texts.join(QLatin1Char(' '));
}

// The message of every progress window shown while it lives.
class ShownProgress : public QObject
{
public:
    // A filter on the application object sees the events of the widgets in the program, which is
    // needed because the progress windows are made inside the form and no test holds a pointer to
    // them. The destructor takes the filter off again while messages still exists.
    ShownProgress() { qApp->installEventFilter(this); }
    ~ShownProgress() override { qApp->removeEventFilter(this); }

    QStringList messages;

protected:
    // Notes the message at the moment of the Show event, so a window that is gone again before the
    // test looks is still recorded. A message set after showing would be missed.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *progress = qobject_cast<TProgressForm *>(watched))
                messages << progress->progressMessage();
        }
        // False lets the event go on to its receiver; true would swallow it and change what the
        // test observes.
        return false;
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each test function and each of its data rows. Every row therefore gets a new database and the
// saved settings, while the audio system is one object shared by the whole run. A test that
// changes audio state which cleanup() does not reset has to put it back itself.
class TestFrmAdminSoundPic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingFillsTheTabsWithoutWriting();
    void subModeChoosesTheFirstTab_data();
    void subModeChoosesTheFirstTab();
    void withoutMidiInputsItIsSwitchedOff();
    void slidersStoreTheirValues();
    void inputOptionsAreStored();
    void tabsShowByRole_data();
    void tabsShowByRole();
    void clearingTheLibraryCache_data();
    void clearingTheLibraryCache();
    void closingWritesTheFileAndTheAdministratorsRow_data();
    void closingWritesTheFileAndTheAdministratorsRow();
    void aFailedRowWriteKeepsTheFormOpen();
    void testButtonsPlayTheirExamples_data();
    void testButtonsPlayTheirExamples();
    void aTestStopsTheExampleBefore();
    void drillFormsOpenTheFormInADialog();
    // The built-in synthesizer stays in the MIDI system's list once it is
    // there: these come last.
    void choosingTheBuiltInSynthesizerMovesTheSliders();
    void pictureOnScreen();

private:
    std::unique_ptr<TfrmAdminSoundPic> openForm(int subMode = 0);
    // The recording output as the sound facade's MIDI output, made after the
    // form has rescanned the MIDI system.
    RecordingMidiOutput *openRecordingOutput();

    // A copy of the settings object taken once in initTestCase. init() and cleanup() both put it
    // back, so values a test assigns do not reach the next one.
    TProgramSettings m_savedSettings;
    // Made anew by init(). Forms are given a pointer to its session, so a form must be destroyed
    // before cleanup() releases it; the tests keep their forms local to the function for that.
    std::unique_ptr<SeededSession> m_seed;
    // Filled by openRecordingOutput() and null in tests that play nothing, where the reset in
    // cleanup() has no effect.
    std::unique_ptr<SoundDeviceLists> m_devices;
};

void TestFrmAdminSoundPic::initTestCase()
{
    QVERIFY(soundHome().isValid());
    // Selected before the copy below is taken, so the restored settings keep this application, the
    // one whose row storedColumn reads.
    TProgramSettings::instance()->setApplication(1);
    m_savedSettings = *TProgramSettings::instance();
}

void TestFrmAdminSoundPic::init()
{
    // A failed check in init() makes Qt Test skip the test function, so the tests use m_seed
    // without checking it again.
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_seed->setCurrentAccess(TUser::Administrator);
    // The saved values come first, and the two flags are switched off on top of them; the other
    // way round the copy would overwrite them.
    TProgramSettings::setInstance(m_savedSettings);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->midi_gm_reset = false;
    settings->MIDI_STOP_UPON_INPUT = false;
    TTaskResult result;
    // Writes the known values into the new database, so that the row starts with
    // MIDI_STOP_UPON_INPUT at 0. The later checks for "0" or "1" tell whether the form wrote the
    // row only because of this starting point.
    QVERIFY(settings->writeDatabaseSettings(result, m_seed->main().database()));
    // Cleared after the preparation, so that if the flag is set later it was a test or its form
    // that did it.
    settings->databaseSettingsChanged = false;
    TTaskResult loaded;
    QVERIFY2(TTimeSigData::load(loaded, m_seed->main().database()),
             qPrintable(loaded.fullText()));
}

void TestFrmAdminSoundPic::cleanup()
{
    // Qt Test calls this after a failed or skipped test as well, so an example may still be
    // playing. Playback is stopped and the hub's player taken away before m_devices goes, so that
    // nothing is left sending to the recording output. The session is released after that, and the
    // settings are put back last.
    TAudioSystem *audio = TAudioSystem::instance();
    audio->stopAll();
    audio->midiHub.setMidiPlay(nullptr);
    m_devices.reset();
    m_seed.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

// Builds the form through the factory, as the program does by key, and hands ownership to the
// caller. The result is null when the factory returns nothing or a form of another class, hence
// the QVERIFY(form) in the tests. The sub mode has the same numbers as the tabs, so the tab
// constants can be passed: 0 playback, 1 input, 2 emphasis.
std::unique_ptr<TfrmAdminSoundPic> TestFrmAdminSoundPic::openForm(int subMode)
{
    std::unique_ptr<TAdminForm> made(createAdminForm(TfrmAdminSoundPic::adminKeySoundPic,
                                                     subMode, 0, &m_seed->session(), nullptr));
    return std::unique_ptr<TfrmAdminSoundPic>(qobject_cast<TfrmAdminSoundPic *>(made.release()));
}

// Call this after the form has been opened. The order inside matters too: the device must be
// listed and named in the settings before the facade opens its output, otherwise the name would
// find no device. The pointer returned is good until cleanup() resets m_devices.
RecordingMidiOutput *TestFrmAdminSoundPic::openRecordingOutput()
{
    m_devices = std::make_unique<SoundDeviceLists>();
    RecordingMidiOutput *output = m_devices->addMidiOutput(recordingName);
    TProgramSettings::instance()->midi_output_device = recordingName;
    TAudioSystem::instance()->openMidiOutput(nullptr);
    // Drops whatever opening the output has sent, so the record starts with the first example.
    output->forget();
    return output;
}

// The values are set in memory and not in the database, so the form has to show the settings
// object's values, while the row must still hold what init() wrote.
void TestFrmAdminSoundPic::openingFillsTheTabsWithoutWriting()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->midi_output_for_tapping = true;
    // Microphone input off must show as a ticked box, since the box is worded as "disable".
    settings->mic_input = false;
    settings->MIDI_STOP_UPON_INPUT = true;
    settings->midi_emph_rhy = 12;
    settings->midi_emph_met = 14;
    settings->midi_emph_cho = -6;
    settings->midi_emph_mel = 18;
    settings->setSoundFlag(TProgramSettings::SoundClosing, true);
    // Cleared again after the assignments above, so the check at the end speaks for opening the
    // form alone.
    settings->databaseSettingsChanged = false;
    std::unique_ptr<TfrmAdminSoundPic> form = openForm();
    QVERIFY(form);
    // The window title is a single space; the visible heading is the label inside the form.
    QCOMPARE(form->windowTitle(), QStringLiteral(" "));
    QCOMPARE(form->findChild<QLabel *>("windowCaption")->text(), QStringLiteral("Sound Settings"));
    // Without the help collection there is no help button.
    QVERIFY(form->findChild<QToolButton *>("btnHelp")->isHidden());
    QCOMPARE(form->tabs()->count(), 3);
    // The first tab's text differs from the object name of its page, Playback against Output, so
    // both are checked.
    const QStringList tabTexts{"Playback", "Input", "Emphasis"};
    const QStringList pageNames{"Output", "Input", "Emphasis"};
    for (int tab = 0; tab < tabTexts.size(); ++tab) {
        QCOMPARE(form->tabs()->tabText(tab), tabTexts.at(tab));
        QCOMPARE(form->tabs()->widget(tab)->objectName(), pageNames.at(tab));
    }
    QCOMPARE(form->midiIn()->parentWidget(), form->tabs()->widget(TfrmAdminSoundPic::InputTab));
    QVERIFY(form->tappingDelay()->useMIDITappingBox()->isChecked());
    QVERIFY(form->waveOptions()->soundBox(TProgramSettings::SoundClosing)->isChecked());
    QVERIFY(form->useMicInputBox()->isChecked());
    QVERIFY(form->stopMidiUponInputBox()->isChecked());
    QCOMPARE(form->rhythmSlider()->value(), 12);
    QCOMPARE(form->metronomeSlider()->value(), 14);
    QCOMPARE(form->chordSlider()->value(), -6);
    QCOMPARE(form->melodySlider()->value(), 18);
    QCOMPARE(form->chordSlider()->minimum(), -32);
    QCOMPARE(form->chordSlider()->maximum(), 32);
    // These three sliders end at 44, while the chord slider is symmetrical around 0 because the
    // bass can be lowered as well as raised.
    for (const QSlider *slider : {form->rhythmSlider(), form->metronomeSlider(),
                                  form->melodySlider()})
        QCOMPARE(slider->maximum(), 44);
    QVERIFY(!settings->databaseSettingsChanged);
    QCOMPARE(storedColumn(*m_seed, "MIDI_STOP_UPON_INPUT"), QStringLiteral("0"));
}

// Sub mode 1 is the one that refreshes devices on opening; 7 stands for a number with no tab of
// its own and falls back to Playback.
void TestFrmAdminSoundPic::subModeChoosesTheFirstTab_data()
{
    QTest::addColumn<int>("subMode");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("progress");
    QTest::newRow("playback") << 0 << int(TfrmAdminSoundPic::PlaybackTab) << QStringList();
    QTest::newRow("input, its devices refreshed")
        << 1 << int(TfrmAdminSoundPic::InputTab) << QStringList{"Refreshing input devices"};
    QTest::newRow("emphasis") << 2 << int(TfrmAdminSoundPic::EmphasisTab) << QStringList();
    QTest::newRow("unknown") << 7 << int(TfrmAdminSoundPic::PlaybackTab) << QStringList();
}

void TestFrmAdminSoundPic::subModeChoosesTheFirstTab()
{
    QFETCH(int, subMode);
    QFETCH(int, tab);
    QFETCH(QStringList, progress);
    TMessageBoxRecorder boxes;
    // Installed before the form is built, so that a progress window shown during construction
    // would be caught by the empty-list check ahead of show().
    const ShownProgress shown;
    std::unique_ptr<TfrmAdminSoundPic> form = openForm(subMode);
    QVERIFY(form);
    QCOMPARE(form->adminKey(), TfrmAdminSoundPic::adminKeySoundPic);
    QCOMPARE(form->owner(), &m_seed->session());
    QCOMPARE(form->tabs()->currentIndex(), tab);
    // The devices are opened once the form is on the screen, their
    // progress window over it.
    QCOMPARE(shown.messages, QStringList());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The refresh runs from the event loop after the form is exposed, so the comparison is
    // retried. Rows that expect no message pass at once; if a refresh came late there, the list
    // after the click below would hold two messages and fail.
    QTRY_COMPARE(shown.messages, progress);
    // Moving to the Input tab later refreshes them as well.
    if (tab != TfrmAdminSoundPic::InputTab) {
        clickTab(*form, TfrmAdminSoundPic::InputTab);
        // Compared without waiting: the refresh has to happen within the click, and exactly once.
        QCOMPARE(shown.messages, QStringList{"Refreshing input devices"});
    }
}

// This machine has no MIDI input: the box cannot be ticked and the setting
// goes off, also in the row.
void TestFrmAdminSoundPic::withoutMidiInputsItIsSwitchedOff()
{
    // Switched on in memory first, so that finding it off after opening shows that the form did
    // it.
    TProgramSettings::instance()->MIDI_INPUT = true;
    std::unique_ptr<TfrmAdminSoundPic> form = openForm();
    QVERIFY(form);
    QCOMPARE(form->midiIn()->deviceCount(), 0);
    QVERIFY(!form->midiIn()->useMIDIInputBox()->isEnabled());
    QVERIFY(!TProgramSettings::instance()->MIDI_INPUT);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // In place before close(), so that a message about a failed write would be recorded and fail
    // the next check.
    TMessageBoxRecorder boxes;
    QVERIFY(form->close());
    QCOMPARE(unexpectedBoxes(boxes), QStringList());
    QCOMPARE(storedColumn(*m_seed, "MIDI_INPUT"), QStringLiteral("0"));
}

void TestFrmAdminSoundPic::slidersStoreTheirValues()
{
    TProgramSettings *settings = TProgramSettings::instance();
    // 60 lies above the slider's maximum of 44. The slider shows 44, but the setting must stay at
    // 60 until the user moves the slider, because opening the form is not a change.
    settings->midi_emph_rhy = 60;
    std::unique_ptr<TfrmAdminSoundPic> form = openForm(TfrmAdminSoundPic::EmphasisTab);
    QVERIFY(form);
    // A stored value above the slider's end shows at the end, unchanged.
    QCOMPARE(form->rhythmSlider()->value(), 44);
    QCOMPARE(settings->midi_emph_rhy, 60);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QSlider *rhythm = form->rhythmSlider();
    rhythm->setFocus();
    // One page step is 2, taken from the shown 44 and not from the stored 60, so the setting goes
    // from 60 to 42.
    QTest::keyClick(rhythm, Qt::Key_PageDown);
    QCOMPARE(rhythm->value(), 42);
    QCOMPARE(settings->midi_emph_rhy, 42);
    QSlider *chord = form->chordSlider();
    chord->setFocus();
    QTest::keyClick(chord, Qt::Key_Home);
    QCOMPARE(settings->midi_emph_cho, -32);
    // No focus is set for this slider and the next, as QTest delivers the key to the widget it is
    // given.
    QTest::keyClick(form->metronomeSlider(), Qt::Key_End);
    QCOMPARE(settings->midi_emph_met, 44);
    // This test does not assign the melody value, so 29 rests on the saved settings: one step of 1
    // down from 30.
    QTest::keyClick(form->melodySlider(), Qt::Key_Left);
    QCOMPARE(settings->midi_emph_mel, 29);
    TMessageBoxRecorder boxes;
    QVERIFY(form->close());
    // The settings were already changed by the keys; these four lines check that closing the form
    // carried them into the file, negative value included.
    QCOMPARE(iniValue("program/midi_emph_rhy").toInt(), 42);
    QCOMPARE(iniValue("program/midi_emph_cho").toInt(), -32);
    QCOMPARE(iniValue("program/midi_emph_met").toInt(), 44);
    QCOMPARE(iniValue("program/midi_emph_mel").toInt(), 29);
}

// "Disable microphone input" stores the opposite of its tick; the stop on
// input reaches the audio system at once.
void TestFrmAdminSoundPic::inputOptionsAreStored()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->mic_input = true;
    // The hub belongs to the shared audio system and is not reset by cleanup(), so the flag is set
    // to a known state here and put back at the end.
    TAudioSystem::instance()->midiHub.stopPlaybackOnInput = false;
    TMessageBoxRecorder boxes;
    {
        // The inner scope destroys the first form before the settings are read again and the
        // second one is opened.
        std::unique_ptr<TfrmAdminSoundPic> form = openForm(TfrmAdminSoundPic::InputTab);
        QVERIFY(form);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(!form->useMicInputBox()->isChecked());
        // The box starts unticked because microphone input is on; ticking it has to switch the
        // setting off.
        clickIndicator(form->useMicInputBox());
        QVERIFY(!settings->mic_input);
        clickIndicator(form->stopMidiUponInputBox());
        QVERIFY(settings->MIDI_STOP_UPON_INPUT);
        QVERIFY(TAudioSystem::instance()->midiHub.stopPlaybackOnInput);
        QVERIFY(form->close());
    }
    QCOMPARE(unexpectedBoxes(boxes), QStringList());
    QCOMPARE(iniValue("program/mic_input").toBool(), false);
    QCOMPARE(storedColumn(*m_seed, "MIDI_STOP_UPON_INPUT"), QStringLiteral("1"));
    // Loads the values back from the file, so the second form shows what closing the first one
    // stored.
    settings->readIni();
    std::unique_ptr<TfrmAdminSoundPic> again = openForm();
    QVERIFY(again->useMicInputBox()->isChecked());
    TAudioSystem::instance()->midiHub.stopPlaybackOnInput = false;
}

// The expected columns are separate because the rights differ: a student who may change sounds
// gets the sound effects but not the staff options, and staff see both even when students are not
// allowed to. In the last row the session's user is an administrator, but the form is given no
// session, so that access must not count.
void TestFrmAdminSoundPic::tabsShowByRole_data()
{
    QTest::addColumn<bool>("withOwner");
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("studentsMayChange");
    QTest::addColumn<bool>("soundEffects");
    QTest::addColumn<bool>("staffOptions");
    QTest::newRow("administrator") << true << int(TUser::Administrator) << false << true << true;
    QTest::newRow("teacher") << true << int(TUser::Teacher) << false << true << true;
    QTest::newRow("student, not allowed") << true << int(TUser::Student) << false << false << false;
    QTest::newRow("student, allowed") << true << int(TUser::Student) << true << true << false;
    QTest::newRow("drill form, nobody known, allowed")
        << false << int(TUser::Administrator) << true << true << false;
}

void TestFrmAdminSoundPic::tabsShowByRole()
{
    QFETCH(bool, withOwner);
    QFETCH(int, access);
    QFETCH(bool, studentsMayChange);
    QFETCH(bool, soundEffects);
    QFETCH(bool, staffOptions);
    TProgramSettings::instance()->CLOUD_CAN_CHANGE_SOUNDS = studentsMayChange;
    m_seed->setCurrentAccess(access);
    // Built directly instead of through openForm(), which passes the session each time. The
    // permission and the access are set beforehand, so they are in force while the form is
    // constructed.
    TfrmAdminSoundPic form(TfrmAdminSoundPic::adminKeySoundPic, 0,
                           withOwner ? &m_seed->session() : nullptr, nullptr);
    // The form is not shown in this test, so isVisible() would be false for every widget;
    // isHidden() tells whether the form itself hid the group.
    QCOMPARE(!form.waveOptions()->soundsGroup()->isHidden(), soundEffects);
    QCOMPARE(!form.waveOptions()->findChild<QCheckBox *>("cloudCanChangeSounds")->isHidden(),
             staffOptions);
    QCOMPARE(form.midiIn()->midiThroughVisible(), staffOptions);
    QCOMPARE(!form.questionOptionsGroup()->isHidden(), staffOptions);
    // The program always runs on the cloud service, whose media it keeps.
    QVERIFY(!form.libraryCacheGroup()->isHidden());
}

void TestFrmAdminSoundPic::clearingTheLibraryCache_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
}

void TestFrmAdminSoundPic::clearingTheLibraryCache()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    // A local handle whose address goes to the store, so the store must be deleted before this
    // function returns.
    QSqlDatabase database = m_seed->session().database();
    auto *store = new TCloudContentFileStore(&database, false);
    store->setParent(qApp);
    setContentFileStore(store);
    const QDir media(TProgramSettings::cacheDir() + QStringLiteral("/media"));
    QVERIFY(media.mkpath(QStringLiteral("kept folder")));
    QDir *derived = derivedDataCacheDir();
    // The order matters to the checks below: 0 and 2 have the endings the cache uses, .item in the
    // media folder and .waveenv among the derived data, while 1 and 3 are foreign files in the
    // same two folders.
    const QStringList files{media.filePath("a.item"), media.filePath("notes.txt"),
                            derived->filePath("b.waveenv"), derived->filePath("c.other")};
    for (const QString &path : files) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("cached");
    }
    std::unique_ptr<TfrmAdminSoundPic> form = openForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    TMessageBoxRecorder boxes;
    // Set before the click, since the question is asked and answered inside it.
    boxes.setAnswers({QMessageBox::StandardButton(answer)});
    clickButton(form->findChild<QPushButton *>("btnClearLibraryCache"));
    QCOMPARE(boxes.count(), 1);
    // No is the default button, so pressing Enter by accident keeps the cache.
    QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
    QVERIFY(boxes.last().text.startsWith("Are you sure you wish to clear your library cache?"));
    QCOMPARE(QFile::exists(files.at(0)), !cleared);
    QCOMPARE(QFile::exists(files.at(2)), !cleared);
    // Only the cache's own files go.
    QVERIFY(QFile::exists(files.at(1)));
    QVERIFY(QFile::exists(files.at(3)));
    QVERIFY(media.exists(QStringLiteral("kept folder")));
    // The global pointer is cleared before the store is deleted, so that nothing can reach the
    // store through it afterwards.
    setContentFileStore(nullptr);
    delete store;
}

// The own-sounds column is true for the student alone: staff choices of sounds do not go into the
// settings file, and a teacher's do not go into the row either.
void TestFrmAdminSoundPic::closingWritesTheFileAndTheAdministratorsRow_data()
{
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("rowWritten");
    QTest::addColumn<bool>("ownSounds");
    QTest::newRow("administrator") << int(TUser::Administrator) << true << false;
    QTest::newRow("teacher") << int(TUser::Teacher) << false << false;
    QTest::newRow("student") << int(TUser::Student) << false << true;
}

// The closing sound ticked, the stop on input ticked and the tapping sounds
// on MIDI: the settings file takes its values from everyone, the row only
// from an administrator, and a student whom the school lets choose keeps
// its own sounds in the file.
void TestFrmAdminSoundPic::closingWritesTheFileAndTheAdministratorsRow()
{
    QFETCH(int, access);
    QFETCH(bool, rowWritten);
    QFETCH(bool, ownSounds);
    TProgramSettings *settings = TProgramSettings::instance();
    // Without this permission the sound boxes are hidden from a student, and the click on the
    // closing sound would have nothing to hit.
    settings->CLOUD_CAN_CHANGE_SOUNDS = true;
    m_seed->setCurrentAccess(access);
    settings->setUserSoundsAllowed(access == TUser::Student);
    auto *form = new TfrmAdminSoundPic(TfrmAdminSoundPic::adminKeySoundPic, 0,
                                       &m_seed->session(), nullptr);
    TMessageBoxRecorder boxes;
    TAdminFormKorvel dialog(form, nullptr);
    const bool student = access == TUser::Student;
    // Registered before exec(), which does not return until the dialog is closed; the clicks have
    // to run from inside its event loop.
    onNextModal<TAdminFormKorvel>([form, student](TAdminFormKorvel *shown) {
        clickIndicator(form->waveOptions()->soundBox(TProgramSettings::SoundClosing));
        clickTab(*form, TfrmAdminSoundPic::InputTab);
        // A student has no input options to tick.
        if (!student)
            clickIndicator(form->stopMidiUponInputBox());
        clickIndicator(form->tappingDelay()->useMIDITappingBox());
        // As the title bar's close button closes it.
        shown->close();
    });
    dialog.exec();
    QCOMPARE(unexpectedBoxes(boxes), QStringList());
    QCOMPARE(iniValue("program/midi_output_for_tapping").toBool(), true);
    // init() left the stop on input at 0 in the row, so a "1" can come only from this closing. For
    // a teacher the row keeps "0" although the setting in memory is on, as the last check
    // confirms.
    QCOMPARE(storedColumn(*m_seed, "MIDI_STOP_UPON_INPUT"), rowWritten ? "1" : "0");
    QCOMPARE(storedColumn(*m_seed, "SOUND_CLOSING"), rowWritten ? "1" : "0");
    // Checks that the key exists, not its value: for staff it must be absent, and reading it as a
    // bool would give false both for an absent key and for one written as false.
    QCOMPARE(iniValue("program/sound_closing").isValid(), ownSounds);
    if (ownSounds)
        QCOMPARE(iniValue("program/sound_closing").toBool(), true);
    // The choices hold for this run whoever made them.
    QCOMPARE(settings->MIDI_STOP_UPON_INPUT, !student);
}

void TestFrmAdminSoundPic::aFailedRowWriteKeepsTheFormOpen()
{
    std::unique_ptr<TfrmAdminSoundPic> form = openForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // With the connection closed the row cannot be updated, which makes the save fail without
    // touching the form.
    m_seed->session().database().close();
    TMessageBoxRecorder boxes;
    // QWidget::close() returns false when the close event is refused, so the user's choices are
    // still on the screen to be tried again.
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Save changes"));
    QCOMPARE(boxes.last().text, QStringLiteral("Unable to save sound details."));
    // The settings file was written all the same.
    QVERIFY(QFile::exists(TProgramSettings::instance()->userIniFilePath()));
}

// The chord rows use both ends of that slider, which move the bass velocity of 64 to 32 and to 96.
void TestFrmAdminSoundPic::testButtonsPlayTheirExamples_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("sliderValue");
    // The notes to wait for: the count-in and the first notes, or the
    // chord example through its bass.
    QTest::addColumn<int>("notes");
    QTest::newRow("rhythm") << "btnPlayTestRhythm" << 44 << 6;
    QTest::newRow("chords, bass lowered") << "btnPlayTestChord" << -32 << 25;
    QTest::newRow("chords, bass raised") << "btnPlayTestChord" << 32 << 25;
    QTest::newRow("melody") << "btnPlayTestMelody" << 40 << 4;
}

// What each button sends the MIDI output is its example as built with the
// form's slider values, note by note and velocity by velocity.
void TestFrmAdminSoundPic::testButtonsPlayTheirExamples()
{
    QFETCH(QString, button);
    QFETCH(int, sliderValue);
    QFETCH(int, notes);
    TTaskResult result;
    // The rhythm fragments and melody data are loaded from this test's own database before either
    // button can build an example.
    QVERIFY2(loadRhythmFragments(rhythmFragments(), result, m_seed->main().database()),
             qPrintable(result.fullText()));
    int count = 0;
    QCOMPARE(loadMelodyData(m_seed->main().database(), count), QStringList());
    std::unique_ptr<TfrmAdminSoundPic> form = openForm(TfrmAdminSoundPic::EmphasisTab);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    RecordingMidiOutput *output = openRecordingOutput();
    // The rhythm example has two emphasis values, its own and the metronome's, so both sliders are
    // moved; the other examples have one.
    if (button == "btnPlayTestRhythm") {
        moveSliderTo(form->rhythmSlider(), sliderValue);
        moveSliderTo(form->metronomeSlider(), sliderValue);
    } else {
        moveSliderTo(button == "btnPlayTestChord" ? form->chordSlider() : form->melodySlider(),
                     sliderValue);
    }

    // Built after the sliders were moved: the builders are passed no emphasis, so they depend on
    // the values the sliders have stored by now.
    TSMF expected;
    seedRandom(exampleSeed);
    if (button == "btnPlayTestRhythm")
        TEmphasisExamples::rhythm(expected);
    else if (button == "btnPlayTestChord")
        TEmphasisExamples::chords(expected);
    else
        TEmphasisExamples::melody(expected);
    // mid() returns fewer notes without complaint when the example is short, so the size is
    // checked before the comparison relies on it.
    const QList<NoteOn> built = fileNoteOns(expected).mid(0, notes);
    QCOMPARE(built.size(), notes);

    // Building the expected example used up random numbers, so the generator is set back to the
    // same start before the form builds its own.
    seedRandom(exampleSeed);
    clickButton(form->findChild<QPushButton *>(button));
    // Waits for at least the wanted number, since several notes may arrive between two looks at
    // the record. Playback is then stopped and the list cut to that number.
    QTRY_VERIFY_WITH_TIMEOUT(playedNoteOns(*output).size() >= notes, playTimeoutMs);
    TAudioSystem::instance()->midiPlay.stop();
    const QList<NoteOn> played = playedNoteOns(*output).mid(0, notes);
    QCOMPARE(noteText(played), noteText(built));
    // Checked against fixed numbers as well, because the comparison above uses the same builder on
    // both sides and would not notice if it ignored the emphasis. With the slider at -32 the notes
    // 43 and 48 must have velocity 32, with 32 they must have 96.
    if (button == "btnPlayTestChord") {
        // The bass at 64 moved by the emphasis; every other note at 64.
        for (const NoteOn &note : played)
            QCOMPARE(note.velocity, note.note == 43 || note.note == 48 ? 64 + sliderValue : 64);
    }
}

// The rhythm example is cut short by the melody's.
void TestFrmAdminSoundPic::aTestStopsTheExampleBefore()
{
    TTaskResult result;
    QVERIFY2(loadRhythmFragments(rhythmFragments(), result, m_seed->main().database()),
             qPrintable(result.fullText()));
    int count = 0;
    QCOMPARE(loadMelodyData(m_seed->main().database(), count), QStringList());
    std::unique_ptr<TfrmAdminSoundPic> form = openForm(TfrmAdminSoundPic::EmphasisTab);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    RecordingMidiOutput *output = openRecordingOutput();
    clickButton(form->findChild<QPushButton *>("btnPlayTestRhythm"));
    QTRY_VERIFY_WITH_TIMEOUT(!playedNoteOns(*output).isEmpty(), playTimeoutMs);
    // The count-in starts with the accented click, which proves that the rhythm example is the one
    // running when the melody button is pressed.
    QCOMPARE(playedNoteOns(*output).first().note, TEmphasisExamples::AccentClickNote);
    // Forgets the drum notes recorded so far, so that a drum note found at the end must have been
    // sent after this point.
    output->forget();
    clickButton(form->findChild<QPushButton *>("btnPlayTestMelody"));
    QTRY_VERIFY_WITH_TIMEOUT(playedNoteOns(*output).size() >= 4, playTimeoutMs);
    TAudioSystem::instance()->midiPlay.stop();
    // The melody plays on channel 1, the rhythm and its clicks on the drums.
    for (const NoteOn &note : playedNoteOns(*output))
        QVERIFY2(note.channel != drumChannel, qPrintable(noteText(playedNoteOns(*output))));
}

// The sound settings of a drill form, through the hook installed at
// start-up: the form without a session, in a fixed-size dialog over the
// form's anchor, released once it is closed.
void TestFrmAdminSoundPic::drillFormsOpenTheFormInADialog()
{
    QWidget anchor;
    anchor.show();
    // The results are kept in locals and checked after the dialog has closed: a failed QVERIFY
    // inside the callback would leave only the callback, and the dialog would stay open.
    QWidget *dialogParent = nullptr;
    bool hostsTheForm = false;
    bool fixedSize = false;
    onNextModal<TAdminFormKorvel>([&](TAdminFormKorvel *dialog) {
        dialogParent = dialog->parentWidget();
        const auto *form = qobject_cast<TfrmAdminSoundPic *>(dialog->hosted());
        // A null owner is what marks the form as opened from a drill, where no session is known.
        hostsTheForm = form && !form->owner();
        fixedSize = dialog->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
        dialog->close();
    });
    TSoundSettingsHook::open(&anchor);
    QCOMPARE(dialogParent, &anchor);
    QVERIFY(hostsTheForm);
    QVERIFY(fixedSize);
    // Retried with the event loop running, because the dialog need not be gone at the moment
    // open() returns.
    QTRY_VERIFY(anchor.findChildren<TAdminFormKorvel *>().isEmpty());
}

// The built-in synthesizer asks for its own metronome and chord emphasis,
// which the sliders follow at once.
void TestFrmAdminSoundPic::choosingTheBuiltInSynthesizerMovesTheSliders()
{
    // Done before the form is built, as the form fills its list of outputs while opening.
    qunsetenv("DISABLE_FLUIDSYNTH");
    TProgramSettings *settings = TProgramSettings::instance();
    settings->midi_output_device = QStringLiteral("No such output");
    // Both starting values differ from the expected 0 and -32, so the checks at the end cannot
    // pass unless something changed them.
    settings->midi_emph_met = 20;
    settings->midi_emph_cho = 10;
    TMessageBoxRecorder boxes;
    std::unique_ptr<TfrmAdminSoundPic> form = openForm(TfrmAdminSoundPic::PlaybackTab);
    TComboBox *outputs = form->midiOut()->deviceList();
    const int synth = outputs->findText(QStringLiteral("Built-in synthesizer"));
    if (synth < 0)
        QSKIP("Debian's fluidr3mono-gm-soundfont is not installed");
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Another output first, where there is one, so that choosing the
    // synthesizer is a change.
    outputs->setFocus();
    // Steps away from the synthesizer with Down when it is the first entry and with Up otherwise,
    // so the key does not run into the end of the list.
    if (outputs->currentIndex() == synth && outputs->count() > 1)
        QTest::keyClick(outputs, synth == 0 ? Qt::Key_Down : Qt::Key_Up);
    // Walks one entry per key press towards the synthesizer, so outputs in between are chosen on
    // the way; the boxes they may raise are what the last check allows for.
    while (outputs->currentIndex() != synth)
        QTest::keyClick(outputs, outputs->currentIndex() < synth ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(settings->midi_emph_met, 0);
    QCOMPARE(settings->midi_emph_cho, -32);
    QCOMPARE(form->metronomeSlider()->value(), 0);
    QCOMPARE(form->chordSlider()->value(), -32);
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        QCOMPARE(box.caption, QStringLiteral("MIDI output"));
}

void TestFrmAdminSoundPic::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // A named local, so that the style sheet stays in force until the last picture is taken.
    const StyleSheetInForce style;
    TProgramSettings *settings = TProgramSettings::instance();
    settings->midi_output_latency_adjust = 20;
    // With the help collection marked as installed the help button must be visible, the opposite
    // of what openingFillsTheTabsWithoutWriting finds without it.
    settings->helpCollectionInstalled = true;
    TMessageBoxRecorder boxes;
    std::unique_ptr<TfrmAdminSoundPic> form = openForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QStringList names{"playback", "input", "emphasis"};
    // One inner list for each tab, in the order of names and of the tab numbers, because the loop
    // uses one index for all three.
    const QList<QList<const QWidget *>> shownPages{
        {form->waveOptions(), form->midiOut(), form->libraryCacheGroup(),
         form->findChild<QPushButton *>("btnClearLibraryCache")},
        {form->midiIn(), form->questionOptionsGroup(), form->useMicInputBox(),
         form->stopMidiUponInputBox(), form->tappingDelay()},
        {form->findChild<QLabel *>("Label6"), form->findChild<QLabel *>("Label7"),
         form->findChild<QLabel *>("Label2"), form->rhythmSlider(), form->metronomeSlider(),
         form->chordSlider(), form->melodySlider(),
         form->findChild<QPushButton *>("btnPlayTestRhythm"),
         form->findChild<QPushButton *>("btnPlayTestChord"),
         form->findChild<QPushButton *>("btnPlayTestMelody")}};
    for (int tab = 0; tab < names.size(); ++tab) {
        clickTab(*form, tab);
        QCOMPARE(form->tabs()->currentIndex(), tab);
        // An empty string means that no widget of the list was cut off; otherwise the comparison
        // prints what was returned.
        QCOMPARE(widgetNotShownWhole(shownPages.at(tab)), QString());
        QWidget *page = form->tabs()->currentWidget();
        // Every panel of the tab fits inside it.
        for (QWidget *child : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // Hidden children are passed over, since their geometry may not have been laid out.
            // Direct children suffice, because geometry() is relative to the parent and so can be
            // held against the page's rect().
            if (child->isVisible())
                QVERIFY2(page->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
        QVERIFY(saveScreenshot(form.get(), "frmadminsoundpic-" + names.at(tab)));
    }
    QVERIFY(form->findChild<QToolButton *>("btnHelp")->isVisible());
}

// The test class is declared in this .cpp file, so the moc output has to be included after it for
// its slots to be known to Qt.
KORVEL_TEST_MAIN(TestFrmAdminSoundPic)
#include "tst_frmadminsoundpic.moc"
