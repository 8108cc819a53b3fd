#ifndef SERVER_MEDIAADDRESSES_H
#define SERVER_MEDIAADDRESSES_H

#include <QDomElement>
#include <QString>

// The addresses of the service's media side on the loopback address:
// downloads under "/media/<media key>/<item>", uploads to "/media/upload".
class TMediaAddresses
{
public:
    static const QString mediaPrefix;
    static const QString uploadPath;

    TMediaAddresses() = delete;

    // The download template of a session ("%1" stands for the item's
    // braced UUID); empty while the port is not known.
    static QString downloadTemplate(int port, const QString &mediaKey);
    static QString uploadUrl(int port);
    // Appends the start answer's "download_urls" with the session's one
    // template; nothing while the port is not known.
    static void addDownloadUrls(QDomElement &answerRoot, int port, const QString &mediaKey);

private:
    static QString origin(int port);
};

#endif // SERVER_MEDIAADDRESSES_H
