#include "core/helpsystem.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/chartvolume.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audio/volumecontrol.h"
#include "sound/audio/waverecorder.h"
#include "sound/audio/wavesystem.h"
#include "sound/audiosystem.h"
#include "student/frmmicsetup.h"
#include "support/alsacapturefile.h"
#include "support/alsamicrophonefile.h"
#include "support/formhelpbutton.h"
#include "support/helpviewerstandin.h"
#include "support/messageboxrecorder.h"
#include "support/screenshot.h"
#include "support/scriptedwaveinput.h"
#include "support/scriptedwaveoutput.h"
#include "support/shownwhole.h"
#include "support/singingformsetup.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/testtones.h"
#include "theory/notes/musicstring.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(TPitchRange)

namespace {

const QString alsaMicrophone = QStringLiteral("Default");
const QString speakers = QStringLiteral("Speakers");
// Singing heard through the analyser on a loaded machine under the
// sanitizers, and a replay at a sound card's pace.
constexpr int heardTimeoutMs = 30000;
constexpr int replayTimeoutMs = 60000;

TMidiHub &hub()
{
    return TAudioSystem::instance()->midiHub;
}

template <class T>
T *part(const QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning("no %s", name);
    return widget;
}

QPushButton *startButton(const TfrmMicSetup &dialog)
{
    return part<QPushButton>(&dialog, "btnStart");
}

QPushButton *replayButton(const TfrmMicSetup &dialog)
{
    return part<QPushButton>(&dialog, "btnReplay");
}

// Shows the set-up and waits until it has opened its devices.
bool showOpened(TfrmMicSetup &dialog)
{
    QSignalSpy opened(&dialog, &TfrmMicSetup::devicesOpened);
    dialog.show();
    return opened.wait();
}

TNotation *notationOf(const TfrmMicSetup &dialog)
{
    return part<TNotation>(&dialog, "notation");
}

// Chooses the exercise from the list's popup with a click, as a user picks
// it.
void chooseExercise(TfrmMicSetup &dialog, int exercise)
{
    auto *list = part<QComboBox>(&dialog, "comboPractise");
    list->showPopup();
    QAbstractItemView *items = list->view();
    const QRect row = items->visualRect(items->model()->index(exercise, 0));
    QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTRY_VERIFY(!items->isVisible());
    QCOMPARE(list->currentIndex(), exercise);
}

// Moves the slider with the keys from its foot: page steps, then single
// steps.
void moveSlider(QSlider *slider, int value)
{
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Home);
    for (int i = 0; i < value / slider->pageStep(); ++i)
        QTest::keyClick(slider, Qt::Key_PageUp);
    for (int i = 0; i < value % slider->pageStep(); ++i)
        QTest::keyClick(slider, Qt::Key_Up);
}

QList<int> midiNumbers(const QList<TMidiPlayNote> &notes)
{
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes)
        numbers.append(noteMidiNumber(note.noteName, note.octave));
    return numbers;
}

// The notes of the first voice of every measure of the staff.
QList<int> staffNotes(const TNotationPart *staff)
{
    QList<TMidiPlayNote> notes;
    if (staff)
        staff->voiceMusicEvents(notes, 0);
    QList<int> numbers;
    for (const TMidiPlayNote &note : notes) {
        if (!note.rest)
            numbers.append(noteMidiNumber(note.noteName, note.octave));
    }
    return numbers;
}

TPitchRange voiceRange(const TPitch &bottom, const TPitch &top)
{
    TPitchRange range;
    range.bottom = bottom;
    range.top = top;
    range.rangeType = TPitchRange::Vocal;
    return range;
}

TPitchRange bassRange()
{
    return voiceRange(TPitch(TNoteNameClass::nnG, 3), TPitch(TNoteNameClass::nnE, 5));
}

// The microphone volumes of the user's settings file.
QMap<QString, int> storedVolumes()
{
    QSettings file(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
    QMap<QString, int> volumes;
    const int count = file.beginReadArray(QStringLiteral("microphone"));
    for (int i = 0; i < count; ++i) {
        file.setArrayIndex(i);
        volumes.insert(file.value(QStringLiteral("device")).toString(),
                       file.value(QStringLiteral("volume")).toInt());
    }
    file.endArray();
    return volumes;
}

} // namespace

