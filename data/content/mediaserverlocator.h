#ifndef DATA_CONTENT_MEDIASERVERLOCATOR_H
#define DATA_CONTENT_MEDIASERVERLOCATOR_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The media-server locators: the services that tell a program without a
// cloud login where the media servers are. Their addresses come from the
// environment variable MSLOCATOR_SERVER (its whole value is one address)
// or else from the settings' locator list (one address a line), read once
// per process. A locator answers an XML request naming the program with a
// download_urls document of address templates.
class TMediaServerLocator
{
public:
    // The locators of the process, filled on the first call.
    static const QStringList &addresses();
    // The request: application, version and system in UTF-8 XML.
    static QByteArray requestBody();
    // The "value" texts of a download_urls reply in document order; empty
    // for a reply that is no XML or has another root.
    static QStringList templatesOfReply(const QByteArray &reply);
};

#endif // DATA_CONTENT_MEDIASERVERLOCATOR_H
