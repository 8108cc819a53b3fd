#include "cloud/httpibase.h"

#include "cloud/httpibaseresult.h"
#include "cloud/mediaserveruploadparams.h"
#include "cloud/topiclevelbatch.h"
#include "core/base/taskresult.h"

#include <QDomDocument>
#include <QSqlError>

namespace THttpIBase {

Driver::Driver(QObject *parent) : QSqlDriver(parent) {}

bool Driver::hasFeature(DriverFeature feature) const
{
    return feature == Transactions || feature == PreparedQueries
           || feature == PositionalPlaceholders || feature == Unicode;
}

bool Driver::open(const QString &, const QString &, const QString &, const QString &, int,
                  const QString &)
{
    setLastError(QSqlError(QString(), tr("Not connected to the cloud service."),
                           QSqlError::ConnectionError));
    setOpenError(true);
    return false;
}

void Driver::close()
{
    setOpen(false);
    setOpenError(false);
}

bool Driver::sendLtiResult(TTaskResult &result, const QString &)
{
    return result.setError(tr("Not connected to the cloud service."),
                           TTaskResult::SqlConnectionError, QString());
}

bool Driver::changePassword(TTaskResult &result, int, const QString &, const QString &)
{
    return result.setError(tr("Not connected to the cloud service."),
                           TTaskResult::SqlConnectionError, QString());
}

TTaskResult Driver::requestTopicLevels(TTopicLevelBatch &batch)
{
    batch.setAnswer(QDomDocument());
    return TTaskResult(tr("Not connected to the cloud service."), TTaskResult::SqlConnectionError,
                       QString());
}

bool Driver::requestMediaUpload(TTaskResult &result, const QUuid &, const QString &,
                                const QString &, MediaServerUploadParams *params)
{
    // Without a service there is no answer to take.
    return params->takeAnswer(QDomDocument(), result);
}

QSqlResult *Driver::createResult() const
{
    return new Result(this);
}

} // namespace THttpIBase
