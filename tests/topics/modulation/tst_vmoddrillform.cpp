/*
 * Drives the modulation drill form as a user would, with clicks, and compares the form and the
 * notes it sends with the drill behind it. Each test that runs builds a session on a seeded level
 * through open() and draws a question through showQuestionWhere() before it looks at the buttons.
 * Most expected values are read from the drill's own fields, so the tests hold for whichever
 * question is drawn. cleanup() drops the session after each test, so nothing passes from one to
 * the next.
 */
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/recordingmidioutput.h"
#include "support/seededformsession.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/midifile/smf.h"
#include "topics/modulation/vmoddrill.h"
#include "topics/modulation/vmoddrillform.h"
#include "topics/modulation/vmodtopic.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

constexpr int topicNum = TVModTopic::topicNumber;
// The default syllabus's steps: four types from major, all nine types,
// and all nine asking the key reached.
constexpr int fromMajor = 23702;
constexpr int allNine = 23703;
constexpr int keyReached = 23705;

// The name of Qt's platform plugin decides: under "offscreen" the picture test is skipped, under
// any other, such as xcb, it runs.
bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// The note numbers a file sounds, in order.
QList<int> noteOnKeys(const TSMF &file)
{
    QList<int> keys;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // By MIDI convention a note-on with velocity 0 ends a note; counting it would list the
        // same key again at its release.
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            keys << event.firstData();
    }
    return keys;
}

// Sorts its own copy, so both sides of a comparison can be passed straight in, temporaries
// included.
QList<int> sorted(QList<int> keys)
{
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

// The modulation form: its answer buttons made for each question, in one
// column or two, answered by real clicks, with the passage heard through
// the recording output at its own tempo and metre.
class TestVModDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void choicesStandInOneColumnOrTwo_data();
    void choicesStandInOneColumnOrTwo();
    void keyQuestionNamesTheStartingKey();
    void playsThePassageAtItsTempo();
    void submitNeedsAChoice();
    void wrongChoiceIsNamed();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    void open(int levelDefNum);
    void showQuestionWhere(const std::function<bool(const TVModDrill &)> &wanted);

    // Owns the session. The three pointers below are only borrowed from it and are valid from
    // open() until cleanup().
    std::unique_ptr<SeededFormSession> m_session;
    RecordingMidiOutput *m_output = nullptr;
    TVModDrill *m_drill = nullptr;
    TVModDrillForm *m_form = nullptr;
};

// QtTest calls this after each test function and each data row, also when the test failed, so the
// next open() starts without an old session.
void TestVModDrillForm::cleanup()
{
    // The session goes first; the borrowed pointers are then cleared so that none is left pointing
    // at what it held.
    m_session.reset();
    m_form = nullptr;
    m_drill = nullptr;
    m_output = nullptr;
}

// Results are handed over through members and the function is void, because the QVERIFY macros
// leave the function they stand in with a plain return.
void TestVModDrillForm::open(int levelDefNum)
{
    m_session = std::make_unique<SeededFormSession>(topicNum, levelDefNum);
    QVERIFY(m_session->isValid());
    m_output = m_session->output;
    m_drill = qobject_cast<TVModDrill *>(m_session->fixture->drill.get());
    m_form = qobject_cast<TVModDrillForm *>(m_session->form);
    // qobject_cast gives null for an object of another class, so this also catches a topic that is
    // registered with a different drill or form.
    QVERIFY(m_drill && m_form);
    QCOMPARE(m_form->objectName(), QStringLiteral("TVModDrillForm"));
}

// Starts up to 200 questions until one meets the predicate, which sees the drill as
// startQuestion() left it. A predicate that returns true takes the first question; a condition
// that is never met fails the test instead of looping for ever.
void TestVModDrillForm::showQuestionWhere(const std::function<bool(const TVModDrill &)> &wanted)
{
    for (int tries = 0; tries < 200; ++tries) {
        QVERIFY(m_session->startQuestion());
        if (wanted(*m_drill))
            return;
    }
    QFAIL("no such question came");
}

