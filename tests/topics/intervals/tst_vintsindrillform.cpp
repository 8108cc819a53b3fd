/*
 * Drives the interval-singing form the way a user would, with scripted devices standing in for the
 * sound hardware. Before each test, init() builds a level that allows a single question, hands the
 * level to a drill and the drill to the form. A test then starts the question, clicks buttons or
 * piano keys, and compares the state of the form, the drill and the devices. Clicks on the piano
 * play the part of sung notes, while the recording output tells which notes were sounded. These
 * objects are linked by plain pointers, so cleanup() takes them down in a set order.
 */
#include "core/base/applicationidentity.h"
#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/pianowidget.h"
#include "drill/instruments/screendevices.h"
#include "sound/audiosystem.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/messageboxrecorder.h"
#include "support/naturalpiano.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedwaveinput.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "topics/intervals/vintsindrill.h"
#include "topics/intervals/vintsindrillform.h"
#include "topics/intervals/vintsinlevel.h"
#include "topics/intervals/vintsintopic.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using I = TIntervalNameClass;
using N = TNoteNameClass;

// The given note sounds only after this delay, so the tests poll for it with QTRY_COMPARE instead
// of reading the output at once.
constexpr int playDelayMs = 50;
// White-key columns of the natural piano (A0 is column 0).
constexpr int columnE4 = 25;
// Only white keys are counted: A0 and B0, then three octaves of seven, put C4 at column 23, and G4
// lies four further on.
constexpr int columnG4 = 27;
constexpr int columnA4 = 28;
// The same pitch is written TPitch(N::nnE, 5) in this test, because TPitch numbers its octaves one
// higher: 5 * 12 + 4 = 64.
constexpr int midiE4 = 64;

// The text fits its widget and the widget lies inside its window.
QString clipped(const QWidget *widget, const QString &text)
{
    // An empty return means that nothing is wrong. Callers compare the result with QString(), so a
    // failing test prints the reason and not just "false".
    if (!widget->isVisible())
        return QStringLiteral("%1 is hidden").arg(widget->objectName());
    // The text is measured as one line, so this suits captions and buttons; the wrapped labels are
    // checked by their height in pictureOnScreen().
    if (widget->fontMetrics().horizontalAdvance(text) > widget->width())
        return QStringLiteral("%1 clips \"%2\"").arg(widget->objectName(), text);
    // The widget's corner is mapped to window coordinates first, since its own geometry is
    // relative to its parent, which need not be the window.
    const QRect inWindow(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    if (!widget->window()->rect().contains(inWindow))
        return QStringLiteral("%1 leaves its window").arg(widget->objectName());
    return QString();
}

// Finds the topic by its number in the registry. The pointer is borrowed from the registry's
// shared pointer and must not be deleted; it is null when no such topic is registered.
TRegisteredTopic *singingTopic()
{
    for (const QSharedPointer<TTopic> &registered : TRegisteredTopic::registry())
        if (registered->topicNum == TVIntSinTopic::number)
            return dynamic_cast<TRegisteredTopic *>(registered.data());
    return nullptr;
}

} // namespace

// The interval-singing form over a question of a minor third up from E4:
// the Start / "Start again" protocol with the microphone, the sung notes
// arriving through the note input hub from clicks on the on-screen piano,
// and the marking of what arrived.
class TestVIntSinDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsTheQuestionAndWaitsForStart();
    void givenNoteAgainIsNotTheAnswer();
    void spaceBarRestartsWhileListening();
    void answerEndsTheQuestionAndIsMarked_data();
    void answerEndsTheQuestionAndIsMarked();
    void microphoneThatFailsIsTriedAgainOnReplay();
    void controllerShowsBothNotesAfterEveryRestart();
    void pictureOnScreen();

