#ifndef NOTATION_MOUSE_NOTATIONBEAMEDIT_H
#define NOTATION_MOUSE_NOTATIONBEAMEDIT_H

class TNotationPrompt;
class TNotationScore;
class TNotationVoice;

// Beam editing by mouse in one voice: the hard mode one level at a time,
// the easy mode whole joins following the reference voice of the score's
// hover record. Hover previews the proposal at (x, y) in the neighbours of
// the prompt; false when there is none. Apply commits it; false when
// nothing changed. The preview lives in the prompt's neighbours, so the
// hard mode's commit needs no voice.
class TNotationBeamEdit
{
public:
    explicit TNotationBeamEdit(TNotationVoice &voice);

    bool hover(int x, int y, const TNotationScore &score, TNotationPrompt &prompt);
    static bool apply(TNotationPrompt &prompt);
    // The easy mode also completes the stubs and deeper levels of the joined
    // runs.
    bool apply(const TNotationScore &score, TNotationPrompt &prompt);

private:
    // Deeper levels of every run joined at the first level: joined where
    // both values need them and the reference joins them, else stubs.
    void completeSecondaryLevels(const TNotationVoice &reference);

    TNotationVoice &m_voice;
};

#endif // NOTATION_MOUSE_NOTATIONBEAMEDIT_H
