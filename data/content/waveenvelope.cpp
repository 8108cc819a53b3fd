/*
 * Reduces an audio signal to an upper and a lower peak per envelope point, stores these as XML and
 * converts between points, frames and milliseconds. compute() fills the peaks from a source,
 * either one frame per point or many frames per point, and readContent() restores them from XML
 * written by writeContent(). Both set the signal length, sampling rate and subSamplingFactor that
 * the conversions at the end depend on. Reduced peaks are stored as compressed logarithmic bytes,
 * full-resolution ones as plain text.
 */
#include "data/content/waveenvelope.h"

#include "core/base/taskresult.h"
#include "sound/media/rawsource.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString typeLabelText = QStringLiteral("waveenv");
const QString envelopeElement = QStringLiteral("WaveEnvelope");
const QString envelopeVersionAttribute = QStringLiteral("version");
const QString rateElement = QStringLiteral("OriginalSamplingRate");
const QString signalLengthElement = QStringLiteral("OriginalSignalLength");
const QString lengthElement = QStringLiteral("EnvelopeLength");
const QString factorElement = QStringLiteral("SubSamplingFactor");
const QString upperElement = QStringLiteral("WavePeaksUpper");
const QString lowerElement = QStringLiteral("WavePeaksLower");
// Accepted on reading; writeContent() writes the two lists as separate elements instead.
const QString combinedElement = QStringLiteral("WavePeaksCombined");
// Written as an attribute and demanded on reading, so raising it makes envelopes stored earlier
// unreadable.
constexpr int contentVersion = 4;

// Stands for no frames. It is far beyond the sample values, so the first real value replaces it in
// any minimum or maximum.
constexpr float noFramesPeak = 1e10F;
// Up to this many frames per point, the envelope keeps every frame instead of reducing.
constexpr float fullResolutionFactor = 2.0F;
constexpr float roundingHalf = 0.5F;
constexpr double envelopeMsPerSecond = 1000.0;
// Plain-text peaks are written in thousandths.
constexpr double textScale = 1000.0;
// Together with the scale of 1000 this keeps steps of 0.00001: 0.12345 is written as 123.45.
constexpr int textDecimals = 2;

// The compact form's logarithmic scale: ln(10 v + 1) / ln 11 maps 0 .. 1.0
// onto 0 .. 1, stored as 0 .. 255.
constexpr float logBase = 11.0F;
// The natural logarithm of logBase. logBase must also equal logStretch + 1, or a peak of 1.0 would
// not land on 255.
constexpr float logOfBase = 2.3978953F;
constexpr float logStretch = 10.0F;
constexpr float byteTop = 255.0F;
constexpr int compressionLevel = 9;
// One byte per point and list, at most 32767 points each: anything
// announcing more is no envelope of this program.
constexpr quint32 maxCompactBytes = 2 * 32767;
// qCompress() puts the uncompressed size in front as four big-endian bytes, which zlib itself does
// not expect.
constexpr int compressedCountBytes = 4;

QString translatedEnvelopeText(const char *text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks, or the translation is not
    // found.
    return QCoreApplication::translate("QObject", text);
}