// The microphone set-up. On scripted devices: which input device it
// chooses, the slider and the device's volume, renamed devices, the
// exercises moved into the voice range, the notes heard, stopping after the
// exercise's notes, replay, and what closing writes. On ALSA's file
// devices: a scale sung into the microphone is shown note by note under
// the exercise and replays into a file at a sound card's pace, the same
// length, and the slider sets the gain of a device without a mixer, the
// meter following the louder singing.
class TestFrmMicSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void inputDeviceFollowsTheSettings_data();
    void inputDeviceFollowsTheSettings();
    void sliderSetsTheDeviceVolume();
    void renamedDevicesKeepTheirPlace();
    void exercisesFitTheVoice_data();
    void exercisesFitTheVoice();
    void singlePitchShowsEachNoteAlone();
    void exerciseStopsAfterItsNotes_data();
    void exerciseStopsAfterItsNotes();
    void inputStoppedByItselfStartsAgain();
    void replayStopsTheRecordingFirst();
    void closingWritesTheSettings_data();
    void closingWritesTheSettings();
    void helpShowsTheSetUpPage();
    void sungScaleIsShownAndReplayed();
    void sliderSetsTheGainTheMeterFollows();
    void pictureOnScreen();

private:
    // A dialog over the ALSA microphone and the speakers into the capture
    // file; the settings point at them.
    std::unique_ptr<TfrmMicSetup> alsaDialog(const TPitchRange &range);

    TemporaryHome m_home;
    TProgramSettings m_savedSettings;
    HelpViewerStandIn m_helpViewer;
    std::unique_ptr<AlsaCaptureFile> m_replay;
    std::unique_ptr<AlsaMicrophoneFile> m_microphone;
    std::unique_ptr<SoundDeviceLists> m_alsaDevices;
};

void TestFrmMicSetup::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY(m_helpViewer.install());
    // The replay's capture first: the microphone's configuration then
    // makes the default PCM, and the speakers are given the capture's.
    m_replay = std::make_unique<AlsaCaptureFile>(QDir::homePath());
    QVERIFY(m_replay->start());
    m_microphone = std::make_unique<AlsaMicrophoneFile>(QDir::homePath());
    QVERIFY(m_microphone->start());
    // The scripted tests start from empty device lists.
    SoundDeviceLists{};
}

void TestFrmMicSetup::cleanupTestCase()
{
    hub().setWaveInput(nullptr);
    THelpSystem::destroyInstance();
}

void TestFrmMicSetup::init()
{
    TProgramSettings *settings = TProgramSettings::instance();
    settings->microphoneVolumes.clear();
    settings->delay_after_stop_msecs = 0;
    settings->midi_gm_reset = false;
    settings->mic_input = true;
}

void TestFrmMicSetup::cleanup()
{
    TAudioSystem::instance()->stopAll();
    hub().setWaveInput(nullptr);
    m_alsaDevices.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

void TestFrmMicSetup::inputDeviceFollowsTheSettings_data()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<int>("defaultIndex");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("another letter case")
        << QStringList{"Built-in Microphone", "USB Mic"} << 0 << "usb mic" << "USB Mic";
    QTest::newRow("a device that is gone: the default")
        << QStringList{"Built-in Microphone", "USB Mic"} << 1 << "Headset" << "USB Mic";
    QTest::newRow("no device") << QStringList{} << -1 << "Headset" << "Headset";
}

// The stored name finds its device whatever its letter case, and a name
// that is gone gives way to the system's default, which the settings then
// hold; without any device the microphone is off and the slider at 0.
void TestFrmMicSetup::inputDeviceFollowsTheSettings()
{
    QFETCH(QStringList, devices);
    QFETCH(int, defaultIndex);
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    SoundDeviceLists lists;
    for (const QString &name : devices)
        lists.addWaveInput(name);
    TWaveSystem::instance()->defaultInputIndex = defaultIndex;
    TProgramSettings *settings = TProgramSettings::instance();
    settings->mic_input_device = stored;
    TMessageBoxRecorder boxes;
    TfrmMicSetup dialog(TUser::Alto, nullptr, TPitchRange(TUser::Alto));
    QVERIFY(showOpened(dialog));
    auto *list = part<QComboBox>(&dialog, "micInputDeviceList");
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->itemText(i);
    QCOMPARE(listed, devices);
    QCOMPARE(settings->mic_input_device, chosen);
    QCOMPARE(settings->mic_input, !devices.isEmpty());
    if (devices.isEmpty()) {
        QCOMPARE(part<QSlider>(&dialog, "gain")->value(), 0);
        QVERIFY(!dialog.isListening());
    } else {
        QCOMPARE(list->currentText(), chosen);
        QCOMPARE(hub().waveInput()->name, chosen);
        QVERIFY(dialog.isListening());
    }
    QCOMPARE(boxes.count(), 0);
    // Opening the set-up stores no volume.
    QVERIFY(settings->microphoneVolumes.isEmpty());
}

