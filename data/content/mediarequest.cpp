/*
 * Builds the content stores' HTTP requests and waits for their replies. The time-out is one value
 * shared by the process and copied into a request when it is made, so changing it affects later
 * requests only.
 */
#include "data/content/mediarequest.h"

#include "core/base/programversion.h"

#include <QEventLoop>
#include <QNetworkReply>

namespace {

int transferTimeout = TMediaRequest::defaultTransferTimeoutMs;

} // namespace

QNetworkRequest TMediaRequest::make(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader(QByteArrayLiteral("User-Agent"),
                         TProgramVersion::instance()->userAgent().toUtf8());
    request.setTransferTimeout(transferTimeout);
    return request;
}

void TMediaRequest::waitForFinished(QNetworkReply *reply)
{
    // A finished reply does not emit its signal again, so without this test the loop below would
    // wait for ever.
    if (reply->isFinished())
        return;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

int TMediaRequest::transferTimeoutMs()
{
    return transferTimeout;
}

void TMediaRequest::setTransferTimeoutMs(int milliseconds)
{
    transferTimeout = milliseconds;
}
