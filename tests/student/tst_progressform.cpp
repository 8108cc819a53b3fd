/*
 * Drives a TProgressForm through its delayed show, bar, Cancel button, Escape key and animations,
 * and reads the results back from its child widgets and from signal spies. The same executable
 * plays two roles: its entry function looks for an environment variable and either runs the Qt
 * Test class or becomes a small probe that prints one line for each animation. The test of dense
 * screens starts that probe as a child process once per scale factor and compares the gathered
 * lines. The screenshot test skips itself unless the platform is xcb.
 */
#include "core/formutilities.h"
#include "student/progressform.h"
#include "support/testregistry.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMovie>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

namespace {

// The entry function asks only whether this variable is set, so the value "1" that the parent
// gives it carries no meaning.
constexpr char progressRatioProbe[] = "KORVEL_PROGRESS_RATIO_PROBE";
// The limit holds for each child by itself, so the three runs together may take up to 180 seconds.
constexpr int progressProbeTimeoutMs = 60000;

// Looks the movie up afresh on each call, through the label's object name. The form must have a
// label of that name. The result is null when the label shows no movie, and the caller does not
// own it.
QMovie *shownMovie(const TProgressForm &form)
{
    return form.findChild<QLabel *>(QStringLiteral("movie"))->movie();
}

// The child run of the ratio test: for each animation kind, the window's
// pixel ratio, the movie's file, whether its frames move and the size of
// the label that shows it.
int printAnimations(int argc, char *argv[])
{
    // Qt reads the scale factor from the environment as the application starts, so the parent has
    // to set it before this process begins.
    QApplication application(argc, argv);
    QWidget window;
    // The last two arguments are the no-cancel flag and the animation kind: this form offers no
    // Cancel and starts with kind 0.
    TProgressForm form(&window, QStringLiteral("Waiting"), 1, 0);
    form.show();
    // The exit code 1 tells the parent that the window never came up. The parent checks the code
    // before it reads the printed lines.
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTextStream out(stdout);
    for (int kind : {0, 1, 2}) {
        form.setAnimationKind(kind);
        QMovie *movie = shownMovie(form);
        const QLabel *label = form.findChild<QLabel *>(QStringLiteral("movie"));
        out << devicePixelRatioOf(&form) << ' ' << movie->fileName() << ' '
            << (movie->frameCount() > 1 && movie->state() == QMovie::Running) << ' '
            << label->width() << 'x' << label->height() << '\n';
    }
    // Leaving the function destroys the stream, which flushes the lines to standard output.
    return 0;
}

} // namespace

// The progress window on its own: its delayed show, its bar, its Cancel
// button and its animations.
class TestProgressForm : public QObject
{
    Q_OBJECT

private slots:
    void hideNowCancelsADelayedShow();
    void barFollowsRangesAndValues();
    void cancelSignalsOnceUntilReset();
    void escapeCancelsAndNeverHides();
    // Qt Test runs this slot first and then the test of the same name once for each row it added.
    void animationsMove_data();
    void animationsMove();
    void denseScreensShowDoubleResolution();
    void pictureOnScreen();
};

// Covers the case of work that ends before the delay is over: hideNow has to win against a show
// that is still to come.
void TestProgressForm::hideNowCancelsADelayedShow()
{
    QWidget window;
    TProgressForm form(&window, QStringLiteral("Loading information"), 1, 0);
    QVERIFY(form.isHidden());
    QCOMPARE(form.progressMessage(), QStringLiteral("Loading information"));
    QCOMPARE(form.windowModality(), Qt::ApplicationModal);
    // The work under way names the window, as a new message renames it.
    QCOMPARE(form.windowTitle(), QStringLiteral("Loading information"));
    form.setProgressMessage(QStringLiteral("Converting media"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Converting media"));

    form.show();
    // Never smaller than 400 by 150.
    QVERIFY(form.width() >= 400 && form.height() >= 150);
    form.hideNow();
    QVERIFY(form.isHidden());
    // Calls the slot by name, as a timer that fires late would. Both sides live in one thread, so
    // the call is direct and the check below sees its result.
    QMetaObject::invokeMethod(&form, "timer_show");
    QVERIFY(form.isHidden());

    // Lifts the block that hideNow set; the same timer call then does show the window.
    form.allowShow();
    QMetaObject::invokeMethod(&form, "timer_show");
    QVERIFY(form.isVisible());
}

// Takes one bar through several ways of setting it. Each step starts from the state the last one
// left, so the order of the steps matters.
void TestProgressForm::barFollowsRangesAndValues()
{
    QWidget window;
    TProgressForm form(&window, QStringLiteral("Database upgrade in progress"), 1, 0);
    QProgressBar *bar = form.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QVERIFY(bar);
    QCOMPARE(bar, form.progressBar());
    QVERIFY(bar->isHidden());
    QVERIFY(!bar->isTextVisible());

    // A value alone leaves a hidden bar hidden.
    form.setProgressValue(5);
    QVERIFY(bar->isHidden());
    // Setting a range is what shows the bar, and it starts at the minimum: the 5 set earlier lies
    // below 20 and does not survive.
    form.setProgressRange(20, 80);
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->minimum(), 20);
    QCOMPARE(bar->maximum(), 80);
    QCOMPARE(bar->value(), 20);
    form.setProgressValue(45);
    QCOMPARE(bar->value(), 45);
    // The value comes first and the maximum second, and the minimum goes back from 20 to 0.
    form.setProgressValueMaximum(500, 1200);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 1200);
    QCOMPARE(bar->value(), 500);
    // The maximum drops from 1200 to 100, so 30 is stored as it is and not scaled to 360.
    form.setProgressPercent(30);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 30);
    form.hideProgressBar();
    QVERIFY(bar->isHidden());
}

