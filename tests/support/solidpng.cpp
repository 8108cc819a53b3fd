#include "support/solidpng.h"

#include <QBuffer>
#include <QImage>

QByteArray solidPng(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray largeBlankPng(int side) { return largeSolidPng(side, Qt::white); }

QByteArray largeSolidPng(int side, const QColor &colour)
{
    QImage image(side, side, QImage::Format_Mono);
    image.setColorTable({colour.rgb(), colour.rgb()});
    image.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
