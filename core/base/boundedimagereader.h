#ifndef CORE_BASE_BOUNDEDIMAGEREADER_H
#define CORE_BASE_BOUNDEDIMAGEREADER_H

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QString>

// Decodes a picture from outside (a library item, a saved result page, a
// bank picture of a content pack, a picture inside rich text) only when the
// size its header gives lies within the maximum side and the maximum area:
// a few kilobytes of PNG may claim a picture of a gigabyte, which is
// refused before any pixel memory is allocated. A
// format whose header gives no size is refused too. The format is taken
// from the content, never from a name, unless one is given, and then only
// that one is read.
class TBoundedImageReader
{
    Q_DECLARE_TR_FUNCTIONS(TBoundedImageReader)
    Q_DISABLE_COPY(TBoundedImageReader)

public:
    // The longest side of a picture from outside: a page scanned at 600
    // dots to the inch fits.
    static constexpr int defaultMaximumSide = 8192;
    // The most pixels of a picture from outside, whatever its depth in the
    // file: it is shown at four bytes a pixel, so 192 MB at most. A teacher's
    // photograph of 48 megapixels fits, and so does a page scanned at 600
    // dots to the inch.
    static constexpr qint64 defaultMaximumArea = qint64(8000) * 6000;

    explicit TBoundedImageReader(QIODevice *device, const QByteArray &format = QByteArray());
    explicit TBoundedImageReader(const QByteArray &bytes, const QByteArray &format = QByteArray());

    void setMaximumSide(int side) { m_maximumSide = side; }
    void setMaximumArea(qint64 pixels) { m_maximumArea = pixels; }
    // The picture; a null image, with the reason in errorString(), when the
    // bytes hold none, or one over the maximum side or area.
    QImage read();
    QString errorString() const { return m_error; }

    // The picture of the bytes at the default maximum, or a null image.
    static QImage fromData(const QByteArray &bytes);

private:
    // Whether the size lies within the bound; else the error says why not.
    bool fits(const QSize &size);

    QBuffer m_buffer;
    QImageReader m_reader;
    int m_maximumSide = defaultMaximumSide;
    qint64 m_maximumArea = defaultMaximumArea;
    QString m_error;
};

#endif // CORE_BASE_BOUNDEDIMAGEREADER_H
