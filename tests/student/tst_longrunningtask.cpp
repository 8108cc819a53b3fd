/*
 * Checks how tasks that live for the length of a scope share one progress window: the constructor
 * sets message, animation and visibility, and the destructor puts back what it found. The inner
 * braces in the tests therefore matter, since they decide when a task ends. The window is held in
 * a static pointer and outlives the tasks, until its parent widget or cleanup() destroys it.
 * Delayed shows depend on timers, so the tests run the event loop before they judge whether the
 * window appeared.
 */
#include "core/messageroutines.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "support/messageboxrecorder.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Counts the times a widget is shown.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    // A count also catches a window that was shown and hidden again between two checks, which
    // isVisible() would miss.
    int shows = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until a timer armed now with the delay has fired:
// every timer armed before with a shorter delay has fired by then.
bool passTime(int delayMs)
{
    QTimer timer;
    timer.setSingleShot(true);
    QSignalSpy fired(&timer, &QTimer::timeout);
    timer.start(delayMs);
    // The extra ten seconds are only a limit for a slow machine; the wait ends as soon as the
    // timer fires. False means that it never fired.
    return fired.wait(delayMs + 10000);
}

QString movieFile(const TProgressForm *form)
{
    return form->findChild<QLabel *>(QStringLiteral("movie"))->movie()->fileName();
}

constexpr int shortDelayMs = 20;

} // namespace

// Long-running tasks bracket work with the shared progress window and give
// it back as they found it.
class TestLongRunningTask : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void nestedTasksRestoreTheWindow_data();
    void nestedTasksRestoreTheWindow();
    void aShowCancelledBeforeItsTimeNeverAppears();
    void messageBoxesHideTheWindowUntilTheNextTask();
    void isCancelledFollowsCancelUntilReset();
    void taskWithoutProgressTouchesNothing();
};

void TestLongRunningTask::cleanup()
{
    // Runs after each test and each data row, so that every one starts without a window. The
    // pointer may already be null because a parent widget took the window with it, and deleting
    // null does nothing.
    delete TLongRunningTask::sharedProgressForm.data();
}

void TestLongRunningTask::nestedTasksRestoreTheWindow_data()
{
    // A delay of 0 shows the window at once, a positive one after that many milliseconds, and -1
    // leaves it as it is.
    QTest::addColumn<int>("outerDelay");
    QTest::addColumn<int>("innerDelay");
    QTest::addColumn<bool>("destroyWindow");

    QTest::newRow("outer shown, inner shown") << 0 << 0 << false;
    QTest::newRow("outer shown, inner not shown") << 0 << -1 << false;
    QTest::newRow("outer shown, inner later") << 0 << shortDelayMs << false;
    QTest::newRow("outer not shown, inner shown") << -1 << 0 << false;
    QTest::newRow("outer later, inner shown") << shortDelayMs << 0 << false;
    QTest::newRow("outer later, inner not shown") << shortDelayMs << -1 << false;
    QTest::newRow("window destroyed during the inner task") << 0 << 0 << true;
}

