/*
 * Holds a bundle's registration; the stored path doubles as the flag that there is something to
 * unregister.
 */
#include "data/db/resourcefile.h"

#include "data/db/resourcesearchpaths.h"

#include <QResource>

TResourceFile::TResourceFile(const QString &path)
{
    // Prefixes such as "database:" resolve only after this.
    initResourceSearchPaths();
    if (QResource::registerResource(path))
        m_fileName = path;
}

TResourceFile::~TResourceFile()
{
    unregister();
}

bool TResourceFile::unregister()
{
    if (m_fileName.isEmpty())
        return true;
    const bool done = QResource::unregisterResource(m_fileName);
    m_fileName.clear();
    return done;
}
