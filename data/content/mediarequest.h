#ifndef DATA_CONTENT_MEDIAREQUEST_H
#define DATA_CONTENT_MEDIAREQUEST_H

#include <QNetworkRequest>
#include <QUrl>

class QNetworkReply;

// The HTTP requests of the content stores: each carries the program's
// User-Agent and ends as a network error after the transfer time-out passes
// without data. The stores wait for their replies in a nested event loop
// that leaves user input waiting, so the interface keeps painting.
class TMediaRequest
{
public:
    // The cloud driver's response time.
    static constexpr int defaultTransferTimeoutMs = 30000;

    static QNetworkRequest make(const QUrl &url);
    // Returns when the reply has finished, with or without an error.
    static void waitForFinished(QNetworkReply *reply);

    static int transferTimeoutMs();
    static void setTransferTimeoutMs(int milliseconds);
};

#endif // DATA_CONTENT_MEDIAREQUEST_H