private:
    QPushButton *submitButton() const;
    QPushButton *replayButton() const;
    bool startQuestion();
    void clickKey(int column);
    QList<int> playedNotes() const;

    TemporaryHome m_home;
    // Taken once in initTestCase() and put back both before and after each test, so that a setting
    // changed by one test can't reach the next.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SoundDeviceLists> m_devices;
    // The output and the microphone are borrowed from m_devices. init() sets them anew for each
    // test, and they must not be used once cleanup() has reset m_devices.
    RecordingMidiOutput *m_output = nullptr;
    ScriptedWaveInput *m_microphone = nullptr;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    std::unique_ptr<TPianoWidgetDesktop> m_piano;
    std::unique_ptr<QWidget> m_anchor;
    std::unique_ptr<TVIntSinLevel> m_level;
    std::unique_ptr<TVIntSinDrill> m_drill;
    std::unique_ptr<TVIntSinDrillForm> m_form;
};

void TestVIntSinDrillForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    initResourceSearchPaths();
    m_savedSettings = *TProgramSettings::instance();
}

// Builds a fresh set of devices, piano, level, drill and form. Settings come first because the
// later steps run under them, and the audio system is opened only after the scripted devices have
// been added.
void TestVIntSinDrillForm::init()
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

    m_level = std::make_unique<TVIntSinLevel>();
    // With one interval and one fixed start note there is a single possible question, so the tests
    // can name exact notes: 64 is given and 64 + 3 = 67 is the answer.
    m_level->intervals.entries = {TLevelIntervalItem(1, I::intMin3)};
    // The range runs from 48 to 72 in MIDI numbers, so both 64 and 67 lie inside it.
    m_level->startNoteRange.range.rangeType = TPitchRange::Custom;
    m_level->startNoteRange.range.bottom = TPitch(N::nnC, 4);
    m_level->startNoteRange.range.top = TPitch(N::nnC, 6);
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch(N::nnE, 5);
    m_drill = std::make_unique<TVIntSinDrill>(singingTopic(), nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    m_anchor = std::make_unique<QWidget>();
    m_anchor->setGeometry(50, 40, 700, 500);
    m_anchor->show();
    m_form = std::make_unique<TVIntSinDrillForm>(m_drill.get(), nullptr);
    m_form->setAnchorWidget(m_anchor.get());
    m_form->setInputConnected(true);
    // Drops whatever the setup itself sent, so that playedNotes() reports only what the test
    // caused.
    m_output->forget();
}

// The form goes before the drill it was built on, and the drill before its level. The piano is
// taken out of the hub before it is destroyed, otherwise the hub would keep a dangling pointer.
// Sound is stopped and the MIDI player detached while the devices still exist.
void TestVIntSinDrillForm::cleanup()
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

QPushButton *TestVIntSinDrillForm::submitButton() const
{
    return m_form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"))
        ->button(TDrillButtonBox::Submit);
}

QPushButton *TestVIntSinDrillForm::replayButton() const
{
    return m_form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"))
        ->button(TDrillButtonBox::Replay);
}

// Starts the question and waits until the window is exposed, since the tests go on to click in it
// and check what is visible. On failure the reason goes to the log and false is returned, so
// callers wrap the call in QVERIFY.
bool TestVIntSinDrillForm::startQuestion()
{
    TTaskResult result;
    if (!m_form->startQuestion(result)) {
        qWarning("%s", qPrintable(result.fullText()));
        return false;
    }
    return QTest::qWaitForWindowExposed(m_form.get());
}

// Presses and releases one white key. The tests check the outcome straight after this call,
// without waiting.
void TestVIntSinDrillForm::clickKey(int column)
{
    const QPoint point = NaturalPiano::whiteColumn(column);
    QTest::mousePress(m_piano.get(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(m_piano.get(), Qt::LeftButton, {}, point);
}

// Extracts the note numbers from the recorded short messages, in the order they were sent. The
// lowest byte is the status, then come the note and the velocity: 0x404090 is a note-on for note
// 0x40, which is 64.
QList<int> TestVIntSinDrillForm::playedNotes() const
{
    QList<int> notes;
    for (quint32 word : m_output->shortWords()) {
        // The mask removes the channel, so notes on any channel count. A note-on with velocity 0
        // is a note-off by the MIDI convention and is left out.
        const bool noteOn = (word & 0xF0) == 0x90 && ((word >> 16) & 0x7F) > 0;
        if (noteOn)
            notes << int((word >> 8) & 0x7F);
    }
    return notes;
}

void TestVIntSinDrillForm::showsTheQuestionAndWaitsForStart()
{
    QVERIFY(startQuestion());
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("intervalName"))->text(),
             QStringLiteral("Minor 3rd, ascending"));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("instructions"))->text(),
             QStringLiteral("Sing the interval."));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("singingInstructions"))->text(),
             TDrill::singInstructions());
    QCOMPARE(submitButton()->text(), QStringLiteral("Start"));
    QVERIFY(m_microphone->isOpen);
    QVERIFY(!m_microphone->isRecording);
    // The given note already counts as the first one sung, so the answer is complete at 2.
    QCOMPARE(m_drill->sungCount, 1);
    // Only the given note sounds, after the play delay.
    QTRY_COMPARE(playedNotes(), QList<int>{midiE4});
    QCOMPARE(m_boxes->count(), 0);
}

