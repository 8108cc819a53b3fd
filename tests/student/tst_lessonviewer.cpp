#include "student/lessonviewer.h"

#include <QSignalSpy>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

// The lesson window of the course runner: its page, buttons and signals.
class TestLessonViewer : public QObject
{
    Q_OBJECT

private slots:
    void showsACourseLesson();
    void buttonsAndClosingSignal();
    void placesItselfBelowItsAnchor();
};

void TestLessonViewer::showsACourseLesson()
{
    TLessonViewer viewer(nullptr, nullptr);
    viewer.showCourseLesson(QStringLiteral("Intervals"), QString(), QStringLiteral("<p>Hi</p>"),
                            QStringLiteral("&Finish Course"), false, -1);
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Intervals"));
    QCOMPARE(viewer.lesson()->toPlainText(), QStringLiteral("Hi"));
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

QTEST_MAIN(TestLessonViewer)
#include "tst_lessonviewer.moc"
