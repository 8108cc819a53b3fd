#include "data/db/resourcesearchpaths.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/kit/notationanswerform.h"
#include "notation/view/notation.h"
#include "notation/view/notepalette.h"
#include "support/seededformrun.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "topics/chords/vcluchotopic.h"
#include "topics/melody/vmeldictopic.h"
#include "topics/pitch/vpitdictopic.h"
#include "topics/rhythm/vrhydictopic.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The notation-answer form over each topic that stands on it, on the
// topic's first seeded level: the staff and the palette that enters on it
// show, the staff has the focus, and a staff left as it was given is
// handed in without a question.
class TestNotationAnswerForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theStaffTakesTheAnswer_data();
    void theStaffTakesTheAnswer();

private:
    TemporaryHome m_home;
};

void TestNotationAnswerForm::initTestCase()
{
    QVERIFY(m_home.isValid());
    initResourceSearchPaths();
}

void TestNotationAnswerForm::theStaffTakesTheAnswer_data()
{
    QTest::addColumn<int>("topic");
    // What Submit says of the staff as it was given; empty: it is handed in.
    QTest::addColumn<QString>("refusal");
    QTest::newRow("TVMelDicTopic") << TVMelDicTopic::topicNumber << QString();
    QTest::newRow("TVRhyDicTopic") << TVRhyDicTopic::topicNumber << QString();
    QTest::newRow("TVCluChoTopic") << TVCluChoTopic::topicNumber << QString();
    // Pitch dictation wants a note in every bar.
    QTest::newRow("TVPitDicTopic") << TVPitDicTopic::topicNumber
                                   << QStringLiteral("You must enter a note in each bar!");
}

void TestNotationAnswerForm::theStaffTakesTheAnswer()
{
    QFETCH(int, topic);
    QFETCH(QString, refusal);
    SeededFormRun run(topic);
    QVERIFY(run.isValid());
    auto *form = qobject_cast<TNotationAnswerForm *>(run.start(false));
    QVERIFY(form);
    QSignalSpy ended(form, &TDrillForm::questionEnded);

    TNotation *staff = form->notation();
    QVERIFY(staff && staff->isVisible());
    QCOMPARE(staff->objectName(), QStringLiteral("notation"));
    QVERIFY(form->notePalette() && form->notePalette()->isVisible());
    QCOMPARE(staff->notePalette(), form->notePalette());
    QCOMPARE(form->focusWidget(), staff);

    QTest::mouseClick(form->drillButtonBox()->button(TDrillButtonBox::Submit), Qt::LeftButton);
    if (!refusal.isEmpty()) {
        QTRY_COMPARE(run.setup.boxes.texts(), QStringList{refusal});
        QVERIFY(ended.isEmpty());
        return;
    }
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(TDrillForm::Answered));
    QCOMPARE(run.setup.boxes.texts(), QStringList());
}

KORVEL_TEST_MAIN(TestNotationAnswerForm)
#include "tst_notationanswerform.moc"
