#ifndef ADMIN_EMPHASISEXAMPLES_H
#define ADMIN_EMPHASISEXAMPLES_H

class TSMF;

// The three short pieces the sound settings' Emphasis tab plays, built
// with the program's current emphasis values, so that a teacher hears what
// each value does: a rhythm with its metronome, a chord progression with
// its bass line and a melody. Each builds into an empty file; a generator
// that fails leaves what it made, and the answer says whether it worked.
class TEmphasisExamples
{
public:
    // The snare drum the rhythm plays on, and the metronome's clicks on
    // the first and the other beats of a bar.
    static constexpr int RhythmDrumNote = 38;
    static constexpr int AccentClickNote = 76;
    static constexpr int BeatClickNote = 77;
    // The track of the chord example that holds its bass line.
    static constexpr int BassTrack = 3;

    TEmphasisExamples() = delete;

    // Two random bars of 4/4 in quavers and crotchets on the snare drum
    // after a bar of count-in, with metronome clicks through both bars:
    // its first beats stressed by the rhythm emphasis, the clicks by the
    // metronome emphasis on top of their own accent.
    static bool rhythm(TSMF &smf);
    // The built-in closing of a melody over two chords, in 2/4 at 75
    // crotchets a minute, its bass line louder or softer by the chord
    // emphasis.
    static bool chords(TSMF &smf);
    // Two random bars of melody in C major, 4/4, its first beats stressed by
    // the melody emphasis.
    static bool melody(TSMF &smf);
};

#endif // ADMIN_EMPHASISEXAMPLES_H
