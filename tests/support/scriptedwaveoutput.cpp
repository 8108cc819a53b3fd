/*
 * Stands in for an audio device: the play calls append their source to a list and succeed without
 * using the result, loop or gain. The lists hold QPointers, so an entry turns null once its source
 * is deleted.
 */
#include "scriptedwaveoutput.h"

#include "sound/audio/volumecontrol.h"
#include "sound/media/pcmsource.h"

ScriptedWaveOutput::ScriptedWaveOutput(const QString &name)
    : TWaveOutput(name)
{
    volumeControl = new TVolumeControl(this);
}

QString ScriptedWaveOutput::open()
{
    opened = openError.isEmpty();
    return openError;
}

void ScriptedWaveOutput::close()
{
    // The base class's stop runs here while isOpen still answers true.
    stop(true);
    opened = false;
    ++closes;
}

bool ScriptedWaveOutput::play(TPcmSource *source, TTaskResult &result, bool loop, float gain)
{
    Q_UNUSED(result)
    Q_UNUSED(loop)
    Q_UNUSED(gain)
    played.append(source);
    isPlaying = true;
    return true;
}

bool ScriptedWaveOutput::playOnSecondary(TPcmSource *source, TTaskResult &result, float gain)
{
    Q_UNUSED(result)
    Q_UNUSED(gain)
    playedOnSecondary.append(source);
    return true;
}

void ScriptedWaveOutput::setFadeIn(bool on, int ms)
{
    fadeIn = on;
    fadeInMs = ms;
}
