/*
 * Checks the form in which a student picks a level before practising, against a database fixture
 * that is built anew for every test. init loads the syllabi and creates a drill, makeChooser shows
 * the form for that drill, and the tests then click its list and buttons. The outcome is read from
 * three places: the finished signal, the level left in the drill, and the recorded message boxes.
 * Starting lessons is replaced by a callback, so no lesson runs. Tests that change the level table
 * have to reload the syllabi before they make the chooser.
 */
#include "core/base/applicationidentity.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/level.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topiclevel.h"
#include "data/topics/topicmanager.h"
#include "drill/form/asynctask.h"
#include "student/frmlevelsyllabuschoose.h"
#include "support/courserunnerfixture.h"
#include "support/messageboxrecorder.h"
#include "support/sampletopic.h"
#include "support/stylesheetinforce.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/listwidget.h"
#include "widgets/textedit.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

// The level chooser of a practice over the interval-comparison levels of a
// seed copy, driven by real clicks, its boxes read with the recorder.
class TestFrmLevelSyllabusChoose : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before every test function and again for every data row, so changes to the
    // database copy do not carry over from one row to the next.
    void init();
    void cleanup();

    void listsTheLevelsWithTheirDescription();
    void preselectsTheStudentsProgressLevel();
    void startChecks_data();
    void startChecks();
    void doubleClickStartsSingleClickSelects();
    void closingFinishesWithNothingChosen();
    void lessonsHideTheChooserUntilTheyEnd_data();
    void lessonsHideTheChooserUntilTheyEnd();
    void everyLevelNameShowsWhole();

private:
    // A chooser for the fixture's drill; syllabus 0 is the class's.
    TfrmLevelSyllabusChoose *makeChooser(int syllabusNum = 0, QObject *lessonRunner = nullptr);
    // Reads the name straight from the table, so the expected texts do not come from the syllabus
    // list that the form uses.
    QString levelName(int levelDefNum) const;

    // Owns the database copy and the session that the drill and the chooser point into, so it has
    // to outlive both.
    std::unique_ptr<CourseRunnerFixture> m_fixture;
    // Owned by this class although it is a plain pointer: init creates it and cleanup deletes it.
    TDrill *m_drill = nullptr;
    // Holds the form made last; making another one destroys the one before.
    std::unique_ptr<TfrmLevelSyllabusChoose> m_chooser;
};

namespace {
// The same 201 is written out in the SQL of startChecks, so a change here needs one there too.
TTestGlobal<SampleTopic> intervalTopic(__FILE__, 201, "V_INTCOM");
// The levels are numbered without gaps from CourseRunnerFixture::firstLevel, so row n of the list
// stands for level firstLevel + n.
constexpr int seededLevelCount = 6;
} // namespace

