/*
 * Wraps QImageReader so that the size is checked twice, from the header before decoding and on the
 * decoded image. Each failure leaves its reason in m_error and gives a null image.
 */
#include "core/base/boundedimagereader.h"

TBoundedImageReader::TBoundedImageReader(QIODevice *device, const QByteArray &format)
    : m_reader(device, format)
{
    if (format.isEmpty())
        m_reader.setDecideFormatFromContent(true);
    else
        m_reader.setAutoDetectImageFormat(false);
}

TBoundedImageReader::TBoundedImageReader(const QByteArray &bytes, const QByteArray &format)
    : TBoundedImageReader(&m_buffer, format)
{
    // Filled only here, since the constructor delegated to is what builds the buffer; the reader
    // does not touch it before read().
    m_buffer.setData(bytes);
    m_buffer.open(QIODevice::ReadOnly);
}

QImage TBoundedImageReader::read()
{
    const QSize size = m_reader.size();
    if (!size.isValid()) {
        // canRead() tells a recognised format that gives no size from bytes that are no picture,
        // for which the reader has its own message.
        m_error = m_reader.canRead() ? tr("The picture gives no size.") : m_reader.errorString();
        return QImage();
    }
    if (!fits(size))
        return QImage();
    QImage image = m_reader.read();
    if (image.isNull()) {
        m_error = m_reader.errorString();
        return QImage();
    }
    // A handler whose picture differs from its header's size is held to the
    // same bound.
    if (!fits(image.size()))
        return QImage();
    m_error.clear();
    return image;
}

bool TBoundedImageReader::fits(const QSize &size)
{
    if (size.width() > m_maximumSide || size.height() > m_maximumSide) {
        m_error = tr("The picture of %1 by %2 pixels is larger than %3 pixels a side.")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(m_maximumSide);
        return false;
    }
    // Sides within the limit can still exceed the area: 8192 by 8192 is 67,108,864 pixels, over
    // the default 48,000,000. The product is taken in 64 bits because the side limit can be
    // raised, and 65536 by 65536 overflows an int.
    if (qint64(size.width()) * size.height() > m_maximumArea) {
        m_error = tr("The picture of %1 by %2 pixels has more than %3 pixels.")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(m_maximumArea);
        return false;
    }
    return true;
}

QImage TBoundedImageReader::fromData(const QByteArray &bytes)
{
    TBoundedImageReader reader(bytes);
    return reader.read();
}