void TestVIntSinDrillForm::givenNoteAgainIsNotTheAnswer()
{
    QVERIFY(startQuestion());
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    QCOMPARE(submitButton()->text(), QStringLiteral("Start again"));
    QVERIFY(m_microphone->isRecording);
    // The click repeats the given note, 64. The count must stay at 1 and the recording must go on,
    // as if nothing had been sung.
    clickKey(columnE4);
    QCOMPARE(m_drill->sungCount, 1);
    QCOMPARE(m_drill->answerNotes.size(), 1);
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_microphone->isRecording);
}

void TestVIntSinDrillForm::spaceBarRestartsWhileListening()
{
    QVERIFY(startQuestion());
    m_form->activateWindow();
    // Key events go to the focus widget, and there is none until the window is active. Activation
    // is asynchronous, hence the wait.
    QTRY_VERIFY(submitButton()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(submitButton()->text(), QStringLiteral("Start again"));
    QVERIFY(m_microphone->isRecording);

    // Pressed again while listening: the recording stops and starts anew
    // from the given note.
    QSignalSpy stopped(m_microphone, &TWaveInput::recordingStopped);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The spy was created after the first press, so this one stop belongs to the second press
    // alone.
    QCOMPARE(stopped.count(), 1);
    QVERIFY(m_microphone->isRecording);
    QCOMPARE(m_drill->answerNotes.size(), 1);
    QCOMPARE(m_drill->answerNotes.first().pitch(), TPitch(N::nnE, 5));
    QCOMPARE(submitButton()->text(), QStringLiteral("Start again"));
}

// An empty text marks the row with the right answer; the other row gives the exact wording
// expected for a wrong one.
void TestVIntSinDrillForm::answerEndsTheQuestionAndIsMarked_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("the minor third") << columnG4 << QString() << QString();
    // A4 is 69, five semitones above the given 64, which makes a perfect fourth instead of the
    // minor third.
    QTest::newRow("a fourth") << columnA4
                              << QStringLiteral("The interval was a Minor 3rd above the given note.  "
                                                "You sang a Perfect 4th above the given note.")
                              << QStringLiteral("Your answer - Perfect 4th above the given note");
}

void TestVIntSinDrillForm::answerEndsTheQuestionAndIsMarked()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QVERIFY(startQuestion());
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    clickKey(column);
    QCOMPARE(ended.count(), 1);
    // The signal's first argument tells how the question ended.
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QVERIFY(!m_microphone->isRecording);
    QCOMPARE(m_drill->sungCount, 2);
    // A note after the answer is complete changes nothing.
    clickKey(columnE4 - 1);
    // Still the given note and the first answer: the late D4 was not added.
    QCOMPARE(m_drill->answerNotes.size(), 2);

    m_drill->assessAnswer();
    // The right answer is expected exactly when the row has no text. In that case the wording of
    // the assessment is left open, and only the wrong row pins it down.
    QCOMPARE(m_drill->answerCorrect, text.isEmpty());
    QCOMPARE(m_drill->assessmentText, text.isEmpty() ? m_drill->assessmentText : text);

    // The result page: the correct notes above, the sung ones below when wrong.
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page);
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct Answer - Minor 3rd"));
    QCOMPARE(page->scoreTwoBottomCaption()->text(), caption);
    // The page is never shown, so isVisible() would be false for everything on it. isHidden()
    // tells whether the widget itself was hidden.
    QCOMPARE(page->scoreTwoBottom()->isHidden(), text.isEmpty());
    QCOMPARE(page->scoreTwoTop()->partCount(), 1);
    QVERIFY(!page->replaySingingButton()->isHidden());
}

