#ifndef NOTATION_VIEW_NOTATIONDURATION_H
#define NOTATION_VIEW_NOTATIONDURATION_H

#include <QColor>
#include <QRect>
#include <QWidget>

#include <memory>

class TNotationEvent;
class TNotationEventDivision;

// A small passive widget that shows one rhythmic value as the notation
// engine draws it (for example the beat unit beside a tempo number): a
// note B5, on the middle line of a treble staff, or a rest, as a real event
// in its own division, laid out and drawn by the notation model. It takes
// no input and fixes its own size to the symbol, scaled by zoom percent,
// plus its contents margins. Disabled, it looks engraved.
//
// Glyph 0 shows the event. Other glyphs show that glyph of the notation
// glyph table in its measured rectangle.
class TNotationDuration : public QWidget
{
public:
    // Whole notes and breves have no stem to give them height: they sit
    // this much lower in a widget this much taller.
    static constexpr int longNoteDrop = 4;

    TNotationDuration(QWidget *parent, int glyph, int bottomMargin, int zoom, int duration,
                      bool centreInParent);
    ~TNotationDuration() override;

    void setDuration(int duration, int dots, bool rest);
    void setColour(const QColor &colour);

    int glyph() const { return m_glyph; }
    int duration() const;
    int dots() const;
    bool isRest() const;
    int zoom() const { return m_zoom; }
    const TNotationEvent &notationEvent() const { return *m_event; }
    // The symbol's bounds at zoom 100, before the margins.
    QRect symbolRect() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool isLongNote() const;
    void layoutEvent();
    void updateSize();
    void drawSymbol(QPainter &painter, const QPoint &origin, const QColor &colour);

    int m_glyph = 0;
    std::unique_ptr<TNotationEventDivision> m_division;
    std::unique_ptr<TNotationEvent> m_event;
    int m_zoom = 100;
};

#endif // NOTATION_VIEW_NOTATIONDURATION_H
