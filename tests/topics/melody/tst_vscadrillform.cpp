#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/instruments/screendevices.h"
#include "sound/audiosystem.h"
#include "support/messageboxrecorder.h"
#include "support/naturalpiano.h"
#include "support/notemidinumbers.h"
#include "support/scriptedmidiinput.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/scalelist.h"
#include "theory/midifile/midimessage.h"
#include "topics/melody/vscadrill.h"
#include "topics/melody/vscadrillform.h"
#include "topics/melody/vscalevel.h"
#include "topics/melody/vscatopic.h"

#include <QDir>
#include <QFrame>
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

constexpr int classical = TVScaTopic::classicalTopicNumber;
constexpr int jazz = TVScaTopic::jazzTopicNumber;

constexpr int majorScale = 1;
constexpr int naturalMinor = 2;
constexpr int harmonicMinor = 4;
constexpr int dorian = 6;
constexpr int mixolydian = 9;

// White keys of the natural piano (A0 is column 0): C5 (middle C) to C6.
constexpr int columnC5 = 23;
constexpr int columnD5 = 24;
constexpr int columnE5 = 25;
constexpr int columnC6 = 30;
constexpr int midiC5 = 60;
constexpr int midiChannel = 1;
constexpr int velocity = 100;
constexpr int maxDraws = 100;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}


Ints firstScales(int count)
{
    Ints numbers;
    for (int number = 1; number <= count; ++number)
        numbers << number;
    return numbers;
}

} // namespace

// The scale-recognition form as the student uses it: scale names as radio
// buttons clicked with the mouse, and the scale played back on the
// on-screen piano (real mouse events) or a MIDI keyboard, both arriving
// through the note input hub, with the starting note given.
class TestVScaDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void levelScalesBecomeButtons_data();
    void levelScalesBecomeButtons();
    void playedNotesTakeBackTheChosenName();
    void playedScaleSubmitsOnTheLastRelease();
    void chosenNameIsMarked_data();
    void chosenNameIsMarked();
    void nothingChosenOrPlayedIsNoAnswer();
    void onlyTheInstrumentWithoutOtherEntry();
    void midiKeyboardAnswers();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // A fixture of the topic over a level of those scales, ascending from
    // a fixed C5.
    void open(int topic, const Ints &scales);
    // Starts questions until the scale asked is the wanted one (any for -1).
    void startQuestion(int wanted = -1);
    void pressKey(int column);
    void releaseKey(int column);
    void clickKey(int column);
    void clickScale(int id);
    int choiceOf(int scaleNum) const;

    std::unique_ptr<TPianoWidgetDesktop> m_piano;
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<QSignalSpy> m_ended;
    TVScaLevel *m_level = nullptr;
    TVScaDrill *m_drill = nullptr;
    TVScaDrillForm *m_form = nullptr;
};

void TestVScaDrillForm::initTestCase()
{
    m_piano = NaturalPiano::make();
}

void TestVScaDrillForm::cleanupTestCase()
{
    TAudioSystem::instance()->midiHub.setPianoWidget(nullptr);
    m_piano.reset();
}

// The screen devices of a test take the hub's piano away when they go.
void TestVScaDrillForm::init()
{
    TAudioSystem::instance()->midiHub.setPianoWidget(m_piano.get());
}

void TestVScaDrillForm::cleanup()
{
    if (m_form)
        m_form->setInputConnected(false);
    TAudioSystem::instance()->stopAll();
    m_ended.reset();
    m_fixture.reset();
    m_form = nullptr;
    m_drill = nullptr;
    m_level = nullptr;
}

