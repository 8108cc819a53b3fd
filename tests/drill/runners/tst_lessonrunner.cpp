/*
 * Runs TLessonRunner on a fresh seed copy for each test and checks its viewer, tool bar and
 * statistics rows. The page files come from a resource bundle registered once for all tests.
 * init() then swaps the seed's lessons courses for three of its own, loads the lesson list and the
 * topics again in that order, and builds the runner last. A test starts the runner, lets queued
 * signals run with settle(), moves the runners' clock by hand and reads back what was written, so
 * the times in the rows are exact.
 */
#include "core/i18nsystem.h"
#include "data/content/lessonlist.h"
#include "data/courses/course.h"
#include "data/session/user.h"
#include "data/topics/drill.h"
#include "data/topics/topic.h"
#include "data/topics/topicmanager.h"
#include "drill/runners/lessonrunner.h"
#include "drill/runners/runnerclock.h"
#include "student/frmlevelsyllabuschoose.h"
#include "student/lessonviewer.h"
#include "student/lessonwidget.h"
#include "support/courserunnerfixture.h"
#include "support/resourcebundle.h"
#include "support/sampletopic.h"
#include "support/temporaryhome.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "widgets/combobox.h"

#include <QLabel>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <memory>

namespace {
TTestGlobal<SampleTopic> lessonTopic(__FILE__, 201, "V_INTCOM");

// The lessons are named after these numbers in init(), which is why the tests expect window titles
// such as "Lesson 9001".
constexpr int firstLessonNum = 9001;
constexpr int secondLessonNum = 9002;
// In G_LESSON but not in the lesson list when the broken course starts.
constexpr int lateLessonNum = 9003;
// The number comes back in the error text that topicsWithoutLessons_data() expects.
constexpr int unknownTopicNum = 99999;
constexpr qint64 ninetySecondsMs = 90000;
} // namespace

// The lessons of a topic on a seed copy: a lessons course of two lessons
// and a display page from a small lesson pack, paged through the viewer
// with real clicks, the toolbar's lines and the G_LESSON_STATS rows the
// time spent leaves.
class TestLessonRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pagesThroughTheLessons();
    void writesOneRowPerLessonShown_data();
    void writesOneRowPerLessonShown();
    void topicsWithoutLessons_data();
    void topicsWithoutLessons();
    void startAfterAFailedOne();
    void entryOfNoKnownType();
    void levelChooserWaitsForTheLessons();
    void viewerOnScreen();

private:
    QStringList statistics() const;
    // Runs the queued viewer signals.
    static void settle();

    // Holds the bundle file, and the picture of viewerOnScreen() unless the environment names
    // another folder.
    TemporaryHome home;
    // The path of the bundle, kept because unregistering needs the same path as registering.
    QString bundle;
    std::unique_ptr<CourseRunnerFixture> fixture;
    QWidget parentWindow;
    // Works with pointers to the fixture's session and tool bar, so it has to go before the
    // fixture does. cleanup() keeps that order.
    std::unique_ptr<TLessonRunner> runner;
    // The topic whose course is complete: two lessons and a display page.
    int topicNum = 0;
    // The topic left without a lessons course.
    int otherTopicNum = 0;
    // The topic whose course names a lesson that the list lacks at first.
    int brokenTopicNum = 0;
    // Its lessons course holds an entry of no known type.
    int oddTopicNum = 0;
};

// Two rounds, because a handler run in the first may queue further events.
void TestLessonRunner::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// One string per row with the columns joined by bars, such as "9001|1000001|201|90000". The order
// is that of the row numbers, so the lists compared in the tests are also checked for sequence.
QStringList TestLessonRunner::statistics() const
{
    return fixture->rows(QStringLiteral("select LESSON_NUM, USER_NUM, TOPIC_NUM, TIME_SPENT_MSECS "
                                        "from G_LESSON_STATS order by LESSON_STATS_NUM"));
}

