#include "student/retryform.h"
#include "support/testregistry.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The retry question after a wrong answer, answered by real clicks.
class TestRetryForm : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void spaceIsKeptFromTheButtonsWhileReserved();
};

namespace {
// Clicks the button of the retry form that opens next.
void clickWhenShown(QDialogButtonBox::StandardButton which)
{
    QTimer::singleShot(0, [which]() {
        auto *form = qobject_cast<TRetryForm *>(QApplication::activeModalWidget());
        QVERIFY(form);
        QTest::mouseClick(form->buttons()->button(which), Qt::LeftButton);
    });
}
} // namespace

void TestRetryForm::answers_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("retry");

    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << true;
    QTest::newRow("No") << int(QDialogButtonBox::No) << false;
}

void TestRetryForm::answers()
{
    QFETCH(int, button);
    QFETCH(bool, retry);

    QWidget parent;
    clickWhenShown(QDialogButtonBox::StandardButton(button));
    QCOMPARE(TRetryForm::askRetry(nullptr, 0, &parent), retry);
}

void TestRetryForm::spaceIsKeptFromTheButtonsWhileReserved()
{
    for (int reserved : {0, 1}) {
        TRetryForm form(nullptr, reserved, nullptr);
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCOMPARE(form.eventFilter(form.buttons(), &space), reserved != 0);
        QVERIFY(form.buttons()->button(QDialogButtonBox::Yes)->isDefault());
    }
}

KORVEL_TEST_MAIN(TestRetryForm)
#include "tst_retryform.moc"
