/*
 * Makes a user with a custom voice range, its MIDI bounds converted through TPitch into the text
 * form the user stores.
 */
#include "support/voiceuser.h"

#include "data/session/user.h"
#include "theory/pitch.h"

QSharedPointer<TUser> userWithVoiceRange(int lowMidi, int highMidi)
{
    auto user = QSharedPointer<TUser>::create();
    TPitch low;
    low.setFromMidi(lowMidi, true);
    TPitch high;
    high.setFromMidi(highMidi, true);
    user->RANGE_CUSTOM = true;
    user->RANGE_START = low.storageText();
    user->RANGE_FINISH = high.storageText();
    return user;
}
