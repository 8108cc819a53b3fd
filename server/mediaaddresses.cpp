#include "server/mediaaddresses.h"

#include <QDomDocument>

namespace {

const QString downloadUrlsElement = QStringLiteral("download_urls");
const QString downloadValueElement = QStringLiteral("value");
const QString itemPlaceholder = QStringLiteral("%1");

} // namespace

const QString TMediaAddresses::mediaPrefix = QStringLiteral("/media/");
const QString TMediaAddresses::uploadPath = QStringLiteral("/media/upload");

QString TMediaAddresses::origin(int port)
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

QString TMediaAddresses::downloadTemplate(int port, const QString &mediaKey)
{
    if (port <= 0)
        return QString();
    return origin(port) + mediaPrefix + mediaKey + QLatin1Char('/') + itemPlaceholder;
}

QString TMediaAddresses::uploadUrl(int port)
{
    return port > 0 ? origin(port) + uploadPath : QString();
}

void TMediaAddresses::addDownloadUrls(QDomElement &answerRoot, int port, const QString &mediaKey)
{
    const QString address = downloadTemplate(port, mediaKey);
    if (address.isEmpty())
        return;
    QDomDocument document = answerRoot.ownerDocument();
    QDomElement urls = document.createElement(downloadUrlsElement);
    QDomElement value = document.createElement(downloadValueElement);
    value.appendChild(document.createTextNode(address));
    urls.appendChild(value);
    answerRoot.appendChild(urls);
}
