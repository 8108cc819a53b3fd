/*
 * Chooses the content store the process works with and empties the library's disk caches. The
 * store made here is registered through setContentFileStore, and clearing reaches it again through
 * contentFileStore, casting to the concrete type to find its cloud part.
 */
#include "data/content/contentstoreselection.h"

#include "data/content/cloudcontentfilestore.h"
#include "data/content/deriveddatacache.h"
#include "data/content/localhybridcontentfilestore.h"
#include "data/settings/programsettings.h"

#include <QCoreApplication>

void selectContentFileStore(QSqlDatabase *database)
{
    if (TContentFileStore *previous = contentFileStore())
        previous->deleteLater();
    TContentFileStore *store = nullptr;
    if (TProgramSettings::instance()->cloudMode())
        store = new TCloudContentFileStore(database, true);
    else
        store = new TLocalHybridContentFileStore(database);
    // The application keeps a store that the start-up has not deleted.
    store->setParent(QCoreApplication::instance());
    setContentFileStore(store);
}

void clearLibraryCache()
{
    // Envelopes go first and need no store. With no store set both casts yield null, so nothing
    // more is cleared.
    clearDerivedDataCache(*derivedDataCacheDir());
    TContentFileStore *store = contentFileStore();
    if (auto *cloud = qobject_cast<TCloudContentFileStore *>(store))
        cloud->clearDiskCache();
    else if (auto *hybrid = qobject_cast<TLocalHybridContentFileStore *>(store))
        hybrid->cloudStore().clearDiskCache();
}
