/*
 * Checks how a sound signal is reduced to upper and lower peaks per point, stored as XML and read
 * back. Most signals are synthetic ones whose peaks can be calculated by hand: a rising ramp shows
 * which frames a point covered, a constant stereo signal shows how channels are merged. Signals go
 * in through computeFromSamples or a TRawSource, out through contentOf and back through readInto,
 * while handwritten XML from document covers content that must be accepted or refused. The later
 * tests set the envelope's fields directly to examine time conversions and range queries without
 * computing peaks.
 */
#include "core/base/taskresult.h"
#include "data/content/waveenvelope.h"
#include "sound/media/rawsource.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QTest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// Marks a point that received no frames: its upper peak is minus this value and its lower peak
// plus this value. With these signs a real sample replaces either one in a running maximum or
// minimum.
constexpr float noFrames = 1e10F;

// Frame i holds i / count: each point's peaks tell which frames it covered.
QVector<float> ramp(int count)
{
    QVector<float> samples(count);
    // The values rise strictly from 0 to (count - 1) / count, so a point's lower peak is its first
    // frame and its upper peak its last.
    for (int i = 0; i < count; ++i)
        samples[i] = float(i) / float(count);
    return samples;
}

// Where a value sits on the compact form's logarithmic scale, 0 .. 255.
double logStep(float value)
{
    // Zero maps to 0 and 1.0 to 255; 0.5 gives ln 6 / ln 11 * 255, about 190.5. Negative values
    // are raised to zero first, so a lower peak has to be negated before it is passed in.
    return std::log(double(std::max(value, 0.0F)) * 10.0 + 1.0) / std::log(11.0) * 255.0;
}

QByteArray contentOf(TWaveEnvelope &envelope)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    TTaskResult result;
    // The write result is not passed on, so callers judge the writing by the XML alone.
    envelope.writeContent(writer, result);
    return xml;
}

bool readInto(TWaveEnvelope &envelope, const QByteArray &xml, TTaskResult &result)
{
    // The reader is fresh, standing before the root element, so readContent itself has to advance
    // to WaveEnvelope.
    QXmlStreamReader reader(xml);
    return envelope.readContent(reader, result);
}

// Wraps the children in the root element with version 4, the one the accepted documents here
// carry; another version is passed in to have it refused.
QByteArray document(const QByteArray &children, const QByteArray &version = "4")
{
    return "<WaveEnvelope version=\"" + version + "\">" + children + "</WaveEnvelope>";
}

} // namespace

class TestWaveEnvelope : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void fullResolution();
    void pointEnds_data();
    void pointEnds();
    void channels_data();
    void channels();
    void sourceEndingEarly();
    void sourceThatDoesNotOpen();
    void compactForm_data();
    void compactForm();
    void reducedRoundTrip();
    void plainUpperOnly();
    void combinedPeaks();
    void rejectedContent_data();
    void rejectedContent();
    void conversions_data();
    void conversions();
    void ranges_data();
    void ranges();
};

// A length of -1 stands for the default constructor in these rows; the negative length really
// passed on is -3.
void TestWaveEnvelope::construction_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("points");
    QTest::newRow("default") << -1 << 1000;
    QTest::newRow("given") << 5 << 5;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("negative") << -3 << 0;
}

void TestWaveEnvelope::construction()
{
    QFETCH(int, length);
    QFETCH(int, points);
    const TWaveEnvelope envelope = length == -1 ? TWaveEnvelope() : TWaveEnvelope(length);
    QCOMPARE(envelope.upperPeaks, QVector<float>(points, 0.0F));
    QCOMPARE(envelope.lowerPeaks, QVector<float>(points, 0.0F));
    // The length keeps the value it was given, even -3, while the peak vectors are then empty.
    // Code that goes through the peaks cannot take envelopeLength as their size in that case.
    QCOMPARE(envelope.envelopeLength, length == -1 ? 1000 : length);
    QCOMPARE(envelope.typeLabel, QStringLiteral("waveenv"));
    QVERIFY(!envelope.loaded);
    // The factor is frames divided by points. No signal has been set, so a length of 0 makes it 0
    // / 0, which is not a number, while the other lengths give an ordinary number.
    QCOMPARE(std::isnan(envelope.subSamplingFactor), length == 0);
}

