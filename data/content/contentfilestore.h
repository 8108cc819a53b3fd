#ifndef DATA_CONTENT_CONTENTFILESTORE_H
#define DATA_CONTENT_CONTENTFILESTORE_H

#include <QByteArray>
#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QUuid>

class QIODevice;
class TTaskResult;

Q_DECLARE_LOGGING_CATEGORY(lcContentFileStore)

// Keeps the bytes of the library's media items under a UUID. The variants
// keep them in the database, on media servers or both; the process has one
// current store. The hashes of items seen by any store are kept for the
// whole run.
class TContentFileStore : public QObject
{
    Q_OBJECT

public:
    // The connection is not owned.
    explicit TContentFileStore(QSqlDatabase *database);
    ~TContentFileStore() override;

    // The item's bytes in data; the item counts as fetched only when the
    // result is ok. False with an ok result when the store lacks the item.
    virtual bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result) = 0;
    // Stores what the device yields; a store may create or replace the UUID.
    virtual bool store(QUuid &uuid, QIODevice *device, const QString &fileName,
                       TTaskResult &result) = 0;
    // Forgets the item in the caches; always true.
    virtual bool evict(const QUuid &uuid) = 0;
    virtual void clearCaches() = 0;

    // Fetches every item of both sets so that later fetches hit the
    // caches; stops at the first item that cannot be fetched, a missing
    // one reported as a network failure naming its UUID.
    virtual bool fetchBatch(const QSet<QUuid> &first, const QSet<QUuid> &second,
                            TTaskResult &result);
    // Whether hash is the SHA-256 text of the item's current bytes.
    virtual bool contentHash(const QUuid &uuid, const QString &hash);

    // Like fetch, with an item the store lacks reported as a network
    // failure naming its UUID.
    bool fetchExisting(const QUuid &uuid, QByteArray &data, TTaskResult &result);

    // Lower-case hexadecimal SHA-256 of the device's bytes, read in blocks.
    static QString computeHash(QIODevice *device, TTaskResult &result);
    static QString computeHash(const QByteArray &data, TTaskResult &result);

    // The item hashes of the process, by UUID.
    static QHash<QUuid, QString> &contentHashCache();
    // The items' lengths in kilobytes as the library's rows state them, by
    // UUID; reading the library's items fills it.
    static QHash<QUuid, int> &contentLengthCache();
    // Whether bytes of that count are as long as the library states the
    // item to be, within the kilobyte its rounding leaves; true when it
    // states no length.
    static bool hasStatedLength(const QUuid &uuid, qint64 bytes);

    QSqlDatabase *database() const { return m_database; }

signals:
    void transferProgress(qlonglong received, qlonglong total);
    void batchTransferProgress(int percent);

private:
    QSqlDatabase *m_database;
};

// The process-wide store; null until the start-up data load makes one.
// Setting it neither takes nor gives up ownership.
TContentFileStore *contentFileStore();
void setContentFileStore(TContentFileStore *store);

#endif // DATA_CONTENT_CONTENTFILESTORE_H