// The slider sets the device's volume and stores it for the device; a
// volume changed elsewhere moves the slider and stores nothing.
void TestFrmMicSetup::sliderSetsTheDeviceVolume()
{
    SingingFormSetup setup;
    QVERIFY(setup.isValid());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->mic_input_device = setup.microphone->name;
    settings->microphoneVolumes.clear();
    setup.microphone->volumeControl->setVolume(0.6f);
    TfrmMicSetup dialog(TUser::Soprano, nullptr, TPitchRange(TUser::Soprano));
    QVERIFY(showOpened(dialog));
    auto *slider = part<QSlider>(&dialog, "gain");
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 99);
    QCOMPARE(slider->value(), 60);
    moveSlider(slider, 75);
    QCOMPARE(setup.microphone->volumeControl->volume(), 0.75f);
    QCOMPARE(settings->microphoneVolumes.value(setup.microphone->name), 75);
    QVERIFY(settings->hasMicrophoneVolume(setup.microphone->name));

    setup.microphone->volumeControl->setVolume(0.429f);
    QCOMPARE(slider->value(), 42);
    QCOMPARE(dialog.gainPercent(), 42);
    QCOMPARE(settings->microphoneVolumes.value(setup.microphone->name), 75);
    QCOMPARE(setup.microphone->volumeControl->volume(), 0.429f);
    dialog.close();
}

void TestFrmMicSetup::renamedDevicesKeepTheirPlace()
{
    SoundDeviceLists lists;
    lists.addWaveInput(QStringLiteral("Built-in Microphone"));
    lists.addWaveInput(QStringLiteral("USB Mic"));
    lists.addWaveOutput(QStringLiteral("Speakers"));
    TProgramSettings::instance()->mic_input_device = QStringLiteral("USB Mic");
    TfrmMicSetup dialog(TUser::Alto, nullptr, TPitchRange(TUser::Alto));
    auto *inputs = part<QComboBox>(&dialog, "micInputDeviceList");
    auto *outputs = part<QComboBox>(&dialog, "playDeviceList");
    QVERIFY(outputs->isHidden());
    emit TWaveSystem::instance()->audioHardwareNameChanged(true, QStringLiteral("usb mic"),
                                                           QStringLiteral("USB Mic (front)"));
    emit TWaveSystem::instance()->audioHardwareNameChanged(false, QStringLiteral("Speakers"),
                                                           QStringLiteral("Headphones"));
    emit TWaveSystem::instance()->audioHardwareNameChanged(true, QStringLiteral("Gone"),
                                                           QStringLiteral("Back"));
    QCOMPARE(inputs->count(), 2);
    QCOMPARE(inputs->itemText(1), QStringLiteral("USB Mic (front)"));
    QCOMPARE(inputs->currentIndex(), 1);
    QCOMPARE(inputs->itemText(0), QStringLiteral("Built-in Microphone"));
    QCOMPARE(outputs->itemText(0), QStringLiteral("Headphones"));
    dialog.close();
}

