/*
 * Renders a widget once into an image and answers questions about its pixels. The constructor
 * takes the picture; part and colourAt translate a widget's own coordinates into the root's before
 * reading it. The static scans walk whichever image they are handed, so they also work on a
 * cut-out from part. What the widget does afterwards no longer changes the picture.
 */
#include "support/widgetpicture.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace {

// Pixels fainter than this are the antialiased fringe, not ink.
const int opaqueAlpha = 128;

bool near(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace

WidgetPicture::WidgetPicture(QWidget *root, const QString &name)
    : m_root(root)
{
    // Runs the events already queued, so that a resize or repaint still pending is in the picture.
    QApplication::processEvents();
    m_image = root->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    m_image.setDevicePixelRatio(1.0);
    const QString path = QDir::temp().filePath(QStringLiteral("korvel-%1.png").arg(name));
    if (m_image.save(path))
        qInfo("Picture: %s", qPrintable(path));
}

QImage WidgetPicture::part(const QWidget *widget, const QRect &area) const
{
    // A 0 by 0 area is null as well, so it too selects the whole widget.
    const QRect local = area.isNull() ? widget->rect() : area;
    return m_image.copy(QRect(widget->mapTo(m_root, local.topLeft()), local.size()));
}

QColor WidgetPicture::colourAt(const QWidget *widget, const QPoint &point) const
{
    return m_image.pixelColor(widget->mapTo(m_root, point));
}

QRect WidgetPicture::inkBounds(const QImage &image, const QColor &background, int tolerance)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Uniting with a null rectangle gives the other one, so the first ink pixel starts the
            // bounds. Ink at (2,3) and (5,4) ends as x 2, y 3, width 4, height 2.
            if (!near(image.pixelColor(x, y), background, tolerance))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

bool WidgetPicture::shows(const QImage &image, const QColor &colour, int tolerance)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixelColor(x, y), colour, tolerance))
                return true;
        }
    }
    return false;
}

int WidgetPicture::darkest(const QImage &image)
{
    // An image without opaque pixels keeps this 255, the same answer as a white one.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() >= opaqueAlpha)
                darkest = qMin(darkest, pixel.lightness());
        }
    }
    return darkest;
}
