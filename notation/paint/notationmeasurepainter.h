#ifndef NOTATION_PAINT_NOTATIONMEASUREPAINTER_H
#define NOTATION_PAINT_NOTATIONMEASUREPAINTER_H

#include <QColor>

class TCanvas;
class TNotationMeasure;

// Draws a laid-out measure at its place plus (x, y): the backgrounds, the
// staff lines, the ledger lines and beams, its symbols over them and the
// whole-bar rest.
class TNotationMeasurePainter
{
public:
    explicit TNotationMeasurePainter(TNotationMeasure &measure) : m_measure(measure) {}

    void draw(TCanvas *canvas, int x, int y);

private:
    QColor barRestColour() const;

    TNotationMeasure &m_measure;
};

#endif // NOTATION_PAINT_NOTATIONMEASUREPAINTER_H
