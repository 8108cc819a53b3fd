/*
 * Checks which message boxes IMessageRoutines opens, with what text, format, icon and buttons, and
 * what it returns or does around them. A TMessageBoxRecorder placed in the test before the call
 * records each box and answers it, with a queued answer or else the default button. Checks that
 * need the live box run in the recorder's onShow callback, while the box is visible. The texts
 * also depend on the shared program settings, which init and cleanup put back around each test.
 * The last part of the behaviour covered is the shared progress form, which has to give way to a
 * box.
 */
#include "core/base/taskresult.h"
#include "core/messagebox.h"
#include "core/messageboxcopybutton.h"
#include "core/messageroutines.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "support/messageboxrecorder.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"

#include <QClipboard>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

// Slots with a _data partner run once per row, and init and cleanup run around each of those rows.
class TestMessageRoutines : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void errorTexts_data();
    void errorTexts();
    void cancelledResultShowsNothing();
    void fatalErrorQuitsAfterItsBox();
    void errorNotices_data();
    void errorNotices();
    void linksMakeRichText_data();
    void linksMakeRichText();
    void outsideTextIsPlain_data();
    void outsideTextIsPlain();
    void copyButtonCopiesAndKeepsBoxOpen();
    void messageParentAndCaption();
    void progressFormIsHiddenFirst();
    void withoutAHiderTheProgressFormStays();
    void questions_data();
    void questions();
    void questionWithDetails();
    void boxCanGrowButNotBelow300();
};

// serverLogin adds a contact notice to error texts, so it has to be off unless a test turns it on;
// otherwise the exact text comparisons would fail.
void TestMessageRoutines::init()
{
    TProgramSettings::instance()->setApplication(1);
    TProgramSettings::instance()->serverLogin = false;
}

// Runs even after a failed check, so a test that turned serverLogin on cannot pass it to the next
// one.
void TestMessageRoutines::cleanup()
{
    TProgramSettings::instance()->serverLogin = false;
}

// A given text heads the box and pushes the result's message into the detail, as in "T" with
// "M\nD". With an empty text the message moves up and the detail is "D" alone. CannotRun overrides
// a given text in the same way.
void TestMessageRoutines::errorTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("detail");

    // The result carries message M and detail D whenever it is not ok.
    const int ok = TTaskResult::NoError;
    const int failed = TTaskResult::GeneralError;
    const int cannotRun = TTaskResult::CannotRun;
    QTest::newRow("ok result: the text alone") << "T" << ok << "T" << "";
    QTest::newRow("text and failure: result in the detail") << "T" << failed << "T" << "M\nD";
    QTest::newRow("no text: the result's message and detail") << "" << failed << "M" << "D";
    QTest::newRow("cannot run: always the result's message") << "T" << cannotRun << "M" << "D";
}

void TestMessageRoutines::errorTexts()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, boxText);
    QFETCH(QString, detail);

    TTaskResult result;
    // For the NoError row the result stays as constructed, without message or detail, so nothing
    // can reach the detail pane.
    if (code != TTaskResult::NoError)
        result.setError(QStringLiteral("M"), code, QStringLiteral("D"));
    TMessageBoxRecorder boxes;
    IMessageRoutines::showError(nullptr, QStringLiteral("Caption"), text, result, false);

    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Caption"));
    QCOMPARE(boxes.last().text, boxText);
    QCOMPARE(boxes.last().detail, detail);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QCOMPARE(boxes.last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(boxes.last().defaultButton, QMessageBox::Ok);
    // The copy button comes with the detail pane, never without it.
    QCOMPARE(boxes.last().copyText.isEmpty(), detail.isEmpty());
}

// Cancelling is not reported as an error: no box opens, although a text is given. This holds for a
// call that is not fatal; fatalErrorQuitsAfterItsBox covers the other case.
void TestMessageRoutines::cancelledResultShowsNothing()
{
    TTaskResult result;
    result.setCancelled();
    TMessageBoxRecorder boxes;
    IMessageRoutines::showError(nullptr, QStringLiteral("Caption"), QStringLiteral("T"), result,
                                false);
    QCOMPARE(boxes.count(), 0);
}