void TestFrmLevelSyllabusChoose::init()
{
    m_fixture = std::make_unique<CourseRunnerFixture>(intervalTopic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TAppSession &session = m_fixture->drillFixture.session;
    // The syllabi hold the levels of the topics of the running application.
    TProgramSettings::instance()->setApplication(TApplicationIdentity::velmoraApplication);
    TTaskResult result;
    QVERIFY2(m_fixture->syllabi->reload(result, session.database(), session.topicManager(), false),
             qPrintable(result.fullText()));
    m_drill = session.topicManager()->createDrill(intervalTopic->topicNum, nullptr);
    QVERIFY(m_drill);
    // The drill gets its database, user and class here, before a chooser is built on it.
    m_drill->database = session.database();
    m_drill->setUser(session.currentUser());
    m_drill->setClass(session.currentClass());
    // The topic is a global that outlives the single test, and the lessons test sets this field to
    // 7. Resetting it here keeps that value away from the tests that run later.
    intervalTopic->lessonCourseNum = 0;
}

// The order matters: the chooser points to the drill and the session, and the drill uses the
// session's database, user and class, so the fixture goes last.
void TestFrmLevelSyllabusChoose::cleanup()
{
    m_chooser.reset();
    delete m_drill;
    m_drill = nullptr;
    // The starter is static, and the lessons test installs a lambda that refers to its own local
    // variables. It must not stay in place after that test has returned.
    TfrmLevelSyllabusChoose::setLessonStarter({});
    m_fixture.reset();
}

TfrmLevelSyllabusChoose *TestFrmLevelSyllabusChoose::makeChooser(int syllabusNum,
                                                                 QObject *lessonRunner)
{
    m_chooser = std::make_unique<TfrmLevelSyllabusChoose>(
        syllabusNum, m_drill, lessonRunner, &m_fixture->drillFixture.session, nullptr);
    m_chooser->show();
    // Clicks need a window that is really on screen. A failure only gives a warning, because
    // QVERIFY returns without a value and cannot be used in a function that returns a pointer.
    if (!QTest::qWaitForWindowExposed(m_chooser.get()))
        qWarning("The chooser was not shown");
    return m_chooser.get();
}

QString TestFrmLevelSyllabusChoose::levelName(int levelDefNum) const
{
    return m_fixture->rows(QStringLiteral("select LEVEL_NAME from G_LEVEL where LEVEL_DEF_NUM = %1")
                               .arg(levelDefNum))
        .value(0);
}

void TestFrmLevelSyllabusChoose::listsTheLevelsWithTheirDescription()
{
    const StyleSheetInForce sheet;
    TfrmLevelSyllabusChoose *chooser = makeChooser();

    // The chooser was asked for syllabus 0 and has to report the number of the real one it
    // resolved this to.
    QCOMPARE(chooser->syllabusNumber(), TDrill::defaultSyllabusNum);
    QCOMPARE(chooser->topicName()->text(), m_drill->topicName());
    // Two empty texts would also pass the comparison above.
    QVERIFY(!chooser->topicName()->text().isEmpty());
    QCOMPARE(chooser->windowTitle(), m_drill->topicName());
    QStringList rows;
    for (int row = 0; row < chooser->levelList()->count(); ++row)
        rows << chooser->levelList()->item(row)->text();
    QStringList expected;
    for (int i = 0; i < seededLevelCount; ++i)
        expected << levelName(CourseRunnerFixture::firstLevel + i);
    QCOMPARE(rows, expected);
    // Nothing has been stored as the student's progress in this test, so the first row is the one
    // selected.
    QCOMPARE(chooser->levelList()->currentRow(), 0);
    QVERIFY(chooser->levelInfo()->toPlainText().startsWith(
        QStringLiteral("Compare ascending intervals of very different sizes")));
    QVERIFY(!chooser->lessonsButton()->isEnabled());
    QCOMPARE(chooser->startButton()->text(), QStringLiteral("&Start"));
    QVERIFY(chooser->startButton()->isDefault());

    // A click on another row shows its description.
    const QRect third = chooser->levelList()->visualItemRect(chooser->levelList()->item(2));
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list widget around it.
    QTest::mouseClick(chooser->levelList()->viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(chooser->levelList()->currentRow(), 2);
    QVERIFY(chooser->levelInfo()->toPlainText().startsWith(QStringLiteral("Compare")));
    // Other descriptions may begin with the same word, so this makes sure that the text has really
    // changed from that of the first row.
    QVERIFY(chooser->levelInfo()->toPlainText() != m_drill->levelDescription(0));

    const WidgetPicture picture(chooser, QStringLiteral("levelchooser"));
    const QImage list = picture.part(chooser->levelList()->viewport());
    const QImage description = picture.part(chooser->levelInfo()->viewport());
    // Takes the pixel near the bottom right corner as the ground colour and asks for anything
    // drawn in another one. This relies on that corner being free of text.
    QVERIFY(!WidgetPicture::inkBounds(list, list.pixelColor(list.width() - 2, list.height() - 2))
                 .isNull());
    QVERIFY(!WidgetPicture::inkBounds(description,
                                      description.pixelColor(description.width() - 2,
                                                             description.height() - 2))
                 .isNull());
    // The rows' texts and the description are drawn dark on their ground.
    QVERIFY(WidgetPicture::darkest(description) < 128);
    QVERIFY(chooser->levelList()->width() >= 250);
    QVERIFY(chooser->levelInfo()->height() >= 250);
}

// Stores the third level as the student's progress before the chooser is made, since the row is
// preselected as the form opens. firstLevel + 2 corresponds to row 2 and to description 2.
void TestFrmLevelSyllabusChoose::preselectsTheStudentsProgressLevel()
{
    TTaskResult result;
    TSqlQuery query(m_fixture->database());
    QVERIFY2(m_fixture->drillFixture.session.currentUser()->setProgress(
                 result, query, TDrill::defaultSyllabusNum, intervalTopic->topicNum,
                 CourseRunnerFixture::firstLevel + 2),
             qPrintable(result.fullText()));

    TfrmLevelSyllabusChoose *chooser = makeChooser();
    QCOMPARE(chooser->levelList()->currentRow(), 2);
    QCOMPARE(chooser->levelInfo()->toPlainText(), m_drill->levelDescription(2));
}

// An empty warning marks the row in which the start succeeds; the others name the box that must
// refuse it.
void TestFrmLevelSyllabusChoose::startChecks_data()
{
    QTest::addColumn<int>("syllabusNum");
    QTest::addColumn<bool>("testOnlyLevels");
    QTest::addColumn<bool>("clearRow");
    QTest::addColumn<QString>("warning");

    QTest::newRow("level chosen") << 0 << false << false << QString();
    QTest::newRow("unknown syllabus")
        << 999 << false << false
        << QStringLiteral("You must pick a syllabus before you can start practising!");
    QTest::newRow("only test levels")
        << TDrill::defaultSyllabusNum << true << false
        << QStringLiteral("There are no levels defined for this syllabus and topic to practise "
                          "with!");
    QTest::newRow("no row")
        << TDrill::defaultSyllabusNum << false << true
        << QStringLiteral("You must pick a level before you can start practising!");
}

void TestFrmLevelSyllabusChoose::startChecks()
{
    QFETCH(int, syllabusNum);
    QFETCH(bool, testOnlyLevels);
    QFETCH(bool, clearRow);
    QFETCH(QString, warning);

    if (testOnlyLevels) {
        QCOMPARE(m_fixture->seed.exec(QStringLiteral("update G_LEVEL set TEST_ONLY = 1 where "
                                                     "TOPIC_NUM = 201")),
                 QString());
        TTaskResult result;
        // init has already loaded the syllabi, so the changed TEST_ONLY values are seen only after
        // another reload, and it has to come before the chooser is made.
        QVERIFY2(m_fixture->syllabi->reload(result, m_fixture->database(),
                                            m_fixture->drillFixture.session.topicManager(),
                                            false),
                 qPrintable(result.fullText()));
    }
    TfrmLevelSyllabusChoose *chooser = makeChooser(syllabusNum);
    QSignalSpy finished(chooser, &TKorvelShowForm::finished);
    // Row -1 leaves a list widget without a current row. The successful case moves to row 1, so
    // that the level found in the drill cannot be the preselected row 0.
    if (clearRow)
        chooser->levelList()->setCurrentRow(-1);
    else if (warning.isEmpty())
        chooser->levelList()->setCurrentRow(1);

    TMessageBoxRecorder boxes;
    QTest::mouseClick(chooser->startButton(), Qt::LeftButton);
    if (warning.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(finished.count(), 1);
        // The argument of finished tells the outcome: 1 for a level chosen, 0 for a form closed
        // without one.
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
        QVERIFY(!chooser->isVisible());
        QVERIFY(m_drill->currentTopicLevel());
        QCOMPARE(m_drill->currentTopicLevel()->levelDefNum, CourseRunnerFixture::firstLevel + 1);
        // The form was opened with 0, but the drill must receive the number of the real syllabus.
        QCOMPARE(m_drill->syllabusNum, TDrill::defaultSyllabusNum);
        return;
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, warning);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    // A refused start neither finishes nor hides the form, so the student can correct the choice.
    QCOMPARE(finished.count(), 0);
    QVERIFY(chooser->isVisible());
}

void TestFrmLevelSyllabusChoose::doubleClickStartsSingleClickSelects()
{
    TfrmLevelSyllabusChoose *chooser = makeChooser();
    QSignalSpy finished(chooser, &TKorvelShowForm::finished);
    QWidget *viewport = chooser->levelList()->viewport();
    // Row 3 is the target, hence firstLevel + 3 at the end.
    const QPoint last =
        chooser->levelList()->visualItemRect(chooser->levelList()->item(3)).center();

    QTest::mouseClick(viewport, Qt::LeftButton, {}, last);
    // A start is triggered through the event loop, so the test lets it run for a moment before it
    // concludes that a single click started nothing.
    QTest::qWait(50);
    QCOMPARE(chooser->levelList()->currentRow(), 3);
    QCOMPARE(finished.count(), 0);

    // A double click reaches the list as a click, then a press, the
    // double-click event and a release.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, last);
    QTest::mousePress(viewport, Qt::LeftButton, {}, last);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, last, viewport->mapToGlobal(last),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QApplication::sendEvent(viewport, &doubleClick);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, last);
    // Still zero right after the release: the start waits for the event loop, and the list gets to
    // finish its mouse handling before the form goes away. The next line runs the loop until the
    // signal arrives.
    QCOMPARE(finished.count(), 0);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 1);
    QCOMPARE(m_drill->currentTopicLevel()->levelDefNum, CourseRunnerFixture::firstLevel + 3);
}

