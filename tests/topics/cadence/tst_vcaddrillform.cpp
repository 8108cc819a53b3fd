#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/resultdesktopform.h"
#include "student/resultform.h"
#include "support/messageboxrecorder.h"
#include "support/perfectauthenticlevel.h"
#include "support/personinput.h"
#include "support/recordingmidioutput.h"
#include "support/shownresultpage.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/midifile/smf.h"
#include "topics/cadence/vcaddrill.h"
#include "topics/cadence/vcaddrillform.h"
#include "topics/cadence/vcadlevel.h"
#include "topics/cadence/vcadtopic.h"
#include "widgets/buttongroup.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

constexpr int topicNum = TVCadTopic::topicNumber;
// The default syllabus's steps: all four cadences alone, two cadences in a
// melody, and the names with perfect and imperfect authentic.
constexpr int allFourAlone = 21803;
constexpr int atTheEnd = 21805;
constexpr int twoCadences = 21806;
constexpr int perfectAuthentic = PerfectAuthenticLevel::levelDefNum;
constexpr int perfect = 0;
constexpr int plagal = 1;
constexpr int imperfect = 2;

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
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            keys << event.firstData();
    }
    return keys;
}

QList<int> sorted(QList<int> keys)
{
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The texts of the group's buttons that show.
QStringList shownChoices(TButtonGroup *group)
{
    QStringList texts;
    for (int id = 0; id < TVCadDrillForm::buttonsPerGroup; ++id) {
        if (!group->button(id)->isHidden())
            texts << group->button(id)->text();
    }
    return texts;
}

} // namespace

// The cadence form: one group of choices for one cadence, two for two,
// answered by real clicks, with the question and the chosen answer heard
// through the recording output.
class TestVCadDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void oneGroupOrTwo();
    void fiveNamesShowFiveButtons();
    void submitAsksForEveryAnswer_data();
    void submitAsksForEveryAnswer();
    void replayPlaysTheQuestionsPiece();
    void halfRightTwoCadences();
    void pictureOnScreen_data();
    void pictureOnScreen();
    void resultPageOnScreen();

private:
    // A fixture on the seeded level with its form shown.
    void open(int levelDefNum);
    // Shows new questions until one matches.
    void showQuestionWhere(const std::function<bool(const TVCadDrill &)> &wanted);

    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
    std::unique_ptr<TopicFixture> m_fixture;
    TVCadDrill *m_drill = nullptr;
    TVCadDrillForm *m_form = nullptr;
};

void TestVCadDrillForm::cleanup()
{
    TAudioSystem::instance()->stopAll();
    m_fixture.reset();
    m_form = nullptr;
    m_drill = nullptr;
    m_devices.reset();
    m_output = nullptr;
}

void TestVCadDrillForm::open(int levelDefNum)
{
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    TAudioSystem::instance()->openMidiOutput(nullptr);
    m_fixture = TopicFixture::onPlantedLevel(topicNum, levelDefNum,
                                             PerfectAuthenticLevel::statements());
    QVERIFY(m_fixture);
    m_drill = qobject_cast<TVCadDrill *>(m_fixture->drill.get());
    m_form = qobject_cast<TVCadDrillForm *>(m_fixture->form());
    QVERIFY(m_drill && m_form);
    QCOMPARE(m_form->objectName(), QStringLiteral("TVCadDrillForm"));
    seedRandom(quint32(levelDefNum));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestVCadDrillForm::showQuestionWhere(const std::function<bool(const TVCadDrill &)> &wanted)
{
    for (int tries = 0; tries < 200; ++tries) {
        TTaskResult result;
        QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
        if (wanted(*m_drill))
            return;
    }
    QFAIL("no such question came");
}

// A one-cadence question hides the second group and titles the first
// "Cadence"; the next question of two cadences shows both again.
void TestVCadDrillForm::oneGroupOrTwo()
{
    open(atTheEnd);
    showQuestionWhere([](const TVCadDrill &) { return true; });
    QVERIFY(m_form->firstGroupBox()->isVisible());
    QVERIFY(!m_form->secondGroupBox()->isVisible());
    QCOMPARE(m_form->firstGroupBox()->title(), QStringLiteral("Cadence"));
    QCOMPARE(shownChoices(m_form->firstButtons()),
             (QStringList{"Perfect", "Plagal", "Imperfect", "Interrupted"}));
    QCOMPARE(m_form->instructionsLabel()->text(),
             QStringLiteral("<b>Identify the cadence.</b>\n\n"));

    // The same form on a level of two cadences.
    TVCadLevel *level = m_drill->cadLevel();
    level->playModes = {false, false, true};
    showQuestionWhere([](const TVCadDrill &) { return true; });
    QVERIFY(m_form->secondGroupBox()->isVisible());
    QCOMPARE(m_form->firstGroupBox()->title(), QStringLiteral("First Cadence"));
    QCOMPARE(m_form->secondGroupBox()->title(), QStringLiteral("Second Cadence"));
    QCOMPARE(m_form->instructionsLabel()->text(), QStringLiteral("<b>Identify both cadences.</b>\n\n"));
    // The second group's button ids are the second choices' positions.
    for (int id = 0; id < m_drill->secondChoices.count(); ++id)
        QCOMPARE(m_form->secondButtons()->button(id)->text(), m_drill->secondChoices.at(id).text);
    QCOMPARE(m_form->secondButtons()->button(4)->objectName(), QStringLiteral("cad25"));
}

// The names with perfect and imperfect authentic: five buttons, the last
// three hidden, in both groups of a two-cadence question.
void TestVCadDrillForm::fiveNamesShowFiveButtons()
{
    open(perfectAuthentic);
    TVCadLevel *level = m_drill->cadLevel();
    level->nameList = {0, 1, 2, 3, 4};
    level->playModes = {false, false, true};
    showQuestionWhere([](const TVCadDrill &) { return true; });
    const QStringList five{"Perfect Authentic", "Imperfect Authentic", "Plagal", "Half", "Deceptive"};
    QCOMPARE(shownChoices(m_form->firstButtons()), five);
    QCOMPARE(shownChoices(m_form->secondButtons()), five);
    for (int id = 5; id < TVCadDrillForm::buttonsPerGroup; ++id)
        QVERIFY(m_form->firstButtons()->button(id)->isHidden());
}

void TestVCadDrillForm::submitAsksForEveryAnswer_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("message");
    QTest::newRow("one cadence") << allFourAlone << "You must select an answer.";
    QTest::newRow("two cadences") << twoCadences << "You must select an answer for both cadences.";
}

