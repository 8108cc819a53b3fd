#ifndef TESTS_SUPPORT_VOICEUSER_H
#define TESTS_SUPPORT_VOICEUSER_H

#include <QSharedPointer>

class TUser;

// A logged-in student whose own voice range runs from the low to the high
// MIDI number (sharps), as the singing drills read it from the user record.
QSharedPointer<TUser> userWithVoiceRange(int lowMidi, int highMidi);

#endif // TESTS_SUPPORT_VOICEUSER_H