void TestVScaDrillForm::open(int topic, const Ints &scales)
{
    m_fixture = std::make_unique<TopicFixture>(topic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_level = qobject_cast<TVScaLevel *>(m_fixture->level.get());
    m_drill = qobject_cast<TVScaDrill *>(m_fixture->drill.get());
    QVERIFY(m_level && m_drill);
    m_level->scales.scales.assignByNumbers(scales);
    m_level->startNoteRange.fixedStart = true;
    m_level->startNoteRange.startNote = TPitch::middleC();
    m_form = qobject_cast<TVScaDrillForm *>(m_fixture->form());
    QVERIFY(m_form);
    m_ended = std::make_unique<QSignalSpy>(m_form, &TDrillForm::questionEnded);
    seedRandom(29);
}

void TestVScaDrillForm::startQuestion(int wanted)
{
    TTaskResult result;
    for (int i = 0; i < maxDraws; ++i) {
        QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
        if (wanted < 0 || m_drill->scale->SCALE_NUM == wanted)
            break;
    }
    QVERIFY(wanted < 0 || m_drill->scale->SCALE_NUM == wanted);
    m_form->setInputConnected(true);
}

void TestVScaDrillForm::pressKey(int column)
{
    QTest::mousePress(m_piano.get(), Qt::LeftButton, {}, NaturalPiano::whiteColumn(column));
}

void TestVScaDrillForm::releaseKey(int column)
{
    QTest::mouseRelease(m_piano.get(), Qt::LeftButton, {}, NaturalPiano::whiteColumn(column));
}

void TestVScaDrillForm::clickKey(int column)
{
    pressKey(column);
    releaseKey(column);
}

void TestVScaDrillForm::clickScale(int id)
{
    QRadioButton *button = m_form->scaleButton(id);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
}

int TestVScaDrillForm::choiceOf(int scaleNum) const
{
    return m_drill->choices.indexOf(TScaleList::instance()->findScale(scaleNum));
}

void TestVScaDrillForm::levelScalesBecomeButtons_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("scaleCount");
    QTest::addColumn<Ints>("perColumn");
    QTest::newRow("five scales") << classical << 5 << Ints{5, 0};
    QTest::newRow("twelve jazz scales") << jazz << 12 << Ints{8, 4};
    QTest::newRow("twenty scales") << classical << 20 << Ints{8, 8};
}

// Up to sixteen names, down the first column of eight and then the
// second, always the asked scale's among them, none chosen.
void TestVScaDrillForm::levelScalesBecomeButtons()
{
    QFETCH(int, topic);
    QFETCH(int, scaleCount);
    QFETCH(Ints, perColumn);
    open(topic, firstScales(scaleCount));
    for (int question = 0; question < 10; ++question) {
        startQuestion();
        QCOMPARE(m_drill->choices.count(), qMin(scaleCount, int(TVScaDrill::maxChoices)));
        QVERIFY(m_drill->choices.contains(m_drill->scale));
        auto *grid = qobject_cast<QGridLayout *>(m_form->scaleGroup()->layout());
        QVERIFY(grid);
        Ints shownPerColumn{0, 0};
        for (int id = 0; id < TVScaDrillForm::scaleButtonCount; ++id) {
            QRadioButton *button = m_form->scaleButton(id);
            QVERIFY(!button->isChecked());
            int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(row, id % 8);
            QCOMPARE(column, id / 8);
            QCOMPARE(button->isVisibleTo(m_form), id < m_drill->choices.count());
            if (id < m_drill->choices.count()) {
                QCOMPARE(button->text(), m_drill->choices.at(id)->displayName());
                ++shownPerColumn[column];
            }
        }
        QCOMPARE(shownPerColumn, perColumn);
        QVERIFY(m_form->scaleGroup()->isEnabled());
        QCOMPARE(m_form->instructionsLabel()->text(), QStringLiteral("Identify the scale."));
    }
}

// A played note takes back the chosen name; the starting note, given, is
// the first note, and playing it again adds nothing.
void TestVScaDrillForm::playedNotesTakeBackTheChosenName()
{
    open(classical, {majorScale, naturalMinor, harmonicMinor});
    startQuestion(majorScale);
    QCOMPARE(noteMidiNumbers(m_drill->answer.notes), Ints{midiC5});
    QCOMPARE(m_drill->answer.notes.size(), 1);
    QVERIFY(!m_form->notesEnteredLabel()->isVisibleTo(m_form));
    const int minor = choiceOf(naturalMinor);
    clickScale(minor);
    QVERIFY(m_form->scaleButton(minor)->isChecked());

    clickKey(columnC5);
    QVERIFY(!m_form->scaleButton(minor)->isChecked());
    QCOMPARE(m_drill->answer.notes.size(), 1);
    QVERIFY(!m_form->notesEnteredLabel()->isVisibleTo(m_form));

    clickScale(minor);
    clickKey(columnD5);
    QVERIFY(!m_form->scaleButton(minor)->isChecked());
    QCOMPARE(m_drill->answer.notes.size(), 2);
    QVERIFY(m_form->notesEnteredLabel()->isVisibleTo(m_form));
    QCOMPARE(m_form->notesEnteredLabel()->text(), QStringLiteral("You have entered 2 note(s)."));
    clickKey(columnE5);
    QCOMPARE(m_form->notesEnteredLabel()->text(), QStringLiteral("You have entered 3 note(s)."));
    // The starting note later in the scale is a note of the answer.
    clickKey(columnC5);
    QCOMPARE(noteMidiNumbers(m_drill->answer.notes), (Ints{60, 62, 64, 60}));
    QCOMPARE(m_ended->count(), 0);
}