// Submit before every cadence has an answer: the box says what is
// missing, and the question stays until it is answered.
void TestVCadDrillForm::submitAsksForEveryAnswer()
{
    QFETCH(int, level);
    QFETCH(QString, message);
    open(level);
    showQuestionWhere([](const TVCadDrill &) { return true; });
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    TMessageBoxRecorder boxes;
    if (m_drill->playMode == TVCadLevel::PlayTwoMelody)
        clickIndicator(m_form->firstButtons()->button(0));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Confirm"));
    QCOMPARE(boxes.last().text, message);
    QCOMPARE(ended.count(), 0);
    clickIndicator(m_form->firstButtons()->button(m_drill->firstCorrect));
    if (m_drill->playMode == TVCadLevel::PlayTwoMelody)
        clickIndicator(m_form->secondButtons()->button(m_drill->secondCorrect));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    m_drill->assessAnswer();
    QVERIFY(m_drill->answerCorrect);
}

void TestVCadDrillForm::replayPlaysTheQuestionsPiece()
{
    open(allFourAlone);
    showQuestionWhere([](const TVCadDrill &) { return true; });
    // The question plays once the settings' delay is over.
    QTRY_VERIFY(!m_output->noteOnKeys().isEmpty());
    TAudioSystem::instance()->stopAll();
    m_output->forget();
    QTest::mouseClick(m_form->replayButton(), Qt::LeftButton);
    // The tonic triad, then the first chord of the piece, each in any
    // order of its notes.
    const QList<int> expected = noteOnKeys(m_drill->questionMidi);
    QTRY_VERIFY(m_output->noteOnKeys().count() >= 7);
    TAudioSystem::instance()->stopAll();
    const QList<int> heard = m_output->noteOnKeys();
    QCOMPARE(sorted(heard.mid(0, 3)), sorted(expected.mid(0, 3)));
    QCOMPARE(sorted(heard.mid(3, 4)), sorted(expected.mid(3, 4)));
}

// Perfect and plagal asked, imperfect and plagal answered by clicks:
// "Incorrect.", one part of two right, both captions, and the answer's
// play button plays a piece of imperfect then plagal.
void TestVCadDrillForm::halfRightTwoCadences()
{
    open(twoCadences);
    showQuestionWhere([](const TVCadDrill &drill) {
        return drill.firstCadence == perfect && drill.secondCadence == plagal;
    });
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    TMessageBoxRecorder boxes;
    // The level asks all four names: the choices are the indices.
    clickIndicator(m_form->firstButtons()->button(imperfect));
    clickIndicator(m_form->secondButtons()->button(plagal));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_drill->firstAnswer, imperfect);
    QCOMPARE(m_drill->secondAnswer, plagal);
    QCOMPARE(m_drill->isAnswerCorrect(), QStringLiteral("Incorrect."));
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    QCOMPARE(m_drill->questionComplexScore.expected, 2);
    QCOMPARE(m_drill->questionComplexScore.correct, 1);
    QCOMPARE(m_drill->questionComplexScore.incorrect, 1);

    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(page->scoreTwoTopCaption()->text(), QStringLiteral("Correct Answer - Perfect, Plagal"));
    QCOMPARE(page->scoreTwoBottomCaption()->text(), QStringLiteral("Your Answer - Imperfect, Plagal"));
    QVERIFY(page->scoreTwoBottom()->isVisible());
    QCOMPARE(m_drill->cadenceFilter.cadType1, imperfect);
    QCOMPARE(m_drill->cadenceFilter.cadType2, plagal);
    QVERIFY(!m_drill->answerFileName.isEmpty());

    const QList<int> answer = noteOnKeys(m_drill->answerMidi);
    QVERIFY(answer.count() >= 8);
    TAudioSystem::instance()->stopAll();
    m_output->forget();
    QTest::mouseClick(page->playUserAnswerButton(), Qt::LeftButton);
    QTRY_VERIFY(m_output->noteOnKeys().count() >= 8);
    TAudioSystem::instance()->stopAll();
    // The first two chords, each in any order of its notes.
    const QList<int> heard = m_output->noteOnKeys();
    QCOMPARE(sorted(heard.mid(0, 4)), sorted(answer.mid(0, 4)));
    QCOMPARE(sorted(heard.mid(4, 4)), sorted(answer.mid(4, 4)));
    page->hide();
}

