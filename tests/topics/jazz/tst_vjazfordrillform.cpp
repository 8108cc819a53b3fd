/*
 * Drives the jazz form window and its level editor with simulated mouse clicks and compares what
 * they show with the drill and level objects behind them. The window tests call open(), which
 * builds the sound devices, fixture, drill and form, and then nextQuestion(). The editor tests
 * build a fixture and an editor themselves and create no sound devices. Both routes keep the
 * fixture in m_fixture, which cleanup() releases between tests. The two picture tests also check
 * that widgets lie inside their window and are wide enough, and they skip on Qt's offscreen
 * platform.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "sound/audiosystem.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/songform.h"
#include "topics/jazz/vjazfordrill.h"
#include "topics/jazz/vjazfordrillform.h"
#include "topics/jazz/vjazforlevel.h"
#include "topics/jazz/vjazforleveleditor.h"
#include "topics/jazz/vjazfortopic.h"
#include "widgets/buttongroup.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

constexpr int topicNum = TVJazForTopic::topicNumber;
// A seeded level whose questions offer four forms, so some answer buttons stay hidden.
constexpr int twoFiveOnes = 23801;
// A seeded level that offers TVJazForDrill::maxChoices forms, so every answer button is in use.
constexpr int allForms = 23803;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// The jazz form window answered by real clicks, and its level editor's
// All and None, both pictured under Xvfb.
class TestVJazForDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void formsShowAndAnswerByClicks();
    void submitAsksForAnAnswer();
    void editorAllAndNone();
    void pictureOnScreen();
    void editorPictureOnScreen();

private:
    void open(int levelDefNum);
    void nextQuestion();

    std::unique_ptr<SoundDeviceLists> m_devices;
    std::unique_ptr<TopicFixture> m_fixture;
    // Set by open() from m_fixture and not deleted here; both stay null in the editor tests.
    TVJazForDrill *m_drill = nullptr;
    TVJazForDrillForm *m_form = nullptr;
};

// QtTest runs this after each test function, also after a failed or skipped one. Sound stops while
// the fixture and devices still exist, and the fixture goes before the devices it was built on. In
// the editor tests m_devices is null and its reset does nothing.
void TestVJazForDrillForm::cleanup()
{
    TAudioSystem::instance()->stopAll();
    m_fixture.reset();
    m_form = nullptr;
    m_drill = nullptr;
    m_devices.reset();
}

void TestVJazForDrillForm::open(int levelDefNum)
{
    m_devices = std::make_unique<SoundDeviceLists>();
    // Listed before openMidiOutput(), so that there is an output to open.
    m_devices->addMidiOutput(QStringLiteral("Recording"));
    TAudioSystem::instance()->openMidiOutput(nullptr);
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(m_fixture);
    m_drill = qobject_cast<TVJazForDrill *>(m_fixture->drill.get());
    m_form = qobject_cast<TVJazForDrillForm *>(m_fixture->form());
    QVERIFY(m_drill && m_form);
    // Seeding after the fixture is built keeps the questions repeatable, whatever random numbers
    // its construction may have drawn.
    seedRandom(quint32(levelDefNum));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestVJazForDrillForm::nextQuestion()
{
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
}

// Four forms show four buttons with their names, none checked on a new
// question; clicking the right one is right, another wrong.
void TestVJazForDrillForm::formsShowAndAnswerByClicks()
{
    // In place before the form opens, so the final check covers message boxes from the whole test.
    TMessageBoxRecorder boxes;
    open(twoFiveOnes);
    // The second pass also proves that the button checked in the first one is cleared by a new
    // question.
    for (const bool right : {true, false}) {
        nextQuestion();
        QCOMPARE(m_drill->choices.count(), 4);
        for (int id = 0; id < TVJazForDrill::maxChoices; ++id) {
            QAbstractButton *button = m_form->answerButtons()->button(id);
            // Buttons with id 4 and above must be hidden, as this level offers four forms.
            QCOMPARE(button->isVisibleTo(m_form), id < 4);
            QVERIFY(!button->isChecked());
            if (id < 4)
                QCOMPARE(button->text(), m_drill->choices.at(id)->name());
        }
        // The wrong answer is the next button, wrapped to stay among the visible four: correct 1
        // gives 2, correct 3 gives 0.
        const int id = right ? m_drill->correct : (m_drill->correct + 1) % 4;
        clickIndicator(m_form->answerButtons()->button(id));
        QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
        m_drill->assessAnswer();
        QCOMPARE(m_drill->chosen, id);
        QCOMPARE(m_drill->answerCorrect, right);
    }
    QVERIFY(boxes.texts().isEmpty());
}

// Nothing is chosen before Submit. Comparing the whole list of texts demands exactly one message
// box, and the form must stay open afterwards.
void TestVJazForDrillForm::submitAsksForAnAnswer()
{
    TMessageBoxRecorder boxes;
    open(allForms);
    nextQuestion();
    QCOMPARE(m_drill->choices.count(), int(TVJazForDrill::maxChoices));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("You must select an answer!")});
    QVERIFY(m_form->isVisible());
}

// All then None leaves every enabled box unchecked, a disabled one as it
// was, and the level then fails its check.
void TestVJazForDrillForm::editorAllAndNone()
{
    m_fixture = TopicFixture::onSeededLevel(topicNum, twoFiveOnes);
    QVERIFY(m_fixture);
    // The counts below read this same object after each storeLevel(), so they show what the editor
    // wrote into the drill's level.
    auto *level = qobject_cast<TVJazForLevel *>(m_fixture->seededLevel(twoFiveOnes));
    QVERIFY(level);
    // Created without a parent, so the test owns it. It is destroyed when the test returns, before
    // cleanup() drops the topic and drill it was given.
    std::unique_ptr<TLevelEditor> editor(m_fixture->topic->createLevelEditor(nullptr));
    editor->setTopic(m_fixture->drill.get());
    editor->loadLevel();
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    auto *parker = editor->findChild<QCheckBox *>(QStringLiteral("parker_blues"));
    QVERIFY(parker && !parker->isChecked());
    // Disabled while unchecked, so All must pass over it and 11 forms are stored. If All checked
    // it too, the count would be 12.
    parker->setEnabled(false);
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("btnFormsSelect")), Qt::LeftButton);
    editor->storeLevel();
    QCOMPARE(int(std::count(level->forms.cbegin(), level->forms.cend(), true)), 11);
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("btnFormsClear")), Qt::LeftButton);
    editor->storeLevel();
    // The count reaches zero because the disabled box was unchecked from the start.
    QCOMPARE(int(std::count(level->forms.cbegin(), level->forms.cend(), true)), 0);
    QCOMPARE(level->check(), QStringLiteral("You must select at least two Jazz forms!"));
}

// Under Xvfb: six forms offered, one chosen, every button within the form.
void TestVJazForDrillForm::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    // Constructed before the form, so the sizes checked below are measured with it in place.
    const StyleSheetInForce styleSheet;
    TMessageBoxRecorder boxes;
    open(allForms);
    nextQuestion();
    clickIndicator(m_form->answerButtons()->button(m_drill->correct));
    const WidgetPicture picture(m_form, QStringLiteral("vjazfordrillform"));
    QVERIFY(!picture.image().isNull());
    QList<QWidget *> shown{m_form->submitButton(), m_form->replayButton(), m_form->helpButton(),
                           m_form->instructionsLabel()};
    for (QAbstractButton *button : m_form->answerButtons()->buttons())
        shown << button;
    for (QWidget *widget : qAsConst(shown)) {
        QVERIFY(widget->isVisible());
        // mapTo() gives the top left corner in the form's own coordinates, which also holds for a
        // widget nested in another container, where pos() would not.
        QVERIFY(m_form->rect().contains(QRect(widget->mapTo(m_form, QPoint()), widget->size())));
        // A widget capped below its size hint passes at its cap: with a hint of 120 and a maximum
        // of 100, a width of 100 is enough.
        QVERIFY2(widget->width() >= qMin(widget->sizeHint().width(), widget->maximumWidth()),
                 qPrintable(widget->objectName()));
    }
}

void TestVJazForDrillForm::editorPictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    const StyleSheetInForce styleSheet;
    m_fixture = TopicFixture::onSeededLevel(topicNum, twoFiveOnes);
    QVERIFY(m_fixture);
    std::unique_ptr<TLevelEditor> editor(m_fixture->topic->createLevelEditor(nullptr));
    editor->setTopic(m_fixture->drill.get());
    editor->loadLevel();
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    // Resizes the editor to its size hint, so the picture and the checks below see its natural
    // size.
    editor->adjustSize();
    const WidgetPicture picture(editor.get(), QStringLiteral("vjazforleveleditor"));
    QVERIFY(!picture.image().isNull());
    for (QAbstractButton *button : editor->findChildren<QAbstractButton *>()) {
        // Skips buttons that are hidden within the editor, whose geometry may never have been laid
        // out.
        if (!button->isVisibleTo(editor.get()))
            continue;
        QVERIFY(editor->rect().contains(QRect(button->mapTo(editor.get(), QPoint()), button->size())));
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->objectName()));
    }
}

KORVEL_TEST_MAIN(TestVJazForDrillForm)
#include "tst_vjazfordrillform.moc"
