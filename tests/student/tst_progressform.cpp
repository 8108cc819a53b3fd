#include "student/progressform.h"
#include "support/testregistry.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestProgressForm : public QObject
{
    Q_OBJECT

private slots:
    void hideNowCancelsADelayedShow();
    void valueAndMaximumShowTheBar();
    void cancelSignalsOnceUntilReset();
};

void TestProgressForm::hideNowCancelsADelayedShow()
{
    QWidget window;
    TProgressForm form(&window, QStringLiteral("Loading information"), 1, 0);
    QVERIFY(form.isHidden());
    QCOMPARE(form.progressMessage(), QStringLiteral("Loading information"));
    QCOMPARE(form.windowModality(), Qt::ApplicationModal);

    form.show();
    form.hideNow();
    QVERIFY(form.isHidden());
    QMetaObject::invokeMethod(&form, "timer_show");
    QVERIFY(form.isHidden());

    form.allowShow();
    QMetaObject::invokeMethod(&form, "timer_show");
    QVERIFY(form.isVisible());
}

void TestProgressForm::valueAndMaximumShowTheBar()
{
    QWidget window;
    TProgressForm form(&window, QStringLiteral("Database upgrade in progress"), 1, 0);
    QProgressBar *bar = form.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QVERIFY(bar);
    QCOMPARE(bar, form.progressBar());
    QVERIFY(bar->isHidden());
    QVERIFY(!bar->isTextVisible());

    form.setProgressValueMaximum(500, 1200);
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 1200);
    QCOMPARE(bar->value(), 500);
    form.setProgressValueMaximum(3, 4);
    QCOMPARE(bar->maximum(), 4);
    QCOMPARE(bar->value(), 3);
}

void TestProgressForm::cancelSignalsOnceUntilReset()
{
    QWidget window;
    TProgressForm busy(&window, QStringLiteral("Loading"), 1, 0);
    busy.show();
    QVERIFY(!busy.findChild<QPushButton *>(QStringLiteral("btnCancel"))->isVisible());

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
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(cancelled.count(), 1);

    form.reset();
    QVERIFY(!form.userCancelled());
    QVERIFY(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(cancelled.count(), 2);
}

KORVEL_TEST_MAIN(TestProgressForm)
#include "tst_progressform.moc"
