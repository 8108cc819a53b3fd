#ifndef DRILL_INSTRUMENTS_SCALEWIDGET_H
#define DRILL_INSTRUMENTS_SCALEWIDGET_H

#include "drill/instruments/toolwindow.h"
#include "theory/interval.h"

#include <QList>

// Pictures the steps of the major scale twice: a staircase of bars, one per
// degree, as high as its semitones above the tonic, and a clock of the
// twelve semitones with a sector for each step.
class TScaleWidget : public TToolWindow
{
    Q_OBJECT

public:
    explicit TScaleWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    const QList<TIntervalNameClass::Type> &intervals() const { return m_intervals; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<TIntervalNameClass::Type> m_intervals;
};

#endif // DRILL_INSTRUMENTS_SCALEWIDGET_H