void TestVModDrillForm::choicesStandInOneColumnOrTwo_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("firstColumn");
    // With four choices all the buttons stay in column 0. With nine, half rounded up is 5: buttons
    // 0 to 4 go in column 0 and 5 to 8 in column 1.
    QTest::newRow("four from major") << fromMajor << 4;
    QTest::newRow("all nine") << allNine << 5;
}

// A new question's buttons replace the last one's: the choices in order,
// the first half (rounded up) in the first column from seven on.
void TestVModDrillForm::choicesStandInOneColumnOrTwo()
{
    QFETCH(int, level);
    QFETCH(int, firstColumn);
    open(level);
    showQuestionWhere([](const TVModDrill &) { return true; });
    // A QPointer turns null when its object is destroyed, so this copy can tell after the next
    // question whether the old buttons are really gone.
    const QList<QPointer<QRadioButton>> previous(m_form->answerButtons().cbegin(),
                                                 m_form->answerButtons().cend());
    showQuestionWhere([](const TVModDrill &) { return true; });
    // An object released with deleteLater() lives until its posted event is handled. Sending those
    // events here carries the deletions out at once, without going back to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QRadioButton> &gone : previous)
        QVERIFY(gone.isNull());

    const QList<QRadioButton *> &buttons = m_form->answerButtons();
    QCOMPARE(buttons.size(), m_drill->choices.size());
    auto *grid = qobject_cast<QGridLayout *>(m_form->answersFrame()->layout());
    QVERIFY(grid);
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons.at(i)->text(), m_drill->choices.at(i));
        QCOMPARE(buttons.at(i)->parentWidget(), m_form->answersFrame());
        QVERIFY(!buttons.at(i)->isChecked());
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        // The position is looked up through the button's index in the layout, which need not be
        // the same as i.
        grid->getItemPosition(grid->indexOf(buttons.at(i)), &row, &column, &rowSpan, &columnSpan);
        // Of nine choices, button 6 belongs in column 1 at row 6 - 5 = 1, and button 4 in column 0
        // at row 4.
        QCOMPARE(column, i < firstColumn ? 0 : 1);
        QCOMPARE(row, i < firstColumn ? i : i - firstColumn);
    }
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("Which of the following describes the modulation of the played passage?"));
    QCOMPARE(QApplication::focusWidget(), m_form->submitButton());
}

// Any question will do, because the expected sentence is built from the start key of the question
// drawn.
void TestVModDrillForm::keyQuestionNamesTheStartingKey()
{
    open(keyReached);
    showQuestionWhere([](const TVModDrill &) { return true; });
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("The played melody starts in the key of %1. To which key does it modulate?")
                 .arg(m_drill->startKey.name()));
}

// The passage plays once the delay is over, at the recording's tempo and
// in its metre; Replay plays it again from the start.
void TestVModDrillForm::playsThePassageAtItsTempo()
{
    open(allNine);
    showQuestionWhere([](const TVModDrill &) { return true; });
    QCOMPARE(m_form->player().tempo(), m_drill->questionMidi.tempo());
    QCOMPARE(m_form->player().timeSig(), m_drill->questionMidi.timeSig());
    const QList<int> expected = noteOnKeys(m_drill->questionMidi);
    // QTRY_VERIFY runs the event loop while it waits, so the delay can pass and the player can
    // send its notes. Four note-ons make up the first chord.
    QTRY_VERIFY(m_output->noteOnKeys().size() >= 4);
    // Playing stops before the record is emptied; otherwise late notes of the first run could be
    // taken for the start of the replay.
    TAudioSystem::instance()->stopAll();
    m_output->forget();
    QTest::mouseClick(m_form->replayButton(), Qt::LeftButton);
    QTRY_VERIFY(m_output->noteOnKeys().size() >= 4);
    TAudioSystem::instance()->stopAll();
    // The first chord, in any order of its notes.
    QCOMPARE(sorted(m_output->noteOnKeys().mid(0, 4)), sorted(expected.mid(0, 4)));
}

