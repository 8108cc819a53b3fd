#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "support/testregistry.h"

#include <QProgressBar>
#include <QTest>

// Long-running tasks bracket work with the shared progress window and give
// it back as they found it.
class TestLongRunningTask : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void nestedTasksRestoreTheWindow();
    void progressSlotsMoveTheBar();
    void delayedAndSuppressedShows();
    void taskWithoutProgressTouchesNothing();
};

void TestLongRunningTask::cleanup()
{
    delete TLongRunningTask::sharedProgressForm.data();
}

void TestLongRunningTask::nestedTasksRestoreTheWindow()
{
    QWidget window;
    {
        TLongRunningTask outer(true, &window, QStringLiteral("Loading"), true, 0, 0);
        TProgressForm *form = TLongRunningTask::sharedProgressForm;
        QVERIFY(form);
        QCOMPARE(form->parentWidget(), &window);
        QVERIFY(form->isVisible());
        QCOMPARE(form->progressMessage(), QStringLiteral("Loading"));
        {
            TLongRunningTask inner(true, nullptr, QStringLiteral("Saving"), true, 1, 0);
            QCOMPARE(TLongRunningTask::sharedProgressForm.data(), form);
            QCOMPARE(form->progressMessage(), QStringLiteral("Saving"));
            QCOMPARE(form->animationKind(), 1);
            inner.setProgressPercent(40);
            QVERIFY(!form->progressBar()->isHidden());
        }
        QVERIFY(form->isVisible());
        QCOMPARE(form->progressMessage(), QStringLiteral("Loading"));
        QCOMPARE(form->animationKind(), 0);
        QVERIFY(form->progressBar()->isHidden());
    }
    QVERIFY(TLongRunningTask::sharedProgressForm->isHidden());
}

void TestLongRunningTask::progressSlotsMoveTheBar()
{
    QWidget window;
    TLongRunningTask task(true, &window, QStringLiteral("Converting media"), true, 0, 0);
    QProgressBar *bar = TLongRunningTask::sharedProgressForm->progressBar();
    task.setProgressPercent(25);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 25);
    task.setProgressValueMaximum(3, 8);
    QCOMPARE(bar->maximum(), 8);
    QCOMPARE(bar->value(), 3);
}

void TestLongRunningTask::delayedAndSuppressedShows()
{
    QWidget window;
    {
        TLongRunningTask never(true, &window, QStringLiteral("Quiet"), false, 0, -1);
        QTest::qWait(20);
        QVERIFY(TLongRunningTask::sharedProgressForm->isHidden());
        QCOMPARE(TLongRunningTask::sharedProgressForm->progressMessage(), QStringLiteral("Quiet"));
    }
    {
        TLongRunningTask later(true, &window, QStringLiteral("Later"), true, 0, 30);
        QVERIFY(TLongRunningTask::sharedProgressForm->isHidden());
        QTRY_VERIFY(TLongRunningTask::sharedProgressForm->isVisible());
    }
    {
        // A task ending before its delay leaves the pending show without effect.
        TLongRunningTask brief(true, &window, QStringLiteral("Brief"), true, 0, 30);
    }
    QTest::qWait(60);
    QVERIFY(TLongRunningTask::sharedProgressForm->isHidden());
}

void TestLongRunningTask::taskWithoutProgressTouchesNothing()
{
    TLongRunningTask task(false, nullptr, QStringLiteral("Hidden work"), true, 0, 0);
    QVERIFY(!TLongRunningTask::hasProgressForm());
    task.setProgressPercent(50);
    QVERIFY(!TLongRunningTask::hasProgressForm());
}

KORVEL_TEST_MAIN(TestLongRunningTask)
#include "tst_longrunningtask.moc"
