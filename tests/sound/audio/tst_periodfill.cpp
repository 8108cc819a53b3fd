/*
 * Checks the play and capture buffers with small sample sets whose results can be worked out by
 * hand. On the play side, samples go into a TPcmRing; TPeriodFill takes them out as frames, scales
 * them by a fixed gain and by the TFadeIn it is given, and leaves the period to be read through
 * data(). The caller holds the ring and the fade, so their state carries over from one fill to the
 * next. On the capture side, TPeriodQueue takes interleaved periods and gives them back as mono
 * buffers.
 */
#include "sound/audio/fadein.h"
#include "sound/audio/pcmring.h"
#include "sound/audio/periodfill.h"
#include "sound/audio/periodqueue.h"
#include "support/testregistry.h"

#include <QTest>

#include <cmath>

// The device side of a play and of a recording: the fade-in ramp, one
// period made from the ring (gain, fade, channel spreading, silence after
// the end) and the hand-off of captured periods; with the timings of a
// stereo period and of one hand-off.
class TestPeriodFill : public QObject
{
    Q_OBJECT

private slots:
    void fadeInRamp_data();
    void fadeInRamp();
    void channelsSpread_data();
    void channelsSpread();
    void silenceAfterTheLastFrame();
    void ringKeepsOrderAcrossItsEnd();
    void queueHandsOffFirstChannelInOrder();
    void benchmarkPeriodFill();
    void benchmarkInputHandOff();
};

// The ramp lasts ms * rate / 1000 frames: 100 ms at 44100 is 4410. A 0 here means no ramp, whether
// the fade is off or has no length.
void TestPeriodFill::fadeInRamp_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("rampFrames");

    QTest::newRow("100 ms at 44100") << true << 100 << 44100 << 4410;
    QTest::newRow("100 ms at 48000") << true << 100 << 48000 << 4800;
    QTest::newRow("off") << false << 100 << 44100 << 0;
    QTest::newRow("zero length") << true << 0 << 44100 << 0;
}

void TestPeriodFill::fadeInRamp()
{
    QFETCH(bool, enabled);
    QFETCH(int, ms);
    QFETCH(int, rate);
    QFETCH(int, rampFrames);

    TFadeIn fade;
    fade.start(enabled, ms, quint32(rate));
    if (rampFrames == 0) {
        QCOMPARE(fade.next(), 1.0F);
        QCOMPARE(fade.next(), 1.0F);
        return;
    }
    // The ramp climbs from 0.001 to 1, a ratio of 1000, by one equal factor per frame. After n
    // calls the gain is 0.001 * factor^n, which comes to 1 at n = rampFrames. The first call
    // already contains one step.
    const float factor = float(std::pow(1000.0, 1.0 / rampFrames));
    QCOMPARE(fade.factor(), factor);
    float gain = fade.next();
    QCOMPARE(gain, 0.001F * factor);
    // Goes a ninth and one frame past the nominal end, 4901 calls in all for a ramp of 4410, which
    // leaves room for rounding gathered over thousands of steps. The gain may stand still but not
    // fall, and once at 1 it must stay there.
    for (int frame = 2; frame <= rampFrames + rampFrames / 9 + 1; ++frame) {
        const float previous = gain;
        gain = fade.next();
        QVERIFY(gain >= previous);
    }
    QCOMPARE(gain, 1.0F);
    QCOMPARE(fade.next(), 1.0F);
}

// The expected values are already halved by the gain of 0.5. Device channel d takes source channel
// d modulo the source count, so with 2 into 4 the channels 2 and 3 repeat 0 and 1. With 2 into 1,
// mixing 0.5 and -0.5 would give 0 instead of 0.25.
void TestPeriodFill::channelsSpread_data()
{
    QTest::addColumn<int>("sourceChannels");
    QTest::addColumn<int>("deviceChannels");
    QTest::addColumn<QVector<float>>("frame");
    QTest::addColumn<QVector<float>>("expected");

    QTest::newRow("mono fills both channels") << 1 << 2 << QVector<float>{0.5F}
                                              << QVector<float>{0.25F, 0.25F};
    QTest::newRow("stereo to stereo") << 2 << 2 << QVector<float>{0.5F, -0.5F}
                                      << QVector<float>{0.25F, -0.25F};
    QTest::newRow("stereo to four channels")
        << 2 << 4 << QVector<float>{0.5F, -0.5F} << QVector<float>{0.25F, -0.25F, 0.25F, -0.25F};
    QTest::newRow("stereo to mono, no mix-down") << 2 << 1 << QVector<float>{0.5F, -0.5F}
                                                 << QVector<float>{0.25F};
}

void TestPeriodFill::channelsSpread()
{
    QFETCH(int, sourceChannels);
    QFETCH(int, deviceChannels);
    QFETCH(QVector<float>, frame);
    QFETCH(QVector<float>, expected);

    constexpr int frames = 4;
    // The ring's size counts samples, not frames: four frames of the source fill it exactly.
    TPcmRing ring(frames * sourceChannels);
    for (int i = 0; i < frames; ++i)
        QCOMPARE(ring.write(frame.constData(), sourceChannels), sourceChannels);
    TPeriodFill fill(sourceChannels, deviceChannels, frames);
    TFadeIn fade;
    // A fade that is off answers 1, so the gain of 0.5 is the only scaling in the result.
    fade.start(false, 0, 0);
    QCOMPARE(fill.fill(ring, 0.5F, fade), frames);
    for (int i = 0; i < frames; ++i)
        for (int channel = 0; channel < deviceChannels; ++channel)
            QCOMPARE(fill.data()[i * deviceChannels + channel], expected.at(channel));
}

