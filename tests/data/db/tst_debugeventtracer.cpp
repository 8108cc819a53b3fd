/*
 * Checks the text line built from a tracer's name and the elapsed time, and which event type and
 * paint rectangle a tracer remembers. A new tracer starts disabled, so the paint test enables it
 * before tracing.
 */
#include "data/db/debugeventtracer.h"
#include "support/testregistry.h"

#include <QPaintEvent>
#include <QTest>

// The development timing aids.
class TestDebugEventTracer : public QObject
{
    Q_OBJECT

private slots:
    void lineHasTimeAndPaddedName_data();
    void lineHasTimeAndPaddedName();
    void paintRectangleFollowsChanges();
    void disabledTracerChangesNothing();
};

void TestDebugEventTracer::lineHasTimeAndPaddedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameField");
    // The name is padded to 20 characters, here 4 letters and 16 spaces; the longer name in the
    // next row must come through uncut.
    QTest::newRow("short") << "grid" << "grid                ";
    QTest::newRow("longer than the field")
        << "a name well over twenty characters" << "a name well over twenty characters";
}

void TestDebugEventTracer::lineHasTimeAndPaddedName()
{
    QFETCH(QString, name);
    QFETCH(QString, nameField);
    TDebugEventTracer tracer;
    tracer.setName(name);
    debugRestart();
    QTest::qWait(5);
    const QString line = debugLine(tracer);
    // Characters 0 to 9 hold the time, character 10 is a space and the name starts at 11.
    QCOMPARE(line.mid(11), nameField);
    QCOMPARE(line.at(10), QLatin1Char(' '));
    // Read through the locale, which accepts group separators. Unreadable text gives 0 and so
    // fails the lower bound of 5.
    const int elapsed = QLocale().toInt(line.left(10).trimmed());
    QVERIFY2(elapsed >= 5 && elapsed < 10000, qPrintable(line));
}

void TestDebugEventTracer::paintRectangleFollowsChanges()
{
    TDebugEventTracer tracer;
    tracer.setEnabled(true);
    QCOMPARE(tracer.lastRect(), QRect());

    QPaintEvent first(QRect(0, 0, 10, 10));
    tracer.trace(&first);
    QCOMPARE(tracer.lastRect(), QRect(0, 0, 10, 10));
    QCOMPARE(tracer.lastEventType(), int(QEvent::Paint));

    // Same size, moved by one pixel: a change of position alone must be recorded.
    QPaintEvent changed(QRect(1, 0, 10, 10));
    tracer.trace(&changed);
    QCOMPARE(tracer.lastRect(), QRect(1, 0, 10, 10));

    QEvent other(QEvent::MouseMove);
    tracer.trace(&other);
    QCOMPARE(tracer.lastEventType(), int(QEvent::MouseMove));
    // An event without a rectangle updates the type but keeps the last painted area.
    QCOMPARE(tracer.lastRect(), QRect(1, 0, 10, 10));
    tracer.trace(&changed);
    QCOMPARE(tracer.lastEventType(), int(QEvent::Paint));
}

void TestDebugEventTracer::disabledTracerChangesNothing()
{
    TDebugEventTracer tracer;
    QVERIFY(!tracer.isEnabled());
    QPaintEvent paint(QRect(0, 0, 5, 5));
    tracer.trace(&paint);
    // 0 is QEvent::None, the value before anything is traced.
    QCOMPARE(tracer.lastEventType(), 0);
    QCOMPARE(tracer.lastRect(), QRect());
}

KORVEL_TEST_GUILESS_MAIN(TestDebugEventTracer)
#include "tst_debugeventtracer.moc"
