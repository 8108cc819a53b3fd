/*
 * Decodes a picture blob through a size-limited PNG reader and turns a failed read into a null
 * pixmap.
 */
#include "theory/catalogues/pictureblob.h"

#include "core/base/boundedimagereader.h"

QPixmap pixmapFromPictureBlob(const QByteArray &bytes)
{
    TBoundedImageReader reader(bytes, "PNG");
    reader.setMaximumSide(kPictureBlobMaxSide);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
