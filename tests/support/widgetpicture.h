#ifndef TESTS_SUPPORT_WIDGETPICTURE_H
#define TESTS_SUPPORT_WIDGETPICTURE_H

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

// A picture of a widget as the user sees it, taken once pending layouts
// have settled, with the questions a person asks of such a picture: what
// colour lies under a point, where the ink is, how dark it gets. The
// picture is also written as korvel-<name>.png in the temporary folder,
// and named in the test log, for people to look at.
class WidgetPicture
{
public:
    WidgetPicture(QWidget *root, const QString &name);

    const QImage &image() const { return m_image; }

    // The part that shows area (by default the whole widget) of widget, the
    // root or a widget inside it, in that widget's coordinates.
    QImage part(const QWidget *widget, const QRect &area = QRect()) const;
    QColor colourAt(const QWidget *widget, const QPoint &point) const;

    // The smallest rectangle around the pixels of image that differ from
    // background by more than tolerance in a colour channel or in opacity;
    // null when there are none.
    static QRect inkBounds(const QImage &image, const QColor &background, int tolerance = 48);
    // Whether a pixel of image lies within tolerance of colour in every
    // channel.
    static bool shows(const QImage &image, const QColor &colour, int tolerance = 24);
    // The lowest lightness (0 black to 255 white) of the opaque pixels.
    static int darkest(const QImage &image);

private:
    const QWidget *m_root;
    QImage m_image;
};

#endif // TESTS_SUPPORT_WIDGETPICTURE_H
