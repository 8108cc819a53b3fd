#include "student/progressform.h"

#include <QtTest>

class TestProgressForm : public QObject
{
    Q_OBJECT

private slots:
    void hideNowCancelsADelayedShow();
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

QTEST_MAIN(TestProgressForm)
#include "tst_progressform.moc"
