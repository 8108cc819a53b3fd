#ifndef DRILL_INSTRUMENTS_GUITARWIDGETDESKTOP_H
#define DRILL_INSTRUMENTS_GUITARWIDGETDESKTOP_H

#include "drill/instruments/guitarwidget.h"

#include <QPixmap>
#include <QSize>

// The desktop guitar: scales the fretboard to the screen of its parent's
// window and shows a black note button, named after the note under the
// pointer, that follows the mouse.
class TGuitarWidgetDesktop : public TGuitarWidget
{
    Q_OBJECT

public:
    explicit TGuitarWidgetDesktop(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Recomputes only when the screen size or the image ratio changed.
    void updateLayout();
    const TGuitarPosition &hover() const { return m_hover; }

    void setNoteLabels(const QMap<int, TNoteName> &spelling) override;
    void setTreatAsSharp(bool sharp) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPixmap m_fretboardSource;
    QPixmap m_blueSource;
    QPixmap m_blackSource;
    TGuitarPosition m_hover;
    QSize m_screenSize{-1, -1};
    double m_imageRatio = 0.0;
};

#endif // DRILL_INSTRUMENTS_GUITARWIDGETDESKTOP_H
