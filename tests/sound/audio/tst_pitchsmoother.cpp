/*
 * Drives the sliding buffer and the pitch smoother with short hand-written lists and compares what
 * comes out, value by value. The smoother takes one pitch per frame, where 0 stands for a quiet
 * frame and -1 for a rejected one, and answers each with one output. A run of pitches waits apart
 * from the window until it is admitted, so the last test reads both stores directly.
 */
#include "sound/audio/pitchsmoother.h"
#include "sound/audio/slidingbuffer.h"
#include "support/testregistry.h"

#include <QTest>

#include <limits>

using Floats = QVector<float>;

class TestPitchSmoother : public QObject
{
    Q_OBJECT

private slots:
    void slidingBuffer_data();
    void slidingBuffer();
    void outputs_data();
    void outputs();
    void unevenRunSlidesOn();
};

void TestPitchSmoother::slidingBuffer_data()
{
    QTest::addColumn<Floats>("first");
    QTest::addColumn<Floats>("second");
    QTest::addColumn<Floats>("values");
    // Starts as four zeros; after 1 and 2 it holds 0, 0, 1, 2, and the 3 pushes out one more zero.
    QTest::newRow("short slides") << Floats{1, 2} << Floats{3} << Floats{0, 1, 2, 3};
    QTest::newRow("longer than the capacity keeps its end") << Floats{1} << Floats{2, 3, 4, 5, 6, 7}
                                                            << Floats{4, 5, 6, 7};
    QTest::newRow("exactly the capacity") << Floats{9} << Floats{5, 6, 7, 8} << Floats{5, 6, 7, 8};
}

void TestPitchSmoother::slidingBuffer()
{
    QFETCH(Floats, first);
    QFETCH(Floats, second);
    CSlidingBuffer buffer(4);
    QCOMPARE(buffer.values(), (Floats{0, 0, 0, 0}));
    buffer.slideIn(first);
    buffer.slideIn(second);
    QTEST(buffer.values(), "values");
    // A single push drops the oldest value too: the size stays 4.
    buffer.push(10.0f);
    QCOMPARE(buffer.values().last(), 10.0f);
    QCOMPARE(buffer.values().size(), 4);
}

void TestPitchSmoother::outputs_data()
{
    QTest::addColumn<Floats>("pitches");
    QTest::addColumn<Floats>("outputs");
    // The result 60.0 is the median of 59.9, 60.0, 60.1, 60.2 and one 0 still left in the
    // five-value window.
    QTest::newRow("a run is admitted after four pitches")
        << Floats{60.1f, 60.0f, 59.9f, 60.2f} << Floats{0, 0, 0, 60.0f};
    QTest::newRow("a spread run is not admitted") << Floats{60, 60, 72, 60} << Floats{0, 0, 0, 0};
    QTest::newRow("one outlier does not move the median")
        << Floats{60, 60, 60, 60, 72, 60} << Floats{0, 0, 0, 60, 60, 60};
    QTest::newRow("three quiet frames clear the window")
        << Floats{60, 60, 60, 60, 0, 0, 0} << Floats{0, 0, 0, 60, 60, 60, 0};
    QTest::newRow("three rejected frames mark the window")
        << Floats{60, 60, 60, 60, -1, -1, -1} << Floats{0, 0, 0, 60, 60, 60, -1};
    // With five places at -1, one or two pitches of 62 leave the median at -1; the third makes a
    // majority.
    QTest::newRow("pitches enter the rejected window one by one")
        << Floats{60, 60, 60, 60, -1, -1, -1, 62, 62, 62}
        << Floats{0, 0, 0, 60, 60, 60, -1, -1, -1, 62};
    QTest::newRow("not a number counts as rejected")
        << Floats{60, 60, 60, 60, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()} << Floats{0, 0, 0, 60, 60, 60, -1};
    QTest::newRow("rejected frames before any pitch leave 0") << Floats{-1, -1, -1, -1} << Floats{0, 0, 0, 0};
    // The three pitches before the 0 no longer count, so the fourth pitch after it, frame 8, is
    // the first to give an output.
    QTest::newRow("a quiet frame breaks a pending run")
        << Floats{60, 60, 60, 0, 60, 60, 60, 60} << Floats{0, 0, 0, 0, 0, 0, 0, 60};
}

void TestPitchSmoother::outputs()
{
    QFETCH(Floats, pitches);
    QFETCH(Floats, outputs);
    CPitchSmoother smoother;
    smoother.reset();
    Floats got;
    for (float p : pitches)
        got.append(smoother.process(p));
    QCOMPARE(got, outputs);
}

void TestPitchSmoother::unevenRunSlidesOn()
{
    CPitchSmoother smoother;
    // The spread of 12 bars admission at the fourth pitch. The oldest 60 leaves the run, the other
    // three stay pending, and the window keeps its zeros.
    for (float p : {60.0f, 60.0f, 72.0f, 60.0f})
        smoother.process(p);
    QCOMPARE(smoother.pending(), (Floats{60, 72, 60}));
    QCOMPARE(smoother.window(), Floats(5, 0.0f));
}

KORVEL_TEST_APPLESS_MAIN(TestPitchSmoother)
#include "tst_pitchsmoother.moc"