void TestLessonRunner::initTestCase()
{
    QVERIFY(home.isValid());
    // The language has to be set before the lesson root is asked for, since the root is that
    // language's folder.
    QVERIFY(Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true,
                                                 QStringLiteral("Velmora")));
    // Names inside a bundle carry no ":/", so the two characters are cut off: ":/lessons/en-US/"
    // becomes "lessons/en-US/".
    const QString root = Ti18nSystem::instance()->lessonRoot().mid(2);
    QMap<QString, QByteArray> pages;
    pages.insert(root + QStringLiteral("html/first.html"),
                 "<html><body><h1>Hearing intervals</h1><p>A [[duration:4]] lasts.</p>"
                 "</body></html>");
    pages.insert(root + QStringLiteral("html/second.html"),
                 "<html><body><h1>Naming intervals</h1></body></html>");
    // Display pages lie in a folder beside the lessons' own. Resource names are case-sensitive, so
    // the spelling has to match the entry's description set in init().
    pages.insert(root + QStringLiteral("html-display/Summary.HTM"),
                 "<html><body><h1>Summary page</h1></body></html>");
    QString error;
    // An empty path means the bundle could not be built; the reason is then in error.
    bundle = buildResourceBundle(home.path(), QStringLiteral("lessons.rcc"), pages, &error);
    QVERIFY2(!bundle.isEmpty(), qPrintable(error));
    QVERIFY(QResource::registerResource(bundle));
}

void TestLessonRunner::cleanupTestCase()
{
    QResource::unregisterResource(bundle);
}

