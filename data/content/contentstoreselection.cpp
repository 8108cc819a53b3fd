#include "data/content/contentstoreselection.h"

#include "data/content/cloudcontentfilestore.h"
#include "data/content/deriveddatacache.h"
#include "data/content/localhybridcontentfilestore.h"
#include "data/settings/programsettings.h"

void selectContentFileStore(QSqlDatabase *database)
{
    if (TContentFileStore *previous = contentFileStore())
        previous->deleteLater();
    if (TProgramSettings::instance()->cloudMode())
        setContentFileStore(new TCloudContentFileStore(database, true));
    else
        setContentFileStore(new TLocalHybridContentFileStore(database));
}

void clearLibraryCache()
{
    clearDerivedDataCache(*derivedDataCacheDir());
    TContentFileStore *store = contentFileStore();
    if (auto *cloud = qobject_cast<TCloudContentFileStore *>(store))
        cloud->clearDiskCache();
    else if (auto *hybrid = qobject_cast<TLocalHybridContentFileStore *>(store))
        hybrid->cloudStore().clearDiskCache();
}
