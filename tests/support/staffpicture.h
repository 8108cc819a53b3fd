#ifndef TESTS_SUPPORT_STAFFPICTURE_H
#define TESTS_SUPPORT_STAFFPICTURE_H

#include <QImage>
#include <QSize>

#include <functional>

class TCanvas;

// A white picture of the given size with a five-line staff across it, its
// middle line at middle and its lines 10 pixels apart; draw then paints the
// symbols on an antialiased canvas over it, for the reference images.
QImage staffPicture(const QSize &size, int middle,
                    const std::function<void(TCanvas *canvas, int middle)> &draw);

#endif // TESTS_SUPPORT_STAFFPICTURE_H
