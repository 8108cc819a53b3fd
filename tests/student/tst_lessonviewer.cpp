/*
 * Drives a real lesson window through its public calls and checks what a student would see: text,
 * button states, size and position. Each test builds its own viewer, so the tests share no state
 * and can run in any order. A viewer is made with an optional anchor widget, optionally given a
 * list of lessons, and then shown by one of its show calls, which need no separate show(). Page
 * content arrives either as text or by address, and that choice decides the minimum size.
 */
#include "student/lessonviewer.h"
#include "student/lessonwidget.h"
#include "support/testregistry.h"

#include "widgets/combobox.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

// The lesson window of the course runner: its page, buttons and signals.
class TestLessonViewer : public QObject
{
    Q_OBJECT

private slots:
    void showsACourseLesson();
    void buttonsAndClosingSignal();
    void placesItselfBelowItsAnchor();
    // Qt Test pairs this with lessonList by the _data suffix and runs that test once for each row,
    // so the two names must change together.
    void lessonList_data();
    void lessonList();
    void singleLessonHasNoNavigation();
    void firstPageByAddressSetsTheSize();
    void shortenedToEndAtTheScreenBottom();
    void staysWhereItIsWithoutItsAnchor();
};

void TestLessonViewer::showsACourseLesson()
{
    TLessonViewer viewer(nullptr, nullptr);
    viewer.showCourseLesson(QStringLiteral("Intervals"), QString(), QStringLiteral("<p>Hi</p>"),
                            QStringLiteral("&Finish Course"), false, -1);
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Intervals"));
    QCOMPARE(viewer.lesson()->browser()->toPlainText(), QStringLiteral("Hi"));
    QCOMPARE(viewer.nextButton()->text(), QStringLiteral("&Finish Course"));
    // The false passed above, just before the last argument, is what disables this button.
    QVERIFY(!viewer.previousButton()->isEnabled());
    // The -1 passed as the last argument reads back as 0, whereas showSingleLesson below passes 2
    // and reads back 2.
    QCOMPARE(viewer.noteValueNaming(), 0);
    // A page given as text uses the smaller minimum size.
    QCOMPARE(viewer.lesson()->minimumSize(), QSize(600, 250));
}

void TestLessonViewer::buttonsAndClosingSignal()
{
    TLessonViewer viewer(nullptr, nullptr);
    // The spies must exist before the clicks, as they record only what is emitted after their
    // construction.
    QSignalSpy next(&viewer, &TLessonViewer::nextLesson);
    QSignalSpy previous(&viewer, &TLessonViewer::previousLesson);
    QSignalSpy finished(&viewer, &TLessonViewer::finished);
    viewer.showCourseLesson(QStringLiteral("Two"), QString(), QStringLiteral("x"),
                            QStringLiteral("&Next"), true, 1);
    // A disabled button ignores clicks, so the previous button counts here only because true was
    // passed above.
    QTest::mouseClick(viewer.nextButton(), Qt::LeftButton);
    QTest::mouseClick(viewer.previousButton(), Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    QCOMPARE(previous.count(), 1);
    viewer.close();
    QCOMPARE(finished.count(), 1);
    // The count check above returns on failure, so first() is reached only with one recorded
    // signal.
    QVERIFY(finished.first().first().toInt() != 1);
}

void TestLessonViewer::placesItselfBelowItsAnchor()
{
    // Declared before the viewer, so that it is destroyed after it.
    QWidget anchor;
    anchor.setGeometry(40, 30, 300, 100);
    anchor.show();
    TLessonViewer viewer(nullptr, &anchor);
    viewer.showCourseLesson(QStringLiteral("Page"), QString(), QStringLiteral("x"),
                            QStringLiteral("&Next"), true, 0);
    // The position is taken from where the anchor really ended up: with its top at 30 and a height
    // of 100, the viewer starts at 140.
    QCOMPARE(viewer.y(), anchor.mapToGlobal(QPoint(0, anchor.height())).y() + 10);
}

void TestLessonViewer::lessonList_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("listEnabled");

    QTest::newRow("one lesson") << QStringList{"Only"} << false;
    QTest::newRow("three lessons") << QStringList{"One", "Two", "Three"} << true;
}

void TestLessonViewer::lessonList()
{
    QFETCH(QStringList, titles);
    QFETCH(bool, listEnabled);

    TLessonViewer viewer(nullptr, nullptr);
    QSignalSpy selected(&viewer, &TLessonViewer::selectLesson);
    QList<TIntText> lessons;
    // Numbers equal list positions, which lets the signal's argument be compared with last - 1
    // below.
    for (int index = 0; index < titles.count(); ++index)
        lessons << TIntText(index, titles.at(index));
    viewer.setLessons(lessons);
    // Filling the list chooses nothing.
    QCOMPARE(selected.count(), 0);
    const int last = titles.count() - 1;
    // The two flags enable the next and previous buttons. With three titles last is 2, so only
    // previous is enabled; with one title neither is.
    viewer.showLesson(titles.last(), QString(), QStringLiteral("<p>page</p>"), false, last > 0,
                      last, 0);
    QVERIFY(viewer.lessonList()->isVisible());
    QCOMPARE(viewer.lessonList()->isEnabled(), listEnabled);
    QCOMPARE(viewer.lessonList()->count(), titles.count());
    QCOMPARE(viewer.lessonList()->currentText(), titles.last());
    QCOMPARE(viewer.nextButton()->text(), QStringLiteral("&Next"));
    QCOMPARE(viewer.previousButton()->text(), QStringLiteral("&Previous"));
    QVERIFY(!viewer.nextButton()->isEnabled());
    QCOMPARE(viewer.previousButton()->isEnabled(), last > 0);
    // The list reports the lesson shown, as it reports the student's choice.
    QCOMPARE(selected.count(), last > 0 ? 1 : 0);
    // With three lessons the key moves from number 2 to 1. With one lesson nothing was recorded,
    // so last() would have no entry to read.
    if (listEnabled) {
        QTest::keyClick(viewer.lessonList(), Qt::Key_Up);
        QCOMPARE(selected.last().first().toInt(), last - 1);
    }
    // The buttons are found by object name, so a rename in the viewer must be repeated here.
    QVERIFY(!viewer.findChild<QToolButton *>(QStringLiteral("btnZoomIn"))->isVisible());
    QVERIFY(!viewer.findChild<QToolButton *>(QStringLiteral("btnZoomOut"))->isVisible());
    QVERIFY(viewer.findChild<QToolButton *>(QStringLiteral("btnPrint"))->isVisible());
}

