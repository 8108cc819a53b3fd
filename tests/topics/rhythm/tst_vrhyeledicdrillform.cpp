#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/drillbuttonbox.h"
#include "editors/selectors/selectrhythmelementsbtn.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbareventdivision.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationsystem.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/rhythmelementcodes.h"
#include "topics/rhythm/vrhyeledicdrill.h"
#include "topics/rhythm/vrhyeledicdrillform.h"
#include "topics/rhythm/vrhyelediclevel.h"
#include "topics/rhythm/vrhyeledictopic.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using T = TTimeSigClass;
using Cursor = QList<int>;
using Walk = QList<Cursor>;

constexpr int eleDic = TVRhyEleDicTopic::topicNumber;
constexpr int threeQuavers = 10;
constexpr int crotchetQuaver = 11;
constexpr int quaverCrotchet = 18;
constexpr int drumNote = 38;
constexpr int countInNote = 76;
constexpr int clickNote = 77;
// Fast enough that a question plays in a few seconds.
constexpr int fastSimpleTempo = 240;
constexpr int fastCompoundTempo = 160;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// The rhythm element dictation form as the student uses it: element
// pictures clicked onto the cursor's beat, the staff clicked to move the
// cursor, then Submit.
class TestVRhyEleDicDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void padOffersTheQuestionsKindAndLevelOnly_data();
    void padOffersTheQuestionsKindAndLevelOnly();
    void cursorWalksTheBeatsAndWraps_data();
    void cursorWalksTheBeatsAndWraps();
    void staffClickMovesTheCursorToItsBeat_data();
    void staffClickMovesTheCursorToItsBeat();
    void answerEnteredOnThePadIsRight();
    void submitBeforeEveryBeatAsksForThem();
    void clearReturnsToRestsAndTheFirstBeat();
    void replayClicksBarsOnlyWithTheMetronome_data();
    void replayClicksBarsOnlyWithTheMetronome();
    void pictureOnScreen();

private:
    // A fixture over a level of the bars in the time signature with the
    // elements, and a question shown.
    void open(T::Type timeSig, int bars, const QList<int> &elements);
    void clickElement(int element);
    // Clicks the staff over the event column of the bar.
    void clickStaff(int bar, int column);
    Cursor cursor() const
    {
        return {m_form->cursorPosition(), m_form->cursorBar(), m_form->cursorBeat()};
    }

    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
    std::unique_ptr<TopicFixture> m_fixture;
    TVRhyEleDicDrill *m_drill = nullptr;
    TVRhyEleDicDrillForm *m_form = nullptr;
};

void TestVRhyEleDicDrillForm::cleanup()
{
    TAudioSystem::instance()->stopAll();
    m_fixture.reset();
    m_devices.reset();
    m_output = nullptr;
    m_form = nullptr;
    m_drill = nullptr;
}