// 1500 frames for 1000 points are too few to be worth reducing, so the samples are kept as they
// are and the envelope grows to 1500 points. The 2500 frames used in pointEnds are reduced.
void TestWaveEnvelope::fullResolution()
{
    const QVector<float> samples = ramp(1500);
    TWaveEnvelope envelope(1000);
    envelope.computeFromSamples(samples, 8000);
    QVERIFY(envelope.fullResolution);
    QCOMPARE(envelope.envelopeLength, 1500);
    QCOMPARE(envelope.subSamplingFactor, 1.0F);
    QCOMPARE(envelope.upperPeaks, samples);
    QCOMPARE(envelope.lowerPeaks, samples);
    QCOMPARE(envelope.minimumValue, 0.0F);
    QCOMPARE(envelope.maximumValue, samples.last());

    const QByteArray xml = contentOf(envelope);
    // At full resolution a point is a single sample, so upper and lower peaks are equal. One list
    // is written, as plain text instead of the compact CDATA form.
    QCOMPARE(xml.count("<WavePeaksUpper>"), 1);
    QCOMPARE(xml.count("WavePeaksLower"), 0);
    QVERIFY(!xml.contains("CDATA"));
    QXmlStreamReader reader(xml);
    // readElementText needs the reader to stand on the start element. atEnd also becomes true on a
    // parse error, so the loop ends on broken XML.
    while (!reader.atEnd()
           && !(reader.isStartElement() && reader.name() == QLatin1String("WavePeaksUpper")))
        reader.readNext();
    const QString text = reader.readElementText();
    // There are as many commas as values because the last value is followed by one too.
    QCOMPARE(text.count(QLatin1Char(',')), 1500);
    QVERIFY(text.endsWith(QLatin1Char(',')));
    // Values are written in thousandths with two decimals: frame 1 is 1 / 1500, or 0.67
    // thousandths, and frame 2 is 1.33.
    QVERIFY(text.startsWith(QStringLiteral("0.00,0.67,1.33,")));

    // Only a request for exactly the signal's length takes it back.
    TWaveEnvelope same(1500);
    TTaskResult result;
    QVERIFY2(readInto(same, xml, result), qPrintable(result.fullText()));
    QVERIFY(same.loaded);
    // The document has no lower list, so reading fills the lower peaks from the upper ones.
    QCOMPARE(same.lowerPeaks, same.upperPeaks);
    TWaveEnvelope other(1000);
    QVERIFY(!readInto(other, xml, result));
    QCOMPARE(result.message(), QStringLiteral("cached wave envelope data not of required length"));
}

void TestWaveEnvelope::pointEnds_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("firstFrame");
    QTest::addColumn<int>("lastFrame");
    // With factor 3 point h covers frames 3h to 3h + 2, so point 999 ends exactly at the last
    // frame, 2999.
    QTest::newRow("factor 3, first") << 3000 << 1000 << 0 << 0 << 2;
    QTest::newRow("factor 3, second") << 3000 << 1000 << 1 << 3 << 5;
    QTest::newRow("factor 3, last") << 3000 << 1000 << 999 << 2997 << 2999;
    // Ends at 3, 5, 8, 10: each end is (h + 1) * 2.5 + 0.5 truncated.
    QTest::newRow("factor 2.5, first") << 2500 << 1000 << 0 << 0 << 2;
    QTest::newRow("factor 2.5, second") << 2500 << 1000 << 1 << 3 << 4;
    QTest::newRow("factor 2.5, third") << 2500 << 1000 << 2 << 5 << 7;
    // The end of point 998 is 999 * 2.5 + 0.5 = 2498 and that of point 999 is 2500.5, truncated to
    // 2500. The last point therefore has two frames and nothing is read past the signal.
    QTest::newRow("factor 2.5, last") << 2500 << 1000 << 999 << 2498 << 2499;
}

void TestWaveEnvelope::pointEnds()
{
    QFETCH(int, frames);
    QFETCH(int, points);
    QFETCH(int, point);
    QFETCH(int, firstFrame);
    QFETCH(int, lastFrame);
    TWaveEnvelope envelope(points);
    envelope.computeFromSamples(ramp(frames), 44100);
    QVERIFY(!envelope.fullResolution);
    QCOMPARE(envelope.envelopeLength, points);
    QCOMPARE(envelope.upperPeaks.size(), points);
    // On the ramp the lowest value is the first frame covered and the highest the last, so these
    // two comparisons fix both ends of the point.
    QCOMPARE(envelope.lowerAt(point), float(firstFrame) / float(frames));
    QCOMPARE(envelope.upperAt(point), float(lastFrame) / float(frames));
    // The frame count of the signal is kept beside the reduced number of points; the conversions
    // between time and points depend on it.
    QCOMPARE(envelope.originalSignalLength, frames);
    QCOMPARE(envelope.originalSamplingRate, 44100U);
}

