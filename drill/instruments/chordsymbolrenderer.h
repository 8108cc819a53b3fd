#ifndef DRILL_INSTRUMENTS_CHORDSYMBOLRENDERER_H
#define DRILL_INSTRUMENTS_CHORDSYMBOLRENDERER_H

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>

class QPaintDevice;
class QPainter;

// Draws one chord symbol text, a figured symbol (numeral, stacked figures,
// applied numeral) or a jazz symbol (root, quality with superscript parts,
// slash bass), or only measures it. It lives for one measurement or one
// paint; the faces come from a table built once per process.
class TChordSymbolRenderer
{
public:
    enum RunStyle { runJazzMain = 0, runJazzSuperscript = 1, runNumeral = 2, runFigure = 3 };
    // What a character of a run draws: its own letter in the face, or a
    // sign of the music font.
    enum Sign {
        signText,
        signFlat,
        signNatural,
        signSharp,
        signMajorSeventh,
        signDiminished,
        signHalfDiminished
    };

    // Measures only: the metrics come from the faces alone.
    TChordSymbolRenderer();
    // Paints on the device through a painter of its own, begun here and
    // ended by the destructor.
    explicit TChordSymbolRenderer(QPaintDevice *device);
    // Paints with the caller's active painter, which it never ends.
    explicit TChordSymbolRenderer(QPainter *painter);
    ~TChordSymbolRenderer();
    TChordSymbolRenderer(const TChordSymbolRenderer &) = delete;
    TChordSymbolRenderer &operator=(const TChordSymbolRenderer &) = delete;

    // Draws the symbol in rect (when there is a painter) and returns its
    // size. A disabled symbol takes the skin's disabled colour whatever
    // colour is passed. Without a painter rect, colour and alignment play
    // no part.
    QSize draw(bool jazz, const QString &text, bool disabled, const QRect &rect, bool leftAligned,
               const QColor &colour);
    // The two layouts, relative to the rect's top-left corner; they draw
    // only when there is a painter.
    QSize drawFigured(const QString &text, const QRect &rect, bool leftAligned);
    QSize drawJazz(const QString &text, const QRect &rect, bool leftAligned);

    // The advance width of a run of one style.
    int runWidth(const QString &text, int style);
    // Draws a run in the painter's pen colour with its left end at x.
    void drawRun(const QString &text, int style, int x, int baseline, int superscriptBaseline);
    // The sign each character of a run draws, "!" left out.
    static QVector<Sign> runSigns(const QString &text, int style);
    // Makes a face of the table current, on the painter too when there is one.
    void selectFont(int face);

    // The face of the table at an index (a run style): the family is
    // "Lucida Grande" where it is installed, "DejaVu Sans" elsewhere.
    static QFont face(int index);

private:
    // The painter of the device constructor, which the renderer ends.
    std::unique_ptr<QPainter> m_ownPainter;
    QPainter *m_painter = nullptr;
    int m_face = -1;
    QFontMetrics m_metrics;
};

#endif // DRILL_INSTRUMENTS_CHORDSYMBOLRENDERER_H
