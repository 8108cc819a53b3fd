/*
 * Supplies what a concrete source inherits: info queries that know no item, an encode that
 * succeeds without writing, storage for the range to play, and the release of a registered reader
 * on destruction.
 */
#include "sound/media/mediasource.h"

#include "core/base/taskresult.h"
#include "sound/media/mediasourcereader.h"

TMediaSource::TMediaSource(QIODevice *device, QObject *parent)
    : QObject(parent), device(device)
{
}

TMediaSource::~TMediaSource()
{
    detachReader();
}

void TMediaSource::detachReader()
{
    if (TMediaSourceReader *reader = m_reader) {
        // Cleared before the call, so a second detach finds null and the reader is told only once.
        m_reader = nullptr;
        reader->sourceDestroyed(this);
    }
}

bool TMediaSource::intInfo(int item, int &value) const
{
    Q_UNUSED(item)
    value = 0;
    return false;
}

bool TMediaSource::textInfo(int item, QString &text) const
{
    Q_UNUSED(item)
    text.clear();
    return false;
}

bool TMediaSource::encode(QIODevice *out, TTaskResult &result)
{
    Q_UNUSED(out)
    result.clear();
    return true;
}

void TMediaSource::setPositions(int start, int end)
{
    startPos = start;
    endPos = end;
}

void TMediaSource::setBeats(int start, int afterBeat)
{
    startBeat = start;
    endAfterBeat = afterBeat;
}
