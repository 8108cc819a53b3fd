/*
 * Drives the scale-singing form through whole questions, with a recording MIDI output, a scripted
 * microphone and an on-screen piano standing in for real devices. init() builds the devices, opens
 * them in the audio system and ties the piano to the note input hub; makeForm() then builds level,
 * drill and form for one scale. A test asks the question with startQuestion(), presses the submit
 * button to begin listening and plays notes on the piano, which reach the drill through the hub.
 * Results are read from the drill's counters, the lights, the microphone state and the
 * questionEnded signal. cleanup() takes everything apart in the reverse direction, because the
 * objects hold plain pointers to one another.
 */
#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/pianowidget.h"
#include "sound/audiosystem.h"
#include "support/messageboxrecorder.h"
#include "support/naturalpiano.h"
#include "support/outsiderichtext.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedwaveinput.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/scalelist.h"
#include "topics/melody/vscasindrill.h"
#include "topics/melody/vscasindrillform.h"
#include "topics/melody/vscasinlevel.h"
#include "topics/melody/vscasintopic.h"
#include "widgets/ledwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using N = TNoteNameClass;
using Ints = QList<int>;

// Short, so that the first note of a question is heard soon and the test that waits for it stays
// quick.
constexpr int playDelayMs = 50;
// Taken from the drill's own limit, so the loops over the lights follow it if it changes.
constexpr int lightCount = TVScaSinDrill::maxSungNotes;
constexpr int majorScale = 1;
constexpr int lydianDominant = 22;
// White-key columns of the natural piano (A0 is column 0): C4, C5 (middle
// C) and C6.
constexpr int columnC4 = 16;
// Seven white keys make an octave, so C5 is 16 + 7 = 23 and C6 is 23 + 7 = 30.
constexpr int columnC5 = 23;
constexpr int columnD5 = 24;
constexpr int columnE5 = 25;
constexpr int columnC6 = 30;
// Octaves are numbered here so that middle C is C5, MIDI note 60.
constexpr int midiC5 = 60;

// The columns of C major from a C, up, then down when asked.
Ints majorColumns(int firstColumn, bool andDown)
{
    // From column 23 this gives 23 to 30, eight notes; with the way down it adds 29 to 23, fifteen
    // in all.
    Ints columns;
    for (int column = firstColumn; column <= firstColumn + 7; ++column)
        columns << column;
    if (andDown) {
        // Starts one below the top, since the top note is sung once at the turn and not twice.
        for (int column = firstColumn + 6; column >= firstColumn; --column)
            columns << column;
    }
    return columns;
}

} // namespace

// The scale-singing form over C major from middle C: the Start / "Start
// again" protocol with the microphone, the notes arriving through the note
// input hub from clicks on the on-screen piano, the lights in one row or
// two, a note sung again at once, the end of the question at the last note
// and a scale too long for the lights.
class TestVScaSinDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsTheScaleAndPlaysOnlyItsFirstNote();
    void lightsOfTheScale_data();
    void lightsOfTheScale();
    void aNoteSungAgainAtOnceCountsOnce();
    void theLastNoteMayRepeatTheOneBefore();
    void startWhileListeningClearsTheLights();
    void scaleSungAnOctaveLow();
    void scaleTooLongToSingIsReported();
    void pictureOnScreen_data();
    void pictureOnScreen();
    void schoolsOwnScaleNameShowsAsTyped_data();
    void schoolsOwnScaleNameShowsAsTyped();

