/*
 * Drives the real viewer widget with synthetic clicks and keys and checks what it shows, which
 * controls it unlocks and which message boxes it opens. One loopback server lives as long as the
 * test object, while init() runs before each data row and resets the shared settings singleton and
 * the server's request list, so a row may change both freely. The viewer tests find child widgets
 * by object name and wait in the event loop for the page text before they act. Acceptance follows
 * a fixed path: scroll to the end, tick the box, click the button. Slot order matters, because
 * acceptance() has to run last.
 */
#include "admin/licenseviewer.h"
#include "admin/trackslider.h"
#include "data/settings/programsettings.h"
#include "support/closedport.h"
#include "support/loopbackhttpserver.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/testregistry.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"

#include <QGuiApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// Looks the view up by object name on each call, so renaming "textView" in the form breaks the
// helpers and tests that go through here.
QTextEdit *textOf(const TLicenseViewer &viewer)
{
    return viewer.findChild<QTextEdit *>("textView");
}

// Waits until the page, fetched or carried, is shown.
bool waitForText(const TLicenseViewer &viewer)
{
    // qWaitFor keeps the event loop running for up to 5 seconds and gives false on a timeout. It
    // does not fail the test itself, so callers have to check the answer.
    return QTest::qWaitFor([&viewer] { return !textOf(viewer)->toPlainText().isEmpty(); }, 5000);
}

void scrollToEnd(const TLicenseViewer &viewer)
{
    // A key press takes the widget's own path, so the scroll bar reports its new value just as it
    // does for a user.
    QTest::keyClick(textOf(viewer), Qt::Key_End);
}

} // namespace

// The agreement and privacy viewer: the scroll bar watcher that tells the
// end once, the pages fetched from the support folder or carried by the
// program, and accepting or declining.
class TestLicenseViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void trackerTellsTheEndOnce_data();
    void trackerTellsTheEndOnce();
    void pages_data();
    void pages();
    void pageTextEndsAtAZeroByte();
    void shortTextMayBeAcceptedAtOnce();
    void runGivesTheAnswer();
    void pictureOnScreen();
    // Last: a confirmed refusal quits the application, after which no modal
    // loop runs any more.
    void acceptance_data();
    void acceptance();

private:
    // Shared by all slots; init() empties its request list so that counts start from zero in each
    // row.
    LoopbackHttpServer m_server;
};

void TestLicenseViewer::initTestCase()
{
    TProgramSettings::instance()->setApplication(1);
    QVERIFY(m_server.isListening());
    // Answers any path with the same page. Its heading is a marker: pages() would find "Served
    // page" in the view if the program had fetched and shown it.
    m_server.setHandler([](const LoopbackRequest &) {
        LoopbackResponse response;
        response.status = 200;
        response.body = "<html><body><h1>Served page</h1></body></html>";
        response.headers.insert("Content-Type", "text/html; charset=utf-8");
        return response;
    });
}

// Runs before each data row, so it also undoes the language and address that pages() puts into the
// singleton.
void TestLicenseViewer::init()
{
    // Nothing answers there: the tests stay on this machine and see the
    // pages the program carries.
    TProgramSettings::instance()->update_server_url =
        QStringLiteral("https://127.0.0.1:%1/support/").arg(closedLoopbackPort());
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
    // pages() compares the request count with 0, which would fail on leftovers from an earlier
    // row.
    m_server.clearRequests();
}

void TestLicenseViewer::trackerTellsTheEndOnce_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("emissions");

    // The bar reaches 100, goes back to 0 and reaches 100 again, yet one signal is expected: the
    // tracker remembers that it has told the end.
    QTest::newRow("to the end, up and to the end again") << 100 << QList<int>{100, 0, 100} << 1;
    QTest::newRow("half way") << 100 << QList<int>{50} << 0;
    // With a maximum of 3, the values 1 and 2 are short of the end and only the last step counts.
    QTest::newRow("step by step") << 3 << QList<int>{1, 2, 3} << 1;
    // With the range 0 to 0 the bar already stands at its maximum, and setting 0 again changes
    // nothing, so QScrollBar emits no valueChanged. The tracker is expected to stay silent, and
    // not to take an unscrollable bar for one scrolled to its end.
    QTest::newRow("nothing to scroll") << 0 << QList<int>{0} << 0;
}

void TestLicenseViewer::trackerTellsTheEndOnce()
{
    QFETCH(int, maximum);
    QFETCH(QList<int>, values);
    QFETCH(int, emissions);

    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, maximum);
    TTrackSlider tracker;
    // The spy listens before the bar is attached, so a signal sent from setSlider() itself would
    // be counted too.
    QSignalSpy spy(&tracker, &TTrackSlider::sliderAtEnd);
    tracker.setSlider(&bar);
    for (const int value : values)
        bar.setValue(value);
    QCOMPARE(spy.count(), emissions);
    // The remembered flag has to agree with the signal: set after one emission, clear after none.
    QCOMPARE(tracker.atEndSignalled(), emissions > 0);
}

