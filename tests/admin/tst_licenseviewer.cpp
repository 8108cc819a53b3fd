#include "admin/licenseviewer.h"
#include "admin/trackslider.h"
#include "core/base/programversion.h"
#include "core/i18nsystem.h"
#include "data/settings/programsettings.h"
#include "support/closedport.h"
#include "support/loopbackhttpserver.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

QTextEdit *textOf(const TLicenseViewer &viewer)
{
    return viewer.findChild<QTextEdit *>("textView");
}

// Waits until the page, fetched or carried, is shown.
bool waitForText(const TLicenseViewer &viewer)
{
    return QTest::qWaitFor([&viewer] { return !textOf(viewer)->toPlainText().isEmpty(); }, 5000);
}

void scrollToEnd(const TLicenseViewer &viewer)
{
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
    void shortTextMayBeAcceptedAtOnce();
    void runGivesTheAnswer();
    // Last: a confirmed refusal quits the application, after which no modal
    // loop runs any more.
    void acceptance_data();
    void acceptance();

private:
    LoopbackHttpServer m_server;
    int m_status = 404;
    QByteArray m_body;
};

void TestLicenseViewer::initTestCase()
{
    TProgramSettings::instance()->setApplication(1);
    QVERIFY(m_server.isListening());
    m_server.setHandler([this](const LoopbackRequest &) {
        LoopbackResponse response;
        response.status = m_status;
        response.body = m_body;
        response.headers.insert("Content-Type", "text/html; charset=utf-8");
        return response;
    });
}

void TestLicenseViewer::init()
{
    TProgramSettings::instance()->update_server_url = m_server.url("/support/");
    TProgramSettings::instance()->LANG_CURRENT = QStringLiteral("en_US");
    m_status = 404;
    m_body = "<html><body>Not here</body></html>";
    m_server.clearRequests();
}

void TestLicenseViewer::trackerTellsTheEndOnce_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("emissions");

    QTest::newRow("to the end, up and to the end again") << 100 << QList<int>{100, 0, 100} << 1;
    QTest::newRow("half way") << 100 << QList<int>{50} << 0;
    QTest::newRow("step by step") << 3 << QList<int>{1, 2, 3} << 1;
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
    QSignalSpy spy(&tracker, &TTrackSlider::sliderAtEnd);
    tracker.setSlider(&bar);
    for (const int value : values)
        bar.setValue(value);
    QCOMPARE(spy.count(), emissions);
    QCOMPARE(tracker.atEndSignalled(), emissions > 0);
}

void TestLicenseViewer::pages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("heading");

    const QString english = QStringLiteral("Velmora user agreement");
    const QString german = QStringLiteral("Velmora Nutzungsvereinbarung");
    const QString privacy = QStringLiteral("Velmora privacy policy");
    const QString agreement = QStringLiteral("License agreement");
    QTest::newRow("agreement, no network, German") << 0 << "de_DE" << 0 << false << german
                                                   << agreement;
    QTest::newRow("agreement, no network, English") << 0 << "en_US" << 0 << false << english
                                                    << agreement;
    QTest::newRow("agreement, no network, Austrian German")
        << 0 << "de_AT" << 0 << false << english << agreement;
    QTest::newRow("agreement, page not found") << 0 << "en_US" << 404 << true << english
                                               << agreement;
    QTest::newRow("agreement, server error, German") << 0 << "de_DE" << 500 << true << german
                                                     << agreement;
    QTest::newRow("agreement served") << 0 << "de_DE" << 200 << true << "Served page" << agreement;
    QTest::newRow("privacy, no network, German") << 1 << "de_DE" << 0 << false << privacy
                                                 << "Privacy policy";
    QTest::newRow("privacy served") << 1 << "en_US" << 200 << true << "Served page"
                                    << "Privacy policy";
}

void TestLicenseViewer::pages()
{
    QFETCH(int, kind);
    QFETCH(QString, language);
    QFETCH(int, status);
    QFETCH(bool, reachable);
    QFETCH(QString, shows);
    QFETCH(QString, heading);

    TProgramSettings::instance()->LANG_CURRENT = language;
    if (!reachable)
        TProgramSettings::instance()->update_server_url =
            QStringLiteral("http://127.0.0.1:%1/support/").arg(closedLoopbackPort());
    m_status = status;
    // What follows a zero byte is not part of the page.
    m_body = QByteArray("<html><body><h1>Served page</h1></body></html>") + '\0'
             + QByteArray("<p>Hidden</p>");
    TLicenseViewer viewer(kind, nullptr);
    viewer.show();
    QVERIFY(waitForText(viewer));
    const QString text = textOf(viewer)->toPlainText();
    QVERIFY2(text.contains(shows), qPrintable(text.left(200)));
    QVERIFY(!text.contains("Hidden"));
    QCOMPARE(viewer.findChild<QLabel *>("heading")->text(), heading);
    if (reachable) {
        const QList<LoopbackRequest> requests = m_server.requests();
        QCOMPARE(requests.size(), 1);
        const QString page = kind == 0 ? "licence_%1.html" : "privacy_%1.html";
        QCOMPARE(QString(requests.first().path),
                 "/support/" + page.arg(Ti18nSystem::instance()->currentLanguage()));
        QCOMPARE(requests.first().headers.value("user-agent"),
                 TProgramVersion::instance()->userAgent().toUtf8());
    }
}

void TestLicenseViewer::shortTextMayBeAcceptedAtOnce()
{
    m_status = 200;
    m_body = "<p>Short.</p>";
    TLicenseViewer viewer(0, nullptr);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(waitForText(viewer));
    QTRY_VERIFY(viewer.findChild<QCheckBox *>("acceptance")->isEnabled());
    QVERIFY(viewer.findChild<QPushButton *>("btnClose")->isEnabled());
}

void TestLicenseViewer::acceptance_data()
{
    QTest::addColumn<bool>("check");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("result");

    const QString question = QStringLiteral(
        "You have not accepted the agreement and you will NOT be able to use the software "
        "without accepting the agreement.\n\nAre you sure you wish to close?");
    const QString declined =
        QStringLiteral("You have not accepted the aggreement.\n\nVelmora will now close.");
    QTest::newRow("accepted") << true << int(QMessageBox::NoButton) << QStringList()
                              << int(QDialog::Accepted);
    QTest::newRow("declined, then kept open")
        << false << int(QMessageBox::No)
        << QStringList{question} << -1;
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
    TMessageBoxRecorder recorder;
    if (answer != QMessageBox::NoButton)
        recorder.setAnswers({QMessageBox::StandardButton(answer)});
    QTest::mouseClick(close, Qt::LeftButton);
    QStringList shown;
    for (const TMessageBoxRecorder::Box &box : recorder.boxes())
        shown << box.text;
    QCOMPARE(shown, boxes);
    QCOMPARE(viewer.isVisible(), result < 0);
    if (result >= 0)
        QCOMPARE(viewer.result(), result);
}

void TestLicenseViewer::runGivesTheAnswer()
{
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
    QVERIFY(showAgreementViewer(1, nullptr));
}

KORVEL_TEST_MAIN(TestLicenseViewer)
#include "tst_licenseviewer.moc"
