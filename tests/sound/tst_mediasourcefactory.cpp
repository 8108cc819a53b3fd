/*
 * Feeds createMediaSource() with MIDI, notation, unknown and Wave data and checks which source
 * class it picks, or which message it gives when it picks none. Picking and opening are separate
 * steps: data recognised by its start can still fail in open(), so several tests check both
 * results. They also check that the device is back at position 0 after the picking, so that the
 * source can read from the first byte.
 */
#include "core/base/taskresult.h"
#include "notation/notationsource.h"
#include "sound/media/sndfilesource.h"
#include "sound/media/wavesource.h"
#include "sound/mediasourcefactory.h"
#include "support/midibytes.h"
#include "support/soundfixtures.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <cmath>
#include <memory>

// Telling sound data apart by its first bytes.
class TestMediaSourceFactory : public QObject
{
    Q_OBJECT

private slots:
    void midiFileGivesMidiSource();
    void notationData_data();
    void notationData();
    void unknownData_data();
    void unknownData();
    void waveTheOwnReaderRefuses_data();
    void waveTheOwnReaderRefuses();
    void waveNoReaderTakes();
};

namespace {

// Samples are compared as floats with a tolerance. One step of 16-bit sound is 1/32768, about
// 3e-5, so a difference of a single step still fails.
constexpr float sameSample = 1e-6F;
constexpr int systemDecoderRate = 48000;

// The UTF-16 codec writes the byte-order mark itself.
QByteArray utf16WithBom(const QString &text)
{
    return QTextCodec::codecForName("UTF-16")->fromUnicode(text);
}

} // namespace

void TestMediaSourceFactory::midiFileGivesMidiSource()
{
    // 4/4 at 120 crotchets a minute, one note of twenty crotchets.
    QBuffer buffer;
    // Without a tempo event 120 crotchets a minute hold. 8f 00 is the delta time 15 * 128 = 1920
    // ticks, and 1920 / 96 = 20 crotchets of 500 ms make 10000 ms.
    buffer.setData(midiFile(0, 96,
                            {midiTrackChunk("00 ff 58 04 04 02 18 08  00 ff 59 02 fd 00"
                                            "  00 90 3c 40  8f 00 80 3c 00")}));
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // Declared after the buffer and so destroyed before it: the source, a child of the owner, goes
    // before the data it reads.
    QObject owner;
    TTaskResult result;
    TMediaSource *source = createMediaSource(result, &buffer, &owner);
    QVERIFY(result.isOk());
    QVERIFY(qobject_cast<TMidiSource *>(source));
    QVERIFY(!qobject_cast<TNotationSource *>(source));
    QCOMPARE(source->parent(), &owner);
    QCOMPARE(buffer.pos(), qint64(0));

    // Starts at 2000 ms, with 0 leaving the end of the piece as the end: 10000 - 2000 = 8000 ms.
    source->setPositions(2000, 0);
    QVERIFY2(source->open(result), qPrintable(result.fullText()));
    QCOMPARE(source->durationMs(), 8000);
    int keySignature = 0;
    QVERIFY(source->intInfo(TMediaSource::InfoKeySignature, keySignature));
    // The key signature byte fd is -3 as a signed number: three flats.
    QCOMPARE(keySignature, -3);
}

void TestMediaSourceFactory::notationData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The length is given because the bytes contain zeros: without the 8 the array would end
    // before the first zero byte.
    QTest::newRow("compressed notation blob") << QByteArray("KSML\x01\x00\x00\x00", 8);
    QTest::newRow("zip archive") << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8);
    QTest::newRow("UTF-16 notation XML")
        << utf16WithBom(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
                                       "<notation version=\"1\"><part/></notation>"));
    // The root element is there to be recognised, but the text breaks off inside part-list, so the
    // failure comes in open().
    QTest::newRow("truncated MusicXML")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE score-partwise>"
                      "<score-partwise version=\"3.1\"><part-list>");
}

