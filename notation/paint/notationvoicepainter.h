#ifndef NOTATION_PAINT_NOTATIONVOICEPAINTER_H
#define NOTATION_PAINT_NOTATIONVOICEPAINTER_H

class TCanvas;
class TNotationVoice;

// Draws a laid-out voice's beams at the measure's place (x, y): full beams
// to the neighbour, stubs where a beam is broken; a beam being deleted or
// previewed is grey, a highlighted one red. The events draw themselves.
class TNotationVoicePainter
{
public:
    explicit TNotationVoicePainter(const TNotationVoice &voice) : m_voice(voice) {}

    void drawBeams(TCanvas *canvas, int x, int y) const;

private:
    const TNotationVoice &m_voice;
};

#endif // NOTATION_PAINT_NOTATIONVOICEPAINTER_H
