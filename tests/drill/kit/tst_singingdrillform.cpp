/*
 * Takes the topic number of a table row, starts a seeded run of it and checks the form that comes
 * up: one test for the protocol's texts and button, the other for where the name label stands.
 * Both get the form from SeededFormRun::start once isValid has passed, and find its widgets by
 * object name, so renaming a widget breaks rows here. The search paths are set once in
 * initTestCase, before the first row, while every row builds a run of its own.
 */
#include "data/db/resourcesearchpaths.h"
#include "drill/instruments/drillbuttonbox.h"
#include "drill/kit/singingdrillform.h"
#include "drill/kit/singingprotocol.h"
#include "support/scriptedwaveinput.h"
#include "support/seededformrun.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "topics/chords/vchoimitopic.h"
#include "topics/chords/vchosintopic.h"
#include "topics/intervals/vintimitopic.h"
#include "topics/intervals/vintsintopic.h"
#include "topics/melody/vcousintopic.h"
#include "topics/melody/vscasintopic.h"
#include "topics/melody/vsigsintopic.h"
#include "topics/pitch/vnotrectopic.h"
#include "topics/pitch/vpitimitopic.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

// The singing form over each topic that stands on it, on the topic's first
// seeded level: the form shows the protocol's words under the question and
// (but for sight singing) the microphone picture, opens the microphone for the answer, and Submit
// runs the protocol ("Start", then "Start again" while listening) without
// ending the question.
class TestSingingDrillForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void submitRunsTheProtocol_data();
    void submitRunsTheProtocol();
    void nameStandsCentredUnderTheInstructions_data();
    void nameStandsCentredUnderTheInstructions();

private:
    // Built with the test object, so it exists before initTestCase checks it and stays until the
    // last row is done.
    TemporaryHome m_home;
};

void TestSingingDrillForm::initTestCase()
{
    // A failed check in initTestCase makes Qt Test skip the test functions, so no form starts
    // without a valid home.
    QVERIFY(m_home.isValid());
    initResourceSearchPaths();
}

void TestSingingDrillForm::submitRunsTheProtocol_data()
{
    QTest::addColumn<int>("topic");
    // The sight-singing form gives the staff the room of the picture.
    QTest::addColumn<bool>("microphonePicture");
    QTest::newRow("TVChoSinTopic") << TVChoSinTopic::classicalTopicNumber << true;
    QTest::newRow("TVChoImiTopic") << TVChoImiTopic::classicalTopicNumber << true;
    QTest::newRow("TVIntSinTopic") << TVIntSinTopic::number << true;
    QTest::newRow("TVIntImiTopic") << TVIntImiTopic::topicNumber << true;
    QTest::newRow("TVCouSinTopic") << TVCouSinTopic::topicNumber << true;
    QTest::newRow("TVScaSinTopic") << TVScaSinTopic::classicalTopicNumber << true;
    QTest::newRow("TVSigSinTopic") << TVSigSinTopic::topicNumber << false;
    QTest::newRow("TVNotRecTopic") << TVNotRecTopic::topicNumber << true;
    QTest::newRow("TVPitImiTopic") << TVPitImiTopic::topicNumber << true;
}

void TestSingingDrillForm::submitRunsTheProtocol()
{
    QFETCH(int, topic);
    QFETCH(bool, microphonePicture);
    SeededFormRun run(topic);
    QVERIFY(run.isValid());
    // The cast gives null both when no form came up and when the topic uses another form class, so
    // the check after it covers the two cases.
    auto *form = qobject_cast<TSingingDrillForm *>(run.start(true));
    QVERIFY(form);

    const auto *singing = form->findChild<QLabel *>(QStringLiteral("singingInstructions"));
    QVERIFY(singing && singing->isVisible());
    QCOMPARE(singing->text(),
             QStringLiteral("Press start or the spacebar when you are ready to sing."));
    QCOMPARE(singing->property("style").toString(), QStringLiteral("topicInstructions2"));
    const auto *microphone = form->findChild<QWidget *>(QStringLiteral("microphoneImage"));
    // An absent picture and a hidden one both count as false here, so the TVSigSinTopic row passes
    // either way.
    QCOMPARE(microphone && microphone->isVisible(), microphonePicture);
    // Checked before the click on Submit: the device is open as soon as the question shows.
    QVERIFY(run.setup.microphone->isOpen);

    QPushButton *submit = form->submitButton();
    QVERIFY(submit);
    QCOMPARE(submit->text(), TSingingProtocol::startText());
    QTest::mouseClick(submit, Qt::LeftButton);
    QCOMPARE(submit->text(), TSingingProtocol::startAgainText());
    QVERIFY(form->isVisible());
}

void TestSingingDrillForm::nameStandsCentredUnderTheInstructions_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("placeholder");
    // Object names are matched by case, hence ChordName here and intervalName below. The
    // placeholder is the text the label must no longer show once the question is up.
    QTest::newRow("TVChoSinTopic") << TVChoSinTopic::classicalTopicNumber << "ChordName"
                                   << "Chord name";
    QTest::newRow("TVChoImiTopic") << TVChoImiTopic::classicalTopicNumber << "ChordName"
                                   << "Chord name";
    QTest::newRow("TVIntSinTopic") << TVIntSinTopic::number << "intervalName" << "Interval name";
    QTest::newRow("TVIntImiTopic") << TVIntImiTopic::topicNumber << "intervalName"
                                   << "Interval name";
}

// The label naming what is sung shows the question's name, framed, in the
// middle of the column under the instructions, whatever its width.
void TestSingingDrillForm::nameStandsCentredUnderTheInstructions()
{
    QFETCH(int, topic);
    QFETCH(QString, name);
    QFETCH(QString, placeholder);
    SeededFormRun run(topic);
    QVERIFY(run.isValid());
    TDrillForm *form = run.start(true);
    QVERIFY(form);

    const auto *label = form->findChild<QLabel *>(name);
    QVERIFY(label && label->isVisible());
    QVERIFY(!label->text().isEmpty());
    QVERIFY(label->text() != placeholder);
    QCOMPARE(label->frameShape(), QFrame::StyledPanel);
    const QRect instructions = form->instructionsLabel()->geometry();
    const QRect shown = label->geometry();
    // A label stretched over the whole column would have the right centre too, so the name must be
    // narrower for the centre check to mean anything.
    QVERIFY(shown.width() < instructions.width());
    // One pixel is allowed because QRect::center rounds down: instructions 301 wide from x 0 have
    // centre 150, while a name 100 wide at x 100 ends at 199 and has centre 149.
    QVERIFY2(qAbs(shown.center().x() - instructions.center().x()) <= 1,
             qPrintable(QStringLiteral("name at %1-%2, instructions at %3-%4")
                            .arg(shown.left())
                            .arg(shown.right())
                            .arg(instructions.left())
                            .arg(instructions.right())));
    // QRect::bottom is top + height - 1, so a name directly below passes without a gap:
    // instructions 20 high at y 0 end at 19, and a name may start at 20.
    QVERIFY(shown.top() > instructions.bottom());
}

KORVEL_TEST_MAIN(TestSingingDrillForm)
#include "tst_singingdrillform.moc"
