/*
 * Drives the chord singing form with mouse clicks, against recording and scripted sound devices,
 * and reads the outcome from its widgets, the drill and those devices. Each test gets new devices,
 * a piano, a level, a drill and a form, connected through the shared audio system and taken apart
 * again afterwards, with the program settings put back. A test starts a question, clicks the
 * submit button to begin listening and then clicks piano keys, whose notes end up in the drill's
 * sungNotes.
 */
#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "data/topics/registeredtopic.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/pianowidget.h"
#include "sound/audiosystem.h"
#include "support/messageboxrecorder.h"
#include "support/naturalpiano.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedwaveinput.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/chordcatalogue.h"
#include "topics/chords/vchosindrill.h"
#include "topics/chords/vchosindrillform.h"
#include "topics/chords/vchosinlevel.h"
#include "widgets/ledwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using N = TNoteNameClass;

constexpr int playDelayMs = 50;
constexpr int majorTriad = 17;
constexpr int majorTonic = 1;
// White-key columns of the natural piano (A0 is column 0): C, E and G
// from middle C, and the C an octave up.
constexpr int columnC = 23;
// There are seven white keys to an octave and the lowest C is column 2, after A and B, so middle C
// is 2 + 3 * 7 = 23; E and G follow two columns apart, and the next C is 23 + 7 = 30.
constexpr int columnE = 25;
constexpr int columnG = 27;
constexpr int columnHighC = 30;
constexpr int midiC = 60;

// A classical chord singing topic kept out of the registry.
class ChoSinFormTopic : public TRegisteredTopic
{
public:
    ChoSinFormTopic() : TRegisteredTopic(212, nullptr) {}

    TDrill *createDrill(QObject *parent) override { return new TVChoSinDrill(this, parent); }
    TTopicLevel *createLevel() override { return new TVChoSinLevel; }
    TDrillForm *createDrillForm(TDrill *, QWidget *) override { return nullptr; }
    TLevelEditor *createLevelEditor(QWidget *) override { return nullptr; }
};

} // namespace

// The chord-singing form over C major sung upward from middle C: the
// Start / "Start again" protocol with the microphone, the notes arriving
// through the note input hub from clicks on the on-screen piano, the
// progress lights and the end of the question at the last note.
class TestVChoSinDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsTheChordAndPlaysOnlyItsFirstNote();
    void notesLightTheLightsAndRepeatsAreIgnored();
    void startWhileListeningClearsTheLights();
    void lastNoteEndsTheQuestion_data();
    void lastNoteEndsTheQuestion();
    void pictureOnScreen();

private:
    QPushButton *submitButton() const;
    TLedWidget *light(int index) const;
    QList<bool> litLights() const;
    bool startQuestion();
    void clickKey(int column);
    QList<int> playedNotes() const;

    // Declared first, so it exists before the members below are built and outlives them.
    TemporaryHome m_home;
    std::unique_ptr<SeedDatabase> m_seed;
    ChoSinFormTopic m_topic;
    // A copy by value, so the changes init makes to the shared instance do not reach it.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SoundDeviceLists> m_devices;
    // Both pointers are handed out by m_devices and never deleted here; each init replaces them
    // together with the lists.
    RecordingMidiOutput *m_output = nullptr;
    ScriptedWaveInput *m_microphone = nullptr;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    std::unique_ptr<TPianoWidgetDesktop> m_piano;
    std::unique_ptr<QWidget> m_anchor;
    std::unique_ptr<TVChoSinLevel> m_level;
    std::unique_ptr<TVChoSinDrill> m_drill;
    std::unique_ptr<TVChoSinDrillForm> m_form;
};

void TestVChoSinDrillForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    initResourceSearchPaths();
    m_savedSettings = *TProgramSettings::instance();
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVChoSinDrillForm::cleanupTestCase()
{
    m_seed.reset();
}

