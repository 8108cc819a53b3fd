#ifndef DATA_CONTENT_WAVEENVELOPE_H
#define DATA_CONTENT_WAVEENVELOPE_H

#include "data/content/deriveddataitem.h"

#include <QString>
#include <QVector>

class TPcmSource;

// The peak envelope of a recording: for each of a number of points along
// the sound, the highest and the lowest sample of the frames the point
// covers. Asked for no more than twice the frames, it keeps every frame as
// its own point (full resolution). The waveform chart maps between points,
// frames and milliseconds with it; the derived-data cache keeps it as the
// WaveEnvelope element, version 4, its peaks in a compact logarithmic byte
// form.
class TWaveEnvelope : public TDerivedDataItem
{
public:
    static constexpr int defaultLength = 1000;

    TWaveEnvelope();
    explicit TWaveEnvelope(int length);

    // Leaves the envelope as it was when the source does not open.
    void compute(TPcmSource *source, bool averageChannels);
    // The samples as a mono source at that rate.
    void computeFromSamples(const QVector<float> &samples, int samplingRate);
    // Resizes both peak lists, new points 0.
    void setEnvelopeLength(int length);

    bool writeContent(QXmlStreamWriter &writer, TTaskResult &result) override;
    // Accepts only data of the length asked for; after a failure the
    // envelope is as it was before.
    bool readContent(QXmlStreamReader &reader, TTaskResult &result) override;

    // One byte per value on a logarithmic scale, zlib-compressed, Base64.
    // The sign turns lower peaks positive; values on the other side of zero
    // count as 0, values above full scale as 1.0.
    static QString encodePeaks(const QVector<float> &peaks, int sign);
    static QVector<float> decodePeaks(const QString &text, int sign);
    // Comma-terminated values in thousandths.
    static QVector<float> parsePeakText(const QString &text);

    float upperAt(int point) const;
    float lowerAt(int point) const;
    float maxUpper(int from, int to) const;
    float minLower(int from, int to) const;
    int envelopeIndexToSample(int point) const;
    int sampleToEnvelopeIndex(int frame) const;
    int msToSample(int ms) const;
    int sampleToMs(int frame) const;
    int msToEnvelopeIndex(int ms) const;
    int envelopeIndexToMs(int point) const;

    QVector<float> upperPeaks;
    QVector<float> lowerPeaks;
    float minimumValue = 0.0F;
    float maximumValue = 0.0F;
    // Frames per point.
    float subSamplingFactor = 0.0F;
    quint32 originalSamplingRate = 0;
    qint32 originalSignalLength = 0;
    // Points asked for, or at full resolution the frame count.
    qint32 envelopeLength = 0;
    bool fullResolution = false;

private:
    void computeFullResolution(TPcmSource *source);
    void computeReduced(TPcmSource *source, bool averageChannels);
    void readPeaks(QXmlStreamReader &reader, QVector<float> &peaks, int sign);
    void readCombined(QXmlStreamReader &reader);
};

#endif // DATA_CONTENT_WAVEENVELOPE_H
