/*
 * Runs the interval form against scripted devices: a recorded MIDI output, a scripted microphone
 * and a piano widget that stands in for the singer. init() builds this sound setup afresh for each
 * test, and startQuestion() adds a level, a drill and a form on top of it. Notes then travel from
 * the piano's signal through the hub to the form, which lights its lamps and fills the drill's
 * answer. Marking is a separate step that the tests ask of the drill themselves. cleanup() takes
 * everything down in the reverse order of use.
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
#include "topics/intervals/vintimidrill.h"
#include "topics/intervals/vintimidrillform.h"
#include "topics/intervals/vintimilevel.h"
#include "topics/intervals/vintimitopic.h"
#include "widgets/ledwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using I = TIntervalNameClass;
using N = TNoteNameClass;

// Short enough to keep the tests quick, and the unit for the wait that proves nothing was played.
constexpr int playDelayMs = 50;
constexpr int pianoVelocity = 90;

TVIntImiTopic &imitationTopic()
{
    return *dynamic_cast<TVIntImiTopic *>(
        findTopic(TRegisteredTopic::registry(), TVIntImiTopic::topicNumber).data());
}

TAudioSystem *sound()
{
    return TAudioSystem::instance();
}

} // namespace

// The interval-imitation form: the singing protocol around one question,
// the lamps that count the notes sung through the note input hub (here
// from the on-screen piano), and the marking of what was sung.
class TestVIntImiDrillForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once before everything, and init() and cleanup() around each
    // test, including each row of a table.
    void initTestCase();
    void init();
    void cleanup();
    void showsTheQuestionAndPlaysIt();
    void nameHiddenWhenTheLevelSaysSo();
    void startThenStartAgainClearsTheNotes();
    void lampsCountTheNotesAndTheSecondEndsTheQuestion();
    void repeatedPitchIsIgnored();
    void sungAnswersAreMarked_data();
    void sungAnswersAreMarked();
    void replayRestartsTheAnswer();
    void microphoneFailureLeavesTheQuestionWithoutListening();
    void pictureOnScreen();

private:
    // Starts a question of the level with the interval from C4 (fixed).
    void startQuestion(int group, TIntervalNameClass::Type interval, bool displayName = true);
    void sing(TNoteName name, int octave);
    QPushButton *button(TDrillButtonBox::DrillButton which) const;
    TLedWidget *lamp(int index) const;
    QList<int> playedNotes() const;

    TemporaryHome m_home;
    // A copy taken before any test changes a setting; init() puts it back so that no test sees the
    // changes of the one before.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SoundDeviceLists> m_devices;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    // This pointer and the next are borrowed: nothing here deletes them, and init() gets new ones
    // from m_devices for each test.
    RecordingMidiOutput *m_output = nullptr;
    ScriptedWaveInput *m_microphone = nullptr;
    std::unique_ptr<TPianoWidget> m_piano;
    // Level, drill and form are declared in the order they depend on each other, so members
    // destroyed in reverse go form first, as in cleanup().
    std::unique_ptr<TVIntImiLevel> m_level;
    std::unique_ptr<TVIntImiDrill> m_drill;
    std::unique_ptr<TVIntImiDrillForm> m_form;
};

void TestVIntImiDrillForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_savedSettings = *TProgramSettings::instance();
}

void TestVIntImiDrillForm::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    TProgramSettings *settings = TProgramSettings::instance();
    // Playing starts after this delay and not within startQuestion(), which is why the tests wait
    // for the notes with QTRY_COMPARE.
    settings->delay_before_play_msecs = playDelayMs;
    settings->delay_after_stop_msecs = 0;
    settings->mic_input = true;
    settings->midi_gm_reset = false;
    m_devices = std::make_unique<SoundDeviceLists>();
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    // The devices must be listed before the two open calls below, which would otherwise have none
    // of these to open.
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_microphone = m_devices->addWaveInput(QStringLiteral("Microphone"));
    QVERIFY(sound()->openMidiOutput(nullptr));
    QVERIFY(sound()->openSoundInput(nullptr));
    sound()->midiHub.setActive(true);
    m_piano = std::make_unique<TPianoWidget>();
    // The hub gets a bare pointer while m_piano keeps the ownership, so the hub has to be told to
    // let go before the widget is deleted.
    sound()->midiHub.setPianoWidget(m_piano.get());
    seedRandom(17);
}

// The order matters. The form goes before the drill it shows, and the drill before the level it
// was given. Sound is then stopped and the hub's pointers are cleared, and only after that are the
// piano and the devices they point to destroyed.
void TestVIntImiDrillForm::cleanup()
{
    m_form.reset();
    m_drill.reset();
    m_level.reset();
    sound()->stopAll();
    sound()->midiHub.setPianoWidget(nullptr);
    sound()->midiHub.setWaveInput(nullptr);
    sound()->midiHub.setMidiPlay(nullptr);
    m_piano.reset();
    m_boxes.reset();
    m_devices.reset();
}

void TestVIntImiDrillForm::startQuestion(int group, TIntervalNameClass::Type interval,
                                         bool displayName)
{
    m_level = std::make_unique<TVIntImiLevel>();
    m_level->intervals.entries = {{group, interval}};
    m_level->displayName = displayName;
    m_level->startNoteRange.fixedStart = true;
    // Octave 5 here is the octave of middle C, so the given note is MIDI 60, and the expected
    // numbers in the tests count from it.
    m_level->startNoteRange.startNote = TPitch(N::nnC, 5);
    m_drill = std::make_unique<TVIntImiDrill>(&imitationTopic(), nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    // The form is made without a Qt parent, leaving m_form as its only owner.
    m_form.reset(qobject_cast<TVIntImiDrillForm *>(
        imitationTopic().createDrillForm(m_drill.get(), nullptr)));
    QVERIFY(m_form);
    m_form->setInputConnected(true);
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
    // The tests check visibility and focus right after this, and both need the window to be on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

// Sends a key press and then its release, for which velocity 0 stands. The tests look at the lamps
// straight afterwards without running the event loop, so the whole path to the form has to act
// within the emit.
void TestVIntImiDrillForm::sing(TNoteName name, int octave)
{
    emit m_piano->pianoEvent(name, octave, pianoVelocity);
    emit m_piano->pianoEvent(name, octave, 0);
}

QPushButton *TestVIntImiDrillForm::button(TDrillButtonBox::DrillButton which) const
{
    return m_form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"))->button(which);
}

TLedWidget *TestVIntImiDrillForm::lamp(int index) const
{
    // The index counts from 0 but the widgets are named from 1: lamp(0) is progress1.
    return m_form->findChild<TLedWidget *>(QStringLiteral("progress%1").arg(index + 1));
}

// Picks the notes that were started out of the recorded MIDI words. The low byte is the status,
// the next the note and the third the velocity. For 0x5A3C90 that is a note-on, note 0x3C = 60,
// velocity 90. The channel is masked off, and a note-on with velocity 0 is left out because MIDI
// treats it as a release.
QList<int> TestVIntImiDrillForm::playedNotes() const
{
    QList<int> notes;
    for (const quint32 word : m_output->shortWords()) {
        if ((word & 0xF0) == 0x90 && ((word >> 16) & 0x7F) > 0)
            notes << int((word >> 8) & 0x7F);
    }
    return notes;
}

void TestVIntImiDrillForm::showsTheQuestionAndPlaysIt()
{
    startQuestion(TLevelIntervalGroup::Ascending, I::intMaj3);
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("instructions"))->text(),
             QStringLiteral("Sing the played interval."));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("singingInstructions"))->text(),
             QStringLiteral("Press start or the spacebar when you are ready to sing."));
    auto *name = m_form->findChild<QLabel *>(QStringLiteral("intervalName"));
    QVERIFY(name->isVisible());
    QCOMPARE(name->text(), intervalName(I::intMaj3) + QStringLiteral(" ASCENDING"));
    for (int k = 0; k < 2; ++k) {
        QVERIFY(lamp(k)->isEnabled());
        QVERIFY(!lamp(k)->value());
        QCOMPARE(lamp(k)->colorOn(), QColor(Qt::darkBlue));
    }
    QCOMPARE(button(TDrillButtonBox::Submit)->text(), QStringLiteral("Start"));
    // With the focus on Start, the spacebar named in the instructions works without a click first.
    QVERIFY(button(TDrillButtonBox::Submit)->hasFocus());
    // The microphone is open but not listening until Start.
    QVERIFY(m_microphone->isOpen);
    QVERIFY(!m_microphone->isRecording);
    // Both notes play after the delay: C4 and E4.
    QTRY_COMPARE(playedNotes(), QList<int>({60, 64}));
}

void TestVIntImiDrillForm::nameHiddenWhenTheLevelSaysSo()
{
    // Neither intUp nor intDown is set by startQuestion(), so the order from bottom to top is what
    // a harmonic question gives when the level is left as it was built.
    startQuestion(TLevelIntervalGroup::Harmonic, I::intPer5, false);
    auto *name = m_form->findChild<QLabel *>(QStringLiteral("intervalName"));
    QVERIFY(!name->isVisible());
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("instructions"))->text(),
             QStringLiteral("Sing the played interval from BOTTOM to TOP."));
    // Both notes of a harmonic interval sound together.
    QTRY_COMPARE(playedNotes(), QList<int>({60, 67}));
    QCOMPARE(m_drill->expectedNotes.first().duration, 0);
}

// The first press begins listening; a second press throws away what was sung and goes on
// listening, so the caption stays "Start again" and the microphone keeps recording.
void TestVIntImiDrillForm::startThenStartAgainClearsTheNotes()
{
    startQuestion(TLevelIntervalGroup::Ascending, I::intPer5);
    QPushButton *submit = button(TDrillButtonBox::Submit);
    QTest::mouseClick(submit, Qt::LeftButton);
    QCOMPARE(submit->text(), QStringLiteral("Start again"));
    QVERIFY(m_microphone->isRecording);
    sing(N::nnC, 5);
    QVERIFY(lamp(0)->value());
    QCOMPARE(m_drill->sungCount, 1);

    QTest::mouseClick(submit, Qt::LeftButton);
    QVERIFY(!lamp(0)->value());
    QVERIFY(!lamp(1)->value());
    QCOMPARE(m_drill->sungCount, 0);
    QVERIFY(m_drill->answerNotes.isEmpty());
    QVERIFY(m_microphone->isRecording);
    QCOMPARE(submit->text(), QStringLiteral("Start again"));
}

void TestVIntImiDrillForm::lampsCountTheNotesAndTheSecondEndsTheQuestion()
{
    startQuestion(TLevelIntervalGroup::Ascending, I::intPer5);
    // The spy has to be in place before the second note, because the signal is sent while that
    // note is being handled.
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::keyClick(button(TDrillButtonBox::Submit), Qt::Key_Space);
    QVERIFY(m_microphone->isRecording);
    sing(N::nnC, 5);
    QVERIFY(lamp(0)->value());
    QVERIFY(!lamp(1)->value());
    QCOMPARE(ended.count(), 0);
    sing(N::nnG, 5);
    QVERIFY(lamp(1)->value());
    QCOMPARE(ended.count(), 1);
    // The signal's first argument tells why the question ended. Reaching two notes must count as
    // answered, not as any other ending.
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QVERIFY(!m_microphone->isRecording);
    // Notes after the second are ignored.
    sing(N::nnA, 5);
    // The count has to stay at 2, or a late note would be marked as part of the answer.
    QCOMPARE(m_drill->sungCount, 2);
    m_drill->assessAnswer();
    QVERIFY(m_drill->answerCorrect);
}

// A singer holding a note sends it many times, so a note equal to the last is not counted. Equal
// means the same MIDI number: B sharp 4 is 48 + 12 = 60, the same as C5, while C6 is 72 and counts
// as the second note of the octave.
void TestVIntImiDrillForm::repeatedPitchIsIgnored()
{
    startQuestion(TLevelIntervalGroup::Ascending, I::intPer8);
    QTest::mouseClick(button(TDrillButtonBox::Submit), Qt::LeftButton);
    sing(N::nnC, 5);
    sing(N::nnBsh, 4);
    sing(N::nnC, 5);
    QCOMPARE(m_drill->sungCount, 1);
    QVERIFY(!lamp(1)->value());
    // The same pitch class an octave up is another note.
    sing(N::nnC, 6);
    QCOMPARE(m_drill->sungCount, 2);
    m_drill->assessAnswer();
    QVERIFY2(m_drill->answerCorrect, qPrintable(m_drill->assessmentText));
}

// The notes are given as MIDI numbers, the way a sung pitch has a height but no spelling.
void TestVIntImiDrillForm::sungAnswersAreMarked_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("text");

    // The question: a major third up from C4 (MIDI 60 to 64).
    QTest::newRow("right") << 60 << 64 << "";
    QTest::newRow("wrong order") << 64 << 60 << " - correct notes, but in the wrong order.";
    QTest::newRow("an octave low") << 48 << 52 << " - 1 octave too low";
    // 60 to 56 is four semitones like the question but downwards, while 60 to 63 in the next row
    // goes the right way and is one semitone short, so the interval actually sung is named.
    QTest::newRow("opposite direction") << 60 << 56 << " - opposite direction.";
    QTest::newRow("another interval") << 60 << 63 << " - " + intervalName(I::intMin3);
    QTest::newRow("other notes") << 62 << 66 << " - correct interval, but on different notes";
}

void TestVIntImiDrillForm::sungAnswersAreMarked()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, text);

    startQuestion(TLevelIntervalGroup::Ascending, I::intMaj3);
    QTest::mouseClick(button(TDrillButtonBox::Submit), Qt::LeftButton);
    for (const int midi : {first, second}) {
        TPitch pitch;
        // The spelling is picked here without regard to the question, so 56 may arrive under
        // either of its names. The expected text must come out the same for both.
        pitch.setFromMidi(midi, true);
        sing(pitch.noteName, pitch.octave);
    }
    // Checked before marking, so that a note lost on the way shows up as such and not as a wrong
    // answer.
    QCOMPARE(m_drill->sungCount, 2);
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, text.isEmpty());
    QCOMPARE(m_drill->assessmentText, text);
}

// Asking to hear the question again gives up the answer begun so far: count and lamp are cleared,
// listening stops, and the student has to press Start once more.
void TestVIntImiDrillForm::replayRestartsTheAnswer()
{
    startQuestion(TLevelIntervalGroup::Descending, I::intMin3);
    // A minor third down from 60 is 57. Waiting for both notes here keeps the first playing from
    // running into the recording of the replay.
    QTRY_COMPARE(playedNotes(), QList<int>({60, 57}));
    QPushButton *submit = button(TDrillButtonBox::Submit);
    QTest::mouseClick(submit, Qt::LeftButton);
    sing(N::nnC, 5);
    QVERIFY(lamp(0)->value());

    // Empties the recording, so the last check sees the notes of the replay alone and not four
    // notes.
    m_output->forget();
    QTest::mouseClick(button(TDrillButtonBox::Replay), Qt::LeftButton);
    QCOMPARE(m_drill->sungCount, 0);
    QVERIFY(!lamp(0)->value());
    QCOMPARE(submit->text(), QStringLiteral("Start"));
    QVERIFY(!m_microphone->isRecording);
    QTRY_COMPARE(playedNotes(), QList<int>({60, 57}));
}

void TestVIntImiDrillForm::microphoneFailureLeavesTheQuestionWithoutListening()
{
    // Set before the question starts, because starting it is what tries the microphone and raises
    // the message.
    m_microphone->failOpenWith(QStringLiteral("The device is busy."));
    startQuestion(TLevelIntervalGroup::Ascending, I::intMaj3);
    QCOMPARE(m_boxes->count(), 1);
    QVERIFY(m_boxes->last().text.contains(QStringLiteral("The device is busy.")));
    QVERIFY(button(TDrillButtonBox::Submit)->text() != QStringLiteral("Start"));
    // A plain wait is needed here: QTRY_COMPARE with an empty list would succeed at once. After
    // 150 ms, three times the delay, a scheduled playing would have been recorded.
    QTest::qWait(3 * playDelayMs);
    QCOMPARE(playedNotes(), QList<int>());

    // Replay tries the microphone again.
    m_microphone->failOpenWith(QString());
    // The failure text has been emptied, so this attempt succeeds and the question carries on as a
    // normal start would: Start is offered and both notes play.
    QTest::mouseClick(button(TDrillButtonBox::Replay), Qt::LeftButton);
    QVERIFY(m_microphone->isOpen);
    QCOMPARE(button(TDrillButtonBox::Submit)->text(), QStringLiteral("Start"));
    QTRY_COMPARE(playedNotes(), QList<int>({60, 64}));
}

// The form as the student sees it, saved as vintimidrillform.png in
// KORVEL_TEST_PICTURES (else the temporary home): every part shows whole
// inside the form and paints something, and no text is cut off.
void TestVIntImiDrillForm::pictureOnScreen()
{
    startQuestion(TLevelIntervalGroup::Descending, I::intMin6);
    // Starting and singing one note puts the form in the middle of an answer, with one lamp lit
    // and one dark, so the picture shows both states.
    QTest::mouseClick(button(TDrillButtonBox::Submit), Qt::LeftButton);
    sing(N::nnC, 5);
    // Lets pending layout and paint events run before the form is grabbed.
    QCoreApplication::processEvents();
    const QImage picture = m_form->grab().toImage();
    // The temporary home is used only when the variable is not set.
    const QString folder = qEnvironmentVariable("KORVEL_TEST_PICTURES", m_home.path());
    QVERIFY(picture.save(folder + QStringLiteral("/vintimidrillform.png")));

    QVERIFY(m_form->width() >= 500 && m_form->height() >= 350);
    // The pixel near the corner is taken as the background colour, so no part of the form may
    // reach that spot.
    const QColor background = picture.pixelColor(1, 1);
    for (const char *name : {"instructions", "intervalName", "LMDGroupBox2", "progress1",
                             "progress2", "singingInstructions", "microphoneImage",
                             "drillButtons"}) {
        auto *part = m_form->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(part && part->isVisible(), name);
        // The part's rectangle is moved into the form's coordinates, which are also used to look
        // up pixels in the picture.
        const QRect area(part->mapTo(m_form.get(), QPoint(0, 0)), part->size());
        QVERIFY2(m_form->rect().contains(area), name);
        bool painted = false;
        // bottom() and right() of a QRect are the last row and column inside it, hence the <=.
        // Both loops stop at the first pixel that differs from the background.
        for (int y = area.top(); y <= area.bottom() && !painted; ++y) {
            for (int x = area.left(); x <= area.right() && !painted; ++x)
                painted = picture.pixelColor(x, y) != background;
        }
        QVERIFY2(painted, name);
    }
    for (auto *label : m_form->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // A wrapping label has no single natural size, so its height is worked out for the width
        // it has, and only the height can fail. Other labels are compared with their size hint in
        // both directions.
        const QSize needed = label->wordWrap()
            ? QSize(label->width(), label->heightForWidth(label->width()))
            : label->sizeHint();
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(label->objectName()));
    }
    // Only the width is compared, since a caption too long for its button is cut off at the sides.
    // "Start again" is the longer caption of the Submit button and is the one showing here.
    for (auto *pushButton : m_form->findChildren<QPushButton *>()) {
        QVERIFY2(pushButton->width() >= pushButton->sizeHint().width(),
                 qPrintable(pushButton->text()));
    }
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("intervalName"))->text(),
             intervalName(I::intMin6) + QStringLiteral(" DESCENDING"));
    QVERIFY(lamp(0)->value());
    QVERIFY(!lamp(1)->value());
}

// The slots are found through the meta-object, so the .moc made from this source is included below
// the class.
KORVEL_TEST_MAIN(TestVIntImiDrillForm)
#include "tst_vintimidrillform.moc"
