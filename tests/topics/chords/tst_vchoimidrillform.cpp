/*
 * Runs the chord-imitation form in a real window against a recording MIDI output and a scripted
 * microphone, so a question can be played, sung and marked without sound hardware. init() opens
 * both devices on the shared audio system and connects a piano widget to its note hub;
 * startQuestion() then builds the level, the drill on it and the form on the drill. Notes enter as
 * piano events and are checked in the drill's sung notes and the lamps, while playedNotes() reads
 * what the form played from the recorded MIDI words. The audio system and its hub outlast each
 * test, so cleanup() must detach them from the test's objects before those are destroyed.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/pianowidget.h"
#include "sound/audiosystem.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedwaveinput.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "theory/catalogues/chordcatalogue.h"
#include "topics/chords/vchoimidrill.h"
#include "topics/chords/vchoimidrillform.h"
#include "topics/chords/vchoimilevel.h"
#include "widgets/ledwidget.h"

#include "support/seeddatabase.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using N = TNoteNameClass;

// Short, to keep the tests quick, but not zero: the played notes arrive late and are awaited with
// QTRY_COMPARE.
constexpr int playDelayMs = 50;
// Non-zero, so that the event is a key press; sing() sends 0 for the release.
constexpr int pianoVelocity = 90;
constexpr int majorTriad = 17;
constexpr int dominantSeventh = 11;

TAudioSystem *sound()
{
    return TAudioSystem::instance();
}

} // namespace

// The chord-imitation form: the singing protocol around one question, the
// nine lamps that count the notes sung through the note input hub (here
// from the on-screen piano), and the marking of what was sung.
class TestVChoImiDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void showsTheQuestionAndPlaysIt();
    void blockChordWithItsNameHidden();
    void startAgainClearsTheNotes();
    void lampsCountTheNotesAndTheLastEndsTheQuestion();
    void sungAnswersAreMarked_data();
    void sungAnswersAreMarked();
    void microphoneFailureLeavesTheQuestionWithoutListening();
    void pictureOnScreen();

private:
    // Starts a question of the chord from C5 (fixed), upward.
    void startQuestion(int chordNum, bool melodic, bool displayName = true);
    void sing(int midiNumber);
    QPushButton *button(TDrillButtonBox::DrillButton which) const;
    TLedWidget *lamp(int index) const;
    QList<int> playedNotes() const;

    TemporaryHome m_home;
    std::unique_ptr<SeedDatabase> m_seed;
    // The settings from before the first test. init() puts them back before it changes them, so
    // one test's settings do not reach the next.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SoundDeviceLists> m_devices;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    // This pointer and m_microphone are handed out by m_devices and must not be used after
    // cleanup() resets it; init() fetches new ones.
    RecordingMidiOutput *m_output = nullptr;
    ScriptedWaveInput *m_microphone = nullptr;
    std::unique_ptr<TPianoWidget> m_piano;
    // Level, drill and form stand in order of dependence, and cleanup() takes them down in
    // reverse.
    std::unique_ptr<TVChoImiLevel> m_level;
    std::unique_ptr<TVChoImiDrill> m_drill;
    std::unique_ptr<TVChoImiDrillForm> m_form;
};

void TestVChoImiDrillForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TChordCatalogue::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
    m_savedSettings = *TProgramSettings::instance();
}

void TestVChoImiDrillForm::cleanupTestCase()
{
    m_seed.reset();
}

void TestVChoImiDrillForm::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->delay_before_play_msecs = playDelayMs;
    settings->delay_after_stop_msecs = 0;
    settings->mic_input = true;
    settings->midi_gm_reset = false;
    // The test devices have to be listed before the two open calls below, so that the audio system
    // finds them.
    m_devices = std::make_unique<SoundDeviceLists>();
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_microphone = m_devices->addWaveInput(QStringLiteral("Microphone"));
    QVERIFY(sound()->openMidiOutput(nullptr));
    QVERIFY(sound()->openSoundInput(nullptr));
    sound()->midiHub.setActive(true);
    m_piano = std::make_unique<TPianoWidget>();
    sound()->midiHub.setPianoWidget(m_piano.get());
    seedRandom(17);
}

void TestVChoImiDrillForm::cleanup()
{
    // The form uses the drill and the drill uses the level, so they are released in this order.
    m_form.reset();
    m_drill.reset();
    m_level.reset();
    sound()->stopAll();
    // The hub is shared and lives on, so it must drop its pointers to the piano and the devices
    // before the resets below destroy them.
    sound()->midiHub.setPianoWidget(nullptr);
    sound()->midiHub.setWaveInput(nullptr);
    sound()->midiHub.setMidiPlay(nullptr);
    m_piano.reset();
    m_boxes.reset();
    m_devices.reset();
}

// One chord and a fixed start of C5, MIDI 60, make the question predictable: chord 17 gives 60,
// 64, 67 and chord 11 gives 60, 64, 67, 70. melodic picks one of the two styles, and a block chord
// goes upward because that is the default of a new level.
void TestVChoImiDrillForm::startQuestion(int chordNum, bool melodic, bool displayName)
{
    m_level = std::make_unique<TVChoImiLevel>();
    QVERIFY(m_level->chords.addChord(chordNum));
    m_level->asMelodyUp = melodic;
    m_level->asChord = !melodic;
    m_level->displayName = displayName;
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch(N::nnC, 5);
    m_drill = std::make_unique<TVChoImiDrill>(nullptr, nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    m_form = std::make_unique<TVChoImiDrillForm>(m_drill.get(), nullptr);
    m_form->setInputConnected(true);
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
    // The tests check focus and visibility, which need the window to be on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// One sung note is a press followed by a release, sent as the piano's own signal. Callers read the
// note count straight afterwards without running the event loop, so they rely on the signal being
// handled before this returns.
void TestVChoImiDrillForm::sing(int midiNumber)
{
    TPitch pitch;
    pitch.setFromMidi(midiNumber, true);
    emit m_piano->pianoEvent(pitch.noteName, pitch.octave, pianoVelocity);
    emit m_piano->pianoEvent(pitch.noteName, pitch.octave, 0);
}

QPushButton *TestVChoImiDrillForm::button(TDrillButtonBox::DrillButton which) const
{
    return m_form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"))->button(which);
}

TLedWidget *TestVChoImiDrillForm::lamp(int index) const
{
    // Object names count from 1 and the index from 0, so lamp(0) is progress1 and lamp(8) is
    // progress9.
    return m_form->findChild<TLedWidget *>(QStringLiteral("progress%1").arg(index + 1));
}

QList<int> TestVChoImiDrillForm::playedNotes() const
{
    QList<int> notes;
    for (const quint32 word : m_output->shortWords()) {
        // A short MIDI word holds the status in its low byte, then the note, then the velocity.
        // The mask accepts note-on for each channel, and velocity 0 is left out because it means
        // note-off. 0x5A3C90 is note 0x3C, 60, at velocity 90.
        if ((word & 0xF0) == 0x90 && ((word >> 16) & 0x7F) > 0)
            notes << int((word >> 8) & 0x7F);
    }
    return notes;
}

void TestVChoImiDrillForm::showsTheQuestionAndPlaysIt()
{
    startQuestion(majorTriad, true);
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("instructions"))->text(),
             QStringLiteral("Sing the played chord."));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("singingInstructions"))->text(),
             QStringLiteral("Press start or the spacebar when you are ready to sing."));
    auto *name = m_form->findChild<QLabel *>(QStringLiteral("ChordName"));
    QVERIFY(name->isVisible());
    QCOMPARE(name->text(), QStringLiteral("Major triad:  ASCENDING"));
    // One lamp per chord note; the others are disabled.
    for (int k = 0; k < TSingingProtocol::chordLightCount; ++k) {
        QCOMPARE(lamp(k)->isEnabled(), k < 3);
        QVERIFY(!lamp(k)->value());
        QCOMPARE(lamp(k)->colorOn(), QColor(Qt::darkBlue));
    }
    QCOMPARE(button(TDrillButtonBox::Submit)->text(), QStringLiteral("Start"));
    QVERIFY(button(TDrillButtonBox::Submit)->hasFocus());
    // Opening and recording are separate steps: the microphone is open once the question shows,
    // but it records only after Start.
    QVERIFY(m_microphone->isOpen);
    QVERIFY(!m_microphone->isRecording);
    // Waits, because playing starts after delay_before_play_msecs and not within startQuestion().
    QTRY_COMPARE(playedNotes(), QList<int>({60, 64, 67}));
}

// A block chord with its name hidden asks for a direction.
void TestVChoImiDrillForm::blockChordWithItsNameHidden()
{
    startQuestion(dominantSeventh, false, false);
    QVERIFY(!m_form->findChild<QLabel *>(QStringLiteral("ChordName"))->isVisible());
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("instructions"))->text(),
             QStringLiteral("Sing this chord from BOTTOM to TOP."));
    // Four chord notes enable lamps 0 to 3, so lamp 4 is the first disabled one.
    QVERIFY(lamp(3)->isEnabled() && !lamp(4)->isEnabled());
    QTRY_COMPARE(playedNotes(), QList<int>({60, 64, 67, 70}));
}

void TestVChoImiDrillForm::startAgainClearsTheNotes()
{
    startQuestion(majorTriad, true);
    QPushButton *submit = button(TDrillButtonBox::Submit);
    // One button serves both steps: the first click starts listening, and a later one discards the
    // notes and goes on listening.
    QTest::mouseClick(submit, Qt::LeftButton);
    QCOMPARE(submit->text(), QStringLiteral("Start again"));
    QVERIFY(m_microphone->isRecording);
    sing(60);
    sing(64);
    QVERIFY(lamp(1)->value());
    QCOMPARE(m_drill->sungNoteCount, 2);

    QTest::mouseClick(submit, Qt::LeftButton);
    QVERIFY(!lamp(0)->value() && !lamp(1)->value());
    QCOMPARE(m_drill->sungNoteCount, 0);
    QVERIFY(m_drill->sungNotes.isEmpty());
    QVERIFY(m_microphone->isRecording);
    // The hub expects the chord's first note again.
    sing(60);
    // 60 was already sung before the restart. It counts now because the hub's record of sung
    // pitches was cleared too; otherwise it would be ignored as a repeat.
    QCOMPARE(m_drill->sungNoteCount, 1);
}

void TestVChoImiDrillForm::lampsCountTheNotesAndTheLastEndsTheQuestion()
{
    startQuestion(majorTriad, true);
    // Must be attached before the last note, since questionEnded is emitted while that note is
    // handled.
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    // Covers the spacebar named in the instructions; it works because the button has the focus.
    QTest::keyClick(button(TDrillButtonBox::Submit), Qt::Key_Space);
    QVERIFY(m_microphone->isRecording);
    sing(60);
    // A pitch already sung is ignored; the same name an octave up is new.
    sing(60);
    QCOMPARE(m_drill->sungNoteCount, 1);
    QVERIFY(lamp(0)->value() && !lamp(1)->value());
    sing(72);
    QCOMPARE(m_drill->sungNoteCount, 2);
    QCOMPARE(ended.count(), 0);
    sing(67);
    QVERIFY(lamp(2)->value());
    // The third accepted note ends the question by itself and stops the recording, without a
    // button press.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QVERIFY(!m_microphone->isRecording);
    // Notes after the last are ignored.
    sing(64);
    QCOMPARE(m_drill->sungNoteCount, 3);
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    // 60, 72, 67 is marked against 60, 64, 67: the first and third places match. 72 is a C where
    // an E was asked, so it is not an octave slip.
    QCOMPARE(m_drill->questionComplexScore.correct, 2);
}

void TestVChoImiDrillForm::sungAnswersAreMarked_data()
{
    QTest::addColumn<QList<int>>("sung");
    // The assessment text is empty for a right answer and for a plainly wrong one alike, so
    // answerCorrect has to be checked beside it.
    QTest::addColumn<QString>("text");
    // The question: C5 E5 G5.
    QTest::newRow("right") << QList<int>{60, 64, 67} << "";
    QTest::newRow("an octave low") << QList<int>{48, 52, 55} << " - 1 octave too low";
    // 79 is 67 + 12, so the slip is found in the last place as well.
    QTest::newRow("one note an octave high") << QList<int>{60, 64, 79} << " - 1 octave too high";
    QTest::newRow("reverse order") << QList<int>{67, 64, 60} << "";
    QTest::newRow("a wrong note") << QList<int>{60, 63, 67} << "";
}

void TestVChoImiDrillForm::sungAnswersAreMarked()
{
    QFETCH(QList<int>, sung);
    QFETCH(QString, text);
    startQuestion(majorTriad, true);
    QTest::mouseClick(button(TDrillButtonBox::Submit), Qt::LeftButton);
    for (const int midi : sung)
        sing(midi);
    QCOMPARE(m_drill->sungNoteCount, 3);
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, sung == QList<int>({60, 64, 67}));
    // Plain "Incorrect." leaves no text of its own.
    QCOMPARE(m_drill->assessmentText, text);
}

void TestVChoImiDrillForm::microphoneFailureLeavesTheQuestionWithoutListening()
{
    // Set after init() has opened the input and before the question starts, so the failure meets
    // the open that the question makes. It is reported in one message box, and the button then
    // does not offer Start.
    m_microphone->failOpenWith(QStringLiteral("The device is busy."));
    startQuestion(majorTriad, true);
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY(button(TDrillButtonBox::Submit)->text() != QStringLiteral("Start"));
    QVERIFY(!m_microphone->isRecording);
}

// The form mid-answer, saved as vchoimidrillform.png in
// KORVEL_TEST_PICTURES (else the temporary home): every part shows whole
// inside the form.
void TestVChoImiDrillForm::pictureOnScreen()
{
    startQuestion(dominantSeventh, true);
    QTest::mouseClick(button(TDrillButtonBox::Submit), Qt::LeftButton);
    sing(60);
    sing(64);
    // Lets pending layout and paint events run, so that the picture shows the lamps lit by the two
    // notes.
    QCoreApplication::processEvents();
    const QImage picture = m_form->grab().toImage();
    const QString folder = qEnvironmentVariable("KORVEL_TEST_PICTURES", m_home.path());
    QVERIFY(picture.save(folder + QStringLiteral("/vchoimidrillform.png")));
    QVERIFY(m_form->width() >= 520 && m_form->height() >= 350);
    for (const char *name : {"instructions", "ChordName", "progressBox", "progress1", "progress9",
                             "singingInstructions", "microphoneImage", "drillButtons"}) {
        auto *part = m_form->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(part && part->isVisible(), name);
        // The part may sit inside another widget, so its origin is mapped to form coordinates
        // before it is compared with the form's rectangle.
        const QRect area(part->mapTo(m_form.get(), QPoint(0, 0)), part->size());
        QVERIFY2(m_form->rect().contains(area), name);
    }
    for (auto *label : m_form->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // Looks for cut-off text. A wrapping label is measured at its present width, so only its
        // height can fall short; other labels must fit their size hint both ways.
        const QSize needed = label->wordWrap()
            ? QSize(label->width(), label->heightForWidth(label->width()))
            : label->sizeHint();
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(label->objectName()));
    }
    QVERIFY(lamp(1)->value() && !lamp(2)->value());
}

KORVEL_TEST_MAIN(TestVChoImiDrillForm)
#include "tst_vchoimidrillform.moc"
