#ifndef DRILL_INSTRUMENTS_JAZZCHORDFRAME_H
#define DRILL_INSTRUMENTS_JAZZCHORDFRAME_H

#include "widgets/labelwidget.h"

// A clickable label frame holding one jazz chord symbol, sized from the
// symbol's measured width. Selection shows as a thicker plain frame; the
// style sheet selects on the dynamic property "highlighted".
class TJazzChordFrame : public TLabelWidget
{
    Q_OBJECT
    Q_PROPERTY(QString chord READ chord WRITE setChord)

public:
    explicit TJazzChordFrame(QWidget *parent = nullptr);

    QString chord() const { return m_chord; }
    // An equal text changes nothing: no measuring, no repaint.
    void setChord(const QString &chord);
    void setSelected(bool selected) override;
    // Marks the frame for the style sheet; there is no way back.
    void setHighlighted();
    int symbolWidth() const { return m_symbolWidth; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_chord;
    int m_symbolWidth = 0;
};

#endif // DRILL_INSTRUMENTS_JAZZCHORDFRAME_H