// Frames hold 0.5 and -0.1, so their average is 0.2 and the first channel alone 0.5. At full
// resolution the first channel is used even when averaging is asked for, as the last row shows.
void TestWaveEnvelope::channels_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("averageChannels");
    QTest::addColumn<float>("value");
    QTest::newRow("reduced, averaged") << 3000 << true << 0.2F;
    QTest::newRow("reduced, first channel") << 3000 << false << 0.5F;
    QTest::newRow("full resolution, first channel") << 1500 << true << 0.5F;
}

void TestWaveEnvelope::channels()
{
    QFETCH(int, frames);
    QFETCH(bool, averageChannels);
    QFETCH(float, value);
    QVector<float> stereo;
    // The samples are interleaved, two values to a frame, so the vector is twice as long as the
    // number of frames.
    for (int i = 0; i < frames; ++i)
        stereo << 0.5F << -0.1F;
    TRawSource source(stereo, 22050, 2, nullptr);
    TWaveEnvelope envelope(1000);
    envelope.compute(&source, averageChannels);
    QCOMPARE(envelope.upperAt(0), value);
    // The last index comes from the envelope because at full resolution it has 1500 points instead
    // of the 1000 requested.
    QCOMPARE(envelope.lowerAt(envelope.envelopeLength - 1), value);
}

// A source that stops before the frame count it reported leaves the points
// after its last frame without frames.
void TestWaveEnvelope::sourceEndingEarly()
{
    TRawSource source(ramp(1000), 8000, 1, nullptr);
    // Overrides the true count of 1000, which makes the factor 3000 / 100 = 30 frames a point.
    source.frameCount = 3000;
    TWaveEnvelope envelope(100);
    envelope.compute(&source, true);
    // Point 32 covers frames 960 to 989 and is complete. Point 33 would cover 990 to 1019 but gets
    // frames up to 999, and point 34 would begin at 1020, so it gets none.
    QCOMPARE(envelope.upperAt(32), 989.0F / 1000.0F);
    QCOMPARE(envelope.upperAt(33), 999.0F / 1000.0F);
    QCOMPARE(envelope.upperAt(34), -noFrames);
    QCOMPARE(envelope.lowerAt(99), noFrames);
    // The points without frames must not show in the overall range, or a display scaled by it
    // would be useless.
    QCOMPARE(envelope.maximumValue, 999.0F / 1000.0F);
    QCOMPARE(envelope.minimumValue, 0.0F);
}

void TestWaveEnvelope::sourceThatDoesNotOpen()
{
    // The sample rate of 0 is what keeps this source from opening.
    TRawSource source(ramp(3000), 0, 1, nullptr);
    TWaveEnvelope envelope(1000);
    // A mark that shows whether compute touched the envelope: after a failed open the peaks and
    // the signal length must be as before.
    envelope.upperPeaks[3] = 0.25F;
    envelope.compute(&source, true);
    QCOMPARE(envelope.upperAt(3), 0.25F);
    QCOMPARE(envelope.originalSignalLength, 0);
    QVERIFY(!envelope.fullResolution);
}

// Sign 1 encodes upper peaks and -1 lower ones. The form has room for magnitudes from 0 to 1, so
// 1.2 is cut to 1.0 and a peak on the wrong side of zero becomes 0.
void TestWaveEnvelope::compactForm_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("sign");
    QTest::addColumn<float>("decoded");
    QTest::newRow("full scale") << 1.0F << 1 << 1.0F;
    QTest::newRow("above full scale") << 1.2F << 1 << 1.0F;
    QTest::newRow("lower full scale") << -1.0F << -1 << -1.0F;
    QTest::newRow("zero") << 0.0F << 1 << 0.0F;
    QTest::newRow("negative upper") << -0.3F << 1 << 0.0F;
    QTest::newRow("positive lower") << 0.3F << -1 << 0.0F;
}

