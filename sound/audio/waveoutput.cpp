/*
 * Holds the part of an output that needs no device: ending a play, and volume through an optional
 * control.
 */
#include "sound/audio/waveoutput.h"

#include "sound/audio/volumecontrol.h"

TWaveOutput::TWaveOutput(const QString &name, QObject *parent)
    : QObject(parent), name(name)
{
}

void TWaveOutput::stop(bool withSecondary)
{
    Q_UNUSED(withSecondary)
    if (!isPlaying)
        return;
    // Cleared before the report, so a slot that calls stop again returns at once.
    isPlaying = false;
    emit playProgress(0, Stopped);
}

void TWaveOutput::setVolume(float value)
{
    if (volumeControl)
        volumeControl->setVolume(value);
}

float TWaveOutput::volume() const
{
    return volumeControl ? volumeControl->volume() : 1.0f;
}
