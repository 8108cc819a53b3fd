#ifndef SERVER_MEDIAADDRESSES_H
#define SERVER_MEDIAADDRESSES_H

#include <QDomElement>
#include <QString>

// The addresses of the service's media side, under the origin the service
// is reached at ("https://host:port"): downloads under
// "/media/<media key>/<item>", uploads to "/media/upload".
class TMediaAddresses
{
public:
    static const QString mediaPrefix;
    static const QString uploadPath;

    TMediaAddresses() = delete;

    // The download template of a session ("%1" stands for the item's
    // braced UUID); empty while the origin is not known.
    static QString downloadTemplate(const QString &origin, const QString &mediaKey);
    static QString uploadUrl(const QString &origin);
    // Appends the start answer's "download_urls" with the session's one
    // template; nothing while the origin is not known.
    static void addDownloadUrls(QDomElement &answerRoot, const QString &origin,
                                const QString &mediaKey);
};

#endif // SERVER_MEDIAADDRESSES_H
