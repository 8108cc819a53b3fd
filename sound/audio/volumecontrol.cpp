/*
 * Limits a new volume to its range and emits the signal only for a real change.
 */
#include "sound/audio/volumecontrol.h"

void TVolumeControl::setVolume(float value)
{
    const float bounded = qBound(0.0f, value, 1.0f);
    if (qFuzzyCompare(bounded, m_volume))
        return;
    m_volume = bounded;
    emit volumeLevelChanged(m_volume);
}