void TestVIntSinDrillForm::microphoneThatFailsIsTriedAgainOnReplay()
{
    // Set before the question starts, because that is when the form tries the microphone. The
    // failure must not stop the question: startQuestion() still succeeds, with one message box.
    m_microphone->failOpenWith(QStringLiteral("No signal."));
    QVERIFY(startQuestion());
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Unable to open microphone"));
    QVERIFY(submitButton()->text() != QStringLiteral("Start"));
    QVERIFY(!m_microphone->isOpen);

    // An empty text lifts the failure, so the replay button's new attempt can succeed and bring
    // back the Start caption.
    m_microphone->failOpenWith(QString());
    QTest::mouseClick(replayButton(), Qt::LeftButton);
    QVERIFY(m_microphone->isOpen);
    QCOMPARE(submitButton()->text(), QStringLiteral("Start"));
    QTRY_COMPARE(playedNotes(), QList<int>{midiE4});
}

void TestVIntSinDrillForm::controllerShowsBothNotesAfterEveryRestart()
{
    // This changes the shared settings; cleanup() restores them.
    TProgramSettings::instance()->setApplication(TApplicationIdentity::velmoraApplication);
    m_level->controllers.setController(TLevelControllers::Piano, true);
    QWidget windowParent;
    auto *devices = new TScreenDevices(&windowParent, &windowParent);
    m_form->setScreenDevices(devices);
    // Reads the marks afresh at each call, as MIDI numbers, so they can be compared before and
    // after a restart.
    const auto marked = [devices] {
        QList<int> notes;
        for (const TPianoKey &key : devices->pianoWindow()->marks())
            notes << key.midiNote;
        return notes;
    };
    const QList<int> bothNotes{midiE4, midiE4 + 3};
    QVERIFY(startQuestion());
    QCOMPARE(marked(), bothNotes);
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    // Without this the marks of the first start would still be there, and the comparison below
    // would pass even if the restart marked nothing.
    devices->clearMarks();
    // Start again while listening marks them anew.
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    QCOMPARE(marked(), bothNotes);
    // The form outlives this function, but windowParent does not, so the form lets go of the
    // devices first.
    m_form->setScreenDevices(nullptr);
}

void TestVIntSinDrillForm::pictureOnScreen()
{
    QVERIFY(startQuestion());
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    // The button box lays out its relabelled button on the next pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage picture = m_form->grab().toImage();
    QVERIFY(!picture.isNull());
    // The picture is left in the temporary directory for viewing; its fixed name means that each
    // run replaces the last one.
    QVERIFY(picture.save(QDir::temp().filePath(QStringLiteral("vintsindrillform.png"))));
    QVERIFY(m_form->width() >= TVIntSinDrillForm::formWidth
            && m_form->height() >= TVIntSinDrillForm::formHeight);
    auto *name = m_form->findChild<QLabel *>(QStringLiteral("intervalName"));
    QCOMPARE(clipped(name, name->text()), QString());
    for (const char *label : {"instructions", "singingInstructions"}) {
        auto *widget = m_form->findChild<QLabel *>(QLatin1String(label));
        QVERIFY(widget->isVisible());
        // These labels may wrap, so the height the text needs at the current width is compared
        // with the height the label got.
        QVERIFY2(widget->heightForWidth(widget->width()) <= widget->height(),
                 qPrintable(widget->text()));
    }
    QCOMPARE(clipped(submitButton(), submitButton()->text()), QString());
    QCOMPARE(clipped(replayButton(), replayButton()->text()), QString());
    QWidget *microphone = m_form->findChild<QWidget *>(QStringLiteral("microphoneImage"));
    // With an empty text the width test can't fail, which leaves the checks for visibility and for
    // lying inside the window.
    QCOMPARE(clipped(microphone, QString()), QString());
    QVERIFY(microphone->width() > 0 && microphone->height() > 0);
}

KORVEL_TEST_MAIN(TestVIntSinDrillForm)
#include "tst_vintsindrillform.moc"
