/*
 * Builds the media addresses from the origin and puts the download template into a start answer.
 * An empty origin gives empty addresses and leaves the answer as it was.
 */
#include "server/mediaaddresses.h"

#include <QDomDocument>

namespace {

const QString downloadUrlsElement = QStringLiteral("download_urls");
const QString downloadValueElement = QStringLiteral("value");
const QString itemPlaceholder = QStringLiteral("%1");

} // namespace

const QString TMediaAddresses::mediaPrefix = QStringLiteral("/media/");
const QString TMediaAddresses::uploadPath = QStringLiteral("/media/upload");

QString TMediaAddresses::downloadTemplate(const QString &origin, const QString &mediaKey)
{
    if (origin.isEmpty())
        return QString();
    // Joined with + because arg() would fill the %1 that the template has to keep: the key abc
    // gives an address ending in /media/abc/%1.
    return origin + mediaPrefix + mediaKey + QLatin1Char('/') + itemPlaceholder;
}

QString TMediaAddresses::uploadUrl(const QString &origin)
{
    return origin.isEmpty() ? QString() : origin + uploadPath;
}

void TMediaAddresses::addDownloadUrls(QDomElement &answerRoot, const QString &origin,
                                      const QString &mediaKey)
{
    const QString address = downloadTemplate(origin, mediaKey);
    if (address.isEmpty())
        return;
    // New nodes have to come from the document that owns answerRoot.
    QDomDocument document = answerRoot.ownerDocument();
    QDomElement urls = document.createElement(downloadUrlsElement);
    QDomElement value = document.createElement(downloadValueElement);
    // As a text node the address is escaped when the document is written.
    value.appendChild(document.createTextNode(address));
    urls.appendChild(value);
    answerRoot.appendChild(urls);
}