// The order matters: the old courses go first, then the lessons are inserted and loaded, then the
// new courses are written, and the topics are loaded after that because this is when a topic
// learns its course number.
void TestLessonRunner::init()
{
    // A set time stands still until a test advances it, so the time spent on a page is exactly
    // what the test added.
    TRunnerClock::setTime(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
    fixture = std::make_unique<CourseRunnerFixture>(lessonTopic);
    QVERIFY2(fixture->isValid(), qPrintable(fixture->errorText()));
    topicNum = lessonTopic->topicNum;
    // The seed's own lessons courses give way to the test's, so that the
    // other seeded topics have none: one stays so, one gets a course whose
    // second lesson the list does not know yet, one a course with an entry
    // of no known type.
    for (const QString &statement :
         {QStringLiteral("delete from G_COURSE_ENTRY where COURSE_NUM in "
                         "(select COURSE_NUM from G_COURSE where COURSE_TYPE = %1)"),
          QStringLiteral("delete from G_COURSE where COURSE_TYPE = %1")})
        QCOMPARE(fixture->seed.exec(statement.arg(int(TCourse::LessonsType))), QString());
    // Topics of the seed other than the one under test, from which the three special cases are
    // taken.
    QList<int> spare;
    for (const QSharedPointer<TTopic> &topic : fixture->topics) {
        if (topic->topicNum != topicNum)
            spare.append(topic->topicNum);
    }
    QVERIFY(spare.count() >= 3);
    otherTopicNum = spare.at(0);
    brokenTopicNum = spare.at(1);
    oddTopicNum = spare.at(2);

    // The first arg() fills both places of %1 and the second fills %2, so 9001 is inserted as
    // 'Lesson 9001' with first.html. The other two lessons share second.html.
    for (int number : {firstLessonNum, secondLessonNum, lateLessonNum})
        QCOMPARE(fixture->seed.exec(
                     QStringLiteral("insert into G_LESSON (LESSON_NUM, LESSON_NAME, "
                                    "LESSON_FILENAME) values (%1, 'Lesson %1', '%2')")
                         .arg(number)
                         .arg(number == firstLessonNum ? QStringLiteral("first.html")
                                                       : QStringLiteral("second.html"))),
                 QString());
    TTaskResult result;
    // The list is shared by all tests of the process, so the lessons of the previous copy are
    // removed before this copy's are read.
    lessons().clear();
    QVERIFY2(lessons().load(result, fixture->database()), qPrintable(result.fullText()));
    // The late lesson is unknown to the list until a test reloads it.
    for (int index = 0; index < lessons().count(); ++index) {
        // The row stays in G_LESSON and leaves only the list. The loop ends right after the
        // removal, since the indexes behind it have shifted.
        if (lessons().at(index)->LESSON_NUM == lateLessonNum) {
            lessons().removeAt(index);
            break;
        }
    }

    // For this display entry the description is the name of the page file, while "Summary" is the
    // title the viewer shows.
    CourseRunnerFixture::Entry summary = CourseRunnerFixture::displayEntry("Summary");
    summary.description = QStringLiteral("Summary.HTM");
    // writeCourse() gives the new course's number, checked below to be above 0. The callback ties
    // the course to application 1 and to its topic, which is how the topic manager finds it.
    const int lessonsCourse = fixture->writeCourse(
        {CourseRunnerFixture::lessonEntry(firstLessonNum),
         CourseRunnerFixture::lessonEntry(secondLessonNum), summary},
        TCourse::LessonsType, [this](TCourse &course) {
            course.APP_NUM = 1;
            course.LESSON_TOPIC_NUM = topicNum;
        });
    QVERIFY2(lessonsCourse > 0, qPrintable(fixture->errorText()));
    // Its first lesson is fine and its second is the late one, so a start has to look past the
    // first entry to notice.
    const int brokenCourse = fixture->writeCourse(
        {CourseRunnerFixture::lessonEntry(firstLessonNum),
         CourseRunnerFixture::lessonEntry(lateLessonNum)},
        TCourse::LessonsType,
        [this](TCourse &course) {
            course.APP_NUM = 1;
            course.LESSON_TOPIC_NUM = brokenTopicNum;
        });
    QVERIFY2(brokenCourse > 0, qPrintable(fixture->errorText()));
    // A copy of a good lesson entry in which only the type is wrong, so nothing else can be the
    // cause of a refusal.
    CourseRunnerFixture::Entry odd = CourseRunnerFixture::lessonEntry(firstLessonNum);
    odd.type = 9;
    QVERIFY2(fixture->writeCourse({CourseRunnerFixture::lessonEntry(firstLessonNum), odd},
                                  TCourse::LessonsType,
                                  [this](TCourse &course) {
                                      course.APP_NUM = 1;
                                      course.LESSON_TOPIC_NUM = oddTopicNum;
                                  })
                 > 0,
             qPrintable(fixture->errorText()));
    // A load keeps the lessons courses of earlier loads that it finds no row
    // for: the topics start again from none.
    QSharedPointer<TTopicManager> manager = fixture->drillFixture.session.topicManager();
    for (const QSharedPointer<TTopic> &topic : manager->topics())
        topic->lessonCourseNum = 0;
    QVERIFY2(manager->load(result, fixture->database(), 1, false), qPrintable(result.fullText()));
    // Makes sure the topic picked up the course written above; the tests that start this topic
    // build on it.
    QCOMPARE(findTopic(manager->topics(), topicNum)->lessonCourseNum, lessonsCourse);

    parentWindow.setGeometry(40, 40, 900, 120);
    parentWindow.show();
    // Built last, when session, topics and lessons are in their final state.
    runner = std::make_unique<TLessonRunner>(&fixture->drillFixture.session, &fixture->toolBar,
                                             &parentWindow);
}

// The runner goes before the fixture it points into. The clock is handed back to the system, so
// that a set time does not outlast the test.
void TestLessonRunner::cleanup()
{
    runner.reset();
    fixture.reset();
    lessons().clear();
    TRunnerClock::useSystemClock();
}

// Walks through all three pages and one step back: by button to the second lesson, by arrow key in
// the list to the display page, and by button back again. After each step the title and the number
// of rows show what leaving the previous page did.
void TestLessonRunner::pagesThroughTheLessons()
{
    // The spies are connected before the start, so that signals sent during it are counted.
    QSignalSpy finished(runner.get(), &TLessonRunner::taskFinished);
    QSignalSpy toolBarShown(runner.get(), &TLessonRunner::showActivityToolBar);
    QVERIFY(runner->start(topicNum, CourseRunnerFixture::studentNum, fixture->database()));
    settle();
    TLessonViewer *viewer = runner->lessonViewer();
    QVERIFY(viewer->isVisible());
    QCOMPARE(toolBarShown.count(), 1);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Lesson 9001"));
    QVERIFY(viewer->lesson()->browser()->toPlainText().contains("Hearing intervals"));
    // On the first page there is nothing to go back to, and on the last, further down, nothing to
    // go on to.
    QVERIFY(!viewer->previousButton()->isEnabled());
    QVERIFY(viewer->nextButton()->isEnabled());
    QCOMPARE(viewer->lessonList()->count(), 3);
    QVERIFY(viewer->lessonList()->isEnabled());
    QCOMPARE(viewer->lessonList()->currentIndex(), 0);
    auto *line1 = fixture->toolBar.findChild<QLabel *>(QStringLiteral("activityLine1"));
    auto *line2 = fixture->toolBar.findChild<QLabel *>(QStringLiteral("activityLine2"));
    QVERIFY(line1 && line2);
    QCOMPARE(line1->text(), findTopic(fixture->topics, topicNum)->topicName);
    QCOMPARE(line2->text(), QStringLiteral("Lesson 9001 (1 / 3)"));

    // The time is spent while lesson 9001 shows; leaving the page turns it into a row.
    TRunnerClock::advance(ninetySecondsMs);
    QTest::mouseClick(viewer->nextButton(), Qt::LeftButton);
    settle();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Lesson 9002"));
    QVERIFY(viewer->previousButton()->isEnabled());
    QCOMPARE(line2->text(), QStringLiteral("Lesson 9002 (2 / 3)"));
    // Lesson 1's row; the list's echo of lesson 2 wrote nothing.
    QCOMPARE(statistics(),
             QStringList{QStringLiteral("9001|1000001|%1|90000").arg(topicNum)});

    // One second on lesson 9002. The arrow key then moves the list from its second line to its
    // third, and leaving the lesson adds the second row.
    TRunnerClock::advance(1000);
    QTest::keyClick(viewer->lessonList(), Qt::Key_Down);
    settle();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Summary"));
    QVERIFY(viewer->lesson()->browser()->toPlainText().contains("Summary page"));
    QVERIFY(!viewer->nextButton()->isEnabled());
    QCOMPARE(statistics().count(), 2);

    QTest::mouseClick(viewer->previousButton(), Qt::LeftButton);
    settle();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Lesson 9002"));
    // The display page wrote no row.
    QCOMPARE(statistics().count(), 2);
    // Moving between pages, even to the last one, must not count as the end of the task.
    QCOMPARE(finished.count(), 0);
}

void TestLessonRunner::writesOneRowPerLessonShown_data()
{
    QTest::addColumn<int>("userNum");
    QTest::addColumn<bool>("closeViewer");
    QTest::addColumn<QStringList>("rows");

    // Taken from the topic and not from topicNum, because Qt Test runs a data function before
    // init() has set that member.
    const QString topic = QString::number(lessonTopic->topicNum);
    QTest::newRow("closing the viewer")
        << int(CourseRunnerFixture::studentNum) << true
        << QStringList{"9001|1000001|" + topic + "|90000", "9002|1000001|" + topic + "|30000"};
    // The same rows as for closing the viewer, although a display page was shown for five seconds
    // in between: that time appears nowhere.
    QTest::newRow("next on the last page")
        << int(CourseRunnerFixture::studentNum) << false
        << QStringList{"9001|1000001|" + topic + "|90000", "9002|1000001|" + topic + "|30000"};
    // For user 0 the lessons run and end as usual but leave no rows.
    QTest::newRow("user 0") << 0 << true << QStringList();
}

// Ends the lessons in one of two ways and compares the complete table, then starts again to see
// that the ended run left nothing behind to be written.
void TestLessonRunner::writesOneRowPerLessonShown()
{
    QFETCH(int, userNum);
    QFETCH(bool, closeViewer);
    QFETCH(QStringList, rows);

    QSignalSpy finished(runner.get(), &TLessonRunner::taskFinished);
    QVERIFY(runner->start(topicNum, userNum, fixture->database()));
    settle();
    TLessonViewer *viewer = runner->lessonViewer();
    TRunnerClock::advance(ninetySecondsMs);
    QTest::mouseClick(viewer->nextButton(), Qt::LeftButton);
    settle();
    // Lesson 9002 is on screen for these 30 seconds. Its row is due when it is left, be it by
    // closing the viewer or by going on.
    TRunnerClock::advance(30000);
    if (closeViewer) {
        viewer->close();
    } else {
        QTest::mouseClick(viewer->nextButton(), Qt::LeftButton);
        settle();
        // The next button is disabled on the last page, so a click would do nothing. The slot is
        // called by name instead.
        TRunnerClock::advance(5000);
        // The display page is the last: next ends the lessons.
        QMetaObject::invokeMethod(viewer, "nextLesson");
    }
    settle();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!viewer->isVisible());
    QCOMPARE(statistics(), rows);
    // Ended lessons write nothing more, also when started again.
    TRunnerClock::advance(1000);
    QVERIFY(runner->start(topicNum, userNum, fixture->database()));
    settle();
    QCOMPARE(statistics(), rows);
    QCOMPARE(runner->lessonViewer()->windowTitle(), QStringLiteral("Lesson 9001"));
}

