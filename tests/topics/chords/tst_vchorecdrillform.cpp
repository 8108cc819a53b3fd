/*
 * Drives the chord recognition form with mouse events and scripted MIDI messages, then checks the
 * drill's answer, its score and the result page. Each test opens a fixture over a few chords,
 * starts questions until the one it needs comes up, and then picks or plays an answer. A signal
 * spy on the form tells whether the question has ended; marking is a separate step, for which the
 * tests call assessAnswer themselves. The level must be filled before a question starts. One piano
 * widget serves the whole run, while the fixture, the form and the spy are made anew for each
 * test.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/screendevices.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/resultform.h"
#include "support/messageboxrecorder.h"
#include "support/naturalpiano.h"
#include "support/scriptedmidiinput.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/midifile/midimessage.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/noteoperations.h"
#include "topics/chords/vchorecdrill.h"
#include "topics/chords/vchorecdrillform.h"
#include "topics/chords/vchoreclevel.h"
#include "topics/chords/vchorectopic.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Ints = QList<int>;

constexpr int classical = TVChoRecTopic::classicalTopicNumber;
constexpr int jazz = TVChoRecTopic::jazzTopicNumber;

// Seed chords.
constexpr int augmentedTriad = 4;
constexpr int diminishedSeventh = 8;
constexpr int majorTriad = 17;
constexpr int minorTriad = 26;
constexpr int dominantSeventh = 11;

// White keys of the natural piano, counted from its lowest key.
constexpr int columnC5 = 23;
// The count skips black keys, so E5 is two columns after C5 with D5 between them. The mouse
// helpers reach white keys only; the E flat of a minor triad is played by the MIDI test.
constexpr int columnE5 = 25;
constexpr int columnG5 = 27;
constexpr int columnA5 = 28;
constexpr int columnC6 = 30;
// Octave n begins at MIDI number 12 * n, so C5 is 60; E5 lies 4 semitones above it and G5 lies 7.
constexpr int midiC5 = 60;
constexpr int midiE5 = 64;
constexpr int midiG5 = 67;
constexpr int midiChannel = 1;
constexpr int velocity = 100;
// Bounds the redraws in startQuestion, so a chord that never comes up fails the test instead of
// looping for ever.
constexpr int maxDraws = 100;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Events without a pitch are dropped, so the result can be shorter than the input. Tests that must
// rule out extra events compare the size of the note list as well.
Ints midiNumbers(const QList<TMidiPlayNote> &notes)
{
    Ints numbers;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            numbers << note.pitch().midiNumber();
    }
    return numbers;
}

// Each note's distance in semitones from the first.
Ints fromFirst(const Ints &numbers)
{
    Ints distances;
    // For 60, 64, 67 this gives 0, 4, 7. An empty list never reaches first(), since the loop body
    // does not run.
    for (int number : numbers)
        distances << number - numbers.first();
    return distances;
}

} // namespace

// The chord-recognition form as the student uses it: chord names as radio
// buttons clicked with the mouse, and the chord's notes played on the
// on-screen piano (real mouse events) or a MIDI keyboard, both arriving
// through the note input hub, with the starting note given.
class TestVChoRecDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs init and cleanup around each data row, not just once for each test function, so
    // every row starts without a fixture.
    void init();
    void cleanup();
    void levelChordsBecomeButtons_data();
    void levelChordsBecomeButtons();
    void pickedChordIsMarked_data();
    void pickedChordIsMarked();
    void startingNoteAloneIsNoAnswer();
    void playedNotesAnswer_data();
    void playedNotesAnswer();
    void oneNoteTooManyIsWrongByOne();
    void playedNoteTakesBackThePickedChord();
    void midiKeyboardAnswers();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // A fixture of the topic over a level of those chords, block chords
    // from a fixed C5.
    void open(int topic, const Ints &chords);
    // Starts questions until the chord asked is the wanted one (any for -1).
    void startQuestion(int wanted = -1);
    // Press and release are separate because a note is entered on the press, while a completed
    // chord is submitted on the release.
    void pressKey(int column);
    void releaseKey(int column);
    void clickKey(int column);
    void clickChord(int id);
    int choiceOf(int chordNum) const;

    std::unique_ptr<TPianoWidgetDesktop> m_piano;
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<QSignalSpy> m_ended;
    // These three point into what m_fixture holds and are valid only between open and cleanup.
    TVChoRecLevel *m_level = nullptr;
    TVChoRecDrill *m_drill = nullptr;
    TVChoRecDrillForm *m_form = nullptr;
};

void TestVChoRecDrillForm::initTestCase()
{
    m_piano = NaturalPiano::make();
}

// The screen devices of a test take the hub's piano away when they go.
void TestVChoRecDrillForm::init()
{
    TAudioSystem::instance()->midiHub.setPianoWidget(m_piano.get());
}

// The hub keeps a plain pointer to the piano, so it is cleared before the widget is destroyed.
void TestVChoRecDrillForm::cleanupTestCase()
{
    TAudioSystem::instance()->midiHub.setPianoWidget(nullptr);
    m_piano.reset();
}

void TestVChoRecDrillForm::cleanup()
{
    // Cleanup also runs after a failed check or a skip, when open may not have got as far as the
    // form. Input is disconnected while the form still exists.
    if (m_form)
        m_form->setInputConnected(false);
    TAudioSystem::instance()->stopAll();
    m_ended.reset();
    m_fixture.reset();
    // The form, level and drill went with the fixture. Clearing the pointers keeps the check on
    // m_form above right for a following test that never calls open.
    m_form = nullptr;
    m_drill = nullptr;
    m_level = nullptr;
}

void TestVChoRecDrillForm::open(int topic, const Ints &chords)
{
    m_fixture = std::make_unique<TopicFixture>(topic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_level = qobject_cast<TVChoRecLevel *>(m_fixture->level.get());
    m_drill = qobject_cast<TVChoRecDrill *>(m_fixture->drill.get());
    QVERIFY(m_level && m_drill);
    // The list may be empty: the caller then adds the chords itself, before its first question. A
    // chord the level refuses fails the test here.
    for (int chordNum : chords)
        QVERIFY(m_level->chords.addChord(chordNum));
    m_level->chordStyle = TVChoRecLevel::BlockChord;
    // With the start fixed at C5 the expected notes can be written as plain numbers: a major triad
    // is 60, 64, 67 whichever question is drawn.
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch(TNoteNameClass::nnC, 5);
    m_form = qobject_cast<TVChoRecDrillForm *>(m_fixture->form());
    QVERIFY(m_form);
    // The spy is attached before any question starts, so its count covers the whole test.
    m_ended = std::make_unique<QSignalSpy>(m_form, &TDrillForm::questionEnded);
    // The same seed each time makes the chords drawn repeat from run to run.
    seedRandom(23);
}

void TestVChoRecDrillForm::startQuestion(int wanted)
{
    TTaskResult result;
    for (int i = 0; i < maxDraws; ++i) {
        // Each pass starts a complete new question on the form, replacing the one before. A
        // negative wanted accepts the first.
        QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
        if (wanted < 0 || m_drill->questionChord->CHORD_NUM == wanted)
            break;
    }
    // The loop ends either with a match or with its draws used up; this tells the two apart.
    QVERIFY(wanted < 0 || m_drill->questionChord->CHORD_NUM == wanted);
    // Input is connected once the wanted question stands, so the draws passed over take no notes.
    m_form->setInputConnected(true);
}

void TestVChoRecDrillForm::pressKey(int column)
{
    QTest::mousePress(m_piano.get(), Qt::LeftButton, {}, NaturalPiano::whiteColumn(column));
}

void TestVChoRecDrillForm::releaseKey(int column)
{
    QTest::mouseRelease(m_piano.get(), Qt::LeftButton, {}, NaturalPiano::whiteColumn(column));
}

void TestVChoRecDrillForm::clickKey(int column)
{
    pressKey(column);
    releaseKey(column);
}

void TestVChoRecDrillForm::clickChord(int id)
{
    QRadioButton *button = m_form->chordButton(id);
    // Clicks near the left edge, at half height. A radio button stretched by its layout can be
    // wider than the area that reacts to clicks, and its centre may then fall outside.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

// Turns a catalogue chord number into the index of its button. The two are unrelated, as the index
// depends on the order of the drill's choices. Gives -1 for a chord that is not offered.
int TestVChoRecDrillForm::choiceOf(int chordNum) const
{
    for (int i = 0; i < m_drill->chordChoices.size(); ++i) {
        if (m_drill->chordChoices.at(i)->CHORD_NUM == chordNum)
            return i;
    }
    return -1;
}

void TestVChoRecDrillForm::levelChordsBecomeButtons_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("chordCount");
    QTest::addColumn<bool>("pianoOnly");
    QTest::addColumn<Ints>("perColumn");
    QTest::newRow("five chords") << classical << 5 << false << Ints{5, 0};
    // A column holds eight buttons, so twelve chords fill the first and put four in the second.
    QTest::newRow("twelve chords") << classical << 12 << false << Ints{8, 4};
    QTest::newRow("five jazz chords, piano only") << jazz << 5 << true << Ints{5, 0};
}

void TestVChoRecDrillForm::levelChordsBecomeButtons()
{
    QFETCH(int, topic);
    QFETCH(int, chordCount);
    QFETCH(bool, pianoOnly);
    QFETCH(Ints, perColumn);
    open(topic, {});
    // Takes the first chords in catalogue order that are flagged CHOREC, up to the number wanted.
    // The comparison after the loop catches a catalogue with too few of them.
    for (const TChord *chord : TChordCatalogue::instance()->chords) {
        if (chord->CHOREC && m_level->chords.size() < chordCount)
            m_level->chords.addChord(chord->CHORD_NUM);
    }
    QCOMPARE(m_level->chords.size(), chordCount);
    m_level->controllers.setController(TLevelControllers::Piano, pianoOnly);
    m_level->controllers.disableOtherEntry = pianoOnly;
    startQuestion();
    QCOMPARE(m_drill->chordChoices.size(), chordCount);

    auto *grid = qobject_cast<QGridLayout *>(m_form->chordFrame()->layout());
    QVERIFY(grid);
    Ints shownPerColumn{0, 0};
    // Goes through all the buttons, not just the chords of the level, because those left over must
    // be hidden and unchecked too.
    for (int id = 0; id < TVChoRecDrillForm::chordButtonCount; ++id) {
        QRadioButton *button = m_form->chordButton(id);
        QVERIFY(!button->isChecked());
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
        // Buttons run down the columns: id 9 sits in row 1 of column 1.
        QCOMPARE(row, id % 8);
        QCOMPARE(column, id / 8);
        // isVisibleTo asks whether the button would show if the form did, so the check does not
        // depend on the form being on screen.
        QCOMPARE(button->isVisibleTo(m_form), id < chordCount);
        if (id < chordCount) {
            QCOMPARE(button->text(), m_drill->choiceName(id));
            QVERIFY(!button->text().isEmpty());
            ++shownPerColumn[column];
        }
    }
    QCOMPARE(shownPerColumn, perColumn);
    // With the piano alone allowed the chord must be played.
    QCOMPARE(m_form->chordFrame()->isEnabled(), !pianoOnly);
    QCOMPARE(m_form->instructionsLabel()->text(), m_drill->instructionText);
    QCOMPARE(m_drill->instructionText.startsWith(QLatin1String("Identify the chord and play it")),
             pianoOnly);
}

void TestVChoRecDrillForm::pickedChordIsMarked_data()
{
    QTest::addColumn<int>("picked");
    QTest::newRow("right") << majorTriad;
    QTest::newRow("wrong") << diminishedSeventh;
}

void TestVChoRecDrillForm::pickedChordIsMarked()
{
    QFETCH(int, picked);
    open(classical, {majorTriad, minorTriad, augmentedTriad, diminishedSeventh, dominantSeventh});
    startQuestion(majorTriad);
    // The click only picks the chord; the question ends with the Submit button.
    clickChord(choiceOf(picked));
    QVERIFY(m_form->chordButton(choiceOf(picked))->isChecked());
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(m_ended->count(), 1);
    QCOMPARE(m_drill->answer.choice, choiceOf(picked));

    m_drill->assessAnswer();
    const bool right = picked == majorTriad;
    QCOMPARE(m_drill->answerCorrect, right);
    const QString question = m_drill->choiceName(choiceOf(majorTriad));
    const QString chosen = m_drill->choiceName(choiceOf(picked));
    // The text stays empty for a right answer and names both chords for a wrong one.
    QCOMPARE(m_drill->assessmentText,
             right ? QString()
                   : QStringLiteral("The chord was %1.  You chose %2.").arg(question, chosen));
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page);
    // The page has to be shown first, since isVisible below is false for any child of a hidden
    // window.
    page->show();
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct Answer - %1").arg(question));
    QCOMPARE(page->scoreTwoBottom()->isVisible(), !right);
    QList<TMidiPlayNote> shown;
    // Reads the notes back out of the score, so the comparison covers what the page displays and
    // not just what the drill stores.
    page->scoreTwoTop()->part(0)->voiceMusicEvents(shown, 0);
    QCOMPARE(midiNumbers(shown), (Ints{midiC5, midiE5, midiG5}));
    if (!right) {
        QCOMPARE(page->scoreTwoBottomCaption()->text(),
                 QStringLiteral("Your Answer  - %1").arg(chosen));
        // The picked chord built on the question's starting note.
        QList<TMidiPlayNote> picked;
        // In this block picked is the parsed note list and hides the chord number of the same
        // name. The parsed chord need not start on C5, so only its intervals are used.
        parseMusicString(picked, m_drill->answerChord->NOTES_MP, true);
        QList<TMidiPlayNote> answer;
        page->scoreTwoBottom()->part(0)->voiceMusicEvents(answer, 0);
        // The first note fixes the pitch and the intervals fix the shape; together they settle
        // every note of the displayed answer.
        QCOMPARE(midiNumbers(answer).first(), midiC5);
        QCOMPARE(fromFirst(midiNumbers(answer)), fromFirst(midiNumbers(picked)));
    }
    page->hide();
}

void TestVChoRecDrillForm::startingNoteAloneIsNoAnswer()
{
    open(classical, {majorTriad, minorTriad});
    startQuestion();
    QCOMPARE(midiNumbers(m_drill->answer.notes), Ints{midiC5});
    // midiNumbers leaves out events without a pitch, so the size is what shows that nothing else
    // was entered.
    QCOMPARE(m_drill->answer.notes.size(), 1);
    // Has to exist before the click, so that it receives the box the click brings up.
    TMessageBoxRecorder boxes;
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Confirm"));
    QCOMPARE(boxes.last().text, QStringLiteral("You have not selected a chord, or entered any notes!"));
    QCOMPARE(m_ended->count(), 0);
    // The starting note is entered again as the student goes on.
    QCOMPARE(midiNumbers(m_drill->answer.notes), Ints{midiC5});
    // Replay starts the answer again from the starting note.
    clickKey(columnE5);
    QCOMPARE(m_drill->answer.notes.size(), 2);
    QTest::mouseClick(m_form->replayButton(), Qt::LeftButton);
    QCOMPARE(midiNumbers(m_drill->answer.notes), Ints{midiC5});
    QCOMPARE(m_drill->answer.notes.size(), 1);
    // Neither the refused submit nor Replay has ended the question.
    QCOMPARE(m_ended->count(), 0);
}

void TestVChoRecDrillForm::playedNotesAnswer_data()
{
    QTest::addColumn<Ints>("columns");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("incorrect");
    QTest::newRow("in order") << Ints{columnE5, columnG5} << true << 3 << 0;
    QTest::newRow("another order") << Ints{columnG5, columnE5} << true << 3 << 0;
    // C5 and E5 match and A5 does not, giving two right and one wrong. The G5 left out is not
    // counted as a further mistake.
    QTest::newRow("a wrong note") << Ints{columnE5, columnA5} << false << 2 << 1;
}

// The given starting note counts; the second played note completes the
// triad and its release submits it.
void TestVChoRecDrillForm::playedNotesAnswer()
{
    QFETCH(Ints, columns);
    QFETCH(bool, correct);
    QFETCH(int, right);
    QFETCH(int, incorrect);
    open(classical, {majorTriad, minorTriad});
    startQuestion(majorTriad);
    clickKey(columns.at(0));
    QCOMPARE(m_drill->answer.notes.size(), 2);
    QCOMPARE(m_ended->count(), 0);
    pressKey(columns.at(1));
    QCOMPARE(m_drill->answer.notes.size(), 3);
    QCOMPARE(m_ended->count(), 0);
    releaseKey(columns.at(1));
    QCOMPARE(m_ended->count(), 1);
    // The first argument of the signal tells how the question ended.
    QCOMPARE(m_ended->first().first().toInt(), int(TDrillForm::Answered));
    // A choice of -1 marks an answer that was played and not picked from the buttons.
    QCOMPARE(m_drill->answer.choice, -1);

    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, correct);
    QCOMPARE(m_drill->questionComplexScore.expected, 3);
    QCOMPARE(m_drill->questionComplexScore.correct, right);
    QCOMPARE(m_drill->questionComplexScore.incorrect, incorrect);
}

// Marked, an answer of one note more than the chord is wrong by one count,
// all the chord's notes being right.
void TestVChoRecDrillForm::oneNoteTooManyIsWrongByOne()
{
    open(classical, {majorTriad, minorTriad});
    startQuestion(majorTriad);
    clickKey(columnE5);
    clickKey(columnG5);
    QCOMPARE(m_ended->count(), 1);
    // The extra note goes straight into the stored answer, because the keys cannot supply it: the
    // third note completes the triad and its release ends the question.
    appendPitchNote(m_drill->answer.notes, TPitch(TNoteNameClass::nnC, 6), 1, 0);
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    QCOMPARE(m_drill->questionComplexScore.expected, 3);
    QCOMPARE(m_drill->questionComplexScore.correct, 3);
    QCOMPARE(m_drill->questionComplexScore.incorrect, 1);
}

void TestVChoRecDrillForm::playedNoteTakesBackThePickedChord()
{
    open(classical, {majorTriad, minorTriad, dominantSeventh});
    // A four-note chord leaves room. The C5, E5 and C6 entered below are one short of it, so no
    // key release submits them.
    startQuestion(dominantSeventh);
    const int minor = choiceOf(minorTriad);
    clickChord(minor);
    QVERIFY(m_form->chordButton(minor)->isChecked());
    // The given note again, then the same key twice: entered once.
    clickKey(columnC5);
    // Even the given C5, which adds nothing to the answer, clears the picked chord.
    QVERIFY(!m_form->chordButton(minor)->isChecked());
    clickKey(columnE5);
    clickKey(columnE5);
    QCOMPARE(midiNumbers(m_drill->answer.notes), (Ints{midiC5, midiE5}));
    // The same note an octave up is another note.
    clickKey(columnC6);
    QCOMPARE(midiNumbers(m_drill->answer.notes), (Ints{midiC5, midiE5, midiC5 + 12}));
    QCOMPARE(m_ended->count(), 0);
    // Three notes out of four do not submit themselves, so the button has to.
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(m_ended->count(), 1);
    QCOMPARE(m_drill->answer.choice, -1);
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    QCOMPARE(m_drill->questionComplexScore.expected, 4);
}

// Notes of a MIDI keyboard come through the hub's queue; a key beyond the
// chord's size is not entered, and letting one go submits.
void TestVChoRecDrillForm::midiKeyboardAnswers()
{
    // Declared first so that the scripted keyboard outlasts its use by the hub, which is detached
    // from it at the end of the test.
    SoundDeviceLists lists;
    ScriptedMidiInput *keyboard = lists.addMidiInput(QStringLiteral("Keys"));
    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    hub.setMidiInput(keyboard);
    hub.setMidiInputOpen(true);
    hub.setMidiInputListening(true);
    open(classical, {majorTriad, minorTriad});
    startQuestion(minorTriad);
    keyboard->receive(noteOnMessage(midiChannel, midiG5, velocity), 0);
    keyboard->receive(noteOnMessage(midiChannel, midiE5 - 1, velocity), 0);
    // The given C5 with G5 and E flat already makes three notes, so this C6 is the key beyond the
    // chord's size.
    keyboard->receive(noteOnMessage(midiChannel, midiC5 + 12, velocity), 0);
    // Queued notes arrive through the event loop, so the check retries instead of reading the
    // answer at once.
    QTRY_COMPARE(m_drill->answer.notes.size(), 3);
    QCOMPARE(m_ended->count(), 0);
    keyboard->receive(noteOffMessage(midiChannel, midiG5, 0), 0);
    QTRY_COMPARE(m_ended->count(), 1);
    // The answer keeps the order of playing, 60, 67, 63, and is still marked right.
    QCOMPARE(midiNumbers(m_drill->answer.notes), (Ints{midiC5, midiG5, midiE5 - 1}));
    m_drill->assessAnswer();
    QVERIFY(m_drill->answerCorrect);
    // Undoes the setup in reverse order, since the hub outlives this test and the keyboard does
    // not.
    hub.setMidiInputListening(false);
    hub.setMidiInputOpen(false);
    hub.setMidiInput(nullptr);
}

void TestVChoRecDrillForm::pictureOnScreen_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<Ints>("chords");
    QTest::newRow("chord recognition")
        << classical << Ints{majorTriad, minorTriad, augmentedTriad, diminishedSeventh,
                             dominantSeventh};
    // An empty list stands for chords taken from the catalogue by the test itself.
    QTest::newRow("jazz chord recognition") << jazz << Ints{};
}

// Under Xvfb: the form placed over the window it belongs to, with the
// piano below it showing the given starting note, as the student sees them.
void TestVChoRecDrillForm::pictureOnScreen()
{
    QFETCH(int, topic);
    QFETCH(Ints, chords);
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    open(topic, chords);
    if (chords.isEmpty()) {
        for (const TChord *chord : TChordCatalogue::instance()->chords) {
            // Sixteen chords fill two columns of eight, the most crowded layout tried here. They
            // are taken in catalogue order without regard to CHOREC.
            if (m_level->chords.size() < 16)
                m_level->chords.addChord(chord->CHORD_NUM);
        }
    }
    m_level->controllers.setController(TLevelControllers::Piano, true);
    QWidget window;
    // The window covers the available screen area, leaving room for the form and the piano.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TScreenDevices devices(&window, &window);
    m_form->setAnchorWidget(&window);
    m_form->setScreenDevices(&devices);
    // Answers the player's box about the missing MIDI output.
    TMessageBoxRecorder boxes;
    startQuestion();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    TPianoWidget *piano = devices.pianoWindow();
    QVERIFY(piano && piano->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(piano->window()));
    // Comparing the whole list also shows that no other key is marked.
    QCOMPARE(NaturalPiano::markedKeys(*piano), Ints{m_drill->startPitch.midiNumber()});
    QVERIFY(!m_form->frameGeometry().intersects(piano->window()->frameGeometry()));

    // The topic number in the name keeps the two rows from overwriting each other's picture.
    const WidgetPicture picture(m_form, QStringLiteral("vchorecdrillform-%1").arg(topic));
    for (int id = 0; id < m_drill->chordChoices.size(); ++id) {
        QRadioButton *button = m_form->chordButton(id);
        // A button narrower than its size hint would cut off the chord name.
        QVERIFY2(button->isVisible() && button->width() >= button->sizeHint().width(),
                 qPrintable(button->text()));
    }
    QLabel *instructions = m_form->instructionsLabel();
    // The height wrapped text needs depends on the width the label was given, so it is worked out
    // from the actual width.
    QVERIFY2(instructions->height() >= instructions->heightForWidth(instructions->width()),
             qPrintable(instructions->text()));
    QPushButton *submit = m_form->submitButton();
    QVERIFY(submit->isVisible() && submit->width() >= submit->sizeHint().width());
    // Window 0 stands for the whole screen, so this picture has the piano and the window behind as
    // well as the form.
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    QVERIFY(!screen.isNull());
    QVERIFY(screen.save(QDir::temp().filePath(
        QStringLiteral("korvel-vchorecdrillform-%1-screen.png").arg(topic))));
    // The devices are local and go when this function returns, while the form lives until cleanup,
    // so the form has to let go of them first.
    m_form->setScreenDevices(nullptr);
}

// The test class is declared in a source file, so the moc output for its Q_OBJECT is included
// after it.
KORVEL_TEST_MAIN(TestVChoRecDrillForm)
#include "tst_vchorecdrillform.moc"