// Submit without a choice: the box asks for one and the question stays;
// the right choice clicked then ends it, marked right.
void TestVModDrillForm::submitNeedsAChoice()
{
    open(fromMajor);
    showQuestionWhere([](const TVModDrill &) { return true; });
    // Connected before the first click, so that a question which ended on the refused Submit would
    // be counted.
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    TMessageBoxRecorder boxes;
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Confirm"));
    QCOMPARE(boxes.last().text, QStringLiteral("You must selected an answer!"));
    QCOMPARE(ended.count(), 0);
    // One index serves both lists, since the buttons stand in the order of the drill's choices.
    clickIndicator(m_form->answerButtons().at(m_drill->correctIndex));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_drill->chosenIndex, m_drill->correctIndex);
    m_drill->assessAnswer();
    QVERIFY(m_drill->answerCorrect);
}

// Here isAnswerCorrect() returns the complaint as text, not a truth value, and the text has to
// name the choice that was clicked.
void TestVModDrillForm::wrongChoiceIsNamed()
{
    open(keyReached);
    showQuestionWhere([](const TVModDrill &) { return true; });
    TMessageBoxRecorder boxes;
    // The next choice, wrapping round at the end: of nine with the right one at 8, (8 + 1) % 9 =
    // 0. It differs from the right one as long as there are at least two choices.
    const int wrong = (m_drill->correctIndex + 1) % m_drill->choices.size();
    clickIndicator(m_form->answerButtons().at(wrong));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(m_drill->chosenIndex, wrong);
    QCOMPARE(m_drill->isAnswerCorrect(), QStringLiteral("You chose %1.").arg(m_drill->choices.at(wrong)));
}

void TestVModDrillForm::pictureOnScreen_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::newRow("nine types") << allNine << "vmoddrillform_types";
    QTest::newRow("key reached") << keyReached << "vmoddrillform_keys";
}

// Under Xvfb: the form with the right answer chosen, every button whole
// within it.
void TestVModDrillForm::pictureOnScreen()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    // Set before open(), so that the form is built and measured with the style sheet applied.
    const StyleSheetInForce styleSheet;
    TMessageBoxRecorder boxes;
    open(level);
    // Seven choices or more fill two columns; questions with fewer are passed over, so the picture
    // shows the fuller layout.
    showQuestionWhere([](const TVModDrill &drill) { return drill.choices.size() >= 7; });
    clickIndicator(m_form->answerButtons().at(m_drill->correctIndex));
    const WidgetPicture picture(m_form, name);
    QVERIFY(!picture.image().isNull());
    QList<QWidget *> shown{m_form->submitButton(), m_form->replayButton(), m_form->helpButton(),
                           m_form->instructionsLabel()};
    for (QRadioButton *button : m_form->answerButtons()) {
        // The answer buttons also go through the checks against the whole form below.
        shown << button;
        // Every row whole inside the frame.
        QVERIFY(m_form->answersFrame()->contentsRect().contains(
            QRect(button->mapTo(m_form->answersFrame(), QPoint()), button->size())));
    }
    // qAsConst makes the loop use the const iterators, so the list is not detached.
    for (QWidget *widget : qAsConst(shown)) {
        QVERIFY(widget->isVisible());
        // mapTo() turns the widget's own corner into form coordinates, as the widget may sit
        // several parents deep.
        QVERIFY(m_form->rect().contains(QRect(widget->mapTo(m_form, QPoint()), widget->size())));
        // Whole means as wide as the size hint, or as the maximum where that is smaller: a hint of
        // 120 with a maximum of 100 asks for 100.
        QVERIFY(widget->width() >= qMin(widget->sizeHint().width(), widget->maximumWidth()));
        QVERIFY2(widget->height() >= qMin(widget->sizeHint().height(), widget->maximumHeight()),
                 qPrintable(QStringLiteral("%1 %2").arg(widget->height()).arg(widget->sizeHint().height())));
    }
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// the class definition.
KORVEL_TEST_MAIN(TestVModDrillForm)
#include "tst_vmoddrillform.moc"
