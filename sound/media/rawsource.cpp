#include "sound/media/rawsource.h"

#include "core/base/taskresult.h"

TRawSource::TRawSource(const QVector<qint16> &samples, int sampleRate, QObject *parent)
    : TPcmSource(nullptr, parent), m_samples(samples), m_sampleRate(sampleRate)
{
}

int TRawSource::durationMs() const
{
    return m_sampleRate > 0 ? int(qint64(m_samples.size()) * 1000 / m_sampleRate) : 0;
}

bool TRawSource::open(TTaskResult &result)
{
    result.clear();
    return true;
}

bool TRawSource::readFrame(TTaskResult &result)
{
    return result.setError(QString(), TTaskResult::EndOfSoundData, QString());
}

bool TRawSource::rewind(TTaskResult &result)
{
    result.clear();
    return true;
}