// Notes beyond the scale's length are not entered; releasing any key once
// the scale is complete submits it.
void TestVScaDrillForm::playedScaleSubmitsOnTheLastRelease()
{
    open(classical, {majorScale, naturalMinor});
    startQuestion(majorScale);
    for (int column = columnD5; column < columnC6; ++column)
        clickKey(column);
    QCOMPARE(m_drill->answer.notes.size(), 7);
    pressKey(columnC6);
    QCOMPARE(m_drill->answer.notes.size(), 8);
    pressKey(columnC5);
    QCOMPARE(m_drill->answer.notes.size(), 8);
    QCOMPARE(m_ended->count(), 0);
    releaseKey(columnC5);
    QCOMPARE(m_ended->count(), 1);
    QCOMPARE(m_ended->first().first().toInt(), int(TDrillForm::Answered));
    QCOMPARE(m_drill->answer.choice, -1);
    m_drill->assessAnswer();
    QVERIFY2(m_drill->answerCorrect, qPrintable(m_drill->assessmentText));
    QCOMPARE(m_drill->questionComplexScore.correct, 8);
}

void TestVScaDrillForm::chosenNameIsMarked_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("assessment");
    QTest::newRow("right") << int(majorScale) << QString();
    QTest::newRow("wrong")
        << int(naturalMinor) << QStringLiteral("The scale was C Major.  You chose Natural Minor.");
}

void TestVScaDrillForm::chosenNameIsMarked()
{
    QFETCH(int, chosen);
    QFETCH(QString, assessment);
    open(classical, {majorScale, naturalMinor, harmonicMinor, dorian, mixolydian});
    startQuestion(majorScale);
    clickScale(choiceOf(chosen));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(m_ended->count(), 1);
    QCOMPARE(m_drill->answer.choice, choiceOf(chosen));
    m_drill->assessAnswer();
    QCOMPARE(m_drill->assessmentText, assessment);
    QCOMPARE(m_drill->answerCorrect, assessment.isEmpty());
}

// Submit with the starting note alone asks for an answer; the answer then
// starts again from the starting note, and the scale is not played again.
// Replay, too, starts the answer again.
void TestVScaDrillForm::nothingChosenOrPlayedIsNoAnswer()
{
    open(classical, {majorScale, naturalMinor});
    startQuestion();
    TMessageBoxRecorder boxes;
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Confirm"));
    QCOMPARE(boxes.last().text, QStringLiteral("You have not selected a scale, or entered any notes!"));
    QCOMPARE(m_ended->count(), 0);
    QCOMPARE(noteMidiNumbers(m_drill->answer.notes), Ints{midiC5});
    QCOMPARE(m_drill->answer.notes.size(), 1);
    QVERIFY(!m_form->playDelayTimer.isActive());

    clickKey(columnD5);
    QCOMPARE(m_drill->answer.notes.size(), 2);
    QTest::mouseClick(m_form->replayButton(), Qt::LeftButton);
    QCOMPARE(noteMidiNumbers(m_drill->answer.notes), Ints{midiC5});
    QCOMPARE(m_drill->answer.notes.size(), 1);
    QVERIFY(!m_form->notesEnteredLabel()->isVisibleTo(m_form));
    QCOMPARE(m_ended->count(), 0);
}

