/*
 * Keeps content in a hash keyed by UUID and registers itself as the process-wide store when
 * constructed.
 */
#include "support/memorycontentstore.h"

#include <QIODevice>

MemoryContentStore::MemoryContentStore() : TContentFileStore(nullptr)
{
    setContentFileStore(this);
}

MemoryContentStore::~MemoryContentStore()
{
    // A store installed later in its place is left alone.
    if (contentFileStore() == this)
        setContentFileStore(nullptr);
}

QUuid MemoryContentStore::add(const QByteArray &data)
{
    const QUuid uuid = QUuid::createUuid();
    items.insert(uuid, data);
    return uuid;
}

bool MemoryContentStore::fetch(const QUuid &uuid, QByteArray &data, TTaskResult &)
{
    // Noted before the lookup, so a fetch that finds nothing is listed too.
    fetched.append(uuid);
    if (!items.contains(uuid))
        return false;
    data = items.value(uuid);
    return true;
}

bool MemoryContentStore::store(QUuid &uuid, QIODevice *device, const QString &, TTaskResult &)
{
    // A null UUID is filled in for the caller; any other replaces the item held under it.
    if (uuid.isNull())
        uuid = QUuid::createUuid();
    items.insert(uuid, device->readAll());
    return true;
}

bool MemoryContentStore::evict(const QUuid &)
{
    return true;
}

void MemoryContentStore::clearCaches()
{
}