void TestFrmMicSetup::exercisesFitTheVoice_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<TPitchRange>("range");
    QTest::addColumn<QList<int>>("notes");
    QTest::addColumn<int>("clef");
    QTest::addColumn<QString>("staffName");
    // The scale starts on middle C, MIDI 60.
    QTest::newRow("scale, bass") << int(TfrmMicSetup::Scale) << bassRange()
                                 << QList<int>{48, 50, 52, 53, 55, 57, 59, 60}
                                 << int(TClefTypeClass::ctBass) << "Scale";
    QTest::newRow("scale, soprano")
        << int(TfrmMicSetup::Scale)
        << voiceRange(TPitch(TNoteNameClass::nnC, 5), TPitch(TNoteNameClass::nnA, 6))
        << QList<int>{60, 62, 64, 65, 67, 69, 71, 72} << int(TClefTypeClass::ctTreble)
        << "Scale";
    QTest::newRow("interval, soprano")
        << int(TfrmMicSetup::Interval)
        << voiceRange(TPitch(TNoteNameClass::nnC, 5), TPitch(TNoteNameClass::nnA, 6))
        << QList<int>{60, 67} << int(TClefTypeClass::ctTreble) << "Interval";
    QTest::newRow("chord, bass") << int(TfrmMicSetup::Chord) << bassRange()
                                 << QList<int>{48, 52, 55} << int(TClefTypeClass::ctBass)
                                 << "Chord";
    QTest::newRow("single pitch") << int(TfrmMicSetup::SinglePitch) << bassRange() << QList<int>{}
                                  << int(TClefTypeClass::ctTreble) << "";
}

// Each exercise is moved by octaves into the voice range, on the clef
// nearer its notes, above the empty staff of the notes heard; choosing one
// stops the listening of "Single pitch".
void TestFrmMicSetup::exercisesFitTheVoice()
{
    QFETCH(int, exercise);
    QFETCH(TPitchRange, range);
    QFETCH(QString, staffName);
    SingingFormSetup setup;
    QVERIFY(setup.isValid());
    TProgramSettings::instance()->mic_input_device = setup.microphone->name;
    TfrmMicSetup dialog(TUser::Bass, nullptr, range);
    QVERIFY(showOpened(dialog));
    QVERIFY(dialog.isListening());
    if (exercise == TfrmMicSetup::SinglePitch) {
        chooseExercise(dialog, TfrmMicSetup::Chord);
        chooseExercise(dialog, TfrmMicSetup::SinglePitch);
    } else {
        chooseExercise(dialog, exercise);
    }
    QTEST(midiNumbers(dialog.exerciseNotes()), "notes");
    TNotation *notation = notationOf(dialog);
    QCOMPARE(notation->partCount(), 2);
    QCOMPARE(staffNotes(notation->part(1)), QList<int>{});
    const bool singlePitch = exercise == TfrmMicSetup::SinglePitch;
    QCOMPARE(startButton(dialog)->isEnabled(), !singlePitch);
    QCOMPARE(replayButton(dialog)->isEnabled(), !singlePitch);
    QCOMPARE(dialog.isListening(), singlePitch);
    if (singlePitch) {
        QCOMPARE(notation->part(0)->clefType, TClefTypeClass::ctTreble);
        QCOMPARE(notation->part(1)->clefType, TClefTypeClass::ctBass);
        QCOMPARE(startButton(dialog)->text(), QStringLiteral("Start"));
    } else {
        QTEST(int(notation->part(0)->clefType), "clef");
        QTEST(int(notation->part(1)->clefType), "clef");
        QCOMPARE(notation->part(0)->partName, staffName);
        QCOMPARE(notation->part(1)->partName, QStringLiteral("Your\nNotes"));
        QTEST(staffNotes(notation->part(0)), "notes");
        // Listening had to stop.
        QCOMPARE(startButton(dialog)->text(), QStringLiteral("Start"));
        // Between two exercises while idle it reads "Record".
        chooseExercise(dialog, exercise == TfrmMicSetup::Scale ? TfrmMicSetup::Chord
                                                                : TfrmMicSetup::Scale);
        QCOMPARE(startButton(dialog)->text(), QStringLiteral("Record"));
    }
    dialog.close();
}