void TestLessonRunner::topicsWithoutLessons_data()
{
    QTest::addColumn<bool>("knownTopic");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("message");

    // A topic without lessons is no error: start() answers true with no message, and simply
    // nothing opens.
    QTest::newRow("no lessons course") << true << true << QString();
    QTest::newRow("unknown topic") << false << false
                                   << QStringLiteral("Unknown topic number 99999.");
}

// Both cases must leave the screen and the table alone; they differ in what start() returns and in
// the message.
void TestLessonRunner::topicsWithoutLessons()
{
    QFETCH(bool, knownTopic);
    QFETCH(bool, started);
    QFETCH(QString, message);

    QSignalSpy toolBarShown(runner.get(), &TLessonRunner::showActivityToolBar);
    QCOMPARE(runner->start(knownTopic ? otherTopicNum : unknownTopicNum,
                           CourseRunnerFixture::studentNum, fixture->database()),
             started);
    settle();
    QCOMPARE(runner->taskResult.message(), message);
    QVERIFY(!runner->lessonViewer()->isVisible());
    QCOMPARE(toolBarShown.count(), 0);
    QVERIFY(statistics().isEmpty());
}

// Uses one runner for both starts, so the second shows that a refused course leaves no half-read
// entries behind.
void TestLessonRunner::startAfterAFailedOne()
{
    QVERIFY(!runner->start(brokenTopicNum, CourseRunnerFixture::studentNum,
                           fixture->database()));
    QCOMPARE(runner->taskResult.code(), int(TTaskResult::GeneralError));
    // Only the end of the message is compared, as its beginning depends on the course. The detail
    // names the lesson that was not found, 9003.
    QVERIFY(runner->taskResult.message().endsWith(" has invalid entries."));
    QCOMPARE(runner->taskResult.detail(),
             QStringLiteral("Unable to find lesson with number %1.").arg(lateLessonNum));
    settle();
    QVERIFY(!runner->lessonViewer()->isVisible());

    // The lesson arrives; the next start reads the course again, in full.
    TTaskResult result;
    lessons().clear();
    QVERIFY(lessons().load(result, fixture->database()));
    QVERIFY2(runner->start(brokenTopicNum, CourseRunnerFixture::studentNum, fixture->database()),
             qPrintable(runner->taskResult.fullText()));
    settle();
    TLessonViewer *viewer = runner->lessonViewer();
    // Two entries, not three or four: the list was built anew from the course.
    QCOMPARE(viewer->lessonList()->count(), 2);
    QTest::keyClick(viewer->lessonList(), Qt::Key_Down);
    settle();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Lesson 9003"));
}

