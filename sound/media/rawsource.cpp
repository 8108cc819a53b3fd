#include "sound/media/rawsource.h"

#include "core/base/taskresult.h"

#include <algorithm>

namespace {

constexpr qint64 rawMsPerSecond = 1000;
constexpr int allRead = 100;

} // namespace

TRawSource::TRawSource(const QVector<float> &samples, int samplingRate, int channels,
                       QObject *parent)
    : TPcmSource(nullptr, parent), m_samples(samples)
{
    this->channels = std::max(channels, 0);
    this->samplingRate = quint32(std::max(samplingRate, 0));
    m_heldFrames = this->channels > 0 ? m_samples.size() / this->channels : 0;
    frameCount = m_heldFrames;
    frame.fill(0.0F, this->channels);
}

TRawSource::~TRawSource()
{
    detachReader();
}

int TRawSource::durationMs() const
{
    return samplingRate > 0 ? int(frameCount * rawMsPerSecond / samplingRate) : 0;
}

bool TRawSource::open(TTaskResult &result)
{
    if (channels == 0)
        return result.setError(tr("Unable to open raw source, channels = 0."),
                               TTaskResult::GeneralError, QString());
    if (samplingRate == 0)
        return result.setError(tr("Unable to open raw source, rate = 0."),
                               TTaskResult::GeneralError, QString());
    position = 0;
    result.clear();
    return true;
}

bool TRawSource::readFrame(TTaskResult &result)
{
    if (position >= std::min(frameCount, m_heldFrames)) {
        emit readProgress(allRead);
        frame.fill(0.0F, channels);
        return result.setError(QString(), TTaskResult::EndOfSoundData, QString());
    }
    const float *first = m_samples.constData() + position * channels;
    std::copy(first, first + channels, frame.begin());
    ++position;
    return true;
}

bool TRawSource::rewind(TTaskResult &result)
{
    position = 0;
    result.clear();
    return true;
}
