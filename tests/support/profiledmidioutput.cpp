/*
 * Builds a recording output around its own copy of the given traits, and can append one to the
 * MIDI system while handing the test the same pointer.
 */
#include "profiledmidioutput.h"

#include "sound/midi/midisystem.h"

ProfiledMidiOutput::ProfiledMidiOutput(const QString &name, const Profile &profile)
    : RecordingMidiOutput(name), m_profile(profile)
{
}

ProfiledMidiOutput *ProfiledMidiOutput::addToMidiSystem(const QString &name,
                                                        const Profile &profile)
{
    auto *output = new ProfiledMidiOutput(name, profile);
    TMidiSystem::instance()->outputs.append(output);
    return output;
}
