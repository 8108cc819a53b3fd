/*
 * Tracks the open and started flags without a device; closing clears both.
 */
#include "scriptedmidiinput.h"

ScriptedMidiInput::ScriptedMidiInput(const QString &name)
    : TMidiInput(name)
{
}

QString ScriptedMidiInput::open()
{
    isOpen = m_openError.isEmpty();
    return m_openError;
}

void ScriptedMidiInput::close()
{
    isOpen = false;
    isStarted = false;
}

QString ScriptedMidiInput::start()
{
    // Starting a closed input leaves it stopped, yet still returns no error.
    isStarted = isOpen;
    return QString();
}

void ScriptedMidiInput::stop()
{
    isStarted = false;
}
