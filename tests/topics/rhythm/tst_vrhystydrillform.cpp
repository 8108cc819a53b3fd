#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "sound/audiosystem.h"
#include "student/resultform.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/stylepatterns.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/rhythmstyledata.h"
#include "topics/rhythm/vrhystydrill.h"
#include "topics/rhythm/vrhystydrillform.h"
#include "topics/rhythm/vrhystylevel.h"
#include "topics/rhythm/vrhystytopic.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNum = TVRhyStyTopic::topicNumber;
constexpr int rockEven = 1;
constexpr int waltz = 2;
constexpr int swing = 8;
constexpr int tango = 11;

// Clicks the style's radio button on its indicator, which takes the click
// wherever the layout stretches the button.
void clickStyle(QRadioButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                      indicator.center());
}

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

} // namespace

// The styles form: a radio button per style with only the level's enabled,
// the choice submitted by real clicks, and patterns heard through the
// recording output.
class TestVRhyStyDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void onlyTheLevelsStylesAreEnabled();
    void submitWithoutChoiceAsksForOne();
    void nextQuestionClearsTheChoice();
    void replayPlaysTheQuestionsPattern();
    void waltzForTangoPlaysAWaltzPattern();
    void pictureOnScreen();

private:
    // A fixture over a level of the styles, each with two patterns in the
    // catalogue, with a question of the first style shown.
    void open(const QList<int> &styles);
    // Shows new questions until one asks the style.
    void showQuestionOf(int style);

    // Questions play into the recording output, never into a missing
    // device whose failure a message box would report.
    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
    std::unique_ptr<TopicFixture> m_fixture;
    TVRhyStyDrill *m_drill = nullptr;
    TVRhyStyDrillForm *m_form = nullptr;
};

void TestVRhyStyDrillForm::cleanup()
{
    TAudioSystem::instance()->stopAll();
    m_fixture.reset();
    m_form = nullptr;
    m_drill = nullptr;
    m_devices.reset();
    m_output = nullptr;
}

void TestVRhyStyDrillForm::open(const QList<int> &styles)
{
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    TAudioSystem::instance()->openMidiOutput(nullptr);
    m_fixture = std::make_unique<TopicFixture>(topicNum);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    QCOMPARE(replaceStylePatterns(m_fixture->seed, styles, 2), QString());
    TTaskResult result;
    QVERIFY2(rhythmStyles().load(result, m_fixture->seed.database()), qPrintable(result.fullText()));
    auto *level = qobject_cast<TVRhyStyLevel *>(m_fixture->level.get());
    m_drill = qobject_cast<TVRhyStyDrill *>(m_fixture->drill.get());
    QVERIFY(level && m_drill);
    for (const int style : styles)
        level->styles[style] = true;
    m_form = qobject_cast<TVRhyStyDrillForm *>(m_fixture->form());
    QVERIFY(m_form);
    QCOMPARE(m_form->objectName(), QStringLiteral("TVRhyStyDrillForm"));
    seedRandom(quint32(styles.count()));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    showQuestionOf(styles.first());
}

void TestVRhyStyDrillForm::showQuestionOf(int style)
{
    do {
        TTaskResult result;
        QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
    } while (m_drill->questionStyle != style);
}

void TestVRhyStyDrillForm::onlyTheLevelsStylesAreEnabled()
{
    open({tango, waltz, swing});
    QCOMPARE(m_form->instructionsLabel()->text(), QStringLiteral("Identify the rhythm style."));
    const QList<QRadioButton *> &buttons = m_form->answerButtons();
    QCOMPARE(buttons.count(), TVRhyStyLevel::styleCount);
    for (int style = 0; style < buttons.count(); ++style) {
        QRadioButton *button = buttons.at(style);
        QCOMPARE(button->text(), rhythmStyles().styleName(style));
        QVERIFY(button->isVisible());
        QCOMPARE(button->isEnabled(), style == tango || style == waltz || style == swing);
        QVERIFY(!button->isChecked());
    }
    QCOMPARE(buttons.at(16)->objectName(), QStringLiteral("answer16"));
    // A click on a style the level leaves out chooses nothing.
    clickStyle(buttons.at(rockEven));
    QCOMPARE(m_form->selectedStyle(), -1);
    clickStyle(buttons.at(swing));
    clickStyle(buttons.at(waltz));
    QCOMPARE(m_form->selectedStyle(), waltz);
    QVERIFY(!buttons.at(swing)->isChecked());
}