private:
    QPushButton *submitButton() const;
    TLedWidget *light(int number) const;
    // The states of lights 1 to count, in order, so that one comparison covers a whole row.
    QList<bool> litLights(int count) const;
    // Makes the form for a question of that scale from C5 in the direction.
    void makeForm(TScale *scale, int direction, TVScaSinTopic &topic);
    // False when the form refuses the question or its window never shows; callers wrap it in
    // QVERIFY, which can end only the function it stands in.
    bool startQuestion();
    void clickKey(int column);
    Ints playedNotes() const;

    // Declared first and so destroyed last, after the database and the devices below.
    TemporaryHome m_home;
    std::unique_ptr<SeedDatabase> m_seed;
    // Settings as they stood before the first test; init() and cleanup() both put them back, so a
    // change made by one test can't reach the next.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SoundDeviceLists> m_devices;
    // These two pointers come from m_devices and are never deleted here; init() sets them afresh
    // for each test.
    RecordingMidiOutput *m_output = nullptr;
    ScriptedWaveInput *m_microphone = nullptr;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    std::unique_ptr<TPianoWidgetDesktop> m_piano;
    std::unique_ptr<QWidget> m_anchor;
    // Level, drill and form each serve the one declared after it, so member destruction runs in
    // the right order: form, drill, level.
    std::unique_ptr<TVScaSinLevel> m_level;
    std::unique_ptr<TVScaSinDrill> m_drill;
    std::unique_ptr<TVScaSinDrillForm> m_form;
    TOutsideRichText m_outside;
};

void TestVScaSinDrillForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    initResourceSearchPaths();
    m_savedSettings = *TProgramSettings::instance();
    // The seed database stays open for the whole run, while the scale list loaded from it is
    // shared by all the tests.
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TScaleList::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVScaSinDrillForm::cleanupTestCase()
{
    m_seed.reset();
}

void TestVScaSinDrillForm::init()
{
    TProgramSettings::setInstance(m_savedSettings);
    // Set before any form exists. The recorded notes are compared exactly, so the GM reset is
    // turned off as well.
    TProgramSettings::instance()->delay_before_play_msecs = playDelayMs;
    TProgramSettings::instance()->delay_after_stop_msecs = 0;
    TProgramSettings::instance()->midi_gm_reset = false;
    // The lists are filled before the audio system opens its output and input below, so that it
    // finds these two devices.
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_microphone = m_devices->addWaveInput(QStringLiteral("Microphone"));
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    TAudioSystem *sound = TAudioSystem::instance();
    QVERIFY(sound->openMidiOutput(nullptr));
    QVERIFY(sound->openSoundInput(nullptr));
    m_piano = NaturalPiano::make();
    m_piano->show();
    // From here on the hub listens to this piano, which is how a click on a key becomes a sung
    // note.
    sound->midiHub.setPianoWidget(m_piano.get());
    m_anchor = std::make_unique<QWidget>();
    m_anchor->setGeometry(50, 40, 700, 500);
    m_anchor->show();
}