void TestPeriodFill::silenceAfterTheLastFrame()
{
    TPcmRing ring(16);
    const float frame[] = {1.0F, 1.0F};
    ring.write(frame, 2);
    TPeriodFill fill(2, 2, 4);
    TFadeIn fade;
    fade.start(true, 100, 44100);
    // The return value counts frames taken from the ring, here 1 of the 4 in the period.
    QCOMPARE(fill.fill(ring, 1.0F, fade), 1);
    const QVector<float> period(fill.data(), fill.data() + 8);
    const float first = 0.001F * fade.factor();
    // The vectors compare their floats exactly, so the expected value is built with the same
    // multiplication as the ramp. Both channels have the same gain because the fade steps once per
    // frame, not once per sample.
    QCOMPARE(period, (QVector<float>{first, first, 0, 0, 0, 0, 0, 0}));
    // The fade goes on from where the frames stopped.
    ring.write(frame, 2);
    // Had the three silent frames moved the ramp on, this sample would be first * factor^4 instead
    // of first * factor.
    QCOMPARE(fill.fill(ring, 1.0F, fade), 1);
    QCOMPARE(fill.data()[0], first * fade.factor());
}

void TestPeriodFill::ringKeepsOrderAcrossItsEnd()
{
    TPcmRing ring(5);
    float out[5] = {};
    const float first[] = {1, 2, 3, 4};
    QCOMPARE(ring.write(first, 4), 4);
    QCOMPARE(ring.read(out, 3), 3);
    const float second[] = {5, 6, 7, 8, 9};
    // Only the 4 is left unread, so 4 of the 5 places are free: the write takes 5 to 8, passes the
    // end of the storage and leaves out the 9. The ring then holds 5 values, so no place is kept
    // empty to tell full from empty.
    QCOMPARE(ring.write(second, 5), 4);
    QCOMPARE(ring.writable(), 0);
    QCOMPARE(ring.read(out, 5), 5);
    QCOMPARE(QVector<float>(out, out + 5), (QVector<float>{4, 5, 6, 7, 8}));
    QCOMPARE(ring.readable(), 0);
}

void TestPeriodFill::queueHandsOffFirstChannelInOrder()
{
    TPeriodQueue queue(2, 3);
    const qint16 a[] = {1, -1, 2, -2, 3, -3};
    const qint16 b[] = {4, -4, 5, -5};
    QVERIFY(queue.push(a, 3, 2));
    QVERIFY(queue.push(b, 2, 2));
    // Two periods are waiting and the queue holds two, so the third is refused and counted; the
    // waiting ones stay as they were.
    QVERIFY(!queue.push(a, 3, 2));
    QCOMPARE(queue.dropped(), 1);
    TWaveMono buffer;
    QVERIFY(queue.pop(buffer));
    QCOMPARE(buffer.samples, (QVector<qint16>{1, 2, 3}));
    QVERIFY(queue.pop(buffer));
    // The buffer is used again, so the shorter period must also shrink it from 3 samples to 2.
    QCOMPARE(buffer.samples, (QVector<qint16>{4, 5}));
    QVERIFY(!queue.pop(buffer));
}

void TestPeriodFill::benchmarkPeriodFill()
{
    constexpr int frames = 1024;
    constexpr int stereo = 2;
    TPcmRing ring(frames * stereo);
    const QVector<float> source(frames * stereo, 0.5F);
    TPeriodFill fill(stereo, stereo, frames);
    TFadeIn fade;
    // Each pass drains what it wrote, so the next one finds the ring empty. Starting the fade anew
    // keeps all 1024 frames within the 4410 of the ramp, so the timing includes the gain step of
    // every frame.
    QBENCHMARK {
        ring.write(source.constData(), source.size());
        fade.start(true, 100, 44100);
        fill.fill(ring, 0.5F, fade);
    }
    QCOMPARE(fill.data()[0], 0.5F * 0.5F * 0.001F * fade.factor());
}

void TestPeriodFill::benchmarkInputHandOff()
{
    constexpr int frames = 1024;
    constexpr int stereo = 2;
    TPeriodQueue queue(4, frames);
    const QVector<qint16> period(frames * stereo, 3);
    TWaveMono buffer;
    // Popping after each push keeps the queue from filling, however many passes are run.
    QBENCHMARK {
        queue.push(period.constData(), frames, stereo);
        queue.pop(buffer);
    }
    QCOMPARE(buffer.samples.size(), frames);
}

// The class has Q_OBJECT in a source file, so the moc output must be included here, after its
// definition.
KORVEL_TEST_GUILESS_MAIN(TestPeriodFill)
#include "tst_periodfill.moc"
