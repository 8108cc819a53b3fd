/*
 * Takes four drill topics through the same form, one data row per topic, with mouse clicks and the
 * markers of the running question. A row's topic number creates a seeded run, the level is
 * narrowed to a choice question, and only then is the form started. The test then follows the
 * lamps, submits once without and once with a choice, and reads the stored answer back from the
 * drill. The helpers hide how the topics differ in level fields and in where the answer is kept.
 */
#include "data/db/resourcesearchpaths.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/kit/choicecomparisonform.h"
#include "support/comparisonlamps.h"
#include "support/seededformrun.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "topics/chords/vchocomdrill.h"
#include "topics/chords/vchocomlevel.h"
#include "topics/chords/vchocomtopic.h"
#include "topics/intervals/vintcomdrill.h"
#include "topics/intervals/vintcomtopic.h"
#include "topics/pitch/vpitcomdrill.h"
#include "topics/pitch/vpitcomlevel.h"
#include "topics/pitch/vpitcomtopic.h"
#include "topics/pitch/vtundrill.h"
#include "topics/pitch/vtunlevel.h"
#include "topics/pitch/vtuntopic.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

// The comparison form answered by a choice, over each topic that stands on
// it, on the topic's first seeded level asking for a choice: the two lamps
// light in turn as the question's file reaches its markers, Submit without
// a choice is refused and keeps the question, and the chosen answer
// reaches the drill.
class TestChoiceComparisonForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lampsFollowTheMarkersAndTheChoiceIsStored_data();
    void lampsFollowTheMarkersAndTheChoiceIsStored();

private:
    // A member, so the temporary home lasts for all rows of the test.
    TemporaryHome m_home;
};

namespace {

// Travels through the data table as an int. A new value needs its own case in topicNumber() and
// storedChoice(), which otherwise treat it as tuning.
enum Topic { Interval, Pitch, Chord, Tuning };

// An upper limit for each marker; the waits end as soon as the count is right.
constexpr int waitMs = 20000;

int topicNumber(Topic topic)
{
    switch (topic) {
    case Interval:
        return TVIntComTopic::number;
    case Pitch:
        return TVPitComTopic::topicNumber;
    case Chord:
        return TVChoComTopic::topicNumber;
    case Tuning:
        break;
    }
    return TVTunTopic::topicNumber;
}

// The level asks for a choice: a chord comparison same or different, a
// tuning question sharp or flat, a pitch comparison every direction.
void askForAChoice(TTopicLevel *level)
{
    // The level's real type decides, so no topic is passed in. An interval level matches none of
    // the casts and stays as seeded.
    if (auto *chords = qobject_cast<TVChoComLevel *>(level)) {
        // Clearing the whole array first leaves the drill a single question type to pick from.
        std::fill(std::begin(chords->questionTypes), std::end(chords->questionTypes), false);
        chords->questionTypes[TVChoComLevel::SameOrDifferent] = true;
    } else if (auto *tuning = qobject_cast<TVTunLevel *>(level)) {
        std::fill(std::begin(tuning->questionTypes), std::end(tuning->questionTypes), false);
        tuning->questionTypes[TVTunLevel::SharpOrFlat] = true;
    } else if (auto *pitch = qobject_cast<TVPitComLevel *>(level)) {
        pitch->allowHigher = pitch->allowLower = pitch->allowSame = true;
    }
}

// The answer the drill keeps: the chosen id, for tuning 1 for sharp.
int storedChoice(TDrill *drill, Topic topic)
{
    // The topic must be the one the drill was made for, as the result of the cast is used
    // directly.
    switch (topic) {
    case Interval:
        return qobject_cast<TVIntComDrill *>(drill)->answer.choice;
    case Pitch:
        return qobject_cast<TVPitComDrill *>(drill)->userAnswer;
    case Chord:
        return qobject_cast<TVChoComDrill *>(drill)->answer.choice;
    case Tuning:
        break;
    }
    return qobject_cast<TVTunDrill *>(drill)->answerSharp ? 1 : 0;
}

// Two characters, one per lamp: "--" is both dark, "1-" the first lit, "-2" the second lit.
QString lamps(const TChoiceComparisonForm *form)
{
    return comparisonLamps(form->indicator1(), form->indicator2());
}

} // namespace

void TestChoiceComparisonForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    initResourceSearchPaths();
}

void TestChoiceComparisonForm::lampsFollowTheMarkersAndTheChoiceIsStored_data()
{
    QTest::addColumn<int>("topic");
    // The answer clicked and the id the drill keeps for it.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("refusal");
    const QString notSelected = QStringLiteral("You have not selected an answer!");
    // The answer is the button's object name, looked up with findChild(), so renaming a button in
    // a form fails its row. The interval, chord and tuning rows expect 1, which an answer left at
    // 0 would not meet.
    QTest::newRow("TVIntComDrillForm") << int(Interval) << "answer2" << 1 << notSelected;
    QTest::newRow("TVPitComDrillForm") << int(Pitch) << "answerLower" << int(TVPitComDrill::Lower)
                                       << "Select an answer before pressing OK.";
    QTest::newRow("TVChoComDrillForm") << int(Chord) << "answerDiff" << 1 << notSelected;
    QTest::newRow("TVTunDrillForm") << int(Tuning) << "rbSharp" << 1
                                    << "Please select either sharp or flat!";
}

void TestChoiceComparisonForm::lampsFollowTheMarkersAndTheChoiceIsStored()
{
    QFETCH(int, topic);
    QFETCH(QString, answer);
    QFETCH(int, choice);
    QFETCH(QString, refusal);
    SeededFormRun run(topicNumber(Topic(topic)));
    QVERIFY(run.isValid());
    TDrill *drill = run.drill();
    QVERIFY(drill);
    // Must come before the start, since the question is to be made from the narrowed level.
    askForAChoice(drill->currentTopicLevel());
    auto *form = qobject_cast<TChoiceComparisonForm *>(run.start(false));
    QVERIFY(form);
    QSignalSpy ended(form, &TDrillForm::questionEnded);

    QCOMPARE(form->focusWidget(), form->submitButton());
    QCOMPARE(lamps(form), QStringLiteral("--"));
    // The count has to be seen at exactly 1, so the lamps are read between the two markers;
    // waiting for the second marker alone would miss the first lamp.
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 1, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("1-"));
    QTRY_COMPARE_WITH_TIMEOUT(form->callbackCount(), 2, waitMs);
    QCOMPARE(lamps(form), QStringLiteral("-2"));

    QTest::mouseClick(form->drillButtonBox()->button(TDrillButtonBox::Submit), Qt::LeftButton);
    // The refusal is read from the recorded boxes. The form stays visible and no end is signalled,
    // so the same question can still be answered.
    QCOMPARE(run.setup.boxes.count(), 1);
    QCOMPARE(run.setup.boxes.last().text, refusal);
    QVERIFY(form->isVisible());
    QCOMPARE(ended.count(), 0);

    auto *button = form->findChild<QRadioButton *>(answer);
    QVERIFY(button && button->isVisible());
    // Clicks near the left end, on the round indicator: the middle of a wide radio button can lie
    // outside the area that reacts.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    QVERIFY(button->isChecked());
    QTest::mouseClick(form->drillButtonBox()->button(TDrillButtonBox::Submit), Qt::LeftButton);
    QTRY_COMPARE(ended.count(), 1);
    // Read from the drill and not from the button, which shows that the form passed the choice on.
    QCOMPARE(storedChoice(drill, Topic(topic)), choice);
}

KORVEL_TEST_MAIN(TestChoiceComparisonForm)
#include "tst_choicecomparisonform.moc"