void TestVScaSinDrillForm::cleanup()
{
    // The form goes first because it was given pointers to the drill and the anchor widget, and
    // the drill one to the level.
    m_form.reset();
    m_drill.reset();
    m_level.reset();
    m_anchor.reset();
    TAudioSystem *sound = TAudioSystem::instance();
    // The hub must let go of the piano before the piano is destroyed, or it would keep a dangling
    // pointer.
    sound->midiHub.setPianoWidget(nullptr);
    m_piano.reset();
    // Sound is stopped and the hub's MIDI output detached while the devices still exist; m_devices
    // goes only after that.
    sound->stopAll();
    sound->midiHub.setMidiPlay(nullptr);
    m_boxes.reset();
    m_devices.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

// Only the ascending and the up-and-down directions are set from the argument. The scale is handed
// over by pointer, so a test that builds its own TScale must keep it alive while the question is
// in use.
void TestVScaSinDrillForm::makeForm(TScale *scale, int direction, TVScaSinTopic &topic)
{
    m_level = std::make_unique<TVScaSinLevel>();
    m_level->scales.scales.append(scale);
    m_level->scales.up = direction == TLevelScale::Ascending;
    m_level->scales.upDown = direction == TLevelScale::AscendingDescending;
    // The range runs from C4 to C7, an octave below the start and two above it. The fixed start on
    // C5 makes each question begin on middle C, so the tests know which keys to click.
    m_level->startNoteRange.range.rangeType = TPitchRange::Custom;
    m_level->startNoteRange.range.bottom = TPitch(N::nnC, 4);
    m_level->startNoteRange.range.top = TPitch(N::nnC, 7);
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch(N::nnC, 5);
    m_drill = std::make_unique<TVScaSinDrill>(&topic, nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    m_form = std::make_unique<TVScaSinDrillForm>(m_drill.get(), nullptr);
    m_form->setAnchorWidget(m_anchor.get());
    m_form->setInputConnected(true);
    // Drops whatever was recorded while the form was being built, so playedNotes() reports only
    // what the question itself plays.
    m_output->forget();
}

QPushButton *TestVScaSinDrillForm::submitButton() const
{
    return m_form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"))
        ->button(TDrillButtonBox::Submit);
}

// Lights are named from progress1 upwards. A number without a light gives null, which
// lightsOfTheScale() uses to show that there is none past the limit.
TLedWidget *TestVScaSinDrillForm::light(int number) const
{
    return m_form->findChild<TLedWidget *>(QStringLiteral("progress%1").arg(number));
}

// Each light is dereferenced unchecked, so count may not exceed lightCount.
QList<bool> TestVScaSinDrillForm::litLights(int count) const
{
    QList<bool> lit;
    for (int number = 1; number <= count; ++number)
        lit << light(number)->value();
    return lit;
}

bool TestVScaSinDrillForm::startQuestion()
{
    TTaskResult result;
    if (!m_form->startQuestion(result)) {
        // The reason is printed here because the caller sees only false.
        qWarning("%s", qPrintable(result.fullText()));
        return false;
    }
    return QTest::qWaitForWindowExposed(m_form.get());
}

// The press and release are handled before this returns, so callers read the drill's counters
// straight after it without waiting.
void TestVScaSinDrillForm::clickKey(int column)
{
    const QPoint point = NaturalPiano::whiteColumn(column);
    QTest::mousePress(m_piano.get(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(m_piano.get(), Qt::LeftButton, {}, point);
}

Ints TestVScaSinDrillForm::playedNotes() const
{
    Ints notes;
    for (quint32 word : m_output->shortWords()) {
        // A MIDI short word holds the status in its low byte, then the note, then the velocity.
        // Masking with 0xF0 accepts any channel, and a note-on of velocity 0 is left out because
        // it means note-off. For example 0x5A3C90 is a note-on for note 60 with velocity 90.
        const bool noteOn = (word & 0xF0) == 0x90 && ((word >> 16) & 0x7F) > 0;
        if (noteOn)
            notes << int((word >> 8) & 0x7F);
    }
    return notes;
}

void TestVScaSinDrillForm::showsTheScaleAndPlaysOnlyItsFirstNote()
{
    makeForm(TScaleList::instance()->findScale(majorScale), TLevelScale::Ascending,
             TVScaSinTopic::classical());
    QVERIFY(startQuestion());
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("scaleName"))->text(),
             QStringLiteral("Major: ASCENDING"));
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("Sing the scale from the given starting note."));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("singingInstructions"))->text(),
             QStringLiteral("Press start or the spacebar when you are ready to sing."));
    QCOMPARE(submitButton()->text(), QStringLiteral("Start"));
    // Focus on the button is what lets the spacebar press it, as the instruction above promises.
    QVERIFY(submitButton()->hasFocus());
    // The input is already open while the question is shown, but recording waits for the Start
    // button.
    QVERIFY(m_microphone->isOpen);
    QVERIFY(!m_microphone->isRecording);
    // The note comes after the delay set in init(), so this polls until the list holds middle C
    // and nothing else.
    QTRY_COMPARE(playedNotes(), Ints{midiC5});
    QCOMPARE(m_boxes->count(), 0);
}