void TestWaveEnvelope::compactForm()
{
    QFETCH(float, value);
    QFETCH(int, sign);
    QFETCH(float, decoded);
    const QVector<float> peaks = TWaveEnvelope::decodePeaks(TWaveEnvelope::encodePeaks({value}, sign),
                                                            sign);
    QCOMPARE(peaks.size(), 1);
    // QCOMPARE compares floats relative to their size, which does not work against zero, so both
    // sides are moved by 1. For the row with -1.0 the sums are themselves zero, and the decoded
    // value has to match exactly.
    QCOMPARE(peaks.first() + 1.0F, decoded + 1.0F);
}

void TestWaveEnvelope::reducedRoundTrip()
{
    QVector<float> signal(44100);
    // A decaying sine gives peaks on both sides of zero and of many sizes, so large and small
    // values of the logarithmic scale are both used.
    for (int i = 0; i < signal.size(); ++i)
        signal[i] = float(0.8 * std::sin(i * 0.01) * std::exp(-i / 30000.0));
    TWaveEnvelope envelope(1000);
    envelope.computeFromSamples(signal, 44100);
    const QByteArray xml = contentOf(envelope);
    // One compact block for the upper peaks and one for the lower.
    QCOMPARE(xml.count("CDATA"), 2);

    TWaveEnvelope back(1000);
    TTaskResult result;
    QVERIFY2(readInto(back, xml, result), qPrintable(result.fullText()));
    QVERIFY(back.loaded);
    QVERIFY(!back.fullResolution);
    QCOMPARE(back.originalSamplingRate, 44100U);
    QCOMPARE(back.originalSignalLength, 44100);
    QCOMPARE(back.subSamplingFactor, 44.1F);
    for (int i = 0; i < 1000; ++i) {
        // The compact form keeps one byte per peak, so the error is bounded in steps of that scale
        // and not in amplitude; a fixed amplitude limit would be too strict for loud peaks or too
        // loose for quiet ones.
        QVERIFY2(std::abs(logStep(back.upperAt(i)) - logStep(envelope.upperAt(i))) <= 1.0,
                 qPrintable(QString::number(i)));
        // A point spans about 44 frames of a 628-frame period, so some points lie wholly above
        // zero and have a positive lower peak. That is stored as 0, and negating it here makes
        // logStep give 0 for both sides.
        QVERIFY2(std::abs(logStep(-back.lowerAt(i)) - logStep(-envelope.lowerAt(i))) <= 1.0,
                 qPrintable(QString::number(i)));
    }
    // The overall range after reading comes from the decoded peaks, which can differ slightly from
    // those of the signal.
    QCOMPARE(back.maximumValue, *std::max_element(back.upperPeaks.cbegin(), back.upperPeaks.cend()));
    QCOMPARE(back.minimumValue, *std::min_element(back.lowerPeaks.cbegin(), back.lowerPeaks.cend()));
}

void TestWaveEnvelope::plainUpperOnly()
{
    TWaveEnvelope envelope(3);
    TTaskResult result;
    // The stated factor of 99 is ignored: 3 frames in 3 points give 1.
    QVERIFY(readInto(envelope,
                     document("<SubSamplingFactor>99</SubSamplingFactor>"
                              "<OriginalSamplingRate>8000</OriginalSamplingRate>"
                              "<OriginalSignalLength>3</OriginalSignalLength>"
                              "<EnvelopeLength>3</EnvelopeLength>"
                              "<WavePeaksUpper>500,-250,x,</WavePeaksUpper>"),
                     result));
    // Plain values are thousandths, so 500 is 0.5. The entry that is not a number becomes 0 and
    // keeps its place, so the points after it would not shift.
    QCOMPARE(envelope.upperPeaks, QVector<float>({0.5F, -0.25F, 0.0F}));
    QCOMPARE(envelope.lowerPeaks, envelope.upperPeaks);
    QVERIFY(envelope.fullResolution);
    QCOMPARE(envelope.subSamplingFactor, 1.0F);
    QCOMPARE(envelope.minimumValue, -0.25F);
    QCOMPARE(envelope.maximumValue, 0.5F);
}

