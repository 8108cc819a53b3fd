#ifndef SOUND_ALSA_ALSASOUNDSYSTEMS_H
#define SOUND_ALSA_ALSASOUNDSYSTEMS_H

// The ALSA back ends of the sound interfaces: installs the factories that
// make the ALSA wave and MIDI systems. The program's start-up and the test
// registry call it, before either system is first used.
class TAlsaSoundSystems
{
public:
    static void install();
};

#endif // SOUND_ALSA_ALSASOUNDSYSTEMS_H
