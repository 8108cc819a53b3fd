/*
 * Serves samples from memory through the same interface as the decoding sources, with no device
 * behind it. The constructor fixes format and length, open checks them and sets the range, and
 * readFrame copies out the frame that position points to. Since position is the only reading
 * state, rewinding is a plain assignment.
 */
#include "sound/media/rawsource.h"

#include "core/base/taskresult.h"

#include <algorithm>

namespace {

constexpr int rawMonoChannels = 1;
constexpr int rawDefaultRate = 44100;
constexpr int rawAllRead = 100;

} // namespace

TRawSource::TRawSource(const QVector<float> &samples, QObject *parent)
    : TRawSource(samples, rawDefaultRate, rawMonoChannels, parent)
{
}

TRawSource::TRawSource(const QVector<float> &samples, int samplingRate, int channels,
                       QObject *parent)
    : TPcmSource(nullptr, pkOther, parent), m_samples(samples)
{
    // Negative values become 0, which open then refuses.
    this->channels = std::max(channels, 0);
    this->samplingRate = quint32(std::max(samplingRate, 0));
    // 7 samples in 2 channels make 3 whole frames; the odd sample is left out.
    m_heldFrames = this->channels > 0 ? m_samples.size() / this->channels : 0;
    frameCount = m_heldFrames;
    frame.fill(0.0F, this->channels);
}

TRawSource::~TRawSource()
{
    detachReader();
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
    return applyRange(result);
}

bool TRawSource::readFrame(TTaskResult &result)
{
    // frameCount is public and may be changed, so the frames really held also limit reading.
    const qint64 last = std::min(frameCount, m_heldFrames);
    if (position >= last || (endFrame != 0 && position >= endFrame)) {
        emit readProgress(rawAllRead);
        frame.fill(0.0F, channels);
        return result.setError(QString(), TTaskResult::EndOfSoundData, QString());
    }
    // In stereo, frame 3 starts at sample 6.
    const float *first = m_samples.constData() + position * channels;
    std::copy(first, first + channels, frame.begin());
    advancePosition();
    return true;
}

bool TRawSource::rewind(TTaskResult &result)
{
    position = startFrame;
    result.clear();
    return true;
}