void TestWaveEnvelope::combinedPeaks()
{
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end. Seven bytes make three pairs, upper before lower, and the odd last byte yields no
    // point.
    const QByteArray pairs("\xff\x00\x00\xff\x7f\x7f\x01", 7);
    const QByteArray text = qCompress(pairs, 9).toBase64();
    TWaveEnvelope envelope(3);
    TTaskResult result;
    QVERIFY(readInto(envelope, document("<WavePeaksCombined><![CDATA[" + text
                                        + "]]></WavePeaksCombined>"),
                     result));
    // Pairs hold separate upper and lower values, so the envelope counts as reduced. The document
    // states no length; three decoded points are enough to meet the request.
    QVERIFY(!envelope.fullResolution);
    QCOMPARE(envelope.upperPeaks.size(), 3);
    QCOMPARE(envelope.upperAt(0), 1.0F);
    QCOMPARE(envelope.lowerAt(0) + 1.0F, 1.0F);
    QCOMPARE(envelope.lowerAt(1), -1.0F);
    QCOMPARE(envelope.upperAt(2), -envelope.lowerAt(2));
}

// Apart from the fault a row is about, its content would be acceptable, so the message shows which
// rule refused it. The two length messages differ: one is for a stated EnvelopeLength that is not
// the one asked for, the other for peaks that do not fill it.
void TestWaveEnvelope::rejectedContent_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("message");
    const QByteArray twoPoints = "<EnvelopeLength>2</EnvelopeLength><WavePeaksUpper>1,2,</WavePeaksUpper>";
    QTest::newRow("other element") << 2 << QByteArray("<Envelope version=\"4\"/>")
                                   << QStringLiteral("Missing content element WaveEnvelope");
    QTest::newRow("version 3") << 2 << document(twoPoints, "3")
                               << QStringLiteral("cached wave envelope data is incompatible version.");
    QTest::newRow("other length") << 3 << document(twoPoints)
                                  << QStringLiteral("cached wave envelope data not of required length");
    // Zero peaks do match a request for zero points, but an envelope without points is refused all
    // the same.
    QTest::newRow("nothing asked") << 0 << document("<WavePeaksUpper></WavePeaksUpper>")
                                   << QStringLiteral("No Wave Envelope Data of required length 0 found");
    QTest::newRow("too few peaks") << 3 << document("<WavePeaksUpper>1,2,</WavePeaksUpper>")
                                   << QStringLiteral("No Wave Envelope Data of required length 3 found");
    // qCompress puts the unpacked size in front of the data, so a short text can announce 70000
    // bytes where 2 are needed.
    QTest::newRow("compact data announcing too much")
        << 2 << document("<WavePeaksUpper><![CDATA[" + qCompress(QByteArray(70000, 'a')).toBase64()
                         + "]]></WavePeaksUpper>")
        << QStringLiteral("No Wave Envelope Data of required length 2 found");
}

void TestWaveEnvelope::rejectedContent()
{
    QFETCH(int, asked);
    QFETCH(QByteArray, xml);
    QFETCH(QString, message);
    TWaveEnvelope envelope(asked);
    // Gives the envelope recognisable contents, since a refused document must leave it as it was.
    // For the row asking for 0 points the peaks are empty, so there the rate and the loaded flag
    // carry the proof.
    envelope.upperPeaks.fill(0.125F);
    envelope.loaded = true;
    envelope.originalSamplingRate = 11025;
    const TWaveEnvelope before = envelope;
    TTaskResult result;
    QVERIFY(!readInto(envelope, xml, result));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QCOMPARE(result.message(), message);
    QCOMPARE(envelope.upperPeaks, before.upperPeaks);
    QCOMPARE(envelope.envelopeLength, before.envelopeLength);
    QCOMPARE(envelope.originalSamplingRate, 11025U);
    // A failed read does not clear the flag; it still describes the contents that were kept.
    QVERIFY(envelope.loaded);
}

