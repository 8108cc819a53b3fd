#ifndef NOTATION_VIEW_NOTATIONDURATION_H
#define NOTATION_VIEW_NOTATIONDURATION_H

#include <QColor>
#include <QRect>
#include <QWidget>

// A small passive widget that shows one rhythmic value in the music font:
// a note of a duration code with its dots, or a rest (for example the beat
// unit beside a tempo number). It takes no input and fixes its own size to
// the symbol, scaled by zoom percent, plus its contents margins.
//
// Mode 0 shows the value. Other modes show that glyph of the notation glyph
// table in its measured rectangle.
class TNotationDuration : public QWidget
{
public:
    TNotationDuration(QWidget *parent, int glyph, int bottomMargin, int zoom, int duration,
                      bool centreInParent);

    void setDuration(int duration, int dots, bool rest);
    void setColour(const QColor &colour);

    int glyph() const { return m_glyph; }
    int duration() const { return m_duration; }
    int dots() const { return m_dots; }
    bool isRest() const { return m_rest; }
    int zoom() const { return m_zoom; }
    // The symbol's bounds at zoom 100, before the margins.
    QRect symbolRect() const { return m_symbolRect; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Placed
    {
        QChar character;
        QPointF position;
    };
    QList<Placed> layoutSymbol() const;
    bool isLongNote() const;
    void updateSize();
    void drawSymbol(QPainter &painter, const QPointF &origin, const QColor &colour) const;

    int m_glyph = 0;
    int m_zoom = 100;
    int m_duration = 4;
    int m_dots = 0;
    bool m_rest = false;
    QColor m_colour;
    QRect m_symbolRect;
};

#endif // NOTATION_VIEW_NOTATIONDURATION_H