void TestProgressForm::cancelSignalsOnceUntilReset()
{
    QWidget window;
    TProgressForm busy(&window, QStringLiteral("Loading"), 1, 0);
    // A button counts as visible only while its window is shown, so the form has to be up before
    // the checks below say anything.
    busy.show();
    auto *busyCancel = busy.findChild<QPushButton *>(QStringLiteral("btnCancel"));
    QVERIFY(!busyCancel->isVisible());
    busy.setNoCancel(0);
    QVERIFY(busyCancel->isVisible());

    TProgressForm form(&window, QStringLiteral("Checking for updates"), 0, 1);
    form.show();
    auto *cancel = form.findChild<QPushButton *>(QStringLiteral("btnCancel"));
    QVERIFY(cancel && cancel->isVisible());
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QSignalSpy cancelled(&form, &TProgressForm::cancelled);

    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(form.userCancelled());
    QVERIFY(!cancel->isEnabled());
    // The button is disabled by now, so this second click must leave the count at 1.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(cancelled.count(), 1);

    // The reset arms Cancel again, but the spy keeps its count, so the next click brings it to 2.
    form.reset();
    QVERIFY(!form.userCancelled());
    QVERIFY(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(cancelled.count(), 2);
    form.setNoCancel(1);
    QVERIFY(!cancel->isVisible());
}

// Escape is Cancel where Cancel is offered, once until a reset; without
// Cancel it does nothing. The window of work that goes on never hides.
void TestProgressForm::escapeCancelsAndNeverHides()
{
    QWidget window;
    TProgressForm form(&window, QStringLiteral("Checking for updates"), 0, 1);
    QSignalSpy cancelled(&form, &TProgressForm::cancelled);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(form.userCancelled());
    QVERIFY(form.isVisible());
    // The cancel above still stands, so a second Escape must not send the signal again.
    QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(cancelled.count(), 1);

    // The reset has to come first. Without it the silence below could be due to the earlier cancel
    // and not to setNoCancel.
    form.reset();
    form.setNoCancel(1);
    QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(form.isVisible());
}

// The plain file names hold at pixel ratios 1 and 1.5. At ratio 2 the form picks the @2x files, as
// the child runs show.
void TestProgressForm::animationsMove_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::newRow("hourglass") << 0 << ":/images/wait_hourglass.gif";
    QTest::newRow("cloud") << 1 << ":/images/wait_cloud.gif";
    QTest::newRow("network") << 2 << ":/images/wait_lan.gif";
}

void TestProgressForm::animationsMove()
{
    QFETCH(int, kind);
    QFETCH(QString, file);

    QWidget window;
    // Made with another kind, the window loads the new one when it changes.
    TProgressForm form(&window, QStringLiteral("Accessing server"), 1, (kind + 1) % 3);
    // The form was made with (kind + 1) % 3, which gives 1, 2 and 0 for the kinds 0, 1 and 2, so
    // this call always has another file to load.
    form.setAnimationKind(kind);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QMovie *movie = shownMovie(form);
    QVERIFY(movie);
    QCOMPARE(movie->fileName(), file);
    QVERIFY(movie->isValid());
    QVERIFY2(movie->frameCount() > 1, qPrintable(QString::number(movie->frameCount())));
    QCOMPARE(movie->state(), QMovie::Running);
    const QLabel *label = form.findChild<QLabel *>(QStringLiteral("movie"));
    QCOMPARE(label->size(), QSize(80, 130));
    // The frames change while the window is up.
    QSignalSpy frames(movie, &QMovie::frameChanged);
    QVERIFY(frames.wait());
    // The image is a value of its own and does not change when the movie moves on to its next
    // frame.
    const QImage before = movie->currentImage();
    QVERIFY(frames.wait());
    QVERIFY(movie->currentImage() != before);

    // A kind the window does not know keeps the file playing.
    form.setAnimationKind(3);
    // The check goes through the pointer fetched earlier, so it relies on the form keeping this
    // same QMovie for an unknown kind.
    QCOMPARE(movie->fileName(), file);
    QCOMPARE(movie->state(), QMovie::Running);
}

