/*
 * Registers a resource image held in memory and, through the destructor or an earlier explicit
 * call, unregisters it once.
 */
#include "data/db/resourcedata.h"

#include "data/db/resourcesearchpaths.h"

#include <QByteArray>
#include <QResource>

namespace {

const uchar *imageOf(const QByteArray *data)
{
    // constData() does not detach, so unregistering passes the same address that was registered.
    return reinterpret_cast<const uchar *>(data->constData());
}

} // namespace

TResourceData::TResourceData(QByteArray *data)
    : data(data)
{
    initResourceSearchPaths();
    registered = QResource::registerResource(imageOf(data));
}

TResourceData::~TResourceData()
{
    unregister();
}

bool TResourceData::unregister()
{
    if (!registered)
        return true;
    registered = false;
    return QResource::unregisterResource(imageOf(data));
}
