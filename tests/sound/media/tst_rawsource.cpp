/*
 * Interleaved samples held in memory are read back frame by frame through TRawSource, which checks
 * its format in open() and its range in readFrame(). The end of the data is reported as a false
 * return with the code EndOfSoundData, so the reading loops here run until false and then look at
 * the result. Calling rewind() makes a finished source readable again.
 */
#include "core/base/taskresult.h"
#include "sound/media/rawsource.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

class TestRawSource : public QObject
{
    Q_OBJECT

private slots:
    void openFailures_data();
    void openFailures();
    void noChannelsNoFrames();
    void framesThenEnd();
    void rewindStartsAgain();
    void partialFrameNeverRead();
    void rangeEndsAtEndFrame();
};

void TestRawSource::openFailures_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("message");
    QTest::newRow("no channels") << 8000 << 0 << QStringLiteral("Unable to open raw source, channels = 0.");
    QTest::newRow("no rate") << 0 << 1 << QStringLiteral("Unable to open raw source, rate = 0.");
}

void TestRawSource::openFailures()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(QString, message);
    TRawSource source({0.5F, 0.25F}, rate, channels, nullptr);
    TTaskResult result;
    QVERIFY(!source.open(result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), message);
}

// Without channels the samples make no frame.
void TestRawSource::noChannelsNoFrames()
{
    TRawSource source({0.5F, 0.25F}, 8000, 0, nullptr);
    // A count of 0 has to be set without dividing by the channel count; reading then ends at once,
    // even without open().
    QCOMPARE(source.frameCount, qint64(0));
    TTaskResult result;
    QVERIFY(!source.readFrame(result));
    QCOMPARE(result.code(), int(TTaskResult::EndOfSoundData));
}

void TestRawSource::framesThenEnd()
{
    // Two stereo frames and a stray sample that makes no frame.
    TRawSource source({0.5F, -0.5F, 0.25F, -0.25F, 0.125F}, 4, 2, nullptr);
    QCOMPARE(source.channels, 2);
    QCOMPARE(source.frameCount, qint64(2));
    QCOMPARE(source.samplingRate, 4U);
    // Two frames at 4 Hz last half a second.
    QCOMPARE(source.durationMs(), 500);
    QSignalSpy progress(&source, &TPcmSource::readProgress);
    TTaskResult result;
    QVERIFY(source.open(result));
    QVERIFY(source.readFrame(result));
    QCOMPARE(source.frame, QVector<float>({0.5F, -0.5F}));
    QCOMPARE(source.position, qint64(1));
    QVERIFY(source.readFrame(result));
    QCOMPARE(source.frame, QVector<float>({0.25F, -0.25F}));
    // Two frames are far below the reporting step, so the signal first comes with the end of the
    // data.
    QVERIFY(progress.isEmpty());
    QVERIFY(!source.readFrame(result));
    QCOMPARE(result.code(), int(TTaskResult::EndOfSoundData));
    // The frame is cleared at the end, so a caller that ignores the return value gets silence and
    // not the last frame again.
    QCOMPARE(source.frame, QVector<float>({0.0F, 0.0F}));
    QCOMPARE(source.position, qint64(2));
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.first().first().toInt(), 100);
}

void TestRawSource::rewindStartsAgain()
{
    TRawSource source({0.1F, 0.2F, 0.3F}, 8000, 1, nullptr);
    TTaskResult result;
    QVERIFY(source.open(result));
    while (source.readFrame(result)) {
    }
    QVERIFY(source.rewind(result));
    // The result still held EndOfSoundData from the loop, so rewind() must clear it as well as the
    // position.
    QVERIFY(result.isOk());
    QCOMPARE(source.position, qint64(0));
    QVERIFY(source.readFrame(result));
    QCOMPARE(source.frame, QVector<float>({0.1F}));
}

// Ten samples in three channels: the tenth makes no frame and is never read.
void TestRawSource::partialFrameNeverRead()
{
    QVector<float> samples;
    for (int i = 1; i <= 10; ++i)
        samples.append(float(i));
    TRawSource source(samples, 8000, 3, nullptr);
    TTaskResult result;
    QVERIFY(source.open(result));
    QCOMPARE(source.frameCount, qint64(3));
    QVector<float> read;
    while (source.readFrame(result))
        read += source.frame;
    // Ten samples over three channels make 10 / 3 = 3 whole frames, which is 9 samples, the last
    // of them 9.0.
    QCOMPARE(read.size(), 9);
    QCOMPARE(read.last(), 9.0F);
}

void TestRawSource::rangeEndsAtEndFrame()
{
    TRawSource source(QVector<float>(20, 0.5F), 1000, 1, nullptr);
    // At 1000 Hz, 5 ms become end frame 5, which is itself not read: frames 0 to 4 are delivered,
    // and the cut is reported like the real end of the data.
    source.setPositions(0, 5);
    TTaskResult result;
    QVERIFY(source.open(result));
    QCOMPARE(source.endFrame, qint64(5));
    int frames = 0;
    while (source.readFrame(result))
        ++frames;
    QCOMPARE(frames, 5);
    QCOMPARE(result.code(), int(TTaskResult::EndOfSoundData));
}

KORVEL_TEST_GUILESS_MAIN(TestRawSource)
#include "tst_rawsource.moc"