void TestVScaSinDrillForm::lightsOfTheScale_data()
{
    QTest::addColumn<bool>("upAndDown");
    QTest::addColumn<int>("notes");
    QTest::newRow("eight notes, one row") << false << 8;
    QTest::newRow("fifteen notes, two rows") << true << 15;
}

// The scale's lights are enabled and no others; the second row shows for
// a scale of more than thirteen notes. Each sung note lights the next
// light, the last ends the question, and the scale is marked right.
void TestVScaSinDrillForm::lightsOfTheScale()
{
    QFETCH(bool, upAndDown);
    QFETCH(int, notes);
    makeForm(TScaleList::instance()->findScale(majorScale),
             upAndDown ? TLevelScale::AscendingDescending : TLevelScale::Ascending,
             TVScaSinTopic::classical());
    QVERIFY(startQuestion());
    // The major scale has eight notes going up; up and down it has 8 + 7 = 15.
    QCOMPARE(m_drill->questionNoteCount, notes);
    for (int number = 1; number <= lightCount; ++number)
        QCOMPARE(light(number)->isEnabled(), number <= notes);
    // The form has exactly as many lights as the drill allows notes.
    QVERIFY(!light(lightCount + 1));
    // Eight notes fit the first row, so the second stays hidden; fifteen spill over into it.
    QCOMPARE(m_form->findChild<QWidget *>(QStringLiteral("progressRow2"))->isVisible(),
             notes > TVScaSinDrillForm::firstRowLights);
    QVERIFY(!litLights(lightCount).contains(true));

    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    QCOMPARE(submitButton()->text(), QStringLiteral("Start again"));
    QVERIFY(m_microphone->isRecording);
    const Ints columns = majorColumns(columnC5, upAndDown);
    for (int i = 0; i < columns.count(); ++i) {
        // Checked before every click, so a question that ended one note early fails here and not
        // at the final count.
        QCOMPARE(ended.count(), 0);
        clickKey(columns.at(i));
        QCOMPARE(m_drill->sungCount, i + 1);
        // Counting over all the lights, not just the scale's own, also catches one lit out of
        // turn.
        QCOMPARE(litLights(lightCount).count(true), i + 1);
    }
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QVERIFY(!m_microphone->isRecording);
    // answerCorrect and assessmentText are read only after this call.
    m_drill->assessAnswer();
    QVERIFY2(m_drill->answerCorrect, qPrintable(m_drill->assessmentText));
}

// A held or repeated note lights one light; a note after the answer is
// complete changes nothing.
void TestVScaSinDrillForm::aNoteSungAgainAtOnceCountsOnce()
{
    makeForm(TScaleList::instance()->findScale(majorScale), TLevelScale::Ascending,
             TVScaSinTopic::classical());
    QVERIFY(startQuestion());
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    // Five clicks, C C D D E, make three notes: the second C and the second D are dropped, and E
    // becomes the third.
    clickKey(columnC5);
    clickKey(columnC5);
    QCOMPARE(m_drill->sungCount, 1);
    clickKey(columnD5);
    clickKey(columnD5);
    clickKey(columnE5);
    QCOMPARE(m_drill->sungCount, 3);
    QCOMPARE(litLights(4), (QList<bool>{true, true, true, false}));
}

// Only the last note may repeat the one before it.
void TestVScaSinDrillForm::theLastNoteMayRepeatTheOneBefore()
{
    TScale repeated;
    repeated.SCALE_NUM = 1000001;
    repeated.name = QStringLiteral("Do, re, re");
    // Three notes of which the last two are the same, the case where dropping repeats would leave
    // the question without an end.
    repeated.NOTES_MP = QStringLiteral("CDD");
    makeForm(&repeated, TLevelScale::Ascending, TVScaSinTopic::classical());
    QVERIFY(startQuestion());
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    clickKey(columnC5);
    clickKey(columnD5);
    // After C and D two of the three notes are in. The second D follows at once, yet it counts
    // because only the last place is still open.
    QCOMPARE(ended.count(), 0);
    clickKey(columnD5);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(litLights(3), (QList<bool>{true, true, true}));
    m_drill->assessAnswer();
    QVERIFY(m_drill->answerCorrect);
    // The form is destroyed while the local scale still exists; cleanup() runs only after this
    // function has returned.
    m_form.reset();
}

