#ifndef DRILL_INSTRUMENTS_CHORDSYMBOLRENDERER_H
#define DRILL_INSTRUMENTS_CHORDSYMBOLRENDERER_H

#include <QColor>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>

// Lays out one chord symbol text, a figured symbol (numeral, stacked
// figures, applied numeral) or a jazz symbol (root, quality with
// superscript parts, slash bass), and gives its size. It lives for one
// measurement; the faces come from a table built once per process.
class TChordSymbolRenderer
{
public:
    enum RunStyle { runJazzMain = 0, runJazzSuperscript = 1, runNumeral = 2, runFigure = 3 };

    TChordSymbolRenderer();

    // The symbol's size; rect, colour and alignment play no part while
    // the renderer only measures.
    QSize draw(bool jazz, const QString &text, bool disabled, const QRect &rect, bool leftAligned,
               const QColor &colour);
    QSize drawFigured(const QString &text, const QRect &rect, bool leftAligned);
    QSize drawJazz(const QString &text, const QRect &rect, bool leftAligned);

    // The advance width of a run of one style.
    int runWidth(const QString &text, int style);

private:
    void selectFont(int face);
    int tightHeight(const QString &text, int face);

    int m_face = -1;
    QFontMetrics m_metrics;
};

#endif // DRILL_INSTRUMENTS_CHORDSYMBOLRENDERER_H