// In "Single pitch" every note heard replaces the one before: below middle
// C on the bass staff, from middle C up on the treble staff; each stores
// the gain for the device, the slider never moved.
void TestFrmMicSetup::singlePitchShowsEachNoteAlone()
{
    SingingFormSetup setup;
    QVERIFY(setup.isValid());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->mic_input_device = setup.microphone->name;
    settings->microphoneVolumes.clear();
    setup.microphone->volumeControl->setVolume(0.5f);
    TfrmMicSetup dialog(TUser::Bass, nullptr, bassRange());
    QVERIFY(showOpened(dialog));
    TNotation *notation = notationOf(dialog);
    setup.sing(55);
    QCOMPARE(staffNotes(notation->part(1)), QList<int>{55});
    QCOMPARE(staffNotes(notation->part(0)), QList<int>{});
    QCOMPARE(settings->microphoneVolumes.value(setup.microphone->name, -1), 50);
    setup.sing(60);
    QCOMPARE(staffNotes(notation->part(0)), QList<int>{60});
    QCOMPARE(staffNotes(notation->part(1)), QList<int>{});
    QCOMPARE(dialog.sungNotes().size(), 1);
    QVERIFY(dialog.isListening());
    dialog.close();
}

void TestFrmMicSetup::exerciseStopsAfterItsNotes_data()
{
    QTest::addColumn<int>("exercise");
    QTest::newRow("scale: eight notes") << int(TfrmMicSetup::Scale);
    QTest::newRow("interval: two") << int(TfrmMicSetup::Interval);
    QTest::newRow("chord: three") << int(TfrmMicSetup::Chord);
}

// Start records; Restart clears the notes heard and records on; the last
// of the exercise's notes ends the listening.
void TestFrmMicSetup::exerciseStopsAfterItsNotes()
{
    QFETCH(int, exercise);
    SingingFormSetup setup;
    QVERIFY(setup.isValid());
    TProgramSettings::instance()->mic_input_device = setup.microphone->name;
    TfrmMicSetup dialog(TUser::Bass, nullptr, bassRange());
    QVERIFY(showOpened(dialog));
    chooseExercise(dialog, exercise);
    QVERIFY(!dialog.isListening());
    QTest::mouseClick(startButton(dialog), Qt::LeftButton);
    QVERIFY(dialog.isListening());
    QVERIFY(setup.microphone->isRecording);
    QCOMPARE(startButton(dialog)->text(), QStringLiteral("Restart"));
    const QList<int> notes = midiNumbers(dialog.exerciseNotes());
    setup.sing(notes.first());
    QTest::mouseClick(startButton(dialog), Qt::LeftButton);
    QVERIFY(dialog.sungNotes().isEmpty());
    QCOMPARE(staffNotes(notationOf(dialog)->part(1)), QList<int>{});
    QVERIFY(dialog.isListening());
    for (int i = 0; i < notes.size(); ++i) {
        QVERIFY(dialog.isListening());
        setup.sing(notes.at(i));
        QCOMPARE(staffNotes(notationOf(dialog)->part(1)), notes.mid(0, i + 1));
    }
    QVERIFY(!dialog.isListening());
    QVERIFY(!setup.microphone->isRecording);
    QCOMPARE(startButton(dialog)->text(), QStringLiteral("Start"));
    dialog.close();
}

// A sound input that stops recording by itself ends the listening too, so
// that Start opens it again.
void TestFrmMicSetup::inputStoppedByItselfStartsAgain()
{
    SingingFormSetup setup;
    QVERIFY(setup.isValid());
    TProgramSettings::instance()->mic_input_device = setup.microphone->name;
    TfrmMicSetup dialog(TUser::Bass, nullptr, bassRange());
    QVERIFY(showOpened(dialog));
    chooseExercise(dialog, TfrmMicSetup::Chord);
    QTest::mouseClick(startButton(dialog), Qt::LeftButton);
    QVERIFY(setup.microphone->isRecording);
    // The device gives up on its own.
    setup.microphone->stop();
    QVERIFY(!dialog.isListening());
    QCOMPARE(startButton(dialog)->text(), QStringLiteral("Start"));
    QTest::mouseClick(startButton(dialog), Qt::LeftButton);
    QVERIFY(setup.microphone->isRecording);
    QVERIFY(dialog.isListening());
    QCOMPARE(startButton(dialog)->text(), QStringLiteral("Restart"));
    dialog.close();
}

