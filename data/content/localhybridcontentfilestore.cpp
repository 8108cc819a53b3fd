/*
 * Joins a database store and a cloud store behind the one store interface. A fetch asks the
 * database first and turns to the cloud store when that yields nothing, while storing and evicting
 * go to the database store alone. Media server addresses are found on demand and put in the
 * program settings, so later fetches need not search again.
 */
#include "data/content/localhybridcontentfilestore.h"

#include "core/base/taskresult.h"
#include "data/content/mediarequest.h"
#include "data/content/mediaserverlocator.h"
#include "data/settings/programsettings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

Q_LOGGING_CATEGORY(lcHybridContentFileStore, "content_file_store.hybrid")

TLocalHybridContentFileStore::TLocalHybridContentFileStore(QSqlDatabase *database)
    : TContentFileStore(database), m_localStore(database), m_cloudStore(database, false)
{
    // Passes the inner store's progress on as this store's own, so listeners need not know of the
    // cloud part.
    connect(&m_cloudStore, &TContentFileStore::transferProgress, this,
            &TContentFileStore::transferProgress);
}

bool TLocalHybridContentFileStore::fetch(const QUuid &uuid, QByteArray &data,
                                         TTaskResult &result)
{
    if (m_localStore.fetch(uuid, data, result))
        return true;
    // The cheap tests come first: the network search runs only when the cloud store has no usable
    // copy and no server is known. A usable copy can thus be served without any server address.
    if (!m_cloudStore.hasUsableCopy(uuid) && TProgramSettings::instance()->mediaServerUrls.isEmpty()
        && !locateMediaServers(result))
        return false;
    return m_cloudStore.fetch(uuid, data, result);
}

bool TLocalHybridContentFileStore::store(QUuid &uuid, QIODevice *device, const QString &fileName,
                                         TTaskResult &result)
{
    return m_localStore.store(uuid, device, fileName, result);
}

bool TLocalHybridContentFileStore::evict(const QUuid &uuid)
{
    return m_localStore.evict(uuid);
}

void TLocalHybridContentFileStore::clearCaches()
{
    m_localStore.clearCaches();
    m_cloudStore.clearCaches();
}

// Asks the locators one after another, waiting for each reply, and stops at the first that names a
// server. If the first fails, the second names none and the third names two, those two are kept
// and a fourth is not asked. When none helps, the settings stay unchanged and the result gets the
// error.
bool TLocalHybridContentFileStore::locateMediaServers(TTaskResult &result)
{
    const QByteArray body = TMediaServerLocator::requestBody();
    // Outlives the replies made in the loop, which belong to it.
    QNetworkAccessManager network;
    QStringList templates;
    for (const QString &address : TMediaServerLocator::addresses()) {
        QNetworkRequest request = TMediaRequest::make(QUrl(address));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml"));
        // The reply is released through deleteLater on each way out of the loop body, including
        // continue and break.
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
            network.post(request, body), [](QNetworkReply *done) { done->deleteLater(); });
        TMediaRequest::waitForFinished(reply.get());
        if (reply->error() != QNetworkReply::NoError)
            continue;
        templates += TMediaServerLocator::templatesOfReply(reply->readAll());
        if (!templates.isEmpty())
            break;
    }
    if (templates.isEmpty())
        return result.setError(tr("No media servers could be located."),
                               TTaskResult::GeneralError, QString());
    TProgramSettings::instance()->mediaServerUrls = templates;
    return true;
}