// A fatal error outranks cancelling: the same cancelled result now gives a box, with the critical
// icon and the closing notice, and then the application quits.
void TestMessageRoutines::fatalErrorQuitsAfterItsBox()
{
    TTaskResult result;
    result.setCancelled();
    TMessageBoxRecorder boxes;
    QEventLoop loop;
    bool quitByError = true;
    // Queued so that showError runs inside loop.exec(). The quit ends running event loops, and one
    // issued before the loop started would not end it.
    QTimer::singleShot(0, [&] {
        IMessageRoutines::showError(nullptr, QStringLiteral("Caption"), QStringLiteral("T"),
                                    result, true);
    });
    // Keeps the test from hanging when no quit arrives. The flag then tells this way out of the
    // loop from the expected one.
    QTimer::singleShot(5000, [&] {
        quitByError = false;
        loop.quit();
    });
    loop.exec();

    QVERIFY(quitByError);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Critical);
    QCOMPARE(boxes.last().text, QStringLiteral("T\n\nVelmora will now close."));
}

// The contact notice comes before the closing notice. In plain text each follows a blank line; in
// HTML each follows two <br/> and goes in before </body>, so the document stays well formed.
void TestMessageRoutines::errorNotices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fatal");
    QTest::addColumn<bool>("studentMode");
    QTest::addColumn<QString>("boxText");

    const QString contact = QStringLiteral("Please contact your instructor if the problem persists.");
    const QString closing = QStringLiteral("Velmora will now close.");
    const QString html = QStringLiteral("<html><body>Broken</body></html>");
    QTest::newRow("plain") << "Broken" << false << false << "Broken";
    QTest::newRow("plain, fatal") << "Broken" << true << false << "Broken\n\n" + closing;
    QTest::newRow("plain, student") << "Broken" << false << true << "Broken\n\n" + contact;
    QTest::newRow("plain, fatal, student")
        << "Broken" << true << true << "Broken\n\n" + contact + "\n\n" + closing;
    QTest::newRow("html, fatal")
        << html << true << false << "<html><body>Broken<br/><br/>" + closing + "</body></html>";
    QTest::newRow("html, fatal, student")
        << html << true << true
        << "<html><body>Broken<br/><br/>" + contact + "<br/><br/>" + closing + "</body></html>";
}

void TestMessageRoutines::errorNotices()
{
    QFETCH(QString, text);
    QFETCH(bool, fatal);
    QFETCH(bool, studentMode);
    QFETCH(QString, boxText);

    TProgramSettings::instance()->serverLogin = studentMode;
    TMessageBoxRecorder boxes;
    // This overload takes no result; the box text is made from the given text and the notices
    // alone.
    IMessageRoutines::showError(nullptr, QStringLiteral("Caption"), text, fatal);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, boxText);
}

// A complete link switches the box to rich text, where a newline would count as mere space, so it
// becomes <br>. A bare "<a" is no link: the format stays AutoText and the newline is kept.
void TestMessageRoutines::linksMakeRichText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<int>("format");

    QTest::newRow("complete link")
        << "See\n<a href=\"https://example.org\">the page</a>"
        << "See<br><a href=\"https://example.org\">the page</a>" << int(Qt::RichText);
    QTest::newRow("anchor start only") << "a <a\nb" << "a <a\nb" << int(Qt::AutoText);
}

void TestMessageRoutines::linksMakeRichText()
{
    QFETCH(QString, text);
    QFETCH(QString, boxText);
    QFETCH(int, format);

    TMessageBoxRecorder boxes;
    IMessageRoutines::showError(nullptr, QStringLiteral("Caption"), text, false);
    QCOMPARE(boxes.last().text, boxText);
    QCOMPARE(int(boxes.last().textFormat), format);
}

