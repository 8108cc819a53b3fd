#ifndef DATA_CONTENT_LOCALHYBRIDCONTENTFILESTORE_H
#define DATA_CONTENT_LOCALHYBRIDCONTENTFILESTORE_H

#include "data/content/cloudcontentfilestore.h"
#include "data/content/localcontentfilestore.h"

Q_DECLARE_LOGGING_CATEGORY(lcHybridContentFileStore)

// The store of a school database that is not the cloud service: items the
// database holds come from there, every other one from the media servers
// through a cloud store that never revalidates its cached files. Without
// known media servers it asks the locators for them on the first miss.
// New items go to the database only.
class TLocalHybridContentFileStore : public TContentFileStore
{
    Q_OBJECT

public:
    explicit TLocalHybridContentFileStore(QSqlDatabase *database);

    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result) override;
    bool store(QUuid &uuid, QIODevice *device, const QString &fileName,
               TTaskResult &result) override;
    bool evict(const QUuid &uuid) override;
    void clearCaches() override;

    TCloudContentFileStore &cloudStore() { return m_cloudStore; }

    // Fills the settings' media-server templates from the first locator
    // that names any.
    static bool locateMediaServers(TTaskResult &result);

private:
    TLocalContentFileStore m_localStore;
    TCloudContentFileStore m_cloudStore;
};

#endif // DATA_CONTENT_LOCALHYBRIDCONTENTFILESTORE_H
