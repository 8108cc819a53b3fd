/*
 * Plays a five-entry course up to its third entry and checks what the navigator window lists, how
 * it reacts to clicks and how it closes. runToTheThirdEntry() has to come first in a test: it
 * starts the runner and verifies that the navigator exists and is filled. After that the tests
 * compare the tree with the runner's state, since a click moves the runner and a change in the
 * runner moves the current item. Window activation, fading and row layout take time, so these
 * checks wait with the event loop running.
 */
#include "data/courses/course.h"
#include "data/topics/topic.h"
#include "drill/runners/courserunner.h"
#include "drill/runners/courserunnerentry.h"
#include "drill/runners/coursetree.h"
#include "drill/runners/runnerclock.h"
#include "student/lessonviewer.h"
#include "support/courserunnerfixture.h"
#include "support/messageboxrecorder.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/treewidget.h"

#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>
#include <memory>

// The course navigator of a course runner on a copy of the seed database:
// two answered drill entries, the current display entry and two entries not
// reached yet; clicked with real mouse events and closed as the window's
// close button closes it.
class TestCourseTree : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entriesAtTheThirdEntry();
    void clicksOnEntries_data();
    void clicksOnEntries();
    void closeButtonFadesOut();
    void shownAgainAfterAClose();
    void firstItemIsCurrentBeforeTheFirstEntry();
    void pictureOnScreen();

private:
    CourseRunnerFixture &fixture() { return *m_fixture; }
    TCourseTree *navigator() const { return m_fixture->runner->courseTree; }
    // Goes through navigator() without a null check, so it belongs after runToTheThirdEntry(),
    // which verifies the navigator.
    TTreeWidget *tree() const { return navigator()->entryTree(); }
    // Runs the course to its third entry, the navigator filled.
    void runToTheThirdEntry();
    void click(int row);

    std::unique_ptr<CourseRunnerFixture> m_fixture;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
};

namespace {

TTestGlobal<SampleTopic> intervalTopic(__FILE__, 201, "V_INTCOM");

// The tags make this a rich text that the tree has to lay out, while the item still returns it
// with the tags in place. It is long enough to wrap and to need a tooltip.
const QString currentTitle = QStringLiteral(
    "Hear the <b>perfect</b> and <i>plagal</i> cadences, then sing each one back in tune");
// Exactly as long as a text without a tooltip may be, and one longer.
const QString twentyCharacters = QStringLiteral("Melodies in 3/4 time");
const QString twentyOneCharacters = QStringLiteral("Melodies in 6/8 times");

// Column numbers of the tree. A fourth column, 3, holds an icon in each row.
constexpr int markColumn = 0;
constexpr int numberColumn = 1;
constexpr int textColumn = 2;

} // namespace