void TestVCadDrillForm::pictureOnScreen_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::newRow("bare cadence") << allFourAlone << "vcaddrillform_bare";
    QTest::newRow("at the end of a melody") << perfectAuthentic << "vcaddrillform_melody";
    QTest::newRow("two cadences") << twoCadences << "vcaddrillform_two";
}

// Under Xvfb: the form of each play mode with the right answers chosen,
// every button shown within the form.
void TestVCadDrillForm::pictureOnScreen()
{
    QFETCH(int, level);
    QFETCH(QString, name);
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    TMessageBoxRecorder boxes;
    open(level);
    const int mode = level == allFourAlone ? TVCadLevel::PlayOne
        : level == twoCadences             ? TVCadLevel::PlayTwoMelody
                                           : TVCadLevel::PlayOneMelody;
    showQuestionWhere([mode](const TVCadDrill &drill) { return drill.playMode == mode; });
    clickIndicator(m_form->firstButtons()->button(m_drill->firstCorrect));
    if (mode == TVCadLevel::PlayTwoMelody)
        clickIndicator(m_form->secondButtons()->button(m_drill->secondCorrect));
    const WidgetPicture picture(m_form, name);
    QVERIFY(!picture.image().isNull());
    QList<QWidget *> shown;
    shown << m_form->submitButton() << m_form->replayButton() << m_form->helpButton()
          << m_form->instructionsLabel();
    for (TButtonGroup *group : {m_form->firstButtons(), m_form->secondButtons()}) {
        for (QAbstractButton *button : group->buttons()) {
            if (button->isVisibleTo(m_form))
                shown << button;
        }
    }
    for (QWidget *widget : qAsConst(shown)) {
        QVERIFY(widget->isVisible());
        QVERIFY(m_form->rect().contains(QRect(widget->mapTo(m_form, QPoint()), widget->size())));
        // Nothing cut short: a button is as wide as its text needs.
        QVERIFY(widget->width() >= qMin(widget->sizeHint().width(), widget->maximumWidth()));
    }
}

// Under Xvfb: the result page of a two-cadence melody answered half
// right, both pieces shown whole in the question's key, the captions over
// them.
void TestVCadDrillForm::resultPageOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    const StyleSheetInForce styleSheet;
    TMessageBoxRecorder boxes;
    open(twoCadences);
    showQuestionWhere([](const TVCadDrill &drill) {
        return drill.firstCadence == perfect && drill.secondCadence == plagal
            && drill.key.keySignature.accidentals > 0;
    });
    clickIndicator(m_form->firstButtons()->button(imperfect));
    clickIndicator(m_form->secondButtons()->button(plagal));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    m_drill->assessAnswer();
    std::unique_ptr<QWidget> widget(m_drill->createResultWidget(nullptr));
    auto *page = qobject_cast<TResultForm *>(widget.get());
    QVERIFY(page);
    ShownResultPage shown(page);
    QVERIFY(shown.show());
    // The size the runner gives a melody's result window.
    shown.dialog()->resize(TDrillForm::expandedWidth, TDrillForm::expandedHeight);
    const WidgetPicture picture(shown.dialog(), QStringLiteral("vcaddrill-resultpage"));
    QVERIFY(!picture.image().isNull());
    for (QWidget *shownPart : {static_cast<QWidget *>(page->scoreTwoTopCaption()),
                               static_cast<QWidget *>(page->scoreTwoBottomCaption()),
                               static_cast<QWidget *>(page->scoreTwoTop()),
                               static_cast<QWidget *>(page->scoreTwoBottom())}) {
        QVERIFY(shownPart->isVisible());
        QVERIFY(shown.dialog()->rect().contains(
            QRect(shownPart->mapTo(shown.dialog(), QPoint()), shownPart->size())));
    }
    // Each score in one system of its bars.
    QCOMPARE(page->scoreTwoTop()->systemCount(), 1);
    QCOMPARE(page->scoreTwoBottom()->systemCount(), 1);
}

KORVEL_TEST_MAIN(TestVCadDrillForm)
#include "tst_vcaddrillform.moc"
