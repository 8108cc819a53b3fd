#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationsystem.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vmetrecdrill.h"
#include "topics/rhythm/vmetrecdrillform.h"
#include "topics/rhythm/vmetreclevel.h"
#include "topics/rhythm/vmetrectopic.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using T = TTimeSigClass;

constexpr int metre = TVMetRecTopic::topicNumber;
constexpr int testDrum = 45;

bool onScreen()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

TLevelRhythmTimeSig drumEntry(T::Type timeSig)
{
    TLevelRhythmTimeSig entry;
    entry.timeSig = timeSig;
    entry.noteValues = {TDuration(4), TDuration(8), TDuration(4, 1)};
    entry.playPercussive = true;
    entry.playMelodic = false;
    return entry;
}

QStringList barTimeSigs(const TNotation &score)
{
    QStringList texts;
    for (int b = 0; b < score.barCount(); ++b)
        texts << TTimeSigData::timeSigText(score.barAt(b)->timeSig);
    return texts;
}

} // namespace

// The metre form: the level's time signatures as a row of bars, a click on
// one of them as the answer, and the question replayed from its file
// without clicks.
class TestVMetRecDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void twoTimeSignaturesShowTwoBars();
    void choicesRunByValue();
    void clickedTimeSignatureIsTheAnswer_data();
    void clickedTimeSignatureIsTheAnswer();
    void submitWithoutChoiceAsksForOne();
    void replayPlaysTheQuestionWithoutClicks();
    void pictureOnScreen();

private:
    // A fixture over a level of drum entries of the time signatures, in
    // that order, with a question shown.
    void open(const QList<T::Type> &timeSigs);
    // Clicks the time signature that opens the bar.
    void clickTimeSig(int bar);

    // Questions play into the recording output, never into a missing
    // device whose failure a message box would report.
    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
    std::unique_ptr<TopicFixture> m_fixture;
    TVMetRecDrill *m_drill = nullptr;
    TVMetRecDrillForm *m_form = nullptr;
};

void TestVMetRecDrillForm::cleanup()
{
    TAudioSystem::instance()->stopAll();
    m_fixture.reset();
    m_form = nullptr;
    m_drill = nullptr;
    m_devices.reset();
    m_output = nullptr;
}

void TestVMetRecDrillForm::open(const QList<T::Type> &timeSigs)
{
    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    TAudioSystem::instance()->openMidiOutput(nullptr);
    m_fixture = std::make_unique<TopicFixture>(metre);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    auto *level = qobject_cast<TVMetRecLevel *>(m_fixture->level.get());
    m_drill = qobject_cast<TVMetRecDrill *>(m_fixture->drill.get());
    QVERIFY(level && m_drill);
    for (const T::Type timeSig : timeSigs)
        level->rhythm.items << drumEntry(timeSig);
    m_drill->options.drum = testDrum;
    m_form = qobject_cast<TVMetRecDrillForm *>(m_fixture->form());
    QVERIFY(m_form);
    QCOMPARE(m_form->objectName(), QStringLiteral("TVMetRecDrillForm"));
    seedRandom(quint32(timeSigs.count()));
    TTaskResult result;
    QVERIFY2(m_form->startQuestion(result), qPrintable(result.fullText()));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestVMetRecDrillForm::clickTimeSig(int bar)
{
    TNotation *score = m_form->notation();
    const TNotationBar *item = score->barAt(bar);
    const TNotationSystem *line = item->system();
    const TNotationMeasure *measure = item->measure(0);
    const TNotationTimeSig &sign = measure->timeSig;
    QVERIFY(sign.bounds.isValid());
    const int x = line->position.x + item->position.x + measure->position.x + sign.position.x
        + (sign.bounds.left + sign.bounds.right) / 2;
    const int y = line->position.y + item->position.y + measure->position.y + sign.position.y
        + (sign.bounds.top + sign.bounds.bottom) / 2;
    QWidget *content = score->widget();
    const QPoint at(score->scaled(x), score->scaled(y));
    QTest::mouseMove(content, at);
    QTest::mouseClick(content, Qt::LeftButton, Qt::NoModifier, at);
}

// Two bars, each opening with its time signature, the first closed by a
// double bar line and the second by a thick final one.
void TestVMetRecDrillForm::twoTimeSignaturesShowTwoBars()
{
    open({T::ts68, T::ts34});
    const TNotation *score = m_form->notation();
    QCOMPARE(score->partCount(), 1);
    QCOMPARE(barTimeSigs(*score), (QStringList{"3/4", "6/8"}));
    QCOMPARE(score->barAt(0)->barLineType, int(TNotationBarLineType::Double));
    QCOMPARE(score->barAt(1)->barLineType, int(TNotationBarLineType::DoubleThickRight));
    for (int b = 0; b < 2; ++b)
        QVERIFY(score->barAt(b)->measure(0)->drawTimeSig);
    QCOMPARE(score->mouseMode, TNotationMouseMode::SelectTimeSig);
    QCOMPARE(m_form->instructionsLabel()->text(), QStringLiteral("Identify the time signature."));
    QCOMPARE(m_form->extraInstructionsLabel()->text(), QStringLiteral("No metronome is played."));
}

// Ordered by the time signatures' values, not as the teacher added them.
void TestVMetRecDrillForm::choicesRunByValue()
{
    open({T::ts68, T::ts38, T::ts44, T::ts24, T::ts34});
    QCOMPARE(barTimeSigs(*m_form->notation()),
             (QStringList{"2/4", "3/4", "4/4", "3/8", "6/8"}));
    QCOMPARE(m_form->notation()->barAt(4)->barLineType,
             int(TNotationBarLineType::DoubleThickRight));
}

void TestVMetRecDrillForm::clickedTimeSignatureIsTheAnswer_data()
{
    QTest::addColumn<int>("bar");
    QTest::newRow("first") << 0;
    QTest::newRow("last") << 2;
}

// The clicked time signature is stored on Submit and marked; a second
// click moves the selection.
void TestVMetRecDrillForm::clickedTimeSignatureIsTheAnswer()
{
    QFETCH(int, bar);
    open({T::ts24, T::ts34, T::ts68});
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    clickTimeSig(1 - qMin(bar, 1));
    clickTimeSig(bar);
    const int chosen = m_drill->timeSigChoices.at(bar);
    TMessageBoxRecorder boxes;
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_drill->answerTimeSig, chosen);
    m_drill->assessAnswer();
    QCOMPARE(m_drill->answerCorrect, chosen == m_drill->timeSig);
}

