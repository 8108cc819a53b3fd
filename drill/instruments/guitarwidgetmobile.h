#ifndef DRILL_INSTRUMENTS_GUITARWIDGETMOBILE_H
#define DRILL_INSTRUMENTS_GUITARWIDGETMOBILE_H

#include "drill/instruments/guitarwidget.h"

#include <QPointer>
#include <QScrollArea>

// The guitar of the small-screen skins: the fretboard at the string
// spacing of the device kind, scaled down to the height of its scroll
// area, which it scrolls to its marks.
class TGuitarWidgetMobile : public TGuitarWidget
{
    Q_OBJECT

public:
    explicit TGuitarWidgetMobile(QScrollArea *scrollArea, QWidget *parent = nullptr,
                                 Qt::WindowFlags flags = {});

    void setScrollArea(QScrollArea *scrollArea) { m_scrollArea = scrollArea; }
    void updateLayout();
    void scrollToMarks();

public slots:
    void screenSizeChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QScrollArea> m_scrollArea;
};

#endif // DRILL_INSTRUMENTS_GUITARWIDGETMOBILE_H
