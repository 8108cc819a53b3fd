#ifndef DRILL_INSTRUMENTS_PIANOWIDGETMOBILE_H
#define DRILL_INSTRUMENTS_PIANOWIDGETMOBILE_H

#include "drill/instruments/pianowidget.h"

#include <QPointer>
#include <QScrollArea>

// The piano of the small-screen skins: unscaled key images, the key gap
// and label size of the device kind, inside a scroll area that it scrolls
// to its marked keys.
class TPianoWidgetMobile : public TPianoWidget
{
    Q_OBJECT

public:
    explicit TPianoWidgetMobile(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    void setScrollArea(QScrollArea *scrollArea) { m_scrollArea = scrollArea; }
    // The left edge of the key as painted; 0 outside the keyboard.
    int keyX(int key) const;
    void scrollToMarks();

public slots:
    void updateLayout();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QScrollArea> m_scrollArea;
};

#endif // DRILL_INSTRUMENTS_PIANOWIDGETMOBILE_H