// The replay button while recording stops the recording, then plays it; a
// replay played to its end leaves "Play Singing", one stopped by the user
// "Replay Singing".
void TestFrmMicSetup::replayStopsTheRecordingFirst()
{
    SingingFormSetup setup;
    QVERIFY(setup.isValid());
    ScriptedWaveOutput *output = setup.devices.addWaveOutput(speakers);
    TProgramSettings::instance()->waveOutputDeviceInUse = speakers;
    TProgramSettings::instance()->mic_input_device = setup.microphone->name;
    TfrmMicSetup dialog(TUser::Bass, nullptr, bassRange());
    QVERIFY(showOpened(dialog));
    chooseExercise(dialog, TfrmMicSetup::Scale);
    QTest::mouseClick(startButton(dialog), Qt::LeftButton);
    TWaveMono heard;
    heard.sampleRate = AlsaMicrophoneFile::SampleRate;
    heard.samples = QVector<qint16>(1024, 1000);
    emit setup.microphone->recordingStarted(AlsaMicrophoneFile::SampleRate);
    emit setup.microphone->bufferIn(heard);
    TMessageBoxRecorder boxes;
    QTest::mouseClick(replayButton(dialog), Qt::LeftButton);
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!dialog.isListening());
    QVERIFY(!setup.microphone->isRecording);
    QVERIFY(dialog.isReplaying());
    QCOMPARE(replayButton(dialog)->text(), QStringLiteral("Stop"));
    QCOMPARE(output->played.size(), 1);
    QCOMPARE(output->played.first().data(), hub().recorder()->source());
    output->report(0, TWaveOutput::Finished);
    QCOMPARE(replayButton(dialog)->text(), QStringLiteral("Play Singing"));
    QVERIFY(!dialog.isReplaying());

    QTest::mouseClick(replayButton(dialog), Qt::LeftButton);
    QCOMPARE(output->played.size(), 2);
    QTest::mouseClick(replayButton(dialog), Qt::LeftButton);
    QVERIFY(!dialog.isReplaying());
    QCOMPARE(replayButton(dialog)->text(), QStringLiteral("Replay Singing"));
    dialog.close();
}

void TestFrmMicSetup::closingWritesTheSettings_data()
{
    QTest::addColumn<bool>("writable");
    // How it is closed: "window" (the window's close button), "button"
    // (its Close) or "escape".
    QTest::addColumn<QString>("how");
    QTest::newRow("settings file writable") << true << "window";
    QTest::newRow("settings file writable, by Close") << true << "button";
    QTest::newRow("settings file writable, by Escape") << true << "escape";
    QTest::newRow("settings file not writable") << false << "window";
    QTest::newRow("settings file not writable, by Close") << false << "button";
}

// Closing silences everything and writes the settings file, volumes and
// all; a file that cannot be written is reported with the program's name
// and its path, and the dialog closes all the same.
void TestFrmMicSetup::closingWritesTheSettings()
{
    QFETCH(bool, writable);
    QFETCH(QString, how);
    SingingFormSetup setup;
    QVERIFY(setup.isValid());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->mic_input_device = setup.microphone->name;
    const QString file = settings->userIniFilePath();
    QFile::remove(file);
    if (!writable)
        QVERIFY(QDir().mkpath(file));
    TfrmMicSetup dialog(TUser::Soprano, nullptr, TPitchRange(TUser::Soprano));
    QVERIFY(showOpened(dialog));
    QVERIFY(dialog.isListening());
    moveSlider(part<QSlider>(&dialog, "gain"), 30);
    TMessageBoxRecorder boxes;
    if (how == QLatin1String("button")) {
        const auto *row = dialog.findChild<QDialogButtonBox *>(QStringLiteral("closeButtonBox"));
        QVERIFY(row && row->button(QDialogButtonBox::Close));
        QTest::mouseClick(row->button(QDialogButtonBox::Close), Qt::LeftButton);
    } else if (how == QLatin1String("escape")) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
        QVERIFY(dialog.close());
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!hub().waveInputListening());
    QVERIFY(!setup.microphone->isRecording);
    if (writable) {
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(storedVolumes().value(setup.microphone->name, -1), 30);
    } else {
        QVERIFY(QDir().rmdir(file));
        QCOMPARE(boxes.count(), 1);
        // Not fatal: the warning's icon.
        QCOMPARE(boxes.last().icon, QMessageBox::Warning);
        QCOMPARE(boxes.last().text,
                 QStringLiteral("%1 can't save your changes.\n\nPlease ensure that you can "
                                "write to the ini file, shown below.  (This generally means "
                                "having Administrator access on your local machine, but only "
                                "when making changes to settings.)\n\n%2")
                     .arg(settings->appName(), file));
    }
    // The notes heard after the close no longer reach it.
    setup.sing(60);
    QVERIFY(dialog.sungNotes().isEmpty());
    QCOMPARE(settings->microphoneVolumes.value(setup.microphone->name), 30);
}

