/*
 * Counts each attempted write and reports a general error, leaving the id and the device
 * untouched.
 */
#include "support/refusingcontentstore.h"

#include "core/base/taskresult.h"

bool RefusingContentStore::store(QUuid &, QIODevice *, const QString &, TTaskResult &result)
{
    ++refused;
    return result.setError(QStringLiteral("No room for media."), TTaskResult::GeneralError,
                           QString());
}