void TestLicenseViewer::pages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("plainHttp");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("heading");

    // In the rows below, kind 0 opens the agreement and kind 1 the privacy policy. The expected
    // headings stay English in the German and French rows too: only the page text follows the
    // language setting.
    const QString english = QStringLiteral("Velmora user agreement");
    const QString german = QStringLiteral("Velmora Nutzungsvereinbarung");
    const QString privacy = QStringLiteral("Velmora privacy policy");
    const QString agreement = QStringLiteral("License agreement");
    QTest::newRow("agreement, no network, German") << 0 << "de_DE" << false << german
                                                   << agreement;
    QTest::newRow("agreement, no network, English") << 0 << "en_US" << false << english
                                                    << agreement;
    // de_AT expects the English page: sharing the language part with de_DE is not enough to get
    // the German one.
    QTest::newRow("agreement, no network, Austrian German")
        << 0 << "de_AT" << false << english << agreement;
    QTest::newRow("privacy, no network, German")
        << 1 << "de_DE" << false << QStringLiteral("Velmora Datenschutzerklärung")
        << "Privacy policy";
    QTest::newRow("agreement, no network, French")
        << 0 << "fr_FR" << false << QStringLiteral("Contrat d'utilisation de Velmora")
        << agreement;
    QTest::newRow("privacy, no network, French")
        << 1 << "fr_FR" << false << QStringLiteral("Politique de confidentialité de Velmora")
        << "Privacy policy";
    // A server that answers, but at a plain HTTP address: never asked.
    QTest::newRow("agreement, plain HTTP address, German") << 0 << "de_DE" << true << german
                                                           << agreement;
    // The server would answer this address with its marker page, so the carried text together with
    // an empty request list shows that the address was passed over, not that a fetch failed.
    QTest::newRow("privacy, plain HTTP address") << 1 << "en_US" << true << privacy
                                                 << "Privacy policy";
}

void TestLicenseViewer::pages()
{
    QFETCH(int, kind);
    QFETCH(QString, language);
    QFETCH(bool, plainHttp);
    QFETCH(QString, shows);
    QFETCH(QString, heading);

    // The language and the address are in place before the viewer is built, so it cannot pick up
    // the values from init().
    TProgramSettings::instance()->LANG_CURRENT = language;
    if (plainHttp)
        TProgramSettings::instance()->update_server_url = m_server.url("/support/");
    TLicenseViewer viewer(kind, nullptr);
    viewer.show();
    QVERIFY(waitForText(viewer));
    const QString text = textOf(viewer)->toPlainText();
    // On failure the first 200 characters are printed, enough to tell which page came instead.
    QVERIFY2(text.contains(shows), qPrintable(text.left(200)));
    QVERIFY(!text.contains("Served page"));
    QCOMPARE(viewer.findChild<QLabel *>("heading")->text(), heading);
    QCOMPARE(m_server.requests().size(), 0);
}

void TestLicenseViewer::pageTextEndsAtAZeroByte()
{
    TLicenseViewer viewer(0, nullptr);
    // The zero byte is appended as a single char because a literal with a zero inside would be cut
    // there by QByteArray's constructor, and the hidden paragraph would not reach showPage() at
    // all.
    viewer.showPage(QByteArray("<html><body><h1>Served page</h1></body></html>") + '\0'
                    + QByteArray("<p>Hidden</p>"));
    const QString text = textOf(viewer)->toPlainText();
    QVERIFY(text.contains("Served page"));
    QVERIFY(!text.contains("Hidden"));
}

void TestLicenseViewer::shortTextMayBeAcceptedAtOnce()
{
    // This viewer is not shown, and the text is read straight after showPage() without waiting.
    TLicenseViewer viewer(0, nullptr);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // The carried page has to arrive first; coming later, it could replace the short text set
    // below.
    QVERIFY(waitForText(viewer));
    viewer.showPage("<p>Short.</p>");
    // One line leaves nothing to scroll, so no end signal can be expected from the bar; the viewer
    // has to unlock the box by itself. The check is retried because the text may be laid out only
    // after showPage() returns.
    QTRY_VERIFY(viewer.findChild<QCheckBox *>("acceptance")->isEnabled());
    QVERIFY(viewer.findChild<QPushButton *>("btnClose")->isEnabled());
}

