/*
 * Runs the full-window retry page over a sample drill and checks how it closes. One test lets the
 * page block in its own event loop and answers from a queued timer; the other shows it without
 * blocking and presses space on the focused Yes button. The drill is created before the page and
 * so outlives it.
 */
#include "student/retrypagemobile.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include "support/sampledrill.h"
#include "support/sampletopic.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
TTestGlobal<SampleTopic> retryTopic(__FILE__, 201, "V_INTCOM");
} // namespace

// The full-window retry question: its answers by real clicks, maximised,
// and the space bar kept from its buttons while answers are tapped.
class TestRetryPageMobile : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void spaceBarReserved_data();
    void spaceBarReserved();
};

void TestRetryPageMobile::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QTest::newRow("yes tries again") << "btnYes" << int(QDialog::Accepted);
    QTest::newRow("no moves on") << "btnNo" << int(QDialog::Rejected);
}

void TestRetryPageMobile::answers()
{
    QFETCH(QString, button);
    QFETCH(int, result);

    SampleDrill drill(&*retryTopic, nullptr);
    QWidget parent;
    TRetryPageMobile page(&drill, false, &parent);
    bool maximised = false;
    QString question;
    // Runs once execMaximized has entered its event loop. The window state and the question are
    // noted here, while the page is up, and compared after it has closed; the captured locals stay
    // valid because the call blocks.
    QTimer::singleShot(0, [&] {
        maximised = page.windowState().testFlag(Qt::WindowMaximized);
        question = page.findChild<QLabel *>(QStringLiteral("continueText"))->text();
        QTest::mouseClick(page.findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QCOMPARE(page.execMaximized(), result);
    QVERIFY(maximised);
    QCOMPARE(question, QStringLiteral("Do you wish to try again?"));
    QVERIFY(page.windowFlags().testFlag(Qt::FramelessWindowHint));
}

void TestRetryPageMobile::spaceBarReserved_data()
{
    QTest::addColumn<bool>("reserved");

    QTest::newRow("space bar free") << false;
    QTest::newRow("space bar taps answers") << true;
}

void TestRetryPageMobile::spaceBarReserved()
{
    QFETCH(bool, reserved);

    SampleDrill drill(&*retryTopic, nullptr);
    TRetryPageMobile page(&drill, reserved, nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QPushButton *yes = page.yesButton();
    yes->setFocus();
    // Qt clicks a focused push button on a space press and release, so a free space bar accepts
    // and closes the page.
    QTest::keyClick(yes, Qt::Key_Space);
    QCOMPARE(page.isVisible(), reserved);
    // A page still open has result 0, which equals Rejected. The visibility check above is what
    // tells an ignored key from an answer of No.
    QCOMPARE(page.result(), reserved ? 0 : int(QDialog::Accepted));
}

KORVEL_TEST_MAIN(TestRetryPageMobile)
#include "tst_retrypagemobile.moc"
