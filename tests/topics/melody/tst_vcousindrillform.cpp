/*
 * Drives the two-part singing form with scripted notes and compares what the singer sees with what
 * the drill records. init() gives each test a new fixture, drill and singing setup, and open()
 * then builds the form and starts a question. Nothing is listened to until the submit button is
 * clicked; after that the notes fed through sing() reach the drill's sungNotes and sungCount and
 * light the form's lights. cleanup() takes the objects down in the reverse order, because the form
 * uses both the setup and the drill.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "support/notemidinumbers.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedwaveinput.h"
#include "support/shownwhole.h"
#include "support/singingformsetup.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "topics/melody/vcousindrill.h"
#include "topics/melody/vcousindrillform.h"
#include "topics/melody/vcousinlevel.h"
#include "topics/melody/vcousintopic.h"
#include "widgets/ledwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Ints = QList<int>;

// The top line over three chords.
constexpr int firstLevel = 23101;
// Either line over eight chords.
constexpr int longestLevel = 23104;
// Taken from the form so that the loops follow its number of lights. The lists of expected lights
// in the tests are written out with eight values and have to be changed by hand if the constant
// changes.
constexpr int lightCount = TVCouSinDrillForm::lightCount;

} // namespace

// The two-part singing form over seeded levels: the line named, the
// progression played, one light enabled per note of the line, every note
// heard lighting the next light whatever its pitch, the end of the line,
// the Start / "Start again" protocol and the marking of a line sung an
// octave low; the notes arrive through the note input hub from the
// on-screen piano.
class TestVCouSinDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsTheLineAndPlaysTheProgression();
    void threeNotesEndTheLineAndAFourthIsIgnored();
    void wrongNotesLightLikeRightOnes();
    void startWhileListeningStartsTheLineAgain();
    void lineSungAnOctaveLowIsIncorrect();
    void pictureOnScreen();

private:
    bool open(int levelDefNum);
    TLedWidget *light(int number) const;
    QList<bool> litLights() const;

    // Declared first and so destroyed last, after the fixture, the setup and the form.
    TemporaryHome m_home;
    std::unique_ptr<TopicFixture> m_fixture;
    // Borrowed from m_fixture, which owns it; it is valid only from init() until the fixture is
    // reset.
    TVCouSinDrill *m_drill = nullptr;
    std::unique_ptr<SingingFormSetup> m_setup;
    std::unique_ptr<TVCouSinDrillForm> m_form;
};

// Runs once, so the home and the search paths are shared by the tests, while init() builds the
// rest anew for each one.
void TestVCouSinDrillForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    initResourceSearchPaths();
}

// A failed check here keeps the test function from running, so the tests use m_drill and m_setup
// without checking them again.
void TestVCouSinDrillForm::init()
{
    m_fixture = TopicFixture::onSeededLevel(TVCouSinTopic::topicNumber, firstLevel);
    QVERIFY(m_fixture);
    m_drill = qobject_cast<TVCouSinDrill *>(m_fixture->drill.get());
    QVERIFY(m_drill);
    m_setup = std::make_unique<SingingFormSetup>();
    QVERIFY(m_setup->isValid());
    // Seeded after the fixture and the setup are built, so that random numbers drawn while
    // building them cannot change the question. The seed comes from the test's name, which makes
    // the progression independent of the tests run before.
    seedRandom(quint32(qHash(QByteArray(QTest::currentTestFunction()))));
}

void TestVCouSinDrillForm::cleanup()
{
    // The form holds the drill and is anchored to a widget of the setup, so it goes before both.
    // The drill belongs to the fixture, and its pointer is cleared before the fixture frees it.
    m_form.reset();
    m_setup.reset();
    m_drill = nullptr;
    m_fixture.reset();
}

// Returns a bool because QVERIFY can only leave a function that returns nothing; the callers wrap
// the call in QVERIFY themselves. The level has to be chosen before startQuestion(), which makes
// the question from it.
bool TestVCouSinDrillForm::open(int levelDefNum)
{
    m_drill->setCurrentLevel(levelDefNum);
    m_form = std::make_unique<TVCouSinDrillForm>(m_drill, nullptr);
    m_form->setAnchorWidget(&m_setup->anchor);
    m_form->setInputConnected(true);
    // Forgets what was played so far, so that playedNotes() holds this question's progression
    // alone.
    m_setup->output->forget();
    TTaskResult result;
    if (!m_form->startQuestion(result)) {
        // The caller sees only false, so the reason is printed here.
        qWarning("%s", qPrintable(result.fullText()));
        return false;
    }
    // Focus, visibility and layout can be relied on only once the window is on screen.
    return QTest::qWaitForWindowExposed(m_form.get());
}

// Lights are found by object name and numbered from 1; a number without a light gives null, which
// the first test uses to show that there is no ninth.
TLedWidget *TestVCouSinDrillForm::light(int number) const
{
    return m_form->findChild<TLedWidget *>(QStringLiteral("progress%1").arg(number));
}

// The list counts from 0 and the lights from 1, so entry 0 is the light "progress1".
QList<bool> TestVCouSinDrillForm::litLights() const
{
    QList<bool> lit;
    for (int number = 1; number <= lightCount; ++number)
        lit << light(number)->value();
    return lit;
}

// A line of three notes enables three of the eight lights, all dark;
// Start has the focus and the two-part progression plays.
void TestVCouSinDrillForm::showsTheLineAndPlaysTheProgression()
{
    QVERIFY(open(firstLevel));
    QCOMPARE(m_drill->expectedCount, 3);
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("Sing the TOP line of this progression."));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("singingInstructions"))->text(),
             QStringLiteral("Press start or the spacebar when you are ready to sing."));
    QVERIFY(!light(lightCount + 1));
    for (int number = 1; number <= lightCount; ++number) {
        QCOMPARE(light(number)->isEnabled(), number <= 3);
        QCOMPARE(light(number)->colorOn(), QColor(Qt::darkBlue));
    }
    QVERIFY(!litLights().contains(true));
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("Start"));
    QVERIFY(m_form->submitButton()->hasFocus());
    // The microphone is opened with the question but records only after Start.
    QVERIFY(m_setup->microphone->isOpen);
    QVERIFY(!m_setup->microphone->isRecording);
    // Both notes of each chord, in any order within the chord.
    QTRY_COMPARE(m_setup->playedNotes().size(), 6);
    Ints played = m_setup->playedNotes();
    Ints progression = noteMidiNumbers(m_drill->progressionNotes);
    // Sorting the whole lists compares which notes sounded and how often, and leaves out the order
    // in which they arrived.
    std::sort(played.begin(), played.end());
    std::sort(progression.begin(), progression.end());
    QCOMPARE(played, progression);
    QCOMPARE(m_setup->boxes.count(), 0);
}

void TestVCouSinDrillForm::threeNotesEndTheLineAndAFourthIsIgnored()
{
    QVERIFY(open(firstLevel));
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QVERIFY(m_setup->microphone->isRecording);
    const Ints line = noteMidiNumbers(m_drill->expectedNotes);
    for (int i = 0; i < line.size(); ++i) {
        // Checked before each note, so the question has to end with the third note and not
        // earlier.
        QCOMPARE(ended.count(), 0);
        m_setup->sing(line.at(i));
        QCOMPARE(m_drill->sungCount, i + 1);
    }
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QVERIFY(!m_setup->microphone->isRecording);
    // Sung after recording has stopped: the count stays at 3 and no fourth light comes on.
    m_setup->sing(line.first());
    QCOMPARE(m_drill->sungCount, 3);
    QCOMPARE(litLights(), (QList<bool>{true, true, true, false, false, false, false, false}));
    QCOMPARE(m_drill->isAnswerCorrect(), QString());
    QCOMPARE(noteMidiNumbers(m_drill->sungNotes), line);
}

// No note is judged while singing: the same wrong note, heard again and
// again, lights one light after the other, and the longest line lights all
// eight.
void TestVCouSinDrillForm::wrongNotesLightLikeRightOnes()
{
    QVERIFY(open(longestLevel));
    // The line has as many notes as the form has lights, so the last light and the end of the
    // question come with the same note.
    QCOMPARE(m_drill->expectedCount, lightCount);
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    // A semitone above the first note of the line. A later note of the line may happen to have
    // this pitch, but the first one is wrong in any case, so the verdict does not depend on the
    // progression.
    const int wrong = m_drill->expectedNotes.first().pitch().midiNumber() + 1;
    for (int i = 0; i < lightCount; ++i) {
        m_setup->sing(wrong);
        QCOMPARE(litLights().count(true), i + 1);
    }
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_drill->isAnswerCorrect(), QStringLiteral("Incorrect."));
}

void TestVCouSinDrillForm::startWhileListeningStartsTheLineAgain()
{
    QVERIFY(open(firstLevel));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("Start again"));
    const Ints line = noteMidiNumbers(m_drill->expectedNotes);
    m_setup->sing(line.at(0));
    m_setup->sing(line.at(1));
    QCOMPARE(litLights().count(true), 2);
    // Created after the first start, so it counts only the stop caused by the second click.
    QSignalSpy stopped(m_setup->microphone, &TWaveInput::recordingStopped);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    // The second click stops the recording once and starts it again at once, so the button keeps
    // its text while the count, the notes and the lights are cleared.
    QCOMPARE(stopped.count(), 1);
    QVERIFY(m_setup->microphone->isRecording);
    QCOMPARE(m_form->submitButton()->text(), QStringLiteral("Start again"));
    QCOMPARE(m_drill->sungCount, 0);
    QVERIFY(m_drill->sungNotes.isEmpty());
    QVERIFY(!litLights().contains(true));
    // Counts as note 1 of the new attempt, not as note 3 of the old one.
    m_setup->sing(line.at(0));
    QCOMPARE(m_drill->sungCount, 1);
}

// Every note in the right pitch class but an octave low is wrong.
void TestVCouSinDrillForm::lineSungAnOctaveLowIsIncorrect()
{
    QVERIFY(open(firstLevel));
    QSignalSpy ended(m_form.get(), &TDrillForm::questionEnded);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    // An octave is 12 semitones: where 72 is expected, 60 is sung. The number of notes is right,
    // so the question still ends by itself.
    for (const int note : noteMidiNumbers(m_drill->expectedNotes))
        m_setup->sing(note - 12);
    QCOMPARE(ended.count(), 1);
    // Marking is a separate step after the end of the question; it sets answerCorrect and the
    // score read below.
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    QCOMPARE(m_drill->questionComplexScore.expected, 3);
    QCOMPARE(m_drill->questionComplexScore.correct, 0);
    QCOMPARE(m_drill->questionComplexScore.incorrect, 3);
}

// The form of a five-note line, two notes sung: its instruction, lights,
// microphone and buttons show whole.
void TestVCouSinDrillForm::pictureOnScreen()
{
    // This level asks only the bottom line, over five chords, so the instruction and the number of
    // enabled lights are the same whatever the seed.
    QVERIFY(open(23106));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    const Ints line = noteMidiNumbers(m_drill->expectedNotes);
    m_setup->sing(line.at(0));
    m_setup->sing(line.at(1));
    TDrillButtonBox *buttons = m_form->drillButtonBox();
    // The buttons may get their final width after the window is exposed; a picture taken earlier
    // could show them cut off.
    QTRY_VERIFY(buttons->width() >= buttons->minimumSizeHint().width());
    const WidgetPicture picture(m_form.get(), QStringLiteral("vcousindrillform"));
    QVERIFY(!picture.image().isNull());
    QList<const QWidget *> parts;
    for (const char *name : {"instructions", "LMDGroupBox2", "singingInstructions",
                             "microphoneImage", "drillButtons"}) {
        auto *part = m_form->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(part, name);
        parts << part;
        // The parts may be nested in other widgets, so their corner is converted to the form's
        // coordinates before it is compared with the form's area.
        const QRect area(part->mapTo(m_form.get(), QPoint(0, 0)), part->size());
        QVERIFY2(m_form->rect().contains(area), name);
    }
    parts << m_form->submitButton() << m_form->replayButton();
    for (int number = 1; number <= lightCount; ++number)
        parts << light(number);
    const QString clipped = widgetNotShownWhole(parts);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("Sing the BOTTOM line of this progression."));
    QCOMPARE(litLights(), (QList<bool>{true, true, false, false, false, false, false, false}));
    // Lights 5 and 6 are the two sides of the limit for a line of five notes.
    QCOMPARE(light(5)->isEnabled(), true);
    QCOMPARE(light(6)->isEnabled(), false);
}

KORVEL_TEST_MAIN(TestVCouSinDrillForm)
#include "tst_vcousindrillform.moc"