void TestLicenseViewer::acceptance_data()
{
    // An answer of NoButton means that no reply is queued. A result of -1 means that the viewer
    // stays open; it lies outside QDialog's own codes, Rejected being 0 and Accepted 1.
    QTest::addColumn<bool>("check");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("result");

    const QString question = QStringLiteral(
        "You have not accepted the agreement and you will NOT be able to use the software "
        "without accepting the agreement.\n\nAre you sure you wish to close?");
    const QString declined =
        QStringLiteral("You have not accepted the agreement.\n\nVelmora will now close.");
    QTest::newRow("accepted") << true << int(QMessageBox::NoButton) << QStringList()
                              << int(QDialog::Accepted);
    QTest::newRow("declined, then kept open")
        << false << int(QMessageBox::No)
        << QStringList{question} << -1;
    // Two boxes are expected but one answer is queued: Yes belongs to the question, and the second
    // box only announces the closing.
    QTest::newRow("declined and confirmed")
        << false << int(QMessageBox::Yes)
        << QStringList{question, declined} << int(QDialog::Rejected);
}

void TestLicenseViewer::acceptance()
{
    QFETCH(bool, check);
    QFETCH(int, answer);
    QFETCH(QStringList, boxes);
    QFETCH(int, result);

    TLicenseViewer viewer(0, nullptr);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QVERIFY(waitForText(viewer));
    auto *acceptance = viewer.findChild<QCheckBox *>("acceptance");
    auto *close = viewer.findChild<QPushButton *>("btnClose");
    // The page is longer than the view, so both controls are locked until the end has been
    // reached.
    QVERIFY(!acceptance->isEnabled());
    QVERIFY(!close->isEnabled());

    scrollToEnd(viewer);
    QTRY_VERIFY(acceptance->isEnabled());
    QVERIFY(close->isEnabled());
    QCOMPARE(close->text(), QString("Close"));
    if (check) {
        QTest::mouseClick(acceptance, Qt::LeftButton);
        QCOMPARE(close->text(), QString("I accept"));
    }
    // The recorder has to exist before the click, since the boxes open while the click is being
    // handled.
    TMessageBoxRecorder recorder;
    if (answer != QMessageBox::NoButton)
        recorder.setAnswers({QMessageBox::StandardButton(answer)});
    QTest::mouseClick(close, Qt::LeftButton);
    QStringList shown;
    for (const TMessageBoxRecorder::Box &box : recorder.boxes())
        shown << box.text;
    // Compares texts, number and order at once; for the accepted row the list has to be empty.
    QCOMPARE(shown, boxes);
    QCOMPARE(viewer.isVisible(), result < 0);
    // An open dialog has no outcome yet, and its default result of 0 would read as Rejected, so
    // the code is compared only for rows that close.
    if (result >= 0)
        QCOMPARE(viewer.result(), result);
}

void TestLicenseViewer::runGivesTheAnswer()
{
    // run() blocks in its own modal loop, so the steps are registered beforehand and carried out
    // from inside that loop. Problems are only warned about here: a QVERIFY would return from the
    // lambda, not from the test, and the clicks are still needed to end the loop.
    onNextModal<TLicenseViewer>([](TLicenseViewer *viewer) {
        if (!waitForText(*viewer))
            qWarning("No page came");
        scrollToEnd(*viewer);
        auto *acceptance = viewer->findChild<QCheckBox *>("acceptance");
        if (!QTest::qWaitFor([acceptance] { return acceptance->isEnabled(); }, 5000))
            qWarning("The acceptance box stayed disabled");
        QTest::mouseClick(acceptance, Qt::LeftButton);
        QTest::mouseClick(viewer->findChild<QPushButton *>("btnClose"), Qt::LeftButton);
    });
    QVERIFY(TLicenseViewer::run(1, nullptr));
}

void TestLicenseViewer::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Created before the viewer so that the style is in force when its widgets are first laid out.
    const StyleSheetInForce style;
    TLicenseViewer viewer(0, nullptr);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(waitForText(viewer));
    scrollToEnd(viewer);
    auto *acceptance = viewer.findChild<QCheckBox *>("acceptance");
    QTRY_VERIFY(acceptance->isEnabled());
    QTest::mouseClick(acceptance, Qt::LeftButton);
    QCOMPARE(widgetNotShownWhole({viewer.findChild<QLabel *>("heading"), textOf(viewer),
                                  viewer.findChild<QLabel *>("label"), acceptance,
                                  viewer.findChild<QPushButton *>("btnClose")}),
             QString());
    QVERIFY(saveScreenshot(&viewer, "licenseviewer"));
}

KORVEL_TEST_MAIN(TestLicenseViewer)
#include "tst_licenseviewer.moc"
