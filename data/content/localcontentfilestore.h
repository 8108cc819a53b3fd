#ifndef DATA_CONTENT_LOCALCONTENTFILESTORE_H
#define DATA_CONTENT_LOCALCONTENTFILESTORE_H

#include "data/content/contentfilestore.h"

#include <QCache>

Q_DECLARE_LOGGING_CATEGORY(lcLocalContentFileStore)

// The store that keeps the items in the database table C_CONTENT_FILE_DATA,
// with the most recently used items in memory (64 MiB, counted in whole
// kilobytes). Writes join the caller's transaction; a device given to store
// is opened for reading when it is not open.
class TLocalContentFileStore : public TContentFileStore
{
    Q_OBJECT

public:
    // The memory cache's limit in kilobytes.
    static constexpr int CacheLimitKb = 65536;

    explicit TLocalContentFileStore(QSqlDatabase *database);

    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result) override;
    bool store(QUuid &uuid, QIODevice *device, const QString &fileName,
               TTaskResult &result) override;
    bool evict(const QUuid &uuid) override;
    void clearCaches() override;

    bool isCached(const QUuid &uuid) const;

private:
    void remember(const QUuid &uuid, const QByteArray &data);

    QCache<QUuid, QByteArray> m_itemCache;
};

#endif // DATA_CONTENT_LOCALCONTENTFILESTORE_H