void TestLongRunningTask::nestedTasksRestoreTheWindow()
{
    QFETCH(int, outerDelay);
    QFETCH(int, innerDelay);
    QFETCH(bool, destroyWindow);

    // Held by pointer so that the test can destroy it while both tasks are still running.
    auto window = std::make_unique<QWidget>();
    {
        TLongRunningTask outer(true, window.get(), QStringLiteral("Loading"), true, 0, outerDelay);
        // A guarded pointer, which turns null when the window is destroyed; a plain one would
        // dangle.
        QPointer<TProgressForm> form = TLongRunningTask::sharedProgressForm;
        QVERIFY(form);
        QCOMPARE(form->parentWidget(), window.get());
        // A busy task's window offers no Cancel.
        QCOMPARE(form->noCancel(), 1);
        QVERIFY(!form->findChild<QPushButton *>(QStringLiteral("btnCancel"))->isVisible());
        // The pending show needs a running event loop, which QTRY_VERIFY provides until the window
        // is visible.
        if (outerDelay > 0)
            QTRY_VERIFY(form->isVisible());
        QCOMPARE(form->isVisible(), outerDelay >= 0);
        const bool outerVisible = form->isVisible();
        outer.setProgressRange(0, 10);
        outer.setProgressValue(3);
        QCOMPARE(form->progressMessage(), QStringLiteral("Loading"));
        QCOMPARE(movieFile(form), QStringLiteral(":/images/wait_hourglass.gif"));
        {
            // Without a parent of its own the inner task still uses the window that the outer one
            // made, but with its own message and animation.
            TLongRunningTask inner(true, nullptr, QStringLiteral("Saving"), true, 1, innerDelay);
            QCOMPARE(TLongRunningTask::sharedProgressForm.data(), form.data());
            QCOMPARE(form->progressMessage(), QStringLiteral("Saving"));
            QCOMPARE(form->animationKind(), 1);
            QCOMPARE(movieFile(form), QStringLiteral(":/images/wait_cloud.gif"));
            if (innerDelay > 0)
                QTRY_VERIFY(form->isVisible());
            // An inner task can show the window but does not hide it: with delays 0 and -1 it
            // stays visible, with -1 and 0 it becomes visible.
            QCOMPARE(form->isVisible(), outerVisible || innerDelay >= 0);
            inner.setProgressPercent(40);
            // isHidden() tells the bar's own state, whether or not the window around it is on
            // screen.
            QVERIFY(!form->progressBar()->isHidden());
            if (destroyWindow) {
                // The progress window is a child of this widget and is deleted along with it.
                window.reset();
                QVERIFY(form.isNull());
                QVERIFY(!TLongRunningTask::hasProgressForm());
                // Progress on a destroyed window does nothing.
                inner.setProgressPercent(60);
                inner.setProgressMessage(QStringLiteral("Gone"));
            }
        }
        if (destroyWindow) {
            // The outer task has also lost its window, so its calls, and then both destructors,
            // must cope with there being none.
            outer.setProgressValue(4);
            outer.hideProgressBar();
        } else {
            // The inner task has ended here. With delays -1 and 0 the window it had shown is
            // hidden again.
            QCOMPARE(form->isVisible(), outerVisible);
            QCOMPARE(form->progressMessage(), QStringLiteral("Loading"));
            QCOMPARE(form->animationKind(), 0);
            QCOMPARE(movieFile(form), QStringLiteral(":/images/wait_hourglass.gif"));
            // The inner task's end hides the bar that the outer one showed.
            QVERIFY(form->progressBar()->isHidden());
        }
    }
    if (destroyWindow) {
        // The next task makes a window of its own.
        QWidget other;
        // The task is declared after its parent widget and so ends before that widget is
        // destroyed.
        TLongRunningTask next(true, &other, QStringLiteral("Again"), true, 2, 0);
        QVERIFY(TLongRunningTask::hasProgressForm());
        QCOMPARE(TLongRunningTask::sharedProgressForm->parentWidget(), &other);
        QCOMPARE(movieFile(TLongRunningTask::sharedProgressForm),
                 QStringLiteral(":/images/wait_lan.gif"));
        // The checks below are about the first window, which no longer exists in this case.
        return;
    }
    // The outer task made the window with its own message and found it
    // hidden.
    QVERIFY(TLongRunningTask::sharedProgressForm->isHidden());
    QCOMPARE(TLongRunningTask::sharedProgressForm->progressMessage(), QStringLiteral("Loading"));
}

