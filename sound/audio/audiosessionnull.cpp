#include "sound/audio/audiosessionnull.h"

#include "core/base/singleton.h"

namespace {

TSingleton<TAudioSessionNull> nullAudioSession;

} // namespace

TAudioSessionNull::TAudioSessionNull(QObject *parent)
    : TAudioSession(parent)
{
}

TAudioSessionNull *TAudioSessionNull::instance()
{
    return nullAudioSession.instance();
}

bool TAudioSessionNull::activate(uint flags)
{
    m_recordingAvailable = (flags & kRecordFlag) != 0;
    emit recordingAvailableChanged(m_recordingAvailable);
    return true;
}

bool TAudioSessionNull::deactivate()
{
    emit recordingAvailableChanged(false);
    m_recordingAvailable = false;
    return true;
}
