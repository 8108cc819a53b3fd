#ifndef CLOUD_READAHEADSCOPE_H
#define CLOUD_READAHEADSCOPE_H

#include <QSqlDatabase>
#include <QStringList>

namespace THttpIBase {

class Driver;

// Reads the selects of a step ahead in one request when the connection is
// a cloud one, and drops the answers no execution took when the step ends.
// A failed batch leaves the selects to go to the service one by one; on
// any other connection nothing happens.
class ReadAheadScope
{
    Q_DISABLE_COPY(ReadAheadScope)

public:
    ReadAheadScope(const QSqlDatabase &database, const QStringList &statements);
    ~ReadAheadScope();

private:
    Driver *m_cloud;
};

} // namespace THttpIBase

#endif // CLOUD_READAHEADSCOPE_H
