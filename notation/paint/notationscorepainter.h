#ifndef NOTATION_PAINT_NOTATIONSCOREPAINTER_H
#define NOTATION_PAINT_NOTATIONSCOREPAINTER_H

class TCanvas;
class TNotationScore;
struct TNotationSelectionRange;

// Draws a laid-out score on a canvas (laying it out first when it is not):
// the visible systems, the prompt, the cross marker, the selection,
// recorded taps and the play-position line, scaled by the score's zoom.
class TNotationScorePainter
{
public:
    TNotationScorePainter(TNotationScore &score, TCanvas *canvas)
        : m_score(score), m_canvas(canvas)
    {
    }

    // top..bottom and left..right: the visible area, unscaled.
    void draw(int top, int bottom, int left, int right);

private:
    void drawSelection();
    void drawSelectionPart(const TNotationSelectionRange &range);
    void drawPlayPosition();
    void drawTaps(int part);

    TNotationScore &m_score;
    TCanvas *m_canvas;
};

#endif // NOTATION_PAINT_NOTATIONSCOREPAINTER_H