void TestLongRunningTask::aShowCancelledBeforeItsTimeNeverAppears()
{
    QWidget window;
    {
        TLongRunningTask brief(true, &window, QStringLiteral("Brief"), true, 0, shortDelayMs);
        TProgressForm *form = TLongRunningTask::sharedProgressForm;
        ShowCounter counter(form);
        // Hiding must also call off the show that is still pending, not merely hide what is
        // visible.
        form->hideNow();
        // Twice the delay: a show armed for 20 ms would have come by the time 40 ms have passed.
        QVERIFY(passTime(2 * shortDelayMs));
        QCOMPARE(counter.shows, 0);
    }
    // The window is still the one from the first task. This counter stays on it to the end of the
    // test, so it covers both the ended task and the later one.
    ShowCounter counter(TLongRunningTask::sharedProgressForm);
    {
        // A task that ends before its delay leaves the pending show
        // without effect.
        TLongRunningTask ended(true, &window, QStringLiteral("Ended"), true, 0, shortDelayMs);
    }
    QVERIFY(passTime(2 * shortDelayMs));
    QCOMPARE(counter.shows, 0);
    QVERIFY(TLongRunningTask::sharedProgressForm->isHidden());

    // A later task without delay shows the window at once.
    TLongRunningTask now(true, &window, QStringLiteral("Now"), true, 0, 0);
    // Exactly one show, made by the constructor itself, as the event loop has not run since.
    QCOMPARE(counter.shows, 1);
    QVERIFY(TLongRunningTask::sharedProgressForm->isVisible());
}

void TestLongRunningTask::messageBoxesHideTheWindowUntilTheNextTask()
{
    QWidget window;
    TMessageBoxRecorder boxes;
    TLongRunningTask task(true, &window, QStringLiteral("Importing"), true, 0, 0);
    TProgressForm *form = TLongRunningTask::sharedProgressForm;
    QVERIFY(form->isVisible());
    IMessageRoutines::showWarning(&window, QStringLiteral("Import"), QStringLiteral("A line was left out."));
    QCOMPARE(boxes.count(), 1);
    QVERIFY(form->isHidden());
    // Progress calls go on working while the window is hidden, but do not bring it back; only a
    // new task does.
    task.setProgressPercent(50);
    task.setProgressMessage(QStringLiteral("Still importing"));
    QVERIFY(form->isHidden());
    {
        TLongRunningTask next(true, &window, QStringLiteral("Saving"), true, 0, 0);
        QVERIFY(form->isVisible());
    }
    // The inner task found the window hidden and leaves it so.
    QVERIFY(form->isHidden());
    // The message set while the window was hidden was kept, and the inner task restored that one
    // rather than "Importing".
    QCOMPARE(form->progressMessage(), QStringLiteral("Still importing"));
}

void TestLongRunningTask::isCancelledFollowsCancelUntilReset()
{
    // Without a window there is nothing to cancel, and the answer is false.
    QVERIFY(!TLongRunningTask::isCancelled());
    QWidget window;
    // The fourth argument is false here, which gives the window its Cancel button; the other tests
    // pass true and have none.
    TLongRunningTask download(true, &window, QStringLiteral("Downloading"), false, 1, 0);
    TProgressForm *form = TLongRunningTask::sharedProgressForm;
    QSignalSpy cancelled(form, &TProgressForm::cancelled);
    auto *cancel = form->findChild<QPushButton *>(QStringLiteral("btnCancel"));
    QVERIFY(cancel->isVisible());
    QVERIFY(!TLongRunningTask::isCancelled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(TLongRunningTask::isCancelled());
    {
        // A later task does not clear it.
        TLongRunningTask inner(true, &window, QStringLiteral("Unpacking"), true, 0, 0);
        // The flag belongs to the shared window, not to a task, so it survives the start of
        // another one, even one without Cancel.
        QVERIFY(TLongRunningTask::isCancelled());
    }
    // Only this explicit reset clears the flag; it also leaves the button ready for another click.
    form->reset();
    QVERIFY(!TLongRunningTask::isCancelled());
    QVERIFY(cancel->isEnabled());
}

void TestLongRunningTask::taskWithoutProgressTouchesNothing()
{
    // The first argument false means that no window is made, and the calls below must not create
    // one later either.
    TLongRunningTask task(false, nullptr, QStringLiteral("Hidden work"), true, 0, 0);
    QVERIFY(!TLongRunningTask::hasProgressForm());
    task.setProgressPercent(50);
    task.setProgressRange(0, 3);
    task.hideProgressBar();
    QVERIFY(!TLongRunningTask::hasProgressForm());
    QVERIFY(!TLongRunningTask::isCancelled());
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
KORVEL_TEST_MAIN(TestLongRunningTask)
#include "tst_longrunningtask.moc"