void TestVRhyEleDicDrillForm::open(T::Type timeSig, int bars, const QList<int> &elements)
{
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_fixture = std::make_unique<TopicFixture>(eleDic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TAudioSystem::instance()->openMidiOutput(nullptr);
    TProgramSettings::instance()->delay_before_play_msecs = 0;
    auto *level = qobject_cast<TVRhyEleDicLevel *>(m_fixture->level.get());
    m_drill = qobject_cast<TVRhyEleDicDrill *>(m_fixture->drill.get());
    QVERIFY(level && m_drill);
    level->timeSigs = {timeSig};
    level->numberOfBars = bars;
    level->simpleTempo = fastSimpleTempo;
    level->compoundTempo = fastCompoundTempo;
    for (int element : elements)
        level->elements[element] = true;
    m_drill->options.drum = drumNote;
    m_drill->options.metronomeStart = countInNote;
    m_drill->options.metronomeBeat = clickNote;
    m_form = qobject_cast<TVRhyEleDicDrillForm *>(m_fixture->form());
    QVERIFY(m_form);
    QCOMPARE(m_form->objectName(), QStringLiteral("TVRhyEleDicDrillForm"));
    seedRandom(11);
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestVRhyEleDicDrillForm::clickElement(int element)
{
    QAbstractButton *button = m_form->elementPad()->elementButton(element);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestVRhyEleDicDrillForm::clickStaff(int bar, int column)
{
    TNotation *score = m_form->notation();
    const TNotationBar *notationBar = score->barAt(bar);
    QVERIFY(notationBar);
    const TNotationSystem *line = notationBar->system();
    const TNotationMeasure *measure = notationBar->measure(0);
    const TNotationDivision *division = notationBar->eventColumn(column);
    QVERIFY(division);
    const int x = line->position.x + notationBar->position.x + division->position.x;
    const int y = line->position.y + notationBar->position.y + measure->position.y;
    const QPoint at(score->scaled(x), score->scaled(y));
    QTest::mouseMove(score->contentWidget(), at);
    QTest::mouseRelease(score->contentWidget(), Qt::LeftButton, {}, at);
}

void TestVRhyEleDicDrillForm::padOffersTheQuestionsKindAndLevelOnly_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<bool>("simple");
    QTest::newRow("3/4") << int(T::ts34) << true;
    QTest::newRow("6/8") << int(T::ts68) << false;
}

// The pad shows the question's kind of time and enables only the
// elements of that kind the level selects.
void TestVRhyEleDicDrillForm::padOffersTheQuestionsKindAndLevelOnly()
{
    QFETCH(int, timeSig);
    QFETCH(bool, simple);
    const QList<int> selected{0, 3, 26, threeQuavers, quaverCrotchet, 50};
    open(T::Type(timeSig), 1, selected);
    QCOMPARE(m_form->instructionsLabel()->text(), QStringLiteral("Notate the played rhythm."));
    TSelectRhythmElementsBtn *pad = m_form->elementPad();
    QCOMPARE(pad->isSimpleShown(), simple);
    for (int element = 0; element < RhythmElementCount; ++element) {
        QCOMPARE(pad->elementButton(element)->isEnabled(),
                 selected.contains(element) && rhythmElementIsSimple(element) == simple);
    }
    // A disabled picture puts nothing in.
    const int other = simple ? threeQuavers : 0;
    clickElement(other);
    QCOMPARE(m_drill->answerElements.first(), -1);
    QCOMPARE(m_form->cursorPosition(), 1);
}

void TestVRhyEleDicDrillForm::cursorWalksTheBeatsAndWraps_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<Walk>("walk");

    QTest::newRow("6/8, two bars") << int(T::ts68)
                                   << Walk{{2, 1, 4}, {3, 2, 1}, {4, 2, 4}, {1, 1, 1}};
    QTest::newRow("3/4, two bars")
        << int(T::ts34)
        << Walk{{2, 1, 2}, {3, 1, 3}, {4, 2, 1}, {5, 2, 2}, {6, 2, 3}, {1, 1, 1}};
}

// Each picture clicked fills the cursor's beat and moves on: dotted beats
// 1 and 4 of each 6/8 bar, every crotchet of 3/4, then back to the start;
// a second pass overwrites.
void TestVRhyEleDicDrillForm::cursorWalksTheBeatsAndWraps()
{
    QFETCH(int, timeSig);
    QFETCH(Walk, walk);
    open(T::Type(timeSig), 2, {0, 3, threeQuavers, crotchetQuaver});
    const int element = m_drill->simpleTime ? 0 : threeQuavers;
    const int second = m_drill->simpleTime ? 3 : crotchetQuaver;
    QCOMPARE(cursor(), (Cursor{1, 1, 1}));
    for (const Cursor &expected : walk) {
        clickElement(element);
        QCOMPARE(cursor(), expected);
    }
    QCOMPARE(m_drill->answerElements, QVector<int>(walk.count(), element).toList());
    QVERIFY(m_form->elementPad()->elementButton(element)->isChecked());
    clickElement(second);
    QCOMPARE(m_drill->answerElements.first(), second);
    QCOMPARE(m_drill->answerElements.mid(1), QVector<int>(walk.count() - 1, element).toList());
}

void TestVRhyEleDicDrillForm::staffClickMovesTheCursorToItsBeat_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("column");
    QTest::addColumn<Cursor>("expected");

    // Three quavers a beat: column 4 is the second quaver of beat 2.
    QTest::newRow("6/8 second quaver of the dotted beat")
        << int(T::ts68) << 1 << 4 << Cursor{4, 2, 4};
    QTest::newRow("6/8 first quaver") << int(T::ts68) << 0 << 0 << Cursor{1, 1, 1};
    QTest::newRow("6/8 last quaver") << int(T::ts68) << 0 << 5 << Cursor{2, 1, 4};
    // Two quavers a beat: column 3 is the second quaver of beat 2.
    QTest::newRow("2/4 second quaver") << int(T::ts24) << 1 << 3 << Cursor{4, 2, 2};
}

// A click on any note of a beat puts the cursor on that beat and presses
// its element.
void TestVRhyEleDicDrillForm::staffClickMovesTheCursorToItsBeat()
{
    QFETCH(int, timeSig);
    QFETCH(int, bar);
    QFETCH(int, column);
    QFETCH(Cursor, expected);
    open(T::Type(timeSig), 2, {0, 3, threeQuavers, crotchetQuaver});
    const int element = m_drill->simpleTime ? 0 : threeQuavers;
    for (int beat = 0; beat < m_drill->totalBeats; ++beat)
        clickElement(element);
    QCOMPARE(cursor(), (Cursor{1, 1, 1}));
    clickStaff(bar, column);
    QCOMPARE(cursor(), expected);
    QVERIFY(m_form->elementPad()->elementButton(element)->isChecked());
}