void TestFrmMicSetup::helpShowsTheSetUpPage()
{
    SoundDeviceLists lists;
    TProgramSettings::instance()->helpCollectionInstalled = true;
    TfrmMicSetup dialog(TUser::Tenor, nullptr, TPitchRange(TUser::Tenor));
    QVERIFY(showOpened(dialog));
    QCOMPARE(clickHelpFor(&dialog, m_helpViewer, "/doc/general/microphone_setup.html"),
             QString());
    dialog.close();
    TProgramSettings::instance()->helpCollectionInstalled = false;
    const TfrmMicSetup without(TUser::Tenor, nullptr, TPitchRange(TUser::Tenor));
    QVERIFY(part<QWidget>(&without, "btnHelp")->isHidden());
}

std::unique_ptr<TfrmMicSetup> TestFrmMicSetup::alsaDialog(const TPitchRange &range)
{
    m_alsaDevices = std::make_unique<SoundDeviceLists>();
    TWaveSystem *waves = TWaveSystem::instance();
    waves->refreshInputDevices();
    if (!waves->inputDeviceNames.contains(alsaMicrophone)) {
        qWarning("no ALSA microphone: %s", qPrintable(waves->inputDeviceNames.join(", ")));
        return nullptr;
    }
    m_alsaDevices->addAlsaWaveOutput(speakers, QStringLiteral("replay"),
                                     m_replay->pcmConfiguration(QStringLiteral("replay")));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->mic_input_device = alsaMicrophone;
    settings->waveOutputDeviceInUse = speakers;
    settings->wave_play_fadeup_start = false;
    auto dialog = std::make_unique<TfrmMicSetup>(TUser::Bass, nullptr, range);
    if (!showOpened(*dialog))
        return nullptr;
    return dialog;
}

