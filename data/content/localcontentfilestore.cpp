/*
 * Keeps content items as blobs in a database table, with a memory cache in front of it. Fetching
 * tries memory and then the table; storing writes the table first. Both end in remember, which
 * caches the bytes and records their hash, so evicting and clearing have to drop the two together.
 */
#include "data/content/localcontentfilestore.h"

#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/db/sqlquery.h"

#include <QIODevice>

Q_LOGGING_CATEGORY(lcLocalContentFileStore, "content_file_store.local")

namespace {

constexpr int bytesPerKb = 1024;

QString braced(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithBraces);
}

} // namespace

TLocalContentFileStore::TLocalContentFileStore(QSqlDatabase *database)
    : TContentFileStore(database)
{
    m_itemCache.setMaxCost(CacheLimitKb);
}

bool TLocalContentFileStore::fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result)
{
    // The cache owns this object and may delete it on a later insert, so the bytes are copied out
    // at once.
    if (const QByteArray *cached = m_itemCache.object(uuid)) {
        data = *cached;
        return true;
    }
    TSqlQuery query(*database());
    if (!query.prepare(result,
                       QStringLiteral("SELECT FILE_BLOB FROM C_CONTENT_FILE_DATA WHERE UUID = :UUID")))
        return false;
    query.bindString(QStringLiteral(":UUID"), braced(uuid));
    if (!query.exec(result))
        return false;
    // A missing row returns false without setting an error here, which lets a caller look for the
    // item elsewhere.
    if (!query.next())
        return false;
    data = query.value(0).toByteArray();
    remember(uuid, data);
    return true;
}

// A null UUID is replaced by a new one, which the caller gets back through the reference. An item
// already stored under the UUID is overwritten.
bool TLocalContentFileStore::store(QUuid &uuid, QIODevice *device, const QString &fileName,
                                   TTaskResult &result)
{
    Q_UNUSED(fileName)
    if (uuid.isNull())
        uuid = QUuid::createUuid();
    TSqlQuery query(*database());
    // SQLite and the other database spell "insert or overwrite" differently; the rest of the
    // statement is shared.
    const QString upsert = database()->driverName() == sqliteDriverName
        ? QStringLiteral("INSERT OR REPLACE")
        : QStringLiteral("UPDATE OR INSERT");
    if (!query.prepare(result, upsert
                                   + QStringLiteral(" INTO C_CONTENT_FILE_DATA (UUID, FILE_BLOB) "
                                                    "VALUES (:UUID, :BLOB)")))
        return false;
    if (!device->isOpen())
        device->open(QIODevice::ReadOnly);
    // Reads from the device's current position, so a device already open has to stand at the start
    // of the item.
    const QByteArray data = device->readAll();
    query.bindString(QStringLiteral(":UUID"), braced(uuid));
    query.bindValue(QStringLiteral(":BLOB"), data, QSql::In);
    if (!query.exec(result))
        return false;
    // Runs after the write has succeeded, so a failed one leaves the cached bytes and hash as they
    // were.
    remember(uuid, data);
    return true;
}

void TLocalContentFileStore::remember(const QUuid &uuid, const QByteArray &data)
{
    // The cache takes ownership of the copy. The cost is rounded down: 5000 bytes count as 4. An
    // item costing more than the limit, such as 70 MiB with 71680, is deleted by the cache at
    // once, though its hash is still recorded.
    m_itemCache.insert(uuid, new QByteArray(data), data.size() / bytesPerKb);
    // The caller's result may already carry an error, which would leave the
    // bytes unread: the recorded hash is computed with a result of its own.
    TTaskResult fresh;
    const QString hash = computeHash(data, fresh);
    if (fresh.isOk())
        contentHashCache().insert(uuid, hash);
}

// Forgets the item in memory but leaves its database row, so the next fetch reads it again. True
// is returned even when nothing was cached.
bool TLocalContentFileStore::evict(const QUuid &uuid)
{
    m_itemCache.remove(uuid);
    contentHashCache().remove(uuid);
    return true;
}

void TLocalContentFileStore::clearCaches()
{
    m_itemCache.clear();
    contentHashCache().clear();
}

bool TLocalContentFileStore::isCached(const QUuid &uuid) const
{
    return m_itemCache.contains(uuid);
}