void TestLessonViewer::singleLessonHasNoNavigation()
{
    TLessonViewer viewer(nullptr, nullptr);
    // The list is filled first, so its absence below comes from showing a single lesson and not
    // from having no lessons.
    viewer.setLessons({TIntText(0, "One"), TIntText(1, "Two")});
    viewer.showSingleLesson(QStringLiteral("Preview"), QString(), QStringLiteral("<p>x</p>"), 2);
    QVERIFY(viewer.isVisible());
    QVERIFY(!viewer.lessonList()->isVisible());
    QVERIFY(!viewer.nextButton()->isVisible());
    QVERIFY(!viewer.previousButton()->isVisible());
    QCOMPARE(viewer.noteValueNaming(), 2);
}

void TestLessonViewer::firstPageByAddressSetsTheSize()
{
    // The folder is removed with this object, so it has to outlive the viewer that loads the page.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString page = folder.filePath(QStringLiteral("page.html"));
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<p>A lesson</p>");
    // Closing flushes the text to disk before the viewer reads it.
    file.close();
    const QString url = QUrl::fromLocalFile(page).toString();

    TLessonViewer viewer(nullptr, nullptr);
    viewer.showCourseLesson(QStringLiteral("First"), url, QString(), QStringLiteral("&Next"),
                            false, 0);
    QCOMPARE(viewer.lesson()->minimumSize(), QSize(800, 600));
    // For an available height of 1080, 1079 * 80 / 100 gives 863, unless the viewer's minimum
    // height is larger. Multiplying first matters, since 80 / 100 alone is 0 in integers.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Four fifths of the available height less one, in whole pixels.
    QCOMPARE(viewer.height(), qMax((area.height() - 1) * 80 / 100, viewer.minimumHeight()));
    QVERIFY(viewer.width() >= 800);
    QVERIFY(viewer.lesson()->browser()->toPlainText().contains(QStringLiteral("A lesson")));

    // Later pages keep the size the student left.
    const QSize chosen = viewer.size() + QSize(40, 30);
    // Growing the window keeps the new size above the minimum, so the resize is not clamped.
    viewer.resize(chosen);
    viewer.showCourseLesson(QStringLiteral("Second"), url, QString(), QStringLiteral("&Next"),
                            true, 0);
    QCOMPARE(viewer.size(), chosen);
    // A text page has the smaller minimum size, yet the window must not shrink to it.
    viewer.showCourseLesson(QStringLiteral("Third"), QString(), QStringLiteral("<p>x</p>"),
                            QStringLiteral("&Next"), true, 0);
    QCOMPARE(viewer.size(), chosen);
}

void TestLessonViewer::shortenedToEndAtTheScreenBottom()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget anchor;
    anchor.setGeometry(area.left() + 40, area.top() + 200, 300, 40);
    anchor.show();
    TLessonViewer viewer(nullptr, &anchor);
    viewer.showCourseLesson(QStringLiteral("Page"), QString(), QStringLiteral("x"),
                            QStringLiteral("&Next"), true, 0);
    // Hidden so that the show() below places the window afresh, with its new height.
    viewer.hide();
    // Taller than the room below the anchor by more than half its height,
    // so that its middle lies below the screen once placed.
    const int top = anchor.mapToGlobal(QPoint(0, anchor.height())).y() + 10;
    // QRect::bottom() is the last row inside, hence the + 1. With rows 0 to 799 and top at 250,
    // room is 550 and the height asked for is 1120, which puts the middle at 810, below the
    // screen.
    const int room = area.bottom() + 1 - top;
    viewer.resize(viewer.width(), 2 * room + 20);
    viewer.show();
    // The top edge stays put and the height gives way, with the window frame counted in the bottom
    // edge.
    QCOMPARE(viewer.y(), top);
    QCOMPARE(viewer.frameGeometry().bottom(), area.bottom());
}

void TestLessonViewer::staysWhereItIsWithoutItsAnchor()
{
    // On the heap because it is deleted while the viewer lives on.
    auto *anchor = new QWidget;
    anchor->setGeometry(40, 30, 300, 100);
    anchor->show();
    TLessonViewer viewer(nullptr, anchor);
    viewer.showCourseLesson(QStringLiteral("Page"), QString(), QStringLiteral("x"),
                            QStringLiteral("&Next"), true, 0);
    viewer.hide();
    // Deleted while the viewer is hidden, so the next show() has no anchor to measure from and
    // must keep the position set by move().
    delete anchor;
    viewer.move(60, 70);
    viewer.show();
    QCOMPARE(viewer.pos(), QPoint(60, 70));
}

KORVEL_TEST_MAIN(TestLessonViewer)
#include "tst_lessonviewer.moc"
