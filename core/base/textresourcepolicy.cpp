#include "core/base/textresourcepolicy.h"

#include "core/base/boundedimagereader.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>

namespace {

const QLatin1String dataScheme("data");
const QLatin1String base64Marker(";base64");
const QLatin1String resourcePrefix(":/");

// The bytes a data: address holds, or none when it is not one.
QByteArray dataBytes(const QUrl &address)
{
    if (address.scheme().compare(dataScheme, Qt::CaseInsensitive) != 0)
        return QByteArray();
    const QByteArray text = address.path(QUrl::FullyEncoded).toLatin1();
    const int comma = text.indexOf(',');
    if (comma < 0)
        return QByteArray();
    const QByteArray payload = QByteArray::fromPercentEncoding(text.mid(comma + 1));
    return text.left(comma).endsWith(QByteArray(base64Marker.data(), base64Marker.size()))
        ? QByteArray::fromBase64(payload)
        : payload;
}

QImage blankPicture()
{
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

// At most maximumFileBytes of the file; none when it is longer.
QByteArray boundedRead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray bytes = file.read(TTextResourcePolicy::maximumFileBytes + 1);
    return bytes.size() > TTextResourcePolicy::maximumFileBytes ? QByteArray() : bytes;
}

} // namespace

TTextResourcePolicy::TTextResourcePolicy(const QString &folder)
    : m_folder(QFileInfo(folder).canonicalFilePath())
{
}

QVariant TTextResourcePolicy::load(int type, const QUrl &address) const
{
    if (type != QTextDocument::ImageResource)
        return readFile(address);
    const QByteArray bytes = address.scheme().compare(dataScheme, Qt::CaseInsensitive) == 0
        ? dataBytes(address)
        : readFile(address);
    const QImage picture = TBoundedImageReader::fromData(bytes);
    return picture.isNull() ? blankPicture() : picture;
}

QByteArray TTextResourcePolicy::readFile(const QUrl &address) const
{
    const QString path = allowedPath(address);
    return path.isEmpty() ? QByteArray() : boundedRead(path);
}

QString TTextResourcePolicy::allowedPath(const QUrl &address) const
{
    if (address.scheme() == TTextResourcePolicy::resourceScheme)
        return QLatin1Char(':') + address.path();
    if (address.scheme().isEmpty() && address.path().startsWith(resourcePrefix))
        return address.path();
    if (m_folder.isEmpty() || !address.isLocalFile())
        return QString();
    // The real file behind any link, so that none leads out of the folder
    // or to a device.
    const QFileInfo file(QFileInfo(address.toLocalFile()).canonicalFilePath());
    if (!file.isFile() || !file.filePath().startsWith(m_folder + QLatin1Char('/')))
        return QString();
    return file.filePath();
}