// With a controller allowed and the other entry switched off, the scale
// must be played: the names cannot be chosen.
void TestVScaDrillForm::onlyTheInstrumentWithoutOtherEntry()
{
    open(classical, {majorScale, naturalMinor});
    m_level->controllers.setController(TLevelControllers::Piano, true);
    m_level->controllers.disableOtherEntry = true;
    startQuestion();
    QVERIFY(!m_form->scaleGroup()->isEnabled());
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("Identify the scale, play it including the starting note on the "
                            "keyboard, then press OK."));
}

// Notes of a MIDI keyboard come through the hub's queue, as the on-screen
// piano's do.
void TestVScaDrillForm::midiKeyboardAnswers()
{
    SoundDeviceLists lists;
    ScriptedMidiInput *keyboard = lists.addMidiInput(QStringLiteral("Keys"));
    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    hub.setMidiInput(keyboard);
    hub.setMidiInputOpen(true);
    hub.setMidiInputListening(true);
    open(classical, {majorScale, naturalMinor});
    startQuestion(naturalMinor);
    const Ints minor{60, 62, 63, 65, 67, 68, 70, 72};
    for (const int note : minor.mid(1))
        keyboard->receive(noteOnMessage(midiChannel, note, velocity), 0);
    QTRY_COMPARE(m_drill->answer.notes.size(), 8);
    QCOMPARE(m_ended->count(), 0);
    keyboard->receive(noteOffMessage(midiChannel, minor.last(), 0), 0);
    QTRY_COMPARE(m_ended->count(), 1);
    QCOMPARE(noteMidiNumbers(m_drill->answer.notes), minor);
    m_drill->assessAnswer();
    QVERIFY(m_drill->answerCorrect);
    hub.setMidiInputListening(false);
    hub.setMidiInputOpen(false);
    hub.setMidiInput(nullptr);
}

void TestVScaDrillForm::pictureOnScreen_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<Ints>("scales");
    QTest::newRow("scale recognition") << classical << Ints{1, 2, 3, 4, 6, 9};
    // The modes of the major scale and of the melodic minor, the
    // symmetric, bebop and blues scales: sixteen names of eighteen.
    QTest::newRow("jazz scale recognition")
        << jazz << Ints{5, 6, 7, 8, 9, 10, 11, 22, 25, 24, 21, 16, 17, 18, 28, 29, 14, 15};
}

// Under Xvfb: the form placed over the window it belongs to, with the
// piano below it showing the given starting note, as the student sees
// them after playing two notes of the scale.
void TestVScaDrillForm::pictureOnScreen()
{
    QFETCH(int, topic);
    QFETCH(Ints, scales);
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    open(topic, scales);
    m_level->controllers.setController(TLevelControllers::Piano, true);
    QWidget window;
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
    QCOMPARE(NaturalPiano::markedKeys(*piano), Ints{m_drill->startNote.pitch().midiNumber()});
    QVERIFY(!m_form->frameGeometry().intersects(piano->window()->frameGeometry()));
    // Two notes played on the keyboard's own hub.
    for (const int semitones : {2, 4}) {
        TPitch pitch;
        pitch.setFromMidi(m_drill->startNote.pitch().midiNumber() + semitones, true);
        emit piano->pianoEvent(pitch.noteName, pitch.octave, velocity);
    }
    QCOMPARE(m_drill->answer.notes.size(), 3);

    const WidgetPicture picture(m_form, QStringLiteral("vscadrillform-%1").arg(topic));
    QVERIFY(!picture.image().isNull());
    QList<const QWidget *> shown{m_form->instructionsLabel(), m_form->scaleGroup(),
                                 m_form->notesEnteredLabel(), m_form->submitButton(),
                                 m_form->replayButton()};
    for (int id = 0; id < m_drill->choices.count(); ++id)
        shown << m_form->scaleButton(id);
    const QString cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    for (const QWidget *widget : shown) {
        const QRect area(widget->mapTo(m_form, QPoint(0, 0)), widget->size());
        QVERIFY2(m_form->rect().contains(area), qPrintable(widget->objectName()));
    }
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    QVERIFY(screen.save(QDir::temp().filePath(
        QStringLiteral("korvel-vscadrillform-%1-screen.png").arg(topic))));
    m_form->setScreenDevices(nullptr);
}

KORVEL_TEST_MAIN(TestVScaDrillForm)
#include "tst_vscadrillform.moc"
