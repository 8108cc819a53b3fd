/*
 * Moves a microphone between closed, open and recording by flags alone, emitting recordingStopped
 * once for each recording that ends.
 */
#include "scriptedwaveinput.h"

#include "sound/audio/volumecontrol.h"

ScriptedWaveInput::ScriptedWaveInput(const QString &name)
    : TWaveInput(name)
{
    volumeControl = new TVolumeControl(this);
}

QString ScriptedWaveInput::open()
{
    isOpen = m_openError.isEmpty();
    return m_openError;
}

void ScriptedWaveInput::close()
{
    // Stops first, so that closing during a recording reports its end too.
    stop();
    isOpen = false;
}

QString ScriptedWaveInput::start()
{
    isRecording = isOpen;
    return QString();
}

void ScriptedWaveInput::stop()
{
    if (!isRecording)
        return;
    isRecording = false;
    emit recordingStopped();
}
