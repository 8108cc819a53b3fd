/*
 * Clicks through the jazz chord-progression form as a student would and compares what the form,
 * the drill and the result page hold afterwards. The tests first call open(), which builds the
 * fixture and sets the drill and form pointers that the other helpers read, so it has to come
 * before them. showQuestionWhere() then redraws questions until one fits the test, and clicks
 * enter chords or pick a row. After the click on submit the tests that mark an answer call
 * assessAnswer() themselves and read the marks from the drill. cleanup() takes the shared state
 * down again after each test row.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "drill/instruments/chordbutton.h"
#include "drill/instruments/jazchoprobuttons.h"
#include "drill/instruments/jazzchordframe.h"
#include "drill/instruments/jazzchordgrid.h"
#include "editors/selectors/selectscaledegree.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/resultdesktopform.h"
#include "student/resultform.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/recordingmidioutput.h"
#include "support/shownresultpage.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/jazz/vjazchoprodrill.h"
#include "topics/jazz/vjazchoprodrillform.h"
#include "topics/jazz/vjazchoprotopic.h"
#include "widgets/buttongroup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

constexpr int topicNum = TVJazChoProTopic::topicNumber;
// The default syllabus's first step (major II - V - I in C, F and B flat,
// the first chord given) and its turnarounds, entered or picked.
constexpr int firstSteps = 21701;
constexpr int turnarounds = 21703;
// Ids of the palette's chord buttons within their button group; clickChord() finds a button by
// comparing these.
constexpr int majorSeventh = 5;
constexpr int dominantSeventh = 11;
constexpr int majorSixth = 10;
constexpr int minorSeventh = 14;

bool onScreen()
{
    // The offscreen platform plugin draws to no real display, so the picture tests skip themselves
    // there.
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

bool isHighlighted(const QWidget *frame)
{
    // A frame without this property returns an invalid variant, which reads as false, so it counts
    // as not highlighted.
    return frame->property("highlighted").toBool();
}

// One chord as the student names it on the palette: a letter (1 C to 7
// B), its accidental and a chord button.
struct PaletteChord
{
    int letter;
    // Zero is a natural and makes clickChord() leave the accidental buttons alone; 1 is a sharp,
    // as in the E#6 row.
    int accidental;
    int chordNum;
};

} // namespace

// The jazz chord-progression form answered by real clicks: chords entered
// through the palette into the frames one after the other, a choice row
// picked by a click on one of its chords, the refusals of an incomplete
// answer, and the form and the result page pictured under Xvfb.
class TestVJazChoProDrillForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name after each test function and, where there is a data
    // table, after each row.
    void cleanup();
    void enterChordsByClicks_data();
    void enterChordsByClicks();
    void clickOnAChordPicksItsRow();
    void incompleteAnswersAreRefused_data();
    void incompleteAnswersAreRefused();
    void pictureOnScreen_data();
    void pictureOnScreen();
    void resultPageOnScreen();

private:
    // The helpers stay out of the private slots, because Qt Test would run them there as tests.
    void open(int levelDefNum);
    void showQuestionWhere(const std::function<bool(const TVJazChoProDrill &)> &wanted);
    void clickChord(const PaletteChord &chord);
    // F major's II - V - I with its sixth: Gm7 C7 Fmaj7 F6, entered after
    // the given first chord, the third chord as asked.
    void enterTheProgression(const PaletteChord &third);

    // Declared before the fixture, so that even without cleanup() the fixture is destroyed first
    // and the device lists outlive it.
    std::unique_ptr<SoundDeviceLists> m_devices;
    std::unique_ptr<TopicFixture> m_fixture;
    // Both pointers are borrowed from the fixture, so they are valid only between open() and
    // cleanup().
    TVJazChoProDrill *m_drill = nullptr;
    TVJazChoProDrillForm *m_form = nullptr;
};

void TestVJazChoProDrillForm::cleanup()
{
    // Sound stops while the drill and form that may have started it still exist. The fixture goes
    // next, then the pointers into it are cleared, and the device lists go last.
    TAudioSystem::instance()->stopAll();
    m_fixture.reset();
    m_form = nullptr;
    m_drill = nullptr;
    m_devices.reset();
}

void TestVJazChoProDrillForm::open(int levelDefNum)
{
    // The order matters here: the recording output has to be listed before a MIDI output is
    // opened, and both happen before the fixture builds the form.
    m_devices = std::make_unique<SoundDeviceLists>();
    m_devices->addMidiOutput(QStringLiteral("Recording"));
    TAudioSystem::instance()->openMidiOutput(nullptr);
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(m_fixture);
    m_drill = qobject_cast<TVJazChoProDrill *>(m_fixture->drill.get());
    m_form = qobject_cast<TVJazChoProDrillForm *>(m_fixture->form());
    QVERIFY(m_drill && m_form);
    // Seeding with the level's number just before the first question makes each run draw the same
    // sequence, so the search in showQuestionWhere() ends at the same question.
    seedRandom(quint32(levelDefNum));
    m_form->show();
    // Waits until the window system has exposed the form, so that clicks and pictures meet a
    // window that is laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestVJazChoProDrillForm::showQuestionWhere(
    const std::function<bool(const TVJazChoProDrill &)> &wanted)
{
    // The limit turns a level that cannot produce the wanted question into a failure instead of an
    // endless loop.
    for (int tries = 0; tries < 500; ++tries) {
        // A fresh result for each try keeps the failure text to the errors of that one start.
        TTaskResult result;
        QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
        // The question that fits is the one just started, so on return it is still the one on the
        // form.
        if (wanted(*m_drill))
            return;
    }
    QFAIL("no such question came");
}

void TestVJazChoProDrillForm::clickChord(const PaletteChord &chord)
{
    // The palette's root selector is found by its object name. Letter and accidental are set first
    // and the chord button comes last, since after it the tests expect the next frame to be
    // current.
    auto *root = m_form->chordButtons()->findChild<TSelectScaleDegree *>(QStringLiteral("tonic"));
    QVERIFY(root);
    QTest::mouseClick(root->letterButton(chord.letter), Qt::LeftButton);
    if (chord.accidental != 0)
        QTest::mouseClick(root->accidentalButton(chord.accidental), Qt::LeftButton);
    for (TChordButton *button : m_form->chordButtons()->findChildren<TChordButton *>()) {
        // The group test comes first because a button outside a button group returns null there.
        // The first button with the id is clicked and ends the search.
        if (button->group() && button->group()->id(button) == chord.chordNum) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL("no button of the chord");
}

void TestVJazChoProDrillForm::enterTheProgression(const PaletteChord &third)
{
    // The level draws C, F and B flat, so other keys are passed over. Pitch classes count
    // semitones up from C as 0, which makes F 5.
    showQuestionWhere([](const TVJazChoProDrill &drill) {
        return drill.question.name == QLatin1String("jazz_251_major_1.mid")
            && drill.question.key.tonicPitchClass() == 5;
    });
    // Page 1 holds the frames to fill in; the choice rows are on page 0.
    QCOMPARE(m_form->pages()->currentIndex(), 1);
    const QList<TJazzChordFrame *> &frames = m_form->progression()->answerFrames();
    QCOMPARE(frames.count(), 4);
    // The given chord shows and cannot be chosen; the palette starts on
    // the second.
    QVERIFY(!frames.at(0)->isEnabled());
    QVERIFY(!frames.at(0)->chord().isEmpty());
    QCOMPARE(m_form->progression()->currentIndex(), 1);

    // Index 1 is the first frame open to the student. Entering its chord fills that frame and
    // moves the selection to index 2 without a click on a frame.
    clickChord({1, 0, dominantSeventh}); // C7
    QCOMPARE(m_form->progression()->currentIndex(), 2);
    QVERIFY(!frames.at(1)->chord().isEmpty());
    clickChord({4, 0, majorSeventh}); // Fmaj7
    clickChord(third);
    // Past the last chord no frame is selected and the palette is clear.
    QCOMPARE(m_form->progression()->currentIndex(), -1);
    // Reads the palette back into an empty chord. Its chord member remains unset when no chord
    // button is picked.
    TJazzChord cleared;
    m_form->chordButtons()->details(cleared, m_drill->question.key);
    QVERIFY(!cleared.chord);
}

void TestVJazChoProDrillForm::enterChordsByClicks_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("accidental");
    QTest::addColumn<int>("chordNum");
    QTest::addColumn<bool>("correct");
    // How many of the 15 expected marks are lost, not how many chords are wrong: the Fmaj7 row
    // loses one mark and the Gm7 row five, each with a single wrong chord.
    QTest::addColumn<int>("incorrect");
    QTest::newRow("F6") << 4 << 0 << majorSixth << true << 0;
    // Letter 3 is E and the sharp raises it a semitone to F, so the root sounds the same and the
    // answer counts as right.
    QTest::newRow("E#6, the root spelled enharmonically") << 3 << 1 << majorSixth << true << 0;
    QTest::newRow("Fmaj7, the extension wrong") << 4 << 0 << majorSeventh << false << 1;
    // Gm7 is the progression's own first chord, so it belongs to the key and is wrong only in this
    // place.
    QTest::newRow("Gm7, root, quality and extension wrong")
        << 5 << 0 << minorSeventh << false << 5;
}

// The three chords after the given one entered on the palette, submitted
// and marked chord by chord; the given chord counts nothing.
void TestVJazChoProDrillForm::enterChordsByClicks()
{
    QFETCH(int, letter);
    QFETCH(int, accidental);
    QFETCH(int, chordNum);
    QFETCH(bool, correct);
    QFETCH(int, incorrect);
    // The recorder is created before the form opens, so it covers the opening as well as the
    // submission.
    TMessageBoxRecorder boxes;
    open(firstSteps);
    enterTheProgression({letter, accidental, chordNum});
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    // No message box means that the form accepted the answer as complete.
    QVERIFY(boxes.texts().isEmpty());
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, correct);
    // Three entered chords at five marks each make 15; with the given chord counted it would be
    // 20.
    QCOMPARE(m_drill->questionComplexScore.expected, 15);
    QCOMPARE(m_drill->questionComplexScore.incorrect, incorrect);
    // Chords are indexed from the given one at 0, so the third chord entered is at 3. The two
    // before it must stay unmarked whatever the last one is.
    QCOMPARE(m_drill->answer.chords.at(3)->wrong, !correct);
    QVERIFY(!m_drill->answer.chords.at(1)->wrong && !m_drill->answer.chords.at(2)->wrong);
}

// A click on any chord of a choice row checks the row's number; the row
// of the unaltered progression is right, another wrong.
void TestVJazChoProDrillForm::clickOnAChordPicksItsRow()
{
    TMessageBoxRecorder boxes;
    open(turnarounds);
    // Both passes use the same open form, so the second also shows that a new question can be
    // answered after an earlier submission.
    for (const bool right : {true, false}) {
        // This level asks both question types, so questions that want chords entered are drawn
        // past.
        showQuestionWhere([](const TVJazChoProDrill &drill) {
            return drill.questionType == TVJazChoProDrill::ChooseProgression;
        });
        QCOMPARE(m_form->pages()->currentIndex(), 0);
        const QList<QList<QWidget *>> &rows = m_form->notation()->cellGrid().cells;
        // The rows are the wrong choices plus the right one, and each has its own choice button.
        QCOMPARE(rows.count(), TVJazChoProDrill::wrongChoices + 1);
        QCOMPARE(m_form->choiceButtons()->buttons().count(), rows.count());
        // The wrong row is the one after the right one, wrapping round: with four rows and the
        // right one at 3, (3 + 1) % 4 gives row 0.
        const int row = right ? m_drill->correctChoice : (m_drill->correctChoice + 1) % rows.count();
        QCOMPARE(rows.at(row).count(), m_drill->question.chords.count());
        // Clicks the second chord, so the row has to be picked by a chord inside it and not just
        // by its first.
        auto *frame = qobject_cast<TJazzChordFrame *>(rows.at(row).at(1));
        QVERIFY(frame);
        QCOMPARE(frame->chord(),
                 m_drill->choices.at(row)->chordSymbolText(m_drill->choices.at(row)->chords.at(1)));
        QTest::mouseClick(frame, Qt::LeftButton);
        // The button group's ids are the row numbers, which is why the checked id can be compared
        // with the row directly.
        QCOMPARE(m_form->choiceButtons()->checkedId(), row);
        QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
        m_drill->assessAnswer();
        QCOMPARE(m_drill->chosen, row);
        QCOMPARE(m_drill->answerCorrect, right);
        // A choice is only right or wrong: it adds nothing to the score that counts marks chord by
        // chord.
        QCOMPARE(m_drill->questionComplexScore.expected, 0);
    }
    QVERIFY(boxes.texts().isEmpty());
}

void TestVJazChoProDrillForm::incompleteAnswersAreRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::newRow("chords not all entered")
        << int(TVJazChoProDrill::EnterChords) << "You haven't clicked in enough chords!";
    QTest::newRow("no row chosen")
        << int(TVJazChoProDrill::ChooseProgression) << "You haven't selected an answer!";
}

void TestVJazChoProDrillForm::incompleteAnswersAreRefused()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    TMessageBoxRecorder boxes;
    open(turnarounds);
    showQuestionWhere([type](const TVJazChoProDrill &drill) { return drill.questionType == type; });
    // One chord is entered so that the refusal is of a partly filled answer. For the choice type
    // nothing is clicked at all.
    if (type == TVJazChoProDrill::EnterChords)
        clickChord({1, 0, majorSeventh});
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    // Comparing the whole list also proves that exactly one box came up.
    QCOMPARE(boxes.texts(), QStringList{message});
    // The refusal must leave the form open, so that the student can complete the answer.
    QVERIFY(m_form->isVisible());
}

void TestVJazChoProDrillForm::pictureOnScreen_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("enter the chords") << int(TVJazChoProDrill::EnterChords) << "vjazchoprodrillform_enter";
    QTest::newRow("pick the progression")
        << int(TVJazChoProDrill::ChooseProgression) << "vjazchoprodrillform_choose";
}

// Under Xvfb: the form of each question type, every frame, choice and
// button within the form and as wide as its text needs.
void TestVJazChoProDrillForm::pictureOnScreen()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    // Put in force before the form is built, and kept until the test ends, because a style sheet
    // changes the sizes checked below.
    const StyleSheetInForce styleSheet;
    TMessageBoxRecorder boxes;
    open(turnarounds);
    // Both rows wait for a progression of five chords, so the two pictures show the same number of
    // them.
    showQuestionWhere([type](const TVJazChoProDrill &drill) {
        return drill.questionType == type && drill.question.chords.count() == 5;
    });
    // These controls are checked for both question types; the branches below add the ones that
    // belong to just one.
    QList<QWidget *> shown{m_form->submitButton(), m_form->replayButton(), m_form->helpButton(),
                           m_form->instructionsLabel()};
    if (type == TVJazChoProDrill::EnterChords) {
        // Enters an Em7, so that the picture shows a filled frame beside the empty ones.
        clickChord({3, 0, minorSeventh});
        for (TJazzChordFrame *frame : m_form->progression()->answerFrames())
            shown << frame;
        shown << m_form->chordButtons();
    } else {
        clickIndicator(m_form->choiceButtons()->button(m_drill->correctChoice));
        for (QAbstractButton *button : m_form->choiceButtons()->buttons())
            shown << button;
    }
    const WidgetPicture picture(m_form, name);
    QVERIFY(!picture.image().isNull());
    for (QWidget *widget : qAsConst(shown)) {
        QVERIFY(widget->isVisible());
        // The widget's corner is mapped into the form's coordinates first, since its own position
        // is relative to its direct parent.
        QVERIFY2(m_form->rect().contains(QRect(widget->mapTo(m_form, QPoint()), widget->size())),
                 qPrintable(widget->objectName()));
        // A widget whose maximum width lies below its hint is held only to that maximum: with a
        // hint of 80 and a maximum of 60, 60 is enough.
        QVERIFY(widget->width() >= qMin(widget->minimumSizeHint().width(), widget->maximumWidth()));
    }
}

// Under Xvfb: the result of a wrong answer, the correct progression over
// the student's with the wrong chord highlighted.
void TestVJazChoProDrillForm::resultPageOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    const StyleSheetInForce styleSheet;
    TMessageBoxRecorder boxes;
    open(firstSteps);
    // Gm7 in place of F6 makes the last chord wrong and leaves the two before it right.
    enterTheProgression({5, 0, minorSeventh});
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    // The page is created without a parent, so the test has to own it.
    std::unique_ptr<QWidget> widget(m_drill->createResultWidget(nullptr));
    auto *page = qobject_cast<TResultForm *>(widget.get());
    QVERIFY(page);
    auto *grid = page->findChild<TJazzChordGrid *>();
    QVERIFY(grid);
    ShownResultPage shown(page);
    QVERIFY(shown.show());
    const WidgetPicture picture(shown.dialog(), QStringLiteral("vjazchoprodrill-resultpage"));
    QVERIFY(!picture.image().isNull());
    QVERIFY(grid->correctLabel() && grid->answerLabel());
    QCOMPARE(grid->correctLabel()->text(), QStringLiteral("Correct:"));
    QCOMPARE(grid->answerLabel()->text(), QStringLiteral("Your Answer:"));
    // The search covers the frames of both progressions in the grid. A count of one therefore
    // means that the chord above the wrong one is not highlighted too.
    int highlighted = 0;
    for (TJazzChordFrame *frame : grid->findChildren<TJazzChordFrame *>())
        highlighted += isHighlighted(frame) ? 1 : 0;
    QCOMPARE(highlighted, 1);
    // The casts give both entries one type, which the braced list needs to be iterated.
    for (QWidget *part : {static_cast<QWidget *>(grid->correctLabel()),
                          static_cast<QWidget *>(grid->answerLabel())}) {
        QVERIFY(part->isVisible());
        QVERIFY(shown.dialog()->rect().contains(
            QRect(part->mapTo(shown.dialog(), QPoint()), part->size())));
    }
}

KORVEL_TEST_MAIN(TestVJazChoProDrillForm)
#include "tst_vjazchoprodrillform.moc"