// Both codes are used with an empty text, so the result's own message becomes the box text.
void TestMessageRoutines::outsideTextIsPlain_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("server error") << int(TTaskResult::SqlStatementError);
    QTest::newRow("run error") << int(TTaskResult::CannotRun);
}

void TestMessageRoutines::outsideTextIsPlain()
{
    QFETCH(int, code);

    // A server's error text with markup must not turn into live links or
    // images, nor take the program's HTML handling.
    const QString message = QStringLiteral("<img src=\"x\"><a href=\"https://x\">x</a></body>");
    // The message ends in </body>. If it were handled as HTML, the contact notice would land
    // before that tag; as plain text it has to follow after a blank line.
    TTaskResult result(message, code, QStringLiteral("<b>detail</b>"));
    TProgramSettings::instance()->serverLogin = true;
    TMessageBoxRecorder boxes;
    IMessageRoutines::showError(nullptr, QStringLiteral("Caption"), QString(), result, false);

    QCOMPARE(boxes.last().textFormat, Qt::PlainText);
    QCOMPARE(boxes.last().text,
             message + "\n\nPlease contact your instructor if the problem persists.");
    QCOMPARE(boxes.last().detail, QStringLiteral("<b>detail</b>"));

    // The question box must treat the message as plain text too. serverLogin is still on here, yet
    // the question carries no contact notice.
    IMessageRoutines::questionWithDetails(nullptr, QStringLiteral("Caption"), QString(), result,
                                          QString(), QString(), QMessageBox::No, QString());
    QCOMPARE(boxes.last().textFormat, Qt::PlainText);
    QCOMPARE(boxes.last().text, message);
}

void TestMessageRoutines::copyButtonCopiesAndKeepsBoxOpen()
{
    // Emptied first, so that text left from earlier cannot satisfy the comparison at the end.
    QGuiApplication::clipboard()->clear();
    TTaskResult result(QStringLiteral("Cannot save."), TTaskResult::DatabaseError,
                       QStringLiteral("lock conflict"));
    TMessageBoxRecorder boxes;
    // Starts as false, so the test also fails when the callback never gets as far as the click.
    bool stayedOpen = false;
    boxes.onShow([&](QMessageBox *box) {
        QPushButton *copy = nullptr;
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Copy Details to Clipboard..."))
                copy = button;
        }
        // A failed check in the callback is recorded but leaves just the lambda, not the test
        // function. Here it also keeps the null pointer from being used.
        QVERIFY(copy);
        QVERIFY(copy->isVisible());
        QTest::mouseClick(copy, Qt::LeftButton);
        // mouseClick delivers press and release before it returns, so a click that closed the box
        // would already show here.
        stayedOpen = box->isVisible();
        const WidgetPicture picture(box, QStringLiteral("errorbox"));
        // The button has all the room its text needs.
        QVERIFY(copy->width() >= copy->sizeHint().width());
    });
    IMessageRoutines::showError(nullptr, QStringLiteral("Saving"), QStringLiteral("Not saved."),
                                result, false);

    QVERIFY(stayedOpen);
    // The copied text is the box text followed by the detail pane's content, which is itself the
    // result's message and detail: three lines in all.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Not saved.\nCannot save.\nlock conflict"));
}

// The parent is searched upwards from the owner for the first visible widget. The hidden panel
// hides the owner as well, so the search passes both and stops at page.
void TestMessageRoutines::messageParentAndCaption()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Main"));
    auto *page = new QWidget(&window);
    auto *hiddenPanel = new QWidget(page);
    auto *owner = new QWidget(hiddenPanel);
    hiddenPanel->hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const IMessageRoutines routines(owner);
    // The caption comes from the widget that was found: page has no title, so the program name
    // stands in, not the title "Main" of the window above it.
    QCOMPARE(routines.messageParent(), page);
    // The page has no title of its own.
    QCOMPARE(routines.messageCaption(), QStringLiteral("Velmora"));

    // Now nothing on the way up is visible, and the search ends at the top-level window with its
    // own title. Without an owner there is neither a parent nor a caption.
    window.hide();
    QCOMPARE(routines.messageParent(), &window);
    QCOMPARE(routines.messageCaption(), QStringLiteral("Main"));

    const IMessageRoutines ownerless(nullptr);
    QCOMPARE(ownerless.messageParent(), nullptr);
    QVERIFY(ownerless.messageCaption().isEmpty());

    TMessageBoxRecorder boxes;
    // The member functions have to use the same parent and caption that were just checked.
    routines.showWarning(QStringLiteral("Careful"));
    QCOMPARE(boxes.last().parent.data(), &window);
    QCOMPARE(boxes.last().caption, QStringLiteral("Main"));
}

