/*
 * Stores the device's name; opening and starting are left to derived classes.
 */
#include "sound/midi/midiinput.h"

TMidiInput::TMidiInput(const QString &name)
    : name(name)
{
}