// "Scale" sung into the microphone: each note heard is written under the
// exercise, listening stops after the eighth, and the replay plays the
// recording into the capture file, as long as it was recorded.
void TestFrmMicSetup::sungScaleIsShownAndReplayed()
{
    std::unique_ptr<TfrmMicSetup> dialog = alsaDialog(bassRange());
    QVERIFY(dialog);
    chooseExercise(*dialog, TfrmMicSetup::Scale);
    const QList<int> scale = midiNumbers(dialog->exerciseNotes());
    QCOMPARE(scale, (QList<int>{48, 50, 52, 53, 55, 57, 59, 60}));
    QTest::mouseClick(startButton(*dialog), Qt::LeftButton);
    QVERIFY(dialog->isListening());
    QVERIFY(hub().isWaveInputRecording());
    m_microphone->say(testtones::sungNotes(scale, float(AlsaMicrophoneFile::SampleRate)));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isListening(), heardTimeoutMs);
    QCOMPARE(midiNumbers(dialog->sungNotes()), scale);
    QCOMPARE(staffNotes(notationOf(*dialog)->part(1)), scale);
    QCOMPARE(startButton(*dialog)->text(), QStringLiteral("Start"));
    QVERIFY(!hub().isWaveInputRecording());

    const qint64 recorded = hub().recorder()->sampleCount();
    // From the first note to the last one's start, at the least.
    QVERIFY2(recorded > 7 * AlsaMicrophoneFile::SampleRate * 7 / 10, qPrintable(QString::number(recorded)));
    const qint64 before = m_replay->size();
    TMessageBoxRecorder boxes;
    QTest::mouseClick(replayButton(*dialog), Qt::LeftButton);
    QCOMPARE(replayButton(*dialog)->text(), QStringLiteral("Stop"));
    // A box would tell why the replay could not start.
    QCOMPARE(boxes.count() ? boxes.last().detail : QString(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(replayButton(*dialog)->text(), QStringLiteral("Play Singing"),
                              replayTimeoutMs);
    const QVector<float> replayed = m_replay->samplesFrom(before);
    // The whole recording, give or take the device's last periods.
    QVERIFY2(qAbs(replayed.size() - recorded) < AlsaCaptureFile::SampleRate / 4,
             qPrintable(QStringLiteral("%1 replayed of %2").arg(replayed.size()).arg(recorded)));
    float loudest = 0.0f;
    for (const float sample : replayed)
        loudest = qMax(loudest, qAbs(sample));
    QVERIFY2(loudest > 0.1f, qPrintable(QString::number(loudest)));
    dialog->close();
}

// The slider sets the gain of the microphone, which has no mixer: the
// meter shows the same singing louder at a higher volume. Closing stores
// the volume for the device in the settings file.
void TestFrmMicSetup::sliderSetsTheGainTheMeterFollows()
{
    std::unique_ptr<TfrmMicSetup> dialog = alsaDialog(bassRange());
    QVERIFY(dialog);
    QVERIFY(dialog->isListening());
    TVolumeControl *volume = hub().waveInput()->volumeControl;
    QVERIFY(volume);
    auto *slider = part<QSlider>(dialog.get(), "gain");
    float loudest = -1000.0f;
    int ended = 0;
    connect(&hub(), &TMidiHub::waveSoundDetected, this,
            [&] { loudest = qMax(loudest, dialog->meter()->volume()); });
    connect(&hub(), &TMidiHub::noteOff, this, [&ended] { ++ended; });
    const QVector<float> note = testtones::sungNotes({57}, float(AlsaMicrophoneFile::SampleRate));
    QList<float> heard;
    for (const int level : {20, 90}) {
        moveSlider(slider, level);
        QCOMPARE(hub().waveInputLevel(), float(level));
        QCOMPARE(volume->volume(), float(level) / 100.0f);
        QCOMPARE(TProgramSettings::instance()->microphoneVolumes.value(alsaMicrophone), level);
        loudest = -1000.0f;
        const int endedBefore = ended;
        m_microphone->say(note);
        // The note has been heard to its end.
        QTRY_VERIFY_WITH_TIMEOUT(ended > endedBefore, heardTimeoutMs);
        QCOMPARE(midiNumbers(dialog->sungNotes()), QList<int>{57});
        heard << loudest;
    }
    hub().disconnect(this);
    // 20 to 90 per cent is 13 decibels.
    QVERIFY2(heard.at(1) - heard.at(0) > 10.0f,
             qPrintable(QStringLiteral("%1 dB, then %2 dB").arg(heard.at(0)).arg(heard.at(1))));
    QVERIFY(dialog->close());
    QCOMPARE(storedVolumes().value(alsaMicrophone, -1), 90);
    QVERIFY(TProgramSettings::instance()->hasMicrophoneVolume(alsaMicrophone));
}

// Under Xvfb, with the program's style sheet: the dialog in every exercise
// shows all its parts whole.
void TestFrmMicSetup::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce style;
    SingingFormSetup setup;
    QVERIFY(setup.isValid());
    TProgramSettings::instance()->mic_input_device = setup.microphone->name;
    TfrmMicSetup dialog(TUser::Bass, nullptr, bassRange());
    QVERIFY(showOpened(dialog));
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList names{"singlepitch", "scale", "interval", "chord"};
    for (int exercise = TfrmMicSetup::SinglePitch; exercise <= TfrmMicSetup::Chord; ++exercise) {
        chooseExercise(dialog, exercise);
        if (exercise == TfrmMicSetup::SinglePitch)
            setup.sing(45);
        else
            QTest::mouseClick(startButton(dialog), Qt::LeftButton);
        for (const int note : midiNumbers(dialog.exerciseNotes()).mid(0, 2))
            setup.sing(note);
        QList<const QWidget *> shown;
        for (const char *name :
             {"windowCaption", "labelInstructions", "micInputDeviceList", "gain", "Loudness",
              "legendLoud", "legendGood", "legendSoft", "legendLoudColour", "legendGoodColour",
              "legendSoftColour", "comboPractise", "btnStart", "btnReplay", "notation"})
            shown << part<QWidget>(&dialog, name);
        QCOMPARE(widgetNotShownWhole(shown), QString());
        QVERIFY(saveScreenshot(&dialog, QStringLiteral("frmmicsetup-") + names.at(exercise)));
    }
    dialog.close();
}

KORVEL_TEST_MAIN(TestFrmMicSetup)
#include "tst_frmmicsetup.moc"