void TestVChoSinDrillForm::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    TProgramSettings::instance()->delay_before_play_msecs = playDelayMs;
    TProgramSettings::instance()->delay_after_stop_msecs = 0;
    TProgramSettings::instance()->midi_gm_reset = false;
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_microphone = m_devices->addWaveInput(QStringLiteral("Microphone"));
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    TAudioSystem *sound = TAudioSystem::instance();
    QVERIFY(sound->openMidiOutput(nullptr));
    QVERIFY(sound->openSoundInput(nullptr));
    m_piano = NaturalPiano::make();
    m_piano->show();
    sound->midiHub.setPianoWidget(m_piano.get());

    m_level = std::make_unique<TVChoSinLevel>();
    TChord *chord = m_level->chords.addChord(majorTriad);
    QVERIFY(chord);
    chord->addContext(TChordCatalogue::instance()->chordContexts.findContext(majorTonic));
    // C5 is MIDI 60 here, so the range runs from 48 to 72 and the whole triad, 60 to 67, fits. The
    // fixed start makes each question the same.
    m_level->startNoteRange.range.rangeType = TPitchRange::Custom;
    m_level->startNoteRange.range.bottom = TPitch(N::nnC, 4);
    m_level->startNoteRange.range.top = TPitch(N::nnC, 6);
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch(N::nnC, 5);
    m_drill = std::make_unique<TVChoSinDrill>(&m_topic, nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    m_anchor = std::make_unique<QWidget>();
    m_anchor->setGeometry(50, 40, 700, 500);
    m_anchor->show();
    m_form = std::make_unique<TVChoSinDrillForm>(m_drill.get(), nullptr);
    m_form->setAnchorWidget(m_anchor.get());
    m_form->setInputConnected(true);
    // Drops what was sent during set-up, so that playedNotes reports just what the test itself
    // causes.
    m_output->forget();
}

// Goes from user to used: the form before the drill, the drill before the level. The hub holds a
// bare pointer to the piano, so it is detached before the piano is destroyed, and sound is stopped
// while the devices still exist.
void TestVChoSinDrillForm::cleanup()
{
    m_form.reset();
    m_drill.reset();
    m_level.reset();
    m_anchor.reset();
    TAudioSystem *sound = TAudioSystem::instance();
    sound->midiHub.setPianoWidget(nullptr);
    m_piano.reset();
    sound->stopAll();
    sound->midiHub.setMidiPlay(nullptr);
    m_boxes.reset();
    m_devices.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

// Found by object name, so renaming the box in the form breaks the tests. The button keeps its
// identity while its text changes from Start to Start again.
QPushButton *TestVChoSinDrillForm::submitButton() const
{
    return m_form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"))
        ->button(TDrillButtonBox::Submit);
}

// Object names count from 1, so index 0 is progress1.
TLedWidget *TestVChoSinDrillForm::light(int index) const
{
    return m_form->findChild<TLedWidget *>(QStringLiteral("progress%1").arg(index + 1));
}

QList<bool> TestVChoSinDrillForm::litLights() const
{
    QList<bool> lit;
    for (int i = 0; i < TSingingProtocol::chordLightCount; ++i)
        lit << light(i)->value();
    return lit;
}

// Returns a bool instead of using QVERIFY, which would leave this helper alone; the caller's own
// QVERIFY then ends the test, with the reason already logged. Waiting for exposure makes sure that
// later clicks meet a window on screen.
bool TestVChoSinDrillForm::startQuestion()
{
    TTaskResult result;
    if (!m_form->startQuestion(result)) {
        qWarning("%s", qPrintable(result.fullText()));
        return false;
    }
    return QTest::qWaitForWindowExposed(m_form.get());
}

// Press and release make a complete key stroke, so clicking one key twice sends two separate
// notes, not one held note.
void TestVChoSinDrillForm::clickKey(int column)
{
    const QPoint point = NaturalPiano::whiteColumn(column);
    QTest::mousePress(m_piano.get(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(m_piano.get(), Qt::LeftButton, {}, point);
}

QList<int> TestVChoSinDrillForm::playedNotes() const
{
    QList<int> notes;
    for (quint32 word : m_output->shortWords()) {
        // A short message packs the status in the low byte, then the note, then the velocity.
        // 0x643C90 is a note-on with note 0x3C = 60 and velocity 100. The mask ignores the
        // channel, and a note-on with velocity 0 is left out because MIDI treats it as a note-off.
        const bool noteOn = (word & 0xF0) == 0x90 && ((word >> 16) & 0x7F) > 0;
        if (noteOn)
            notes << int((word >> 8) & 0x7F);
    }
    return notes;
}

void TestVChoSinDrillForm::showsTheChordAndPlaysOnlyItsFirstNote()
{
    QVERIFY(startQuestion());
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("ChordName"))->text(),
             QStringLiteral("Major triad:  ASCENDING"));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("instructions"))->text(),
             QStringLiteral("Sing the chord from the given starting note."));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("singingInstructions"))->text(),
             QStringLiteral("Press start or the spacebar when you are ready to sing."));
    QCOMPARE(submitButton()->text(), QStringLiteral("Start"));
    // The device is already open before Start, but nothing is recorded until the user asks for it.
    QVERIFY(m_microphone->isOpen);
    QVERIFY(!m_microphone->isRecording);
    // A triad: lights 1 to 3 of nine, all dark.
    for (int i = 0; i < TSingingProtocol::chordLightCount; ++i)
        QCOMPARE(light(i)->isEnabled(), i < 3);
    QVERIFY(!litLights().contains(true));
    // The note goes out after playDelayMs, so the comparison is retried while the event loop runs.
    QTRY_COMPARE(playedNotes(), QList<int>{midiC});
    QCOMPARE(m_boxes->count(), 0);
}