void TestWaveEnvelope::conversions_data()
{
    QTest::addColumn<quint32>("rate");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("argument");
    // indexToSample, sampleToIndex, msToSample, sampleToMs, msToIndex, indexToMs
    QTest::addColumn<QVector<int>>("results");
    // 8 frames a point and 8 frames a millisecond: point 500 is sample 4000 and time 500 ms.
    // Sample 500 is 62.5 in both units, which is truncated to 62 as a point but rounded to 63 as a
    // time.
    QTest::newRow("8 kHz, 8000 frames, 1000 points")
        << 8000U << 8000 << 1000 << 500 << QVector<int>({4000, 62, 4000, 63, 500, 500});
    // Results that are samples stop at the 8000 frames and msToEnvelopeIndex at 1000 points, but
    // envelopeIndexToMs goes on to 5000 ms.
    QTest::newRow("past the end")
        << 8000U << 8000 << 1000 << 5000 << QVector<int>({8000, 625, 8000, 625, 1000, 5000});
    // With 44.1 frames a point, 3 gives sample 132.3, cut to 132. Turning 3 ms into a point gives
    // 3; going by the whole sample 132 and dropping the fraction would give 2.
    QTest::newRow("rounding") << 44100U << 44100 << 1000 << 3
                              << QVector<int>({132, 0, 132, 0, 3, 3});
    // Conversions that involve time give 0 instead of dividing by the rate, while those between
    // points and samples work as before.
    QTest::newRow("rate 0 from a damaged file")
        << 0U << 8000 << 1000 << 500 << QVector<int>({4000, 62, 0, 0, 0, 0});
    // Without frames the factor is 0, and finding the point of a sample gives 0 instead of
    // dividing by it. sampleToMs needs the rate alone, so it still gives 63.
    QTest::newRow("no frames") << 8000U << 0 << 1000 << 500 << QVector<int>({0, 0, 0, 63, 0, 0});
}

void TestWaveEnvelope::conversions()
{
    QFETCH(quint32, rate);
    QFETCH(int, frames);
    QFETCH(int, points);
    QFETCH(int, argument);
    QFETCH(QVector<int>, results);
    TWaveEnvelope envelope(points);
    envelope.originalSamplingRate = rate;
    envelope.originalSignalLength = frames;
    // Called last although the length is unchanged, so that the frames per point are worked out
    // from the frame count set above.
    envelope.setEnvelopeLength(points);
    QCOMPARE(envelope.envelopeIndexToSample(argument), results.at(0));
    QCOMPARE(envelope.sampleToEnvelopeIndex(argument), results.at(1));
    QCOMPARE(envelope.msToSample(argument), results.at(2));
    QCOMPARE(envelope.sampleToMs(argument), results.at(3));
    QCOMPARE(envelope.msToEnvelopeIndex(argument), results.at(4));
    QCOMPARE(envelope.envelopeIndexToMs(argument), results.at(5));
}

// The end of a range is exclusive: 1 to 3 takes points 1 and 2, with upper peaks 0.5 and 0.25.
// Ends outside the envelope are clipped to it. An empty or reversed range gives the envelope's
// minimumValue as its highest peak and maximumValue as its lowest.
void TestWaveEnvelope::ranges_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<float>("maxUpper");
    QTest::addColumn<float>("minLower");
    QTest::newRow("all") << 0 << 4 << 0.75F << -0.5F;
    QTest::newRow("clipped") << -5 << 50 << 0.75F << -0.5F;
    QTest::newRow("middle") << 1 << 3 << 0.5F << -0.5F;
    QTest::newRow("empty") << 2 << 2 << -0.9F << 0.9F;
    QTest::newRow("reversed") << 3 << 1 << -0.9F << 0.9F;
    // Point 0 alone has an upper peak of -1.0, but the search starts from minimumValue, so the
    // result cannot fall below -0.9; the lower side is held at 0.9 in the same way.
    QTest::newRow("bounded") << 0 << 1 << -0.9F << 0.9F;
}

void TestWaveEnvelope::ranges()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(float, maxUpper);
    QFETCH(float, minLower);
    TWaveEnvelope envelope(4);
    envelope.upperPeaks = {-1.0F, 0.5F, 0.25F, 0.75F};
    envelope.lowerPeaks = {1.0F, -0.5F, 0.0F, -0.25F};
    // Set apart from the peaks on purpose, so that a result of -0.9 or 0.9 can be recognised as
    // the starting value of the search.
    envelope.minimumValue = -0.9F;
    envelope.maximumValue = 0.9F;
    QCOMPARE(envelope.maxUpper(from, to), maxUpper);
    QCOMPARE(envelope.minLower(from, to), minLower);
    // An index outside the points gives 0 instead of an error, which the row starting at -5
    // exercises.
    QCOMPARE(envelope.upperAt(from), from >= 0 && from < 4 ? envelope.upperPeaks.at(from) : 0.0F);
}

KORVEL_TEST_GUILESS_MAIN(TestWaveEnvelope)
#include "tst_waveenvelope.moc"
