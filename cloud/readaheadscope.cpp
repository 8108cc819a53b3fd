/*
 * Ties a read-ahead to a C++ scope: the constructor requests it, and the destructor drops the
 * leftovers on every way out, early returns included.
 */
#include "cloud/readaheadscope.h"

#include "cloud/httpibase.h"
#include "core/base/taskresult.h"

namespace THttpIBase {

// The driver is held as a raw pointer, so the connection must outlive the scope.
ReadAheadScope::ReadAheadScope(const QSqlDatabase &database, const QStringList &statements)
    : m_cloud(qobject_cast<Driver *>(database.driver()))
{
    if (!m_cloud)
        return;
    TTaskResult ignored;
    m_cloud->readAhead(ignored, statements);
}

ReadAheadScope::~ReadAheadScope()
{
    if (m_cloud)
        m_cloud->dropReadAhead();
}

} // namespace THttpIBase