void TestVScaSinDrillForm::startWhileListeningClearsTheLights()
{
    makeForm(TScaleList::instance()->findScale(majorScale), TLevelScale::Ascending,
             TVScaSinTopic::classical());
    QVERIFY(startQuestion());
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    clickKey(columnC5);
    clickKey(columnD5);
    QCOMPARE(m_drill->sungCount, 2);
    // Watching begins after the first start, so the one stop counted below belongs to the second
    // press.
    QSignalSpy stopped(m_microphone, &TWaveInput::recordingStopped);
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    // The running recording is stopped once and a new one begun within the same click, and the
    // button keeps its "Start again" text.
    QCOMPARE(stopped.count(), 1);
    QVERIFY(m_microphone->isRecording);
    QCOMPARE(submitButton()->text(), QStringLiteral("Start again"));
    QCOMPARE(m_drill->sungCount, 0);
    QVERIFY(m_drill->sungNotes.isEmpty());
    QVERIFY(!litLights(lightCount).contains(true));
    // C5 was also the first note of the abandoned attempt; it counts again as note one, so nothing
    // of that attempt is left to compare with.
    clickKey(columnC5);
    QCOMPARE(m_drill->sungCount, 1);
}

// A scale sung an octave low throughout is marked wrong, saying so.
void TestVScaSinDrillForm::scaleSungAnOctaveLow()
{
    makeForm(TScaleList::instance()->findScale(majorScale), TLevelScale::Ascending,
             TVScaSinTopic::classical());
    QVERIFY(startQuestion());
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    // Columns 16 to 23 are C4 to C5. Wrong notes are still taken in and light the lights, so the
    // eighth ends the question and the error shows only in the assessment.
    for (const int column : majorColumns(columnC4, false))
        clickKey(column);
    QCOMPARE(ended.count(), 1);
    m_drill->assessAnswer();
    QCOMPARE(m_drill->assessmentText, QStringLiteral("The scale was Major.  1 octave too low."));
    QCOMPARE(m_drill->questionComplexScore.correct, 0);
}

// A teacher's scale of fourteen notes up and down would need 27 lights:
// the question is not asked, and the runner is told why.
void TestVScaSinDrillForm::scaleTooLongToSingIsReported()
{
    TScale longScale;
    longScale.SCALE_NUM = 1000001;
    longScale.name = QStringLiteral("Chromatic and a half step");
    // Fourteen notes up and thirteen back down, the top counted once, make the 27 that exceed 25.
    longScale.NOTES_MP = QStringLiteral("CC#DD#EFF#GG#AA#B>CC#");
    makeForm(&longScale, TLevelScale::AscendingDescending, TVScaSinTopic::classical());
    TTaskResult result;
    // Calls the form directly, since the refusal is expected here and its text has to be examined.
    QVERIFY(!m_form->startQuestion(result));
    QVERIFY2(result.fullText().contains(
                 QStringLiteral("This scale has too many notes to sing (at most 25).")),
             qPrintable(result.fullText()));
    // A refused question leaves the form hidden and its lights dark.
    QVERIFY(!m_form->isVisible());
    QVERIFY(!litLights(lightCount).contains(true));
    m_form.reset();
}

void TestVScaSinDrillForm::pictureOnScreen_data()
{
    QTest::addColumn<bool>("jazzTopic");
    QTest::newRow("scale singing") << false;
    QTest::newRow("jazz scale singing") << true;
}