// Truncates towards zero into the range of int.
int truncated(double value)
{
    // Converting a double outside the range of int is undefined, hence the limits. The negated
    // comparison also sends NaN to the minimum.
    if (!(value > double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (!(value < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return int(value);
}

float decodedByte(quint8 byte)
{
    // Inverts the logarithmic scale: 0 gives 0, 255 gives (11 - 1) / 10 = 1, and 128 gives about
    // 0.233, so small peaks get the finer steps.
    return (std::pow(logBase, float(byte) / byteTop) - 1.0F) / logStretch;
}

// The bytes of a compact text; empty when they announce more than an
// envelope holds or do not uncompress into the count they announce.
QByteArray compactBytes(const QString &text)
{
    const QByteArray compressed = QByteArray::fromBase64(text.toLatin1());
    if (compressed.size() < compressedCountBytes)
        return {};
    const quint32 count = qFromBigEndian<quint32>(compressed.constData());
    // Tested before the buffer is allocated, so a damaged count cannot demand a huge one.
    if (count == 0 || count > maxCompactBytes)
        return {};
    QByteArray bytes(int(count), Qt::Uninitialized);
    // Goes in as the room in the buffer and comes back as the number of bytes produced; more data
    // than announced makes uncompress() fail.
    uLongf length = count;
    const int status = ::uncompress(reinterpret_cast<Bytef *>(bytes.data()), &length,
                                    reinterpret_cast<const Bytef *>(compressed.constData())
                                        + compressedCountBytes,
                                    uLong(compressed.size() - compressedCountBytes));
    if (status != Z_OK)
        return {};
    bytes.truncate(int(length));
    return bytes;
}

// The text and CDATA of the current element up to its end; nested
// elements are skipped.
QString elementText(QXmlStreamReader &reader, bool &isCdata)
{
    QString text;
    isCdata = false;
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        // Qt reports CDATA as a Characters token too, so the flag is set separately and the text
        // is collected below. One CDATA section marks the whole element.
        if (reader.isCDATA())
            isCdata = true;
        if (reader.isCharacters())
            text += reader.text();
        else if (reader.isStartElement())
            reader.skipCurrentElement();
        else if (reader.isEndElement())
            break;
    }
    return text;
}

} // namespace

TWaveEnvelope::TWaveEnvelope() : TWaveEnvelope(defaultLength) {}

// A negative length gives empty lists, while envelopeLength keeps the value as passed.
TWaveEnvelope::TWaveEnvelope(int length)
    : upperPeaks(std::max(length, 0), 0.0F),
      lowerPeaks(std::max(length, 0), 0.0F),
      subSamplingFactor(0.0F / float(length)),
      envelopeLength(length)
{
    typeLabel = typeLabelText;
}

// Does not recompute peaks: existing ones stay at their old indexes and added ones are 0, so they
// match the new factor only after another compute(). It also sets the length that readContent()
// will insist on.
void TWaveEnvelope::setEnvelopeLength(int length)
{
    envelopeLength = length;
    upperPeaks.resize(std::max(length, 0));
    lowerPeaks.resize(std::max(length, 0));
    subSamplingFactor = float(originalSignalLength) / float(length);
}

void TWaveEnvelope::computeFromSamples(const QVector<float> &samples, int samplingRate)
{
    // The source lives on the stack and ends with this call, so compute() must not keep the
    // pointer.
    TRawSource source(samples, samplingRate, 1, nullptr);
    compute(&source, true);
}

void TWaveEnvelope::compute(TPcmSource *source, bool averageChannels)
{
    TTaskResult openResult;
    // A source that cannot be opened leaves the envelope unchanged, and the caller is not told.
    if (!source->open(openResult))
        return;
    TTaskResult rewindResult;
    // computeReduced() compares the source position with frame numbers counted from 0, so reading
    // has to start at the beginning.
    source->rewind(rewindResult);
    // The length is held in 32 bits; longer signals are covered only up to that limit.
    originalSignalLength = qint32(std::min<qint64>(source->frameCount,
                                                   std::numeric_limits<qint32>::max()));
    originalSamplingRate = source->samplingRate;
    subSamplingFactor = float(originalSignalLength) / float(envelopeLength);
    // The extremes start the wrong way round, so the first value read replaces both.
    minimumValue = noFramesPeak;
    maximumValue = -noFramesPeak;
    fullResolution = false;
    // For 1000 points, 2000 frames give a factor of 2 and full resolution, 2001 frames are
    // reduced. A length of 0 with a non-empty signal gives an infinite factor, and the test below
    // then skips the computation.
    if (!(subSamplingFactor > fullResolutionFactor))
        computeFullResolution(source);
    else if (envelopeLength > 0)
        computeReduced(source, averageChannels);
}

// A read that fails before the reported end leaves the points after it
// without frames.
void TWaveEnvelope::computeFullResolution(TPcmSource *source)
{
    // The requested length gives way to one point per frame, so callers must read envelopeLength
    // again afterwards.
    envelopeLength = originalSignalLength;
    upperPeaks.fill(-noFramesPeak, envelopeLength);
    lowerPeaks.fill(noFramesPeak, envelopeLength);
    subSamplingFactor = 1.0F;
    fullResolution = true;
    TTaskResult result;
    for (int point = 0; point < envelopeLength && source->readFrame(result); ++point) {
        // Uses the first channel even when averaging was asked for; both lists get the same value.
        const float value = source->frame.value(0);
        upperPeaks[point] = value;
        lowerPeaks[point] = value;
        minimumValue = std::min(minimumValue, value);
        maximumValue = std::max(maximumValue, value);
    }
}

void TWaveEnvelope::computeReduced(TPcmSource *source, bool averageChannels)
{
    upperPeaks.resize(envelopeLength);
    lowerPeaks.resize(envelopeLength);
    const int channels = source->channels;
    const bool average = averageChannels && channels >= 2;
    TTaskResult result;
    bool readable = true;
    for (int point = 0; point < envelopeLength; ++point) {
        // Each end is worked out from the point number, so rounding errors do not add up. 1000
        // frames on 300 points give the ends 3, 7 and 10, that is 3, 4 and 3 frames.
        const qint64 end = std::min<qint64>(
            originalSignalLength,
            qint64(float(point + 1) * subSamplingFactor + roundingHalf));
        float upper = -noFramesPeak;
        float lower = noFramesPeak;
        // Relies on readFrame() moving the position on. After a failed read, readable stays false
        // and the remaining points are filled without reading.
        while (readable && source->position < end) {
            readable = source->readFrame(result);
            if (!readable)
                break;
            float value = source->frame.value(0);
            // Channels are averaged before the peaks are taken: 0.4 and 0.2 count as 0.3.
            if (average) {
                value = 0.0F;
                for (int channel = 0; channel < channels; ++channel)
                    value += source->frame.at(channel);
                value /= float(channels);
            }
            upper = std::max(upper, value);
            lower = std::min(lower, value);
        }
        upperPeaks[point] = upper;
        lowerPeaks[point] = lower;
        // A point without frames holds 1e10 as lower and -1e10 as upper, which cannot change
        // either extreme.
        minimumValue = std::min(minimumValue, lower);
        maximumValue = std::max(maximumValue, upper);
    }
}

bool TWaveEnvelope::writeContent(QXmlStreamWriter &writer, TTaskResult &result)
{
    writer.writeStartElement(envelopeElement);
    writer.writeAttribute(envelopeVersionAttribute, QString::number(contentVersion));
    writer.writeTextElement(rateElement, QString::number(originalSamplingRate));
    writer.writeTextElement(signalLengthElement, QString::number(originalSignalLength));
    writer.writeTextElement(lengthElement, QString::number(envelopeLength));
    writer.writeStartElement(upperElement);
    // Upper and lower peaks are equal here, so one list is enough; the absence of a lower list
    // tells readContent() that this is full resolution.
    if (fullResolution) {
        QString text;
        // Each value ends with a comma, the last one included, because parsePeakText() counts
        // commas: 0.5 becomes "500.00,".
        for (const float value : qAsConst(upperPeaks))
            text += QString::number(double(value) * textScale, 'f', textDecimals)
                    + QLatin1Char(',');
        writer.writeCharacters(text);
    } else {
        // CDATA marks the compact form; readPeaks() picks the decoder by it.
        writer.writeCDATA(encodePeaks(upperPeaks, 1));
    }
    writer.writeEndElement();
    if (!fullResolution) {
        writer.writeStartElement(lowerElement);
        writer.writeCDATA(encodePeaks(lowerPeaks, -1));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    if (writer.hasError())
        return result.setError(QStringLiteral("XML error on write"), TTaskResult::GeneralError,
                               QString());
    // An error already in the result on entry also makes this false.
    return result.isOk();
}

bool TWaveEnvelope::readContent(QXmlStreamReader &reader, TTaskResult &result)
{
    reader.readNextStartElement();
    if (!reader.hasError()) {
        // A missing version attribute reads as 0 and is refused like a wrong one.
        if (reader.name() != envelopeElement)
            reader.raiseError(translatedEnvelopeText(QT_TRANSLATE_NOOP("QObject",
                    "Missing content element ")) + envelopeElement);
        else if (reader.attributes().value(envelopeVersionAttribute).toInt() != contentVersion)
            reader.raiseError(translatedEnvelopeText(QT_TRANSLATE_NOOP("QObject",
                    "cached wave envelope data is incompatible version.")));
    }

    // The length set before the call is the one required. It must be above 0, or the load fails
    // even with sound data.
    const int asked = envelopeLength;
    // The members are overwritten while parsing, so a copy is kept to undo a failed read.
    const TWaveEnvelope before = *this;
    // Assumed until a lower or combined list turns up.
    fullResolution = true;
    while (!reader.hasError() && reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (name == rateElement) {
            originalSamplingRate = reader.readElementText().toUInt();
        } else if (name == signalLengthElement) {
            originalSignalLength = qint32(reader.readElementText().toUInt());
        } else if (name == lengthElement) {
            envelopeLength = reader.readElementText().toInt();
            // Raising an error on the reader ends the loop and leads to the common error branch.
            if (asked > 0 && envelopeLength != asked)
                reader.raiseError(translatedEnvelopeText(QT_TRANSLATE_NOOP("QObject",
                        "cached wave envelope data not of required length")));
        } else if (name == upperElement) {
            readPeaks(reader, upperPeaks, 1);
        } else if (name == lowerElement) {
            fullResolution = false;
            readPeaks(reader, lowerPeaks, -1);
        } else if (name == combinedElement) {
            fullResolution = false;
            readCombined(reader);
        } else {
            // SubSamplingFactor is always computed again.
            reader.skipCurrentElement();
        }
    }

    if (reader.hasError()) {
        result.setError(reader.errorString(), TTaskResult::GeneralError, QString());
    } else {
        // The announced length is not enough; the decoded upper list must really hold that many
        // points.
        loaded = asked > 0 && asked == upperPeaks.size();
        if (loaded) {
            envelopeLength = asked;
            subSamplingFactor = float(originalSignalLength) / float(asked);
            maximumValue = *std::max_element(upperPeaks.cbegin(), upperPeaks.cend());
            // Must come before the minimum is taken, which reads the lower list.
            if (fullResolution)
                lowerPeaks = upperPeaks;
            minimumValue = lowerPeaks.isEmpty()
                ? 0.0F
                : *std::min_element(lowerPeaks.cbegin(), lowerPeaks.cend());
            // A successful read wipes any error the result held before.
            result.clear();
        } else {
            result.setError(translatedEnvelopeText(QT_TRANSLATE_NOOP("QObject",
                    "No Wave Envelope Data of required length %1 found"))
                                .arg(asked),
                            TTaskResult::GeneralError, QString());
        }
    }
    // Restores all members, including the required length, so another attempt can follow.
    if (!result.isOk())
        *this = before;
    return result.isOk();
}

void TWaveEnvelope::readPeaks(QXmlStreamReader &reader, QVector<float> &peaks, int sign)
{
    bool isCdata = false;
    const QString text = elementText(reader, isCdata);
    peaks = isCdata ? decodePeaks(text, sign) : parsePeakText(text);
}

void TWaveEnvelope::readCombined(QXmlStreamReader &reader)
{
    bool isCdata = false;
    const QByteArray bytes = compactBytes(elementText(reader, isCdata));
    // Bytes alternate upper, lower: point 3 uses bytes 6 and 7. An odd byte at the end is dropped.
    const int points = bytes.size() / 2;
    upperPeaks.resize(points);
    lowerPeaks.resize(points);
    for (int point = 0; point < points; ++point) {
        upperPeaks[point] = decodedByte(quint8(bytes.at(2 * point)));
        // Lower peaks are stored as magnitudes and get their minus sign back here.
        lowerPeaks[point] = -decodedByte(quint8(bytes.at(2 * point + 1)));
    }
}

QString TWaveEnvelope::encodePeaks(const QVector<float> &peaks, int sign)
{
    QByteArray bytes;
    bytes.reserve(peaks.size());
    for (const float value : peaks) {
        // The sign turns lower peaks positive. Values on the wrong side of zero become 0, as do
        // points without frames: an upper peak of -0.2 or -1e10 is stored as 0.
        const float toward = std::max(value * float(sign), 0.0F);
        // 0.5 gives ln 6 / ln 11 * 255 = 190.5, stored as 190 and read back as about 0.497.
        const float scaled = std::log(toward * logStretch + 1.0F) / logOfBase * byteTop;
        // Peaks above 1.0 are capped at 255, since a larger number would not fit the byte.
        bytes.append(char(quint8(std::min(scaled, byteTop))));
    }
    return QString::fromLatin1(qCompress(bytes, compressionLevel).toBase64());
}

QVector<float> TWaveEnvelope::decodePeaks(const QString &text, int sign)
{
    // Damaged text gives no bytes; for the upper peaks the length test in readContent() then
    // fails.
    const QByteArray bytes = compactBytes(text);
    QVector<float> peaks;
    peaks.reserve(bytes.size());
    // char may be signed, so without the cast to quint8 bytes above 127 could come out negative.
    for (const char byte : bytes)
        peaks.append(decodedByte(quint8(byte)) * float(sign));
    return peaks;
}

QVector<float> TWaveEnvelope::parsePeakText(const QString &text)
{
    // "500.00,250.00," has two commas and three pieces; the empty last piece is left out. A piece
    // that is no number becomes 0.
    const int count = text.count(QLatin1Char(','));
    const QVector<QStringRef> pieces = text.splitRef(QLatin1Char(','));
    QVector<float> peaks(count, 0.0F);
    for (int index = 0; index < count; ++index)
        peaks[index] = float(pieces.at(index).toDouble() / textScale);
    return peaks;
}

float TWaveEnvelope::upperAt(int point) const
{
    // An index outside the list gives 0 rather than an error.
    return upperPeaks.value(point, 0.0F);
}

float TWaveEnvelope::lowerAt(int point) const
{
    return lowerPeaks.value(point, 0.0F);
}

// Covers from up to but not including to, cut to the list. An empty range gives the overall
// minimum, the neutral start for a maximum.
float TWaveEnvelope::maxUpper(int from, int to) const
{
    const int first = std::max(from, 0);
    const int last = std::min(to, upperPeaks.size());
    if (first >= last)
        return minimumValue;
    // The floor keeps the -1e10 of points without frames out of the answer.
    return std::max(minimumValue,
                    *std::max_element(upperPeaks.cbegin() + first, upperPeaks.cbegin() + last));
}

// Mirrors maxUpper(): an empty range gives the overall maximum, which also caps the 1e10 of points
// without frames.
float TWaveEnvelope::minLower(int from, int to) const
{
    const int first = std::max(from, 0);
    const int last = std::min(to, lowerPeaks.size());
    if (first >= last)
        return maximumValue;
    return std::min(maximumValue,
                    *std::min_element(lowerPeaks.cbegin() + first, lowerPeaks.cbegin() + last));
}

int TWaveEnvelope::envelopeIndexToSample(int point) const
{
    // Half a frame is added before truncation: point 3 at factor 2.5 gives 7.5 + 0.5 = 8. The end
    // of the signal is the upper limit.
    return truncated(std::min(double(originalSignalLength),
                              double(point) * double(subSamplingFactor) + roundingHalf));
}

int TWaveEnvelope::sampleToEnvelopeIndex(int frame) const
{
    // Written as a negation to catch NaN as well, which 0 / 0 gives for an envelope of length 0.
    if (!(subSamplingFactor > 0.0F))
        return 0;
    // Not rounded, so a frame maps to the point it falls in: frame 7 at factor 2.5 gives 2. The
    // result can equal envelopeLength, one past the last point.
    return truncated(std::min(double(envelopeLength), double(frame) / double(subSamplingFactor)));
}

int TWaveEnvelope::msToSample(int ms) const
{
    // 10 ms at 44100 Hz give 441. Working in double avoids the overflow that rate times
    // milliseconds would soon cause in int.
    const double frame = double(originalSamplingRate) * ms / envelopeMsPerSecond + roundingHalf;
    return frame < double(originalSignalLength) ? truncated(frame) : originalSignalLength;
}

// A rate of 0 (from a damaged cache file) gives 0 rather than a division by
// zero.
int TWaveEnvelope::sampleToMs(int frame) const
{
    if (originalSamplingRate == 0)
        return 0;
    return truncated(double(frame) * envelopeMsPerSecond / double(originalSamplingRate) + roundingHalf);
}

int TWaveEnvelope::msToEnvelopeIndex(int ms) const
{
    if (!(subSamplingFactor > 0.0F))
        return 0;
    // Goes on with the unrounded frame, so no precision is lost between the two steps: 10 ms at
    // 44100 Hz and factor 100 give 4.41, hence point 4.
    const double frame = double(originalSamplingRate) * ms / envelopeMsPerSecond;
    return truncated(std::min(double(envelopeLength), frame / double(subSamplingFactor)));
}

int TWaveEnvelope::envelopeIndexToMs(int point) const
{
    if (originalSamplingRate == 0)
        return 0;
    // Gives the start of the point: point 4 at 44100 Hz and factor 100 is 9.07 ms, so 9. The time
    // is not limited to the signal length.
    return truncated(double(point) * double(subSamplingFactor) / double(originalSamplingRate)
                         * envelopeMsPerSecond
                     + roundingHalf);
}