// The message is the same as for a missing lesson, but the detail is empty. The valid first entry
// does not help; the course is refused as a whole before the viewer or the tool bar shows.
void TestLessonRunner::entryOfNoKnownType()
{
    QSignalSpy toolBarShown(runner.get(), &TLessonRunner::showActivityToolBar);
    QVERIFY(!runner->start(oddTopicNum, CourseRunnerFixture::studentNum, fixture->database()));
    QCOMPARE(runner->taskResult.code(), int(TTaskResult::GeneralError));
    QVERIFY(runner->taskResult.message().endsWith(" has invalid entries."));
    QVERIFY(runner->taskResult.detail().isEmpty());
    settle();
    QVERIFY(!runner->lessonViewer()->isVisible());
    QCOMPARE(toolBarShown.count(), 0);
}

// Follows the chooser through a visit to the lessons: the click hides it and opens the viewer, and
// closing the viewer brings it back. The time in between is written as in a direct start.
void TestLessonRunner::levelChooserWaitsForTheLessons()
{
    // The chooser is given this drill, so the drill gets its database and user first.
    TDrill &drill = fixture->drillFixture.drill;
    drill.database = fixture->database();
    drill.setUser(fixture->drillFixture.session.currentUser());
    // The registered topic learnt its lessons course with the topics' load.
    QVERIFY(drill.topic->lessonCourseNum > 0);
    TfrmLevelSyllabusChoose chooser(0, &drill, runner.get(), &fixture->drillFixture.session,
                                    &parentWindow);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QVERIFY(chooser.lessonsButton()->isEnabled());
    QTest::mouseClick(chooser.lessonsButton(), Qt::LeftButton);
    settle();
    QVERIFY(!chooser.isVisible());
    TLessonViewer *viewer = runner->lessonViewer();
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Lesson 9001"));
    TRunnerClock::advance(ninetySecondsMs);
    viewer->close();
    settle();
    QVERIFY(chooser.isVisible());
    QCOMPARE(statistics(),
             QStringList{QStringLiteral("9001|1000001|%1|90000").arg(topicNum)});
}