// The form mid-scale, four of its lights lit, a classical scale up and
// down (both rows) and a jazz scale ascending: its parts and every label
// with text show whole inside the form.
void TestVScaSinDrillForm::pictureOnScreen()
{
    QFETCH(bool, jazzTopic);
    if (jazzTopic)
        makeForm(TScaleList::instance()->findScale(lydianDominant), TLevelScale::Ascending,
                 TVScaSinTopic::jazz());
    else
        makeForm(TScaleList::instance()->findScale(majorScale),
                 TLevelScale::AscendingDescending, TVScaSinTopic::classical());
    QVERIFY(startQuestion());
    QTest::mouseClick(submitButton(), Qt::LeftButton);
    for (int i = 0; i < 4; ++i) {
        TPitch pitch = m_drill->questionNotes.at(i).pitch();
        // Sends the piano's own signal in place of a click: clickKey() reaches only white keys,
        // and the fourth note of lydian dominant from C is F sharp.
        emit m_piano->pianoEvent(pitch.noteName, pitch.octave, 90);
    }
    QCOMPARE(m_drill->sungCount, 4);
    const WidgetPicture picture(m_form.get(), jazzTopic ? QStringLiteral("vscasindrillform-jazz")
                                                        : QStringLiteral("vscasindrillform"));
    QVERIFY(!picture.image().isNull());
    QList<const QWidget *> parts;
    const QList<const char *> names{"instructions", "scaleName", "LMDGroupBox2", "progressRow1",
                                    "progress1", "progress13", "singingInstructions",
                                    "microphoneImage", "drillButtons"};
    for (const char *name : names) {
        auto *part = m_form->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(part, name);
        parts << part;
        // Parts may sit inside nested boxes, so their corners are mapped into the form's
        // coordinates before the comparison.
        const QRect area(part->mapTo(m_form.get(), QPoint(0, 0)), part->size());
        QVERIFY2(m_form->rect().contains(area), name);
    }
    if (!jazzTopic) {
        // The last light is in the second row, which shows for the up-and-down scale but not for
        // the ascending jazz one.
        parts << light(lightCount);
        QVERIFY(light(lightCount)->isVisible());
    }
    for (const QLabel *label : m_form->findChildren<QLabel *>()) {
        // Hidden and empty labels are passed over, as they have no text that could be cut off.
        if (label->isVisible() && !label->text().isEmpty())
            parts << label;
    }
    // Returns an empty string when every part shows whole, otherwise text that serves as the
    // failure message.
    const QString clipped = widgetNotShownWhole(parts);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
    QCOMPARE(litLights(5), (QList<bool>{true, true, true, true, false}));
}

// A scale a school named in its dictionary with markup that as rich text
// would read a device, show a file from outside or lay out for minutes.
void TestVScaSinDrillForm::schoolsOwnScaleNameShowsAsTyped_data()
{
    m_outside.addNameRows("name");
}

void TestVScaSinDrillForm::schoolsOwnScaleNameShowsAsTyped()
{
    QFETCH(QString, name);
    // Works on a copy, so the entry in the shared scale list keeps its own name for the other
    // tests.
    TScale scale = *TScaleList::instance()->findScale(majorScale);
    scale.userName = name;
    makeForm(&scale, TLevelScale::Ascending, TVScaSinTopic::classical());
    QVERIFY(startQuestion());
    auto *label = m_form->findChild<QLabel *>(QStringLiteral("scaleName"));
    // The user's name takes the place of "Major" in the heading, and its markup must come through
    // character for character.
    QCOMPARE(label->text(), name + QStringLiteral(": ASCENDING"));
    // The form's lights are red of their own.
    QVERIFY(!TOutsideRichText::showsRed(label->grab().toImage()));
}

KORVEL_TEST_MAIN(TestVScaSinDrillForm)
#include "tst_vscasindrillform.moc"
