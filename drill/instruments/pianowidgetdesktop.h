#ifndef DRILL_INSTRUMENTS_PIANOWIDGETDESKTOP_H
#define DRILL_INSTRUMENTS_PIANOWIDGETDESKTOP_H

#include "drill/instruments/pianowidget.h"

#include <QImage>
#include <QSize>

// The desktop piano: scales its key images to the screen of its parent's
// window and can show a single octave.
class TPianoWidgetDesktop : public TPianoWidget
{
    Q_OBJECT
    Q_PROPERTY(bool oneOctave READ isOneOctave WRITE setOneOctave)

public:
    explicit TPianoWidgetDesktop(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Before the first show the layout follows at once; afterwards only the
    // picture changes.
    void setOneOctave(bool oneOctave);
    // Loads and scales the key images and fixes the size; without force
    // only when the screen size or the image ratio changed.
    void updateLayout(bool force);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QImage m_sources[KeyImageCount];
    QSize m_screenSize{-1, -1};
    double m_imageRatio = 0.0;
    bool m_wasShown = false;
};

#endif // DRILL_INSTRUMENTS_PIANOWIDGETDESKTOP_H