void TestVMetRecDrillForm::submitWithoutChoiceAsksForOne()
{
    open({T::ts24, T::ts34});
    QSignalSpy ended(m_form, &TDrillForm::questionEnded);
    TMessageBoxRecorder boxes;
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral(
                 "You have not selected an answer! Click on a time signature to select it."));
    QCOMPARE(ended.count(), 0);
    QCOMPARE(m_drill->answerTimeSig, int(T::tsNone));
    // The student goes on choosing.
    clickTimeSig(0);
    QTest::mouseClick(m_form->submitButton(), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_drill->answerTimeSig, int(T::ts24));
}

// The replay starts with the drum of the question itself: no count-in or
// clicks come first, and none sound among its strokes, even with the
// student's metronome on.
void TestVMetRecDrillForm::replayPlaysTheQuestionWithoutClicks()
{
    open({T::ts24, T::ts34});
    m_drill->metronomeOn = true;
    TAudioSystem::instance()->stopAll();
    m_output->forget();
    QTest::mouseClick(m_form->replayButton(), Qt::LeftButton);
    QTRY_VERIFY(m_output->noteOnKeys().count() >= 3);
    TAudioSystem::instance()->stopAll();
    const QList<int> keys = m_output->noteOnKeys();
    for (const int key : keys)
        QCOMPARE(key, testDrum);
}

// Under Xvfb: the form of the last syllabus level's six time signatures,
// 6/8 selected.
void TestVMetRecDrillForm::pictureOnScreen()
{
    if (!onScreen())
        QSKIP("needs a real screen (run under Xvfb)");
    TMessageBoxRecorder boxes;
    open({T::ts24, T::ts34, T::ts44, T::ts68, T::ts98, T::ts128});
    clickTimeSig(3);
    const WidgetPicture picture(m_form, QStringLiteral("vmetrecdrillform"));
    QVERIFY(!picture.image().isNull());
    for (QWidget *widget : {static_cast<QWidget *>(m_form->notation()),
                            static_cast<QWidget *>(m_form->submitButton()),
                            static_cast<QWidget *>(m_form->extraInstructionsLabel())}) {
        QVERIFY(widget->isVisible());
        QVERIFY(m_form->rect().contains(
            QRect(widget->mapTo(m_form, QPoint()), widget->size())));
    }
}

KORVEL_TEST_MAIN(TestVMetRecDrillForm)
#include "tst_vmetrecdrillform.moc"