void TestFrmLevelSyllabusChoose::closingFinishesWithNothingChosen()
{
    TfrmLevelSyllabusChoose *chooser = makeChooser();
    QSignalSpy finished(chooser, &TKorvelShowForm::finished);
    // Escape closes it as its close button does.
    QTest::keyClick(chooser, Qt::Key_Escape);
    QVERIFY(!chooser->isVisible());
    QCOMPARE(finished.count(), 1);
    // The outcome 0 and a drill without a level are how the caller can tell that nothing was
    // chosen.
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QVERIFY(!m_drill->currentTopicLevel());
}

void TestFrmLevelSyllabusChoose::lessonsHideTheChooserUntilTheyEnd_data()
{
    QTest::addColumn<bool>("starts");

    QTest::newRow("lessons run") << true;
    QTest::newRow("lessons fail") << false;
}

// Replaces the lesson start by a callback that either reports success or sets an error. On success
// the form hides until the runner says it has finished; on failure it stays visible and shows a
// box.
void TestFrmLevelSyllabusChoose::lessonsHideTheChooserUntilTheyEnd()
{
    QFETCH(bool, starts);

    // Set before the chooser is made; with a course and a runner the lessons button is enabled,
    // whereas the list test, with neither, finds it disabled.
    intervalTopic->lessonCourseNum = 7;
    TAsyncTask lessonRunner;
    int askedTopic = 0;
    int askedUser = 0;
    TfrmLevelSyllabusChoose::setLessonStarter(
        [&](QObject *runner, int topicNum, int userNum, const QSqlDatabase &,
            TTaskResult &result) {
            // A wrong runner is recorded as topic -1, so the single comparison of askedTopic below
            // covers the runner too.
            askedTopic = runner == &lessonRunner ? topicNum : -1;
            askedUser = userNum;
            if (starts)
                return true;
            return result.setError(QStringLiteral("No lessons course 7."),
                                   TTaskResult::GeneralError, QString());
        });
    TfrmLevelSyllabusChoose *chooser = makeChooser(0, &lessonRunner);
    QVERIFY(chooser->lessonsButton()->isEnabled());

    TMessageBoxRecorder boxes;
    QTest::mouseClick(chooser->lessonsButton(), Qt::LeftButton);
    QCOMPARE(askedTopic, intervalTopic->topicNum);
    QCOMPARE(askedUser, CourseRunnerFixture::studentNum);
    if (!starts) {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().caption, QStringLiteral("Start lesson"));
        QCOMPARE(boxes.last().text, QStringLiteral("Problem in start lesson."));
        // The box shows a general text, and the reason set by the starter has to appear in its
        // detail.
        QVERIFY(boxes.last().detail.contains(QStringLiteral("No lessons course 7.")));
        QVERIFY(chooser->isVisible());
        return;
    }
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!chooser->isVisible());
    // Stands for the end of the lessons; the signal is emitted by hand because none were run.
    emit lessonRunner.taskFinished();
    // The chooser comes back from the event loop, after the runner's own
    // clean-up.
    QVERIFY(!chooser->isVisible());
    // Turns the event loop until the form is back, since it must not reappear during the emit
    // itself.
    QTRY_VERIFY(chooser->isVisible());
}