// The progress form must be hidden by the time the box appears, and must stay barred from showing
// afterwards.
void TestMessageRoutines::progressFormIsHiddenFirst()
{
    QWidget window;
    TLongRunningTask::sharedProgressForm = new TProgressForm(&window, QStringLiteral("Loading"), 1, 0);
    TLongRunningTask::sharedProgressForm->show();

    TMessageBoxRecorder boxes;
    bool hiddenWhileShown = false;
    // Sampled while the box is open; a check after showInformation returned could not tell whether
    // the form was hidden in time.
    boxes.onShow([&](QMessageBox *) {
        hiddenWhileShown = TLongRunningTask::sharedProgressForm->isHidden();
    });
    IMessageRoutines::showInformation(&window, QStringLiteral("Caption"), QStringLiteral("Done"));

    QVERIFY(hiddenWhileShown);
    QVERIFY(!TLongRunningTask::sharedProgressForm->isShowAllowed());
    // Deleting the form is enough for hasProgressForm to turn false; the shared pointer is not
    // reset by hand here.
    delete TLongRunningTask::sharedProgressForm;
    QVERIFY(!TLongRunningTask::hasProgressForm());
    // Without a progress form the boxes still open.
    boxes.onShow(nullptr);
    IMessageRoutines::showInformation(&window, QStringLiteral("Caption"), QStringLiteral("Done"));
    QCOMPARE(boxes.count(), 2);
}

// The shared progress window's own code installs its hider at start-up.
void TestMessageRoutines::withoutAHiderTheProgressFormStays()
{
    // installProgressHider returns the hider that was in place. The guard puts it back on every
    // way out, including a failed check, because later boxes in the same process depend on it.
    const IMessageRoutines::ProgressHider hider = IMessageRoutines::installProgressHider(nullptr);
    const auto restore = qScopeGuard([hider] { IMessageRoutines::installProgressHider(hider); });
    QVERIFY(hider);

    QWidget window;
    TLongRunningTask::sharedProgressForm = new TProgressForm(&window, QStringLiteral("Loading"), 1, 0);
    TLongRunningTask::sharedProgressForm->show();
    TMessageBoxRecorder boxes;
    bool shownWithTheBox = false;
    boxes.onShow([&](QMessageBox *) {
        shownWithTheBox = TLongRunningTask::sharedProgressForm->isVisible();
    });
    IMessageRoutines::showInformation(&window, QStringLiteral("Caption"), QStringLiteral("Done"));
    QCOMPARE(boxes.count(), 1);
    // With no hider the box opens normally, and the form stays visible and may still be shown
    // later.
    QVERIFY(shownWithTheBox);
    QVERIFY(TLongRunningTask::sharedProgressForm->isShowAllowed());
    // Removed before window, its parent, goes out of scope, and so that no later test finds a
    // shared form.
    delete TLongRunningTask::sharedProgressForm;
}

// In the first two rows the pressed button differs from the default, so the return value must
// follow the press. NoButton stands for no queued answer, and the recorder then takes the default.
void TestMessageRoutines::questions_data()
{
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("yes");

    QTest::newRow("Yes pressed") << int(QMessageBox::No) << int(QMessageBox::Yes) << true;
    QTest::newRow("No pressed") << int(QMessageBox::Yes) << int(QMessageBox::No) << false;
    QTest::newRow("default Yes taken") << int(QMessageBox::Yes) << int(QMessageBox::NoButton)
                                       << true;
    QTest::newRow("default No taken") << int(QMessageBox::No) << int(QMessageBox::NoButton)
                                      << false;
}

