#include "support/staffpicture.h"

#include "notation/view/canvasqt.h"

#include <QPainter>

namespace {

constexpr int staffHalfHeight = 20;
constexpr int lineSpacing = 10;

} // namespace

QImage staffPicture(const QSize &size, int middle,
                    const std::function<void(TCanvas *canvas, int middle)> &draw)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        TCanvasQt canvas(&painter);
        canvas.setAntialiasing(true);
        for (int line = -staffHalfHeight; line <= staffHalfHeight; line += lineSpacing)
            canvas.drawLine(0, middle + line, picture.width() - 1, middle + line, 1, Qt::black);
        draw(&canvas, middle);
    }
    return picture;
}