void TestProgressForm::denseScreensShowDoubleResolution()
{
    // A window's pixel ratio is fixed when the application starts: each
    // ratio runs in a child process of this test.
    QStringList shown;
    // The middle factor marks the border: 1.5 still takes the plain files, and 2 takes the double
    // ones.
    for (const char *factor : {"1", "1.5", "2"}) {
        QProcess child;
        // Starting from this process's own environment lets the child inherit settings such as the
        // platform plugin; the two insertions only add to it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(progressRatioProbe), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(factor));
        child.setProcessEnvironment(environment);
        // The child is this same executable. The probe variable makes its entry function print
        // instead of test.
        child.start(QCoreApplication::applicationFilePath(), TTestRegistry::childArguments());
        // Fails on a timeout and also when the child could not start. A failed check leaves the
        // slot, and QProcess then kills a child that still runs.
        QVERIFY(child.waitForFinished(progressProbeTimeoutMs));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        // Trimming drops the last newline, so each child adds three lines and no empty fourth one.
        // After three children the list holds nine.
        shown << QString::fromLatin1(child.readAllStandardOutput()).trimmed().split('\n');
    }
    const QStringList expected{
        "1 :/images/wait_hourglass.gif 1 80x130",
        "1 :/images/wait_cloud.gif 1 80x130",
        "1 :/images/wait_lan.gif 1 80x130",
        "1.5 :/images/wait_hourglass.gif 1 80x130",
        "1.5 :/images/wait_cloud.gif 1 80x130",
        "1.5 :/images/wait_lan.gif 1 80x130",
        "2 :/images/wait_hourglass@2x.gif 1 80x130",
        "2 :/images/wait_cloud@2x.gif 1 80x130",
        "2 :/images/wait_lan@2x.gif 1 80x130",
    };
    QCOMPARE(shown, expected);
    // The double-resolution files have twice the pixels.
    for (const char *name : {"wait_hourglass", "wait_cloud", "wait_lan"}) {
        // QImage sizes count real pixels. Both files end up in the same 80 x 130 label, the double
        // one with four times the pixels.
        QCOMPARE(QImage(QStringLiteral(":/images/%1.gif").arg(name)).size(), QSize(80, 130));
        QCOMPARE(QImage(QStringLiteral(":/images/%1@2x.gif").arg(name)).size(), QSize(160, 260));
    }
}

// The three animations under a display server, with the style sheet: the
// hourglass with Cancel, the cloud with a bar, the network alone.
void TestProgressForm::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Has to be a named object: a temporary would be gone before the first window is made.
    const StyleSheetInForce style;
    QWidget window;
    window.resize(900, 600);
    window.show();
    const QStringList names{"hourglass", "cloud", "lan"};
    const QStringList messages{"Loading information", "Accessing server",
                               "Connecting to the school database"};
    for (int kind = 0; kind < names.size(); ++kind) {
        // A new form for each kind keeps the bar or button of one picture out of the next. Only
        // kind 0 passes 0 for no-cancel and so has the button.
        TProgressForm form(&window, messages.at(kind), kind == 0 ? 0 : 1, kind);
        if (kind == 1)
            form.setProgressPercent(40);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Lists just the widgets this kind is meant to show, so a hidden bar or button is not
        // asked for.
        QList<const QWidget *> shown{form.findChild<QLabel *>("movie"),
                                     form.findChild<QLabel *>("progressMessage")};
        if (kind == 0)
            shown << form.findChild<QPushButton *>("btnCancel");
        if (kind == 1)
            shown << form.progressBar();
        // An empty text is the pass; any other text appears in the failure message.
        QCOMPARE(widgetNotShownWhole(shown), QString());
        QVERIFY(form.width() >= 400 && form.height() >= 150);
        QVERIFY(saveScreenshot(&form, "progressform-" + names.at(kind)));
    }
}

int runProgressFormTest(int argc, char *argv[])
{
    // Comes before the QApplication below, because the probe makes its own and a process may hold
    // only one.
    if (qEnvironmentVariableIsSet(progressRatioProbe))
        return printAnimations(argc, argv);
    QApplication application(argc, argv);
    // Fixes the font resolution at 96 dots per inch, so that sizes in points give the same pixels
    // whatever the screen reports.
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestProgressForm test;
    return QTest::qExec(&test, argc, argv);
}

// Registers the function and not the class, so that the branch to the probe runs before any
// application object exists.
KORVEL_TEST_MAIN_FUNCTION(runProgressFormTest)
#include "tst_progressform.moc"