// Grabs the shown viewer as a picture and checks that its main parts lie inside the window and are
// really painted.
void TestLessonRunner::viewerOnScreen()
{
    QVERIFY(runner->start(topicNum, CourseRunnerFixture::studentNum, fixture->database()));
    settle();
    TLessonViewer *viewer = runner->lessonViewer();
    // Before the window is exposed its layout may not be final, and the rectangles taken below
    // would not fit the picture.
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    const QImage picture = viewer->grab().toImage();
    // By default the picture goes with the temporary home; with KORVEL_TEST_PICTURES set it is
    // kept in that folder.
    const QString folder = qEnvironmentVariable("KORVEL_TEST_PICTURES", home.path());
    QVERIFY(picture.save(folder + QStringLiteral("/lessonviewer.png")));
    // The list, the navigation buttons and the page each paint something
    // other than the window's background inside their own rectangles.
    const QColor background = picture.pixelColor(1, 1);
    for (QWidget *part : {static_cast<QWidget *>(viewer->lessonList()),
                          static_cast<QWidget *>(viewer->nextButton()),
                          static_cast<QWidget *>(viewer->lesson())}) {
        QVERIFY(part->isVisible());
        // The part's rectangle in the viewer's coordinates, the same ones the picture is read in.
        // Being inside the viewer keeps the pixel reads within the image.
        const QRect area(part->mapTo(viewer, QPoint(0, 0)), part->size());
        QVERIFY(viewer->rect().contains(area));
        bool painted = false;
        // Looks at every second pixel in both directions and stops at the first one that differs
        // from the background.
        for (int y = area.top(); y <= area.bottom() && !painted; y += 2) {
            for (int x = area.left(); x <= area.right() && !painted; x += 2)
                painted = picture.pixelColor(x, y) != background;
        }
        QVERIFY2(painted, qPrintable(part->objectName()));
    }
    // The button is part of the viewer but stays hidden.
    QVERIFY(!viewer->findChild<QToolButton *>(QStringLiteral("btnZoomIn"))->isVisible());
}

KORVEL_TEST_MAIN(TestLessonRunner)
#include "tst_lessonrunner.moc"
