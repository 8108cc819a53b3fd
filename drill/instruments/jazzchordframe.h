#ifndef DRILL_INSTRUMENTS_JAZZCHORDFRAME_H
#define DRILL_INSTRUMENTS_JAZZCHORDFRAME_H

#include "widgets/labelwidget.h"

// A clickable label frame holding one jazz chord symbol, sized from the
// symbol's measured width. Selection shows as a thicker plain frame.
class TJazzChordFrame : public TLabelWidget
{
    Q_OBJECT
    Q_PROPERTY(QString chord READ chord WRITE setChord)

public:
    explicit TJazzChordFrame(QWidget *parent = nullptr);

    QString chord() const { return m_chord; }
    void setChord(const QString &chord);
    void setSelected(bool selected) override;
    int symbolWidth() const { return m_symbolWidth; }

    QSize minimumSizeHint() const override;

private:
    QString m_chord;
    int m_symbolWidth = 0;
};

#endif // DRILL_INSTRUMENTS_JAZZCHORDFRAME_H