void TestCourseTree::init()
{
    // Set before the fixture is built, so that the fixture never sees the system time.
    TRunnerClock::setTime(QDateTime(QDate(2027, 2, 1), QTime(9, 0), Qt::UTC));
    m_fixture = std::make_unique<CourseRunnerFixture>(intervalTopic);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

void TestCourseTree::cleanup()
{
    // The recorder goes after the fixture, so a box raised while the fixture is taken down would
    // still reach it.
    m_fixture.reset();
    m_boxes.reset();
    TRunnerClock::useSystemClock();
}

// Answers both one-question drills, which leaves rows 0 and 1 completed, row 2 current and rows 3
// and 4 not reached. A failed check leaves only this helper and not the calling test.
void TestCourseTree::runToTheThirdEntry()
{
    using Fixture = CourseRunnerFixture;
    // Ties the sample texts to the real limit: if tooltipLength changes, this fails first and
    // points at the two strings to adapt.
    QCOMPARE(twentyCharacters.size(), TCourseTree::tooltipLength);
    const int course = fixture().writeCourse(
        {Fixture::drillEntry(1), Fixture::drillEntry(1), Fixture::displayEntry(currentTitle),
         Fixture::displayEntry(twentyCharacters), Fixture::displayEntry(twentyOneCharacters)});
    QVERIFY2(course > 0, qPrintable(fixture().errorText()));
    QVERIFY2(fixture().start(course), qPrintable(fixture().runner->taskResult.fullText()));
    QVERIFY(fixture().submitAnswer());
    // Waits until the runner has moved on, so that the second answer goes to entry 2.
    QTRY_COMPARE(fixture().runner->entryNum, 2);
    QVERIFY(fixture().submitAnswer());
    QTRY_COMPARE(fixture().runner->entryNum, 3);
    QTRY_VERIFY(fixture().runner->lessonWindow() && fixture().runner->lessonWindow()->isVisible());
    QVERIFY(navigator() && navigator()->isVisible());
    QCOMPARE(tree()->topLevelItemCount(), 5);
    // textColumn serves as the row as well: its value 2 is also the index of the third entry.
    QTRY_COMPARE(tree()->topLevelItem(textColumn)->text(textColumn), currentTitle);
}

void TestCourseTree::click(int row)
{
    // visualRect() gives viewport coordinates, so the click must go to the viewport and not to the
    // tree itself. An empty rectangle means that the row is not laid out, and a click at its
    // centre would prove nothing.
    const QRect cell = tree()->visualRect(tree()->model()->index(row, textColumn));
    QVERIFY(!cell.isEmpty());
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

void TestCourseTree::entriesAtTheThirdEntry()
{
    runToTheThirdEntry();
    QCOMPARE(navigator()->windowTitle(), fixture().runner->course->COURSE_NAME);
    // Both drills share one topic and were answered 1 of 1, so one text serves both rows.
    const QString drillText =
        fixture().runner->entries.at(0)->topic->topicName.trimmed() + QStringLiteral(" - Score: 1/1");
    const QStringList texts{drillText, drillText, currentTitle, twentyCharacters,
                            twentyOneCharacters};
    // The text of 20 characters has no tooltip, the one of 21 has its full text as tooltip.
    const QStringList toolTips{drillText, drillText, currentTitle, QString(),
                               twentyOneCharacters};
    for (int row = 0; row < 5; ++row) {
        const QTreeWidgetItem *item = tree()->topLevelItem(row);
        QCOMPARE(item->text(numberColumn), QString::number(row + 1));
        QCOMPARE(item->textAlignment(numberColumn), int(Qt::AlignCenter));
        QCOMPARE(item->text(textColumn), texts.at(row));
        QCOMPARE(item->toolTip(textColumn), toolTips.at(row));
        // Reached entries can be clicked; the marks show the completed ones
        // before the current entry.
        QCOMPARE(!item->isDisabled(), row < 3);
        QCOMPARE(!item->icon(markColumn).isNull(), row < 2);
        QVERIFY(!item->icon(3).isNull());
    }
    QCOMPARE(tree()->currentItem(), tree()->topLevelItem(2));
    QVERIFY(tree()->isEnabled());
}

void TestCourseTree::clicksOnEntries_data()
{
    QTest::addColumn<int>("row");
    // The entry number expected in the signal, counted from 1, or 0 when no signal may come: row 0
    // is entry 1.
    QTest::addColumn<int>("activated");

    QTest::newRow("reached entry") << 0 << 1;
    QTest::newRow("current entry") << 2 << 0;
    QTest::newRow("entry not reached") << 4 << 0;
}

// A click elsewhere than on a reached entry brings the entry's window to
// the front and keeps the current entry selected.
void TestCourseTree::clicksOnEntries()
{
    QFETCH(int, row);
    QFETCH(int, activated);

    runToTheThirdEntry();
    TLessonViewer *viewer = fixture().runner->lessonWindow();
    // The navigator must be the active window before the click. Otherwise the lesson window might
    // already be in front, and the later check would pass without the click doing anything.
    navigator()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(navigator()));
    QSignalSpy activations(navigator(), &TCourseTree::entryActivated);
    click(row);
    if (activated) {
        QCOMPARE(activations.count(), 1);
        QCOMPARE(activations.at(0).at(0).toInt(), activated);
        // The runner goes back to the entry.
        QTRY_COMPARE(fixture().runner->entryNum, activated);
        return;
    }
    QCOMPARE(activations.count(), 0);
    // The cast gives both sides the same type, which QCOMPARE needs.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(viewer));
    QCOMPARE(tree()->currentItem(), tree()->topLevelItem(2));
    QVERIFY(tree()->topLevelItem(2)->isSelected());
    QCOMPARE(fixture().runner->entryNum, 3);
}

void TestCourseTree::closeButtonFadesOut()
{
    runToTheThirdEntry();
    QVERIFY(QTest::qWaitForWindowExposed(navigator()));
    QSignalSpy closed(navigator(), &TCourseTree::closed);
    // What the window shows while it fades, every few milliseconds.
    QList<qreal> visibleOpacities;
    QTimer sampler;
    // The lambda refers to local variables. The sampler is declared after the list and so
    // destroyed before it, even if a check ends the test early.
    connect(&sampler, &QTimer::timeout, this, [&] {
        if (navigator()->isVisible())
            visibleOpacities << navigator()->windowOpacity();
    });
    sampler.start(10);
    QElapsedTimer elapsed;
    elapsed.start();
    // The window refuses the close event, so close() returns false and the window stays visible.
    // It then fades, hides itself and emits closed().
    QVERIFY(!navigator()->windowHandle()->close());
    QVERIFY(navigator()->isVisible());
    // wait() runs the event loop, which lets the fade and the sampler proceed. It gives up after 5
    // seconds.
    QVERIFY(closed.wait(5000));
    QVERIFY2(elapsed.elapsed() >= TCourseTree::fadeOutMs, qPrintable(QString::number(elapsed.elapsed())));
    sampler.stop();
    QCOMPARE(closed.count(), 1);
    QVERIFY(navigator()->isHidden());
    QCOMPARE(navigator()->windowOpacity(), 0.0);
    QVERIFY(!navigator()->navigatorAction()->isChecked());
    QCOMPARE(navigator()->navigatorAction()->toolTip(),
             QStringLiteral("Click to show Course Navigator"));
    // At least one value strictly between 0 and 1 shows a real fade and not a jump from shown to
    // hidden.
    QVERIFY(std::any_of(visibleOpacities.cbegin(), visibleOpacities.cend(),
                        [](qreal opacity) { return opacity > 0.0 && opacity < 1.0; }));
    // Read from the back, the samples must rise, so in time the opacity never goes up: 1.0, 0.6,
    // 0.2 passes and 1.0, 0.2, 0.6 fails.
    QVERIFY(std::is_sorted(visibleOpacities.crbegin(), visibleOpacities.crend()));
    // The runner's entry window comes back to the front.
    QTRY_COMPARE(QApplication::activeWindow(),
                 static_cast<QWidget *>(fixture().runner->lessonWindow()));
}

void TestCourseTree::shownAgainAfterAClose()
{
    runToTheThirdEntry();
    QSignalSpy closed(navigator(), &TCourseTree::closed);
    navigator()->windowHandle()->close();
    QVERIFY(closed.wait(5000));
    navigator()->show();
    // The fade ended at opacity 0, so show() has to restore it; otherwise the window would be
    // visible to Qt but not on screen.
    QCOMPARE(navigator()->windowOpacity(), 1.0);
    QVERIFY(navigator()->navigatorAction()->isChecked());
    QCOMPARE(navigator()->navigatorAction()->toolTip(),
             QStringLiteral("Click to hide Course Navigator"));
    // So its close button works again.
    navigator()->windowHandle()->close();
    QVERIFY(closed.wait(5000));
    // The spy has been listening since before the first close, so the count covers both.
    QCOMPARE(closed.count(), 2);
    QVERIFY(navigator()->isHidden());
}

void TestCourseTree::firstItemIsCurrentBeforeTheFirstEntry()
{
    runToTheThirdEntry();
    // Puts the runner back to the state before any entry by hand. The navigator is then told
    // directly, since a plain assignment to the member emits no signal.
    fixture().runner->entryNum = 0;
    navigator()->runnerChanged(true);
    QCOMPARE(tree()->currentItem(), tree()->topLevelItem(0));
    QVERIFY(!tree()->isEnabled());
    QSignalSpy activations(navigator(), &TCourseTree::entryActivated);
    // Row 1 is not the current item. A click on the current one gives no activation in any case
    // and would not show that the disabled tree blocks it.
    click(1);
    QCOMPARE(activations.count(), 0);
}

// Run under Xvfb for real fonts: every number, both marks and every text
// show whole, the long one wrapped onto a taller row.
void TestCourseTree::pictureOnScreen()
{
    runToTheThirdEntry();
    QVERIFY(QTest::qWaitForWindowExposed(navigator()));
    // Waits for the wrapped layout, visible as row 2 growing taller than row 3, before the picture
    // is taken.
    QTRY_VERIFY(tree()->visualItemRect(tree()->topLevelItem(2)).height()
                > tree()->visualItemRect(tree()->topLevelItem(3)).height());
    const WidgetPicture picture(tree()->viewport(), QStringLiteral("coursetree"));
    // The last row must lie fully inside the viewport, or the cells cut out below would be
    // incomplete.
    QVERIFY(picture.image().rect().contains(tree()->visualItemRect(tree()->topLevelItem(4))));
    for (int row = 0; row < 5; ++row) {
        const QTreeWidgetItem *item = tree()->topLevelItem(row);
        const QRect rowRect = tree()->visualItemRect(item);
        const auto cell = [&](int column) {
            const QRect area = tree()->visualRect(tree()->model()->index(row, column));
            return picture.part(tree()->viewport(), area);
        };
        // The bottom left pixel stands for the background of a cell. Taking it per cell keeps the
        // selection colour of the current row from counting as ink.
        const auto background = [](const QImage &image) {
            return image.pixelColor(0, image.height() - 1);
        };
        const QImage number = cell(numberColumn);
        const QRect numberInk = WidgetPicture::inkBounds(number, background(number));
        QVERIFY2(!numberInk.isNull(), qPrintable(QString::number(row)));
        // Digits that were cut off would touch the side of the cell. In a cell 30 pixels wide the
        // last column is 29, so the ink may reach 28 at most.
        QVERIFY(numberInk.left() > 0 && numberInk.right() < number.width() - 1);
        const QImage mark = cell(markColumn);
        QCOMPARE(!WidgetPicture::inkBounds(mark, background(mark)).isNull(), row < 2);
        // A text shows whole when its ink stays clear of the cell's edges
        // and the row is as tall as the wrapped document.
        const QImage text = cell(textColumn);
        const QRect textInk = WidgetPicture::inkBounds(text, background(text));
        QVERIFY2(!textInk.isNull(), qPrintable(QString::number(row)));
        QVERIFY2(textInk.bottom() < text.height() - 1 && textInk.right() < text.width() - 1,
                 qPrintable(QString::number(row)));
        // Lays the text out a second time, with the tree's font and nearly the width of the cell,
        // to learn how tall it has to be. With a focus margin of 2 a cell of 200 pixels gives 200
        // - 2 * (2 + 1) = 194 to wrap in.
        QTextDocument document;
        document.setDefaultFont(tree()->font());
        document.setDocumentMargin(2);
        document.setTextWidth(text.width() - 2 * (tree()->style()->pixelMetric(
                                                      QStyle::PM_FocusFrameHMargin, nullptr, tree())
                                                  + 1));
        document.setHtml(item->text(textColumn));
        // The cast drops the fraction, so a document 34.5 high asks for a row of 34 pixels.
        QVERIFY2(rowRect.height() >= int(document.size().height()),
                 qPrintable(QString::number(row)));
    }
    // At least two font heights, so the long title really takes more than one line.
    QVERIFY(tree()->visualItemRect(tree()->topLevelItem(2)).height()
            >= 2 * QFontMetrics(tree()->font()).height());
}

KORVEL_TEST_MAIN(TestCourseTree)
#include "tst_coursetree.moc"