void TestVRhyStyDrillForm::submitWithoutChoiceAsksForOne()
{
    open({tango, waltz});
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    TMessageBoxRecorder boxes;
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("You have not selected an answer!"));
    QCOMPARE(ended.count(), 0);
    // The student goes on choosing.
    clickStyle(m_form->answerButtons().at(tango));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_drill->answerStyle, tango);
    m_drill->assessAnswer();
    QVERIFY(m_drill->answerCorrect);
}

void TestVRhyStyDrillForm::nextQuestionClearsTheChoice()
{
    open({tango, waltz});
    clickStyle(m_form->answerButtons().at(waltz));
    QCOMPARE(m_form->selectedStyle(), waltz);
    showQuestionOf(waltz);
    QCOMPARE(m_form->selectedStyle(), -1);
    // The buttons are exclusive again.
    clickStyle(m_form->answerButtons().at(tango));
    clickStyle(m_form->answerButtons().at(waltz));
    QVERIFY(!m_form->answerButtons().at(tango)->isChecked());
    QCOMPARE(m_form->selectedStyle(), waltz);
}

void TestVRhyStyDrillForm::replayPlaysTheQuestionsPattern()
{
    open({tango, waltz});
    TAudioSystem::instance()->stopAll();
    m_output->forget();
    QTest::mouseClick(m_form->replayButton(), Qt::LeftButton);
    QTRY_VERIFY(m_output->noteOnKeys().count() >= 2);
    TAudioSystem::instance()->stopAll();
    for (const int key : m_output->noteOnKeys())
        QCOMPARE(key, stylePatternKey(tango));
}

// Waltz chosen for a tango: the sentence names both, and the answer's play
// button plays a waltz pattern.
void TestVRhyStyDrillForm::waltzForTangoPlaysAWaltzPattern()
{
    open({tango, waltz});
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    TMessageBoxRecorder boxes;
    clickStyle(m_form->answerButtons().at(waltz));
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(ended.count(), 1);
    m_drill->assessAnswer();
    QVERIFY(!m_drill->answerCorrect);
    QCOMPARE(m_drill->assessmentText, QStringLiteral("The style was Tango.  You selected Waltz."));
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(nullptr));
    QVERIFY(page);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(page->messageText()->text(), m_drill->assessmentText);
    TAudioSystem::instance()->stopAll();
    m_output->forget();
    QTest::mouseClick(page->playUserAnswerButton(), Qt::LeftButton);
    QTRY_VERIFY(m_output->noteOnKeys().count() >= 2);
    TAudioSystem::instance()->stopAll();
    for (const int key : m_output->noteOnKeys())
        QCOMPARE(key, stylePatternKey(waltz));
    page->hide();
}

// Under Xvfb: the form of the last syllabus level, every style enabled,
// Tango chosen.
void TestVRhyStyDrillForm::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    TMessageBoxRecorder boxes;
    QList<int> all;
    for (int style = 0; style < TVRhyStyLevel::styleCount; ++style)
        all << style;
    open(all);
    clickStyle(m_form->answerButtons().at(tango));
    const WidgetPicture picture(m_form, QStringLiteral("vrhystydrillform"));
    QVERIFY(!picture.image().isNull());
    for (QWidget *widget : {static_cast<QWidget *>(m_form->answerButtons().at(16)),
                            static_cast<QWidget *>(m_form->answerButtons().at(15)),
                            static_cast<QWidget *>(m_form->submitButton())}) {
        QVERIFY(widget->isVisible());
        QVERIFY(m_form->rect().contains(QRect(widget->mapTo(m_form, QPoint()), widget->size())));
    }
}

KORVEL_TEST_MAIN(TestVRhyStyDrillForm)
#include "tst_vrhystydrillform.moc"
