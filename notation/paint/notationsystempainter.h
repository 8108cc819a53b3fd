#ifndef NOTATION_PAINT_NOTATIONSYSTEMPAINTER_H
#define NOTATION_PAINT_NOTATIONSYSTEMPAINTER_H

class TCanvas;
class TNotationSystem;

// Draws a laid-out system at its place plus (x, y): the part names, the
// braces and the system line, then the bars that reach between clipLeft and
// clipRight (unscaled x), starting one bar early for what leans into view.
class TNotationSystemPainter
{
public:
    explicit TNotationSystemPainter(TNotationSystem &system) : m_system(system) {}

    void draw(TCanvas *canvas, int x, int y, int clipLeft, int clipRight);

private:
    TNotationSystem &m_system;
};

#endif // NOTATION_PAINT_NOTATIONSYSTEMPAINTER_H