void TestMediaSourceFactory::notationData()
{
    QFETCH(QByteArray, bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    TTaskResult result;
    // Created without a parent, so the unique_ptr is the only owner.
    std::unique_ptr<TMediaSource> source(createMediaSource(result, &buffer, nullptr));
    QVERIFY(qobject_cast<TNotationSource *>(source.get()));
    QCOMPARE(buffer.pos(), qint64(0));
    QVERIFY(!source->open(result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QVERIFY(!result.message().isEmpty());
}

void TestMediaSourceFactory::unknownData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("hex");
    QTest::newRow("three bytes") << QByteArray("\x01\xAB\x7F", 3) << "01ab7f";
    QTest::newRow("empty") << QByteArray() << "";
    // The message shows at most twenty bytes, two hex digits each: the 40 digits here end with 6e,
    // the n of "no".
    QTest::newRow("first twenty bytes of a longer text")
        << QByteArray("Plain text that is no sound at all") << "506c61696e20746578742074686174206973206e";
    // The XML declaration alone fills the twenty bytes, so the message stops short of the root,
    // though it is the root that tells this from notation.
    QTest::newRow("other XML root") << QByteArray("<?xml version=\"1.0\"?><html/>")
                                    << "3c3f786d6c2076657273696f6e3d22312e30223f";
    QTest::newRow("MIDI without header chunk") << QByteArray("MTrk") << "4d54726b";
}

void TestMediaSourceFactory::unknownData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, hex);
    QBuffer buffer;
    buffer.setData(bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    TTaskResult result;
    QVERIFY(!createMediaSource(result, &buffer, nullptr));
    QCOMPARE(result.message(), QStringLiteral("Unknown sound data starting with %1.").arg(hex));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
}

void TestMediaSourceFactory::waveTheOwnReaderRefuses_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("A-law") << "-c 1 -e a-law -t wav";
    QTest::newRow("IMA ADPCM") << "-c 1 -e ima-adpcm -t wav";
}

// WAV files of encodings the program's own reader does not know play
// through the system decoder, as sox reads them (mono in both channels, at
// the decoder's own rate so that nothing is resampled).
void TestMediaSourceFactory::waveTheOwnReaderRefuses()
{
    QFETCH(QString, format);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sox.wav"));
    QString error;
    QVERIFY2(soxWrite(path, systemDecoderRate, format, QStringLiteral("synth 0.5 sine 440 gain -3"), &error),
             qPrintable(error));
    const QVector<float> expected = soxSamples(path);
    // An empty expectation would let the loop below pass without comparing a sample.
    QVERIFY(!expected.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    TTaskResult result;
    std::unique_ptr<TMediaSource> source(createMediaSource(result, &file, nullptr));
    QVERIFY2(result.isOk(), qPrintable(result.message()));
    auto *decoded = qobject_cast<TSndfileSource *>(source.get());
    QVERIFY(decoded);
    QCOMPARE(decoded->kind, int(TPcmSource::pkOther));
    // Opened again as the sound facade does before it plays.
    QVERIFY2(decoded->open(result), qPrintable(result.message()));
    // The sound is mono, so one expected sample stands for one frame.
    QCOMPARE(decoded->frameCount, qint64(expected.size()));
    for (const float sample : expected) {
        QVERIFY2(decoded->readFrame(result), qPrintable(result.message()));
        QVERIFY(std::fabs(decoded->frame.at(0) - sample) <= sameSample);
        QCOMPARE(decoded->frame.at(1), decoded->frame.at(0));
    }
}

// Neither reader takes the file: the own reader's source stays, to say
// why when it opens.
void TestMediaSourceFactory::waveNoReaderTakes()
{
    QBuffer buffer;
    // The format tag 0x1234 is 4660 in decimal, the number in the message below.
    buffer.setData(riffWave({riffChunk("fmt ", formatBlock(0x1234, 1, 8000, 2, 16)),
                             riffChunk("data", QByteArray(40, '\0'))}));
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    TTaskResult result;
    std::unique_ptr<TMediaSource> source(createMediaSource(result, &buffer, nullptr));
    // Picking the source reports no error here; the refusal comes from open().
    QVERIFY(result.isOk());
    QVERIFY(qobject_cast<TWaveSource *>(source.get()));
    QCOMPARE(buffer.pos(), qint64(0));
    QVERIFY(!source->open(result));
    QCOMPARE(result.message(), QStringLiteral("Unsupported Wave file format (4660)"));
}

KORVEL_TEST_GUILESS_MAIN(TestMediaSourceFactory)
#include "tst_mediasourcefactory.moc"
