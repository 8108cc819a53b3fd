/*
 * Maps a bundle file and registers the mapped bytes with Qt, undoing both in reverse order;
 * m_registered is set only after both steps succeed.
 */
#include "data/db/mappedresourcefile.h"

#include <QResource>

// The outcome is not reported here, so callers check isRegistered().
TMappedResourceFile::TMappedResourceFile(const QString &path)
{
    registerFile(path);
}

TMappedResourceFile::~TMappedResourceFile()
{
    unregister();
}

bool TMappedResourceFile::registerFile(const QString &path)
{
    if (m_registered)
        return path == m_fileName;

    m_fileName = path;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_mappedData = m_file.map(0, m_file.size());
    // A mapping made by QFile stays valid after the file is closed.
    m_file.close();
    if (!m_mappedData)
        return false;
    if (!QResource::registerResource(m_mappedData)) {
        m_file.unmap(m_mappedData);
        m_mappedData = nullptr;
        return false;
    }
    m_registered = true;
    return true;
}

bool TMappedResourceFile::unregister()
{
    if (!m_registered)
        return true;
    if (!QResource::unregisterResource(m_mappedData) || !m_file.unmap(m_mappedData))
        return false;
    m_mappedData = nullptr;
    m_registered = false;
    return true;
}
