#include "student/lessonviewer.h"
#include "student/lessonwidget.h"
#include "support/testregistry.h"

#include "widgets/combobox.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

// The lesson window of the course runner: its page, buttons and signals.
class TestLessonViewer : public QObject
{
    Q_OBJECT

private slots:
    void showsACourseLesson();
    void buttonsAndClosingSignal();
    void placesItselfBelowItsAnchor();
    void lessonList_data();
    void lessonList();
    void singleLessonHasNoNavigation();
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
    QVERIFY(!viewer.previousButton()->isEnabled());
    QCOMPARE(viewer.noteValueNaming(), 0);
    // A page given as text uses the smaller minimum size.
    QCOMPARE(viewer.lesson()->minimumSize(), QSize(600, 250));
}

void TestLessonViewer::buttonsAndClosingSignal()
{
    TLessonViewer viewer(nullptr, nullptr);
    QSignalSpy next(&viewer, &TLessonViewer::nextLesson);
    QSignalSpy previous(&viewer, &TLessonViewer::previousLesson);
    QSignalSpy finished(&viewer, &TLessonViewer::finished);
    viewer.showCourseLesson(QStringLiteral("Two"), QString(), QStringLiteral("x"),
                            QStringLiteral("&Next"), true, 1);
    QTest::mouseClick(viewer.nextButton(), Qt::LeftButton);
    QTest::mouseClick(viewer.previousButton(), Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    QCOMPARE(previous.count(), 1);
    viewer.close();
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.first().first().toInt() != 1);
}

void TestLessonViewer::placesItselfBelowItsAnchor()
{
    QWidget anchor;
    anchor.setGeometry(40, 30, 300, 100);
    anchor.show();
    TLessonViewer viewer(nullptr, &anchor);
    viewer.showCourseLesson(QStringLiteral("Page"), QString(), QStringLiteral("x"),
                            QStringLiteral("&Next"), true, 0);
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
    for (int index = 0; index < titles.count(); ++index)
        lessons << TIntText(index, titles.at(index));
    viewer.setLessons(lessons);
    // Filling the list chooses nothing.
    QCOMPARE(selected.count(), 0);
    const int last = titles.count() - 1;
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
    if (listEnabled) {
        QTest::keyClick(viewer.lessonList(), Qt::Key_Up);
        QCOMPARE(selected.last().first().toInt(), last - 1);
    }
    QVERIFY(!viewer.findChild<QToolButton *>(QStringLiteral("btnZoomIn"))->isVisible());
    QVERIFY(!viewer.findChild<QToolButton *>(QStringLiteral("btnZoomOut"))->isVisible());
    QVERIFY(viewer.findChild<QToolButton *>(QStringLiteral("btnPrint"))->isVisible());
}

void TestLessonViewer::singleLessonHasNoNavigation()
{
    TLessonViewer viewer(nullptr, nullptr);
    viewer.setLessons({TIntText(0, "One"), TIntText(1, "Two")});
    viewer.showSingleLesson(QStringLiteral("Preview"), QString(), QStringLiteral("<p>x</p>"), 2);
    QVERIFY(viewer.isVisible());
    QVERIFY(!viewer.lessonList()->isVisible());
    QVERIFY(!viewer.nextButton()->isVisible());
    QVERIFY(!viewer.previousButton()->isVisible());
    QCOMPARE(viewer.noteValueNaming(), 2);
}

KORVEL_TEST_MAIN(TestLessonViewer)
#include "tst_lessonviewer.moc"