// The question's elements clicked in order and submitted are marked right.
void TestVRhyEleDicDrillForm::answerEnteredOnThePadIsRight()
{
    open(T::ts68, 2, {threeQuavers, crotchetQuaver, quaverCrotchet});
    for (int element : qAsConst(m_drill->questionElements))
        clickElement(element);
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    m_drill->assessAnswer();
    QVERIFY(m_drill->answerCorrect);
    QCOMPARE(m_drill->questionComplexScore.expected, 4);
    QCOMPARE(m_drill->questionComplexScore.incorrect, 0);
}

// Submit with a beat still empty asks for every element and answering goes
// on; the last element entered lets it through.
void TestVRhyEleDicDrillForm::submitBeforeEveryBeatAsksForThem()
{
    open(T::ts34, 1, {0, 3});
    clickElement(0);
    clickElement(3);
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    TMessageBoxRecorder boxes;
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You have not entered all the elements!"));
    QCOMPARE(ended.count(), 0);
    QCOMPARE(cursor(), (Cursor{3, 1, 3}));
    clickElement(0);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_drill->answerElements, (QList<int>{0, 3, 0}));
}

// Clear My Answer empties the row and returns the cursor to the start.
void TestVRhyEleDicDrillForm::clearReturnsToRestsAndTheFirstBeat()
{
    open(T::ts24, 1, {0, 3});
    clickElement(3);
    QCOMPARE(m_drill->answerElements, (QList<int>{3, -1}));
    QPushButton *clear = m_form->drillButtonBox()->button(TDrillButtonBox::ClearAnswer);
    QVERIFY(clear && clear->isVisible());
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(m_drill->answerElements, (QList<int>{-1, -1}));
    QCOMPARE(cursor(), (Cursor{1, 1, 1}));
    QVERIFY(!m_form->elementPad()->elementButton(3)->isChecked());
}

void TestVRhyEleDicDrillForm::replayClicksBarsOnlyWithTheMetronome_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<bool>("metronome");
    QTest::newRow("2/4, metronome off") << int(T::ts24) << false;
    QTest::newRow("2/4, metronome on") << int(T::ts24) << true;
    QTest::newRow("6/8, metronome on") << int(T::ts68) << true;
}

// Replay plays the drum strokes after the count-in bar, which always
// sounds; each bar's first beat clicks only while the metronome is on.
void TestVRhyEleDicDrillForm::replayClicksBarsOnlyWithTheMetronome()
{
    QFETCH(int, timeSig);
    QFETCH(bool, metronome);
    open(T::Type(timeSig), 2, {0, 3, threeQuavers, crotchetQuaver});
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    QTRY_VERIFY(player.isPlaying());
    TAudioSystem::instance()->stopAll();
    QTRY_VERIFY(!player.isPlaying());
    m_output->forget();
    int strokes = 0;
    for (int element : qAsConst(m_drill->questionElements))
        strokes += m_drill->simpleTime ? (element == 0 ? 2 : 4) : (element == threeQuavers ? 3 : 2);
    m_drill->metronomeOn = metronome;
    QTest::mouseClick(m_form->replayButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_output->noteOnKeys().count(drumNote) == strokes, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), 20000);
    const QList<int> keys = m_output->noteOnKeys();
    QCOMPARE(keys.count(drumNote), strokes);
    // The count-in bar clicks every beat, its first with the accent note;
    // each bar's first beat clicks with it too while the metronome is on.
    QVERIFY(keys.count(clickNote) > 0);
    QCOMPARE(keys.count(countInNote), 1 + (metronome ? m_drill->barCount : 0));
}

// Under Xvfb: a 6/8 question of two bars with its first three beats
// entered and the cursor on the fourth.
void TestVRhyEleDicDrillForm::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    open(T::ts68, 2, {threeQuavers, crotchetQuaver, quaverCrotchet, 13, 40});
    clickElement(threeQuavers);
    clickElement(crotchetQuaver);
    clickElement(quaverCrotchet);
    const WidgetPicture picture(m_form, QStringLiteral("vrhyeledicdrillform"));
    QVERIFY(!picture.image().isNull());
    for (QWidget *widget : {static_cast<QWidget *>(m_form->notation()),
                            static_cast<QWidget *>(m_form->elementPad()),
                            static_cast<QWidget *>(m_form->submitButton())}) {
        QVERIFY(widget->isVisible());
        QVERIFY(m_form->rect().contains(
            QRect(widget->mapTo(m_form, QPoint()), widget->size())));
    }
}

KORVEL_TEST_MAIN(TestVRhyEleDicDrillForm)
#include "tst_vrhyeledicdrillform.moc"
