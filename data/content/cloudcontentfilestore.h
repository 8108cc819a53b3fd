#ifndef DATA_CONTENT_CLOUDCONTENTFILESTORE_H
#define DATA_CONTENT_CLOUDCONTENTFILESTORE_H

#include "data/content/contentfilestore.h"

#include <QCache>
#include <QDir>

Q_DECLARE_LOGGING_CATEGORY(lcCloudContentFileStore)

// The store whose items live on media servers: downloads by HTTP GET from
// the settings' address templates, keeps every downloaded item as
// "<braced uuid>.item" in the media cache folder, and with revalidate asks
// the server once per store object whether a cached file is still current
// (its SHA-256 as entity tag). New items are announced to the cloud service
// through the connection's cloud driver and uploaded to the address it
// answers with. The most recently used items stay in memory (32 MiB,
// counted in whole kilobytes).
class TCloudContentFileStore : public TContentFileStore
{
    Q_OBJECT

public:
    // The memory cache's limit in kilobytes.
    static constexpr int CacheLimitKb = 32768;

    // Creates the media cache folder when it is missing.
    TCloudContentFileStore(QSqlDatabase *database, bool revalidate);

    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result) override;
    bool store(QUuid &uuid, QIODevice *device, const QString &fileName,
               TTaskResult &result) override;
    bool evict(const QUuid &uuid) override;
    void clearCaches() override;

    // A cache file that may be used without asking a server.
    bool hasUsableCopy(const QUuid &uuid) const;
    // Removes the "*.item" files of the media cache folder.
    void clearDiskCache();

    const QDir &mediaDir() const { return m_mediaDir; }
    // The entity tag of an ETag header: without its quotes and without one
    // trailing "-gzip".
    static QString entityTagOfHeader(const QByteArray &header);

private:
    QString cacheFilePath(const QUuid &uuid) const;
    bool isValidated(const QUuid &uuid) const;
    // Keeps the item in memory; validated marks its cache file as current.
    void remember(const QUuid &uuid, const QByteArray &data, const QString &hash,
                  bool validated);
    // The cache file's bytes; false, and the file removed, when they are
    // not the bytes of the item's known hash.
    bool readCacheFile(const QUuid &uuid, QByteArray &data, TTaskResult &result) const;
    // Writes the whole file or leaves none; true when it was written.
    bool writeCacheFile(const QUuid &uuid, const QByteArray &data) const;
    bool copyToCache(const QUuid &uuid, QIODevice *device, const QString &checksum,
                     TTaskResult &result);

    QCache<QUuid, QByteArray> m_itemCache;
    QHash<QUuid, bool> m_validatedItems;
    QDir m_mediaDir;
    bool m_revalidate;
};

#endif // DATA_CONTENT_CLOUDCONTENTFILESTORE_H
