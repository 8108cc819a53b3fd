#ifndef DRILL_INSTRUMENTS_INSTRUMENTSIZING_H
#define DRILL_INSTRUMENTS_INSTRUMENTSIZING_H

#include <QImage>
#include <QSize>
#include <QString>

class QWidget;

// The sizing the desktop piano and guitar share: their pictures are only
// ever scaled down, to fit the width and a quarter of the height of the
// screen they stand on.

// When the top-level window of the widget has a native window: the image
// ratio (2 from a device pixel ratio of 2 up, else 1) and the size of its
// screen. Leaves both unchanged otherwise; answers whether it found one.
bool instrumentScreenOf(const QWidget *widget, double &ratio, QSize &screenSize);

// The file named by the pattern with "@2x" for ratio 2 or more, at device
// pixel ratio 2, else the plain file.
QImage loadInstrumentImage(const QString &pattern, double ratio);

// The factor, at most 1, that brings a picture of the natural size to its
// target width on a screen of that size; 1 for an unknown screen.
double instrumentScale(const QSize &screenSize, int naturalWidth, int naturalHeight);

// Scaled smoothly by the factor, keeping its device pixel ratio.
QImage scaledInstrumentImage(const QImage &image, double scale);

#endif // DRILL_INSTRUMENTS_INSTRUMENTSIZING_H