void TestVChoSinDrillForm::notesLightTheLightsAndRepeatsAreIgnored()
{
    QVERIFY(startQuestion());
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    QCOMPARE(submitButton()->text(), QStringLiteral("Start again"));
    QVERIFY(m_microphone->isRecording);
    clickKey(columnC);
    clickKey(columnC);
    QCOMPARE(m_drill->sungNoteCount, 1);
    QCOMPARE(litLights().mid(0, 3), (QList<bool>{true, false, false}));
    // The same name an octave higher is a new note.
    clickKey(columnHighC);
    QCOMPARE(m_drill->sungNoteCount, 2);
    // The high C does not belong at this place in the chord, yet it lights the second light: the
    // lights count notes sung, not notes that are right.
    QCOMPARE(litLights().mid(0, 3), (QList<bool>{true, true, false}));
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_microphone->isRecording);
}

void TestVChoSinDrillForm::startWhileListeningClearsTheLights()
{
    QVERIFY(startQuestion());
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    clickKey(columnC);
    clickKey(columnE);
    QCOMPARE(m_drill->sungNoteCount, 2);
    // Created after the first click, so it counts just the stop caused by the second one, which
    // ends one recording and begins another.
    QSignalSpy stopped(m_microphone, &TWaveInput::recordingStopped);
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    QCOMPARE(stopped.count(), 1);
    QVERIFY(m_microphone->isRecording);
    QCOMPARE(m_drill->sungNoteCount, 0);
    QVERIFY(m_drill->sungNotes.isEmpty());
    QVERIFY(!litLights().contains(true));
    // The first note counts again after the restart.
    clickKey(columnC);
    QCOMPARE(m_drill->sungNoteCount, 1);
}

void TestVChoSinDrillForm::lastNoteEndsTheQuestion_data()
{
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QString>("caption");
    QTest::newRow("in order") << QList<int>{columnC, columnE, columnG}
                              << QStringLiteral("Your answer");
    // The wrong order still ends the question, since the end depends on the number of notes; the
    // fault shows up in the caption.
    QTest::newRow("reverse order") << QList<int>{columnG, columnE, columnC}
                                   << QStringLiteral(
                                          "Your answer - the notes were in the wrong order.");
}

void TestVChoSinDrillForm::lastNoteEndsTheQuestion()
{
    QFETCH(QList<int>, columns);
    QFETCH(QString, caption);
    QVERIFY(startQuestion());
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    for (const int column : columns)
        clickKey(column);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QVERIFY(!m_microphone->isRecording);
    QCOMPARE(litLights().mid(0, 3), (QList<bool>{true, true, true}));
    // A note after the answer is complete changes nothing.
    clickKey(columnHighC);
    QCOMPARE(m_drill->sungNotes.size(), 3);

    m_drill->assessAnswer();
    // The first column tells the two rows apart, so a new row that starts on C but is wrong would
    // need an expected verdict of its own.
    QCOMPARE(m_drill->answerCorrect, columns.first() == columnC);
    QCOMPARE(m_drill->answerCaption, caption);
}

// The form mid-answer, two of the triad's three lights lit: its parts and
// every label with text show whole inside the form.
void TestVChoSinDrillForm::pictureOnScreen()
{
    QVERIFY(startQuestion());
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    clickKey(columnC);
    clickKey(columnE);
    const WidgetPicture picture(m_form.get(), QStringLiteral("vchosindrillform"));
    QVERIFY(!picture.image().isNull());
    QList<const QWidget *> parts;
    // The first and the last of the nine lights stand for the row, as its ends would be the first
    // to leave the form.
    for (const char *name : {"instructions", "ChordName", "progressBox", "progress1", "progress9",
                             "singingInstructions", "microphoneImage", "drillButtons"}) {
        auto *part = m_form->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(part, name);
        parts << part;
        // A part may sit inside another box, so its corner is mapped to form coordinates before
        // the comparison: at (10, 5) in a box at (20, 30) it lies at (30, 35).
        const QRect area(part->mapTo(m_form.get(), QPoint(0, 0)), part->size());
        QVERIFY2(m_form->rect().contains(area), name);
    }
    // Hidden and empty labels are passed over, having no text to cut off. Labels already listed by
    // name come up twice, which merely checks them again.
    for (const QLabel *label : m_form->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty())
            parts << label;
    }
    const QString clipped = widgetNotShownWhole(parts);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
    QCOMPARE(litLights().mid(0, 3), (QList<bool>{true, true, false}));
}

KORVEL_TEST_MAIN(TestVChoSinDrillForm)
#include "tst_vchosindrillform.moc"
