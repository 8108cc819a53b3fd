#ifndef NOTATION_PAINT_NOTATIONEVENTPAINTER_H
#define NOTATION_PAINT_NOTATIONEVENTPAINTER_H

class QColor;
class TCanvas;
class TNotationEvent;
class TNotationNote;

// Draws one laid-out event at its place plus (x, y): rest or heads, stem,
// flag, dots, signs, ties and tuplet mark; the ledger lines and beams on
// their own, since the division and the voice draw those first.
class TNotationEventPainter
{
public:
    explicit TNotationEventPainter(const TNotationEvent &event) : m_event(event) {}

    void draw(TCanvas *canvas, int x, int y) const;
    void drawLedgerLines(TCanvas *canvas, int x, int y) const;
    void drawBeamSegment(TCanvas *canvas, int x, int y, int level, const TNotationEvent *other,
                         const QColor &colour, bool mark) const;
    void drawBeamStub(TCanvas *canvas, int x, int y, int level, bool toTheRight,
                      const QColor &colour, bool mark) const;

private:
    void drawTies(TCanvas *canvas, int x, int y, const TNotationNote *note,
                  const QColor &lineColour) const;
    void drawTuplet(TCanvas *canvas, int x, int y, const QColor &lineColour) const;

    const TNotationEvent &m_event;
};

#endif // NOTATION_PAINT_NOTATIONEVENTPAINTER_H
