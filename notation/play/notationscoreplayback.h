#ifndef NOTATION_PLAY_NOTATIONSCOREPLAYBACK_H
#define NOTATION_PLAY_NOTATIONSCOREPLAYBACK_H

class TMidiPlayPart;
class TMidiPlayScore;
class TNotationEvent;
class TNotationPart;
class TNotationScore;

// Plays a score: builds the playback score of what is asked (the whole
// score, a part, a bar column or what the mouse is over), adds the
// metronome clicks and count-in the score's settings ask for, and hands
// the MIDI file to the score's player hooks with the range the play
// position is shown in. Also fills a score from a playback score (a MIDI
// import).
class TNotationScorePlayback
{
public:
    explicit TNotationScorePlayback(TNotationScore &score) : m_score(score) {}

    // False when there is nothing to play.
    bool play();
    void playPart(int i);
    // bar < 0 plays the playback parts whole.
    void playBar(int bar);
    // What the mouse is over at the selection level: the whole score, the
    // part, the bar column, the measure or the event (its notes alone, in
    // its part's sound, without clicks).
    void playSelectionClick();
    // Replaces the content by the playback score's parts.
    void setFromMusicTracks(const TMidiPlayScore &playback);

private:
    void startPlayback(TMidiPlayScore &playback, int clickBars, int firstPart, int lastPart,
                       int offset);
    // One play part holding the event's notes in the part's sound.
    TMidiPlayPart eventPlayPart(const TNotationPart &part, const TNotationEvent &event) const;

    TNotationScore &m_score;
};

#endif // NOTATION_PLAY_NOTATIONSCOREPLAYBACK_H