void TestMessageRoutines::questions()
{
    QFETCH(int, defaultButton);
    QFETCH(int, answer);
    QFETCH(bool, yes);

    TMessageBoxRecorder boxes;
    if (answer != QMessageBox::NoButton)
        boxes.setAnswers({QMessageBox::StandardButton(answer)});
    const bool result = IMessageRoutines::question(nullptr, QStringLiteral("Delete"),
                                                   QStringLiteral("Sure?"),
                                                   QMessageBox::StandardButton(defaultButton));
    QCOMPARE(result, yes);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QCOMPARE(boxes.last().buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(int(boxes.last().defaultButton), defaultButton);
}

void TestMessageRoutines::questionWithDetails()
{
    TMessageBoxRecorder boxes;
    TTaskResult result(QStringLiteral("Generation failed."), TTaskResult::GeneralError,
                       QStringLiteral("no chords"));
    // With empty button texts and an empty picture path the box falls back to "&Yes", "&No" and
    // the question icon. A given text moves the result into the detail here as well, but unlike
    // showError no copy button comes with it.
    IMessageRoutines::questionWithDetails(nullptr, QStringLiteral("Level"), QStringLiteral("Save?"),
                                          result, QString(), QString(), QMessageBox::No,
                                          QString());
    QCOMPARE(boxes.last().icon, QMessageBox::Question);
    QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("&Yes")));
    QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("&No")));
    QCOMPARE(boxes.last().detail, QStringLiteral("Generation failed.\nno chords"));
    QVERIFY(boxes.last().copyText.isEmpty());

    // A cancelled result is shown like any other here.
    result.setCancelled();
    boxes.setAnswers({QMessageBox::Yes});
    // Own button texts change the labels but not the meaning: the box answered with Yes, labelled
    // "Continue", still returns true. A picture path takes the place of the standard icon.
    QVERIFY(IMessageRoutines::questionWithDetails(
        nullptr, QStringLiteral("Test"), QStringLiteral("Start?"), result,
        QStringLiteral("Continue"), QStringLiteral("Cancel"), QMessageBox::Yes,
        QStringLiteral(":/images/buttons/btn_start.png")));
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().buttonTexts, QStringList({"Continue", "Cancel"}));
    QCOMPARE(boxes.last().icon, QMessageBox::NoIcon);
}

void TestMessageRoutines::boxCanGrowButNotBelow300()
{
    TMessageBoxRecorder boxes;
    boxes.onShow([](QMessageBox *box) {
        QVERIFY(box->inherits("TMessageBox"));
        // QWIDGETSIZE_MAX is Qt's value for no upper limit, so the user can widen the box.
        QCOMPARE(box->maximumWidth(), QWIDGETSIZE_MAX);
        QVERIFY(box->minimumWidth() >= 300);
        box->resize(900, box->height());
        QCOMPARE(box->width(), 900);
        // Qt holds resize() to the minimum width, so asking for 100 must still leave at least 300.
        box->resize(100, box->height());
        QVERIFY(box->width() >= 300);
        // Buttons keep their natural width while the box grows.
        for (QPushButton *button : box->findChildren<QPushButton *>())
            QCOMPARE(button->width(), button->sizeHint().width());
    });
    // The result's detail brings in the copy button, so the width check on the buttons covers more
    // than OK.
    IMessageRoutines::showError(nullptr, QStringLiteral("C"), QStringLiteral("Short"),
                                TTaskResult(QStringLiteral("M"), TTaskResult::GeneralError,
                                            QStringLiteral("D")),
                                false);
    // Without this the test would pass even if no box opened, since the checks above would then
    // never run.
    QCOMPARE(boxes.count(), 1);
}

KORVEL_TEST_MAIN(TestMessageRoutines)
#include "tst_messageroutines.moc"
