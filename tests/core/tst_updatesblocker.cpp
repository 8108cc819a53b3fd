/*
 * Checks that TUpdatesBlocker switches a widget's updates off for its own lifetime and, when it
 * ends, puts back the state it found rather than plainly switching them on. The cases cover both
 * starting states, nested guards and a widget deleted first.
 */
#include "core/updatesblocker.h"
#include "support/testregistry.h"

#include <QTest>

class TestUpdatesBlocker : public QObject
{
    Q_OBJECT

private slots:
    void restoresWhatItFound_data();
    void restoresWhatItFound();
    void nests();
    void widgetDestroyedMeanwhile();
};

void TestUpdatesBlocker::restoresWhatItFound_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("enabled") << true;
    QTest::newRow("already disabled") << false;
}

void TestUpdatesBlocker::restoresWhatItFound()
{
    QFETCH(bool, enabled);
    QWidget widget;
    widget.setUpdatesEnabled(enabled);
    {
        const TUpdatesBlocker blocker(&widget);
        QVERIFY(!widget.updatesEnabled());
    }
    QCOMPARE(widget.updatesEnabled(), enabled);
}

void TestUpdatesBlocker::nests()
{
    QWidget widget;
    {
        const TUpdatesBlocker outer(&widget);
        {
            // The inner guard finds updates already off, so its end restores "off"; updates come
            // back with the end of the outer one.
            const TUpdatesBlocker inner(&widget);
        }
        QVERIFY(!widget.updatesEnabled());
    }
    QVERIFY(widget.updatesEnabled());
}

void TestUpdatesBlocker::widgetDestroyedMeanwhile()
{
    auto *widget = new QWidget;
    const TUpdatesBlocker blocker(widget);
    delete widget;
    // The guard's end must not touch the destroyed widget (checked by ASan).
}

KORVEL_TEST_MAIN(TestUpdatesBlocker)
#include "tst_updatesblocker.moc"