// The longest name of the seed's interval levels is drawn whole in the
// list, with no horizontal scroll bar, on a screen of 1280 pixels.
void TestFrmLevelSyllabusChoose::everyLevelNameShowsWhole()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The names are measured in real fonts on a real X screen (the Xvfb run).");
    const StyleSheetInForce sheet;
    const QString longName =
        QStringLiteral("All Intervals within the Octave, Ascending and Descending");
    // Gives the long name to the level in row 1. The reload below is what brings it from the table
    // into the list.
    QCOMPARE(m_fixture->seed.exec(QStringLiteral("update G_LEVEL set LEVEL_NAME = '%1' where "
                                                 "LEVEL_DEF_NUM = %2")
                                      .arg(longName)
                                      .arg(CourseRunnerFixture::firstLevel + 1)),
             QString());
    TTaskResult result;
    QVERIFY2(m_fixture->syllabi->reload(result, m_fixture->database(),
                                        m_fixture->drillFixture.session.topicManager(), false),
             qPrintable(result.fullText()));
    TfrmLevelSyllabusChoose *chooser = makeChooser();
    TListWidget *list = chooser->levelList();
    QCOMPARE(list->item(1)->text(), longName);
    // Retried, because the scroll bar settles only once the pending layout events have been
    // handled.
    QTRY_VERIFY(!list->horizontalScrollBar()->isVisible());
    const QRect viewport = list->viewport()->rect();
    for (int row = 0; row < list->count(); ++row) {
        const QRect item = list->visualItemRect(list->item(row));
        // The whole item must lie inside the viewport, so this also requires that all rows fit
        // without vertical scrolling.
        QVERIFY2(viewport.contains(item), qPrintable(list->item(row)->text()));
        // The item's rectangle alone would not reveal a shortened text, so the width of the full
        // name is measured in the list's font.
        QVERIFY2(list->fontMetrics().horizontalAdvance(list->item(row)->text()) <= item.width(),
                 qPrintable(list->item(row)->text()));
    }
    // The description keeps its room beside the list.
    QVERIFY(chooser->levelInfo()->width() >= 250);
}

KORVEL_TEST_MAIN(TestFrmLevelSyllabusChoose)
#include "tst_frmlevelsyllabuschoose.moc"
