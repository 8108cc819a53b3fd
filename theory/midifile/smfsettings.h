#ifndef THEORY_MIDIFILE_SMFSETTINGS_H
#define THEORY_MIDIFILE_SMFSETTINGS_H

// The program settings that building MIDI files follows: the channel volume
// of parts without their own, the accent of metronome downbeats and how much
// louder the bass of a written chord progression sounds. The
// program settings install the provider when the application starts;
// without one the defaults below hold, which are the settings' own.
class TSMFSettings
{
public:
    using Provider = TSMFSettings (*)();

    static TSMFSettings current();
    // Returns the provider it replaces; a null provider goes back to the
    // defaults.
    static Provider install(Provider provider);

    int midiVolume = 100;
    int metronomeAccent = 32;
    int chordAccent = 0;
};

#endif // THEORY_MIDIFILE_SMFSETTINGS_H
